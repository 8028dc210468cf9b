// The bench pictures of the ordinary parts: sources, switches, lamps, the
// resistor, the rheostat, the motor, the bell, the diodes, the terminal post
// and the flame.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

#include "artwork.hpp"

namespace art {

namespace {

// Draws the sign as stroked bars, not as lettering: a horizontal bar `size` long centred on c,
// plus a vertical bar of the same length when `plus` is set. The pen width is size / 5 but never
// below 1.5 px, so the 6 px signs on the dry cells (6 / 5 = 1.2) come out 1.5 px wide. FlatCap
// keeps each bar exactly `size` long. save/restore leaves the caller's pen as it was.
void signText(QPainter& p, QPointF c, bool plus, double size, QColor colour) {
    p.save();
    p.setPen(QPen(colour, std::max(1.5, size / 5), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - QPointF(size / 2, 0), c + QPointF(size / 2, 0));
    if (plus) p.drawLine(c - QPointF(0, size / 2), c + QPointF(0, size / 2));
    p.restore();
}

// A brass strip lying on a board from a to b.
void brassStrip(QPainter& p, QPointF a, QPointF b, double w) {
    // Three strokes along the same line build the strip. First comes a dark outline 1.6 px wider
    // than w, then the brass body of width w, then a thin highlight (0.3 w) raised by 0.2 w. Each
    // stroke paints over the one before, so the order matters: reversing it would hide the body
    // and the highlight. For w = 4 the outline is 5.6 px wide and the highlight is 1.2 px wide,
    // shifted up 0.8 px.
    p.save();
    p.setPen(QPen(QColor(120, 92, 34), w + 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(210, 176, 90), w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(240, 216, 150), w * 0.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a - QPointF(0, w * 0.2), b - QPointF(0, w * 0.2));
    p.restore();
}

// ---- 1, 2: the general DC source ----
QImage dcSource(bool plusLeft) {
    // Slots 1 and 2 on a 75 x 110 opaque canvas. plusLeft decides which of the two posts (x 21 or
    // x 54) is the red positive one. The signs, their colours and the post caps all follow that
    // choice. The shadow is painted first so the case covers its top part.
    QImage img = opaqueCanvas(75, 110);
    QPainter p(&img);
    antialias(p);
    groundShadow(p, QRectF(2, 100, 72, 10), 70);
    // Case: top face and front.
    QPainterPath top;
    // The lid is a trapezoid from y 12 to y 24. It is narrower at the back (x 10) than at the
    // front (x 4), so the case reads as seen slightly from above. The front rectangle starts at
    // the same y 24 so the two faces meet without a gap.
    top.moveTo(4, 24); top.lineTo(10, 12); top.lineTo(70, 12); top.lineTo(71, 24); top.closeSubpath();
    p.setPen(QPen(QColor(70, 78, 90), 1));
    // Both end points share x = 0, so this gradient runs only vertically and is lighter at the
    // back edge of the lid.
    const QLinearGradient tg = ramp(QPointF(0, 12), QPointF(0, 24),
        {{0, QColor(190, 198, 210)},
         {1, QColor(160, 170, 184)}});
    p.setBrush(tg);
    p.drawPath(top);
    // This gradient runs horizontally across the front and is brightest at 40 % of the width,
    // which makes the metal case look rounded.
    const QLinearGradient fg = ramp(QPointF(0, 24), QPointF(75, 24),
        {{0, QColor(120, 132, 150)},
         {0.4, QColor(150, 162, 180)},
         {1, QColor(104, 114, 130)}});
    p.setBrush(fg);
    p.drawRoundedRect(QRectF(4, 24, 67, 82), 3, 3);
    // Face plate.
    p.setBrush(QColor(44, 50, 60));
    p.drawRoundedRect(QRectF(10, 32, 55, 66), 3, 3);
    // The label sits near the top of the face plate, which spans y 32 to 98, leaving room for the
    // knob and the signs below it.
    centredText(p, QPointF(37.5, 40.5), QStringLiteral("DC"), sansFont(11, true), QColor(235, 235, 235));
    // Voltage knob with a scale.
    QPointF kc(37.5, 64);
    p.setPen(QPen(QColor(220, 220, 220), 1));
    // Draws seven ticks at 40 degree steps from 150 to 390 degrees (390 is 30), between radii 12
    // and 15. That makes a 240 degree scale with its gap at the bottom, since y points down. The
    // knob body has radius 9, so the ticks stand clear of it.
    for (int i = 0; i <= 6; ++i) {
        QPointF a = polar(kc, 12, 150 + i * 40), b = polar(kc, 15, 150 + i * 40);
        p.drawLine(a, b);
    }
    // The gradient's focus is set 3 px up and to the left of the knob centre, so the lit side of
    // the knob faces the top left.
    QRadialGradient kg(kc - QPointF(3, 3), 12);
    kg.setColorAt(0, QColor(110, 110, 116));
    kg.setColorAt(1, QColor(20, 20, 22));
    p.setBrush(kg);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(kc, 9, 9);
    p.setPen(QPen(QColor(240, 240, 240), 1.6));
    // With y down, 250 degrees points up and a little to the left. The pointer stops at radius 8,
    // just inside the knob's edge at radius 9.
    p.drawLine(kc, polar(kc, 8, 250));
    // Plus and minus under the posts.
    double lx = 21, rx = 54;
    // Each post gets a sign beneath it. The positive post gets a red plus and the other a light
    // grey minus. The left sign uses plusLeft as its plus flag and the right sign uses its
    // inverse.
    signText(p, QPointF(lx, 88), plusLeft, 8, plusLeft ? QColor(255, 80, 70) : QColor(230, 230, 230));
    signText(p, QPointF(rx, 88), !plusLeft, 8, plusLeft ? QColor(230, 230, 230) : QColor(255, 80, 70));
    // Posts on the lid.
    bindingPost(p, lx, 21, 0.8, plusLeft ? Cap::Red : Cap::Black);
    bindingPost(p, rx, 21, 0.8, plusLeft ? Cap::Black : Cap::Red);
    return img;
}

// ---- knife switches ----
void knifeBlade(QPainter& p, QPointF pivot, double length, double angleDeg) {
    // angleDeg: direction from the pivot to the free end (180 = left, lying).
    QPointF end = polar(pivot, length, angleDeg);
    p.save();
    p.setPen(QPen(QColor(100, 100, 108), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, end);
    p.setPen(QPen(QColor(205, 208, 216), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, end);
    p.setPen(QPen(QColor(250, 250, 252, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot + QPointF(0, -1), end + QPointF(0, -1));
    // Insulating handle at the free end, standing up from the blade.
    double up = angleDeg + 90;  // perpendicular, upwards when the blade lies
    if (std::cos(angleDeg * M_PI / 180) > 0) up = angleDeg - 90;
    // The handle runs from 3 px to 17 px beyond the blade's end, so it is 14 px long. It is drawn
    // as a black outline, a grey core and a highlight offset 1.5 px to the left.
    QPointF hb = polar(end, 3, up), ht = polar(end, 17, up);
    p.setPen(QPen(QColor(20, 20, 20), 8.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hb, ht);
    p.setPen(QPen(QColor(70, 70, 76), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hb, ht);
    p.setPen(QPen(QColor(140, 140, 150), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hb + QPointF(-1.5, 0), ht + QPointF(-1.5, 0));
    p.restore();
}

// Draws a 12 x 15 brass block centred on the pivot horizontally, reaching 5 px above it and 10 px
// below, with a dark pin of radius 2 at the pivot. The switches draw it before the blade so the
// blade lies across it.
void hingeBlock(QPainter& p, QPointF pivot) {
    p.save();
    p.setPen(QPen(QColor(110, 84, 30), 1));
    const QLinearGradient g = ramp(QPointF(pivot.x() - 7, 0), QPointF(pivot.x() + 7, 0),
        {{0, QColor(150, 116, 44)},
         {0.4, QColor(232, 200, 120)},
         {1, QColor(140, 106, 40)}});
    p.setBrush(g);
    p.drawRect(QRectF(pivot.x() - 6, pivot.y() - 5, 12, 15));
    p.setBrush(QColor(90, 70, 30));
    p.drawEllipse(pivot, 2, 2);
    p.restore();
}

// Draws two upright jaws 4 px wide with a 4 px gap between them (x c-2 to c+2), joined by a bottom
// bar from y c+6 to c+10. A closed blade lying at c's height passes through the gap.
void clip(QPainter& p, QPointF c) {
    p.save();
    p.setPen(QPen(QColor(110, 84, 30), 1));
    const QLinearGradient g = ramp(QPointF(c.x() - 6, 0), QPointF(c.x() + 6, 0),
        {{0, QColor(150, 116, 44)},
         {0.5, QColor(232, 200, 120)},
         {1, QColor(140, 106, 40)}});
    p.setBrush(g);
    p.drawRect(QRectF(c.x() - 6, c.y() - 8, 4, 18));
    p.drawRect(QRectF(c.x() + 2, c.y() - 8, 4, 18));
    p.drawRect(QRectF(c.x() - 6, c.y() + 6, 12, 4));
    p.restore();
}

// Slots 3 (open) and 4 (closed). The pivot is at x 108 and the clip at x 50, exactly 58 px apart.
// A blade of length 58 lying at 180 degrees therefore ends inside the clip, and the open blade is
// raised 30 degrees instead. The drawing order (board, strips, clip, hinge, blade, posts) lets the
// blade cover the clip and the hinge.
QImage knifeSwitch(bool closed) {
    QImage img = opaqueCanvas(153, 80);
    QPainter p(&img);
    antialias(p);
    groundShadow(p, QRectF(2, 70, 150, 10), 60);
    woodBoard(p, QRectF(2, 38, 149, 32), 8, 3);
    QPointF pivot(108, 50), clipAt(50, 50);
    // Each strip runs from a post at the board's end to just short of the part it connects: the
    // clip (x 44) on the left and the hinge (x 114) on the right.
    brassStrip(p, QPointF(16, 60), QPointF(44, 57), 4);
    brassStrip(p, QPointF(137, 60), QPointF(114, 57), 4);
    clip(p, clipAt);
    hingeBlock(p, pivot);
    knifeBlade(p, pivot, 58, closed ? 180 : 210);
    bindingPost(p, 16, 64, 0.8, Cap::Brass);
    bindingPost(p, 137, 64, 0.8, Cap::Brass);
    return img;
}

// Slots 33 to 36. `state` indexes `angles` directly, so only 0 to 3 are valid. Both clips (x 45
// and 161) are 58 px from the central pivot. The blade therefore reaches the left clip at 180 and
// the right clip at 0. 210 and 330 are the blade raised 30 degrees over the left or the right
// side.
QImage doubleThrow(int state) {
    QImage img = opaqueCanvas(206, 80);
    QPainter p(&img);
    antialias(p);
    groundShadow(p, QRectF(2, 70, 202, 10), 60);
    woodBoard(p, QRectF(2, 38, 202, 32), 8, 5);
    QPointF pivot(103, 48), left(45, 48), right(161, 48);
    brassStrip(p, QPointF(14, 60), QPointF(39, 56), 4);
    brassStrip(p, QPointF(192, 60), QPointF(167, 56), 4);
    // This strip runs from the hinge down to a third, slightly smaller post (scale 0.75, foot y
    // 72) in front of the board's middle, the terminal shared by both throws.
    brassStrip(p, QPointF(103, 66), QPointF(103, 56), 4);
    clip(p, left);
    clip(p, right);
    hingeBlock(p, pivot);
    const double angles[4] = {210, 180, 330, 0};
    knifeBlade(p, pivot, 58, angles[state]);
    bindingPost(p, 14, 64, 0.8, Cap::Brass);
    bindingPost(p, 103, 72, 0.75, Cap::Brass);
    bindingPost(p, 192, 64, 0.8, Cap::Brass);
    return img;
}

// ---- 5 to 10: the lamp ----
// The bench draws the lamp opaque, so its glow is drawn into a layer of its
// own that fades to nothing towards the picture's border (full strength from
// 26 px inside): the picture ends in pure white on every side, with no edge.
QImage glowOnWhite(int w, int h, const std::function<void(QPainter&)>& paint) {
    // `paint` draws into a transparent layer. Each pixel of the layer is then laid over white,
    // weighted by its own alpha times a fade that depends on its distance to the nearest border.
    // The conversion to non-premultiplied ARGB32 makes qRed and the other channel functions return
    // the straight colour, which the mix below assumes.
    QImage layer = transparentCanvas(w, h);
    {
        QPainter p(&layer);
        antialias(p);
        paint(p);
    }
    layer = layer.convertToFormat(QImage::Format_ARGB32);
    QImage out = opaqueCanvas(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // `edge` is the pixel's distance to the nearest border, 0 for the outermost row and
            // column.
            const double edge = std::min({x, y, w - 1 - x, h - 1 - y});
            // t is 0 for edge values up to 1 and reaches 1 at edge 26. The factor t·t·(3 - 2t)
            // then eases in and out. For example, edge 6 gives t 0.2 and a factor of 0.104, and
            // edge 13.5 gives t 0.5 and a factor of 0.5.
            const double t = std::clamp((edge - 1) / 25.0, 0.0, 1.0);
            const double a = qAlpha(in[x]) / 255.0 * t * t * (3 - 2 * t);
            // Blends a channel with white by weight a: a = 0 gives 255 and a = 1 gives c. For
            // example, c 150 at a 0.5 gives 255 - 52.5 = 202.5, which lround makes 203.
            auto mix = [a](int c) { return int(std::lround(255 + (c - 255) * a)); };
            o[x] = qRgb(mix(qRed(in[x])), mix(qGreen(in[x])), mix(qBlue(in[x])));
        }
    }
    return out;
}

// Slots 5 to 10 in level order. The glow layer returns an opaque white canvas, and the lamp is
// then painted on it with a second painter, so the glow fades at the borders while the lamp does
// not. For levels 0 and 5 the lambda draws nothing, and the canvas stays plain white.
QImage lamp(int level) {  // 0 unlit, 1..4 glowing, 5 burnt
    const QPointF bulb(76, 40);
    const double R = 21;  // the glass globe
    const bool glowing = level >= 1 && level <= 4;
    QImage img = glowOnWhite(153, 113, [&](QPainter& p) {
        if (!glowing) return;
        // A soft halo that grows and whitens with the level; the dazzling
        // lamp adds rays.
        const double reach[5] = {0, 36, 54, 76, 104};
        const int strength[5] = {0, 90, 160, 220, 255};
        const int a = strength[level];
        QRadialGradient halo(bulb, reach[level]);
        halo.setColorAt(0, QColor(255, 240, 150, a));
        // The halo's alpha falls through full, three quarters, a quarter and zero. At level 2 (a =
        // 160) that gives 160, 120, 40 and 0 from the centre outwards.
        halo.setColorAt(0.35, QColor(255, 228, 100, a * 3 / 4));
        halo.setColorAt(0.7, QColor(255, 236, 130, a / 4));
        halo.setColorAt(1, QColor(255, 240, 150, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(bulb, reach[level], reach[level]);
        if (level == 4) {
            // Draws sixteen rays every 22.5 degrees, offset by 11 degrees so none is exactly
            // horizontal or vertical. Each ray runs from just outside the globe (R + 3) to R + 30
            // and fades to transparent.
            for (int i = 0; i < 16; ++i) {
                double ang = i * 22.5 + 11;
                const QLinearGradient rg = ramp(polar(bulb, R + 3, ang), polar(bulb, R + 30, ang),
                    {{0, QColor(255, 214, 60, 230)},
                     {1, QColor(255, 214, 60, 0)}});
                p.setPen(QPen(QBrush(rg), 2.4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(polar(bulb, R + 3, ang), polar(bulb, R + 30, ang));
            }
        }
    });
    QPainter p(&img);
    antialias(p);
    groundShadow(p, QRectF(4, 102, 146, 10), 60);
    woodBoard(p, QRectF(3, 78, 147, 25), 9, 7);
    brassStrip(p, QPointF(18, 94), QPointF(60, 88), 3.5);
    brassStrip(p, QPointF(135, 94), QPointF(92, 88), 3.5);
    // Porcelain socket and brass cap.
    p.setPen(QPen(QColor(150, 150, 150), 1));
    const QLinearGradient sg = ramp(QPointF(58, 0), QPointF(94, 0),
        {{0, QColor(190, 190, 186)},
         {0.4, QColor(250, 250, 246)},
         {1, QColor(170, 170, 166)}});
    p.setBrush(sg);
    p.drawRoundedRect(QRectF(58, 72, 36, 18), 4, 4);
    const QLinearGradient cg = ramp(QPointF(64, 0), QPointF(88, 0),
        {{0, QColor(140, 110, 50)},
         {0.4, QColor(235, 205, 130)},
         {1, QColor(130, 100, 40)}});
    p.setBrush(cg);
    p.setPen(QPen(QColor(100, 76, 30), 1));
    p.drawRect(QRectF(65, 58, 22, 15));
    p.setPen(QPen(QColor(120, 92, 40), 1));
    // The cap's thread lines fall 1.5 px across its width. y values of 61, 64, 67 and 70 give four
    // lines.
    for (double y = 61; y < 72; y += 3) p.drawLine(QPointF(65, y), QPointF(87, y + 1.5));
    // Glass bulb.
    QPainterPath glass;
    glass.addEllipse(bulb, R, R);
    QPainterPath neck;
    // The neck runs from 10 px below the globe's centre down to y 59, just inside the brass cap,
    // which starts at y 58. Its height is 59 - 40 - 10 = 9 px. Uniting it with the circle gives
    // one outline, so the glass's stroke has no seam between the globe and the neck.
    neck.addRect(QRectF(67, bulb.y() + 10, 18, 59 - bulb.y() - 10));
    glass = glass.united(neck);
    QRadialGradient gg(bulb - QPointF(7, 7), 27);
    if (level == 5) {
        gg.setColorAt(0, QColor(214, 212, 204));
        gg.setColorAt(1, QColor(132, 128, 120));
    } else if (level == 0) {
        gg.setColorAt(0, QColor(250, 250, 252));
        gg.setColorAt(1, QColor(200, 208, 216));
    } else {
        // These tables are indexed by level 1 to 4. Entry 0 is empty because levels 0 and 5 are
        // handled in the branches above.
        const QColor inner[5] = {{}, {255, 236, 214}, {255, 232, 160}, {255, 246, 180}, {255, 255, 240}};
        const QColor outer[5] = {{}, {226, 204, 178}, {250, 212, 110}, {255, 232, 120}, {255, 246, 180}};
        gg.setColorAt(0, inner[level]);
        gg.setColorAt(1, outer[level]);
    }
    p.setPen(QPen(level == 5 ? QColor(70, 66, 60) : QColor(150, 150, 150), 1.2));
    p.setBrush(gg);
    p.drawPath(glass);
    // Stem and filament.
    const QPointF fl(bulb.x() - 8, bulb.y() - 1), fr(bulb.x() + 8, bulb.y() - 1);
    p.setPen(QPen(QColor(120, 120, 120), 1.2));
    p.drawLine(QPointF(72, 58), fl);
    p.drawLine(QPointF(80, 58), fr);
    // For glowing levels the red channel is 255, green is 90 + 40·level and blue is 20 + 55·(level
    // - 1). Level 1 gives (255, 130, 20) and level 4 gives (255, 250, 185), running from orange to
    // nearly white. The pen widens from 1.6 px to 2.8 px with the level.
    QColor fil = level == 0 ? QColor(90, 90, 90)
               : level == 5 ? QColor(40, 36, 32)
                            : QColor(255, 90 + 40 * level, 20 + 55 * (level - 1));
    p.setPen(QPen(fil, glowing ? 1.2 + 0.4 * level : 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath coil;
    coil.moveTo(fl);
    const int turns = 6;
    // Builds the coil from 24 segments across the 16 px between the supports. The y offset follows
    // sin(i·π/2), cycling through -2.5, 0, +2.5 and 0, shifted up 2 px, so every four segments
    // make one zigzag and six turns result. The path is always built but drawn only when the
    // filament is whole.
    for (int i = 1; i <= turns * 4; ++i) {
        double t = double(i) / (turns * 4);
        coil.lineTo(fl.x() + (fr.x() - fl.x()) * t, fl.y() - 2.5 * std::sin(i * M_PI / 2) - 2);
    }
    if (level == 5) {
        // Soot on the glass, then the broken filament: two coiled stubs
        // hanging from the supports with a clear gap between them.
        const QPointF sootAt = bulb - QPointF(0, 14);
        QRadialGradient soot(sootAt, 16);
        soot.setColorAt(0, QColor(40, 36, 30, 110));
        soot.setColorAt(1, QColor(40, 36, 30, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(soot);
        p.drawEllipse(sootAt, 16, 10);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 18, 16), 1.8, Qt::SolidLine, Qt::RoundCap));
        QPainterPath a, b;
        a.moveTo(fl);
        // Each stub has six points that step downwards and towards the middle, by 0.9 px per step
        // on the left and 0.7 px on the right. The stubs end 5.4 px and 4.2 px in from the
        // supports, leaving about 6.4 px between them.
        for (int i = 1; i <= 6; ++i) a.lineTo(fl.x() + i * 0.9, fl.y() + i * 1.4 + ((i % 2) ? -1.5 : 1.5));
        b.moveTo(fr);
        for (int i = 1; i <= 6; ++i) b.lineTo(fr.x() - i * 0.7, fr.y() - 2 - i * 0.9 + ((i % 2) ? -1.5 : 1.5));
        p.drawPath(a);
        p.drawPath(b);
    } else {
        p.drawPath(coil);
    }
    // Levels 3 and 4 add a white core of radius 6 + 4·level, which is 18 at level 3 and 22 at
    // level 4. At level 4 the core is wider than the globe's radius of 21, so the brightness
    // spills past the glass.
    if (level >= 3) {
        const QPointF hot = bulb - QPointF(0, 4);
        const double r = 6 + 4 * level;
        QRadialGradient core(hot, r);
        core.setColorAt(0, QColor(255, 255, 240, 230));
        core.setColorAt(1, QColor(255, 255, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawEllipse(hot, r, r);
    }
    // Reflection on the glass.
    p.setPen(QPen(QColor(255, 255, 255, level == 5 ? 80 : 170), 2.2, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes angles in sixteenths of a degree, counted anticlockwise from three o'clock.
    // This highlight spans 120 to 170 degrees on a circle of radius 15.5, on the upper left of the
    // globe.
    p.drawArc(QRectF(bulb.x() - 15.5, bulb.y() - 15.5, 31, 31), 120 * 16, 50 * 16);
    bindingPost(p, 18, 98, 0.8, Cap::Brass);
    bindingPost(p, 135, 98, 0.8, Cap::Brass);
    return img;
}

// ---- 11: the resistor ----
QImage resistor() {
    // Slot 11 is a bare part with leads and has no board or posts. Everything is centred on y 12
    // of the 24 px high picture.
    QImage img = opaqueCanvas(119, 24);
    QPainter p(&img);
    antialias(p);
    p.setPen(QPen(QColor(120, 120, 124), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 12), QPointF(30, 12));
    p.drawLine(QPointF(89, 12), QPointF(117, 12));
    p.setPen(QPen(QColor(200, 200, 206), 0.8));
    p.drawLine(QPointF(2, 11.3), QPointF(30, 11.3));
    p.drawLine(QPointF(89, 11.3), QPointF(117, 11.3));
    const QLinearGradient g = ramp(QPointF(0, 3), QPointF(0, 21),
        {{0, QColor(250, 226, 178)},
         {0.35, QColor(226, 192, 140)},
         {1, QColor(170, 130, 86)}});
    p.setBrush(g);
    p.setPen(QPen(QColor(130, 100, 66), 1));
    QPainterPath body;
    body.addRoundedRect(QRectF(24, 4, 71, 16), 7, 7);
    p.drawPath(body);
    // The clip keeps the square-cornered bands and shine inside the body's rounded outline.
    // Nothing else is drawn after it, so the clip stays set until the painter ends.
    p.setClipPath(body);
    // Brown, black, brown, gold: 100 ohm, as a new resistor is.
    const QColor bands[4] = {{150, 90, 40}, {30, 30, 30}, {150, 90, 40}, {212, 175, 55}};
    // Places three bands at x 36, 45 and 54, and a fourth band set apart at x 78, each 5 px wide
    // and as tall as the body.
    const double bx[4] = {36, 45, 54, 78};
    for (int i = 0; i < 4; ++i) p.fillRect(QRectF(bx[i], 4, 5, 16), bands[i]);
    const QLinearGradient shine = ramp(QPointF(0, 4), QPointF(0, 20),
        {{0, QColor(255, 255, 255, 90)},
         {0.3, QColor(255, 255, 255, 0)},
         {1, QColor(0, 0, 0, 40)}});
    // Paints a shine across the whole body: faint white at the top, clear from 30 % of the height,
    // and slightly darker at the bottom, which rounds the body.
    p.fillRect(QRectF(24, 4, 71, 16), shine);
    return img;
}

// ---- 12, 13: the rheostat ----
QImage rheostatBody() {
    // Slot 12. The slider is a separate picture (slot 13), so the body carries no contact. The
    // stands are drawn before the coil, and the bar after it, so the bar lies over the stands.
    QImage img = opaqueCanvas(208, 73);
    QPainter p(&img);
    antialias(p);
    groundShadow(p, QRectF(2, 64, 204, 9), 60);
    woodBoard(p, QRectF(2, 50, 204, 15), 6, 11);
    // End stands (black insulating blocks).
    for (double x : {20.0, 172.0}) {
        const QLinearGradient g = ramp(QPointF(x, 0), QPointF(x + 16, 0),
            {{0, QColor(30, 30, 34)},
             {0.4, QColor(90, 90, 98)},
             {1, QColor(24, 24, 28)}});
        p.setBrush(g);
        p.setPen(QPen(Qt::black, 1));
        p.drawRoundedRect(QRectF(x, 8, 16, 50), 2, 2);
    }
    // The coil: a ceramic tube wound with bare wire.
    const QLinearGradient tg = ramp(QPointF(0, 30), QPointF(0, 50),
        {{0, QColor(236, 224, 200)},
         {0.4, QColor(210, 196, 170)},
         {1, QColor(150, 136, 110)}});
    p.setBrush(tg);
    p.setPen(QPen(QColor(120, 108, 90), 1));
    p.drawRect(QRectF(36, 31, 136, 19));
    p.setPen(QPen(QColor(150, 110, 60), 1.0));
    // Draws a slanted winding line every 2.1 px from x 37 to just under 171, about 64 turns. The
    // second loop adds a short light stroke near the top of each winding, shifted 0.6 px to the
    // right.
    for (double x = 37; x < 171; x += 2.1) p.drawLine(QPointF(x, 31.5), QPointF(x + 1.2, 49.5));
    p.setPen(QPen(QColor(230, 200, 150, 160), 0.6));
    for (double x = 37.6; x < 171; x += 2.1) p.drawLine(QPointF(x, 32), QPointF(x + 0.5, 38));
    // The slide bar held by the stands.
    const QLinearGradient bg = ramp(QPointF(0, 10), QPointF(0, 16),
        {{0, QColor(240, 240, 246)},
         {0.5, QColor(170, 172, 180)},
         {1, QColor(90, 92, 100)}});
    p.setBrush(bg);
    p.setPen(QPen(QColor(70, 70, 76), 0.8));
    // The bar spans x 8 to 200, past both stands (x 20 to 36 and 172 to 188), and ends under the
    // upper posts at x 11 and 197.
    p.drawRect(QRectF(8, 10, 192, 6));
    // Coil end leads to the lower posts.
    p.setPen(QPen(QColor(150, 110, 60), 1.5));
    p.drawLine(QPointF(36, 46), QPointF(14, 58));
    p.drawLine(QPointF(172, 46), QPointF(194, 58));
    // Upper posts at the ends of the bar, lower posts at the coil's ends.
    bindingPost(p, 11, 18, 0.6, Cap::Brass);
    bindingPost(p, 197, 18, 0.6, Cap::Brass);
    bindingPost(p, 11, 66, 0.7, Cap::Brass);
    bindingPost(p, 197, 66, 0.7, Cap::Brass);
    return img;
}

QImage rheostatSlider() {
    // Slot 13 is drawn on a transparent 33 x 32 canvas. The spring contacts are drawn first, so
    // the block covers their tops and only the legs reaching the coil show.
    QImage img = transparentCanvas(33, 32);
    QPainter p(&img);
    antialias(p);
    // Spring contact from the block down onto the coil.
    p.setPen(QPen(QColor(150, 116, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 18), QPointF(14, 30));
    p.drawLine(QPointF(21, 18), QPointF(19, 30));
    p.setPen(QPen(QColor(236, 206, 130), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 19), QPointF(14, 29));
    // Block around the bar.
    const QLinearGradient g = ramp(QPointF(4, 0), QPointF(29, 0),
        {{0, QColor(20, 20, 24)},
         {0.35, QColor(96, 96, 104)},
         {1, QColor(16, 16, 20)}});
    p.setBrush(g);
    p.setPen(QPen(Qt::black, 1));
    p.drawRoundedRect(QRectF(4, 7, 25, 13), 3, 3);
    // Knob on top.
    QRadialGradient k(QPointF(14, 2), 9);
    k.setColorAt(0, QColor(120, 120, 128));
    k.setColorAt(1, QColor(20, 20, 24));
    p.setBrush(k);
    p.drawRoundedRect(QRectF(10, 0.5, 13, 8), 3, 3);
    // The painter must end before the image is read, or finishOnWhite could see an unfinished
    // drawing.
    p.end();
    return finishOnWhite(img);
}

// ---- 14 to 17: the motor ----
QImage motor(int frame) {
    // Slots 14 to 17 take frame 1 to 4. Only the fan's angle changes between frames, and the
    // housing and board are the same in each.
    QImage img = opaqueCanvas(165, 118);
    QPainter p(&img);
    antialias(p);
    groundShadow(p, QRectF(2, 106, 161, 12), 60);
    woodBoard(p, QRectF(2, 84, 161, 22), 10, 13);
    brassStrip(p, QPointF(18, 98), QPointF(64, 92), 3);
    brassStrip(p, QPointF(147, 98), QPointF(100, 92), 3);
    // Stand and housing.
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(QColor(70, 76, 86));
    QPainterPath stand;
    stand.moveTo(62, 94); stand.lineTo(70, 66); stand.lineTo(94, 66); stand.lineTo(102, 94); stand.closeSubpath();
    p.drawPath(stand);
    const QPointF c(82, 46);
    QRadialGradient hg(c - QPointF(10, 10), 40);
    hg.setColorAt(0, QColor(120, 170, 220));
    hg.setColorAt(1, QColor(30, 70, 130));
    p.setBrush(hg);
    p.setPen(QPen(QColor(20, 40, 80), 1.2));
    p.drawEllipse(c, 27, 27);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 200, 235, 140), 1));
    for (int i = 0; i < 8; ++i) p.drawLine(polar(c, 18, i * 45), polar(c, 25, i * 45));
    // Fan: four blades, turned 22.5 degrees per frame.
    double base = (frame - 1) * 22.5;
    for (int i = 0; i < 4; ++i) {
        double a = base + i * 90;
        QPainterPath blade;
        // Each blade runs from radius 5 at a - 12 out to a tip at radius 41 near a + 2, and back
        // to radius 5 at a + 12. The tip reaches past the housing's radius of 27, so the blades
        // stick out over its edge. Alpha 235 lets the housing show faintly through them.
        blade.moveTo(polar(c, 5, a - 12));
        blade.cubicTo(polar(c, 20, a - 30), polar(c, 40, a - 22), polar(c, 41, a + 2));
        blade.cubicTo(polar(c, 38, a + 20), polar(c, 18, a + 22), polar(c, 5, a + 12));
        blade.closeSubpath();
        const QLinearGradient bg = ramp(polar(c, 40, a - 20), polar(c, 40, a + 20),
            {{0, QColor(236, 70, 50, 235)},
             {1, QColor(170, 30, 24, 235)}});
        p.setBrush(bg);
        p.setPen(QPen(QColor(110, 20, 16), 1));
        p.drawPath(blade);
    }
    QRadialGradient hub(c - QPointF(2, 2), 8);
    hub.setColorAt(0, QColor(240, 240, 240));
    hub.setColorAt(1, QColor(110, 110, 116));
    p.setBrush(hub);
    p.setPen(QPen(QColor(60, 60, 64), 1));
    p.drawEllipse(c, 6, 6);
    bindingPost(p, 18, 102, 0.8, Cap::Blue);
    bindingPost(p, 147, 102, 0.8, Cap::Red);
    return img;
}

// ---- 23 to 30: dry cells ----
QImage dryCells(int count, bool plusLeft) {
    // Slots 23 to 30 draw a row of `count` cells, each 72 px wide, so the canvas is 72·count wide.
    // plusLeft moves the body 4 px to leave room for the button. With the button on the left the
    // body spans x0+5 to x0+71; with it on the right, x0+1 to x0+67. Both bodies are 66 px long.
    QImage img = transparentCanvas(72 * count, 34);
    QPainter p(&img);
    antialias(p);
    for (int i = 0; i < count; ++i) {
        double x0 = 72.0 * i;
        // With plusLeft the button is at the cell's left end.
        double bodyL = plusLeft ? x0 + 5 : x0 + 1, bodyR = plusLeft ? x0 + 71 : x0 + 67;
        QRectF body(bodyL, 3, bodyR - bodyL, 28);
        const QLinearGradient g = ramp(QPointF(0, 3), QPointF(0, 31),
            {{0, QColor(70, 120, 210)},
             {0.3, QColor(130, 180, 250)},
             {1, QColor(20, 50, 120)}});
        p.setPen(QPen(QColor(16, 30, 70), 1));
        p.setBrush(g);
        p.drawRoundedRect(body, 3, 3);
        // Gold band at the negative end, like a common cell jacket.
        QRectF band = plusLeft ? QRectF(bodyR - 16, 3, 16, 28) : QRectF(bodyL, 3, 16, 28);
        const QLinearGradient bg = ramp(QPointF(0, 3), QPointF(0, 31),
            {{0, QColor(180, 140, 40)},
             {0.3, QColor(246, 214, 110)},
             {1, QColor(120, 86, 20)}});
        p.setBrush(bg);
        p.drawRoundedRect(band, 3, 3);
        // Positive button.
        QRectF button = plusLeft ? QRectF(x0 + 0.5, 11, 5.5, 12) : QRectF(x0 + 66, 11, 5.5, 12);
        const QLinearGradient mg = ramp(QPointF(0, 11), QPointF(0, 23),
            {{0, QColor(170, 170, 176)},
             {0.4, QColor(246, 246, 250)},
             {1, QColor(100, 100, 108)}});
        p.setBrush(mg);
        p.setPen(QPen(QColor(70, 70, 76), 0.8));
        p.drawRoundedRect(button, 1.5, 1.5);
        // Print: the voltage and a plus sign near the button.
        double mid = plusLeft ? (bodyL + bodyR - 16) / 2 : (bodyL + 16 + bodyR) / 2;
        centredText(p, QPointF(mid, 17), QStringLiteral("1.5V"), sansFont(10, true), QColor(250, 250, 250));
        // The plus sign sits 5 px in from the button's end of the body. The minus sign sits 8 px
        // in from the other end, on the band.
        signText(p, QPointF(plusLeft ? bodyL + 5 : bodyR - 5, 17), true, 6, QColor(255, 230, 90));
        signText(p, QPointF(plusLeft ? bodyR - 8 : bodyL + 8, 17), false, 6, QColor(60, 40, 0));
    }
    p.end();
    return finishOnWhite(img);
}

// ---- 37: the bell ----
QImage bell() {
    // Slot 37. The base, coils and hammer arm are drawn before the dome so the dome covers them
    // where they overlap.
    QImage img = opaqueCanvas(154, 121);
    QPainter p(&img);
    antialias(p);
    groundShadow(p, QRectF(6, 100, 142, 18), 70);
    // Round wooden base seen from above at an angle.
    QRectF baseTop(8, 62, 138, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(104, 66, 34));
    // The base's dark side is the same ellipse shifted 8 px down, plus a rectangle between the two
    // ellipses' centre lines (y 85 to 93). That gives a solid band below the top face.
    p.drawEllipse(baseTop.translated(0, 8));
    p.drawRect(QRectF(8, 85, 138, 8));
    QRadialGradient wg(QPointF(60, 76), 90);
    wg.setColorAt(0, QColor(216, 170, 112));
    wg.setColorAt(1, QColor(170, 120, 70));
    p.setBrush(wg);
    p.setPen(QPen(QColor(120, 80, 44), 1));
    p.drawEllipse(baseTop);
    // Coils and hammer arm behind the dome.
    p.setBrush(QColor(170, 60, 40));
    p.setPen(QPen(QColor(90, 30, 20), 1));
    p.drawRoundedRect(QRectF(96, 66, 14, 20), 3, 3);
    p.drawRoundedRect(QRectF(112, 66, 14, 20), 3, 3);
    p.setPen(QPen(QColor(130, 130, 136), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(110, 70), QPointF(86, 52));
    p.setBrush(QColor(80, 80, 86));
    p.drawEllipse(QPointF(86, 52), 3.5, 3.5);
    // Chrome dome (the gong).
    QPointF dc(66, 48);
    QPainterPath dome;
    // The dome runs from y 78 up to its apex at (66, 12) and back down, then closes with a shallow
    // curve whose control points at y 86 give a rounded lower rim. It is 84 px wide, centred at x
    // 66.
    dome.moveTo(24, 78);
    dome.cubicTo(QPointF(24, 30), QPointF(40, 12), QPointF(66, 12));
    dome.cubicTo(QPointF(92, 12), QPointF(108, 30), QPointF(108, 78));
    dome.cubicTo(QPointF(100, 86), QPointF(32, 86), QPointF(24, 78));
    const QLinearGradient cg = ramp(QPointF(24, 0), QPointF(108, 0),
        {{0, QColor(90, 96, 104)},
         {0.22, QColor(245, 248, 252)},
         {0.38, QColor(170, 178, 188)},
         {0.62, QColor(220, 226, 234)},
         {0.85, QColor(110, 116, 126)},
         {1, QColor(70, 74, 82)}});
    p.setBrush(cg);
    p.setPen(QPen(QColor(60, 64, 70), 1.2));
    p.drawPath(dome);
    p.setPen(QPen(QColor(255, 255, 255, 180), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 30), QPointF(36, 60));
    // Centre nut.
    screwHead(p, QPointF(66, 16), 4, 30);
    (void)dc;
    // Rim highlight.
    p.setPen(QPen(QColor(40, 44, 50), 1.4));
    p.setBrush(Qt::NoBrush);
    // Draws the lower half of a flat ellipse (180 to 360 degrees, in sixteenths of a degree)
    // across the dome's width, the front edge of the rim.
    p.drawArc(QRectF(24, 70, 84, 14), 180 * 16, 180 * 16);
    bindingPost(p, 22, 96, 0.8, Cap::Brass);
    bindingPost(p, 132, 96, 0.8, Cap::Brass);
    return img;
}

// ---- 38 to 49: light-emitting diodes ----
QImage diode(int colour, bool anodeLeft, bool lit) {
    // Slots 38 to 49. `colour` indexes `base` and `glow`, so only 0 to 2 are valid. The halo is
    // drawn before the base plate, so the plate covers its lower part.
    QImage img = opaqueCanvas(100, 158);
    QPainter p(&img);
    antialias(p);
    const QColor base[3] = {{220, 30, 30}, {240, 200, 20}, {30, 90, 240}};
    const QColor glow[3] = {{255, 60, 40}, {255, 230, 60}, {70, 140, 255}};
    QColor c = base[colour];
    const QPointF head(50, 40);
    if (lit) {
        QRadialGradient halo(head, 50);
        QColor g = glow[colour];
        halo.setColorAt(0, QColor(g.red(), g.green(), g.blue(), 200));
        halo.setColorAt(0.5, QColor(g.red(), g.green(), g.blue(), 90));
        halo.setColorAt(1, QColor(g.red(), g.green(), g.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(head, 50, 50);
    }
    // Small grey base plate with two posts.
    groundShadow(p, QRectF(4, 146, 92, 10), 60);
    greyBoard(p, QRectF(4, 118, 92, 26), 8, 4);
    // The anode's side gets a red plus. The minus on the other side is the Unicode minus sign,
    // lettered like the plus through centredText.
    centredText(p, QPointF(anodeLeft ? 22 : 78, 148), QStringLiteral("+"), sansFont(11, true), QColor(255, 90, 80));
    centredText(p, QPointF(anodeLeft ? 78 : 22, 148), QString::fromUtf16(u"\u2212"), sansFont(11, true),
                QColor(235, 235, 235));
    // Legs: the anode's leg is the longer, bent one.
    double ax = anodeLeft ? 44 : 56, kx = anodeLeft ? 56 : 44;
    double apost = anodeLeft ? 22 : 78, kpost = anodeLeft ? 78 : 22;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 156), 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath la, lk;
    la.moveTo(ax, 66); la.lineTo(ax, 96); la.lineTo(apost, 112); la.lineTo(apost, 132);
    lk.moveTo(kx, 66); lk.lineTo(kx, 100); lk.lineTo(kpost, 114); lk.lineTo(kpost, 132);
    p.drawPath(la);
    p.drawPath(lk);
    p.setPen(QPen(QColor(220, 220, 226), 0.8));
    p.drawPath(la.translated(-0.6, 0));
    // Epoxy dome with its rim; the rim is flat on the cathode side.
    QPainterPath dome;
    dome.moveTo(32, 66);
    dome.lineTo(32, 40);
    // The arc uses a 36 px square from (32, 22). It starts at 180 degrees, the left point (32,
    // 40), and sweeps -180 degrees, clockwise over the top to (68, 40). This gives the dome a
    // semicircular top as wide as its body.
    dome.arcTo(QRectF(32, 22, 36, 36), 180, -180);
    dome.lineTo(68, 66);
    dome.closeSubpath();
    QLinearGradient dg(32, 0, 68, 0);
    QColor body = lit ? c.lighter(135) : c.darker(115);
    dg.setColorAt(0, body.darker(150));
    dg.setColorAt(0.35, body.lighter(lit ? 130 : 150));
    dg.setColorAt(1, body.darker(170));
    p.setBrush(dg);
    p.setPen(QPen(c.darker(200), 1));
    p.drawPath(dome);
    QRectF rim(28, 64, 44, 6);
    QPainterPath rimPath;
    rimPath.addRect(rim);
    QPainterPath flat;
    // A 6 x 10 rectangle is cut out of the rim's end on the cathode side. With the anode on the
    // left that is the right end (x 68 onwards), which leaves the rim flat on that side.
    flat.addRect(anodeLeft ? QRectF(68, 62, 6, 10) : QRectF(26, 62, 6, 10));
    p.setBrush(body.darker(140));
    p.drawPath(rimPath.subtracted(flat));
    // Inner anvil and post seen through the epoxy.
    p.setPen(QPen(QColor(60, 60, 60, 150), 1.5));
    p.drawLine(QPointF(ax, 64), QPointF(ax, 50));
    p.drawLine(QPointF(kx, 64), QPointF(kx, 48));
    p.drawLine(QPointF(kx, 48), QPointF(kx + (anodeLeft ? -5 : 5), 46));
    if (lit) {
        QRadialGradient hot(QPointF(50, 46), 14);
        hot.setColorAt(0, QColor(255, 255, 240, 240));
        hot.setColorAt(1, QColor(255, 255, 240, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(hot);
        p.drawEllipse(QPointF(50, 46), 14, 14);
    }
    p.setPen(QPen(QColor(255, 255, 255, 160), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(38, 36), QPointF(38, 58));
    bindingPost(p, 22, 138, 0.75, anodeLeft ? Cap::Red : Cap::Black);
    bindingPost(p, 78, 138, 0.75, anodeLeft ? Cap::Black : Cap::Red);
    return img;
}

// ---- 50 to 55: storage batteries in perspective ----
// One cell is a box seen from above the front: its top face is the
// parallelogram fl, fr, fr + depth, fl + depth, its front face hangs `h` below.
struct CellBox {
    // fl and fr are the top front corners, depth is the vector from the front edge to the back
    // edge, and h is the front face's height. at(a, b) goes a of the way along the front edge and
    // b of the way into the depth; at(0.4, 0.45) is the filler cap's place.
    QPointF fl, fr, depth;
    double h;
    QPointF at(double a, double b) const { return fl + (fr - fl) * a + depth * b; }
    CellBox shifted(QPointF d) const { return {fl + d, fr + d, depth, h}; }
};

// The right side face is drawn first, then the top, then the front, so the nearer faces cover the
// shared edges. Only the right side is drawn, as the one a viewer to the right would see.
void drawCell(QPainter& p, const CellBox& c) {
    QPointF down(0, c.h);
    QPainterPath top, side, front;
    top.moveTo(c.fl); top.lineTo(c.fl + c.depth); top.lineTo(c.fr + c.depth); top.lineTo(c.fr); top.closeSubpath();
    side.moveTo(c.fr); side.lineTo(c.fr + c.depth); side.lineTo(c.fr + c.depth + down); side.lineTo(c.fr + down);
    side.closeSubpath();
    front.moveTo(c.fl); front.lineTo(c.fr); front.lineTo(c.fr + down); front.lineTo(c.fl + down); front.closeSubpath();
    p.setPen(QPen(QColor(14, 14, 16), 1));
    p.setBrush(QColor(40, 42, 48));
    p.drawPath(side);
    const QLinearGradient tg = ramp(c.fl + c.depth, c.fl,
        {{0, QColor(104, 108, 116)},
         {1, QColor(76, 80, 88)}});
    p.setBrush(tg);
    p.drawPath(top);
    const QLinearGradient fg = ramp(c.fl, c.fr,
        {{0, QColor(56, 60, 66)},
         {0.3, QColor(96, 100, 108)},
         {1, QColor(50, 52, 58)}});
    p.setBrush(fg);
    p.drawPath(front);
    // Filler cap in the middle of the top face.
    p.setBrush(QColor(200, 170, 40));
    p.drawEllipse(c.at(0.4, 0.45), 5, 2.6);
}

// Slots 50 to 55. Any `cells` other than 1 or 2 takes the three-cell layout. Each cell is the
// front cell shifted by step·k. They are drawn from the back (k = cells - 1) forward, so nearer
// cells cover farther ones.
QImage storageBattery(int cells, bool redAtFront) {
    QImage img = transparentCanvas(220, 220);
    QPainter p(&img);
    antialias(p);
    // Post A of the front cell (x 128) is a terminal in every battery; the
    // other terminal is post A of the back cell of two, post B of the back
    // cell of one or three. The flames of a short circuit stand on them.
    CellBox front;
    double aA, aB, bPosts;
    QPointF step;
    if (cells == 1) {
        // aA and aB are the posts' fractions along the front edge, and bPosts is their fraction
        // into the depth. For two cells, post A of the front cell lies at x 40 + 124·0.568 +
        // 26·0.67 ≈ 127.8.
        front = {{10, 86}, {138, 100}, {30, -24}, 110};
        aA = 0.786; aB = 0.1; bPosts = 0.65;
    } else if (cells == 2) {
        front = {{40, 96}, {164, 104}, {26, -26}, 104};
        aA = 0.568; aB = 0.15; bPosts = 0.67;
        step = QPointF(24.5, -14);
    } else {
        front = {{40, 96}, {164, 104}, {20, -22}, 104};
        aA = 0.58; aB = 0.2; bPosts = 0.8;
        step = QPointF(6.85, -19.5);
    }
    // Posts of the pictures with the red post in front stand 2 to 4 px
    // higher than with the blue one there.
    const double lift = redAtFront ? 0 : 2;
    auto post = [&](QPointF foot, bool red, bool frontTerminal) {
        double extra = frontTerminal ? (redAtFront ? 0 : 4) : lift;
        bindingPost(p, foot.x(), foot.y() + extra, 0.95, red ? Cap::Red : Cap::Blue);
    };
    auto cell = [&](int k) { return front.shifted(step * k); };
    for (int k = cells - 1; k >= 0; --k) drawCell(p, cell(k));
    // The series chain: the front cell's post A is positive; each link bar
    // joins a cell's negative post to the next cell's positive one, B to B
    // behind the front cell, then A to A. Posts of one cell alternate in
    // colour along the chain (red positive, blue negative).
    auto postA = [&](int k) { return cell(k).at(aA, bPosts); };
    auto postB = [&](int k) { return cell(k).at(aB, bPosts); };
    for (int k = cells - 1; k >= 0; --k) {
        // Post A is red on the front cell when redAtFront is set, and the colour flips from each
        // cell to the next. For three cells with red in front, A is red, blue, red and B is blue,
        // red, blue.
        const bool aRed = (k % 2 == 0) == redAtFront;
        post(postB(k), !aRed, false);
        post(postA(k), aRed, k == 0);
    }
    // The link bars lie bolted across the caps of the posts they join, so
    // that they show however closely the cells stand behind each other.
    for (int k = 0; k + 1 < cells; ++k) {
        const QPointF capRise(0, -15 + lift);
        const QPointF from = (k % 2 == 0 ? postB(k) : postA(k)) + capRise;
        const QPointF to = (k % 2 == 0 ? postB(k + 1) : postA(k + 1)) + capRise;
        brassStrip(p, from, to, 5);
        screwHead(p, from, 2.6, 30);
        screwHead(p, to, 2.6, 30);
    }
    // The battery's own terminals and their marks: the front cell's post A,
    // and the free post of the back cell (B of one or three cells, A of two).
    const QColor plusColour(240, 60, 50), minusColour(110, 160, 255);
    const CellBox c0 = cell(0);
    // The front terminal's sign goes on the front face, 14 px below the front edge, level with
    // post A's place along it.
    signText(p, c0.at(aA, 0) + QPointF(0, 14), redAtFront, 9, redAtFront ? plusColour : minusColour);
    const bool farRed = !redAtFront;  // the other end of the chain
    if (cells == 1) {
        signText(p, c0.at(aB, 0) + QPointF(0, 14), farRed, 9, farRed ? plusColour : minusColour);
    } else {
        // Beside the far terminal on its cell's top face.
        const QPointF far = cells == 2 ? postA(1) : postB(2);
        signText(p, far + QPointF(14, 3), farRed, 9, farRed ? plusColour : minusColour);
    }
    // The label is 2·cells volts (2V, 4V or 6V), centred 50 px below the front edge at 45 % of its
    // length.
    centredText(p, c0.at(0.45, 0) + QPointF(0, 50), QStringLiteral("%1V").arg(2 * cells), sansFont(18, true),
                QColor(232, 232, 232));
    p.end();
    return finishOnWhite(img);
}

// ---- 56: the terminal post ----
QImage terminalPost() {
    // Slot 56. The plate is drawn twice, first in near-black 6 px lower to show its thickness,
    // then with its lit face on top. Two screws with different slot angles fix it, and one large
    // post (scale 1.6) stands in the middle.
    QImage img = opaqueCanvas(140, 75);
    QPainter p(&img);
    antialias(p);
    groundShadow(p, QRectF(14, 62, 112, 12), 70);
    QRectF plate(16, 44, 108, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 12));
    p.drawRoundedRect(plate.translated(0, 6), 5, 5);
    const QLinearGradient g = ramp(QPointF(0, 44), QPointF(0, 64),
        {{0, QColor(70, 70, 76)},
         {1, QColor(24, 24, 28)}});
    p.setBrush(g);
    p.setPen(QPen(Qt::black, 1));
    p.drawRoundedRect(plate, 5, 5);
    screwHead(p, QPointF(28, 54), 4, 20);
    screwHead(p, QPointF(112, 54), 4, 70);
    bindingPost(p, 70, 58, 1.6, Cap::Brass);
    return img;
}

}  // namespace

// Four nested flames are drawn from the largest, deep red one to the smallest, pale yellow one,
// each over the one before. All share the centre x 17.5 and base y 55. Each outline goes from the
// tip down the right side, across the bottom, up the left side and back to the tip. The largest
// flame (w 16, h 55) spans x 1.5 to 33.5 and reaches y 0.
QImage fireImage() {
    QImage img = transparentCanvas(35, 57);
    QPainter p(&img);
    antialias(p);
    auto flame = [&](double w, double h, QColor c) {
        QPainterPath f;
        double cx = 17.5, base = 55;
        f.moveTo(cx, base - h);
        f.cubicTo(QPointF(cx + w * 0.15, base - h * 0.7), QPointF(cx + w, base - h * 0.45),
                  QPointF(cx + w * 0.8, base - h * 0.15));
        f.cubicTo(QPointF(cx + w * 0.6, base + 1), QPointF(cx - w * 0.6, base + 1),
                  QPointF(cx - w * 0.8, base - h * 0.15));
        f.cubicTo(QPointF(cx - w, base - h * 0.4), QPointF(cx - w * 0.3, base - h * 0.55),
                  QPointF(cx - w * 0.1, base - h * 0.85));
        f.cubicTo(QPointF(cx - w * 0.05, base - h * 0.9), QPointF(cx - w * 0.05, base - h * 0.95),
                  QPointF(cx, base - h));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(f);
    };
    flame(16, 55, QColor(214, 40, 10));
    flame(13, 46, QColor(248, 110, 20));
    flame(9, 34, QColor(255, 190, 30));
    flame(5, 20, QColor(255, 244, 150));
    p.end();
    return finishOnWhite(img);
}

std::vector<QImage> benchPictures(const std::vector<NeedleRow>& needles) {
    // The vector has 57 entries so that slots 1 to 56 index it directly. Entry 0 stays a null
    // QImage. Slots 18 to 22 come from meterBody, which takes the needle table.
    std::vector<QImage> s(57);  // index = slot
    s[1] = dcSource(true);
    s[2] = dcSource(false);
    s[3] = knifeSwitch(false);
    s[4] = knifeSwitch(true);
    // Lamp levels 0 to 5 go to slots 5 to 10.
    for (int level = 0; level <= 5; ++level) s[5 + level] = lamp(level);
    s[11] = resistor();
    s[12] = rheostatBody();
    s[13] = rheostatSlider();
    for (int f = 1; f <= 4; ++f) s[13 + f] = motor(f);
    for (int slot = 18; slot <= 22; ++slot) s[slot] = meterBody(slot, needles);
    // With n from 1 to 4, cells with the plus on the left fill slots 23 to 26, and cells with the
    // plus on the right fill slots 27 to 30.
    for (int n = 1; n <= 4; ++n) {
        s[22 + n] = dryCells(n, true);
        s[26 + n] = dryCells(n, false);
    }
    s[31] = resistanceBoxBench();
    s[32] = benchMultimeterBody();
    // States 0 to 3 go to slots 33 to 36: raised left, closed left, raised right, closed right.
    for (int st = 0; st < 4; ++st) s[33 + st] = doubleThrow(st);
    s[37] = bell();
    // Each colour takes four slots in a row: anode left unlit and lit, then anode right unlit and
    // lit. Red takes slots 38 to 41, yellow 42 to 45 and blue 46 to 49.
    for (int colour = 0; colour < 3; ++colour) {
        int b = 38 + 4 * colour;
        s[b] = diode(colour, true, false);
        s[b + 1] = diode(colour, true, true);
        s[b + 2] = diode(colour, false, false);
        s[b + 3] = diode(colour, false, true);
    }
    // Slots 50 to 52 are one to three cells with red in front, and slots 53 to 55 the same counts
    // with blue in front.
    for (int n = 1; n <= 3; ++n) {
        s[49 + n] = storageBattery(n, true);
        s[52 + n] = storageBattery(n, false);
    }
    s[56] = terminalPost();
    return s;
}

}  // namespace art
