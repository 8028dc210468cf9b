// Blocks with parts wired between two of their own posts: the block-composite
// join of the diagram.
#include "model/diagram_passes.hpp"
#include "model/passes.hpp"

namespace tess {

// Puts the part into at most one slot and returns true, or leaves the slots untouched and returns
// false when its two terminals do not meet two different posts of the block. The slot keeps the
// terminal on the leftmost of the two posts: a part with its ∨ end on the middle post and its ∧
// end on the right one fills middleRightSpan with part + "∨".
bool spanPart(const NetLines& netLines, const std::string& block, const std::string& part,
              SpanSlots& slots) {
    const std::string first = part + "∧", second = part + "∨";
    const std::string left = block + LEFT_POST, middle = block + MIDDLE_POST, right = block + RIGHT_POST;
    const bool leftFirst = terminalsMeet(netLines, left, first), leftSecond = terminalsMeet(netLines, left, second);
    const bool rightFirst = terminalsMeet(netLines, right, first), rightSecond = terminalsMeet(netLines, right, second);
    const bool middleFirst = terminalsMeet(netLines, middle, first), middleSecond = terminalsMeet(netLines, middle, second);
    // The cases are tried in this order, so a part that fits several counts as left-right first,
    // then left-middle, then middle-right.
    if (leftFirst && rightSecond)
        slots.leftRightSpan = first;
    else if (leftSecond && rightFirst)
        slots.leftRightSpan = second;
    else if (leftFirst && middleSecond)
        slots.leftMiddleSpan = first;
    else if (leftSecond && middleFirst)
        slots.leftMiddleSpan = second;
    else if (rightFirst && middleSecond)
        slots.middleRightSpan = second;
    else if (rightSecond && middleFirst)
        slots.middleRightSpan = first;
    else
        return false;
    return true;
}

namespace {

// The composite of block x with its spanning parts: the type by the filled
// slots, the members in structure order and the size.
CompositeRecord spanComposite(const std::string& x, const SpanSlots& s, const CompositeTable& t) {
    auto w = [&](const std::string& terminal) { return widthCellsOf(partNameOf(terminal), t); };
    auto h = [&](const std::string& terminal) { return heightCellsOf(partNameOf(terminal), t); };
    const bool lr = !s.leftRightSpan.empty(), lm = !s.leftMiddleSpan.empty(),
               mr = !s.middleRightSpan.empty();
    const double wx = widthCellsOf(x, t), hx = heightCellsOf(x, t);
    const double wLR = lr ? w(s.leftRightSpan) : 0, hLR = lr ? h(s.leftRightSpan) : 0;
    const double wLM = lm ? w(s.leftMiddleSpan) : 0, hLM = lm ? h(s.leftMiddleSpan) : 0;
    const double wMR = mr ? w(s.middleRightSpan) : 0, hMR = mr ? h(s.middleRightSpan) : 0;
    // The record's final field is "左" whatever the slots; the slot symbol chosen below goes only
    // into the structure text.
    CompositeRecord record{"", "", 0, 0, 0, "左"};
    std::string type;
    // Every layout pads the width by 0.5 cells, and every layout with a middle-post span pads the
    // height by 0.375. With all three slots, wx 2, wLM 1, wMR 1 and wLR 3, the width is max(3, 4)
    // + 0.5 = 4.5.
    if (lr && lm && mr) {
        type = "╂";
        record.widthCells = maxOfTwo(wLR, wx + wLM + wMR) + 0.5;
        record.heightCells = hx + hLR + maxOfTwo(hLM, hMR) + 0.375;
    } else if (lr && mr) {
        type = "╉";
        record.widthCells = maxOfTwo(wLR, wx + wMR) + 0.5;
        record.heightCells = hx + hLR + hMR + 0.375;
    } else if (lr && lm) {
        type = "╁";
        record.widthCells = maxOfTwo(wLR, wx + wLM) + 0.5;
        record.heightCells = hx + hLR + hLM + 0.375;
    } else if (lm && mr) {
        type = "╀";
        record.widthCells = wx + wLM + wMR + 0.5;
        record.heightCells = hx + maxOfTwo(hLM, hMR) + 0.375;
    } else if (mr) {
        type = "╆";
        record.widthCells = wx + wMR + 0.5;
        record.heightCells = hx + hMR + 0.375;
    } else if (lm) {
        type = "┾";
        record.widthCells = wx + wLM + 0.5;
        record.heightCells = hx + hLM + 0.375;
    } else {
        // Only the left-right slot can be filled here, because the caller builds no composite when
        // all three slots are empty.
        type = "┿";
        record.widthCells = maxOfTwo(wx, wLR) + 0.5;
        record.heightCells = hx + hLR;
    }
    // For block B whose only span is R1∧ left to right, the structure is B + LEFT_POST + "┿R1∧".
    record.structure = x + LEFT_POST;
    for (const std::string* member : {&s.leftRightSpan, &s.leftMiddleSpan, &s.middleRightSpan})
        if (!member->empty()) record.structure += type + *member;
    return record;
}

// Folds the first block of the list that has parts spanning its posts; false
// when none has.
bool foldFirstSpannedBlock(NetLines& netLines, CompositeTable& compositeTable,
                           int32_t& compositeCounter) {
    // Both lists are rebuilt on each call because the previous fold renamed a block and removed
    // parts from the lines.
    TextList blocks("blocks"), parts("partNames");
    listBlocks(netLines, blocks);
    listPartNames(netLines, parts);
    for (const std::string& x : blocks) {
        SpanSlots slots;
        for (const std::string& p : parts)
            if (p != SOURCE_COMPOSITE && p != x) spanPart(netLines, x, p, slots);
        if (slots.leftRightSpan.empty() && slots.leftMiddleSpan.empty() &&
            slots.middleRightSpan.empty())
            continue;
        const std::string name =
            addComposite(compositeTable, compositeCounter, spanComposite(x, slots, compositeTable));
        // Each line gets the block's three posts renamed to the composite's posts and both
        // terminals of each spanning part dropped, so those parts live on only in the structure
        // text.
        for (std::string& line : netLines) {
            line = replaceInNet(line, x + LEFT_POST, name + LEFT_POST, x + RIGHT_POST, name + RIGHT_POST,
                                x + MIDDLE_POST, name + MIDDLE_POST);
            for (const std::string* t : {&slots.leftRightSpan, &slots.leftMiddleSpan, &slots.middleRightSpan})
                if (!t->empty()) line = replaceInNet(line, *t, "", otherEnd(*t), "");
        }
        return true;
    }
    return false;
}

}  // namespace

// Folds one block per call until no listed block has a spanning part; returns 1 when at least one
// fold happened, else 0.
int joinBlockComposites(NetLines& netLines, CompositeTable& compositeTable,
                        int32_t& compositeCounter) {
    int result = 0;
    while (foldFirstSpannedBlock(netLines, compositeTable, compositeCounter)) result = 1;
    return result;
}

}  // namespace tess
