// Which picture shows a part of each kind and state, where and how, and
// putting it on the canvas.
#include "bench/bench.hpp"

namespace tess {

namespace {

using ui::DrawMode;
constexpr DrawMode OPAQUE = DrawMode::Opaque;
constexpr DrawMode CLEAR = DrawMode::WhiteTransparent;

// Size of the flame picture.
constexpr int FIRE_WIDTH = 35;
constexpr int FIRE_HEIGHT = 57;

// A single placement at the part's own position.
PicturePlan one(int slot, const ComponentRecord& p, int width, int height, DrawMode mode = OPAQUE) {
    return {{slot, p.x, p.y, width, height, mode}};
}

// The slot in `first` + value for a value in 0..count-1; no picture outside.
PicturePlan byValue(int first, int value, int count, const ComponentRecord& p, int width, int height) {
    // E.g. byValue(3, 1, 2, ...) gives slot 4, while a value of 2 gives an empty plan.
    if (value < 0 || value >= count) return {};
    return one(first + value, p, width, height);
}

// An energised lamp shows slots 5 to 10 by its state. An unenergised one shows slot 10 in state 5
// and slot 5 otherwise. Any other energised value shows nothing.
PicturePlan lampPictures(const ComponentRecord& p) {
    if (p.energised == 1) return byValue(5, p.state, 6, p, 153, 113);
    if (p.energised == 0) return one(p.state == 5 ? 10 : 5, p, 153, 113);
    return {};
}

// Frames 1 to 4 of the motor with the same id give slots 14 to 17; a part with no such motor draws
// nothing.
PicturePlan motorPictures(const ComponentRecord& p) {
    for (const MotorRecord& motor : motorList)
        if (motor.id == p.id) return byValue(14, motor.frame - 1, 4, p, 165, 118);
    return {};
}

// Voltage 0, 1 or 2 picks base 38, 42 or 46. Polarity adds 0 or 2, and a non-zero state adds 1,
// e.g. voltage 1, polarity 1 and state 3 give slot 45.
PicturePlan diodePictures(const ComponentRecord& p) {
    int base = 0;
    if (nearlyEqual(p.voltage, 0))
        base = 38;
    else if (nearlyEqual(p.voltage, 1))
        base = 42;
    else if (nearlyEqual(p.voltage, 2))
        base = 46;
    if (base == 0 || p.polarity < 0 || p.polarity > 1) return {};
    return one(base + 2 * p.polarity + (p.state == 0 ? 0 : 1), p, 100, 158);
}

// A source type's body and its two flame positions for each polarity.
struct SourceLook {
    int slot;         // polarity 0
    int otherSlot;    // any other polarity
    int width;
    int height;
    DrawMode mode;
    // Offsets from the part's x and y.
    int fire[2][2][2];  // [polarity 0 / other][first / second][dx, dy]
    bool fireFirst;     // the flames lie under the body
};

// Indexed by the source's state, 0 to 7.
const SourceLook SOURCE_LOOKS[8] = {
    {1, 2, 75, 110, OPAQUE, {{{4, -52}, {37, -52}}, {{4, -52}, {37, -52}}}, false},
    {23, 27, 72, 34, CLEAR, {{{-17, -38}, {55, -38}}, {{-17, -38}, {55, -38}}}, true},
    {24, 28, 144, 34, CLEAR, {{{-17, -38}, {127, -38}}, {{-17, -38}, {127, -38}}}, true},
    {25, 29, 216, 34, CLEAR, {{{-17, -38}, {199, -38}}, {{-17, -38}, {199, -38}}}, true},
    {26, 30, 288, 34, CLEAR, {{{-17, -38}, {272, -38}}, {{-17, -38}, {272, -38}}}, true},
    {50, 53, 220, 220, CLEAR, {{{111, 7}, {26, -5}}, {{111, 11}, {26, -3}}}, false},
    {51, 54, 220, 220, CLEAR, {{{111, 7}, {135, -7}}, {{111, 11}, {135, -5}}}, false},
    {52, 55, 220, 220, CLEAR, {{{111, 7}, {77, -35}}, {{111, 11}, {77, -33}}}, false},
};

PicturePlan sourcePictures(const ComponentRecord& p) {
    if (p.state < 0 || p.state > 7) return {};
    const SourceLook& look = SOURCE_LOOKS[p.state];
    const int side = p.polarity == 0 ? 0 : 1;
    PicturePlan body = one(side == 0 ? look.slot : look.otherSlot, p, look.width, look.height, look.mode);
    // Flames are added only when shortCircuit and fireEffectOn are both 1.
    if (shortCircuit != 1 || fireEffectOn != 1) return body;

    PicturePlan plan;
    for (const auto& at : look.fire[side])
        plan.push_back({FIRE_SLOT, p.x + at[0], p.y + at[1], FIRE_WIDTH, FIRE_HEIGHT, CLEAR});
    // Plans draw in order. With fireFirst the body is appended and covers the flames; otherwise it
    // goes first and the flames lie on it.
    plan.insert(look.fireFirst ? plan.end() : plan.begin(), body.begin(), body.end());
    return plan;
}

}  // namespace

// The slider's picture starts offset + 36 to the right, e.g. offset 10 puts it at x + 46.
PicturePlan rheostatPictures(int x, int y, int offset) {
    return {{12, x, y, 208, 74, OPAQUE}, {13, x + offset + 36, y, 33, 32, CLEAR}};
}

// Changes the record: an unenergised lamp drops back to state 0 unless it is in state 5.
void settleLampState(ComponentRecord& part) {
    if (part.kind == "电灯" && part.energised == 0 && part.state != 5) part.state = 0;
}

// Unknown kinds get an empty plan, so nothing is drawn for them.
PicturePlan componentPictures(const ComponentRecord& p) {
    const std::string& kind = p.kind;
    if (kind == "开关") return byValue(3, p.state, 2, p, 153, 80);
    if (kind == "双掷") return byValue(33, p.state, 4, p, 206, 80);
    if (kind == "电灯") return lampPictures(p);
    if (kind == "电铃") return one(37, p, 154, 121);
    if (kind == "电阻") return one(11, p, 119, 24);
    if (kind == "电阻箱") return one(31, p, 175, 112);
    if (kind == "变阻器") return rheostatPictures(p.x, p.y, p.state);
    if (kind == "电动机") return motorPictures(p);
    if (kind == "二极管") return diodePictures(p);
    if (kind == "接线柱") return one(56, p, 140, 75);
    if (kind == "电源") return sourcePictures(p);
    return {};
}

void drawPictures(ui::Canvas& canvas, const PicturePlan& plan) {
    for (const PicturePlacement& p : plan) {
        // FIRE_SLOT takes fireImage; a slot with no picture is skipped.
        const ui::Picture* picture = p.slot == FIRE_SLOT ? &fireImage : slotPicture(componentImages, p.slot);
        if (picture != nullptr) canvas.drawPicture(*picture, p.x, p.y, p.width, p.height, p.mode);
    }
}

void drawRheostat(ui::Canvas& canvas, int x, int y, int offset) {
    drawPictures(canvas, rheostatPictures(x, y, offset));
}

void drawComponent(ui::Canvas& canvas, ComponentRecord& part) {
    // Settled first so the lamp's picture follows its corrected state.
    settleLampState(part);
    drawPictures(canvas, componentPictures(part));
}

// Only meters use hintFlag and texts; every other part is drawn from its pictures alone.
void drawBenchPart(ui::Canvas& canvas, ComponentRecord& part, int hintFlag, MeterTexts& texts) {
    if (meterGroupOf(part.kind) != MeterGroup::none)
        drawMeter(canvas, part, hintFlag, texts);
    else
        drawComponent(canvas, part);
}

}  // namespace tess
