// Reading expected layout drawings written the way the layouts are listed,
// and recording what one level of a layout draws.
//
//   LayoutDrawing drawn = recordLayout("拟组件2∧", table, 30, 30, 288, 112);
//   OracleValues v = valuesOf(frameOf(...));   // x y w h ux uy WC HC Wi Hi, mi, si
//   v.numbers["L"] = v["x"] + v["ux"] / 4;
//   expectLayout(drawn, v, {
//       "m1 at (L, y + uy/8) size W1·ux x (h − uy/4), pld 0, side s1",
//       "flip(m2) at (x, y) size W2·ux x h",
//       "line (x, y + h/2)-(L, y + h/2)",
//       "dot (L, y + h/2)",
//   });
//
// A line "let NAME = expression" names a value for the lines after it.
// "mirror x" (or y, both, none) mirrors the lines after it about x + w/2
// (y + h/2): points and children's rectangles move, a coordinate written
// "=expression" stays; items and side words are taken as written.
// Expressions: numbers, named values, + − · * /, parentheses, max(a, b, ...)
// (maxOfTwo, maxOfFive), int(e) (toward zero), X(mi) and Y(mi) (the integer
// x or y of the child drawn for mi or flip(mi) earlier in the listing).
// Children: mi, flip(mi) or "text" at (X, Y) size CW x CH, then optionally
// "pld n" and "side s" with s one of si, mirror(si), "text". Children are
// compared in order, wires as a multiset of directed segments (or undirected
// when asked), dots as a multiset.
#pragma once

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "diagram/drawing/layout.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess::testing {

struct Segment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    auto operator<=>(const Segment&) const = default;
};
struct DotAt {
    int x = 0, y = 0;
    auto operator<=>(const DotAt&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Segment& s) {
    return out << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}
inline std::ostream& operator<<(std::ostream& out, const DotAt& d) {
    return out << "(" << d.x << ", " << d.y << ")";
}

// One level of a layout as drawn.
struct LayoutDrawing {
    std::vector<ChildDraw> children;
    std::vector<Segment> wires;
    std::vector<DotAt> dots;
};

// The box the children cover together; for no children, the item's
// rectangle turned inside out (left at x + w, right at x, and so on).
struct ChildSpan {
    double left = 0, top = 0, right = 0, bottom = 0;
};
inline ChildSpan childSpan(const LayoutDrawing& d, int32_t x, int32_t y, double w, double h) {
    ChildSpan s{x + w, y + h, static_cast<double>(x), static_cast<double>(y)};
    for (const ChildDraw& c : d.children) {
        s.left = std::min<double>(s.left, c.x);
        s.right = std::max(s.right, c.x + c.w);
        s.top = std::min<double>(s.top, c.y);
        s.bottom = std::max(s.bottom, c.y + c.h);
    }
    return s;
}

class LayoutRecorder : public LayoutSink {
public:
    LayoutDrawing drawing;
    void child(const ChildDraw& draw) override { drawing.children.push_back(draw); }
    void line(int x1, int y1, int x2, int y2) override { drawing.wires.push_back({x1, y1, x2, y2}); }
    void dot(int x, int y) override { drawing.dots.push_back({x, y}); }
};

// Draws the layout of the item's composite one level deep.
LayoutDrawing recordLayout(const std::string& item, const CompositeTable& table, int32_t x, int32_t y,
                           double w, double h, int32_t markerStyle = 0, int32_t postLeadDown = 0,
                           const std::string& side = "");

// The named values a listing may use.
struct OracleValues {
    std::map<std::string, double> numbers;
    std::vector<std::string> members;  // m1 is members[0]
    std::vector<std::string> sides;    // s1 is sides[0]
    double operator[](const std::string& name) const { return numbers.at(name); }
};
// x, y, w, h, ux, uy, WC, HC, Wi and Hi, the members and the side words of
// the item's frame.
OracleValues valuesOf(const std::string& item, const CompositeTable& table, int32_t x, int32_t y, double w,
                      double h);

// The drawing a listing describes; a line it cannot read fails the test.
LayoutDrawing expectedDrawing(const OracleValues& values, const std::vector<std::string>& listing);

enum class WireDirection { Directed, Undirected };
::testing::AssertionResult drawingsMatch(const LayoutDrawing& actual, const LayoutDrawing& expected,
                                         WireDirection direction = WireDirection::Directed);

inline void expectLayout(const LayoutDrawing& actual, const OracleValues& values,
                         const std::vector<std::string>& listing,
                         WireDirection direction = WireDirection::Directed) {
    EXPECT_TRUE(drawingsMatch(actual, expectedDrawing(values, listing), direction));
}

}  // namespace tess::testing
