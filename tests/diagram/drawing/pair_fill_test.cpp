// The fill property of the 60 block-pair layouts: with the cells the
// block-pair rules give a record (the totals of its layout), every child lies
// inside the item, no two children overlap, and the wires stay inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "tests/diagram/drawing/pair_fixture.hpp"
#include "tests/diagram/drawing/type_specimens.hpp"

namespace tess::testing {
namespace {

using Cells = std::map<char, std::pair<double, double>>;  // role: width, height

// One block-pair type character, its member roles in structure order (one letter per member), and
// the formula that turns the members' cells into the item's width and height cells.
struct FillType {
    std::string type, roles;
    std::function<std::pair<double, double>(const Cells&)> totals;
};

// W and H return 0 for a role that is not in the map. This lets one formula serve several role
// sets. For example, sideBySide on "AB" reads W('h') as 0.
double W(const Cells& c, char role) { return c.count(role) ? c.at(role).first : 0.0; }
double H(const Cells& c, char role) { return c.count(role) ? c.at(role).second : 0.0; }
double mx(std::initializer_list<double> values) { return std::max(values); }

// Without 'v' the members sit in one row, with an eighth of a cell added to the height. For "AB"
// with A = (1, 2) and B = (1.5, 1), this gives (2.5, 2.125). With 'v', the middle column takes the
// wider of v and h plus half a cell, and v's height is stacked on the row.
std::pair<double, double> sideBySide(const Cells& c) {
    if (!c.count('v')) return {W(c, 'A') + W(c, 'h') + W(c, 'B'), mx({H(c, 'A'), H(c, 'h'), H(c, 'B')}) + 0.125};
    return {W(c, 'A') + mx({W(c, 'v'), W(c, 'h')}) + W(c, 'B') + 0.5, H(c, 'v') + mx({H(c, 'A'), H(c, 'h'), H(c, 'B')})};
}
// The middle column is as wide as the wider of r and l. The height stacks two rows: A beside r on
// one, and B beside l on the other.
std::pair<double, double> stepped(const Cells& c) {
    return {W(c, 'A') + mx({W(c, 'r'), W(c, 'l')}) + W(c, 'B') + 0.5,
            mx({H(c, 'A'), H(c, 'r')}) + mx({H(c, 'B'), H(c, 'l')})};
}
std::pair<double, double> bothMiddle(const Cells& c) {
    const double row = mx({H(c, 'A'), H(c, 'u'), H(c, 'B')});
    // Only the role set "AB" lacks 'd', and it also lacks 'u'. So the row is A and B plus one cell
    // of width.
    if (!c.count('d')) return {W(c, 'A') + W(c, 'B') + 1, row + 0.25};
    // When 'u' is present, d shares the row's width and the width is max(A+u+B, d) + 1. Without
    // 'u', d adds to the width. For "AdB" with A = B = 1 and d = 2, the width is 1 + 1 + 2 + 1 =
    // 5.
    return {mx({W(c, 'A') + W(c, 'u') + W(c, 'B'), c.count('u') ? W(c, 'd') : 0}) + (c.count('u') ? 0 : W(c, 'd')) + 1,
            row + H(c, 'd') + 0.125};
}
std::pair<double, double> outerPost(const Cells& c) {
    // With both r and l, l spans the width of A and r, so the wider of the two counts. Otherwise,
    // all three widths add up; absent roles count as 0.
    const double e = c.count('r') && c.count('l') ? mx({W(c, 'l'), W(c, 'A') + W(c, 'r')})
                                                  : W(c, 'A') + W(c, 'r') + W(c, 'l');
    return {e + W(c, 'B') + 0.75, mx({H(c, 'A'), H(c, 'r')}) + mx({H(c, 'B'), H(c, 'l')}) + 0.125};
}
std::pair<double, double> grid(const Cells& c) {
    return {mx({W(c, 'a'), W(c, 'c')}) + mx({W(c, 'A'), W(c, 'B')}) + mx({W(c, 'b'), W(c, 'd')}) + 0.5,
            mx({H(c, 'A'), H(c, 'a'), H(c, 'b')}) + mx({H(c, 'B'), H(c, 'c'), H(c, 'd')})};
}
std::pair<double, double> staircase(const Cells& c) {
    return {mx({W(c, 'a') + W(c, 'A'), W(c, 'c')}) + mx({W(c, 'b'), W(c, 'L') + W(c, 'B') + W(c, 'd')}) + 0.5,
            mx({H(c, 'A'), H(c, 'a'), H(c, 'b')}) + H(c, 'L') + mx({H(c, 'B'), H(c, 'c'), H(c, 'd')})};
}
std::pair<double, double> junction(const Cells& c) {
    // WD is the width of the lower row (P, A) and WU that of the upper row (L, B, S). R can widen
    // A's column, and Q can widen B's column. With R present, R's height stacks on both rows and
    // the eighth-cell margin is not added.
    const double WD = W(c, 'P') + W(c, 'A'), WU = W(c, 'L') + W(c, 'B') + W(c, 'S');
    const double CA = c.count('R') ? mx({W(c, 'R'), WD}) : WD, CB = c.count('Q') ? mx({W(c, 'Q'), WU}) : WU;
    const double HU = mx({H(c, 'L'), H(c, 'B'), H(c, 'S')}), HD = mx({H(c, 'A'), H(c, 'P'), H(c, 'Q')});
    return {CA + CB + 0.5, c.count('R') ? H(c, 'R') + HU + HD : HU + HD + 0.125};
}
std::pair<double, double> crossed(const Cells& c) {
    return {W(c, 'A') + W(c, 'B') + 0.5, mx({H(c, 'A'), H(c, 'B')}) + 0.25};
}

// There are 15 listed types, 6 grids, 7 staircases and 2 × 16 junction rows, which makes the 60
// that the test asserts.
std::vector<FillType> allTypes() {
    std::vector<FillType> types = {
        {"θ", "AB", sideBySide},  {"μ", "AhB", sideBySide},  {"ν", "AvB", sideBySide}, {"σ", "AvhB", sideBySide},
        {"ι", "AB", stepped},     {"ξ", "ArB", stepped},     {"τ", "ArlB", stepped},   {"η", "AB", bothMiddle},
        {"λ", "AdB", bothMiddle}, {"ρ", "AudB", bothMiddle}, {"κ", "AB", outerPost},   {"π", "ArB", outerPost},
        {"ο", "AlB", outerPost},  {"υ", "ArlB", outerPost},  {"ㄊ", "AB", crossed},
    };
    const char* gridTypes[][2] = {{"а", "AaB"},   {"б", "AabB"},  {"в", "AacB"},
                                  {"г", "AadB"},  {"д", "AabcB"}, {"е", "AabcdB"}};
    for (auto& [type, roles] : gridTypes) types.push_back({type, roles, grid});
    const char* stairTypes[][2] = {{"ё", "ALB"},    {"ж", "ALaB"},   {"з", "ALabB"},  {"и", "ALacB"},
                                   {"й", "ALadB"},  {"к", "ALabcB"}, {"л", "ALabcdB"}};
    for (auto& [type, roles] : stairTypes) types.push_back({type, roles, staircase});
    // The fifteen non-empty sets of P, Q, R, S in their order, after the
    // empty one.
    const std::vector<std::string> parts = {"",   "P",   "Q",   "R",   "S",   "PQ",  "PR",  "PS",
                                            "QR", "QS",  "RS",  "PQR", "PQS", "PRS", "QRS", "PQRS"};
    const std::vector<std::string> junctionTypes = {"м", "н", "о", "п", "р", "с", "т", "у",
                                                    "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы"};
    const std::vector<std::string> linkedTypes = {"ь", "э", "ю", "я", "ㄅ", "ㄉ", "ˇ", "ˋ",
                                                  "ㄓ", "ˊ", "˙", "ㄚ", "ㄞ", "ㄢ", "ㄦ", "ㄆ"};
    // Subset i gives both the junction type i and the linked type i. For example, i = 5 ("PQ")
    // yields "с" with roles "APQB" and "ㄉ" with roles "ALPQB".
    for (size_t i = 0; i < parts.size(); ++i) {
        types.push_back({junctionTypes[i], "A" + parts[i] + "B", junction});
        types.push_back({linkedTypes[i], "AL" + parts[i] + "B", junction});
    }
    return types;
}

TEST(PairFill, EveryTypeFillsItsRectangleWithoutOverlap) {
    const std::vector<FillType> types = allTypes();
    ASSERT_EQ(types.size(), 60u);
    // The fixed seed makes every run draw the same cells.
    std::mt19937 random(26);
    // Dividing by 8 gives sizes from 1 to 3 cells in steps of an eighth. These are binary
    // fractions, so the totals are exact.
    std::uniform_int_distribution<int> eighths(8, 24);  // 1 to 3 cells
    for (const FillType& type : types) {
        for (int trial = 0; trial < 25; ++trial) {
            PairTable t;
            Cells cells;
            std::vector<std::string> members;
            for (char role : type.roles) {
                cells[role] = {eighths(random) / 8.0, eighths(random) / 8.0};
                const std::string name = t.member(cells[role].first, cells[role].second);
                // A member is marked ○ for role A, ● for role B, and ∧ for any other role.
                members.push_back(name + (role == 'A' ? "○" : role == 'B' ? "●" : "∧"));
            }
            const auto [WC, HC] = type.totals(cells);
            // Alternating trials build the record with the two side orders, so both are checked.
            const std::string name = t.pair(structureOf(type.type, members), trial % 2 ? "左+右" : "右+左", WC, HC);
            const int32_t x = 30, y = 40;
            // Each trial scales the cells by a different pixel size. For example, trial 0 with WC
            // = 2.5 gives w = 225.
            const double w = WC * (90 + trial), h = HC * (50 + trial);
            // The same record is drawn under both marks ∧ and ∨.
            for (const std::string mark : {"∧", "∨"}) {
                SCOPED_TRACE(gbkToUtf8(type.type + mark) + " trial " + std::to_string(trial));
                const LayoutDrawing d = recordLayout(name + mark, t.table, x, y, w, h);
                ASSERT_EQ(d.children.size(), type.roles.size());
                for (size_t i = 0; i < d.children.size(); ++i) {
                    const ChildDraw& c = d.children[i];
                    // A one-pixel tolerance on each edge absorbs rounding of the child positions.
                    EXPECT_GE(c.x, x - 1);
                    EXPECT_GE(c.y, y - 1);
                    EXPECT_LE(c.x + c.w, x + w + 1) << gbkToUtf8(c.item);
                    EXPECT_LE(c.y + c.h, y + h + 1) << gbkToUtf8(c.item);
                    for (size_t j = 0; j < i; ++j) {
                        const ChildDraw& o = d.children[j];
                        // across and down are the overlap extents on each axis. A pair fails only
                        // if both exceed one pixel, so children that touch or meet through
                        // rounding pass.
                        const double across = std::min(c.x + c.w, o.x + o.w) - std::max<double>(c.x, o.x);
                        const double down = std::min(c.y + c.h, o.y + o.h) - std::max<double>(c.y, o.y);
                        EXPECT_FALSE(across > 1 && down > 1) << gbkToUtf8(c.item) << " overlaps " << gbkToUtf8(o.item);
                    }
                }
                for (const Segment& s : d.wires) {
                    for (const auto& [px, py] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                        // Wire endpoints get one pixel of slack on the right and bottom edges
                        // only.
                        EXPECT_TRUE(px >= x && px <= x + w + 1 && py >= y && py <= y + h + 1) << s;
                    }
                }
            }
        }
    }
}

// The block-pair layouts above in the sweep over all type characters: the
// same records, one per call of the maker.
std::vector<TypeSpecimen> pairSpecimens() {
    // Each of the 60 types becomes one specimen.
    std::vector<TypeSpecimen> out;
    for (const FillType& type : allTypes()) {
        TypeSpecimen s;
        s.type = type.type;
        // Another mark: the grids, staircases, junction and linked rows draw
        // their two leads only, the crossed pair nothing at all.
        static const std::string leadsOnlyTypes = "а б в г д е ё ж з и й к л м н о п р с т у ф х ц ч ш щ ъ ы "
                                                  "ь э ю я ㄅ ㄉ ˇ ˋ ㄓ ˊ ˙ ㄚ ㄞ ㄢ ㄦ ㄆ ";
        // The trailing space in both the list and the search key makes the lookup match only whole
        // entries. ㄊ gets Nothing, the listed types get Stubs, and every other type keeps the
        // specimen's default mark.
        if (s.type == "ㄊ")
            s.otherMark = OtherMark::Nothing;
        else if (leadsOnlyTypes.find(s.type + " ") != std::string::npos)
            s.otherMark = OtherMark::Stubs;
        // The lambda captures type by value, so the totals formula stays usable after the loop
        // ends.
        s.make = [type](std::mt19937& random) {
            PairTable t;
            Cells cells;
            std::vector<std::string> members;
            // Each call builds a new table and draws one cell pair per role, in role order.
            const std::vector<MemberCells> drawn = randomCells(random, type.roles.size());
            for (size_t i = 0; i < type.roles.size(); ++i) {
                const char role = type.roles[i];
                cells[role] = {drawn[i].w, drawn[i].h};
                const std::string name = t.member(drawn[i].w, drawn[i].h);
                members.push_back(name + (role == 'A' ? "○" : role == 'B' ? "●" : "∧"));
            }
            const auto [WC, HC] = type.totals(cells);
            PairSpecimen p;
            // Unlike the fill test, every specimen uses the "左+右" side order.
            p.name = t.pair(structureOf(type.type, members), "左+右", WC, HC);
            p.table = t.table;
            p.totals = {WC, HC};
            return p;
        };
        out.push_back(s);
    }
    return out;
}
// This object is defined at namespace scope, so pairSpecimens runs during static initialization.
const SpecimenRegistration rowGridAndJunctionTypes(pairSpecimens());

}  // namespace
}  // namespace tess::testing
