// Shared set-up of the block-pair layout tests: members with cells of their
// own, and the record of a block-pair composite over them.
//
// Block-pair composites built for the layout tests: the members by role, each
// a composite of chosen cells (or a real part when all cells are 1), and the
// item's cells computed from the type's own cell formulas.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/diagram/drawing/drawing_fixture.hpp"
#include "tests/diagram/drawing/layout_oracle.hpp"

namespace tess::testing {

struct RoleCells {
    double w = 1, h = 1;
};
using CellSet = std::map<std::string, RoleCells>;

// Every role one cell: the members are real parts.
inline const CellSet& unitCells() {
    static const CellSet cells;
    return cells;
}

// Widths and heights that differ from role to role: the parts above and below
// the row are wider than the row members under them, and AM is taller than
// BM. Binary fractions keep every sum exact.
inline const CellSet& unequalCells() {
    static const CellSet cells = {{"A", {1.5, 1.25}},  {"K", {0.75, 1}},  {"AL", {1.25, 2}},
                                  {"AR", {1.25, 2}},   {"BR", {1, 1.5}},  {"B", {1.25, 0.75}},
                                  {"AM", {5, 1.5}},    {"BM", {4.5, 1.25}}};
    return cells;
}

// A third set, for the fill property.
inline const CellSet& mixedCells() {
    static const CellSet cells = {{"A", {2.25, 1}},    {"K", {1.5, 3.125}}, {"AL", {1, 1.5}},
                                  {"AR", {3.125, 1}},  {"BR", {1.5, 2.25}}, {"B", {1, 1.5}},
                                  {"AM", {1, 2.25}},   {"BM", {2.25, 1}}};
    return cells;
}

inline std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The value of an expression of a listing's notation (exact to 2^-20).
inline double evaluated(const OracleValues& values, std::vector<std::string> lets, const std::string& expression) {
    lets.push_back("mirror none");
    lets.push_back("dot ((" + expression + ")·1048576, 0)");
    const LayoutDrawing d = expectedDrawing(values, lets);
    return d.dots.empty() ? std::nan("") : d.dots.back().x / 1048576.0;
}

// The composite 拟组件2 of the given type, its members in the order of roles
// with the cells of the set, and the rectangle it fills at ux = 96, uy = 56.
struct PairItem {
    CompositeTable table{"compositeTable"};
    double w = 0, h = 0;
};

inline std::string memberText(const std::string& role, long i, bool real) {
    // A's and B's posts, and parts written with either terminal.
    static const std::map<std::string, std::string> marks = {{"A", "○"},  {"B", "○"},  {"K", "∨"},
                                                              {"AL", "∨"}, {"AM", "∧"}, {"BM", "∨"},
                                                              {"AR", "∨"}, {"BR", "∧"}};
    const std::string id = std::to_string(i);
    if (real) return (role == "A" || role == "B" ? "变阻器" + id : "电阻" + id) + marks.at(role);
    return "拟组件" + std::to_string(10 + i) + marks.at(role);
}

// cells: the lets that define WCF and HCF, the composite's widthCells and
// heightCells, from the members' Wi and Hi.
inline PairItem pairItem(const std::string& type, const std::string& roles, const CellSet& set,
                         const std::vector<std::string>& cells, const std::string& side = "左+右") {
    PairItem p;
    const bool real = set.empty();
    // Record N is the composite 拟组件N: the item is 2, member i is 10 + i.
    p.table.append(composite("拟电源1", "*电源1∧*", 1, 1));
    for (int n = 2; n <= 10; ++n) p.table.append(composite("拟组件" + std::to_string(n), "电阻0∧-电阻0∨", 1, 1));
    std::string structure;
    long i = 0;
    for (const std::string& role : wordsOf(roles)) {
        ++i;
        if (i > 1) structure += type;
        structure += memberText(role, i, real);
        if (!real)
            p.table.append(composite("拟组件" + std::to_string(10 + i), "电阻" + std::to_string(i) + "∧-电阻0∧",
                                     set.at(role).w, set.at(role).h));
    }
    p.table[2].structure = structure;
    p.table[2].side = side;
    const OracleValues v = valuesOf("拟组件2∧", p.table, 0, 0, 1, 1);
    p.table[2].widthCells = evaluated(v, cells, "WCF");
    p.table[2].heightCells = evaluated(v, cells, "HCF");
    p.w = p.table[2].widthCells * 96;
    p.h = p.table[2].heightCells * 56;
    return p;
}

// Checks of any block-pair layout: the children lie inside the rectangle and
// apart, the wires inside too, and the lead stubs reach both edges at the lead height. With
// reach (every column as wide as its row members), the children also span
// the width to half a cell from either edge, touching one bus, and the
// height to an eighth of a cell from the top and bottom edges.
inline ::testing::AssertionResult fillsItsRectangle(const LayoutDrawing& d, int32_t x, int32_t y, double w,
                                                    double h, double ux, double uy, bool reach) {
    std::ostringstream problems;
    const double slack = 1e-6;
    double left = x + w, right = 0, top = y + h, bottom = y;
    for (const ChildDraw& c : d.children) {
        if (c.x < x || c.y < y || c.x + c.w > x + w + slack || c.y + c.h > y + h + slack)
            problems << "\n  child " << gbkToUtf8(c.item) << " at (" << c.x << ", " << c.y << ") size " << c.w
                     << " x " << c.h;
        left = std::min(left, static_cast<double>(c.x));
        right = std::max(right, c.x + c.w);
        top = std::min(top, static_cast<double>(c.y));
        bottom = std::max(bottom, c.y + c.h);
    }
    for (size_t i = 0; i < d.children.size(); ++i)
        for (size_t j = i + 1; j < d.children.size(); ++j) {
            const ChildDraw &a = d.children[i], &b = d.children[j];
            if (a.x + a.w > b.x + 1 && b.x + b.w > a.x + 1 && a.y + a.h > b.y + 1 && b.y + b.h > a.y + 1)
                problems << "\n  " << gbkToUtf8(a.item) << " overlaps " << gbkToUtf8(b.item);
        }
    for (const Segment& s : d.wires)
        if (std::min(s.x1, s.x2) < x || std::max(s.x1, s.x2) > x + w || std::min(s.y1, s.y2) < y ||
            std::max(s.y1, s.y2) > y + h)
            problems << "\n  wire " << s;
    const int yM = static_cast<int>(y + h / 2);
    const Segment leftStub{x, yM, static_cast<int>(x + ux / 4), yM};
    const Segment rightStub{static_cast<int>(x + w), yM, static_cast<int>(x + w - ux / 4), yM};
    if (std::count(d.wires.begin(), d.wires.end(), leftStub) != 1) problems << "\n  no left lead stub";
    if (std::count(d.wires.begin(), d.wires.end(), rightStub) != 1) problems << "\n  no right lead stub";
    const bool touchesBus = right >= x + w - ux / 4 - 1 || left <= x + ux / 4 + 1;
    if (reach && (!touchesBus || right < x + w - ux / 2 - 1 || left > x + ux / 2 + 1))
        problems << "\n  the children span " << left << " to " << right;
    if (reach && (top > y + uy / 8 + 1 || bottom < y + h - uy / 8 - 1))
        problems << "\n  the children span " << top << " to " << bottom << " down";
    if (problems.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "outside the rectangle or short of it:" << problems.str();
}

// A composite table that starts with the source composite; every member
// with cells of its own is a composite of the table.
class PairTable {
public:
    CompositeTable table{"compositeTable"};

    PairTable() { table.append(composite("拟电源1", "*电源1∧*", 1, 1)); }

    // A member of w x h cells; its name, without a mark.
    std::string member(double w, double h) {
        const std::string name = "拟组件" + std::to_string(table.size() + 1);
        table.append(composite(name, "电阻91∧-电阻92∧", w, h));
        return name;
    }
    // The block-pair record; its name, without a mark.
    std::string pair(const std::string& structure, const std::string& side, double width, double height) {
        const std::string name = "拟组件" + std::to_string(table.size() + 1);
        table.append(composite(name, structure, width, height, side));
        return name;
    }
};

// The members of a structure joined by its type character.
inline std::string structureOf(const std::string& type, const std::vector<std::string>& members) {
    std::string out;
    for (size_t i = 0; i < members.size(); ++i) out += (i ? type : "") + members[i];
    return out;
}

class PairLayoutTest : public DrawingTest {
protected:
    // Lines that a fixture puts before each of its listings.
    std::vector<std::string> measures;
    std::vector<std::string> with(std::vector<std::string> lines) const {
        lines.insert(lines.begin(), measures.begin(), measures.end());
        return lines;
    }
    // Records one level of item's layout and checks it against the listing.
    void check(const std::string& item, int32_t x, int32_t y, double w, double h,
               const std::vector<std::string>& listing,
               WireDirection direction = WireDirection::Directed) {
        SCOPED_TRACE(gbkToUtf8(item));
        expectLayout(recordLayout(item, table, x, y, w, h), valuesOf(item, table, x, y, w, h), listing,
                     direction);
    }
    LayoutDrawing record(const std::string& item, int32_t x, int32_t y, double w, double h) {
        return recordLayout(item, table, x, y, w, h);
    }
    // Every wire of the listing is among the wires drawn (the listing may
    // name values with "let").
    void expectWiresAmong(const std::string& item, int32_t x, int32_t y, double w, double h,
                          const std::vector<std::string>& listing) {
        SCOPED_TRACE(gbkToUtf8(item));
        const LayoutDrawing drawn = record(item, x, y, w, h);
        for (const Segment& wire : expectedDrawing(valuesOf(item, table, x, y, w, h), listing).wires)
            EXPECT_NE(std::find(drawn.wires.begin(), drawn.wires.end(), wire), drawn.wires.end())
                << "no wire " << wire;
    }
};

// One row of a call-order table: the members' roles in structure order (A
// and B the blocks, every other letter a two-terminal part) and the roles in
// the order the children are drawn under "∧" and "∨".
struct CallOrderRow {
    std::string type, roles, forward, reversed;
};

// The blocks' postLeadDown in a scheme.
struct BlockLeads {
    int32_t a = 0, b = 0;
};

// For every row and the marks "∧", "∨" and "◎": the children drawn, in
// order, with their texts, sides and postLeadDown; another mark draws only
// what otherMark gives (its children are none).
inline void checkCallOrders(const std::vector<CallOrderRow>& rows, BlockLeads leads) {
    for (const CallOrderRow& row : rows) {
        SCOPED_TRACE(gbkToUtf8(row.type));
        PairTable t;
        std::map<char, std::string> text;
        std::vector<std::string> members;
        int part = 0;
        for (char role : row.roles) {
            text[role] = role == 'A' ? "变阻器1○" : role == 'B' ? "变阻器2●" : "电阻" + std::to_string(++part) + "∧";
            members.push_back(text[role]);
        }
        const std::string name = t.pair(structureOf(row.type, members), "左+右", 8, 8);
        for (const std::string mark : {"∧", "∨", "◎"}) {
            SCOPED_TRACE(gbkToUtf8(mark));
            const LayoutDrawing drawn = recordLayout(name + mark, t.table, 30, 30, 768, 448);
            const std::string order = mark == "∧" ? row.forward : mark == "∨" ? row.reversed : "";
            ASSERT_EQ(drawn.children.size(), order.size());
            for (size_t i = 0; i < order.size(); ++i) {
                const char role = order[i];
                const ChildDraw& d = drawn.children[i];
                const bool block = role == 'A' || role == 'B';
                const std::string side = !block ? "" : (role == 'A') == (mark == "∧") ? "左" : "右";
                EXPECT_TEXT_EQ(d.item, block || mark == "∧" ? text[role] : otherEnd(text[role])) << i;
                EXPECT_TEXT_EQ(d.side, side) << i;
                EXPECT_EQ(d.postLeadDown, role == 'A' ? leads.a : role == 'B' ? leads.b : 0) << i;
            }
        }
    }
}

}  // namespace tess::testing
