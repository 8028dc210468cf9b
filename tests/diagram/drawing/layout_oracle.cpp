/*
 * Turns a written layout listing into the drawing a frame should produce and compares it with what
 * drawLayout actually recorded. valuesOf gathers the frame's numbers (x, y, w, h, ux, uy, WC, HC
 * and Wi, Hi per member), member names and side words, and expectedDrawing then reads the listing
 * one line at a time with a LineReader. The LineReader shares one named-value map across lines, so
 * `let` values and the mirror setting carry over to later lines, and a line can refer back to
 * children placed earlier through X(mi) and Y(mi). drawingsMatch compares children in order but
 * wires and dots in any order, and reports every difference in one message.
 */
#include "tests/diagram/drawing/layout_oracle.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>

namespace tess::testing {

// Builds the frame with the given marker style, post-lead-down value and side word, and returns
// everything drawLayout recorded for it.
LayoutDrawing recordLayout(const std::string& item, const CompositeTable& table, int32_t x, int32_t y,
                           double w, double h, int32_t markerStyle, int32_t postLeadDown,
                           const std::string& side) {
    LayoutRecorder recorder;
    drawLayout(makeDiagramFrame(item, table, x, y, w, h, markerStyle, postLeadDown, side), recorder);
    return recorder.drawing;
}

OracleValues valuesOf(const std::string& item, const CompositeTable& table, int32_t x, int32_t y, double w,
                      double h) {
    // The frame is built with marker style 0, pld 0 and no side word, so the numbers given to
    // listings do not depend on those arguments.
    const DiagramFrame f = makeDiagramFrame(item, table, x, y, w, h, 0, 0, "");
    OracleValues v;
    v.numbers = {{"x", x},
                 {"y", y},
                 {"w", w},
                 {"h", h},
                 {"ux", f.unitX},
                 {"uy", f.unitY},
                 {"WC", f.widthCells},
                 {"HC", f.heightCells}};
    // Members are numbered from 1, as f.m expects, so member i is stored at index i - 1 and read
    // by the listing as mi.
    for (long i = 1; i <= f.members.size(); ++i) {
        v.members.push_back(f.m(i));
        // Wi and Hi are the cell sizes of member i's part, looked up by part name in the composite
        // table.
        v.numbers["W" + std::to_string(i)] = widthCellsOf(partNameOf(f.m(i)), table);
        v.numbers["H" + std::to_string(i)] = heightCellsOf(partNameOf(f.m(i)), table);
    }
    for (const std::string& s : f.sides) v.sides.push_back(s);
    return v;
}

namespace {

// Reads one listing line.
class LineReader {
public:
    // Parses one line of a listing. It keeps references to the line, the shared named values and
    // the drawing built so far, so all three must outlive the reader. pos_ is a byte offset into
    // the line.
    LineReader(const std::string& text, OracleValues& values, const LayoutDrawing& sofar)
        : s_(text), v_(values), sofar_(sofar) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The first word picks the kind of line. Lines starting with mirror, let, line or dot are
    // handled by name, and anything else is a child, for example `m1 at (x, y) size W1·ux x H1·uy,
    // pld 1, side s1`.
    void read(LayoutDrawing& out) {
        skipBlanks();
        if (word("mirror")) {
            const std::string axis = identifier();
            // identifier only peeks, so the reader moves past the word itself.
            pos_ += axis.size();
            if (axis == "x" || axis == "y" || axis == "both" || axis == "none") {
                // The flags are stored as 0 or 1 among the named values, so they hold for every
                // later line until another mirror line changes them; `none` clears both.
                v_.numbers["_mirrorX"] = axis == "x" || axis == "both";
                v_.numbers["_mirrorY"] = axis == "y" || axis == "both";
            } else {
                fail("mirror x, y, both or none");
            }
        } else if (word("let")) {
            const std::string name = identifier();
            pos_ += name.size();
            expect("=");
            // A `let` may also overwrite a name that already exists, such as x or w, for the rest
            // of the listing.
            v_.numbers[name] = expr();
        } else if (word("line")) {
            const auto [x1, y1] = point();
            expect("-");
            const auto [x2, y2] = point();
            out.wires.push_back({x1, y1, x2, y2});
        } else if (word("dot")) {
            const auto [x, y] = point();
            out.dots.push_back({x, y});
        } else {
            ChildDraw d;
            d.item = item();
            expectWord("at");
            expect("(");
            const Real X = coordinate();
            expect(",");
            const Real Y = coordinate();
            expect(")");
            expectWord("size");
            d.w = expr();
            // "x" must stand as its own word: `96 x 56` reads, but `96 x56` reads the identifier
            // x56 and then fails to find "×".
            if (!word("x")) expect("×");
            d.h = expr();
            // A mirrored child's rectangle keeps its size: its far edge
            // becomes its near edge.
            d.x = static_cast<int32_t>(mirrored(X, true, d.w));
            d.y = static_cast<int32_t>(mirrored(Y, false, d.h));
            // Options follow as a comma-separated list, and the loop stops at the first error.
            while (ok() && accept(",")) {
                if (word("pld") || word("postLeadDown"))
                    d.postLeadDown = static_cast<int32_t>(expr());
                else if (word("side"))
                    d.side = side();
                else
                    fail("expected pld or side");
            }
            out.children.push_back(d);
        }
        skipBlanks();
        // A line must be used up completely, so stray text after a valid line counts as an error.
        if (ok() && pos_ != s_.size()) fail("unread text");
    }

private:
    // Only the first error is kept, with the byte offset where it was found; later failures on the
    // same line are ignored.
    void fail(const std::string& why) {
        if (error_.empty()) error_ = why + " at byte " + std::to_string(pos_);
    }
    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    bool accept(const std::string& token) {
        skipBlanks();
        // The match is byte by byte, so multi-byte tokens such as "·", "−" and "×" are matched in
        // the same way as ASCII ones.
        if (s_.compare(pos_, token.size(), token) != 0) return false;
        pos_ += token.size();
        return true;
    }
    void expect(const std::string& token) {
        if (!accept(token)) fail("expected " + gbkToUtf8(token));
    }
    // Returns the run of ASCII letters, digits and underscores at the current position without
    // consuming it, or an empty string if there is none.
    std::string identifier() {
        skipBlanks();
        size_t end = pos_;
        while (end < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '_'))
            ++end;
        return s_.substr(pos_, end - pos_);
    }
    // The whole identifier must equal w, so "lines" does not match "line". On a mismatch the
    // position returns to where it was before the blanks were skipped.
    bool word(const std::string& w) {
        const size_t start = pos_;
        if (identifier() == w) {
            pos_ += w.size();
            return true;
        }
        pos_ = start;
        return false;
    }
    void expectWord(const std::string& w) {
        if (!word(w)) fail("expected " + w);
    }
    // Takes everything up to the next double quote, with no escapes.
    std::string quoted() {
        expect("\"");
        const size_t end = s_.find('"', pos_);
        if (end == std::string::npos) {
            fail("unclosed quote");
            return "";
        }
        std::string text = s_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return text;
    }
    // mi: the member's index.
    size_t memberIndex(const std::string& name, char letter, size_t count) {
        // A name like m3 names member 3. Index 0 is the failure value, since valid indices run
        // from 1 to count.
        if (name.size() < 2 || name[0] != letter) {
            fail("expected " + std::string(1, letter) + "i");
            return 0;
        }
        const size_t i = std::stoul(name.substr(1));
        if (i < 1 || i > count) {
            fail("no " + name);
            return 0;
        }
        return i;
    }
    std::string member() {
        const size_t i = memberIndex(identifier(), 'm', v_.members.size());
        if (i == 0) return "";
        // Moves past the letter and the digits, for example 3 bytes for m12.
        pos_ += std::to_string(i).size() + 1;
        return v_.members[i - 1];
    }
    // An item is a quoted literal, flip(mi) for the other end of member i, or mi itself.
    std::string item() {
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == '"') return quoted();
        if (word("flip")) {
            expect("(");
            const std::string m = member();
            expect(")");
            return otherEnd(m);
        }
        return member();
    }
    std::string sideWord() {
        const size_t i = memberIndex(identifier(), 's', v_.sides.size());
        if (i == 0) return "";
        pos_ += std::to_string(i).size() + 1;
        return v_.sides[i - 1];
    }
    // A side is a quoted literal, mirror(si) for the mirrored side word, or si itself.
    std::string side() {
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == '"') return quoted();
        if (word("mirror")) {
            expect("(");
            const std::string s = sideWord();
            expect(")");
            return mirrorSide(s);
        }
        return sideWord();
    }
    // A coordinate as written; "=" in front marks one that no mirror moves
    // (one measured from a child's integer position, say).
    struct Real {
        double value;
        bool fixed;
    };
    Real coordinate() {
        const bool fixed = accept("=");
        return {expr(), fixed};
    }
    // A name that was never set counts as off.
    bool flag(const char* name) const {
        const auto found = v_.numbers.find(name);
        return found != v_.numbers.end() && found->second != 0;
    }
    // The coordinate after the listing's mirror; extent is a child's width
    // or height (0 for a point).
    double mirrored(const Real& c, bool horizontal, double extent) const {
        // A fixed coordinate ignores the mirror. Any other coordinate is reflected across the
        // frame and shifted back by its extent, so the result is still the near edge.
        if (c.fixed) return c.value;
        if (horizontal && flag("_mirrorX")) return 2 * v_["x"] + v_["w"] - c.value - extent;
        if (!horizontal && flag("_mirrorY")) return 2 * v_["y"] + v_["h"] - c.value - extent;
        return c.value;
    }
    std::pair<int, int> point() {
        expect("(");
        const Real x = coordinate();
        expect(",");
        const Real y = coordinate();
        expect(")");
        // Points have no extent: under mirror x with x = 30 and w = 96, x = 40 maps to 116.
        return {static_cast<int>(mirrored(x, true, 0)), static_cast<int>(mirrored(y, false, 0))};
    }

    // Left to right at one precedence level, so a − b + c is (a − b) + c. Either "−" or an ASCII
    // "-" subtracts.
    double expr() {
        double value = term();
        while (ok()) {
            if (accept("+"))
                value = value + term();
            else if (accept("−") || acceptMinus())
                value = value - term();
            else
                break;
        }
        return value;
    }
    // An ASCII minus, but not the "-" between the two points of a line.
    bool acceptMinus() {
        skipBlanks();
        // A '-' directly followed by '(' is never taken as a minus, either binary or unary, so
        // such a difference has to be written with "−" or with a blank after the '-'.
        if (pos_ + 1 < s_.size() && s_[pos_] == '-' && s_[pos_ + 1] != '(') {
            ++pos_;
            return true;
        }
        return false;
    }
    // Multiplication ("·" or "*") and division go left to right, so 12/2·3 is 18.
    double term() {
        double value = factor();
        while (ok()) {
            if (accept("·") || accept("*"))
                value = value * factor();
            else if (accept("/"))
                value = value / factor();
            else
                break;
        }
        return value;
    }
    double factor() {
        skipBlanks();
        if (accept("(")) {
            const double value = expr();
            expect(")");
            return value;
        }
        // A leading minus, written "−" or "-", negates the factor that follows.
        if (accept("−") || acceptMinus()) return -factor();
        if (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
            size_t used = 0;
            // stod reads the longest number it can, including a leading '.', and the position
            // advances by exactly the bytes it used.
            const double value = std::stod(s_.substr(pos_), &used);
            pos_ += used;
            return value;
        }
        const std::string name = identifier();
        if (name.empty()) {
            fail("expected a value");
            // NaN is returned after recording the error, so the value is never mistaken for a real
            // result.
            return std::numeric_limits<double>::quiet_NaN();
        }
        pos_ += name.size();
        if (name == "max") return maximum();
        if (name == "int") {
            expect("(");
            const double value = expr();
            expect(")");
            // int() truncates toward zero, so int(-2.5) is -2.
            return std::trunc(value);
        }
        if (name == "X" || name == "Y") {
            expect("(");
            const std::string m = member();
            expect(")");
            // Looks in the children already stored by earlier lines and takes the first whose part
            // name matches. It returns that child's integer position after mirroring, which is why
            // such coordinates are usually marked fixed with "=".
            for (const ChildDraw& d : sofar_.children)
                if (partNameOf(d.item) == partNameOf(m)) return name == "X" ? d.x : d.y;
            fail("no child drawn for " + gbkToUtf8(m));
            return 0;
        }
        const auto found = v_.numbers.find(name);
        if (found == v_.numbers.end()) {
            fail("no value " + name);
            return std::numeric_limits<double>::quiet_NaN();
        }
        return found->second;
    }
    double maximum() {
        expect("(");
        std::vector<double> values{expr()};
        while (ok() && accept(",")) values.push_back(expr());
        expect(")");
        // Two values go to maxOfTwo. Three to five values are padded with zeros to five and go to
        // maxOfFive, and any other count is an error.
        if (values.size() == 2) return maxOfTwo(values[0], values[1]);
        if (values.size() < 2 || values.size() > 5) {
            fail("max takes two to five values");
            return 0;
        }
        values.resize(5, 0.0);
        return maxOfFive(values[0], values[1], values[2], values[3], values[4]);
    }

    const std::string& s_;
    OracleValues& v_;
    const LayoutDrawing& sofar_;
    size_t pos_ = 0;
    std::string error_;
};

// Relative tolerance scaled by |b| with a floor of 1: for b = 96 the allowed gap is 9.6e-8, and
// for |b| ≤ 1 it is 1e-9.
bool sameReal(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// Formats one child for failure messages, with its texts converted by gbkToUtf8.
std::string describe(const ChildDraw& d) {
    std::ostringstream out;
    out << gbkToUtf8(d.item) << " at (" << d.x << ", " << d.y << ") size " << d.w << " x " << d.h << ", pld "
        << d.postLeadDown << ", side \"" << gbkToUtf8(d.side) << "\"";
    return out.str();
}

template <class T, class Show>
std::string listOf(const std::vector<T>& items, Show show) {
    std::string out;
    for (const T& item : items) out += "\n    " + show(item);
    return out.empty() ? "\n    (none)" : out;
}

std::string showSegment(const Segment& s) {
    return "(" + std::to_string(s.x1) + ", " + std::to_string(s.y1) + ")-(" + std::to_string(s.x2) + ", " +
           std::to_string(s.y2) + ")";
}
std::string showDot(const DotAt& d) { return "(" + std::to_string(d.x) + ", " + std::to_string(d.y) + ")"; }

}  // namespace

LayoutDrawing expectedDrawing(const OracleValues& values, const std::vector<std::string>& listing) {
    LayoutDrawing out;
    // Works on a copy so that `let` and mirror lines never change the caller's values. Values
    // still carry over from one line of the listing to the next.
    OracleValues named = values;
    for (const std::string& line : listing) {
        LineReader reader(line, named, out);
        reader.read(out);
        // A line that cannot be read adds a test failure, but the remaining lines are still read.
        if (!reader.ok()) ADD_FAILURE() << "cannot read \"" << gbkToUtf8(line) << "\": " << reader.error();
    }
    return out;
}

::testing::AssertionResult drawingsMatch(const LayoutDrawing& actual, const LayoutDrawing& expected,
                                         WireDirection direction) {
    std::string problems;
    const auto& a = actual.children;
    const auto& e = expected.children;
    // Children are compared in drawing order. Items, integer positions, pld and side must match
    // exactly; only the sizes use sameReal.
    bool childrenMatch = a.size() == e.size();
    for (size_t i = 0; childrenMatch && i < a.size(); ++i)
        childrenMatch = a[i].item == e[i].item && a[i].x == e[i].x && a[i].y == e[i].y &&
                        sameReal(a[i].w, e[i].w) && sameReal(a[i].h, e[i].h) &&
                        a[i].postLeadDown == e[i].postLeadDown && a[i].side == e[i].side;
    if (!childrenMatch)
        problems +=
            "\n  children drawn:" + listOf(a, describe) + "\n  children expected:" + listOf(e, describe);

    auto normal = [&](std::vector<Segment> wires) {
        // For undirected wires, each segment is first turned so that its smaller end (by x, then
        // y) comes first. Sorting then makes order irrelevant, while directed wires keep their
        // direction.
        if (direction == WireDirection::Undirected)
            for (Segment& s : wires)
                if (std::tie(s.x2, s.y2) < std::tie(s.x1, s.y1)) s = {s.x2, s.y2, s.x1, s.y1};
        std::sort(wires.begin(), wires.end());
        return wires;
    };
    const auto aw = normal(actual.wires), ew = normal(expected.wires);
    if (aw != ew)
        problems +=
            "\n  wires drawn:" + listOf(aw, showSegment) + "\n  wires expected:" + listOf(ew, showSegment);

    auto ad = actual.dots, ed = expected.dots;
    // Dots are sorted on both sides, so they are compared as multisets: order is ignored but
    // duplicates count.
    std::sort(ad.begin(), ad.end());
    std::sort(ed.begin(), ed.end());
    if (ad != ed)
        problems += "\n  dots drawn:" + listOf(ad, showDot) + "\n  dots expected:" + listOf(ed, showDot);

    // All mismatching parts are collected into a single failure message, each showing both what
    // was drawn and what was expected.
    if (problems.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the layout differs from its listing:" << problems;
}

}  // namespace tess::testing
