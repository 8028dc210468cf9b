// Every layout of a block composite fills its rectangle: with random member
// cells and the record's cells as the reduction rules give them, the
// children lie inside the item and apart, and the wires stay inside.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/diagram/drawing/layout_test_support.hpp"
#include "tests/diagram/drawing/type_specimens.hpp"

namespace tess::testing {
namespace {

using Cells = std::vector<double>;  // 1-based in use: [0] unused
// This holds a record's width and height in cells.
struct Size {
    double w, h;
};
using CellRule = std::function<Size(const Cells& W, const Cells& H, long k)>;

double mx(double a, double b) { return maxOfTwo(a, b); }

// Each entry describes one block type: how many members it may have, the marks its members carry,
// the item marks it is drawn with, and the rule that gives the record's cells.
struct FillType {
    const char* type;
    long minMembers, maxMembers;
    const char* firstMark;  // the mark after the first member
    const char* otherMark;  // the mark of every later member
    std::vector<std::string> marks;
    bool oriented;  // drawn with side words and postLeadDown
    // The rule takes the 1-based member cells and the member count, and returns the cells that the
    // composite record must have.
    CellRule cells;
};

Size chain(long k, double extraW, double extraH) { return {k + 0.5 + extraW, k + 0.25 + extraH}; }

// The top-junction cells by the roles (member indices; 0 absent): g, a, b, p, q.
CellRule topCells(int g, int a, int b, int p, int q) {
    // A role given as 0 adds nothing. The columns c1 and c2 take the wider of p/a and of q/b, and
    // member 1's row is as tall as the tallest of H1, a and b. For "☆" (p = 2, q = 3) this gives
    // W2 + W1 + W3 + 0.5 by max(H2, H3) + H1.
    return [=](const Cells& W, const Cells& H, long) {
        auto w = [&](int i) { return i ? W[i] : 0.0; };
        auto h = [&](int i) { return i ? H[i] : 0.0; };
        const double c1 = mx(w(p), w(a)), c2 = mx(w(q), w(b));
        return Size{c1 + w(g) + W[1] + c2 + 0.5, mx(h(p), h(q)) + h(g) + maxOfFive(H[1], h(a), h(b))};
    };
}

CellRule bottomCells(bool r, bool p, bool q) {
    return [=](const Cells& W, const Cells& H, long) {
        // The optional roles r, p and q take the member numbers after 1 in that order, and s and t
        // take the last two; for "∪" (p only, k = 4) this gives ip = 2, is = 3 and it = 4.
        int next = 2;
        const int ir = r ? next++ : 0, ip = p ? next++ : 0, iq = q ? next++ : 0, is = next++, it = next;
        auto w = [&](int i) { return i ? W[i] : 0.0; };
        auto h = [&](int i) { return i ? H[i] : 0.0; };
        // Without p and without r, member s shares the middle column with member 1 instead of
        // having a left column of its own.
        const bool sInB = !p && !r;
        const double cA = sInB ? 0.0 : mx(w(ip), W[is]);
        const double cB = maxOfFive(W[1], w(ir), sInB ? W[is] : 0.0);
        const double cC = mx(w(iq), W[it]);
        // Without q, the top row still keeps an eighth of a cell.
        const double Q0 = q ? H[iq] : 1.0 / 8;
        return Size{cA + cB + cC + 0.5, Q0 + mx(H[1], h(ip)) + h(ir) + mx(H[is], H[it])};
    };
}

const std::vector<std::string> TWO = {"∧", "∨"};

std::vector<FillType> fillTypes() {
    // The chain types all use the chain size; "/" and "∵" add a quarter cell across and an eighth
    // of a cell down.
    const auto fixed = [](double w, double h) { return [=](const Cells&, const Cells&, long k) { return chain(k, w, h); }; };
    return {
        {"≡", 2, 4, "○", "●", {"○"}, true, fixed(0, 0)},
        {"\\", 2, 4, "○", "●", TWO, false, fixed(0, 0)},
        {"/", 2, 4, "○", "●", TWO, false, fixed(0.25, 0.125)},
        {"∴", 2, 4, "○", "○", {"∧"}, false, fixed(0, 0)},
        {"∵", 2, 4, "●", "○", {"∧"}, false, fixed(0.25, 0.125)},
        {"$", 2, 2, "○", "∧", TWO, false,
         [](const Cells& W, const Cells& H, long) { return Size{W[1] + W[2] + 0.75, H[1] + H[2]}; }},
        {"!", 2, 2, "◎", "∧", TWO, false,
         [](const Cells& W, const Cells& H, long) { return Size{mx(W[1], W[2]) + 1.0, H[1] + H[2] + 0.25}; }},
        {"^", 3, 3, "◎", "∧", {"∧"}, false,
         [](const Cells& W, const Cells& H, long) {
             return Size{mx(W[2], W[1] + W[3]) + 0.5, H[2] + mx(H[3], H[1]) + 0.125};
         }},
        {"~", 3, 3, "○", "∨", {"∧"}, false,
         [](const Cells& W, const Cells& H, long) { return Size{mx(W[2], W[3]) + W[1] + 0.25, H[2] + mx(H[3], H[1])}; }},
        {"┾", 2, 2, "○", "∧", {"○"}, true,
         [](const Cells& W, const Cells& H, long) { return Size{W[1] + W[2] + 0.5, H[1] + H[2] + 0.375}; }},
        {"╆", 2, 2, "○", "∧", {"○"}, true,
         [](const Cells& W, const Cells& H, long) { return Size{W[1] + W[2] + 0.5, H[1] + H[2] + 0.375}; }},
        {"┿", 2, 2, "○", "∧", {"○"}, true,
         [](const Cells& W, const Cells& H, long) { return Size{mx(W[1], W[2]) + 0.5, H[1] + H[2]}; }},
        {"╁", 3, 3, "○", "∧", {"○"}, true,
         [](const Cells& W, const Cells& H, long) {
             return Size{mx(W[2], W[1] + W[3]) + 0.5, H[1] + H[2] + H[3] + 0.375};
         }},
        {"╉", 3, 3, "○", "∧", {"○"}, true,
         [](const Cells& W, const Cells& H, long) {
             return Size{mx(W[2], W[1] + W[3]) + 0.5, H[1] + H[2] + H[3] + 0.375};
         }},
        {"╀", 3, 3, "○", "∧", {"○"}, true,
         [](const Cells& W, const Cells& H, long) {
             return Size{W[1] + W[2] + W[3] + 0.5, H[1] + mx(H[2], H[3]) + 0.375};
         }},
        {"╂", 4, 4, "○", "∧", {"○"}, true,
         [](const Cells& W, const Cells& H, long) {
             return Size{mx(W[2], W[1] + W[3] + W[4]) + 0.5, H[1] + H[2] + mx(H[3], H[4]) + 0.375};
         }},
        {"〓", 2, 2, "○", "●", {"○"}, true,
         [](const Cells& W, const Cells& H, long) { return Size{mx(W[1], W[2]) + 0.75, H[1] + H[2] + 0.375}; }},
        {"α", 2, 2, "◎", "∧", TWO, false,
         [](const Cells& W, const Cells& H, long) { return Size{W[1] + W[2] + 0.75, mx(H[1], H[2]) + 0.25}; }},
        {"ε", 2, 2, "○", "∧", TWO, false,
         [](const Cells& W, const Cells& H, long) { return Size{W[1] + W[2] + 0.5, H[1] + H[2]}; }},
        {"γ", 2, 2, "●", "∧", TWO, false,
         [](const Cells& W, const Cells& H, long) { return Size{W[1] + W[2] + 0.25, mx(H[1], H[2]) + 0.25}; }},
        {"β", 3, 3, "◎", "∧", TWO, false,
         [](const Cells& W, const Cells& H, long) {
             return Size{W[1] + W[2] + W[3] + 0.75, maxOfFive(H[1], H[2], H[3]) + 0.25};
         }},
        {"ζ", 3, 3, "○", "∧", TWO, false,
         [](const Cells& W, const Cells& H, long) { return Size{W[1] + mx(W[2], W[3]) + 0.5, mx(H[1], H[2]) + H[3]}; }},
        {"☆", 3, 3, "○", "∧", TWO, false, topCells(0, 0, 0, 2, 3)},
        {"△", 4, 4, "●", "∧", TWO, false, topCells(0, 2, 0, 3, 4)},
        {"◇", 5, 5, "○", "∧", TWO, false, topCells(0, 2, 3, 4, 5)},
        {"★", 4, 4, "○", "∧", TWO, false, topCells(2, 0, 0, 3, 4)},
        {"▲", 5, 5, "●", "∧", TWO, false, topCells(2, 3, 0, 4, 5)},
        {"◆", 6, 6, "○", "∧", TWO, false, topCells(2, 3, 4, 5, 6)},
        {"≮", 3, 3, "○", "∧", TWO, false, bottomCells(false, false, false)},
        {"∪", 4, 4, "○", "∧", TWO, false, bottomCells(false, true, false)},
        {"∝", 4, 4, "●", "∧", TWO, false, bottomCells(false, false, true)},
        {"≌", 5, 5, "○", "∧", TWO, false, bottomCells(false, true, true)},
        {"≯", 4, 4, "○", "∧", TWO, false, bottomCells(true, false, false)},
        {"∩", 5, 5, "●", "∧", TWO, false, bottomCells(true, true, false)},
        {"∞", 5, 5, "○", "∧", TWO, false, bottomCells(true, false, true)},
        {"∽", 6, 6, "○", "∧", TWO, false, bottomCells(true, true, true)},
    };
}

::testing::AssertionResult fills(const LayoutDrawing& d, int x, int y, double w, double h) {
    // Children and wires may reach one pixel past the right and bottom edges.
    const double right = x + w + 1, bottom = y + h + 1;
    for (const ChildDraw& c : d.children)
        if (c.x < x || c.y < y || c.x + c.w > right || c.y + c.h > bottom)
            return ::testing::AssertionFailure() << "child outside: " << gbkToUtf8(c.item) << " at (" << c.x << ", "
                                                 << c.y << ") size " << c.w << " x " << c.h;
    for (size_t i = 0; i < d.children.size(); ++i)
        for (size_t j = i + 1; j < d.children.size(); ++j) {
            const ChildDraw &a = d.children[i], &b = d.children[j];
            // Two children count as overlapping only when they share more than one pixel both
            // across and down, so a shared edge passes.
            const double across = std::min(a.x + a.w, b.x + b.w) - std::max<double>(a.x, b.x);
            const double down = std::min(a.y + a.h, b.y + b.h) - std::max<double>(a.y, b.y);
            if (across > 1 && down > 1)
                return ::testing::AssertionFailure() << "children overlap: " << gbkToUtf8(a.item) << " and "
                                                     << gbkToUtf8(b.item);
        }
    for (const Segment& s : d.wires)
        if (std::min(s.x1, s.x2) < x || std::max(s.x1, s.x2) > right || std::min(s.y1, s.y2) < y ||
            std::max(s.y1, s.y2) > bottom)
            return ::testing::AssertionFailure() << "wire outside: " << s;
    return ::testing::AssertionSuccess();
}

TEST(LayoutFill, EveryBlockLayoutFillsItsRectangle) {
    // A fixed seed makes every run draw the same member cells.
    std::mt19937 random(20261212);
    // The member cells range from 1 to 3 in steps of an eighth.
    std::uniform_int_distribution<int> eighths(8, 24);
    for (const FillType& t : fillTypes()) {
        SCOPED_TRACE(gbkToUtf8(t.type));
        for (int trial = 0; trial < 60; ++trial) {
            // The member count is drawn from the type's allowed range, so fixed-size types always
            // get their one count.
            const long k = std::uniform_int_distribution<long>(t.minMembers, t.maxMembers)(random);
            CompositeTable table("compositeTable");
            // Record 1 is the source, so member i is record i + 1 and is named by that number.
            table.append(composite("拟电源1", "*电源1∧*", 1, 1));
            Cells W(k + 1), H(k + 1);
            // Member i is record i + 1, with random cells; the first member
            // carries the anchor mark.
            std::string structure;
            for (long i = 1; i <= k; ++i) {
                W[i] = eighths(random) / 8.0;
                H[i] = eighths(random) / 8.0;
                table.append(composite("拟组件" + std::to_string(i + 1), "电阻1∧-电阻2∧", W[i], H[i]));
            }
            for (long i = 1; i <= k; ++i)
                structure += table[i + 1].name + (i == 1 ? t.firstMark : t.otherMark) + (i < k ? t.type : "");
            const Size cells = t.cells(W, H, k);
            // The composite is the last record; "〓" records take the side 左+右 and all others take
            // 左.
            table.append(composite("拟组件" + std::to_string(table.size() + 1), structure, cells.w, cells.h,
                                   std::string(t.type) == "〓" ? "左+右" : "左"));
            const std::string name = table[table.size()].name;
            // The pixel size is 96 by 56 per cell.
            const double w = cells.w * 96, h = cells.h * 56;
            for (const std::string& mark : t.marks) {
                for (const std::string side : {"左", "右"}) {
                    for (int32_t pld : {0, 1}) {
                        // Unoriented types are drawn only once per mark, with an empty side and
                        // postLeadDown 0.
                        if (!t.oriented && (side == "右" || pld == 1)) continue;
                        const LayoutDrawing d =
                            recordLayout(name + mark, table, 30, 40, w, h, 0, t.oriented ? pld : 0, t.oriented ? side : "");
                        EXPECT_FALSE(d.children.empty());
                        EXPECT_TRUE(fills(d, 30, 40, w, h)) << gbkToUtf8(structure + " " + mark + " " + side) << " "
                                                            << pld;
                    }
                }
            }
        }
    }
}

// The block layouts in the sweep over all type characters: the same records
// as above, one per call of the maker.
std::vector<TypeSpecimen> blockSpecimens() {
    std::vector<TypeSpecimen> out;
    for (const FillType& t : fillTypes()) {
        TypeSpecimen s;
        s.type = t.type;
        s.marks = t.marks;
        if (t.oriented) s.orientations = allOrientations();
        // What another mark draws, where the layout says: the chain and the
        // multi-block joins do not read the mark; "/" and the one-ended
        // hangers draw nothing, "∴" and "∵" nothing under "∨".
        const std::string type = t.type;
        // Record which other marks still draw everything; the next two checks override this for
        // "/", the hangers, "∴" and "∵".
        if (type == "≡" || type == "\\" || (t.oriented && type != "≡")) s.otherMark = OtherMark::Everything;
        if (type == "/" || type == "!" || type == "^" || type == "~") s.otherMark = OtherMark::Nothing;
        // For "∴" and "∵" only the ∨ mark is named as drawing nothing.
        if (type == "∴" || type == "∵") {
            s.otherMark = OtherMark::Nothing;
            s.otherMarkText = "∨";
        }
        // t is captured by value so the maker stays valid after the loop ends. Here the table has
        // no source record: the members are records 1..k and the composite is record k + 1.
        s.make = [t](std::mt19937& random) {
            const long k = std::uniform_int_distribution<long>(t.minMembers, t.maxMembers)(random);
            const std::vector<MemberCells> cells = randomCells(random, k);
            PairSpecimen p;
            Cells W(k + 1), H(k + 1);
            std::string structure;
            for (long i = 1; i <= k; ++i) {
                W[i] = cells[i - 1].w;
                H[i] = cells[i - 1].h;
                p.table.append(composite("拟组件" + std::to_string(i), "电阻1∧-电阻2∧", W[i], H[i]));
                structure += p.table[i].name + (i == 1 ? t.firstMark : t.otherMark) + (i < k ? t.type : "");
            }
            const Size size = t.cells(W, H, k);
            p.totals = {size.w, size.h};
            p.name = "拟组件" + std::to_string(k + 1);
            p.table.append(composite(p.name, structure, size.w, size.h, std::string(t.type) == "〓" ? "左+右" : "左"));
            return p;
        };
        out.push_back(s);
    }
    return out;
}
// The block specimens are registered during static initialisation, before any test runs.
const SpecimenRegistration blockTypes(blockSpecimens());

}  // namespace
}  // namespace tess::testing
