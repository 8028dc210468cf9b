// Shared drawing helpers: boards, binding posts, text and the white-background
// finishing of pictures that the bench draws with white as transparent.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <random>

#include "artwork.hpp"

namespace art {

// The canvas starts fully transparent, so any pixel that nothing is drawn on keeps alpha 0, and
// finishOnWhite later turns it into pure white.
QImage transparentCanvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage finishOnWhite(const QImage& drawing) {
    // Converting to non-premultiplied ARGB32 makes each pixel hold its straight colour, which the
    // mix below needs in order to blend it over white.
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Any pixel with alpha below 70, such as a faint anti-aliasing fringe, becomes pure
            // white, so it disappears wherever white is drawn as transparent.
            if (a < 70) {
                o[x] = qRgb(255, 255, 255);
                continue;
            }
            // Compose on white; a faint edge keeps its colour but stays drawn.
            auto mix = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
            int r = mix(qRed(in[x])), g = mix(qGreen(in[x])), b = mix(qBlue(in[x]));
            // A pixel whose channels all blend to 255, as a white pixel does at any alpha, would
            // vanish as transparent. Setting blue to 254 keeps it visible.
            if (r == 255 && g == 255 && b == 255) b = 254;
            o[x] = qRgb(r, g, b);
        }
    }
    return out;
}

QImage opaqueCanvas(int w, int h, QColor background) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(background);
    return img;
}

// Angles are in degrees, with 0 pointing along +x. Because screen y grows downward, positive
// angles turn clockwise, so 90 gives the point r pixels below c.
QPointF polar(QPointF c, double r, double deg) {
    double a = deg * M_PI / 180;
    return c + QPointF(std::cos(a) * r, std::sin(a) * r);
}

// Each stop is a (position, colour) pair, and the stops are set in the order given. Positions run
// from 0 at a to 1 at b.
QLinearGradient ramp(QPointF a, QPointF b, std::initializer_list<std::pair<double, QColor>> stops) {
    QLinearGradient g(a, b);
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    return g;
}

void antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The pixel size is rounded and never drops below 1. For example, 14.6 gives 15 and 0.3 gives 1.
QFont sansFont(double pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont cjkFont(double pixelSize, bool bold) {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    return f;
}

// The front band is the top rectangle shifted down by edge. It is drawn first, so the top face
// covers all of it except a strip edge pixels tall along the bottom. save and restore protect the
// caller's pen, brush and clip.
void woodBoard(QPainter& p, QRectF top, double edge, unsigned seed, double radius) {
    p.save();
    // Front edge: a darker band under the top face.
    QRectF front(top.left(), top.top() + edge, top.width(), top.height());
    const QLinearGradient fg = ramp(front.topLeft(), front.bottomLeft(),
        {{0, QColor(140, 92, 50)},
         {1, QColor(104, 66, 34)}});
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawRoundedRect(front, radius, radius);

    const QLinearGradient g = ramp(top.topLeft(), top.bottomRight(),
        {{0, QColor(214, 168, 112)},
         {0.5, QColor(200, 150, 96)},
         {1, QColor(184, 134, 82)}});
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 80, 44), 1));
    p.drawRoundedRect(top, radius, radius);

    // Grain: long gently waving lines along the board.
    QPainterPath clip;
    // The clip is inset by one pixel, which keeps the grain inside the one-pixel outline drawn
    // above.
    clip.addRoundedRect(top.adjusted(1, 1, -1, -1), radius, radius);
    p.setClipPath(clip);
    // The generator is seeded, so the same seed always draws the same grain. Each line takes its
    // random values in a fixed order, so reordering the u(rng) calls changes every board.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 1);
    // The board gets about one grain line per 4 pixels of height, with at least 3 lines. For
    // example, a height of 40 gives 10 lines, and each line starts at a random y inside its own
    // tenth of the board.
    int lines = std::max(3, int(top.height() / 4));
    for (int i = 0; i < lines; ++i) {
        double y0 = top.top() + (i + u(rng)) * top.height() / lines;
        double amp = 0.6 + u(rng) * 1.6, phase = u(rng) * 6.28, freq = 0.02 + u(rng) * 0.03;
        QPainterPath path;
        // The wave is sampled every 2 pixels. Only the first sample, where x still equals
        // top.left(), starts the path with moveTo.
        for (double x = top.left(); x <= top.right(); x += 2) {
            double y = y0 + amp * std::sin(phase + x * freq);
            if (x == top.left()) path.moveTo(x, y); else path.lineTo(x, y);
        }
        QColor c(150, 100, 56, 60 + int(u(rng) * 70));
        p.setPen(QPen(c, 0.8 + u(rng) * 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // A light sheen along the back edge.
    const QLinearGradient sheen = ramp(top.topLeft(), QPointF(top.left(), top.top() + top.height() * 0.5),
        {{0, QColor(255, 240, 210, 70)},
         {1, QColor(255, 240, 210, 0)}});
    p.fillRect(top, sheen);
    p.restore();
}

// The layering is the same as in woodBoard, with a flat front band and a vertical gradient on the
// top face, but without grain or sheen.
void greyBoard(QPainter& p, QRectF top, double edge, double radius) {
    p.save();
    QRectF front(top.left(), top.top() + edge, top.width(), top.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 96, 102));
    p.drawRoundedRect(front, radius, radius);
    const QLinearGradient g = ramp(top.topLeft(), top.bottomLeft(),
        {{0, QColor(176, 180, 186)},
         {1, QColor(146, 150, 156)}});
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 94, 100), 1));
    p.drawRoundedRect(top, radius, radius);
    p.restore();
}

// Brass, and any value outside the listed cases, falls through to the brass colour after the
// switch.
QColor capColour(Cap cap) {
    switch (cap) {
        case Cap::Red: return QColor(200, 30, 28);
        case Cap::Black: return QColor(40, 40, 44);
        case Cap::Blue: return QColor(30, 70, 190);
        case Cap::Brass: break;
    }
    return QColor(200, 160, 60);
}

// The gradient runs across x from left to right, with a highlight at 30 per cent and the darkest
// shade at the right end. The y coordinate plays no part.
static QLinearGradient metalAcross(double left, double right, QColor base) {
    const QLinearGradient g = ramp(QPointF(left, 0), QPointF(right, 0),
        {{0, base.darker(170)},
         {0.3, base.lighter(150)},
         {0.55, base},
         {1, base.darker(200)}});
    return g;
}

// All sizes scale with s, and the parts stack upward from footY: a nut 5s high, a stem 6s, a cap
// body 10s, and an elliptical cap top centred on the cap body's upper edge. With s = 1 and footY =
// 300, the nut spans 295 to 300, the stem top is at 289, the cap body spans 279 to 289 and the cap
// top spans 276.8 to 281.2.
void bindingPost(QPainter& p, double cx, double footY, double s, Cap cap) {
    p.save();
    const QColor brass(196, 156, 64);
    // The shadow is painted before anything else, so the post covers it.
    groundShadow(p, QRectF(cx - 10 * s, footY - 3 * s, 22 * s, 6 * s), 70);
    // Hexagonal nut at the foot, seen from the side.
    double nw = 8 * s, nh = 5 * s;
    QRectF nut(cx - nw, footY - nh, 2 * nw, nh);
    p.setPen(QPen(brass.darker(220), 0.8));
    p.setBrush(metalAcross(nut.left(), nut.right(), brass));
    p.drawRect(nut);
    p.setPen(QPen(brass.darker(160), 0.8));
    p.drawLine(QPointF(cx - nw / 2.5, nut.top()), QPointF(cx - nw / 2.5, nut.bottom()));
    p.drawLine(QPointF(cx + nw / 2.5, nut.top()), QPointF(cx + nw / 2.5, nut.bottom()));
    // Stem with a thread.
    double sw = 3.2 * s, stTop = footY - nh - 6 * s;
    // The stem is 0.5 pixels taller than its 6s slot, so it reaches into the nut and leaves no gap
    // between them.
    QRectF stem(cx - sw, stTop, 2 * sw, 6 * s + 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(metalAcross(stem.left(), stem.right(), brass));
    p.drawRect(stem);
    p.setPen(QPen(brass.darker(200), 0.6));
    // Thread lines are spaced 1.6s apart, and each slants down by 0.6s from left to right.
    for (double y = stTop + 1.2 * s; y < stTop + 6 * s; y += 1.6 * s)
        p.drawLine(QPointF(stem.left(), y), QPointF(stem.right(), y + 0.6 * s));
    // Knurled cap.
    QColor cc = capColour(cap);
    double cw = 7 * s, ch = 10 * s;
    QRectF capBody(cx - cw, stTop - ch, 2 * cw, ch);
    p.setPen(QPen(cc.darker(230), 0.8));
    p.setBrush(metalAcross(capBody.left(), capBody.right(), cc));
    p.drawRoundedRect(capBody, 2 * s, 2 * s);
    p.setPen(QPen(cc.darker(170), 0.6));
    // Knurl lines are spaced 2s apart. They stop 1s short of the right edge and are inset
    // vertically from the top and bottom of the cap.
    for (double x = capBody.left() + 2 * s; x < capBody.right() - 1 * s; x += 2 * s)
        p.drawLine(QPointF(x, capBody.top() + 2.5 * s), QPointF(x, capBody.bottom() - 1.2 * s));
    // Top of the cap, slightly elliptical, with a highlight.
    QRectF capTop(cx - cw, stTop - ch - 2.2 * s, 2 * cw, 4.4 * s);
    QRadialGradient tg(QPointF(cx - cw * 0.3, capTop.center().y() - s), cw * 1.2);
    tg.setColorAt(0, cc.lighter(170));
    tg.setColorAt(1, cc.darker(120));
    p.setPen(QPen(cc.darker(230), 0.8));
    p.setBrush(tg);
    p.drawEllipse(capTop);
    p.restore();
}

void screwHead(QPainter& p, QPointF c, double r, double slotAngleDeg) {
    p.save();
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, QColor(236, 214, 150));
    g.setColorAt(1, QColor(150, 112, 40));
    p.setPen(QPen(QColor(100, 76, 30), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    double a = slotAngleDeg * M_PI / 180;
    QPointF d(std::cos(a) * r * 0.85, std::sin(a) * r * 0.85);
    // The slot spans 1.7r through the centre, with flat ends and a width of at least one pixel.
    p.setPen(QPen(QColor(80, 60, 24), std::max(1.0, r * 0.28), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - d, c + d);
    p.restore();
}

void groundShadow(QPainter& p, QRectF r, int alpha) {
    p.save();
    p.translate(r.center());
    // Scaling y by height over width turns the circle of radius width / 2 into an ellipse that
    // fills r. The max(1.0, ...) keeps the divisor from reaching zero. For example, a 22 by 6
    // rectangle gives a radius of 11 and a vertical half-height of 3.
    p.scale(1.0, r.height() / std::max(1.0, r.width()));
    QRadialGradient g(QPointF(0, 0), r.width() / 2);
    // The shadow is darkest at the centre, where it has the given alpha, and fades to fully
    // transparent at the rim.
    g.setColorAt(0, QColor(0, 0, 0, alpha));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), r.width() / 2, r.width() / 2);
    p.restore();
}

}  // namespace art
