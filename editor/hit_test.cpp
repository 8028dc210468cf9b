// Which part lies under a point of the bench: the rectangle of the part's
// picture as the bench draws it; and the box all of a part takes there.
#include <algorithm>

#include "bench/bench.hpp"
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

ui::Rect probeBox(const ComponentRecord& multimeter, int probe) {
    // The 81-pixel pictures rise from their tips, the red one to the right,
    // the black one to the left.
    if (probe == 1)
        return {multimeter.probe1X, multimeter.probe1Y - 80, multimeter.probe1X + 81, multimeter.probe1Y + 1};
    return {multimeter.probe2X - 80, multimeter.probe2Y - 80, multimeter.probe2X + 1, multimeter.probe2Y + 1};
}

ui::Rect benchBox(const ComponentRecord& part) {
    const Size size = pictureSize(part);
    ui::Rect box{part.x, part.y, part.x + size.width, part.y + size.height};
    auto take = [&box](int left, int top, int right, int bottom) {
        box.left = std::min(box.left, left);
        box.top = std::min(box.top, top);
        box.right = std::max(box.right, right);
        box.bottom = std::max(box.bottom, bottom);
    };
    // The label stands above the picture, within its width.
    box.top = std::min(box.top, labelPosition(part).y);
    if (part.kind == "多用表") {
        // The probes, and their leads drawn with the wire pen.
        for (int probe : {1, 2}) {
            const ui::Rect p = probeBox(part, probe);
            take(p.left, p.top, p.right, p.bottom);
        }
        const int pen = (wireWidth + 1) / 2;
        for (int lead : {1, 2})
            for (const WirePoint& p : probeLeadPoints(part, lead))
                take(p.x - pen, p.y - pen, p.x + pen + 1, p.y + pen + 1);
    }
    return box;
}

}  // namespace tess
