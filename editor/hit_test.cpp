// Which part lies under a point of the bench: the rectangle of the part's
// picture as the bench draws it.
#include "editor/editor.hpp"

namespace tess {

namespace {

struct Size {
    int width = 0;
    int height = 0;
};

struct KindSize {
    const char* kind;
    Size size;
};

// The picture boxes of the kinds whose picture has one size.
constexpr KindSize KIND_SIZES[] = {
    {"开关", {153, 80}},   {"双掷", {206, 80}},   {"电灯", {153, 113}},   {"电铃", {154, 121}},
    {"电阻", {119, 24}},   {"电阻箱", {175, 112}}, {"变阻器", {208, 74}},  {"电动机", {165, 118}},
    {"二极管", {100, 158}}, {"接线柱", {140, 75}},  {"单流计", {177, 165}}, {"单流表", {177, 165}},
    {"双流表", {177, 165}}, {"单压表", {177, 165}}, {"双压表", {177, 165}}, {"多用表", {140, 251}},
};

// The source's picture by its type: the general source, one to four dry
// cells, one to three storage cells.
constexpr Size SOURCE_SIZES[] = {{75, 110}, {72, 34},   {144, 34},  {216, 34},
                                 {288, 34}, {220, 220}, {220, 220}, {220, 220}};

Size pictureSize(const ComponentRecord& part) {
    if (part.kind == "电源") {
        if (part.state >= 0 && part.state < static_cast<int32_t>(std::size(SOURCE_SIZES)))
            return SOURCE_SIZES[part.state];
        return {};
    }
    for (const KindSize& k : KIND_SIZES)
        if (part.kind == k.kind) return k.size;
    return {};
}

}  // namespace

bool componentHit(const ComponentRecord& part, int x, int y) {
    const Size size = pictureSize(part);
    return x >= part.x && x < part.x + size.width && y >= part.y && y < part.y + size.height;
}

}  // namespace tess
