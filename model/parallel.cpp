// The parallel pass: two or more parts between the same two nodes become a
// composite of type "|".
#include <utility>
#include <vector>

#include "model/passes.hpp"

namespace tess {

namespace {

// A member of a parallel group: its terminal on the first node and its other
// terminal on the second.
using Member = std::pair<std::string, std::string>;

std::vector<Member> membersBetween(const TextList& first, const TextList& second, int reductionMode,
                                   int multimeterAsAmmeter) {
    std::vector<Member> members;
    for (const std::string& x : first) {
        if (x.empty()) continue;
        for (const std::string& y : second) {
            if (y.empty()) continue;
            if (isEligibleItem(x, reductionMode, multimeterAsAmmeter) && otherEnd(x) == y)
                members.emplace_back(x, y);
        }
    }
    return members;
}

// The first pair of lines j < k (each of three items or more) with at least
// two members between them; false when there is none.
bool findGroup(const NetLines& netLines, int reductionMode, int multimeterAsAmmeter, long& j,
               long& k, std::vector<Member>& members) {
    std::vector<TextList> items;
    for (const std::string& line : netLines) items.push_back(netItems(line));
    for (j = 1; j <= netLines.size(); ++j) {
        if (items[j - 1].size() <= 2) continue;
        for (k = j + 1; k <= netLines.size(); ++k) {
            if (items[k - 1].size() <= 2) continue;
            members =
                membersBetween(items[j - 1], items[k - 1], reductionMode, multimeterAsAmmeter);
            if (members.size() >= 2) return true;
        }
    }
    return false;
}

}  // namespace

int reduceParallel(NetLines& netLines, int reductionMode, CompositeTable& compositeTable,
                   int32_t& compositeCounter, int multimeterAsAmmeter) {
    int result = 0;
    long j = 0, k = 0;
    std::vector<Member> members;
    // Every fold leaves the two lines with fewer items, so the search ends.
    while (findGroup(netLines, reductionMode, multimeterAsAmmeter, j, k, members)) {
        const std::string name = COMPOSITE_PREFIX + intToText(compositeCounter + 1);
        std::string structure;
        double width = 0, height = 0;
        for (size_t m = 0; m < members.size(); ++m) {
            const auto& [x, y] = members[m];
            structure = x + "|" + structure;
            if (reductionMode == MODE_DIAGRAM) {
                width = maxOfTwo(widthCellsOf(partNameOf(x), compositeTable), width) + 0.5;
                height += heightCellsOf(partNameOf(x), compositeTable);
            }
            const std::string newX = m == 0 ? name + "∧" : "";
            const std::string newY = m == 0 ? name + "∨" : "";
            netLines[j] = replaceInNet(netLines[j], x, newX, y, newY);
            netLines[k] = replaceInNet(netLines[k], x, newX, y, newY);
        }
        double resistance = 0;
        if (reductionMode == MODE_SOURCE_LOOP || reductionMode == MODE_OHMMETER)
            resistance = equivalentResistance(compositeTable, structure);
        CompositeRecord record{"", structure, resistance, width, height, "|"};
        addComposite(compositeTable, compositeCounter, std::move(record));
        result = 1;
    }
    return result;
}

}  // namespace tess
