// The sweep over all 181 type characters: each has its layout, a well-formed
// record of each type reaches that layout, the layout fills its rectangle
// under both marks, and another mark draws what the type's layout says.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "tests/diagram/drawing/type_specimens.hpp"

namespace tess::testing {
namespace {

// Returns the first registration of the character, or nullptr. The pointer is into the static
// registry and holds only while nothing more is appended.
const TypeSpecimen* specimenOf(const std::string& type) {
    for (const TypeSpecimen& s : typeSpecimens())
        if (s.type == type) return &s;
    return nullptr;
}

// The types the sweep draws: every one with a layout and a specimen (the
// coverage test asks that to be all of them).
std::vector<TypeSpecimen> sweptTypes() {
    std::vector<TypeSpecimen> out;
    // Keeps the table's order and skips a type lacking a layout or a specimen; the coverage test,
    // not the sweep, reports those.
    for (const TypeEntry& e : typeTable())
        if (const TypeSpecimen* s = specimenOf(e.character); s && e.layout) out.push_back(*s);
    return out;
}

TEST(TypeSweepCoverage, EveryTypeHasItsLayoutAndSpecimen) {
    // The table holds exactly 181 type characters.
    ASSERT_EQ(typeTable().size(), 181u);
    std::set<std::string> characters;
    for (const TypeEntry& e : typeTable()) {
        characters.insert(e.character);
        // The message names which of the two is missing.
        EXPECT_TRUE(e.layout && specimenOf(e.character))
            << gbkToUtf8(e.character) << " has " << (e.layout ? "" : "no layout ")
            << (specimenOf(e.character) ? "" : "no specimen");
    }
    std::set<std::string> registered;
    for (const TypeSpecimen& s : typeSpecimens()) {
        // Every registered type must be a table character, and it may appear only once: insert's
        // second is false on a repeat.
        EXPECT_TRUE(characters.count(s.type)) << gbkToUtf8(s.type) << " is no type character";
        EXPECT_TRUE(registered.insert(s.type).second) << gbkToUtf8(s.type) << " is registered twice";
    }
}

class TypeSweep : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // Every sweep test runs with polarity 0, set after the fixture's own setup.
        diagramPolarity = 0;
    }
};

TEST_F(TypeSweep, AWellFormedRecordReachesItsOwnLayout) {
    // A fixed seed repeats the cells between runs. The generator is shared, so the cells a type
    // gets depend on the types swept before it.
    std::mt19937 random(28);
    for (const TypeSpecimen& s : sweptTypes()) {
        SCOPED_TRACE(gbkToUtf8(s.type));
        const PairSpecimen p = s.make(random);
        // Only the rank is checked here, so a 100 x 100 rectangle at the origin is enough.
        const DiagramFrame f = makeDiagramFrame(p.name + "∧", p.table, 0, 0, 100, 100, 0, 0, "");
        ASSERT_GT(f.typeRank, 0);
        // typeRank is 1-based into the table, and 0 means no type matched.
        EXPECT_EQ(typeTable()[f.typeRank - 1].character, s.type);
        EXPECT_NE(typeTable()[f.typeRank - 1].layout, nullptr);
    }
}

// Every child inside the item and no two overlapping (one pixel allowed);
// the wires and dots inside too, a right or lower lead ending one pixel out;
// and the children spread over the whole item.
::testing::AssertionResult fills(const LayoutDrawing& d, int32_t x, int32_t y, double w, double h, double ux,
                                 double uy) {
    std::ostringstream problems;
    for (const ChildDraw& c : d.children) {
        // One pixel of slack at the right and lower edges absorbs truncation.
        if (c.x < x || c.y < y || c.x + c.w > x + w + 1 || c.y + c.h > y + h + 1)
            problems << "\n  " << gbkToUtf8(c.item) << " at (" << c.x << ", " << c.y << ") size " << c.w << " x "
                     << c.h << " leaves the item";
    }
    for (size_t i = 0; i < d.children.size(); ++i) {
        for (size_t j = i + 1; j < d.children.size(); ++j) {
            const ChildDraw &a = d.children[i], &b = d.children[j];
            // Overlap length on each axis, negative when the children lie apart. Both must pass
            // one pixel, so children that touch or share an edge pass.
            const double across = std::min(a.x + a.w, b.x + b.w) - std::max<double>(a.x, b.x);
            const double down = std::min(a.y + a.h, b.y + b.h) - std::max<double>(a.y, b.y);
            if (across > 1 && down > 1)
                problems << "\n  " << gbkToUtf8(a.item) << " and " << gbkToUtf8(b.item) << " overlap";
        }
    }
    // Inclusive, and up to one pixel past the right and lower edges, where a lead may end.
    auto inside = [&](int px, int py) { return px >= x && py >= y && px <= x + w + 1 && py <= y + h + 1; };
    for (const Segment& s : d.wires)
        if (!inside(s.x1, s.y1) || !inside(s.x2, s.y2)) problems << "\n  wire " << s << " leaves the item";
    for (const DotAt& p : d.dots)
        if (!inside(p.x, p.y)) problems << "\n  dot " << p << " leaves the item";
    // The children reach every edge but for a margin of at most half a cell.
    if (!d.children.empty()) {
        const auto [left, top, right, bottom] = childSpan(d, x, y, w, h);
        // ux and uy are pixels per cell; a margin may be half a cell plus one pixel, so 21 px when
        // ux is 40.
        if (left - x > ux / 2 + 1 || x + w - right > ux / 2 + 1 || top - y > uy / 2 + 1 || y + h - bottom > uy / 2 + 1)
            problems << "\n  the children span only (" << left << ", " << top << ")-(" << right << ", " << bottom << ")";
    }
    if (problems.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "in (" << x << ", " << y << ") size " << w << " x " << h << ":"
                                         << problems.str();
}

TEST_F(TypeSweep, EveryLayoutFillsItsRectangleUnderTheMarksThatDrawIt) {
    std::mt19937 random(181);
    for (const TypeSpecimen& s : sweptTypes()) {
        for (int round = 0; round < 16; ++round) {
            const PairSpecimen p = s.make(random);
            // Pixels per cell rise with the round: width from 40 to 55, height from 26 to 33.5 in
            // half steps, so truncation is met at many scales.
            const double w = p.totals.w * (40 + round), h = p.totals.h * (26 + round / 2.0);
            for (const std::string& mark : s.marks) {
                for (const auto& [pld, side] : s.orientations) {
                    SCOPED_TRACE(gbkToUtf8(s.type + mark + " " + side) + " pld " + std::to_string(pld) + " round " +
                                 std::to_string(round));
                    // An origin of (17, 23) lets a layout that ignores its offset show up as
                    // leaving the item.
                    const LayoutDrawing d = recordLayout(p.name + mark, p.table, 17, 23, w, h, 0, pld, side);
                    EXPECT_FALSE(d.children.empty());
                    // w / totals.w is 40 + round pixels per cell across, and h / totals.h is the
                    // matching count down.
                    EXPECT_TRUE(fills(d, 17, 23, w, h, w / p.totals.w, h / p.totals.h));
                }
            }
        }
    }
}

TEST_F(TypeSweep, AnotherMarkDrawsWhatTheLayoutSays) {
    std::mt19937 random(7);
    for (const TypeSpecimen& s : sweptTypes()) {
        // Unchecked types are skipped before any drawing.
        if (s.otherMark == OtherMark::Unchecked) continue;
        SCOPED_TRACE(gbkToUtf8(s.type + s.otherMarkText));
        const PairSpecimen p = s.make(random);
        const double w = p.totals.w * 40, h = p.totals.h * 30;
        // Only the first orientation is compared.
        const auto& [pld, side] = s.orientations.front();
        const LayoutDrawing other = recordLayout(p.name + s.otherMarkText, p.table, 10, 10, w, h, 0, pld, side);
        // The whole drawing under the first mark is what the other mark is measured against.
        const LayoutDrawing whole = recordLayout(p.name + s.marks.front(), p.table, 10, 10, w, h, 0, pld, side);
        switch (s.otherMark) {
            case OtherMark::Unchecked:
                break;
            case OtherMark::Nothing:
                EXPECT_TRUE(other.children.empty() && other.wires.empty() && other.dots.empty());
                break;
            case OtherMark::Stubs: {
                // Two horizontal stubs at the middle height, each a quarter cell inward from an
                // edge. With w = 120 and ux = 40 they run 10 to 20 and 130 to 120.
                const int yM = static_cast<int>(10 + h / 2);
                const double ux = w / p.totals.w;
                EXPECT_TRUE(other.children.empty() && other.dots.empty());
                EXPECT_EQ(other.wires, (std::vector<Segment>{{10, yM, static_cast<int>(10 + ux / 4), yM},
                                                             {static_cast<int>(10 + w), yM,
                                                              static_cast<int>(10 + w - ux / 4), yM}}));
                break;
            }
            case OtherMark::Wires:
                EXPECT_TRUE(other.children.empty());
                // Wires and dots must match the whole drawing exactly, with no children.
                EXPECT_EQ(other.wires, whole.wires);
                EXPECT_EQ(other.dots, whole.dots);
                break;
            case OtherMark::Everything:
                // Only the number of children and the wires are compared; dots are not.
                EXPECT_EQ(other.children.size(), whole.children.size());
                EXPECT_EQ(other.wires, whole.wires);
                break;
        }
    }
}

// Drawn whole on a canvas, the pen is thin when the item is done.
TEST_F(TypeSweep, EveryLayoutEndsWithAThinPen) {
    std::mt19937 random(3);
    for (const TypeSpecimen& s : sweptTypes()) {
        const PairSpecimen p = s.make(random);
        // draw is given only the item text, so the specimen's table is set on the fixture first.
        table = p.table;
        for (const std::string& mark : s.marks) {
            // Cleared for each mark, so an empty call list means this mark drew nothing.
            canvas.calls.clear();
            const auto& [pld, side] = s.orientations.front();
            draw(p.name + mark, 5, 5, p.totals.w * 48, p.totals.h * 32, 0, pld, side);
            // A mark that drew nothing leaves the pen width unchecked.
            if (!canvas.calls.empty()) {
                EXPECT_EQ(canvas.penWidth, 0) << gbkToUtf8(s.type + mark);
            }
        }
    }
}

// The ladders, steps and grids draw their junction dots after every wire.
TEST_F(DrawingTest, PairLaddersAndGridsDrawTheDotsLast) {
    for (const PairType& t : pairTypes()) {
        const PairSpecimen p = pairSpecimen(t, unequalMemberCells(std::string(t.roles).size(), false));
        table = p.table;
        for (const std::string mark : {"∧", "∨"}) {
            canvas.calls.clear();
            draw(p.name + mark, 5, 5, p.totals.w * 48, p.totals.h * 32);
            const auto& calls = canvas.calls;
            // The first line drawn with pen width 5 counts as the first dot; no thin line (width
            // 0) may follow it.
            auto firstDot = std::find_if(calls.begin(), calls.end(), [](const CanvasCall& c) {
                return c.kind == CanvasCall::Line && c.penWidth == 5;
            });
            // Each ladder and grid must draw at least one dot under both marks.
            ASSERT_NE(firstDot, calls.end());
            EXPECT_TRUE(std::none_of(firstDot, calls.end(), [](const CanvasCall& c) {
                return c.kind == CanvasCall::Line && c.penWidth == 0;
            })) << gbkToUtf8(std::string(t.type) + mark);
        }
    }
}

}  // namespace
}  // namespace tess::testing
