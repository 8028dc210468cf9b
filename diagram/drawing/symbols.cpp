// The symbol and label of one real part in the circuit diagram.
//
// planPartSymbol decides everything from small tables (the kind from the start
// of the id, the picture per kind, the label's place); drawPartSymbol only puts
// that plan on the diagram canvas.
#include <climits>

#include "diagram/drawing/drawing.hpp"
#include "model/globals.hpp"
#include "model/nets.hpp"

namespace tess {

namespace {

// ---- the kind, from the start of the id, tested in this order (the
// resistance box before the resistor, whose prefix it shares) ----

struct KindPrefix {
    const char* prefix;
    SymbolKind kind;
};

const KindPrefix KIND_PREFIXES[] = {
    {"电源", SymbolKind::Source},          {"开关", SymbolKind::Switch},
    {"双掷", SymbolKind::DoubleThrow},     {"电灯", SymbolKind::Lamp},
    {"电铃", SymbolKind::Bell},            {"电阻箱", SymbolKind::ResistanceBox},
    {"电阻", SymbolKind::Resistor},        {"变阻器", SymbolKind::Rheostat},
    {"电动机", SymbolKind::Motor},         {"电流计", SymbolKind::Galvanometer},
    {"理想电流计", SymbolKind::Galvanometer}, {"电流表", SymbolKind::Ammeter},
    {"理想电流表", SymbolKind::Ammeter},   {"电压表", SymbolKind::Voltmeter},
    {"理想电压表", SymbolKind::Voltmeter}, {"多用表", SymbolKind::Multimeter},
    {"二极管", SymbolKind::Diode},
};

// ---- two-terminal parts: picture by state (or switch position) and mark ----

enum class MarkRule { Any, ByMark };

// States lo..hi draw `first` under the mark "∧" and `second` under "∨"; with
// MarkRule::Any every mark draws `first`.
struct StateRow {
    SymbolKind kind;
    int lo, hi;
    MarkRule marks;
    int first, second;
};

constexpr int ANY_LO = INT_MIN, ANY_HI = INT_MAX;

const StateRow STATE_ROWS[] = {
    {SymbolKind::Source, 0, 1, MarkRule::ByMark, 1, 2},
    {SymbolKind::Source, 5, 5, MarkRule::ByMark, 1, 2},
    {SymbolKind::Source, 2, 2, MarkRule::ByMark, 3, 4},
    {SymbolKind::Source, 6, 6, MarkRule::ByMark, 3, 4},
    {SymbolKind::Source, 3, 3, MarkRule::ByMark, 5, 6},
    {SymbolKind::Source, 7, 7, MarkRule::ByMark, 5, 6},
    {SymbolKind::Source, 4, 4, MarkRule::ByMark, 7, 8},
    {SymbolKind::Switch, 0, 0, MarkRule::Any, 9, 9},
    {SymbolKind::Switch, 1, 1, MarkRule::Any, 10, 10},
    {SymbolKind::Lamp, ANY_LO, ANY_HI, MarkRule::Any, 11, 11},
    {SymbolKind::Bell, ANY_LO, ANY_HI, MarkRule::Any, 12, 12},
    {SymbolKind::Resistor, ANY_LO, ANY_HI, MarkRule::Any, 13, 13},
    {SymbolKind::ResistanceBox, ANY_LO, ANY_HI, MarkRule::Any, 14, 14},
    {SymbolKind::Diode, ANY_LO, ANY_HI, MarkRule::ByMark, 16, 17},
    {SymbolKind::Galvanometer, ANY_LO, ANY_HI, MarkRule::ByMark, 18, 19},
    {SymbolKind::Ammeter, ANY_LO, ANY_HI, MarkRule::ByMark, 20, 21},
    {SymbolKind::Voltmeter, ANY_LO, ANY_HI, MarkRule::ByMark, 22, 23},
    // The multimeter by its switch position.
    {SymbolKind::Multimeter, 1, 1, MarkRule::ByMark, 26, 27},
    {SymbolKind::Multimeter, 2, 6, MarkRule::ByMark, 24, 25},
    {SymbolKind::Multimeter, 7, 16, MarkRule::ByMark, 22, 23},
    {SymbolKind::Multimeter, 17, 20, MarkRule::ByMark, 20, 21},
};

// ---- rheostat and double-throw switch: picture by usage mode ----

enum class Mark { First, Second, Other };

// Which way a double-throw switch's blade stands, seen against a reference
// post that its usage mode names.
enum class Throw {
    Any,          // the rheostat: the slider position is not shown
    Open,         // state 0 or 2
    Closed,       // any state but 0 and 2
    OntoRef,      // state 1 or 3, onto the reference post
    OntoOther,    // state 1 or 3, onto the other side post
};

constexpr int ANY_PLD = -1;

struct ModeRow {
    SymbolKind kind;
    int mode;
    MarkRule marks;
    Mark mark;        // with MarkRule::ByMark
    int postLeadDown; // ANY_PLD or 0 / 1
    Throw blade;
    int picture;
};

// For the double-throw switch the reference post is: in mode 0 the post shown
// on the left (by the side word), in mode 1 the left post, in modes 2 and 4
// the side post of the first end, in mode 5 the side post of the second end.
const ModeRow MODE_ROWS[] = {
    {SymbolKind::DoubleThrow, 0, MarkRule::Any, Mark::Other, 0, Throw::Open, 28},
    {SymbolKind::DoubleThrow, 0, MarkRule::Any, Mark::Other, 0, Throw::OntoRef, 29},
    {SymbolKind::DoubleThrow, 0, MarkRule::Any, Mark::Other, 0, Throw::OntoOther, 30},
    {SymbolKind::DoubleThrow, 0, MarkRule::Any, Mark::Other, 1, Throw::Open, 31},
    {SymbolKind::DoubleThrow, 0, MarkRule::Any, Mark::Other, 1, Throw::OntoRef, 32},
    {SymbolKind::DoubleThrow, 0, MarkRule::Any, Mark::Other, 1, Throw::OntoOther, 33},
    {SymbolKind::DoubleThrow, 1, MarkRule::Any, Mark::Other, ANY_PLD, Throw::Open, 34},
    {SymbolKind::DoubleThrow, 1, MarkRule::Any, Mark::Other, ANY_PLD, Throw::OntoRef, 35},
    {SymbolKind::DoubleThrow, 1, MarkRule::Any, Mark::Other, ANY_PLD, Throw::OntoOther, 36},
    {SymbolKind::DoubleThrow, 2, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::Open, 37},
    {SymbolKind::DoubleThrow, 2, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::OntoRef, 38},
    {SymbolKind::DoubleThrow, 2, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::OntoOther, 39},
    {SymbolKind::DoubleThrow, 2, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::Open, 40},
    {SymbolKind::DoubleThrow, 2, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::OntoRef, 42},
    {SymbolKind::DoubleThrow, 2, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::OntoOther, 41},
    {SymbolKind::DoubleThrow, 3, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::Open, 43},
    {SymbolKind::DoubleThrow, 3, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::Closed, 44},
    {SymbolKind::DoubleThrow, 3, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::Open, 45},
    {SymbolKind::DoubleThrow, 3, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::Closed, 46},
    {SymbolKind::DoubleThrow, 4, MarkRule::Any, Mark::Other, ANY_PLD, Throw::Open, 28},
    {SymbolKind::DoubleThrow, 4, MarkRule::Any, Mark::Other, ANY_PLD, Throw::OntoRef, 29},
    {SymbolKind::DoubleThrow, 4, MarkRule::Any, Mark::Other, ANY_PLD, Throw::OntoOther, 30},
    {SymbolKind::DoubleThrow, 5, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::Open, 50},
    {SymbolKind::DoubleThrow, 5, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::OntoOther, 51},
    {SymbolKind::DoubleThrow, 5, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::OntoRef, 52},
    {SymbolKind::DoubleThrow, 5, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::Open, 47},
    {SymbolKind::DoubleThrow, 5, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::OntoOther, 48},
    {SymbolKind::DoubleThrow, 5, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::OntoRef, 49},
    {SymbolKind::DoubleThrow, 6, MarkRule::Any, Mark::Other, ANY_PLD, Throw::Open, 53},
    {SymbolKind::DoubleThrow, 6, MarkRule::Any, Mark::Other, ANY_PLD, Throw::Closed, 54},
    {SymbolKind::Rheostat, 0, MarkRule::Any, Mark::Other, 0, Throw::Any, 55},
    {SymbolKind::Rheostat, 0, MarkRule::Any, Mark::Other, 1, Throw::Any, 56},
    {SymbolKind::Rheostat, 1, MarkRule::Any, Mark::Other, ANY_PLD, Throw::Any, 57},
    {SymbolKind::Rheostat, 2, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::Any, 58},
    {SymbolKind::Rheostat, 2, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::Any, 59},
    {SymbolKind::Rheostat, 3, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::Any, 60},
    {SymbolKind::Rheostat, 3, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::Any, 61},
    {SymbolKind::Rheostat, 4, MarkRule::Any, Mark::Other, ANY_PLD, Throw::Any, 55},
    {SymbolKind::Rheostat, 5, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::Any, 63},
    {SymbolKind::Rheostat, 5, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::Any, 62},
    {SymbolKind::Rheostat, 6, MarkRule::ByMark, Mark::First, ANY_PLD, Throw::Any, 63},
    {SymbolKind::Rheostat, 6, MarkRule::ByMark, Mark::Second, ANY_PLD, Throw::Any, 62},
};

// The usage modes the tables know; any other draws neither label nor picture.
constexpr int LAST_USAGE_MODE = 6;

bool usesPosts(SymbolKind kind) { return kind == SymbolKind::DoubleThrow || kind == SymbolKind::Rheostat; }

Mark markOf(const std::string& item) {
    if (endsWith(item, "∧")) return Mark::First;
    if (endsWith(item, "∨")) return Mark::Second;
    return Mark::Other;
}

bool marksMatch(MarkRule rule, Mark wanted, Mark mark) { return rule == MarkRule::Any || wanted == mark; }

int stateRowPicture(SymbolKind kind, int state, Mark mark) {
    for (const StateRow& row : STATE_ROWS) {
        if (row.kind != kind || state < row.lo || state > row.hi) continue;
        if (row.marks == MarkRule::Any) return row.first;
        if (mark == Mark::Other) return 0;
        return mark == Mark::First ? row.first : row.second;
    }
    return 0;
}

// 1 when the reference post is the left post, 0 when it is the right post,
// -1 when the mode names none (or the side word is neither "左" nor "右").
int referenceIsLeftPost(const SymbolFacts& facts, const std::string& side) {
    switch (facts.usageMode) {
        case 0: return side == "左" ? 1 : side == "右" ? 0 : -1;
        case 1: return 1;
        case 2:
        case 4: return facts.firstEndIsLeftPost == 1 ? 1 : 0;
        case 5: return facts.secondEndIsLeftPost == 1 ? 1 : 0;
        default: return -1;
    }
}

bool bladeMatches(Throw wanted, int state, int refIsLeft) {
    const bool open = state == 0 || state == 2;
    const bool thrown = state == 1 || state == 3;  // 1 onto the left post, 3 onto the right
    const bool ontoRef = thrown && refIsLeft >= 0 && (state == 1) == (refIsLeft == 1);
    const bool ontoOther = thrown && refIsLeft >= 0 && !ontoRef;
    switch (wanted) {
        case Throw::Any: return true;
        case Throw::Open: return open;
        case Throw::Closed: return !open;
        case Throw::OntoRef: return ontoRef;
        case Throw::OntoOther: return ontoOther;
    }
    return false;
}

int modeRowPicture(SymbolKind kind, const SymbolFacts& facts, Mark mark, int postLeadDown,
                   const std::string& side) {
    const int refIsLeft = referenceIsLeftPost(facts, side);
    for (const ModeRow& row : MODE_ROWS)
        if (row.kind == kind && row.mode == facts.usageMode && marksMatch(row.marks, row.mark, mark) &&
            (row.postLeadDown == ANY_PLD || row.postLeadDown == postLeadDown) &&
            bladeMatches(row.blade, facts.state, refIsLeft))
            return row.picture;
    return 0;
}

// The motor drawn with lines: its leads, the circle and the four strokes of M.
std::vector<SymbolStroke> motorStrokes(int cx, int cy) {
    return {
        {false, cx - 15, cy, cx - 10, cy},    {false, cx + 10, cy, cx + 15, cy},
        {true, cx - 10, cy - 10, cx + 10, cy + 10},
        {false, cx - 4, cy - 5, cx - 4, cy + 4}, {false, cx + 3, cy - 5, cx + 3, cy + 4},
        {false, cx - 4, cy - 5, cx, cy},         {false, cx + 3, cy - 5, cx - 1, cy},
    };
}

}  // namespace

SymbolKind symbolKindOf(const std::string& item) {
    for (const KindPrefix& k : KIND_PREFIXES)
        if (startsWith(item, k.prefix)) return k.kind;
    return SymbolKind::None;
}

SymbolFacts symbolFacts(const std::string& item) {
    SymbolFacts facts;
    const std::string name = partNameOf(item);
    if (const long index = findComponent(name)) {
        const ComponentRecord& part = componentTable[index];
        facts.label = part.label;
        facts.labelIsAscii = part.labelIsAscii;
        facts.state = part.state;
    }
    const SymbolKind kind = symbolKindOf(item);
    if (usesPosts(kind)) {
        for (const PostUsageRecord& usage : postUsages)
            if (usage.partId == name) {
                facts.usageMode = usage.usageMode;
                facts.firstEndIsLeftPost = usage.leftIsFirstEnd;
                facts.secondEndIsLeftPost = usage.leftIsSecondEnd;
                break;
            }
    }
    // The multimeter is only drawn while it is on the bench, and then
    // multimeterIndex names its record.
    if (kind == SymbolKind::Multimeter) facts.multimeterPosition = componentTable[multimeterIndex].state;
    return facts;
}

PartSymbolPlan planPartSymbol(const std::string& item, const SymbolFacts& facts, int32_t cx, int32_t cy,
                              int32_t postLeadDown, const std::string& side) {
    PartSymbolPlan plan;
    plan.kind = symbolKindOf(item);
    if (plan.kind == SymbolKind::None) return plan;
    const bool posts = usesPosts(plan.kind);
    if (posts && (facts.usageMode < 0 || facts.usageMode > LAST_USAGE_MODE)) return plan;
    plan.drawn = true;

    const Mark mark = markOf(item);
    if (posts) plan.picture = modeRowPicture(plan.kind, facts, mark, postLeadDown, side);
    else if (plan.kind != SymbolKind::Motor)
        plan.picture = stateRowPicture(
            plan.kind, plan.kind == SymbolKind::Multimeter ? facts.multimeterPosition : facts.state, mark);
    plan.pictureX = cx - 17;
    plan.pictureY = cy - 12;
    if (plan.kind == SymbolKind::Motor) plan.strokes = motorStrokes(cx, cy);

    // The label, centred by 3.5 pixels a byte above the symbol.
    const int halfWidth = static_cast<int>(facts.label.size() * 7 / 2);
    const bool throwUnused = plan.kind == SymbolKind::DoubleThrow && facts.usageMode == 0;
    plan.labelText = facts.label;
    plan.labelSize = facts.labelIsAscii != 0 ? 11 : 9;
    plan.labelX = cx - halfWidth;
    plan.labelY = plan.kind == SymbolKind::Bell ? cy - 26 : cy - 25;
    if (throwUnused && postLeadDown == 0) plan.labelX = cx + 4;
    if ((throwUnused && postLeadDown == 1) ||
        (plan.kind == SymbolKind::DoubleThrow && facts.usageMode == 4) ||
        (plan.kind == SymbolKind::Rheostat && facts.usageMode == 0 && postLeadDown == 0))
        plan.labelX = cx - 10 - halfWidth;
    plan.labelFirst = !(plan.kind == SymbolKind::Source || plan.kind == SymbolKind::Switch || throwUnused);
    return plan;
}

void drawPartSymbol(const std::string& item, int32_t cx, int32_t cy, int32_t postLeadDown,
                    const std::string& side) {
    DiagramCanvas& canvas = diagramCanvas();
    canvas.setPenColour(0);
    canvas.setTextColour(0);
    canvas.setFontName("Arial");
    const PartSymbolPlan plan = planPartSymbol(item, symbolFacts(item), cx, cy, postLeadDown, side);
    if (!plan.drawn) return;
    auto label = [&] {
        canvas.setFontSize(plan.labelSize);
        canvas.drawText(plan.labelX, plan.labelY, plan.labelText);
    };
    if (plan.labelFirst) label();
    if (plan.picture != 0) canvas.drawSymbolPicture(plan.picture, plan.pictureX, plan.pictureY);
    if (!plan.strokes.empty()) {
        canvas.setPenWidth(0);
        for (const SymbolStroke& s : plan.strokes) {
            if (s.ellipse) canvas.ellipse(s.x1, s.y1, s.x2, s.y2);
            else canvas.line(s.x1, s.y1, s.x2, s.y2);
        }
    }
    if (!plan.labelFirst) label();
}

}  // namespace tess
