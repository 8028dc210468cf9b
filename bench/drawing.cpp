// Putting the parts, the meters and the multimeter on the bench canvas.
#include "bench/bench.hpp"

namespace tess {

namespace {

// A slot of a picture table, or nothing for a slot the table does not have.
const ui::Picture* slotOf(const Table<ui::Picture>& pictures, long slot) {
    // Slots count from 1 to the table's size; slot 0, a negative slot or one past the size gives
    // null, so callers skip the drawing instead of indexing out of range.
    return slot >= 1 && slot <= pictures.size() ? &pictures[slot] : nullptr;
}

void drawSegment(ui::Canvas& canvas, const Segment& s) { canvas.line(s.x1, s.y1, s.x2, s.y2); }

void drawLead(ui::Canvas& canvas, const std::vector<WirePoint>& points) {
    // Joins each point to the one before it, so a lead with fewer than two points draws nothing.
    for (size_t i = 1; i < points.size(); ++i)
        canvas.line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

}  // namespace

void drawPictures(ui::Canvas& canvas, const PicturePlan& plan) {
    for (const PicturePlacement& p : plan) {
        // The fire slot takes its picture from fireImage rather than the component table; a slot
        // the table lacks is skipped.
        const ui::Picture* picture = p.slot == FIRE_SLOT ? &fireImage : slotOf(componentImages, p.slot);
        if (picture != nullptr) canvas.drawPicture(*picture, p.x, p.y, p.width, p.height, p.mode);
    }
}

void drawRheostat(ui::Canvas& canvas, int x, int y, int offset) {
    drawPictures(canvas, rheostatPictures(x, y, offset));
}

void drawComponent(ui::Canvas& canvas, ComponentRecord& part) {
    // The lamp state is settled before componentPictures reads the record, so the plan is chosen
    // from the settled record.
    settleLampState(part);
    drawPictures(canvas, componentPictures(part));
}

bool meterNeedle(const std::string& kind, int step, int x, int y, Segment& needle) {
    // A 单流计's steps are shifted by 30, so its raw steps -31..31 map to -1..61; for example, step
    // -5 becomes 25 and reads row 27.
    if (kind == "单流计") step += 30;
    if (step < -1 || step > 61) return false;
    // The table is indexed at step + 2, so the accepted range -1..61 uses rows 1..63.
    const Segment& row = needleSegmentTable[step + 2];
    needle = {x + row.x1, y + row.y1, x + row.x2, y + row.y2};
    return true;
}

void drawBenchMeter(ui::Canvas& canvas, const std::string& kind, int needleStep, int x, int y) {
    if (const ui::Picture* body = slotOf(componentImages, meterSlot(kind)))
        canvas.drawPicture(*body, x, y, 177, 165, ui::DrawMode::Opaque);
    canvas.setPenWidth(2);
    canvas.setPenColour(ui::RED);
    Segment needle;
    // An out-of-range step leaves the body drawn without a needle.
    if (meterNeedle(kind, needleStep, x, y, needle)) drawSegment(canvas, needle);
}

void drawMeter(ui::Canvas& canvas, ComponentRecord& meter, int hintFlag, MeterTexts& texts) {
    // settleMeter supplies the needle step and fills texts before the meter is drawn.
    const int step = settleMeter(meter, hintFlag, texts);
    drawBenchMeter(canvas, meter.kind, step, meter.x, meter.y);
}

void drawBenchPart(ui::Canvas& canvas, ComponentRecord& part, int hintFlag, MeterTexts& texts) {
    if (meterGroupOf(part.kind) != MeterGroup::none)
        drawMeter(canvas, part, hintFlag, texts);
    else
        drawComponent(canvas, part);
}

void drawBenchMultimeter(ui::Canvas& canvas) {
    const ComponentRecord& m = componentTable[multimeterIndex];
    const int x = m.x;
    const int y = m.y;
    if (const ui::Picture* body = slotOf(componentImages, 32))
        canvas.drawPicture(*body, x, y, 140, 251, ui::DrawMode::Opaque);
    if (const ui::Picture* knob = slotOf(benchSwitchImages, m.state))
        canvas.drawPicture(*knob, x + 37, y + 126, ui::DrawMode::Opaque);
    if (const ui::Picture* screw = slotOf(benchScrewImages, m.polarity))
        canvas.drawPicture(*screw, x + 61, y + 88, ui::DrawMode::Opaque);

    canvas.setPenStyle(ui::PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setPenColour(ui::RED);
    drawSegment(canvas, needleSegment(multimeterNeedleAngle(m), x + 69, y + 85, 65, 12));

    canvas.setPenColour(ui::BLACK);
    canvas.setPenWidth(wireWidth);
    // Each lead is drawn before its probe picture so the picture covers the lead's end; the red
    // probe comes last and lies over the black where they overlap.
    drawLead(canvas, probeLeadPoints(m, 2));
    if (const ui::Picture* black = slotOf(benchMultimeterImages, 1))
        canvas.drawPicture(*black, m.probe2X - 80, m.probe2Y - 80, ui::DrawMode::WhiteTransparent);

    canvas.setPenColour(ui::RED);
    canvas.setPenWidth(wireWidth);
    drawLead(canvas, probeLeadPoints(m, 1));
    if (const ui::Picture* red = slotOf(benchMultimeterImages, 2))
        canvas.drawPicture(*red, m.probe1X, m.probe1Y - 80, ui::DrawMode::WhiteTransparent);
}

}  // namespace tess
