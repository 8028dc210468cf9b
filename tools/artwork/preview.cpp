// A preview of the pictures in use, drawn the way the bench and the
// instrument windows draw them: sources with their flames, the rheostat's
// slider at both ends, needles on the meters and dials, the multimeter with
// its leads, the resistance-box panel with faces OR-ed in, the multimeter
// window. It lets one check at a glance that the pictures fit the drawing.
#include <QPainterPath>

#include <cmath>

#include "artwork.hpp"
#include "bench/dial_scale.hpp"

namespace art {

namespace {

// White-transparent drawing: every pixel but pure white.
void drawWhiteTransparent(QPainter& p, int x, int y, const QImage& img) {
    QImage a = img.convertToFormat(QImage::Format_ARGB32);
    for (int j = 0; j < a.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(a.scanLine(j));
        for (int i = 0; i < a.width(); ++i)
            if ((line[i] & 0xffffff) == 0xffffff) line[i] = 0;
    }
    p.drawImage(x, y, a);
}

// As the bench draws the multimeter's needle, with π taken as 3.1415926535.
void needle(QPainter& p, QPointF pivot, double length, double cover, double angleDeg) {
    double r = angleDeg * 3.1415926535 / 180;
    QPoint tip(int(std::cos(r) * length + pivot.x()), int(std::sin(r) * length + pivot.y()));
    QPoint start(int(pivot.x() - cover / std::tan(r)), int(pivot.y() - cover));
    p.drawLine(start, tip);
}

}  // namespace

QImage previewSheet(const PreviewInput& in) {
    QImage sheet(1900, 1500, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    const auto& s = in.parts;
    // Sources with flames: types 0 to 7, both polarities.
    struct Flames { int dx1, dy1, dx2, dy2; bool before; };
    auto flames = [](int type, int pol) -> Flames {
        switch (type) {
            case 0: return {4, -52, 37, -52, false};
            case 1: return {-17, -38, 55, -38, true};
            case 2: return {-17, -38, 127, -38, true};
            case 3: return {-17, -38, 199, -38, true};
            case 4: return {-17, -38, 272, -38, true};
            case 5: return pol == 0 ? Flames{111, 7, 26, -5, false} : Flames{111, 11, 26, -3, false};
            case 6: return pol == 0 ? Flames{111, 7, 135, -7, false} : Flames{111, 11, 135, -5, false};
            default: return pol == 0 ? Flames{111, 7, 77, -35, false} : Flames{111, 11, 77, -33, false};
        }
    };
    auto bodySlot = [](int type, int pol) {
        if (type == 0) return pol == 0 ? 1 : 2;
        if (type <= 4) return (pol == 0 ? 22 : 26) + type;
        return (pol == 0 ? 45 : 48) + type;
    };
    int x = 20, y = 70;
    for (int pol = 0; pol < 2; ++pol) {
        x = 20;
        for (int type = 0; type <= 7; ++type) {
            const QImage& body = s[bodySlot(type, pol)];
            Flames f = flames(type, pol);
            int bx = x + 20, by = y + (type >= 5 ? 10 : 0);
            if (f.before) {
                drawWhiteTransparent(p, bx + f.dx1, by + f.dy1, in.fire);
                drawWhiteTransparent(p, bx + f.dx2, by + f.dy2, in.fire);
            }
            if (type == 0) p.drawImage(bx, by, body); else drawWhiteTransparent(p, bx, by, body);
            if (!f.before) {
                drawWhiteTransparent(p, bx + f.dx1, by + f.dy1, in.fire);
                drawWhiteTransparent(p, bx + f.dx2, by + f.dy2, in.fire);
            }
            x += body.width() + 40;
            if (type == 4) { x = 20; y += 70; }
        }
        y += 250;
    }
    // Rheostat with its slider at 0, 50 and 100 per cent.
    y = 620;
    for (int i = 0; i < 3; ++i) {
        int rx = 20 + i * 230;
        p.drawImage(QRect(rx, y, 208, 74), s[12]);
        drawWhiteTransparent(p, rx + i * 50 + 36, y, s[13]);
    }
    // Meters with their needle at steps -1, 0, 30, 60 and 61.
    y = 720;
    const int steps[5] = {-1, 0, 30, 60, 61};
    for (int m = 0; m < 5; ++m) {
        int mx = 20 + m * 185;
        int slot = 18 + m;
        p.drawImage(mx, y, s[slot]);
        p.setPen(QPen(Qt::red, 2));
        int step = steps[(m + 1) % 5];
        const auto& r = in.needles[step + 1];
        p.drawLine(mx + r[0], y + r[1], mx + r[2], y + r[3]);
    }
    // The same meters with every fifth needle step, to see the sweep.
    y = 900;
    for (int m = 0; m < 5; ++m) {
        int mx = 20 + m * 185;
        p.drawImage(mx, y, s[18 + m]);
        p.setPen(QPen(QColor(255, 0, 0, 150), 1));
        for (int step = -1; step <= 61; step += (step < 0 ? 1 : 5)) {
            const auto& r = in.needles[step + 1];
            p.drawLine(mx + r[0], y + r[1], mx + r[2], y + r[3]);
        }
    }
    // The bench multimeter as drawn on the bench, with the leads.
    auto multimeter = [&](int x0, int y0, int state, int screw, double angle, QPoint tip1, QPoint tip2) {
        p.drawImage(x0, y0, s[32]);
        p.drawImage(x0 + 37, y0 + 126, in.benchSwitch[state - 1]);
        p.drawImage(x0 + 61, y0 + 88, in.benchScrew[screw - 1]);
        p.setPen(QPen(Qt::red, 1));
        needle(p, QPointF(x0 + 69, y0 + 85), 65, 12, angle);
        auto lead = [&](const std::vector<QPoint>& path, int sx, int sy, int ex, int ey, QColor c) {
            int n = int(path.size());
            p.setPen(QPen(c, 3));
            QPoint prev;
            for (int i = 1; i <= n; ++i) {
                QPoint pt(sx + path[i - 1].x() + int(std::floor((i - 1) * double(ex) / (n - 1))),
                          sy + path[i - 1].y() + int(std::floor((i - 1) * double(ey) / (n - 1))));
                if (i > 1) p.drawLine(prev, pt);
                prev = pt;
            }
        };
        lead(in.lead2, x0 + 41, y0 + 211, tip2.x() - (x0 + 77), tip2.y() - (y0 + 370), Qt::black);
        drawWhiteTransparent(p, tip2.x() - 80, tip2.y() - 80, in.probes[0]);
        lead(in.lead1, x0 + 98, y0 + 211, tip1.x() - (x0 - 1), tip1.y() - (y0 + 373), Qt::red);
        drawWhiteTransparent(p, tip1.x(), tip1.y() - 80, in.probes[1]);
    };
    multimeter(1000, 620, 1, 1, 225, QPoint(999, 993), QPoint(1077, 990));
    multimeter(1250, 620, 4, 5, 270, QPoint(1249 + 60, 993 + 20), QPoint(1327 - 40, 990 + 30));
    multimeter(1500, 620, 15, 10, 315, QPoint(1499, 993), QPoint(1577, 990));
    // Dial faces with needles at both ends and the middle.
    y = 1100;
    for (int f = 0; f < 3; ++f) {
        int dx = 20 + f * 470;
        QImage back(451, 451, QImage::Format_RGB32);
        back.fill(Qt::white);
        QPainter bp(&back);
        bp.drawImage(0, 0, in.dials[f]);
        bp.setPen(QPen(Qt::red, 2));
        for (double share : {0.0, 0.5, 1.0}) {
            const double r = tess::radians(tess::dialScaleAngle(share));
            bp.drawLine(tess::DIAL_PIVOT_X, tess::DIAL_PIVOT_Y,
                        int(std::cos(r) * tess::DIAL_NEEDLE_LENGTH + tess::DIAL_PIVOT_X),
                        int(std::sin(r) * tess::DIAL_NEEDLE_LENGTH + tess::DIAL_PIVOT_Y));
        }
        bp.end();
        p.drawImage(QPoint(dx, y), back, QRect(0, 0, 451, 232));
    }
    // Resistance-box panel showing 1234.5: faces OR-ed over the panel.
    {
        QImage panel = in.boxPanel.convertToFormat(QImage::Format_RGB32);
        const QPoint boxes[5] = {{367, 23}, {199, 23}, {33, 23}, {282, 186}, {116, 186}};
        const int digits[5] = {1, 2, 3, 4, 5};
        for (int k = 0; k < 5; ++k) {
            QImage face = in.boxDigits[digits[k]].convertToFormat(QImage::Format_RGB32);
            for (int j = 0; j < 100; ++j)
                for (int i = 0; i < 100; ++i) {
                    QPoint at = boxes[k] + QPoint(i, j);
                    panel.setPixel(at, panel.pixel(at) | face.pixel(i, j));
                }
        }
        p.drawImage(1420, 1100, panel.scaled(400, 264, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    p.end();
    // The multimeter window on its own sheet area to the right.
    QImage out(sheet.width() + 440, std::max(sheet.height(), 640), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter o(&out);
    o.drawImage(0, 0, sheet);
    o.translate(sheet.width() + 10, 10);
    o.drawImage(0, 0, in.windowFace);
    o.drawImage(182, 262, in.windowScrew[3]);
    o.drawImage(QRect(117, 384, 186, 186), in.windowSwitch[13]);
    o.setPen(QPen(Qt::red, 1));
    needle(o, QPointF(209, 256), 200, 38, 250);
    o.setPen(QPen(QColor(0, 136, 255), 1, Qt::DashDotDotLine));
    o.drawEllipse(QPointF(210, 476), 93, 93);
    o.drawEllipse(QPointF(335, 371), 35, 35);
    o.drawEllipse(QPointF(207, 287), 23, 23);
    return out;
}

}  // namespace art
