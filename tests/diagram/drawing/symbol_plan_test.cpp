/*
 * Checks the picture and the label that planPartSymbol chooses for an item and a SymbolFacts,
 * without drawing anything, and how symbolFacts fills those facts from the part records. The
 * choice tables run one row per case through chosenPicture, which builds facts from the row and
 * reduces the plan to a picture number, LABEL_ONLY or NOTHING. The label table checks where the
 * label goes, its size, and whether it comes before the picture. The last group places parts and
 * usage records in the globals and feeds the result of symbolFacts straight into planPartSymbol.
 */
#include <gtest/gtest.h>

#include "diagram/drawing/drawing.hpp"
#include "model/globals.hpp"
#include "tests/diagram/drawing/place_part.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

using testing::placePart;
constexpr int CX = 200, CY = 100;
// The picture number a plan carries when only the label is drawn; the motor's plan also carries 0.
constexpr int LABEL_ONLY = 0;
constexpr int NOTHING = -1;  // neither label nor picture

// One line of the choice tables: the item, what the part's records say, the
// caller's postLeadDown and side, and the picture drawn (LABEL_ONLY: the
// label without a picture; NOTHING: not even the label).
struct ChoiceRow {
    const char* item;
    int state;
    int usageMode;
    int firstEndIsLeftPost;
    int secondEndIsLeftPost;
    int postLeadDown;
    const char* side;
    int picture;
};

// A two-terminal part: item, state, picture.
ChoiceRow part(const char* item, int state, int picture = LABEL_ONLY) {
    // Mode, ends and post lead are zero and the side is empty, so these rows differ only in item,
    // mark and state.
    return {item, state, 0, 0, 0, 0, "", picture};
}
// A double-throw switch: item, state, mode, firstEndIsLeftPost,
// secondEndIsLeftPost, postLeadDown, side, picture.
using T = ChoiceRow;
// A rheostat: item, usage mode, postLeadDown, picture.
ChoiceRow rheo(const char* item, int usageMode, int postLeadDown, int picture) {
    // State is held at 50, so rheostat rows differ only in mode, mark and post lead.
    return {item, 50, usageMode, 0, 0, postLeadDown, "", picture};
}

// Prints a row with its GBK text turned into UTF-8, so a failing EXPECT names the case readably.
std::ostream& operator<<(std::ostream& out, const ChoiceRow& r) {
    return out << testing::gbkToUtf8(r.item) << " state " << r.state << " mode " << r.usageMode << " first "
               << r.firstEndIsLeftPost << " second " << r.secondEndIsLeftPost << " down " << r.postLeadDown
               << " side \"" << testing::gbkToUtf8(r.side) << "\"";
}

int chosenPicture(const ChoiceRow& r) {
    SymbolFacts facts;
    facts.label = "X";
    facts.state = r.state;
    facts.multimeterPosition = r.state;  // the multimeter rows give its switch position here
    facts.usageMode = r.usageMode;
    facts.firstEndIsLeftPost = r.firstEndIsLeftPost;
    facts.secondEndIsLeftPost = r.secondEndIsLeftPost;
    const PartSymbolPlan plan = planPartSymbol(r.item, facts, CX, CY, r.postLeadDown, r.side);
    // A plan that draws nothing maps to NOTHING; otherwise picture is the number, or 0 for the
    // label alone.
    return plan.drawn ? plan.picture : NOTHING;
}

TEST(PartSymbolChoice, TwoTerminalPartsByStateAndMark) {
    // As worked cases: the power source under ∨ in state 6 gives 4, but state 8, state −1 or the ○
    // mark give LABEL_ONLY. The multimeter at position 16 under ∨ gives 23.
    const ChoiceRow rows[] = {
        // power source: one cell for the general source, otherwise its cell count
        part("电源1∧", 0, 1), part("电源1∨", 0, 2), part("电源1∧", 1, 1),
        part("电源1∨", 5, 2), part("电源1∧", 2, 3), part("电源1∨", 6, 4),
        part("电源1∧", 3, 5), part("电源1∨", 7, 6), part("电源1∧", 4, 7),
        part("电源1∨", 4, 8), part("电源1∧", 8), part("电源1∧", -1), part("电源1○", 0),
        // switch, mark not read
        part("开关1∧", 0, 9), part("开关1∨", 1, 10), part("开关1∧", 2),
        // lamp, bell, resistor, resistance box: any state and mark
        part("电灯1∧", 0, 11), part("电灯1∨", 5, 11), part("电灯1○", 9, 11),
        part("电铃1∨", 1, 12), part("电阻1∧", 0, 13), part("电阻12∨", 7, 13),
        part("电阻箱1∧", 0, 14), part("电阻箱2∨", 3, 14),
        // meters and the diode by mark
        part("电流计1∧", 0, 18), part("电流计1∨", 0, 19), part("理想电流计1∧", 0, 18),
        part("电流表1∧", 0, 20), part("理想电流表1∨", 0, 21),
        part("电压表2∧", 0, 22), part("理想电压表1∨", 0, 23), part("电压表1○", 0),
        part("二极管1∧", 1, 16), part("二极管1∨", 0, 17),
        // the multimeter by its switch position
        part("多用表1∧", 1, 26), part("多用表1∨", 1, 27), part("多用表1∧", 2, 24),
        part("多用表1∨", 6, 25), part("多用表1∧", 7, 22), part("多用表1∧", 11, 22),
        part("多用表1∨", 16, 23), part("多用表1∧", 17, 20), part("多用表1∨", 20, 21),
        part("多用表1∧", 21), part("多用表1∧", 0),
        // the motor is drawn with lines, never with its picture
        part("电动机1∧", 0),
        // no known kind
        part("接线柱1∧", 0, NOTHING), part("拟组件3∧", 0, NOTHING), part("", 0, NOTHING),
    };
    // EXPECT carries on after a failing row, so every mismatch in the table is reported with its
    // row printed.
    for (const ChoiceRow& r : rows) EXPECT_EQ(chosenPicture(r), r.picture) << r;
}

TEST(PartSymbolChoice, DoubleThrowSwitchByModeMarkStateEndsPostLeadAndSide) {
    // All mode-0 rows use D. With postLeadDown 1, the same state and side move up by three (29 to
    // 32, 30 to 33), and postLeadDown 2 gives LABEL_ONLY.
    const char* D = "双掷开关1○";
    const ChoiceRow rows[] = {
        // mode 0: the side word tells which post is on the left
        T{D, 0, 0, 0, 0, 0, "左", 28}, T{D, 2, 0, 0, 0, 0, "", 28},
        T{D, 1, 0, 0, 0, 0, "左", 29}, T{D, 3, 0, 0, 0, 0, "右", 29},
        T{D, 1, 0, 0, 0, 0, "右", 30}, T{D, 3, 0, 0, 0, 0, "左", 30},
        T{D, 0, 0, 0, 0, 1, "右", 31}, T{D, 1, 0, 0, 0, 1, "左", 32}, T{D, 3, 0, 0, 0, 1, "右", 32},
        T{D, 1, 0, 0, 0, 1, "右", 33}, T{D, 3, 0, 0, 0, 1, "左", 33},
        T{D, 1, 0, 0, 0, 0, "", LABEL_ONLY}, T{D, 3, 0, 0, 0, 1, "左+右", LABEL_ONLY},
        T{D, 0, 0, 0, 0, 2, "左", LABEL_ONLY}, T{D, 4, 0, 0, 0, 0, "左", LABEL_ONLY},
        // mode 1
        T{"双掷开关1∧", 0, 1, 0, 0, 0, "", 34}, T{"双掷开关1∧", 2, 1, 0, 0, 0, "", 34},
        T{"双掷开关1∧", 1, 1, 0, 0, 0, "", 35}, T{"双掷开关1∨", 3, 1, 1, 1, 1, "右", 36},
        T{"双掷开关1∧", 4, 1, 0, 0, 0, "", LABEL_ONLY},
        // mode 2, by mark and by which side post the first end holds
        T{"双掷开关1∧", 0, 2, 0, 0, 0, "", 37}, T{"双掷开关1∧", 2, 2, 1, 0, 0, "", 37},
        T{"双掷开关1∧", 1, 2, 1, 0, 0, "", 38}, T{"双掷开关1∧", 3, 2, 0, 0, 0, "", 38},
        T{"双掷开关1∧", 1, 2, 0, 0, 0, "", 39}, T{"双掷开关1∧", 3, 2, 1, 0, 0, "", 39},
        T{"双掷开关1∨", 0, 2, 0, 0, 0, "", 40}, T{"双掷开关1∨", 2, 2, 1, 0, 0, "", 40},
        T{"双掷开关1∨", 1, 2, 1, 0, 0, "", 42}, T{"双掷开关1∨", 3, 2, 0, 0, 0, "", 42},
        T{"双掷开关1∨", 1, 2, 0, 0, 0, "", 41}, T{"双掷开关1∨", 3, 2, 1, 0, 0, "", 41},
        T{"双掷开关1○", 0, 2, 0, 0, 0, "", LABEL_ONLY}, T{"双掷开关1∧", 4, 2, 1, 0, 0, "", LABEL_ONLY},
        // mode 3
        T{"双掷开关1∧", 0, 3, 0, 0, 0, "", 43}, T{"双掷开关1∧", 1, 3, 0, 0, 0, "", 44},
        T{"双掷开关1∧", 4, 3, 0, 0, 0, "", 44}, T{"双掷开关1∨", 2, 3, 0, 0, 0, "", 45},
        T{"双掷开关1∨", 3, 3, 0, 0, 0, "", 46}, T{"双掷开关1◎", 1, 3, 0, 0, 0, "", LABEL_ONLY},
        // mode 4: the mark and the post lead are not read
        T{"双掷开关1∨", 0, 4, 0, 0, 0, "", 28}, T{"双掷开关1∧", 2, 4, 0, 0, 1, "右", 28},
        T{"双掷开关1○", 1, 4, 1, 0, 0, "", 29}, T{"双掷开关1∧", 3, 4, 0, 0, 0, "", 29},
        T{"双掷开关1∨", 1, 4, 0, 0, 0, "", 30}, T{"双掷开关1∧", 3, 4, 1, 0, 0, "", 30},
        // mode 5, by mark and by which side post the second end holds
        T{"双掷开关1∧", 0, 5, 0, 0, 0, "", 50}, T{"双掷开关1∧", 1, 5, 0, 0, 0, "", 51},
        T{"双掷开关1∧", 3, 5, 0, 1, 0, "", 51}, T{"双掷开关1∧", 1, 5, 0, 1, 0, "", 52},
        T{"双掷开关1∧", 3, 5, 0, 0, 0, "", 52}, T{"双掷开关1∨", 2, 5, 0, 0, 0, "", 47},
        T{"双掷开关1∨", 1, 5, 1, 0, 0, "", 48}, T{"双掷开关1∨", 3, 5, 0, 1, 0, "", 48},
        T{"双掷开关1∨", 1, 5, 0, 1, 0, "", 49}, T{"双掷开关1∨", 3, 5, 1, 0, 0, "", 49},
        T{"双掷开关1∧", 4, 5, 0, 0, 0, "", LABEL_ONLY}, T{"双掷开关1○", 0, 5, 0, 0, 0, "", LABEL_ONLY},
        // mode 6: the mark is not read
        T{"双掷开关1∧", 0, 6, 0, 0, 0, "", 53}, T{"双掷开关1○", 3, 6, 0, 0, 0, "", 54},
        T{"双掷开关1∨", 4, 6, 0, 0, 0, "", 54},
        // modes outside the tables: nothing at all
        T{"双掷开关1∧", 0, 7, 0, 0, 0, "", NOTHING}, T{"双掷开关1∧", 0, -1, 0, 0, 0, "", NOTHING},
    };
    for (const ChoiceRow& r : rows) EXPECT_EQ(chosenPicture(r), r.picture) << r;
}

TEST(PartSymbolChoice, RheostatByModeMarkAndPostLead) {
    // Mode 0 picks 55 or 56 by postLeadDown and gives LABEL_ONLY for 2. Mode 4 with the lead down
    // also gives 55. Modes 5 and 6 agree: 63 under ∧ and 62 under ∨. Modes 7 and 100 draw nothing,
    // as in the canvas test.
    const ChoiceRow rows[] = {
        rheo("变阻器1○", 0, 0, 55), rheo("变阻器1○", 0, 1, 56),
        rheo("变阻器1○", 0, 2, LABEL_ONLY),
        rheo("变阻器1∧", 1, 0, 57), rheo("变阻器1∨", 1, 1, 57),
        rheo("变阻器1∧", 2, 0, 58), rheo("变阻器1∨", 2, 0, 59), rheo("变阻器1○", 2, 0, LABEL_ONLY),
        rheo("变阻器1∧", 3, 0, 60), rheo("变阻器1∨", 3, 0, 61),
        rheo("变阻器1∨", 4, 1, 55),
        rheo("变阻器1∧", 5, 0, 63), rheo("变阻器1∨", 5, 0, 62),
        rheo("变阻器1∧", 6, 0, 63), rheo("变阻器1∨", 6, 0, 62),
        rheo("变阻器1∧", 7, 0, NOTHING), rheo("变阻器1∧", 100, 0, NOTHING),
    };
    for (const ChoiceRow& r : rows) EXPECT_EQ(chosenPicture(r), r.picture) << r;
}

TEST(PartSymbolChoice, KindIsToldByTheLeadingBytesInOrder) {
    // 电阻箱 begins with the bytes of 电阻, so the longer name has to be tried first to come out as
    // ResistanceBox.
    EXPECT_EQ(symbolKindOf("电阻箱1∧"), SymbolKind::ResistanceBox);
    EXPECT_EQ(symbolKindOf("电阻1∧"), SymbolKind::Resistor);
    // The bare name, with no number or mark, still matches.
    EXPECT_EQ(symbolKindOf("电阻"), SymbolKind::Resistor);
    // A leading 理想 gives the same kind as the name without it, while 理想 alone matches nothing.
    EXPECT_EQ(symbolKindOf("理想电压表3∨"), SymbolKind::Voltmeter);
    EXPECT_EQ(symbolKindOf("双掷开关2●"), SymbolKind::DoubleThrow);
    EXPECT_EQ(symbolKindOf("电动机1∧"), SymbolKind::Motor);
    EXPECT_EQ(symbolKindOf("理想"), SymbolKind::None);
    // 灯1 lacks the leading 电 of 电灯, so it is no kind.
    EXPECT_EQ(symbolKindOf("灯1∧"), SymbolKind::None);
}

// ---- the label ----

struct LabelRow {
    const char* item;
    const char* label;
    // 1 for an ASCII label, which is set at size 11 instead of 9.
    int labelIsAscii;
    int usageMode;
    int postLeadDown;
    int x, y, size;
    // Whether the label is drawn before the picture.
    bool first;
};

TEST(PartSymbolLabel, PlaceSizeAndOrder) {
    // Label x is CX less 3.5 per byte, cut toward zero. 电阻1 is five bytes, giving 17.5 and so CX −
    // 17; L1 gives 7, K gives 3, and an empty label sits at CX. The bell's label is one pixel
    // higher than the rest.
    const LabelRow rows[] = {
        // centred by 3.5 pixels a byte, 25 above the centre
        {"电阻1∧", "电阻1", 0, 0, 0, CX - 17, CY - 25, 9, true},
        {"电灯1∧", "L1", 1, 0, 0, CX - 7, CY - 25, 11, true},
        {"电灯1∧", "R12", 1, 0, 0, CX - 10, CY - 25, 11, true},
        {"电灯1∧", "", 0, 0, 0, CX, CY - 25, 9, true},
        {"电铃1∧", "电铃1", 0, 0, 0, CX - 17, CY - 26, 9, true},
        // pictures first, label after
        {"电源1∧", "电源1", 0, 0, 0, CX - 17, CY - 25, 9, false},
        {"开关1∨", "K", 1, 0, 0, CX - 3, CY - 25, 11, false},
        // the double-throw switch and the rheostat left as three-post blocks
        {"双掷开关1○", "S", 1, 0, 0, CX + 4, CY - 25, 11, false},
        {"双掷开关1○", "双掷1", 0, 0, 1, CX - 27, CY - 25, 9, false},
        {"双掷开关1∧", "双掷1", 0, 4, 1, CX - 27, CY - 25, 9, true},
        {"双掷开关1∧", "双掷1", 0, 2, 0, CX - 17, CY - 25, 9, true},
        {"变阻器1○", "变阻1", 0, 0, 0, CX - 27, CY - 25, 9, true},
        {"变阻器1○", "变阻1", 0, 0, 1, CX - 17, CY - 25, 9, true},
        {"变阻器1∧", "变阻1", 0, 4, 0, CX - 17, CY - 25, 9, true},
        {"电动机1∧", "M1", 1, 0, 0, CX - 7, CY - 25, 11, true},
    };
    for (const LabelRow& r : rows) {
        SymbolFacts facts;
        facts.label = r.label;
        facts.labelIsAscii = r.labelIsAscii;
        facts.usageMode = r.usageMode;
        // Every row passes the side 左, and postLeadDown comes from the row.
        const PartSymbolPlan plan = planPartSymbol(r.item, facts, CX, CY, r.postLeadDown, "左");
        SCOPED_TRACE(testing::gbkToUtf8(r.item) + " " + testing::gbkToUtf8(r.label));
        ASSERT_TRUE(plan.drawn);
        EXPECT_TEXT_EQ(plan.labelText, r.label);
        EXPECT_EQ(plan.labelX, r.x);
        EXPECT_EQ(plan.labelY, r.y);
        EXPECT_EQ(plan.labelSize, r.size);
        EXPECT_EQ(plan.labelFirst, r.first);
        // The picture's corner does not move with the label.
        EXPECT_EQ(plan.pictureX, CX - 17);
        EXPECT_EQ(plan.pictureY, CY - 12);
    }
}

TEST(PartSymbolPlanMotor, LeadsCircleAndTheFourStrokesOfM) {
    const PartSymbolPlan plan = planPartSymbol("电动机1∨", SymbolFacts{}, CX, CY, 0, "");
    // Each stroke is a flag then two corners. The set flag is the circle, an ellipse in the box
    // (CX − 10, CY − 10) to (CX + 10, CY + 10); the others are lines.
    const std::vector<SymbolStroke> expected = {
        {false, CX - 15, CY, CX - 10, CY},         {false, CX + 10, CY, CX + 15, CY},
        {true, CX - 10, CY - 10, CX + 10, CY + 10}, {false, CX - 4, CY - 5, CX - 4, CY + 4},
        {false, CX + 3, CY - 5, CX + 3, CY + 4},    {false, CX - 4, CY - 5, CX, CY},
        {false, CX + 3, CY - 5, CX - 1, CY},
    };
    EXPECT_EQ(plan.strokes, expected);
    // The motor's plan carries no picture number, and a lamp's plan carries no strokes.
    EXPECT_EQ(plan.picture, 0);
    EXPECT_TRUE(planPartSymbol("电灯1∧", SymbolFacts{}, CX, CY, 0, "").strokes.empty());
}

// ---- what the records say ----

class SymbolFactsTest : public ::testing::Test {
protected:
    // Resets the globals before each test so records from one test do not reach the next.
    void SetUp() override { initGlobals(); }
};

// 变阻器1 has two component records and two usage records, and the first of each is read: RP in state
// 40, mode 2 with the first end on the left post. The usage record of 双掷开关1 does not match.
// symbolFacts is given the item with its mark and still finds records stored under the bare name.
TEST_F(SymbolFactsTest, FirstRecordOfThePartAndItsPostUsage) {
    placePart("电灯1", "灯A", 0, 3);
    placePart("变阻器1", "RP", 1, 40);
    placePart("变阻器1", "second", 0, 90);
    postUsages.append({"双掷开关1", 5, 0, 1});
    postUsages.append({"变阻器1", 2, 1, 0});
    postUsages.append({"变阻器1", 4, 0, 0});
    const SymbolFacts rheostat = symbolFacts("变阻器1∧");
    EXPECT_TEXT_EQ(rheostat.label, "RP");
    EXPECT_EQ(rheostat.labelIsAscii, 1);
    EXPECT_EQ(rheostat.state, 40);
    EXPECT_EQ(rheostat.usageMode, 2);
    EXPECT_EQ(rheostat.firstEndIsLeftPost, 1);
    const SymbolFacts lamp = symbolFacts("电灯1∨");
    EXPECT_TEXT_EQ(lamp.label, "灯A");
    EXPECT_EQ(lamp.state, 3);
    EXPECT_EQ(lamp.usageMode, 0);
}

TEST_F(SymbolFactsTest, MissingPartsDrawWithEmptyLabelStateZeroAndModeZero) {
    // With no records the facts are an empty label, ASCII flag 0 and state 0. Planned with state
    // 0, that gives picture 1 for the source under ∧ and 9 for the switch.
    const SymbolFacts none = symbolFacts("电源1∧");
    EXPECT_TEXT_EQ(none.label, "");
    EXPECT_EQ(none.labelIsAscii, 0);
    EXPECT_EQ(none.state, 0);
    EXPECT_EQ(planPartSymbol("电源1∧", none, CX, CY, 0, "").picture, 1);
    EXPECT_EQ(planPartSymbol("开关1∧", symbolFacts("开关1∧"), CX, CY, 0, "").picture, 9);
    // In componentTable, closed, but not in postUsages: mode 0, by the side word.
    placePart("双掷开关1", "S", 1, 1);
    const SymbolFacts dt = symbolFacts("双掷开关1○");
    EXPECT_EQ(dt.usageMode, 0);
    // State 1 with side 右 in mode 0 gives 30, as in the choice table.
    EXPECT_EQ(planPartSymbol("双掷开关1○", dt, CX, CY, 0, "右").picture, 30);
    // An unplaced 双掷开关2 has state 0 and, with an empty side word, gets 28.
    EXPECT_EQ(planPartSymbol("双掷开关1○", symbolFacts("双掷开关2○"), CX, CY, 0, "").picture, 28);
}

TEST_F(SymbolFactsTest, MultimeterPositionIsTheStateAtMultimeterIndex) {
    placePart("电阻1", "R", 1, 0);
    placePart("多用表1", "", 0, 12);
    // The multimeter is the second record placed, and multimeterIndex 2 reads its state 12 as the
    // switch position.
    multimeterIndex = 2;
    EXPECT_EQ(symbolFacts("多用表1∧").multimeterPosition, 12);
    // Position 12 under ∨ gives 23, the same as position 16 in the choice table.
    EXPECT_EQ(planPartSymbol("多用表1∨", symbolFacts("多用表1∨"), CX, CY, 0, "").picture, 23);
}

}  // namespace
}  // namespace tess
