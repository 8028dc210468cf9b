// The resistance box: its bench picture, the panel of its window and the ten
// knob faces that the window draws over the panel in OR mode.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "artwork.hpp"

namespace art {

namespace {

// Knob ring centres and face boxes of the window, thousands to tenths.
struct Knob { QPointF centre; QPointF faceTopLeft; const char16_t* multiplier; };
const Knob kKnobs[5] = {
    {{416, 74}, {367, 23}, u"×1000"},
    {{248, 74}, {199, 23}, u"×100"},
    {{82, 74}, {33, 23}, u"×10"},
    {{331, 238}, {282, 186}, u"×1"},
    {{165, 238}, {116, 186}, u"×0.1"},
};

// Slot s of a knob's ring lies at this screen angle (0 straight below, then
// counter-clockwise on the screen).
double slotAngle(int s) { return 90.0 - 36.0 * s; }

void bakelite(QPainter& p, QRectF r, double radius) {
    const QLinearGradient g = ramp(r.topLeft(), r.bottomRight(),
        {{0, QColor(52, 40, 34)},
         {1, QColor(30, 22, 18)}});
    p.setPen(QPen(QColor(10, 8, 6), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

}  // namespace

QImage resistanceBoxPanel() {
    QImage img = opaqueCanvas(500, 330, QColor(30, 22, 18));
    QPainter p(&img);
    antialias(p);
    bakelite(p, QRectF(1, 1, 498, 328), 10);
    for (const Knob& k : kKnobs) {
        // The whole panel is dark, the ground under the face boxes too, so
        // that the white digits of the OR-drawn faces show and their black
        // leaves the panel as it is.
        p.setPen(QPen(QColor(70, 64, 60), 1.2));
        p.setBrush(QColor(20, 18, 18));
        p.drawEllipse(k.centre, 57, 57);
        // The knob's cap inside the ring.
        QRadialGradient cap(k.centre - QPointF(8, 8), 36);
        cap.setColorAt(0, QColor(86, 86, 92));
        cap.setColorAt(1, QColor(24, 24, 26));
        p.setPen(QPen(QColor(6, 6, 8), 1));
        p.setBrush(cap);
        p.drawEllipse(k.centre, 29, 29);
        p.setPen(QPen(QColor(40, 40, 44), 1));
        p.setBrush(QColor(54, 54, 60));
        p.drawRoundedRect(QRectF(k.centre.x() - 6, k.centre.y() - 24, 12, 48), 5, 5);
        // Index mark under the reading position and the multiplier.
        QPainterPath tri;
        QPointF tip = k.centre + QPointF(0, 52);
        tri.moveTo(tip);
        tri.lineTo(tip + QPointF(-6, 9));
        tri.lineTo(tip + QPointF(6, 9));
        tri.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 30));
        p.drawPath(tri);
        centredText(p, k.centre + QPointF(0, 72), QString::fromUtf16(k.multiplier), sansFont(14, true),
                    QColor(236, 210, 150));
    }
    // Terminals of the box.
    bindingPost(p, 50, 300, 1.9, Cap::Brass);
    bindingPost(p, 450, 300, 1.9, Cap::Brass);
    centredText(p, QPointF(50, 218), QStringLiteral("0"), sansFont(16, true), QColor(236, 210, 150));
    centredText(p, QPointF(450, 218), QString::fromUtf16(u"9999.9Ω"), sansFont(16, true), QColor(236, 210, 150));
    return img;
}

QImage resistanceBoxDigit(int digit) {
    QImage img = opaqueCanvas(100, 100, Qt::black);
    QPainter p(&img);
    antialias(p);
    // The ring centre sits at (49, 52) of the face box.
    const QPointF c(49, 52);
    for (int s = 0; s < 10; ++s)
        centredText(p, polar(c, 42, slotAngle(s)), QString::number((digit + s) % 10), sansFont(15, true), Qt::white);
    // Small dots between the digits.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int s = 0; s < 10; ++s) p.drawEllipse(polar(c, 42, slotAngle(s) - 18), 1.1, 1.1);
    return img;
}

QImage resistanceBoxBench() {
    QImage img = opaqueCanvas(175, 112);
    QPainter p(&img);
    antialias(p);
    groundShadow(p, QRectF(2, 100, 171, 12), 70);
    // Case: top face and front.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 12, 10));
    p.drawRoundedRect(QRectF(2, 20, 171, 88), 5, 5);
    bakelite(p, QRectF(2, 8, 171, 88), 6);
    const QPointF knobs[5] = {{40, 34}, {88, 34}, {136, 34}, {64, 70}, {112, 70}};
    for (QPointF k : knobs) {
        p.setPen(QPen(QColor(80, 72, 66), 1));
        p.setBrush(QColor(18, 16, 16));
        p.drawEllipse(k, 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 230, 230));
        for (int s = 0; s < 10; ++s) p.drawEllipse(polar(k, 13, slotAngle(s)), 0.9, 0.9);
        QRadialGradient cap(k - QPointF(3, 3), 12);
        cap.setColorAt(0, QColor(96, 96, 102));
        cap.setColorAt(1, QColor(26, 26, 28));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(cap);
        p.drawEllipse(k, 9.5, 9.5);
        p.setPen(QPen(QColor(60, 60, 66), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(k + QPointF(0, -7), k + QPointF(0, 7));
        p.setPen(QPen(QColor(220, 40, 30), 1.6));
        p.drawLine(k + QPointF(0, 16.5), k + QPointF(0, 19.5));
    }
    bindingPost(p, 18, 92, 0.85, Cap::Brass);
    bindingPost(p, 157, 92, 0.85, Cap::Brass);
    return img;
}

}  // namespace art
