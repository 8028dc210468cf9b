// The multimeter: its bench body, the range-switch and zero-screw pictures of
// the body and of the window, the probes, and the window's large face.
//
// The body and the window face share one layout, drawn in window pixels: the
// needle pivot (209, 256), the switch centre (210, 477), the zero screw
// (207, 287) and the ohm-zero knob (335, 371). The bench body is the same
// layout at 0.325 of the size with its pivot at (69, 85).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "artwork.hpp"

namespace art {

QColor multimeterPanelColour() { return QColor(38, 40, 44); }

double switchPositionAngle(int position) {
    return std::fmod(270.0 + 18.0 * (position - 1), 360.0);
}

namespace {

const QPointF kPivot(209, 256);
const QPointF kSwitch(210, 477);
const QPointF kKnob(335, 371);
const double kFrom = 225, kSpan = 90;  // needle at zero and at full scale

double ohmAngle(double r, double centre) { return kFrom + kSpan * centre / (r + centre); }

// Arcs are drawn with QPainter angles: counter-clockwise in sixteenths.
void screenArc(QPainter& p, QPointF c, double r, double fromDeg, double spanDeg) {
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(-fromDeg * 16), int(-spanDeg * 16));
}

// The scale window with the ohm scale and the linear scales. `detail` picks
// the full printing of the window face; the bench body gets a sparse one.
void scales(QPainter& p, bool detail) {
    // Window glass and the cream dial.
    QRectF win(18, 14, 384, 206);
    const QLinearGradient wg = ramp(win.topLeft(), win.bottomLeft(),
        {{0, QColor(253, 252, 246)},
         {1, QColor(236, 234, 222)}});
    p.setPen(QPen(QColor(10, 10, 12), detail ? 3 : 6));
    p.setBrush(wg);
    p.drawRoundedRect(win, 14, 14);
    const QColor ink(20, 20, 20), green(0, 120, 60);
    // Ohm scale: scale centre 20 (x1 range).
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(green, detail ? 1.6 : 4));
    screenArc(p, kPivot, 190, kFrom, kSpan);
    const double ohmTicks[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 70, 100, 150, 200, 300, 500, 1000};
    for (double r : ohmTicks) {
        double a = ohmAngle(r, 20);
        bool major = r == 0 || r == 5 || r == 10 || r == 20 || r == 50 || r == 100 || r == 200 || r == 1000;
        if (!detail && !major) continue;
        p.setPen(QPen(green, detail ? (major ? 2 : 1.2) : 4));
        p.drawLine(polar(kPivot, 190, a), polar(kPivot, 190 + (major ? 12 : 7), a));
    }
    p.drawLine(polar(kPivot, 190, kFrom), polar(kPivot, 202, kFrom));
    if (detail) {
        // No label between 200 and infinity: they would run together.
        const char* ohmLabels[] = {"0", "2", "5", "10", "15", "20", "30", "50", "100", "200"};
        const double ohmValues[] = {0, 2, 5, 10, 15, 20, 30, 50, 100, 200};
        for (int i = 0; i < 10; ++i)
            centredText(p, polar(kPivot, 212, ohmAngle(ohmValues[i], 20)), ohmLabels[i], sansFont(12, true), green);
        centredText(p, polar(kPivot, 214, kFrom - 2), QString::fromUtf16(u"\u221e"), sansFont(20), green);
        centredText(p, polar(kPivot, 212, kFrom + kSpan + 6), QString::fromUtf16(u"\u03a9"), sansFont(16, true), green);
    } else {
        centredText(p, polar(kPivot, 238, kFrom + 3), QString::fromUtf16(u"\u221e"), sansFont(60), green);
        centredText(p, polar(kPivot, 214, 270), QStringLiteral("20"), sansFont(32, true), green);
        centredText(p, polar(kPivot, 222, kFrom + kSpan + 3), QStringLiteral("0"), sansFont(32, true), green);
    }
    // Mirror strip.
    p.setPen(QPen(QColor(165, 186, 204), detail ? 5 : 9, Qt::SolidLine, Qt::FlatCap));
    screenArc(p, kPivot, 181, kFrom, kSpan);
    // Linear scale: 50 divisions.
    p.setPen(QPen(ink, detail ? 1.4 : 4));
    screenArc(p, kPivot, 172, kFrom, kSpan);
    for (int d = 0; d <= 50; ++d) {
        if (!detail && d % 5) continue;
        double a = kFrom + kSpan * d / 50;
        double len = d % 10 == 0 ? 12 : d % 5 == 0 ? 9 : 5;
        p.setPen(QPen(ink, detail ? (d % 10 == 0 ? 2 : 1) : 4));
        p.drawLine(polar(kPivot, 172, a), polar(kPivot, 172 - len, a));
    }
    if (detail) {
        // Three rows of figures shared by the ranges, as on a real meter;
        // each row names its ranges beyond its right end.
        struct Row { const char* labels[6]; const char16_t* ranges; };
        const Row rows[] = {
            {{"0", "50", "100", "150", "200", "250"}, u"250V 2.5V"},
            {{"0", "10", "20", "30", "40", "50"}, u"50V 500V"},
            {{"0", "2", "4", "6", "8", "10"}, u"10V mA A"},
        };
        double r = 152;
        for (const Row& row : rows) {
            for (int i = 0; i < 6; ++i)
                centredText(p, polar(kPivot, r, kFrom + kSpan * i / 5), row.labels[i], sansFont(11, true), ink);
            const QFont legend = sansFont(8.5, true);
            const QPointF end = polar(kPivot, r, kFrom + kSpan);
            centredText(p, QPointF(393 - letteringWidth(QString::fromUtf16(row.ranges), legend) / 2, end.y()),
                        QString::fromUtf16(row.ranges), legend, ink);
            r -= 16;
        }
        centredText(p, QPointF(56, 204), QStringLiteral("DC"), sansFont(13, true), ink);
        centredText(p, QPointF(352, 204), QStringLiteral("MF-T43"), sansFont(12, true), ink);
    } else {
        centredText(p, polar(kPivot, 150, kFrom + 2), QStringLiteral("0"), sansFont(30, true), ink);
        centredText(p, polar(kPivot, 150, 270), QStringLiteral("5"), sansFont(30, true), ink);
        centredText(p, polar(kPivot, 150, kFrom + kSpan - 2), QStringLiteral("10"), sansFont(30, true), ink);
    }
}

void ohmKnob(QPainter& p, bool detail) {
    QRadialGradient g(kKnob - QPointF(10, 10), 46);
    g.setColorAt(0, QColor(110, 112, 120));
    g.setColorAt(1, QColor(14, 14, 16));
    p.setPen(QPen(QColor(8, 8, 10), detail ? 1.5 : 4));
    p.setBrush(g);
    p.drawEllipse(kKnob, 33, 33);
    p.setPen(QPen(QColor(70, 72, 78), detail ? 1.2 : 3));
    for (int i = 0; i < 24; ++i) p.drawLine(polar(kKnob, 28, i * 15), polar(kKnob, 33, i * 15));
    p.setPen(QPen(QColor(235, 235, 235), detail ? 3 : 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(polar(kKnob, 8, 270), polar(kKnob, 24, 270));
    if (detail) centredText(p, kKnob + QPointF(0, -48), QString::fromUtf16(u"\u03a9 ADJ"), sansFont(13, true),
                            QColor(230, 230, 230));
}

// Range marks around the switch: position k lies at switchPositionAngle(k).
// Every position carries its label on the window face; the bench body, too
// small for them, names the groups (off, ohm, AC volts, DC volts, mA) by a
// coloured arc and its sign.
void rangeMarks(QPainter& p, bool detail) {
    const QColor ohm(90, 210, 130), volt(240, 240, 240), amp(255, 120, 110), ac(226, 192, 90), off(170, 170, 176);
    auto colourOf = [&](int k) {
        if (k >= 2 && k <= 6) return ohm;
        if (k >= 7 && k <= 11) return ac;
        if (k >= 12 && k <= 16) return volt;
        if (k >= 17) return amp;
        return off;
    };
    // Positions 7 to 11 are the AC volt ranges, which read nothing on a DC
    // bench.
    const char16_t* names[21] = {nullptr, u"OFF", u"×10k", u"×1k", u"×100", u"×10", u"×1",
                                 u"1000", u"500", u"250", u"50", u"10",
                                 u"500", u"250", u"50", u"10", u"2.5",
                                 u"1", u"10", u"100", u"1A"};
    for (int k = 1; k <= 20; ++k) {
        double a = switchPositionAngle(k);
        QColor c = colourOf(k);
        p.setPen(QPen(c, detail ? 2 : 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(polar(kSwitch, 96, a), polar(kSwitch, 102, a));
        if (detail) {
            // The label's box keeps the same gap to its tick whichever way
            // the tick points.
            const QString name = QString::fromUtf16(names[k]);
            const QFont font = sansFont(11, true);
            const double r = 107 + std::abs(std::cos(a * M_PI / 180)) * letteringWidth(name, font) / 2 +
                             std::abs(std::sin(a * M_PI / 180)) * 0.72 * font.pixelSize() / 2;
            centredText(p, polar(kSwitch, r, a), name, font, c);
        }
    }
    struct Group { const char16_t* sign; double angle, benchAngle; QColor colour; int first, last; };
    const Group groups[] = {{u"\u03a9", 345, 345, ohm, 2, 6},
                            {u"V~", 54, 30, ac, 7, 11},
                            {u"V", 144, 144, volt, 12, 16},
                            {u"mA", 214, 200, amp, 17, 20}};
    if (detail) {
        for (const Group& g : groups)
            centredText(p, polar(kSwitch, 146, g.angle), QString::fromUtf16(g.sign), sansFont(16, true), g.colour);
    } else {
        p.setBrush(Qt::NoBrush);
        for (const Group& g : groups) {
            p.setPen(QPen(g.colour, 10, Qt::SolidLine, Qt::FlatCap));
            const double from = switchPositionAngle(g.first) - 6;
            screenArc(p, kSwitch, 114, from, 18.0 * (g.last - g.first) + 12);
            centredText(p, polar(kSwitch, 150, g.benchAngle), QString::fromUtf16(g.sign), sansFont(40, true), g.colour);
        }
        centredText(p, polar(kSwitch, 142, 270), QStringLiteral("OFF"), sansFont(30, true), off);
    }
}

void socket(QPainter& p, QPointF c, double r, QColor ring) {
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    QRadialGradient g(c, r * 0.6);
    g.setColorAt(0, QColor(0, 0, 0));
    g.setColorAt(1, QColor(60, 60, 60));
    p.setBrush(g);
    p.drawEllipse(c, r * 0.55, r * 0.55);
}

void bodyBackground(QPainter& p, QRectF r, double radius) {
    const QLinearGradient g = ramp(r.topLeft(), r.bottomLeft(),
        {{0, QColor(64, 66, 72)},
         {0.06, multimeterPanelColour()},
         {1, multimeterPanelColour()}});
    p.setPen(QPen(QColor(12, 12, 14), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

void switchKnob(QPainter& p, QPointF c, double r, double angle, bool detail) {
    // Rim, skirt and the raised bar that points at the range.
    QRadialGradient rim(c, r);
    rim.setColorAt(0.85, QColor(20, 20, 22));
    rim.setColorAt(1, QColor(70, 72, 78));
    p.setPen(QPen(QColor(6, 6, 8), std::max(1.0, r / 60)));
    p.setBrush(rim);
    p.drawEllipse(c, r * 0.97, r * 0.97);
    QRadialGradient body(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    body.setColorAt(0, QColor(96, 98, 106));
    body.setColorAt(1, QColor(18, 18, 20));
    p.setBrush(body);
    p.drawEllipse(c, r * 0.84, r * 0.84);
    // The bar.
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QLinearGradient bar = ramp(QPointF(0, -r * 0.2), QPointF(0, r * 0.2),
        {{0, QColor(130, 132, 140)},
         {0.5, QColor(40, 40, 44)},
         {1, QColor(16, 16, 18)}});
    p.setBrush(bar);
    p.setPen(QPen(QColor(6, 6, 8), std::max(1.0, r / 70)));
    p.drawRoundedRect(QRectF(-r * 0.8, -r * 0.18, r * 1.6, r * 0.36), r * 0.16, r * 0.16);
    // Pointer line on the pointing end.
    p.setPen(QPen(QColor(255, 255, 255), std::max(1.5, r * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r * 0.35, 0), QPointF(r * 0.74, 0));
    p.setPen(QPen(QColor(220, 30, 30), std::max(1.5, r * 0.09), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r * 0.86, 0), QPointF(r * 0.95, 0));
    p.restore();
    (void)detail;
}

}  // namespace

QImage multimeterWindowFace() {
    QImage img = opaqueCanvas(420, 612, QColor(200, 200, 204));
    QPainter p(&img);
    antialias(p);
    bodyBackground(p, QRectF(1, 1, 418, 640), 22);
    scales(p, true);
    // The switch area, the screw and the knob.
    p.setPen(QPen(QColor(20, 20, 22), 2));
    p.setBrush(Qt::NoBrush);
    rangeMarks(p, true);
    ohmKnob(p, true);
    centredText(p, QPointF(207, 325), QStringLiteral("ZERO ADJ"), sansFont(11, true), QColor(200, 200, 204));
    return img;
}

QImage benchMultimeterBody() {
    QImage img = opaqueCanvas(140, 251);
    QPainter p(&img);
    antialias(p);
    const double k = 0.325;
    // Body outline in bench pixels.
    QRectF body(1, 1, 138, 249);
    groundShadow(p, QRectF(4, 240, 132, 10), 70);
    const QLinearGradient g = ramp(body.topLeft(), body.bottomLeft(),
        {{0, QColor(64, 66, 72)},
         {0.04, multimeterPanelColour()},
         {1, multimeterPanelColour()}});
    p.setPen(QPen(QColor(12, 12, 14), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(body, 9, 9);
    // The face layout at bench scale.
    p.save();
    p.translate(69, 85);
    p.scale(k, k);
    p.translate(-kPivot);
    scales(p, false);
    rangeMarks(p, false);
    ohmKnob(p, false);
    p.restore();
    // A light plate round the sockets, so that the leads (the black one
    // above all) stand out where they leave the body.
    const QLinearGradient plate = ramp(QPointF(0, 197), QPointF(0, 245),
        {{0, QColor(214, 216, 220)},
         {1, QColor(186, 188, 194)}});
    p.setPen(QPen(QColor(12, 12, 14), 1));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(6, 197, 128, 47), 6, 6);
    // Sockets for the leads: black at (41, 211), red at (98, 211).
    socket(p, QPointF(41, 211), 7, QColor(30, 30, 30));
    socket(p, QPointF(98, 211), 7, QColor(200, 30, 30));
    centredText(p, QPointF(41, 230), QString::fromUtf16(u"\u2212COM"), sansFont(9, true), QColor(30, 30, 34));
    centredText(p, QPointF(98, 230), QStringLiteral("+"), sansFont(11, true), QColor(200, 30, 30));
    return img;
}

// The switch and screw pictures carry the face (or body) around them, so that
// they fit it whether or not their corners are drawn.
namespace {

QImage switchPicture(const QImage& under, QRect box, double radius, int position, bool detail) {
    QImage img = under.copy(box);
    QPainter p(&img);
    antialias(p);
    switchKnob(p, QPointF(box.width() / 2.0, box.height() / 2.0), radius, switchPositionAngle(position), detail);
    return img;
}

QImage screwPicture(const QImage& under, QRect box, double radius, int step, bool recess) {
    QImage img = under.copy(box);
    QPainter p(&img);
    antialias(p);
    QPointF c(box.width() / 2.0, box.height() / 2.0);
    if (recess) {
        p.setPen(QPen(QColor(10, 10, 12), 1.5));
        p.setBrush(QColor(24, 24, 26));
        p.drawEllipse(c, radius + 5, radius + 5);
    }
    screwHead(p, c, radius, 18.0 * (step - 1));
    return img;
}

}  // namespace

QImage multimeterWindowSwitch(int position) {
    static const QImage face = multimeterWindowFace();
    return switchPicture(face, QRect(117, 384, 186, 186), 92, position, true);
}

QImage multimeterWindowScrew(int step) {
    static const QImage face = multimeterWindowFace();
    return screwPicture(face, QRect(182, 262, 50, 50), 18, step, true);
}

QImage benchSwitchImage(int position) {
    static const QImage body = benchMultimeterBody();
    return switchPicture(body, QRect(37, 126, 65, 64), 30, position, false);
}

QImage benchScrewImage(int step) {
    static const QImage body = benchMultimeterBody();
    return screwPicture(body, QRect(61, 88, 17, 16), 7, step, false);
}

namespace {

// A probe lying from its handle end (4, 4) to its tip (80, 80).
QImage probe(QColor handle) {
    QImage img = transparentCanvas(81, 81);
    QPainter p(&img);
    antialias(p);
    auto along = [](double t) { return QPointF(4 + 76 * t, 4 + 76 * t); };
    // Metal tip.
    p.setPen(QPen(QColor(120, 120, 128), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(along(0.58), along(0.97));
    p.setPen(QPen(QColor(220, 222, 230), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(along(0.6) + QPointF(-0.6, 0.4), along(0.95) + QPointF(-0.6, 0.4));
    p.setPen(QPen(QColor(90, 90, 96), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(along(0.95), QPointF(80, 80));
    // Handle with a finger guard.
    p.setPen(QPen(handle.darker(200), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(along(0.06), along(0.5));
    p.setPen(QPen(handle, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(along(0.06), along(0.5));
    p.setPen(QPen(handle.lighter(170), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(along(0.1) + QPointF(1.5, -1.5), along(0.46) + QPointF(1.5, -1.5));
    p.setPen(QPen(handle.darker(160), 17, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(along(0.52), along(0.57));
    // Strain relief where the lead enters.
    p.setPen(QPen(handle.darker(130), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), along(0.08));
    p.end();
    QImage out = finishOnWhite(img);
    out.setPixel(80, 80, qRgb(90, 90, 96));
    out.setPixel(4, 4, handle.darker(130).rgb());
    return out;
}

}  // namespace

QImage blackProbe() { return probe(QColor(44, 44, 48)); }

QImage redProbe() { return probe(QColor(200, 28, 28)).mirrored(true, false); }

}  // namespace art
