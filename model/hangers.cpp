// Blocks with parts hanging on their posts: the block-hanger passes of the
// diagram.
#include "model/diagram_passes.hpp"

namespace tess {

std::string blockHanger(const NetLines& netLines, const std::string& end) {
    std::string hanger;
    for (const std::string& line : netLines) {
        if (!netHasItem(line, end)) continue;
        const TextList items = netItems(line);
        if (items.size() != 2) continue;
        for (const std::string& item : items) {
            if (item == end) continue;
            if (partNameOf(item) == SOURCE_COMPOSITE) break;
            if (farEndState(netLines, item) == FAR_END_FREE) {
                hanger = item;
                break;
            }
        }
    }
    return hanger;
}

BlockHangerSlots blockHangers(const NetLines& netLines, const std::string& block) {
    return {blockHanger(netLines, block + MIDDLE_POST), blockHanger(netLines, block + LEFT_POST),
            blockHanger(netLines, block + RIGHT_POST)};
}

namespace {

double widthOf(const std::string& terminal, const CompositeTable& t) {
    return widthCellsOf(partNameOf(terminal), t);
}
double heightOf(const std::string& terminal, const CompositeTable& t) {
    return heightCellsOf(partNameOf(terminal), t);
}

// One way to fold a block with its hangers: which posts carry hangers, the
// new composite's type, anchor and side, the new texts of the middle, left
// and right posts ("∧", "∨", or "" to drop the post) and the hangers in
// structure order (M, L, R).
struct HangerFold {
    bool middle, left, right;
    const char* type;
    const char* anchor;
    const char* side;
    const char* postTo[3];
    char hangers[3];
};

const HangerFold HANGER_FOLDS[] = {
    {false, true, false, "!", "◎", "左", {"∧", "", "∨"}, "L"},
    {false, false, true, "!", "◎", "右", {"∧", "∨", ""}, "R"},
    {true, false, false, "$", "○", "左", {"", "∧", "∨"}, "M"},
    {false, true, true, "^", "◎", "左", {"∧", "", ""}, "LR"},
    {true, false, true, "~", "○", "左", {"", "∧", ""}, "MR"},
    {true, true, false, "~", "●", "右", {"", "", "∧"}, "ML"},
};

// The size of a hanger composite of type "!", "$", "^" or "~" of block x with
// the hangers h1 and h2 (h2 "" for one hanger) in structure order.
void sizeHangerComposite(CompositeRecord& record, const std::string& type, const std::string& x,
                         const std::string& h1, const std::string& h2, const CompositeTable& t) {
    const double wx = widthCellsOf(x, t), hx = heightCellsOf(x, t);
    const double w1 = widthOf(h1, t), hh1 = heightOf(h1, t);
    const double w2 = h2.empty() ? 0 : widthOf(h2, t), hh2 = h2.empty() ? 0 : heightOf(h2, t);
    if (type == "!") {
        record.widthCells = maxOfTwo(wx, w1) + 1.0;
        record.heightCells = hx + hh1 + 0.25;
    } else if (type == "$") {
        record.widthCells = wx + w1 + 0.75;
        record.heightCells = hx + hh1;
    } else if (type == "^") {
        record.widthCells = maxOfTwo(w1, wx + w2) + 0.5;
        record.heightCells = hh1 + maxOfTwo(hh2, hx) + 0.125;
    } else {  // "~"
        record.widthCells = maxOfTwo(w1, w2) + wx + 0.25;
        record.heightCells = hh1 + maxOfTwo(hh2, hx);
    }
}

// Folds the first block of the list with a matching set of hangers; false
// when none has one.
bool foldFirstHangingBlock(NetLines& netLines, CompositeTable& compositeTable,
                           int32_t& compositeCounter) {
    TextList blocks("blocks");
    listBlocks(netLines, blocks);
    for (const std::string& x : blocks) {
        const BlockHangerSlots slots = blockHangers(netLines, x);
        for (const HangerFold& f : HANGER_FOLDS) {
            if (f.middle != !slots.middleHanger.empty() || f.left != !slots.leftHanger.empty() ||
                f.right != !slots.rightHanger.empty())
                continue;
            TextList hangers("hangers");
            for (const char* h = f.hangers; *h != '\0'; ++h)
                hangers.append(*h == 'M' ? slots.middleHanger : *h == 'L' ? slots.leftHanger : slots.rightHanger);
            CompositeRecord record{"", x + f.anchor, 0, 0, 0, f.side};
            for (const std::string& h : hangers) record.structure += f.type + h;
            sizeHangerComposite(record, f.type, x, hangers[1], hangers.size() > 1 ? hangers[2] : "",
                                compositeTable);
            const std::string name = addComposite(compositeTable, compositeCounter, record);
            auto post = [&](int k) { return f.postTo[k][0] == '\0' ? std::string() : name + f.postTo[k]; };
            for (std::string& line : netLines) {
                line = replaceInNet(line, x + MIDDLE_POST, post(0), x + LEFT_POST, post(1),
                                    x + RIGHT_POST, post(2));
                for (const std::string& h : hangers) line = replaceInNet(line, h, "", otherEnd(h), "");
            }
            return true;
        }
    }
    return false;
}

}  // namespace

int reduceBlockHangers(NetLines& netLines, CompositeTable& compositeTable,
                       int32_t& compositeCounter) {
    int result = 0;
    while (foldFirstHangingBlock(netLines, compositeTable, compositeCounter)) result = 1;
    return result;
}

namespace {

// Regroups the first "!" composite that has a hanger on its "∨" end and none
// on its "∧" end; false when there is none.
bool regroupFirst(NetLines& netLines, CompositeTable& compositeTable) {
    for (CompositeRecord& record : compositeTable) {
        if (!containsText(record.structure, "!") && !containsText(record.structure, "$")) continue;
        const std::string& n = record.name;
        const std::string a = blockHanger(netLines, n + "∧");
        const std::string b = blockHanger(netLines, n + "∨");
        if (!a.empty() || b.empty() || !containsText(record.structure, "!")) continue;
        const TextList parts = splitText(record.structure, '!');
        const std::string& anchored = parts[1];
        const std::string& y = parts[2];
        const std::string x = partNameOf(anchored);
        // The hanger on the left post comes first, then the one on the right.
        const bool yOnLeft = record.side == "左";
        const std::string& left = yOnLeft ? y : b;
        const std::string& right = yOnLeft ? b : y;
        record.structure = anchored + "^" + left + "^" + right;
        sizeHangerComposite(record, "^", x, left, right, compositeTable);
        record.side = "左";
        for (std::string& line : netLines) line = replaceInNet(line, n + "∨", "", b, "", otherEnd(b), "");
        return true;
    }
    return false;
}

}  // namespace

int regroupBlockHangers(NetLines& netLines, CompositeTable& compositeTable,
                        int32_t& /*compositeCounter*/) {
    int result = 0;
    while (regroupFirst(netLines, compositeTable)) result = 1;
    return result;
}

}  // namespace tess
