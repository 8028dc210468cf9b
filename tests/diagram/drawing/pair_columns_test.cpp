// The layouts that stack two blocks in a column: the worked drawings in
// pixels, every type against its rules written out as a listing, and the bus
// and dot rules at their edges.
#include <gtest/gtest.h>

#include <map>

#include "tests/diagram/drawing/pair_fixture.hpp"
#include "tests/diagram/drawing/pair_item_specimens.hpp"

namespace tess::testing {
namespace {

constexpr int32_t X = 30, Y = 40;

// A listing written as the "∧" drawing; with mirrored, the lines describe
// its mirror image about x + w/2, with the parts flipped and the side words
// mirrored.
class MirrorableListing {
public:
    MirrorableListing(const std::string& roles, bool mirrored) : mirrored_(mirrored) {
        long i = 0;
        for (const std::string& role : wordsOf(roles)) index_[role] = ++i;
        if (mirrored) lines.push_back("mirror x");
    }
    bool has(const std::string& role) const { return index_.count(role) != 0; }
    // Wi or Hi of the role's member.
    std::string W(const std::string& role) const { return "W" + std::to_string(index_.at(role)); }
    std::string H(const std::string& role) const { return "H" + std::to_string(index_.at(role)); }

    void let(const std::string& name, const std::string& value) { lines.push_back("let " + name + " = " + value); }
    void part(const std::string& role, const std::string& x, const std::string& y, const std::string& cw,
              const std::string& ch) {
        const std::string m = "m" + std::to_string(index_.at(role));
        lines.push_back((mirrored_ ? "flip(" + m + ")" : m) + " at (" + x + ", " + y + ") size " + cw +
                        " x " + ch + ", pld 0, side \"\"");
    }
    void block(const std::string& role, const std::string& x, const std::string& y, const std::string& cw,
               const std::string& ch, int pld, const std::string& side) {
        const std::string m = "m" + std::to_string(index_.at(role));
        lines.push_back(m + " at (" + x + ", " + y + ") size " + cw + " x " + ch + ", pld " +
                        std::to_string(pld) + ", side " + (mirrored_ ? "mirror(" + side + ")" : side));
    }
    void line(const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2) {
        lines.push_back("line (" + x1 + ", " + y1 + ")-(" + x2 + ", " + y2 + ")");
    }
    void dot(const std::string& x, const std::string& y) { lines.push_back("dot (" + x + ", " + y + ")"); }

    std::vector<std::string> lines;

private:
    bool mirrored_;
    std::map<std::string, long> index_;
};

// The cells of the stacked types, as lets of WCF and HCF.
std::vector<std::string> columnCells(const std::string& roles) {
    MirrorableListing l(roles, false);
    const auto or0 = [&](const std::string& role, const std::string& value) { return l.has(role) ? value : "0"; };
    l.let("Lc", !l.has("AM") ? "0" : l.has("BM") ? "max(" + l.W("AM") + ", " + l.W("BM") + ")" : l.W("AM"));
    l.let("Kc", or0("K", l.has("K") ? l.W("K") : ""));
    l.let("Mc", "max(" + l.W("A") + ", " + l.W("B") + ")");
    l.let("Rc", l.has("AR") && l.has("BR") ? "max(" + l.W("AR") + ", " + l.W("BR") + ")"
                : l.has("AR")              ? l.W("AR")
                : l.has("BR")              ? l.W("BR")
                                           : "0");
    l.let("hT", or0("AM", l.has("AM") ? l.H("AM") : ""));
    l.let("hA", l.has("AR") ? "max(" + l.H("A") + ", " + l.H("AR") + ")" : l.H("A"));
    std::string hB = l.H("B");
    if (l.has("K")) hB += ", " + l.H("K");
    if (l.has("BR")) hB += ", " + l.H("BR");
    l.let("hB", hB == l.H("B") ? hB : "max(" + hB + ")");
    l.let("hU", or0("BM", l.has("BM") ? l.H("BM") : ""));
    l.let("WCF", std::string("Lc + Kc + Mc + Rc + 1/2") + (l.has("AM") ? "" : " + 1/4"));
    l.let("HCF", std::string("hT + hA + hB + hU + ") + (!l.has("AM") ? "1/4" : l.has("BM") ? "0" : "1/8"));
    return l.lines;
}

// A above B, the link part (when there is one) in B's row before B; "∨" is
// the mirror image.
std::vector<std::string> columnListing(const std::string& roles, bool mirrored, const OracleValues& v) {
    MirrorableListing l(roles, mirrored);
    for (const std::string& let : columnCells(roles)) l.lines.push_back(let);
    const bool AM = l.has("AM"), BM = l.has("BM"), AR = l.has("AR"), BR = l.has("BR"), K = l.has("K");
    l.let("xL", "x + ux/4");
    l.let("xR", "x + w − ux/4");
    l.let("yM", "y + h/2");
    l.let("xK", AM ? "x + (Lc + 1/4)·ux" : "x + ux/2");
    l.let("xJ", "xK + Kc·ux");
    l.let("xC", "xJ + Mc·ux/2");
    l.let("xE", "xJ + Mc·ux");
    l.let("tA", AM ? "y + hT·uy" : "y + uy/8");
    l.let("tB", "tA + hA·uy");
    l.let("yE", "tB + hB·uy");
    l.let("tU", "yE");
    l.let("cT", "y + hT·uy/2");
    l.let("cA", "tA + hA·uy/2");
    l.let("cB", "tB + hB·uy/2");
    l.let("cU", "tU + hU·uy/2");
    const double cA = evaluated(v, l.lines, "cA"), cB = evaluated(v, l.lines, "cB"),
                 yM = evaluated(v, l.lines, "yM");

    l.line("x", "yM", "x + ux/4", "yM");
    l.line("x + w", "yM", "x + w − ux/4", "yM");
    l.line("xL", AM ? "cT" : "y + uy/8", "xL", BM ? "cU" : "y + h − uy/8");
    l.line("xR", cA < yM ? "cA" : "yM", "xR", cB > yM ? "cB" : "yM");
    if (AM) l.part("AM", "xL", "y", "Lc·ux", "hT·uy");
    l.block("A", "xJ", "tA", "Mc·ux", "hA·uy", 0, "s1");
    if (AR) l.part("AR", "xE", "tA", "Rc·ux", "hA·uy");
    if (K) l.part("K", "xK", "tB", "Kc·ux", "hB·uy");
    l.block("B", "xJ", "tB", "Mc·ux", "hB·uy", 1, "s2");
    if (BR) l.part("BR", "xE", "tB", "Rc·ux", "hB·uy");
    if (BM) l.part("BM", "xL", "tU", "Lc·ux", "hU·uy");
    if (AM) {
        l.line("xK", "cT", "xC", "cT");
        l.line("xC", "cT", "xC", "tA");
    } else {
        l.line("xL", "tA", "xC", "tA");
    }
    if (BM) {
        l.line("xK", "cU", "xC", "cU");
        l.line("xC", "tU", "xC", "cU");
    } else {
        l.line("xL", "yE", "xC", "yE");
    }
    l.line("xK", "cA", "xK", "cB");
    if (K) l.line("xK", "cA", "xJ", "cA");
    if (AR && !BR) l.line("xE", "cB", "xR", "cB");
    if (BR && !AR) l.line("xE", "cA", "xR", "cA");
    l.dot("xL", "yM");
    l.dot("xR", cA - yM > 1e-7 ? "cA" : cB - yM < -1e-7 ? "cB" : "yM");
    return l.lines;
}

const char* const OMEGA_CELLS[] = {"let Mc = max(W1, W2)", "let hA = H1", "let hB = max(H2, H3)",
                                   "let WCF = W3 + Mc + 3/4", "let HCF = hA + hB + 1/4"};

// A above K in the first column, B beside K; "∨" is the mirror image.
std::vector<std::string> omegaListing(bool mirrored) {
    MirrorableListing l("A K B", mirrored);
    for (const char* let : OMEGA_CELLS) l.lines.push_back(let);
    for (const char* let : {"let xL = x + ux/4", "let xR = x + w − ux/4", "let yM = y + h/2",
                            "let xE = x + (Mc + 1/2)·ux", "let xC = x + (Mc/2 + 1/2)·ux",
                            "let xB = x + w − (W3/2 + 1/4)·ux", "let tA = y + uy/8", "let cA = y + (hA/2 + 1/8)·uy",
                            "let tB = y + (hA + 1/8)·uy", "let cB = tB + hB·uy/2", "let yE = y + h − uy/8"})
        l.lines.push_back(let);
    l.line("x", "yM", "x + ux/4", "yM");
    l.line("x + w", "yM", "x + w − ux/4", "yM");
    l.line("xL", "tA", "xL", "yE");
    l.line("xR", "cA", "xR", "cB");
    l.block("A", "x + ux/2", "tA", "Mc·ux", "hA·uy", 0, "s1");
    l.line("xL", "tA", "xC", "tA");
    l.line("xE", "cA", "xR", "cA");
    l.line("x + ux/2", "cA", "x + ux/2", "cB");
    l.part("K", "x + ux/2", "tB", "Mc·ux", "hB·uy");
    l.block("B", "xE", "tB", "W3·ux", "hB·uy", 1, "s2");
    l.line("xL", "yE", "xB", "yE");
    l.dot("xL", "yM");
    l.dot("xR", "yM");
    return l.lines;
}

struct ColumnType {
    const char* type;
    const char* roles;
};
const ColumnType COLUMN_TYPES[] = {
    {"ㄒ", "A AM B"},           {"ㄖ", "A AR B"},           {"ㄙ", "A AM AR B"},
    {"ㄩ", "A AM BM B"},        {"ㄝ", "A AM BR B"},        {"ㄡ", "A AR BR B"},
    {"ㄥ", "A AM AR BM B"},     {"φ", "A AM AR BR B"},      {"ψ", "A AM AR BM BR B"},
    {"└", "A K AM B"},          {"┌", "A K AR B"},          {"┕", "A K AM AR B"},
    {"┍", "A K AM BM B"},       {"┖", "A K AM BR B"},       {"┎", "A K AR BR B"},
    {"┗", "A K AM AR BM B"},    {"┏", "A K AM AR BR B"},    {"┘", "A K AM AR BM BR B"},
};

class PairColumnTest : public DrawingTest {
protected:
    PairItem use(const std::string& type, const std::string& roles, const CellSet& set,
                 const std::string& side = "右+左") {
        PairItem p = pairItem(type, roles, set, type == "ω" ? std::vector<std::string>(std::begin(OMEGA_CELLS),
                                                                                         std::end(OMEGA_CELLS))
                                                            : columnCells(roles),
                              side);
        table = p.table;
        return p;
    }
    LayoutDrawing drawn(const std::string& mark, const PairItem& p, int32_t x = X, int32_t y = Y) {
        return recordLayout("拟组件2" + mark, table, x, y, p.w, p.h);
    }
    // The listing of the item under the mark, at (X, Y).
    std::vector<std::string> listing(const std::string& type, const std::string& roles, const std::string& mark,
                                     const PairItem& p) {
        if (type == "ω") return omegaListing(mark == "∨");
        return columnListing(roles, mark == "∨", valuesOf("拟组件2" + mark, table, X, Y, p.w, p.h));
    }
};

std::vector<ColumnType> allColumnTypes() {
    std::vector<ColumnType> all(std::begin(COLUMN_TYPES), std::end(COLUMN_TYPES));
    all.push_back({"ω", "A K B"});
    return all;
}

TEST_F(PairColumnTest, EveryTypeDrawsItsRulesUnderBothMarks) {
    for (const ColumnType& t : allColumnTypes()) {
        for (const CellSet* set : {&unitCells(), &unequalCells(), &mixedCells()}) {
            const PairItem p = use(t.type, t.roles, *set);
            for (const char* mark : {"∧", "∨"}) {
                SCOPED_TRACE(gbkToUtf8(std::string(t.type) + " " + mark));
                const std::string item = std::string("拟组件2") + mark;
                // The mirrored wires may run either way.
                expectLayout(drawn(mark, p), valuesOf(item, table, X, Y, p.w, p.h), listing(t.type, t.roles, mark, p),
                             mark == std::string("∧") ? WireDirection::Directed : WireDirection::Undirected);
            }
            for (const char* mark : {"○", "◎", "●"}) {
                const LayoutDrawing d = drawn(mark, p);
                EXPECT_TRUE(d.children.empty() && d.wires.empty() && d.dots.empty()) << t.type;
            }
        }
    }
}

TEST_F(PairColumnTest, EveryTypeFillsItsRectangle) {
    for (const ColumnType& t : allColumnTypes()) {
        for (const CellSet* set : {&unitCells(), &unequalCells(), &mixedCells()}) {
            const PairItem p = use(t.type, t.roles, *set);
            for (const char* mark : {"∧", "∨"}) {
                SCOPED_TRACE(gbkToUtf8(std::string(t.type) + " " + mark));
                EXPECT_TRUE(fillsItsRectangle(drawn(mark, p), X, Y, p.w, p.h, 96, 56, set == &unitCells()));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The worked drawings, at x = y = 30 with ux = 96 and uy = 56.

struct WorkedDrawing {
    const char* type;
    const char* roles;
    double w, h;
    std::vector<std::string> forward, reversed;
};

// "ㄒ" (a private junction), "ω" (a shared middle post) and "└" (a link part),
// every member one cell.
const WorkedDrawing WORKED_DRAWINGS[] = {
    {"ㄒ", "A AM B", 240, 175,
     {"m2 at (54, 30) size 96 x 56, pld 0, side \"\"", "m1 at (150, 86) size 96 x 56, pld 0, side s1",
      "m3 at (150, 142) size 96 x 56, pld 1, side s2", "line (30, 117)-(54, 117)",
      "line (270, 117)-(246, 117)", "line (54, 58)-(54, 198)", "line (246, 114)-(246, 170)",
      "line (150, 58)-(198, 58)", "line (198, 58)-(198, 86)", "line (54, 198)-(198, 198)",
      "line (150, 114)-(150, 170)", "dot (54, 117)", "dot (246, 117)"},
     {"flip(m2) at (150, 30) size 96 x 56, pld 0, side \"\"",
      "m1 at (54, 86) size 96 x 56, pld 0, side mirror(s1)",
      "m3 at (54, 142) size 96 x 56, pld 1, side mirror(s2)", "line (30, 117)-(54, 117)",
      "line (270, 117)-(246, 117)", "line (54, 114)-(54, 170)", "line (246, 58)-(246, 198)",
      "line (102, 58)-(150, 58)", "line (102, 58)-(102, 86)", "line (102, 198)-(246, 198)",
      "line (150, 114)-(150, 170)", "dot (246, 117)", "dot (54, 117)"}},
    {"ω", "A K B", 264, 126,
     {"m1 at (78, 37) size 96 x 56, pld 0, side s1", "m2 at (78, 93) size 96 x 56, pld 0, side \"\"",
      "m3 at (174, 93) size 96 x 56, pld 1, side s2", "line (30, 93)-(54, 93)",
      "line (294, 93)-(270, 93)", "line (54, 37)-(54, 149)", "line (270, 65)-(270, 121)",
      "line (54, 37)-(126, 37)", "line (174, 65)-(270, 65)", "line (78, 65)-(78, 121)",
      "line (54, 149)-(222, 149)", "dot (54, 93)", "dot (270, 93)"},
     {"m1 at (150, 37) size 96 x 56, pld 0, side mirror(s1)",
      "flip(m2) at (150, 93) size 96 x 56, pld 0, side \"\"",
      "m3 at (54, 93) size 96 x 56, pld 1, side mirror(s2)", "line (30, 93)-(54, 93)",
      "line (294, 93)-(270, 93)", "line (54, 65)-(54, 121)", "line (270, 37)-(270, 149)",
      "line (270, 37)-(198, 37)", "line (54, 65)-(150, 65)", "line (246, 65)-(246, 121)",
      "line (102, 149)-(270, 149)", "dot (54, 93)", "dot (270, 93)"}},
    {"└", "A K AM B", 336, 175,
     {"m3 at (54, 30) size 96 x 56, pld 0, side \"\"", "m1 at (246, 86) size 96 x 56, pld 0, side s1",
      "m2 at (150, 142) size 96 x 56, pld 0, side \"\"",
      "m4 at (246, 142) size 96 x 56, pld 1, side s2", "line (30, 117)-(54, 117)",
      "line (366, 117)-(342, 117)", "line (54, 58)-(54, 198)", "line (342, 114)-(342, 170)",
      "line (150, 114)-(246, 114)", "line (150, 58)-(294, 58)", "line (294, 58)-(294, 86)",
      "line (150, 114)-(150, 170)", "line (54, 198)-(294, 198)", "dot (54, 117)", "dot (342, 117)"},
     {"flip(m3) at (246, 30) size 96 x 56, pld 0, side \"\"",
      "m1 at (54, 86) size 96 x 56, pld 0, side mirror(s1)",
      "flip(m2) at (150, 142) size 96 x 56, pld 0, side \"\"",
      "m4 at (54, 142) size 96 x 56, pld 1, side mirror(s2)", "line (30, 117)-(54, 117)",
      "line (366, 117)-(342, 117)", "line (54, 114)-(54, 170)", "line (342, 58)-(342, 198)",
      "line (150, 114)-(246, 114)", "line (102, 58)-(246, 58)", "line (102, 58)-(102, 86)",
      "line (246, 114)-(246, 170)", "line (102, 198)-(342, 198)", "dot (54, 117)", "dot (342, 117)"}},
};

TEST_F(PairColumnTest, WorkedDrawingsUnderBothMarks) {
    for (const WorkedDrawing& worked : WORKED_DRAWINGS) {
        SCOPED_TRACE(gbkToUtf8(worked.type));
        const PairItem p = use(worked.type, worked.roles, unitCells());
        EXPECT_EQ(p.w, worked.w);
        EXPECT_EQ(p.h, worked.h);
        const OracleValues v = valuesOf("拟组件2∧", table, 30, 30, p.w, p.h);
        expectLayout(drawn("∧", p, 30, 30), v, worked.forward);
        expectLayout(drawn("∨", p, 30, 30), v, worked.reversed, WireDirection::Undirected);
    }
}

// ---------------------------------------------------------------------------
// Edge cases, at x = y = 30 with ux = 96 and uy = 56.

CellSet unitCellsWith(std::initializer_list<CellSet::value_type> changed) {
    CellSet set = {{"A", {1, 1}},  {"K", {1, 1}}, {"AM", {1, 1}}, {"AR", {1, 1}},
                   {"BM", {1, 1}}, {"BR", {1, 1}}, {"B", {1, 1}}};
    for (const auto& [role, cells] : changed) set[role] = cells;
    return set;
}

bool hasWire(const LayoutDrawing& d, Segment s, bool eitherWay = false) {
    for (const Segment& w : d.wires)
        if (w == s || (eitherWay && w == Segment{s.x2, s.y2, s.x1, s.y1})) return true;
    return false;
}

TEST_F(PairColumnTest, RightBusAndDotFollowATallPartAboveOrBelow) {
    // A tall AM puts A's mid-line below the lead height: the right bus starts
    // at the lead height and its dot sits on A's mid-line. A tall BM puts B's
    // mid-line above it: the bus ends at the lead height, the dot on B's
    // mid-line. The lead height is 30 + 3.5·56 = 226 in both.
    for (const char* type : {"ㄩ", "┍"}) {
        const std::string roles = type == std::string("ㄩ") ? "A AM BM B" : "A K AM BM B";
        const int xR = type == std::string("ㄩ") ? 246 : 342;
        const int xRm = 30 + 30 + (xR == 246 ? 240 : 336) - xR;  // the right bus mirrored
        PairItem p = use(type, roles, unitCellsWith({{"AM", {1, 4}}}));
        EXPECT_TRUE(hasWire(drawn("∧", p, 30, 30), {xR, 226, xR, 338})) << type;
        EXPECT_EQ(drawn("∧", p, 30, 30).dots, (std::vector<DotAt>{{54, 226}, {xR, 282}})) << type;
        EXPECT_TRUE(hasWire(drawn("∨", p, 30, 30), {xRm, 226, xRm, 338}, true)) << type;
        p = use(type, roles, unitCellsWith({{"BM", {1, 4}}}));
        EXPECT_TRUE(hasWire(drawn("∧", p, 30, 30), {xR, 114, xR, 226})) << type;
        EXPECT_EQ(drawn("∧", p, 30, 30).dots, (std::vector<DotAt>{{54, 226}, {xR, 170}})) << type;
        EXPECT_EQ(drawn("∨", p, 30, 30).dots, (std::vector<DotAt>{{xR, 226}, {xRm, 170}})) << type;
    }
}

TEST_F(PairColumnTest, NoPartOnTheMiddlePostsPutsTheJunctionAQuarterCellIn) {
    // "ㄖ", "ㄡ", "┌" and "┎": A's row starts at y + uy/8, B's ends at
    // y + h − uy/8, the junction line stands at x + ux/2 and the right bus
    // runs from A's to B's mid-line with its dot at the lead height.
    for (const auto& [type, roles] : {std::pair{"ㄖ", "A AR B"}, {"ㄡ", "A AR BR B"}, {"┌", "A K AR B"},
                                      {"┎", "A K AR BR B"}}) {
        const PairItem p = use(type, roles, unitCells());
        const LayoutDrawing d = drawn("∧", p, 30, 30);
        const ChildDraw& a = d.children[0];
        EXPECT_EQ(a.y, 37) << type;
        EXPECT_TRUE(hasWire(d, {78, 65, 78, 121})) << type;
        const int xR = static_cast<int>(30 + p.w - 24);
        EXPECT_TRUE(hasWire(d, {xR, 65, xR, 121})) << type;
        EXPECT_EQ(d.dots.back(), (DotAt{xR, 93})) << type;
        EXPECT_EQ(d.children.back().y + d.children.back().h, 30 + p.h - 7) << type;
    }
}

TEST_F(PairColumnTest, LinkPartTallerThanBSetsBsRow) {
    const PairItem p = use("└", "A K AM B", unitCellsWith({{"K", {1, 2}}}));
    const LayoutDrawing d = drawn("∧", p, 30, 30);
    ASSERT_EQ(d.children.size(), 4u);
    EXPECT_EQ(d.children[2].h, 112);  // K
    EXPECT_EQ(d.children[3].h, 112);  // B
    EXPECT_TRUE(hasWire(d, {150, 114, 150, 198}));  // the junction down to B's mid-line
    // With BR the row takes the tallest of B, K and BR.
    const PairItem q = use("┖", "A K AM BR B", unitCellsWith({{"K", {1, 2}}, {"BR", {1, 3}}}));
    for (const ChildDraw& c : drawn("∧", q, 30, 30).children)
        if (c.y == 86 + 56) {
            EXPECT_EQ(c.h, 168) << gbkToUtf8(c.item);
        }
}

TEST_F(PairColumnTest, SharedMiddlePostWithAWideLinkOrATallB) {
    // K wider than A: A is drawn as wide as K and B starts right of them.
    PairItem p = use("ω", "A K B", unitCellsWith({{"K", {2, 1}}}));
    LayoutDrawing d = drawn("∧", p, 30, 30);
    EXPECT_EQ(d.children[0].w, 192);
    EXPECT_EQ(d.children[2].x, 30 + 48 + 192);
    // B taller than K: K as tall as B, the wire from A down to K's mid-line.
    p = use("ω", "A K B", unitCellsWith({{"B", {1, 2}}}));
    d = drawn("∧", p, 30, 30);
    EXPECT_EQ(d.children[1].h, 112);
    EXPECT_TRUE(hasWire(d, {78, 65, 78, 149}));
    // Reversed: the wire from A down to K stands at x + w − ux/2.
    EXPECT_TRUE(hasWire(drawn("∨", p, 30, 30), {30 + 264 - 48, 65, 30 + 264 - 48, 149}, true));
}

// The order of the children decides which leaf carries a free-circuit
// marker: the link part is drawn just before B.
TEST_F(PairColumnTest, LinkPartIsDrawnJustBeforeB) {
    const PairItem p = use("┘", "A K AM AR BM BR B", unitCells());
    std::vector<std::string> items;
    for (const ChildDraw& c : drawn("∧", p).children) items.push_back(c.item);
    EXPECT_TEXTS_EQ(items, (std::vector<std::string>{"电阻3∧", "变阻器1○", "电阻4∨", "电阻2∨", "变阻器7○",
                                                     "电阻6∧", "电阻5∨"}));
    // K's far end and B's junction post are one node: K, drawn first, is
    // numbered, though B shows its end-post markers as a three-post block.
    postUsages.append({"变阻器7", 0, 0});
    anchors = textList({"变阻器7●|电阻2∧|"});
    draw("拟组件2∧", 30, 30, p.w, p.h);
    EXPECT_TEXTS_EQ(anchors, (std::vector<std::string>{""}));
    const std::vector<CanvasCall> numbers = canvas.ofKind(CanvasCall::Integer);
    ASSERT_EQ(numbers.size(), 1u);
    // Thin black wires, dots of pen width 5, and the pen thin afterwards.
    for (const CanvasCall& c : canvas.lines())
        EXPECT_TRUE(c.penColour == 0xC0C0C0 || c.penWidth == 0 || (c.penWidth == 5 && c.a == c.c && c.b == c.d)) << c;
    EXPECT_EQ(canvas.penWidth, 0);
    for (const SymbolCall& s : symbols)
        if (s.item == "电阻2∨") {
            EXPECT_EQ(numbers[0].a, s.cx + 36 - 2);
        }
}

// The column layouts in the sweep over all type characters; another mark
// draws nothing.
std::vector<TypeSpecimen> columnSpecimens() {
    std::vector<TypeSpecimen> out;
    for (const ColumnType& t : allColumnTypes()) {
        TypeSpecimen s;
        s.type = t.type;
        s.otherMark = OtherMark::Nothing;
        const std::vector<std::string> cells = s.type == "ω"
                                                   ? std::vector<std::string>(std::begin(OMEGA_CELLS), std::end(OMEGA_CELLS))
                                                   : columnCells(t.roles);
        s.make = [t, cells](std::mt19937& random) { return pairItemSpecimen(random, t.type, t.roles, cells, "右+左"); };
        out.push_back(s);
    }
    return out;
}
const SpecimenRegistration columnTypes(columnSpecimens());

}  // namespace
}  // namespace tess::testing
