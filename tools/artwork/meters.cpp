// The bench meter bodies (galvanometer, ammeters, voltmeters) and the three
// faces of the enlarged dial windows.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "artwork.hpp"
#include "bench/dial_scale.hpp"

namespace art {

namespace {

double angleOf(QPointF c, QPointF p) { return std::atan2(p.y() - c.y(), p.x() - c.x()) * 180 / M_PI; }

struct ScaleLabels {
    QStringList outer, inner;  // evenly spread from the left end to the right end
    QString letter, outerUnit, innerUnit;
    bool centreZero = false;
    bool ticks = true;
};

ScaleLabels labelsFor(int slot) {
    ScaleLabels l;
    switch (slot) {
        // The single-range faces carry neither ticks nor numbers: the program
        // draws them from the full scale set in the panel (bench/faces.cpp).
        case 18:
            l.letter = "G";
            l.centreZero = true;
            l.ticks = false;
            break;
        case 19:
            l.letter = "A";
            l.ticks = false;
            break;
        case 20:
            l.letter = "V";
            l.ticks = false;
            break;
        case 21:
            l.outer = {"0", "1", "2", "3"};
            l.inner = {"0", "0.2", "0.4", "0.6"};
            l.letter = "A";
            l.outerUnit = "3A";
            l.innerUnit = "0.6A";
            break;
        default:
            l.outer = {"0", "5", "10", "15"};
            l.inner = {"0", "1", "2", "3"};
            l.letter = "V";
            l.outerUnit = "15V";
            l.innerUnit = "3V";
            break;
    }
    return l;
}

// A black bakelite case with a cream scale window.
void meterCase(QPainter& p, QRectF box, QRectF window) {
    p.save();
    groundShadow(p, QRectF(box.left() + 4, box.bottom() - 6, box.width() - 8, 10), 70);
    const QLinearGradient cg = ramp(box.topLeft(), box.bottomRight(),
        {{0, QColor(74, 76, 82)},
         {0.5, QColor(40, 42, 46)},
         {1, QColor(22, 22, 26)}});
    p.setPen(QPen(QColor(10, 10, 12), 1.2));
    p.setBrush(cg);
    p.drawRoundedRect(box, 8, 8);
    p.setPen(QPen(QColor(120, 122, 130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(2, 2, -2, -2), 6, 6);
    const QLinearGradient wg = ramp(window.topLeft(), window.bottomLeft(),
        {{0, QColor(252, 250, 242)},
         {1, QColor(236, 232, 218)}});
    p.setPen(QPen(QColor(20, 20, 22), 1.5));
    p.setBrush(wg);
    p.drawRoundedRect(window, 5, 5);
    p.restore();
}

}  // namespace

QImage meterBody(int slot, const std::vector<NeedleRow>& needles) {
    QImage img = opaqueCanvas(177, 165);
    QPainter p(&img);
    antialias(p);
    const ScaleLabels L = labelsFor(slot);
    // The case and its scale window stand centred on the scale (x 100), with
    // the same rim of case on either side of the window; the picture's white
    // strip on the left is the bench showing beside the case. The case reaches
    // up to the picture's top edge and the window's frame ends within pixel
    // row 5, so that the program's number over the top of the arc (its ink
    // from y 7, where the ticks below leave it) keeps row 6 clear between.
    meterCase(p, QRectF(24, 0.6, 152, 157.9), QRectF(29, 5, 142, 51));
    // The cover that hides the needle's foot below the window edge y = 54.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(29, 54.5, 142, 3));

    // The scale: ticks at the tips of the needle segments, drawn radially to
    // the arc through the tips (centre (100, 102)).
    const QPointF c(100, 102);
    auto tip = [&](int step) {
        const NeedleRow& r = needles[step + 1];
        return QPointF(r[2], r[3]);
    };
    // Arc line under the tips.
    double a0 = angleOf(c, tip(0)), a1 = angleOf(c, tip(60));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(Qt::NoBrush);
    QRectF arcBox(c.x() - 79, c.y() - 79, 158, 158);
    p.drawArc(arcBox, int(-a0 * 16), int(-(a1 - a0) * 16));
    const int majorEvery = 20;
    const int midEvery = 10;
    // A tick runs from inside the arc to just past the tip, through the
    // centre of the pixel where the needle ends.
    for (int s = 0; L.ticks && s <= 60; s += 2) {
        QPointF t = tip(s) + QPointF(0.5, 0.5);
        double a = angleOf(c, t);
        double len = s % majorEvery == 0 ? 9 : s % midEvery == 0 ? 7 : 5;
        double tipRadius = std::hypot(t.x() - c.x(), t.y() - c.y());
        p.setPen(QPen(QColor(20, 20, 20), s % majorEvery == 0 ? 1.4 : 1.1, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(polar(c, tipRadius + 0.8 - len, a), polar(c, tipRadius + 0.8, a));
    }
    // Labels over the arc (and under it for the second range).
    const QFont lf = sansFont(9, true);
    for (int i = 0; i < L.outer.size(); ++i) {
        int s = i * 60 / (L.outer.size() - 1);
        QPointF t = tip(s);
        centredText(p, polar(c, 91, angleOf(c, t)), L.outer[i], lf, QColor(20, 20, 20));
    }
    for (int i = 0; i < L.inner.size(); ++i) {
        int s = i * 60 / (L.inner.size() - 1);
        centredText(p, polar(c, 70, angleOf(c, tip(s))), L.inner[i], sansFont(8), QColor(170, 20, 20));
    }
    if (L.centreZero) {
        centredText(p, QPointF(44, 44), QString::fromUtf16(u"\u2212"), sansFont(12, true), QColor(20, 20, 20));
        centredText(p, QPointF(158, 44), QStringLiteral("+"), sansFont(12, true), QColor(20, 20, 20));
    }
    centredText(p, QPointF(100, 46), L.letter, sansFont(13, true), QColor(20, 20, 20));

    // Zero screw under the window.
    screwHead(p, QPointF(100, 74), 6, 90);
    // Posts on the front with their marks.
    struct PostMark { double x; QString text; Cap cap; };
    std::vector<PostMark> posts;
    if (slot == 21 || slot == 22) {
        posts = {{44, QString::fromUtf16(u"\u2212"), Cap::Black},
                 {100, slot == 21 ? QStringLiteral("0.6") : QStringLiteral("3"), Cap::Red},
                 {156, slot == 21 ? QStringLiteral("3") : QStringLiteral("15"), Cap::Red}};
    } else {
        posts = {{50, QString::fromUtf16(u"\u2212"), Cap::Black}, {150, QStringLiteral("+"), Cap::Red}};
    }
    for (const auto& m : posts) {
        centredText(p, QPointF(m.x, 108), m.text, sansFont(13, true), QColor(240, 240, 240));
        bindingPost(p, m.x, 150, 0.95, m.cap);
    }
    return img;
}

std::array<QImage, 3> dialFaces() {
    std::array<QImage, 3> faces;
    const QPointF pivot(tess::DIAL_PIVOT_X, tess::DIAL_PIVOT_Y);
    const double from = tess::DIAL_SCALE_FROM, span = tess::DIAL_SCALE_SPAN;
    for (int f = 0; f < 3; ++f) {
        QImage img = opaqueCanvas(tess::DIAL_FACE_WIDTH, tess::DIAL_FACE_HEIGHT, QColor(60, 62, 68));
        QPainter p(&img);
        antialias(p);
        const QLinearGradient bg = ramp(QPointF(0, 0), QPointF(0, 232),
            {{0, QColor(253, 251, 244)},
             {1, QColor(238, 234, 220)}});
        p.setPen(QPen(QColor(30, 30, 34), 3));
        p.setBrush(bg);
        p.drawRoundedRect(QRectF(2, 2, 447, 228), 10, 10);
        // Mirror strip that helps reading without parallax.
        p.setPen(QPen(QColor(170, 190, 205), 5, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        QRectF mirror(pivot.x() - 190, pivot.y() - 190, 380, 380);
        p.drawArc(mirror, int(-from * 16), int(-span * 16));
        // Arc and ticks: 30 divisions over the 99 degrees. The galvanometer's
        // face has the arc only: the program draws its ticks and numbers from
        // the full scale.
        p.setPen(QPen(QColor(20, 20, 20), 1.4));
        QRectF arc(pivot.x() - 200, pivot.y() - 200, 400, 400);
        p.drawArc(arc, int(-from * 16), int(-span * 16));
        const bool galvo = f == 0;
        for (int d = 0; !galvo && d <= 30; ++d) {
            double a = from + span * d / 30;
            bool major = d % 10 == 0;
            bool mid = d % 5 == 0;
            double len = major ? 17 : mid ? 12 : 8;
            p.setPen(QPen(QColor(20, 20, 20), major ? 2 : 1.2));
            p.drawLine(polar(pivot, 200, a), polar(pivot, 200 + len, a));
        }
        QStringList outer, inner;
        QString letter, outerUnit, innerUnit;
        if (f == 0) {
            letter = "G";
        } else if (f == 1) {
            outer = {"0", "1", "2", "3"};
            inner = {"0", "0.2", "0.4", "0.6"};
            letter = "A";
            outerUnit = "3 A";
            innerUnit = "0.6 A";
        } else {
            outer = {"0", "5", "10", "15"};
            inner = {"0", "1", "2", "3"};
            letter = "V";
            outerUnit = "15 V";
            innerUnit = "3 V";
        }
        for (int i = 0; i < outer.size(); ++i) {
            double a = from + span * i / (outer.size() - 1);
            centredText(p, polar(pivot, 232, a), outer[i], sansFont(19, true), QColor(20, 20, 20));
        }
        for (int i = 0; i < inner.size(); ++i) {
            double a = from + span * i / (inner.size() - 1);
            centredText(p, polar(pivot, 176, a), inner[i], sansFont(16, true), QColor(176, 24, 24));
        }
        if (galvo) {
            centredText(p, polar(pivot, 232, from - 7), QString::fromUtf16(u"\u2212"), sansFont(22, true), QColor(20, 20, 20));
            centredText(p, polar(pivot, 232, from + span + 7), QStringLiteral("+"), sansFont(22, true),
                        QColor(20, 20, 20));
        } else {
            centredText(p, QPointF(404, 40), outerUnit, sansFont(15, true), QColor(20, 20, 20));
            centredText(p, QPointF(404, 62), innerUnit, sansFont(15, true), QColor(176, 24, 24));
        }
        centredText(p, QPointF(227, 150), letter, sansFont(40, true), QColor(20, 20, 20));
        // Dark cover over the hidden pivot.
        QRadialGradient cover(pivot, 78);
        cover.setColorAt(0, QColor(70, 72, 78));
        cover.setColorAt(1, QColor(24, 24, 28));
        p.setPen(QPen(QColor(10, 10, 12), 1.5));
        p.setBrush(cover);
        p.drawEllipse(pivot, 78, 78);
        faces[f] = img;
    }
    return faces;
}

}  // namespace art
