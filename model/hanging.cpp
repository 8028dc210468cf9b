// Parts shorted on themselves and parts hanging by one end: the self-loop
// and dangling-fan passes of the diagram.
#include "model/diagram_passes.hpp"
#include "model/passes.hpp"

namespace tess {

// A block post is answered as FAR_END_POST without looking at any net. Otherwise lines are checked
// in order for the other end of the same part. A line holding only that end (e.g. "电阻1∨|") counts
// as free, and so does finding it in no line at all. The first line that merely contains it makes
// the end connected.
int farEndState(const NetLines& netLines, const std::string& terminal) {
    if (isBlockPost(terminal)) return FAR_END_POST;
    const std::string far = otherEnd(terminal);
    for (const std::string& line : netLines) {
        if (line == far + "|") return FAR_END_FREE;
        if (netHasItem(line, far)) return FAR_END_CONNECTED;
    }
    return FAR_END_FREE;
}

// For each part other than the source whose two ends share a line, this adds an "@" composite one
// quarter cell wider and one eighth cell taller than the part, so a 2 by 1 part gives 2.25 by
// 1.125.
int reduceSelfLoop(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter) {
    int result = 0;
    TextList partNames("partNames");
    listPartNames(netLines, partNames);
    for (const std::string& part : partNames) {
        if (part == SOURCE_COMPOSITE) continue;
        const std::string first = part + "∧";
        const std::string second = part + "∨";
        bool looped = false;
        // looped latches to true once any line holds both ends; later lines cannot clear it.
        for (const std::string& line : netLines)
            looped = looped || (netHasItem(line, first) && netHasItem(line, second));
        if (!looped) continue;
        const std::string name = addComposite(
            compositeTable, compositeCounter,
            {"", first + "@", 0, widthCellsOf(part, compositeTable) + 0.25,
             heightCellsOf(part, compositeTable) + 0.125, "@"});
        // The first end is renamed to the composite's ∧ end and the second is dropped, so the loop
        // collapses into one terminal.
        for (std::string& line : netLines) line = replaceInNet(line, first, name + "∧", second, "");
        result = 1;
    }
    return result;
}

namespace {

bool isFanMember(const NetLines& netLines, const std::string& item) {
    // A fan member is any non-empty item other than the source or a block post whose part's other
    // end is free, meaning it hangs by this end alone.
    return !item.empty() && partNameOf(item) != SOURCE_COMPOSITE && !hasPostMark(item) &&
           farEndState(netLines, item) == FAR_END_FREE;
}

// The fan members of the first line of more than two items that has two.
TextList findFan(const NetLines& netLines) {
    for (const std::string& line : netLines) {
        const TextList items = netItems(line);
        if (items.size() <= 2) continue;
        TextList members("fan members");
        for (const std::string& item : items)
            if (isFanMember(netLines, item)) members.append(item);
        if (members.size() >= 2) return members;
    }
    return TextList("fan members");
}

}  // namespace

int reduceDanglingFan(NetLines& netLines, CompositeTable& compositeTable,
                      int32_t& compositeCounter) {
    int result = 0;
    // The search reruns after each fold because replaceInNet has rewritten the lines. The loop
    // ends only when no line of more than two items still has two members.
    for (TextList members = findFan(netLines); !members.empty(); members = findFan(netLines)) {
        CompositeRecord record{"", "", 0, 0, 0, "&"};
        for (const std::string& m : members) {
            record.structure += m + "&";
            // Members are stacked, so the width is the widest member and the height is the sum.
            // Members 2 by 1 and 3 by 1 give 3.25 by 2 after the quarter cell added below.
            record.widthCells = maxOfTwo(record.widthCells, widthCellsOf(partNameOf(m), compositeTable));
            record.heightCells += heightCellsOf(partNameOf(m), compositeTable);
        }
        record.widthCells += 0.25;
        const std::string name = addComposite(compositeTable, compositeCounter, record);
        for (long k = 1; k <= members.size(); ++k) {
            const std::string& m = members[k];
            for (std::string& line : netLines)
                line = replaceInNet(line, m, k == 1 ? name + "∧" : "", otherEnd(m), "");
        }
        result = 1;
    }
    return result;
}

}  // namespace tess
