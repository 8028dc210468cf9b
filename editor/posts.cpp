// Where wires end on the parts: the posts of every kind on its pictures.
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "model/kinds.hpp"

namespace tess {

namespace {

// One post on a picture: the point a wire ends at, relative to the
// picture's top-left corner, and how far around it a press takes the post.
// `lift` moves the post down on the pictures of the other polarity (the
// storage batteries stand their posts lower when the blue post is in front).
struct PostPlace {
    int x;
    int y;
    int reach;
    int lift;
};

// The posts of a kind's picture (of its source types firstState to
// lastState), in the order of the kind's post marks: left to right, except
// the rheostat's lower left, upper left, upper right, lower right.
struct PostLayout {
    const char* kind;
    int firstState;
    int lastState;
    int count;
    PostPlace posts[4];
};

constexpr int ANY = -1;

// Read off the carried pictures: each binding post's wire point lies where
// its stem meets its cap; the resistor's on its leads, the dry cells' on
// their end caps.
constexpr PostLayout POST_LAYOUTS[] = {
    {"电源", 0, 0, 2, {{21, 13, 9, 0}, {54, 13, 9, 0}}},
    {"电源", 1, 1, 2, {{3, 17, 8, 0}, {69, 17, 8, 0}}},
    {"电源", 2, 2, 2, {{3, 17, 8, 0}, {141, 17, 8, 0}}},
    {"电源", 3, 3, 2, {{3, 17, 8, 0}, {213, 17, 8, 0}}},
    {"电源", 4, 4, 2, {{3, 17, 8, 0}, {285, 17, 8, 0}}},
    {"电源", 5, 5, 2, {{42, 62, 10, 2}, {130, 72, 10, 4}}},
    {"电源", 6, 6, 2, {{128, 74, 10, 4}, {152, 60, 10, 2}}},
    {"电源", 7, 7, 2, {{94, 32, 10, 2}, {128, 73, 10, 4}}},
    {"开关", ANY, ANY, 2, {{16, 56, 9, 0}, {137, 56, 9, 0}}},
    {"双掷", ANY, ANY, 3, {{14, 56, 9, 0}, {103, 64, 9, 0}, {192, 56, 9, 0}}},
    {"电灯", ANY, ANY, 2, {{18, 90, 9, 0}, {135, 90, 9, 0}}},
    {"电铃", ANY, ANY, 2, {{22, 88, 9, 0}, {132, 88, 9, 0}}},
    {"电阻", ANY, ANY, 2, {{5, 12, 8, 0}, {114, 12, 8, 0}}},
    {"电阻箱", ANY, ANY, 2, {{18, 83, 9, 0}, {157, 83, 9, 0}}},
    {"变阻器", ANY, ANY, 4, {{11, 59, 8, 0}, {11, 12, 8, 0}, {197, 12, 8, 0}, {197, 59, 8, 0}}},
    {"电动机", ANY, ANY, 2, {{18, 94, 9, 0}, {147, 94, 9, 0}}},
    {"单流计", ANY, ANY, 2, {{50, 140, 10, 0}, {150, 140, 10, 0}}},
    {"单流表", ANY, ANY, 2, {{50, 140, 10, 0}, {150, 140, 10, 0}}},
    {"单压表", ANY, ANY, 2, {{50, 140, 10, 0}, {150, 140, 10, 0}}},
    {"双流表", ANY, ANY, 3, {{44, 140, 10, 0}, {100, 140, 10, 0}, {156, 140, 10, 0}}},
    {"双压表", ANY, ANY, 3, {{44, 140, 10, 0}, {100, 140, 10, 0}, {156, 140, 10, 0}}},
    {"接线柱", ANY, ANY, 1, {{70, 42, 14, 0}}},
    {"二极管", ANY, ANY, 2, {{22, 130, 9, 0}, {78, 130, 9, 0}}},
};

const PostLayout* layoutOf(const ComponentRecord& part) {
    for (const PostLayout& layout : POST_LAYOUTS) {
        if (part.kind != layout.kind) continue;
        if (layout.firstState == ANY || (part.state >= layout.firstState && part.state <= layout.lastState))
            return &layout;
    }
    return nullptr;
}

}  // namespace

std::vector<PostSpot> postSpots(const ComponentRecord& part) {
    std::vector<PostSpot> spots;
    const PostLayout* layout = layoutOf(part);
    if (layout == nullptr) return spots;
    const TextList marks = postMarks(part);
    if (marks.size() != layout->count) return spots;
    for (int i = 0; i < layout->count; ++i) {
        const PostPlace& place = layout->posts[i];
        PostSpot spot;
        spot.terminal = part.id + marks[i + 1];
        spot.position = i + 1;
        spot.anchor = {part.x + place.x, part.y + place.y + (part.polarity == 0 ? 0 : place.lift)};
        spot.left = spot.anchor.x - place.reach;
        spot.top = spot.anchor.y - place.reach;
        spot.right = spot.anchor.x + place.reach + 1;
        spot.bottom = spot.anchor.y + place.reach + 1;
        spots.push_back(spot);
    }
    return spots;
}

long postAt(int x, int y, PostSpot& post, long skip) {
    for (long i = componentTable.size(); i >= 1; --i) {
        if (i == skip) continue;
        for (const PostSpot& spot : postSpots(componentTable[i])) {
            if (x >= spot.left && x < spot.right && y >= spot.top && y < spot.bottom) {
                post = spot;
                return i;
            }
        }
    }
    return 0;
}

}  // namespace tess
