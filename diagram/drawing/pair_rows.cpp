// Two blocks A and B side by side in one row between the buses. A's inner
// post meets B's on a privateJunction or through a linkPart K; the first end
// takes A's outer post (its anchorMark) and B's middle post, the second end
// B's outer post and A's middle post, each directly or through one
// hangingPart.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "diagram/drawing/pair_layouts.hpp"
#include "model/nets.hpp"

namespace tess {

namespace {

// The members' roles, in the order they are written in the structure.
enum Role { A, K, AL, AM, BM, BR, B, ROLE_COUNT };
// A step of a drawing order: a member's child draw, or the filler wire of A's
// or B's column.
enum Step { FILLER_A = ROLE_COUNT, FILLER_B };

// One type of the scheme. Forward drawing: A's column holds AL then A in the
// row, with BM above; B's column holds K, B and BR in the row, with AM below.
// The orders of the child draws are the type's own (they decide which leaf
// carries a free-circuit marker first), and so are the directions of the
// bus and middle-post wires on AM's side.
struct RowType {
    const char* character;
    const char* members;   // roles in text order
    const char* forward;   // steps under "∧" ("fA", "fB": the fillers)
    const char* reversed;  // steps under "∨"
    bool rightBusUp;       // "∧": the right bus is drawn from its bottom end up
    bool leftBusUp;        // "∨": the left bus is drawn from its bottom end up
    bool middleWireUp;     // "∨": A's middle-post wire runs from AM's end back to A
};

constexpr RowType ROW_TYPES[] = {
    // A private junction between A and B.
    {"ㄍ", "A AL B", "AL A B", "B A AL", false, false, false},
    {"ㄐ", "A AM B", "A B AM", "B AM A", true, false, true},
    {"ㄔ", "A AL AM B", "AL A B AM", "B AM A AL", false, false, false},
    {"ㄗ", "A AL BM B", "BM AL A fA B", "B A AL fA BM", false, false, false},
    {"ㄧ", "A AL BR B", "AL A B BR", "BR B A AL", false, false, false},
    {"ㄛ", "A AM BM B", "BM A B AM", "B AM BM A", true, true, true},
    {"ㄣ", "A AL AM BM B", "BM AL A fA B AM", "B AM BM A AL fA", true, true, true},
    {"ㄇ", "A AL AM BR B", "AL A B BR AM fB", "BR B AM fB A AL", false, false, false},
    {"ㄋ", "A AL AM BM BR B", "BM AL A fA B BR AM fB", "BR B AM fB BM A AL fA", true, true, true},
    // A link part K between A and B.
    {"ㄕ", "A K AL B", "AL A K B", "B K A AL", false, false, false},
    {"ㄘ", "A K AM B", "A K B AM fB", "B K AM fB A", true, false, true},
    {"ㄨ", "A K AL AM B", "AL A K B AM fB", "B K AM fB A AL", false, false, false},
    {"ㄜ", "A K AL BM B", "BM AL A fA K B", "B K A AL fA BM", false, false, false},
    {"ㄠ", "A K AL BR B", "AL A K B BR", "BR B K A AL", false, false, false},
    {"ㄤ", "A K AM BM B", "BM A K B AM fB", "B K AM fB BM A", true, true, true},
    {"ㄈ", "A K AL AM BM B", "BM AL A fA K B AM fB", "B K AM fB BM A AL fA", true, true, true},
    {"ㄌ", "A K AL AM BR B", "AL A K B BR AM fB", "BR B K AM fB A AL", false, false, false},
    {"ㄏ", "A K AL AM BM BR B", "BM AL A fA K B BR AM fB", "BR B K AM fB BM A AL fA", true, true, true},
};

[[noreturn]] void fatalRowTable(const char* what, const std::string& word) {
    std::fprintf(stderr, "fatal: the two-block row table %s \"%s\"\n", what, word.c_str());
    std::fflush(stderr);
    std::abort();
}

std::vector<int> stepsOf(const char* text) {
    static const char* const names[] = {"A", "K", "AL", "AM", "BM", "BR", "B", "fA", "fB"};
    std::vector<int> steps;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        int found = -1;
        for (int k = 0; k < 9; ++k)
            if (word == names[k]) found = k;
        if (found < 0) fatalRowTable("names an unknown step", word);
        steps.push_back(found);
    }
    return steps;
}

const RowType& rowTypeOf(const std::string& character) {
    for (const RowType& type : ROW_TYPES)
        if (character == type.character) return type;
    fatalRowTable("has no row for", character);
}

// A rectangle in cells: left edge measured from the left bus, top edge from
// the item's top edge.
struct CellBox {
    double left = 0, top = 0, width = 0, height = 0;
};

class PairRow {
public:
    PairRow(const DiagramFrame& f, const RowType& type)
        : f_(f), type_(type), forward_(f.mark == "∧"), listing_(f) {
        const std::vector<int> roles = stepsOf(type.members);
        for (size_t i = 0; i < roles.size(); ++i) member_[roles[i]] = static_cast<long>(i + 1);
        xL_ = f.x + f.unitX / 4;
        xR_ = f.x + f.w - f.unitX / 4;
        yM_ = f.y + f.h / 2;
        measure();
    }

    void draw(LayoutSink& sink) {
        listing_.leads();
        for (int step : stepsOf(forward_ ? type_.forward : type_.reversed)) {
            if (step == FILLER_A || step == FILLER_B)
                filler(step == FILLER_A ? columnA_ : columnB_);
            else
                child(step);
        }
        buses();
        middlePostOfB();
        middlePostOfA();
        listing_.dot(forward_ ? xL_ : xR_, caseD_ ? yM_ : rowMiddle_);
        listing_.dot(forward_ ? xR_ : xL_, caseD_ ? rowMiddle_ : yM_);
        listing_.draw(sink);
    }

private:
    struct Column {
        double left = 0, width = 0, members = 0;  // cells; members: their summed width
        long count = 0;                            // row members
        bool last = false;                         // ends on the right bus
    };

    bool has(int role) const { return member_[role] != 0; }
    double W(int role) const { return f_.W(member_[role]); }
    double H(int role) const { return f_.H(member_[role]); }

    // Sum of the widths of the row members of a column, in text order.
    double rowWidth(std::initializer_list<int> roles, long& count) const {
        double sum = 0;
        count = 0;
        for (int role : roles) {
            if (!has(role)) continue;
            sum = count == 0 ? W(role) : sum + W(role);
            ++count;
        }
        return sum;
    }

    void measure() {
        rowHeight_ = H(A);
        for (int role : {K, AL, BR, B})
            if (has(role)) rowHeight_ = maxOfTwo(rowHeight_, H(role));
        columnA_.members = rowWidth({A, AL}, columnA_.count);
        columnB_.members = rowWidth({K, BR, B}, columnB_.count);
        // A column with a part above or below it is as wide as the wider of
        // the two; a block alone in the row is stretched to that width.
        columnA_.width = !has(BM) ? columnA_.members
                         : columnA_.count == 1 ? maxOfTwo(W(A), W(BM))
                                               : maxOfTwo(W(BM), columnA_.members);
        columnB_.width = !has(AM) ? columnB_.members : maxOfTwo(W(AM), columnB_.members);
        Column& first = forward_ ? columnA_ : columnB_;
        Column& second = forward_ ? columnB_ : columnA_;
        first.left = 0;
        second.left = first.width;
        second.last = true;

        rowTop_ = has(BM) ? H(BM) : 1.0 / 8;
        const double uy = f_.unitY, y = f_.y;
        rowMiddle_ = has(BM) || has(AM) ? y + (rowTop_ + rowHeight_ / 2) * uy : yM_;
        rowBottom_ = y + (rowTop_ + rowHeight_) * uy;
        caseD_ = rowMiddle_ - yM_ >= -REAL_TOLERANCE;

        // Row members packed from their column's left edge.
        const auto pack = [&](Column& column, std::vector<int> row) {
            double a = column.left;
            for (int role : row) {
                if (!has(role)) continue;
                const double width = column.count == 1 ? column.width : W(role);
                box_[role] = {a, rowTop_, width, rowHeight_};
                a = a + width;
            }
        };
        pack(columnA_, forward_ ? std::vector<int>{AL, A} : std::vector<int>{A, AL});
        pack(columnB_, forward_ ? std::vector<int>{K, B, BR} : std::vector<int>{BR, B, K});
        if (has(BM)) box_[BM] = {columnA_.left, 0, columnA_.width, H(BM)};
        if (has(AM)) box_[AM] = {columnB_.left, rowTop_ + rowHeight_, columnB_.width, H(AM)};
    }

    double atX(double cells) const { return xL_ + cells * f_.unitX; }
    double atY(double cells) const { return f_.y + cells * f_.unitY; }
    double centreOf(int role) const { return atX(box_[role].left + box_[role].width / 2); }
    double rightEdge(const Column& column) const {
        return column.last ? xR_ : atX(column.left + column.width);
    }

    void child(int role) {
        const long i = member_[role];
        if (i == 0) fatalRowTable("draws a member its type does not have", type_.character);
        const CellBox& b = box_[role];
        const double X = atX(b.left), Y = atY(b.top), CW = b.width * f_.unitX, CH = b.height * f_.unitY;
        if (role == A || role == B) {
            const std::string& side = f_.s(role == A ? 1 : 2);
            listing_.block(0, f_.m(i), X, Y, CW, CH, role == A ? 1 : 0,
                           forward_ ? side : mirrorSide(side));
        } else {
            listing_.part(0, forward_ ? f_.m(i) : f_.flip(i), X, Y, CW, CH);
        }
    }

    // The row continued at its middle height to the column's right edge,
    // when the column is wider than its row members.
    void filler(const Column& column) {
        if (column.count < 2) return;
        if (!exceeds(column.width * f_.unitX, column.members * f_.unitX)) return;
        listing_.line(atX(column.left + column.members), rowMiddle_, rightEdge(column), rowMiddle_);
    }

    // The bus on BM's side (the left one when forward) meets B's middle post
    // at its top; the bus on AM's side meets A's middle post at its bottom.
    void buses() {
        const double top = has(BM) ? atY(H(BM) / 2) : atY(1.0 / 8);
        const double bmBus = forward_ ? xL_ : xR_;
        listing_.line(bmBus, top, bmBus, caseD_ ? rowMiddle_ : yM_);
        const double bottom = has(AM) ? atY(rowTop_ + rowHeight_ + H(AM) / 2) : rowBottom_;
        const double higher = caseD_ ? yM_ : rowMiddle_;
        const double amBus = forward_ ? xR_ : xL_;
        if (forward_ ? type_.rightBusUp : type_.leftBusUp)
            listing_.line(amBus, bottom, amBus, higher);
        else
            listing_.line(amBus, higher, amBus, bottom);
    }

    void middlePostOfB() {
        const double xB = centreOf(B);
        if (!has(BM)) {
            const double top = atY(1.0 / 8);
            if (forward_)
                listing_.line(xL_, top, xB, top);
            else
                listing_.line(xB, top, xR_, top);
            return;
        }
        const double yBM = atY(H(BM) / 2);
        if (forward_)
            listing_.line(atX(columnA_.width), yBM, xB, yBM);
        else
            listing_.line(xB, yBM, atX(columnA_.left), yBM);
        listing_.line(xB, yBM, xB, atY(rowTop_));
    }

    void middlePostOfA() {
        const double xA = centreOf(A);
        if (!has(AM)) {
            if (forward_)
                listing_.line(xA, rowBottom_, xR_, rowBottom_);
            else
                listing_.line(xL_, rowBottom_, xA, rowBottom_);
            return;
        }
        const double yAM = atY(rowTop_ + rowHeight_ + H(AM) / 2);
        // AM's end that faces A: its left end when forward, its right end
        // when reversed.
        const double end = forward_ ? atX(columnB_.left) : atX(columnB_.width);
        if (!forward_ && type_.middleWireUp) {
            listing_.line(end, yAM, xA, yAM);
            listing_.line(xA, yAM, xA, rowBottom_);
        } else {
            listing_.line(xA, rowBottom_, xA, yAM);
            listing_.line(xA, yAM, end, yAM);
        }
    }

    const DiagramFrame& f_;
    const RowType& type_;
    const bool forward_;
    Listing listing_;
    std::array<long, ROLE_COUNT> member_{};  // member index per role, 0 when absent
    std::array<CellBox, ROLE_COUNT> box_{};
    Column columnA_, columnB_;
    double xL_ = 0, xR_ = 0, yM_ = 0;
    double rowHeight_ = 0, rowTop_ = 0;  // cells
    double rowMiddle_ = 0, rowBottom_ = 0;  // pixels
    bool caseD_ = true;  // the row's middle level with or below the lead height
};

}  // namespace

void pairRowLayout(const DiagramFrame& f, LayoutSink& sink) {
    if (f.mark != "∧" && f.mark != "∨") return;
    PairRow(f, rowTypeOf(f.typeChar)).draw(sink);
}

void linkedRowLayout(const DiagramFrame& f, LayoutSink& sink) {
    const bool forward = f.mark == "∧";
    if (!forward && f.mark != "∨") return;
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double xL = x + ux / 4, xR = x + w - ux / 4, yM = y + h / 2;
    const double Hr = maxOfTwo(f.H(2), maxOfTwo(f.H(1), f.H(3)));
    const double top = y + uy / 8, bottom = y + h - uy / 8;
    // From the left: the block whose middle post goes down, the link part,
    // the block whose middle post goes up (B, K, A forward; A, K, B reversed).
    const long left = forward ? 3 : 1, right = forward ? 1 : 3;
    const auto side = [&](long i) {
        const std::string& s = f.s(i == 1 ? 1 : 2);
        return forward ? s : mirrorSide(s);
    };
    const double wLeft = f.W(left), wLink = f.W(2), wRight = f.W(right);
    Listing listing(f);
    listing.leads();
    listing.line(xL, top, xL, y + (Hr / 2 + 1.0 / 8) * uy);
    listing.line(xR, bottom, xR, y + (Hr / 2 + 1.0 / 8) * uy);
    listing.block(0, f.m(right), xL + (wLeft + wLink) * ux, top, wRight * ux, Hr * uy, 0, side(right));
    listing.line(xL, top, xL + (wLeft + wLink + wRight / 2) * ux, top);
    listing.part(0, forward ? f.m(2) : f.flip(2), xL + wLeft * ux, top, wLink * ux, Hr * uy);
    listing.block(0, f.m(left), xL, top, wLeft * ux, Hr * uy, 1, side(left));
    listing.line(xR, bottom, xL + (wLeft / 2) * ux, bottom);
    listing.dot(xL, yM);
    listing.dot(xR, yM);
    listing.draw(sink);
}

}  // namespace tess
