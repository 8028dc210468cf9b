// Three-terminal blocks: listing them and joining blocks wired post to post.
#include "model/diagram_passes.hpp"

namespace tess {

void listBlocks(const NetLines& netLines, TextList& blocks) {
    for (const std::string& line : netLines) {
        for (const std::string& item : netItems(line)) {
            if (!hasPostMark(item)) continue;
            const std::string name = partNameOf(item);
            bool known = false;
            for (const std::string& b : blocks) known = known || b == name;
            if (!known) blocks.append(name);
        }
    }
}


std::string swapPostMarksInText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t len = charLength(text, i);
        const std::string ch = text.substr(i, len);
        out += ch == LEFT_POST ? RIGHT_POST : ch == RIGHT_POST ? LEFT_POST : ch;
        i += len;
    }
    return out;
}

bool isolatedPost(const std::string& line, const std::string& post) { return line == post + "|"; }

namespace {

// A "≡" composite still in three-post use, whose structure a join splices in
// place of its name. Composites of other three-terminal types are members by
// name: their structure would bring in a second type character.
const CompositeRecord* joinedChain(const std::string& block, const CompositeTable& compositeTable) {
    if (!containsText(block, COMPOSITE_PREFIX)) return nullptr;
    const CompositeRecord* c = compositeOf(block, compositeTable);
    return c != nullptr && c->side == "≡" ? c : nullptr;
}

// Joins the first pair of blocks (in list order) whose posts lie pairwise on
// common nodes; the name of the new composite, or "" when no pair joins.
std::string joinFirstPair(NetLines& netLines, CompositeTable& compositeTable,
                          int32_t& compositeCounter) {
    TextList blocks("blocks");
    listBlocks(netLines, blocks);
    for (long i = 1; i <= blocks.size(); ++i) {
        for (long j = i + 1; j <= blocks.size(); ++j) {
            const std::string& x = blocks[i];
            const std::string& y = blocks[j];
            if (!terminalsMeet(netLines, x + MIDDLE_POST, y + MIDDLE_POST)) continue;
            const bool leftLeft = terminalsMeet(netLines, x + LEFT_POST, y + LEFT_POST);
            const bool rightRight = terminalsMeet(netLines, x + RIGHT_POST, y + RIGHT_POST);
            const bool aligned = leftLeft && rightRight;
            if (!aligned && !(terminalsMeet(netLines, x + LEFT_POST, y + RIGHT_POST) &&
                              terminalsMeet(netLines, x + RIGHT_POST, y + LEFT_POST)))
                continue;
            // A chain of k blocks is k + 0.5 cells wide and k + 0.25 high.
            CompositeRecord record{"", "", 0, 0.5, 0.25, "≡"};
            const CompositeRecord* cx = joinedChain(x, compositeTable);
            const CompositeRecord* cy = joinedChain(y, compositeTable);
            record.structure = cx ? cx->structure : x + LEFT_POST;
            record.widthCells += cx ? cx->widthCells - 0.5 : 1.0;
            record.heightCells += cx ? cx->heightCells - 0.25 : 1.0;
            record.structure += "≡";
            if (cy)
                record.structure += leftLeft ? cy->structure : swapPostMarksInText(cy->structure);
            else
                record.structure += y + (leftLeft ? LEFT_POST : RIGHT_POST);
            record.widthCells += cy ? cy->widthCells - 0.5 : 1.0;
            record.heightCells += cy ? cy->heightCells - 0.25 : 1.0;
            const std::string name = addComposite(compositeTable, compositeCounter, record);
            for (std::string& line : netLines) {
                line = replaceInNet(line, x + MIDDLE_POST, name + MIDDLE_POST, y + MIDDLE_POST, "");
                line = replaceInNet(line, x + LEFT_POST, name + LEFT_POST, y + LEFT_POST, "");
                line = replaceInNet(line, x + RIGHT_POST, name + RIGHT_POST, y + RIGHT_POST, "");
            }
            return name;
        }
    }
    return "";
}

// What a "≡" composite becomes when some of its posts are alone on their
// nodes: the new type, side and growth, and the new marks of the middle, left
// and right posts ("" for an isolated post, whose line is emptied).
struct ChainConversion {
    bool middle, left, right;  // which posts are isolated
    const char* type;
    const char* side;
    double growW, growH;
    const char* middleTo;
    const char* leftTo;
    const char* rightTo;
};

const ChainConversion CONVERSIONS[] = {
    {true, false, false, "\\", "左", 0, 0, "", "∧", "∨"},
    {false, true, false, "/", "左", 0.25, 0.125, "∧", "", "∨"},
    {false, false, true, "/", "右", 0.25, 0.125, "∧", "∨", ""},
    {true, true, false, "∴", "右", 0, 0, "", "", "∧"},
    {true, false, true, "∴", "左", 0, 0, "", "∧", ""},
    {false, true, true, "∵", "左", 0.25, 0.125, "∧", "", ""},
};

void convertChain(NetLines& netLines, CompositeTable& compositeTable, const std::string& name) {
    const std::string marks[3] = {MIDDLE_POST, LEFT_POST, RIGHT_POST};
    long lineOf[3] = {0, 0, 0};
    bool isolated[3] = {false, false, false};
    for (int p = 0; p < 3; ++p) {
        for (long k = 1; k <= netLines.size() && lineOf[p] == 0; ++k) {
            if (!netHasItem(netLines[k], name + marks[p])) continue;
            lineOf[p] = k;
            isolated[p] = isolatedPost(netLines[k], name + marks[p]);
        }
    }
    for (const ChainConversion& c : CONVERSIONS) {
        if (c.middle != isolated[0] || c.left != isolated[1] || c.right != isolated[2]) continue;
        CompositeRecord& record = compositeTable[std::stol(name.substr(COMPOSITE_PREFIX.size()))];
        record.structure = replaceAll(record.structure, "≡", c.type);
        record.side = c.side;
        record.widthCells += c.growW;
        record.heightCells += c.growH;
        const char* to[3] = {c.middleTo, c.leftTo, c.rightTo};
        for (int p = 0; p < 3; ++p) {
            if (lineOf[p] == 0) continue;
            std::string& line = netLines[lineOf[p]];
            if (isolated[p])
                line = "";
            else
                line = replaceInNet(line, name + marks[p], name + to[p]);
        }
        return;
    }
}

}  // namespace

int reduceBlockJoins(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter) {
    TextList newJoins("newJoins");
    for (std::string name = joinFirstPair(netLines, compositeTable, compositeCounter); !name.empty();
         name = joinFirstPair(netLines, compositeTable, compositeCounter))
        newJoins.append(name);
    for (const std::string& name : newJoins) convertChain(netLines, compositeTable, name);
    return newJoins.empty() ? 0 : 1;
}

}  // namespace tess
