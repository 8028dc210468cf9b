// Listings: a layout's child draws, wires and dots, drawn as listed or
// mirrored.
#include <cstdio>
#include <cstdlib>

#include "diagram/drawing/layout.hpp"

namespace tess {

// Records a PART child with no side and postLeadDown 0; draw() later emits the children in listing
// order unless a childOrder is given.
void Listing::part(int id, const std::string& item, double X, double Y, double CW, double CH) {
    ops_.push_back({Op::CHILD, PART, id, item, "", X, Y, CW, CH, 0});
}

void Listing::block(int id, const std::string& item, double X, double Y, double CW, double CH,
                    int32_t postLeadDown, const std::string& side) {
    ops_.push_back({Op::CHILD, BLOCK, id, item, side, X, Y, CW, CH, postLeadDown});
}

void Listing::fixed(int id, const std::string& item, double X, double Y, double CW, double CH,
                    int32_t postLeadDown, const std::string& side) {
    ops_.push_back({Op::CHILD, FIXED, id, item, side, X, Y, CW, CH, postLeadDown});
}

// Two stubs a quarter unit long at the frame's vertical middle, each running inward from the left
// or the right edge.
void Listing::leads() {
    const DiagramFrame& f = frame_;
    const double ym = f.y + f.h / 2;
    line(f.x, ym, f.x + f.unitX / 4, ym);
    line(f.x + f.w, ym, f.x + f.w - f.unitX / 4, ym);
}

void Listing::line(Coord x1, Coord y1, Coord x2, Coord y2) {
    Op op;
    op.op = Op::LINE;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    ops_.push_back(op);
}

void Listing::dot(Coord x, Coord y) {
    Op op;
    op.op = Op::DOT;
    op.x1 = x;
    op.y1 = y;
    ops_.push_back(op);
}

// Mirroring reflects the child's box, not its corner. For example, with frame x=0, w=100, a child
// at X=10 with CW=20 becomes X=100-10-20=70, so it spans 70..90. A mirrored PART swaps its item
// through otherEnd and a mirrored BLOCK its side. A vertical mirror flips postLeadDown between 0
// and 1 for blocks only and keeps any other value.
ChildDraw Listing::placed(const Op& op, bool mirrorX, bool mirrorY) const {
    const DiagramFrame& f = frame_;
    ChildDraw d{op.item, 0, 0, op.CW, op.CH, op.postLeadDown, op.side};
    double X = op.X, Y = op.Y;
    if (mirrorX) {
        X = 2.0 * f.x + f.w - op.X - op.CW;
        if (op.kind == PART) d.item = otherEnd(op.item);
        if (op.kind == BLOCK) d.side = mirrorSide(op.side);
    }
    if (mirrorY) {
        Y = 2.0 * f.y + f.h - op.Y - op.CH;
        if (op.kind == BLOCK && (op.postLeadDown == 0 || op.postLeadDown == 1))
            d.postLeadDown = 1 - op.postLeadDown;
    }
    // static_cast truncates toward zero, so fractional positions lose their fraction here.
    d.x = static_cast<int32_t>(X);
    d.y = static_cast<int32_t>(Y);
    return d;
}

[[noreturn]] static void fatalListing(const char* what, int id) {
    std::fprintf(stderr, "fatal: a diagram layout %s (child %d)\n", what, id);
    std::fflush(stderr);
    std::abort();
}

// ABSOLUTE values ignore mirroring. REAL values reflect about the frame centre, so x=0, w=100,
// v=30 gives 70. Any other from is a child id, and the result is measured from that child's placed
// corner.
int Listing::resolve(const Coord& c, bool horizontal, bool mirrorX, bool mirrorY) const {
    const DiagramFrame& f = frame_;
    if (c.from == Coord::ABSOLUTE) return static_cast<int>(c.value);
    if (c.from == Coord::REAL) {
        double v = c.value;
        if (horizontal && mirrorX) v = 2.0 * f.x + f.w - v;
        if (!horizontal && mirrorY) v = 2.0 * f.y + f.h - v;
        return static_cast<int>(v);
    }
    // The first CHILD op with a matching id is used. The listing aborts if there is none.
    for (const Op& op : ops_) {
        if (op.op == Op::CHILD && op.id == c.from) {
            const ChildDraw d = placed(op, mirrorX, mirrorY);
            return static_cast<int>((horizontal ? d.x : d.y) + c.value);
        }
    }
    fatalListing("measures from a child it does not draw", c.from);
}

// Lines and dots keep their listing positions, while childOrder only decides which child fills
// each CHILD slot, in listing order.
void Listing::draw(LayoutSink& sink, bool mirrorX, bool mirrorY, const std::vector<int>& childOrder) const {
    std::vector<const Op*> children;
    if (!childOrder.empty()) {
        size_t slots = 0;
        for (const Op& op : ops_) slots += op.op == Op::CHILD;
        // The order must name exactly as many children as the listing has; otherwise the program
        // aborts. This check also keeps nextChild inside children below.
        if (slots != childOrder.size()) fatalListing("orders another number of children", 0);
        for (int id : childOrder) {
            const Op* found = nullptr;
            // The loop runs to the end without stopping, so the last CHILD op with the id wins.
            for (const Op& op : ops_)
                if (op.op == Op::CHILD && op.id == id) found = &op;
            if (!found) fatalListing("orders a child it does not draw", id);
            children.push_back(found);
        }
    }
    size_t nextChild = 0;
    for (const Op& op : ops_) {
        switch (op.op) {
            case Op::CHILD: {
                const Op& drawn = childOrder.empty() ? op : *children[nextChild++];
                sink.child(placed(drawn, mirrorX, mirrorY));
                break;
            }
            case Op::LINE:
                // Horizontal coordinates resolve with mirrorX and vertical ones with mirrorY.
                sink.line(resolve(op.x1, true, mirrorX, mirrorY), resolve(op.y1, false, mirrorX, mirrorY),
                          resolve(op.x2, true, mirrorX, mirrorY), resolve(op.y2, false, mirrorX, mirrorY));
                break;
            case Op::DOT:
                sink.dot(resolve(op.x1, true, mirrorX, mirrorY), resolve(op.y1, false, mirrorX, mirrorY));
                break;
        }
    }
}

}  // namespace tess
