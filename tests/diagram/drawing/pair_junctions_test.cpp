// The block pairs on a private junction ("м" to "ы") and joined by a link
// part ("ь" to "ㄆ"), one level deep against their listings.
#include <gtest/gtest.h>

#include "tests/diagram/drawing/pair_fixture.hpp"

namespace tess::testing {
namespace {

TEST(PairJunctionCallOrders, PrivateJunctionTypes) {
    checkCallOrders({{"м", "AB", "AB", "BA"},
                     {"н", "APB", "PAB", "BAP"},
                     {"о", "AQB", "AQB", "BQA"},
                     {"п", "ARB", "ABR", "BAR"},
                     {"р", "ASB", "ABS", "SBA"},
                     {"с", "APQB", "PAQB", "BQAP"},
                     {"т", "APRB", "BPAR", "BRAP"},
                     {"у", "APSB", "PABS", "SBAP"},
                     {"ф", "AQRB", "AQBR", "QBAR"},
                     {"х", "AQSB", "AQBS", "SBQA"},
                     {"ц", "ARSB", "RABS", "SBAR"},
                     {"ч", "APQRB", "PAQBR", "QBRAP"},
                     {"ш", "APQSB", "PAQBS", "QSBAP"},
                     {"щ", "APRSB", "PABRS", "SBRAP"},
                     {"ъ", "AQRSB", "AQBRS", "QSBAR"},
                     {"ы", "APQRSB", "PAQBRS", "QSBRAP"}},
                    {0, 0});
}

TEST(PairJunctionCallOrders, LinkedTypes) {
    checkCallOrders({{"ь", "ALB", "ALB", "BLA"},
                     {"э", "ALPB", "PALB", "BLAP"},
                     {"ю", "ALQB", "AQLB", "QBLA"},
                     {"я", "ALRB", "ALBR", "BLAR"},
                     {"ㄅ", "ALSB", "ALBS", "SBLA"},
                     {"ㄉ", "ALPQB", "PAQLB", "QBLAP"},
                     {"ˇ", "ALPRB", "PALBR", "BLRAP"},
                     {"ˋ", "ALPSB", "PALBS", "SBLAP"},
                     {"ㄓ", "ALQRB", "AQLBR", "QBLAR"},
                     {"ˊ", "ALQSB", "AQLBS", "SBLQA"},
                     {"˙", "ALRSB", "ALBSR", "SBLAR"},
                     {"ㄚ", "ALPQRB", "PAQLBR", "QBLRAP"},
                     {"ㄞ", "ALPQSB", "PAQLBS", "QSBLAP"},
                     {"ㄢ", "ALPRSB", "PALBSR", "SBLRAP"},
                     {"ㄦ", "ALQRSB", "AQLBSR", "QSBLAR"},
                     {"ㄆ", "ALPQRSB", "PAQLBRS", "QSBLRAP"}},
                    {0, 0});
}

TEST_F(PairLayoutTest, JunctionPairsUnderAnotherMarkDrawTheTwoLeadsOnly) {
    for (const std::string type : {"м", "ы", "ь", "ㄆ"}) {
        PairTable t;
        const std::string name =
            t.pair(structureOf(type, {"变阻器1○", "电阻1∧", "电阻2∧", "电阻3∧", "电阻4∧", "电阻5∧", "变阻器2●"}), "左+右", 5.5, 3);
        table = t.table;
        check(name + "●", 30, 30, 528, 168,
              {"line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)"});
    }
}

// ---------------------------------------------------------------------------
// On a private junction

// "т": A 1.5 x 1, P 1 x 1.5, R 3 x 1.25 (wider than A and P), B 2 x 1.
class TeTest : public PairLayoutTest {
protected:
    std::string name;
    void SetUp() override {
        PairLayoutTest::SetUp();
        PairTable t;
        const std::string A = t.member(1.5, 1), P = t.member(1, 1.5), R = t.member(3, 1.25), B = t.member(2, 1);
        name = t.pair(A + "●т" + P + "∨т" + R + "∨т" + B + "○", "右+左", 5.5, 3.75);
        table = t.table;
        measures = {
            "let CA = max(W3, W1 + W2)", "let HD = max(H1, H2)", "let yU = y + H3·uy", "let yD = yU + H4·uy",
            "let cU = yU + H4·uy/2", "let cD = y + h − HD·uy/2",
            "line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)",
            "dot (x + ux/4, y + h/2)", "dot (x + w − ux/4, y + h/2)"};
    }
};

TEST_F(TeTest, WorkedExampleForward) {
    check(name + "∧", 30, 40, 531, 197,
          with({"m4 at (x + (CA + 1/4)·ux, yU) size W4·ux x H4·uy, pld 0, side s2",
                "m2 at (x + ux/4, yD) size W2·ux x HD·uy",
                "m1 at (x + (W2 + 1/4)·ux, yD) size W1·ux x HD·uy, pld 0, side s1",
                "m3 at (x + ux/4, y) size CA·ux x H3·uy",
                "line (x + ux/4, y + H3·uy/2)-(x + ux/4, cD)",
                "line (x + w − ux/4, cU)-(x + w − ux/4, cD)",
                "line (x + (W2 + W1/2 + 1/4)·ux, cU)-(x + (W2 + W1/2 + 1/4)·ux, yD)",
                "line (x + (W2 + W1/2 + 1/4)·ux, cU)-(x + (CA + 1/4)·ux, cU)",
                "line (x + (CA + 1/4)·ux, y + H3·uy/2)-(x + (CA + W4/2 + 1/4)·ux, y + H3·uy/2)",
                "line (x + (CA + W4/2 + 1/4)·ux, y + H3·uy/2)-(x + (CA + W4/2 + 1/4)·ux, yU)",
                "line (x + (W1 + W2 + 1/4)·ux, cD)-(x + w − ux/4, cD)"}));
}

TEST_F(TeTest, WorkedExampleReversed) {
    check(name + "∨", 30, 40, 531, 197,
          with({"m4 at (x + ux/4, yU) size W4·ux x H4·uy, pld 0, side mirror(s2)",
                "flip(m3) at (x + (W4 + 1/4)·ux, y) size CA·ux x H3·uy",
                "m1 at (x + (W4 + 1/4)·ux, yD) size W1·ux x HD·uy, pld 0, side mirror(s1)",
                "flip(m2) at (x + (W4 + W1 + 1/4)·ux, yD) size W2·ux x HD·uy",
                "line (x + w − ux/4, y + H3·uy/2)-(x + w − ux/4, cD)",
                "line (x + ux/4, cU)-(x + ux/4, cD)",
                "line (x + (W4 + 1/4)·ux, cU)-(x + (W4 + W1/2 + 1/4)·ux, cU)",
                "line (x + (W4 + W1/2 + 1/4)·ux, cU)-(x + (W4 + W1/2 + 1/4)·ux, yD)",
                "line (x + (W4/2 + 1/4)·ux, y + H3·uy/2)-(x + (W4/2 + 1/4)·ux, yU)",
                "line (x + (W4/2 + 1/4)·ux, y + H3·uy/2)-(x + (W4 + 1/4)·ux, y + H3·uy/2)",
                "line (x + ux/4, cD)-(x + (W4 + 1/4)·ux, cD)",
                // R wider than A and P: the gap after flip(P) is closed.
                "line (x + (W4 + W1 + W2 + 1/4)·ux, cD)-(x + w − ux/4, cD)"}));
}

// "ш": A 1 x 1.5, P 1 x 1, Q 4 x 1 (wider than B and S), S 1 x 1.25,
// B 1.5 x 1; no R, so B's middle post is wired along y + uy/8.
class ShaTest : public PairLayoutTest {
protected:
    std::string name;
    void SetUp() override {
        PairLayoutTest::SetUp();
        PairTable t;
        const std::string A = t.member(1, 1.5), P = t.member(1, 1), Q = t.member(4, 1), S = t.member(1, 1.25);
        const std::string B = t.member(1.5, 1);
        name = t.pair(A + "○ш" + P + "∨ш" + Q + "∧ш" + S + "∧ш" + B + "●", "左+左", 6.5, 2.875);
        table = t.table;
        measures = {
            "let CA = W1 + W2", "let CB = max(W3, W5 + W4)", "let HU = max(H4, H5)", "let HD = max(H1, H2, H3)",
            "let yU = y + uy/8", "let cU = yU + HU·uy/2", "let yD = yU + HU·uy", "let cD = y + h − HD·uy/2",
            "line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)",
            "dot (x + ux/4, y + h/2)", "dot (x + w − ux/4, y + h/2)"};
    }
};

TEST_F(ShaTest, ForwardClosesTheUpperGapToTheRightBus) {
    check(name + "∧", 30, 40, 617, 163,
          with({"m2 at (x + ux/4, yD) size W2·ux x HD·uy",
                "m1 at (x + (W2 + 1/4)·ux, yD) size W1·ux x HD·uy, pld 0, side s1",
                "m3 at (x + (CA + 1/4)·ux, yD) size CB·ux x HD·uy",
                "m5 at (x + (CA + 1/4)·ux, yU) size W5·ux x HU·uy, pld 0, side s2",
                "m4 at (x + (CA + W5 + 1/4)·ux, yU) size W4·ux x HU·uy",
                "line (x + ux/4, yU)-(x + ux/4, cD)", "line (x + w − ux/4, cU)-(x + w − ux/4, cD)",
                "line (x + (W2 + W1/2 + 1/4)·ux, cU)-(x + (W2 + W1/2 + 1/4)·ux, yD)",
                "line (x + (W2 + W1/2 + 1/4)·ux, cU)-(x + (CA + 1/4)·ux, cU)",
                "line (x + ux/4, yU)-(x + (CA + W5/2 + 1/4)·ux, yU)",
                "line (x + (CA + W5 + W4 + 1/4)·ux, cU)-(x + w − ux/4, cU)"}));
}

TEST_F(ShaTest, ReversedStartsTheUpperRowAtTheLeftBus) {
    check(name + "∨", 30, 40, 617, 163,
          with({"flip(m3) at (x + ux/4, yD) size CB·ux x HD·uy", "flip(m4) at (x + ux/4, yU) size W4·ux x HU·uy",
                "m5 at (x + (W4 + 1/4)·ux, yU) size W5·ux x HU·uy, pld 0, side mirror(s2)",
                "m1 at (x + (CB + 1/4)·ux, yD) size W1·ux x HD·uy, pld 0, side mirror(s1)",
                "flip(m2) at (x + (CB + W1 + 1/4)·ux, yD) size W2·ux x HD·uy",
                "line (x + w − ux/4, yU)-(x + w − ux/4, cD)", "line (x + ux/4, cU)-(x + ux/4, cD)",
                // A's connector bridges the gap right of the upper row.
                "line (x + (W4 + W5 + 1/4)·ux, cU)-(x + (CB + W1/2 + 1/4)·ux, cU)",
                "line (x + (CB + W1/2 + 1/4)·ux, cU)-(x + (CB + W1/2 + 1/4)·ux, yD)",
                "line (x + (W4 + W5/2 + 1/4)·ux, yU)-(x + w − ux/4, yU)"}));
}

// ---------------------------------------------------------------------------
// Joined by a link part

// "ㄆ": A 1 x 1.5, L 1.5 x 1, P 0.5 x 1, Q 4 x 1.25, R 2 x 2.5, S 1 x 1.5,
// B 1 x 1: both gaps are closed, and R is taller than the lower row (T).
class BoTest : public PairLayoutTest {
protected:
    std::string name;
    void SetUp() override {
        PairLayoutTest::SetUp();
        PairTable t;
        const std::string A = t.member(1, 1.5), L = t.member(1.5, 1), P = t.member(0.5, 1), Q = t.member(4, 1.25);
        const std::string R = t.member(2, 2.5), S = t.member(1, 1.5), B = t.member(1, 1);
        name = t.pair(A + "○ㄆ" + L + "∧ㄆ" + P + "∨ㄆ" + Q + "∧ㄆ" + R + "∨ㄆ" + S + "∧ㄆ" + B + "○", "左+右", 6.5, 5.5);
        table = t.table;
        measures = {
            "let CA = max(W5, W1 + W3)", "let CB = max(W4, W2 + W6 + W7)", "let HU = max(H2, H7, H6)",
            "let HD = max(H1, H3, H4)", "let yU = y + H5·uy", "let yD = yU + HU·uy", "let cU = yU + HU·uy/2",
            "let cD = y + h − HD·uy/2",
            "line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)"};
    }
};

TEST_F(BoTest, WorkedExampleForward) {
    check(name + "∧", 30, 40, 617, 301,
          with({"m3 at (x + ux/4, yD) size W3·ux x HD·uy",
                "m1 at (x + (W3 + 1/4)·ux, yD) size W1·ux x HD·uy, pld 0, side s1",
                "m4 at (x + (CA + 1/4)·ux, yD) size CB·ux x HD·uy",
                "m2 at (x + (CA + 1/4)·ux, yU) size W2·ux x HU·uy",
                "m7 at (x + (CA + W2 + 1/4)·ux, yU) size W7·ux x HU·uy, pld 0, side s2",
                "m5 at (x + ux/4, y) size CA·ux x H5·uy",
                "m6 at (x + (CA + W2 + W7 + 1/4)·ux, yU) size W6·ux x HU·uy",
                "line (x + ux/4, y + H5·uy/2)-(x + ux/4, y + h − HD·uy/2)",
                "line (x + w − ux/4, cD)-(x + w − ux/4, y + h/2)",
                "line (x + (W3 + W1/2 + 1/4)·ux, cU)-(x + (W3 + W1/2 + 1/4)·ux, yD)",
                "line (x + (W3 + W1/2 + 1/4)·ux, cU)-(x + (CA + 1/4)·ux, cU)",
                "line (x + (CA + 1/4)·ux, y + H5·uy/2)-(x + (CA + W2 + W7/2 + 1/4)·ux, y + H5·uy/2)",
                "line (x + (CA + W2 + W7/2 + 1/4)·ux, y + H5·uy/2)-(x + (CA + W2 + W7/2 + 1/4)·ux, yU)",
                "line (x + (W1 + W3 + 1/4)·ux, cD)-(x + (CA + 1/4)·ux, cD)",
                "line (x + (CA + W2 + W6 + W7 + 1/4)·ux, cU)-(x + w − ux/4, cU)",
                "dot (x + ux/4, y + h/2)", "dot (x + w − ux/4, cU)"}));
}

TEST_F(BoTest, WorkedExampleReversed) {
    check(name + "∨", 30, 40, 617, 301,
          with({"flip(m4) at (x + ux/4, yD) size CB·ux x HD·uy", "flip(m6) at (x + ux/4, yU) size W6·ux x HU·uy",
                "m7 at (x + (W6 + 1/4)·ux, yU) size W7·ux x HU·uy, pld 0, side mirror(s2)",
                "flip(m2) at (x + (W6 + W7 + 1/4)·ux, yU) size W2·ux x HU·uy",
                "flip(m5) at (x + (CB + 1/4)·ux, y) size CA·ux x H5·uy",
                "m1 at (x + (CB + 1/4)·ux, yD) size W1·ux x HD·uy, pld 0, side mirror(s1)",
                "flip(m3) at (x + (CB + W1 + 1/4)·ux, yD) size W3·ux x HD·uy",
                "line (x + w − ux/4, y + H5·uy/2)-(x + w − ux/4, cD)",
                "line (x + ux/4, cD)-(x + ux/4, y + h/2)",
                "line (x + (W2 + W7 + W6 + 1/4)·ux, cU)-(x + (CB + W1/2 + 1/4)·ux, cU)",
                "line (x + (CB + W1/2 + 1/4)·ux, cU)-(x + (CB + W1/2 + 1/4)·ux, yD)",
                "line (x + (W6 + W7/2 + 1/4)·ux, y + H5·uy/2)-(x + (W6 + W7/2 + 1/4)·ux, yU)",
                "line (x + (W6 + W7/2 + 1/4)·ux, y + H5·uy/2)-(x + (CB + 1/4)·ux, y + H5·uy/2)",
                "line (x + (CB + W3 + W1 + 1/4)·ux, cD)-(x + w − ux/4, cD)",
                "dot (x + ux/4, cU)", "dot (x + w − ux/4, y + h/2)"}));
}

// ---------------------------------------------------------------------------
// T: R taller than the lower row

TEST_F(PairLayoutTest, TallRMovesTheBusOnBsSideAndItsDot) {
    // "п" (its "∧" bus drawn from the middle line down) and "я", with R
    // 2 x 2.5 over a one-cell A (so A fills column A) and a one-cell B.
    for (const std::string type : {"п", "я"}) {
        const bool linked = type == "я";
        for (const double HR : {2.5, 1.0}) {
            SCOPED_TRACE(gbkToUtf8(type) + " " + std::to_string(HR));
            PairTable t;
            const std::string R = t.member(2, HR);
            const std::string structure =
                "变阻器1○" + type + (linked ? "电阻1∧" + type : "") + R + "∧" + type + "变阻器2●";
            const double WC = linked ? 4.5 : 3.5, HC = HR + 2;
            const std::string name = t.pair(structure, "左+右", WC, HC);
            table = t.table;
            const double w = WC * 96, h = HC * 56;
            const int xl = 30 + 24, xr = static_cast<int>(30 + w - 24), ym = static_cast<int>(30 + h / 2);
            const int cU = static_cast<int>(30 + (HR + 0.5) * 56), cD = static_cast<int>(30 + h - 28);
            const bool T = HR > 1;
            const LayoutDrawing forward = record(name + "∧", 30, 30, w, h);
            const LayoutDrawing reversed = record(name + "∨", 30, 30, w, h);
            const Segment forwardBus = !T ? Segment{xr, cU, xr, cD} : linked ? Segment{xr, cD, xr, ym} : Segment{xr, ym, xr, cD};
            EXPECT_NE(std::find(forward.wires.begin(), forward.wires.end(), forwardBus), forward.wires.end());
            EXPECT_EQ(forward.dots, (std::vector<DotAt>{{xl, ym}, {xr, T ? cU : ym}}));
            const Segment reversedBus = T ? Segment{xl, cD, xl, ym} : Segment{xl, cU, xl, cD};
            EXPECT_NE(std::find(reversed.wires.begin(), reversed.wires.end(), reversedBus), reversed.wires.end());
            EXPECT_EQ(reversed.dots, (std::vector<DotAt>{{xl, T ? cU : ym}, {xr, ym}}));
            // A alone in its row fills column A.
            EXPECT_DOUBLE_EQ(forward.children[0].w, 2 * 96);
        }
    }
}

TEST_F(PairLayoutTest, ALoneMemberFillsItsColumnButALinkedBKeepsItsWidth) {
    // Q 3 cells wide over B (1 cell), R 2 cells wide over A (1 cell). On a
    // private junction ("ф") B alone in the upper row is stretched to
    // column B; behind a link part ("ㄓ") it keeps its width and the row is
    // extended to the right bus. A alone in its row fills column A in both.
    PairTable t;
    const std::string Q = t.member(3, 1), R = t.member(2, 1);
    const std::string f = t.pair("变阻器1○ф" + Q + "∧ф" + R + "∧ф变阻器2●", "左+右", 5.5, 3);
    const std::string zh = t.pair("变阻器1○ㄓ电阻1∧ㄓ" + Q + "∧ㄓ" + R + "∧ㄓ变阻器2●", "左+右", 5.5, 3);
    table = t.table;
    const auto widthOf = [](const LayoutDrawing& d, const std::string& item) {
        for (const ChildDraw& c : d.children)
            if (c.item == item) return c.w;
        return -1.0;
    };
    for (const std::string mark : {"∧", "∨"}) {
        const LayoutDrawing junction = record(f + mark, 30, 30, 528, 168);
        EXPECT_DOUBLE_EQ(widthOf(junction, "变阻器2●"), 3 * 96);
        EXPECT_DOUBLE_EQ(widthOf(junction, "变阻器1○"), 2 * 96);
        const LayoutDrawing linked = record(zh + mark, 30, 30, 528, 168);
        EXPECT_DOUBLE_EQ(widthOf(linked, "变阻器2●"), 96);
        EXPECT_DOUBLE_EQ(widthOf(linked, "变阻器1○"), 2 * 96);
    }
    expectWiresAmong(zh + "∧", 30, 30, 528, 168, {"line (x + (2 + 2 + 1/4)·ux, y + 1.5·uy)-(x + w − ux/4, y + 1.5·uy)"});
}

// ---------------------------------------------------------------------------
// The extension lines and their tolerance

TEST_F(PairLayoutTest, ExtensionLinesOnlyBeyondTheTolerance) {
    // "ы" and "ㄆ" with a column wider than its row by 0, 1e-8 and 1e-6 px:
    // column A by R (drawn under "∧" and "∨") and column B by Q ("∧" only).
    for (const std::string type : {"ы", "ㄆ"}) {
        const bool linked = type == "ㄆ";
        for (const bool lower : {true, false}) {
            std::vector<size_t> forward, reversed;
            for (const double gap : {0.0, 1e-8, 1e-6}) {
                PairTable t;
                const double ux = 96, extra = gap / ux;
                const std::string R = t.member(lower ? 2 + extra : 1, 1), Q = t.member(lower ? 1 : (linked ? 3 : 2) + extra, 1);
                std::vector<std::string> members = {"变阻器1○"};
                if (linked) members.push_back("电阻1∧");
                for (const std::string& m : {std::string("电阻2∧"), Q + "∧", R + "∧", std::string("电阻3∧")})
                    members.push_back(m);
                members.push_back("变阻器2●");
                const double CA = lower ? 2 + extra : 2, CB = linked ? (lower ? 3 : 3 + extra) : (lower ? 2 : 2 + extra);
                const double WC = CA + CB + 0.5;
                const std::string name = t.pair(structureOf(type, members), "左+右", WC, 3);
                table = t.table;
                forward.push_back(record(name + "∧", 30, 30, WC * ux, 168).wires.size());
                reversed.push_back(record(name + "∨", 30, 30, WC * ux, 168).wires.size());
            }
            SCOPED_TRACE(gbkToUtf8(type) + (lower ? " lower" : " upper"));
            EXPECT_EQ(forward[1], forward[0]);
            EXPECT_EQ(forward[2], forward[0] + 1);
            EXPECT_EQ(reversed[1], reversed[0]);
            EXPECT_EQ(reversed[2], reversed[0] + (lower ? 1 : 0));
        }
    }
}

// ---------------------------------------------------------------------------
// The four points that "ь", "э", "ю", "я" and "ㄅ" place by their own
// formulas, shown with a record one cell wider than its layout.

TEST_F(PairLayoutTest, LinkedTypesPlaceTheirOwnPoints) {
    PairTable t;
    const std::string b = t.pair("变阻器1○ь电阻1∧ь变阻器2●", "左+右", 4.5, 2.125);
    const std::string e = t.pair("变阻器1○э电阻1∧э电阻2∨э变阻器2●", "左+右", 5.5, 2.125);
    const std::string yu = t.pair("变阻器1○ю电阻1∧ю电阻2∧ю变阻器2●", "左+右", 4.5, 2.125);
    const std::string ya = t.pair("变阻器1○я电阻1∧я电阻2∨я变阻器2●", "左+右", 4.5, 3);
    const std::string bo = t.pair("变阻器1○ㄅ电阻1∧ㄅ电阻2∧ㄅ变阻器2●", "左+右", 5.5, 2.125);
    table = t.table;
    const std::vector<std::string> rows = {"let yU = y + uy/8", "let cU = yU + uy/2", "let yD = yU + uy",
                                           "let cD = y + h − uy/2"};
    const auto plus = [&](std::vector<std::string> lines) {
        lines.insert(lines.begin(), rows.begin(), rows.end());
        return lines;
    };
    // "ь" and "э" "∧": B's connector ends one cell and a quarter short of
    // the right edge, not at B's centre.
    expectWiresAmong(b + "∧", 30, 30, 432, 119, plus({"line (x + ux/4, yU)-(x + w − (1/2 + 1/4)·ux, yU)"}));
    expectWiresAmong(e + "∧", 30, 30, 528, 119, plus({"line (x + ux/4, yU)-(x + w − (1/2 + 1/4)·ux, yU)"}));
    // "ь" and "ю" "∨": A's vertical connector stands by the right edge; its
    // horizontal line still ends at A's centre.
    expectWiresAmong(b + "∨", 30, 30, 432, 119,
                     plus({"line (x + w − (1/2 + 1/4)·ux, cU)-(x + w − (1/2 + 1/4)·ux, yD)",
                           "line (x + 2.25·ux, cU)-(x + 2.75·ux, cU)",
                           // "ь" "∨": the lower row's wire from the left bus.
                           "line (x + ux/4, cD)-(x + w − (1 + 1/4)·ux, cD)"}));
    expectWiresAmong(yu + "∨", 30, 30, 432, 119,
                     plus({"line (x + w − (1/2 + 1/4)·ux, cU)-(x + w − (1/2 + 1/4)·ux, yD)"}));
    // "я" and "ㄅ" "∨": A's horizontal connector runs from A to the upper row.
    expectWiresAmong(ya + "∨", 30, 30, 432, 168,
                     {"let cU = y + 1.5·uy", "line (x + (2 + 1/2 + 1/4)·ux, cU)-(x + 2.25·ux, cU)"});
    expectWiresAmong(bo + "∨", 30, 30, 528, 119, plus({"line (x + (3 + 1/2 + 1/4)·ux, cU)-(x + 3.25·ux, cU)"}));
}

TEST_F(PairLayoutTest, PrivateJunctionWiresDrawnTheOtherWay) {
    PairTable t;
    const std::string n = t.pair("变阻器1○н电阻1∨н变阻器2●", "左+右", 3.5, 2.125);
    const std::string ts = t.pair("变阻器1○ц电阻1∨ц电阻2∧ц变阻器2●", "左+右", 3.5, 3);
    table = t.table;
    // "н" "∨": A's horizontal connector from A's centre to the upper row.
    expectWiresAmong(n + "∨", 30, 30, 336, 119,
                     {"let cU = y + uy/8 + uy/2", "line (x + (1 + 1/2 + 1/4)·ux, cU)-(x + 1.25·ux, cU)"});
    // "ц" "∨": B's vertical connector from its top up to R's middle.
    expectWiresAmong(ts + "∨", 30, 30, 336, 168,
                     {"line (x + (1 + 1/2 + 1/4)·ux, y + uy)-(x + (1 + 1/2 + 1/4)·ux, y + uy/2)"});
}

}  // namespace
}  // namespace tess::testing

namespace tess::testing {
namespace {

// ---------------------------------------------------------------------------
// Drawn through drawDiagramItem: the call order decides which leaf takes a
// free-circuit anchor.

TEST_F(PairLayoutTest, TheFirstLeafDrawnTakesTheFreeCircuitMarker) {
    // "т" draws B first: a free circuit on the node of B's right post and
    // P's far end is marked at B, not at P.
    postUsages.append({"变阻器2", 0});
    postUsages.append({"变阻器1", 0});
    PairTable t;
    const std::string name = t.pair("变阻器1○т电阻1∨т电阻2∧т变阻器2○", "左+左", 3.5, 3);
    table = t.table;
    anchors.append("电阻1∨|变阻器2●|");
    draw(name + "∧", 30, 30, 336, 168);
    ASSERT_EQ(symbols.size(), 4u);
    EXPECT_TEXT_EQ(symbols[0].item, "变阻器2○");
    EXPECT_TEXT_EQ(symbols[1].item, "电阻1∨");
    EXPECT_TEXT_EQ(anchors[1], "");
    // B stands in the upper row, one cell wide at x + 2.25·ux; the marker's
    // number is written beside it.
    const std::vector<CanvasCall> numbers = canvas.ofKind(CanvasCall::Integer);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].c, 1);
    EXPECT_GE(numbers[0].a, 30 + 216);
    EXPECT_LE(numbers[0].a, 30 + 312);
    EXPECT_LT(numbers[0].b, 30 + 112);
}

// ---------------------------------------------------------------------------
// Structures and side texts shorter than their type needs

TEST(PairLayoutDeath, AMissingMemberOrSideWordIsFatal) {
    PairTable t;
    const std::string shortStructure = t.pair("变阻器1○ㄆ电阻1∧ㄆ电阻2∧ㄆ变阻器2●", "左+右", 4, 3);
    const std::string shortSide = t.pair("变阻器1○г电阻1∧г电阻2∧г变阻器2●", "左", 4, 3);
    const std::string crossed = t.pair("变阻器1○ㄊ变阻器2●", "左", 2.5, 1.25);
    EXPECT_DEATH(recordLayout(shortStructure + "◎", t.table, 30, 30, 384, 168), "index 5 is outside the table members");
    EXPECT_DEATH(recordLayout(shortSide + "∧", t.table, 30, 30, 384, 168), "index 2 is outside the table side words");
    EXPECT_DEATH(recordLayout(crossed + "∨", t.table, 30, 30, 240, 70), "index 2 is outside the table side words");
    // Under another mark the side words are not read.
    EXPECT_EQ(recordLayout(shortSide + "◎", t.table, 30, 30, 384, 168).wires.size(), 2u);
}

}  // namespace
}  // namespace tess::testing
