// The lettering of the carried pictures and of what the program letters on
// them: a small stroke alphabet of our own, drawn as painter paths. The
// machine's font rasteriser never touches it, so it comes out the same on
// every machine whatever fonts and font settings it has.
//
// A glyph is a list of strokes in units of the capital height: x runs from 0
// to the glyph's width, y from 0 (top of a capital) to 1 (the baseline);
// small letters stand 0.72 high and a descender reaches below 1. The strokes
// are widened with round ends.
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "ui/lettering.hpp"
#include "ui/qt_text.hpp"

namespace tess::ui {

namespace {

struct Glyph {
    double width;
    const char* strokes;  // M x y | L x y | Q cx cy x y | A cx cy rx ry start sweep | E cx cy rx ry | INF
};

// Commands: M move, L line, Q quadratic curve, A arc of the ellipse (cx, cy,
// rx, ry) from `start` over `sweep` degrees (counter-clockwise on the screen
// for a positive sweep, 0 pointing right; joined to the stroke before it when
// one is open), E a whole ellipse, INF the lemniscate of the infinity sign.
const std::map<char16_t, Glyph>& glyphs() {
    static const std::map<char16_t, Glyph> table = {
        {u'0', {0.6, "E .3 .5 .3 .5"}},
        {u'1', {0.6, "M .1 .22 L .36 0 L .36 1"}},
        {u'2', {0.6, "A .3 .28 .28 .28 160 -200 L .02 1 L .6 1"}},
        {u'3', {0.6, "A .29 .26 .26 .25 155 -245 A .3 .74 .29 .26 90 -250"}},
        {u'4', {0.62, "M .46 1 L .46 0 L 0 .7 L .62 .7"}},
        {u'5', {0.6, "M .56 0 L .1 0 L .05 .47 A .3 .68 .3 .32 145 -290"}},
        {u'6', {0.6, "M .52 .1 Q .3 -.06 .1 .2 Q .02 .35 .03 .68 E .31 .68 .28 .32"}},
        {u'7', {0.6, "M 0 0 L .6 0 L .2 1"}},
        {u'8', {0.6, "E .3 .255 .245 .255 E .3 .74 .29 .26"}},
        {u'9', {0.6, "E .29 .32 .28 .32 M .57 .32 L .56 .6 Q .52 1 .1 .92"}},
        {u'.', {0.22, "M .11 .97 L .11 .975"}},
        {u'\u00b7', {0.3, "M .15 .55 L .15 .555"}},
        {u'+', {0.6, "M .05 .55 L .55 .55 M .3 .3 L .3 .8"}},
        {u'\u2212', {0.6, "M .05 .55 L .55 .55"}},
        {u'-', {0.4, "M .05 .6 L .35 .6"}},
        {u'\u00d7', {0.5, "M .05 .4 L .45 .84 M .45 .4 L .05 .84"}},
        {u'~', {0.62, "M .02 .62 Q .16 .38 .31 .55 Q .46 .72 .6 .48"}},
        {u' ', {0.3, ""}},
        {u'\u03a9', {0.76, "M .02 1 L .25 1 L .25 .88 A .38 .46 .35 .46 240 -300 L .51 .88 L .51 1 L .74 1"}},
        {u'\u221e', {0.96, "INF"}},
        {u'A', {0.66, "M 0 1 L .33 0 L .66 1 M .12 .66 L .54 .66"}},
        {u'B', {0.6, "M .06 1 L .06 0 L .32 0 Q .56 0 .56 .24 Q .56 .48 .3 .48 L .06 .48 M .3 .48 Q .6 .48 .6 .74 "
                     "Q .6 1 .32 1 L .06 1"}},
        {u'C', {0.62, "A .34 .5 .32 .5 45 270"}},
        {u'D', {0.64, "M .06 0 L .06 1 L .28 1 Q .62 1 .62 .5 Q .62 0 .28 0 L .06 0"}},
        {u'E', {0.56, "M .56 0 L .06 0 L .06 1 L .56 1 M .06 .48 L .46 .48"}},
        {u'F', {0.54, "M .54 0 L .06 0 L .06 1 M .06 .48 L .44 .48"}},
        {u'G', {0.66, "A .34 .5 .32 .5 45 270 L .64 .56 L .4 .56"}},
        {u'H', {0.62, "M .06 0 L .06 1 M .56 0 L .56 1 M .06 .5 L .56 .5"}},
        {u'I', {0.2, "M .1 0 L .1 1"}},
        {u'J', {0.48, "M .42 0 L .42 .72 Q .42 1 .2 1 Q .02 1 .02 .78"}},
        {u'K', {0.6, "M .06 0 L .06 1 M .56 0 L .06 .6 M .24 .44 L .58 1"}},
        {u'L', {0.5, "M .06 0 L .06 1 L .5 1"}},
        {u'M', {0.76, "M .06 1 L .06 0 L .38 .8 L .7 0 L .7 1"}},
        {u'N', {0.64, "M .06 1 L .06 0 L .58 1 L .58 0"}},
        {u'O', {0.7, "E .35 .5 .33 .5"}},
        {u'P', {0.58, "M .06 1 L .06 0 L .32 0 Q .58 0 .58 .26 Q .58 .52 .32 .52 L .06 .52"}},
        {u'R', {0.6, "M .06 1 L .06 0 L .32 0 Q .58 0 .58 .26 Q .58 .52 .32 .52 L .06 .52 M .3 .52 L .58 1"}},
        {u'S', {0.58, "M .54 .15 Q .46 0 .29 0 Q .04 0 .04 .24 Q .04 .44 .29 .5 Q .56 .56 .56 .76 Q .56 1 .29 1 "
                      "Q .08 1 .02 .84"}},
        {u'T', {0.6, "M 0 0 L .6 0 M .3 0 L .3 1"}},
        {u'U', {0.62, "M .06 0 L .06 .68 Q .06 1 .31 1 Q .56 1 .56 .68 L .56 0"}},
        {u'V', {0.64, "M 0 0 L .32 1 L .64 0"}},
        {u'W', {0.9, "M 0 0 L .2 1 L .45 .2 L .7 1 L .9 0"}},
        {u'X', {0.6, "M .02 0 L .58 1 M .58 0 L .02 1"}},
        {u'Y', {0.6, "M 0 0 L .3 .5 L .6 0 M .3 .5 L .3 1"}},
        {u'Z', {0.58, "M .04 0 L .56 0 L .02 1 L .56 1"}},
        {u'\u03bc', {0.6, "M .07 .28 L .07 1.26 M .07 .72 Q .07 1 .28 1 Q .49 1 .49 .72 M .49 .28 L .49 .9 "
                           "Q .5 1 .58 1"}},
        {u'k', {0.5, "M .06 0 L .06 1 M .46 .3 L .06 .72 M .2 .58 L .48 1"}},
        {u'm', {0.8, "M .06 1 L .06 .3 M .06 .46 Q .1 .28 .25 .28 Q .42 .28 .42 .46 L .42 1 M .42 .46 "
                     "Q .46 .28 .6 .28 Q .76 .28 .76 .46 L .76 1"}},
    };
    return table;
}

// The centre line of one glyph, scaled to `cap` pixels and moved to x0.
void addGlyph(QPainterPath& path, const Glyph& g, double x0, double cap) {
    std::istringstream in(g.strokes);
    auto pt = [&](double x, double y) { return QPointF(x0 + x * cap, y * cap); };
    bool open = false;
    std::string cmd;
    while (in >> cmd) {
        if (cmd == "M" || cmd == "L") {
            double x, y;
            in >> x >> y;
            if (cmd == "M" || !open) path.moveTo(pt(x, y)); else path.lineTo(pt(x, y));
            open = true;
        } else if (cmd == "Q") {
            double cx, cy, x, y;
            in >> cx >> cy >> x >> y;
            path.quadTo(pt(cx, cy), pt(x, y));
        } else if (cmd == "A") {
            double cx, cy, rx, ry, start, sweep;
            in >> cx >> cy >> rx >> ry >> start >> sweep;
            const QRectF box(pt(cx - rx, cy - ry), pt(cx + rx, cy + ry));
            if (!open) path.arcMoveTo(box, start);
            path.arcTo(box, start, sweep);
            open = true;
        } else if (cmd == "E") {
            double cx, cy, rx, ry;
            in >> cx >> cy >> rx >> ry;
            path.addEllipse(QRectF(pt(cx - rx, cy - ry), pt(cx + rx, cy + ry)));
            open = false;
        } else if (cmd == "INF") {
            // Lemniscate of Bernoulli, crossing itself in the middle.
            const int n = 96;
            for (int i = 0; i <= n; ++i) {
                const double t = 2 * M_PI * i / n, s = std::sin(t), d = 1 + s * s;
                const QPointF q = pt(0.48 + 0.48 * std::cos(t) / d, 0.6 + 0.95 * s * std::cos(t) / d);
                if (i == 0) path.moveTo(q); else path.lineTo(q);
            }
            open = false;
        }
    }
}

}  // namespace

double letteringCapHeight(int pixelSize) { return 0.72 * pixelSize; }

double letteringStroke(int pixelSize, bool bold) {
    return std::max(0.9, letteringCapHeight(pixelSize) * (bold ? 0.17 : 0.115));
}

namespace {

double gapOf(int pixelSize, bool bold) { return letteringCapHeight(pixelSize) * 0.16 + letteringStroke(pixelSize, bold); }

}  // namespace

double letteringWidth(const QString& text, int pixelSize, bool bold) {
    const double cap = letteringCapHeight(pixelSize);
    double w = 0;
    bool first = true;
    for (QChar ch : text) {
        auto it = glyphs().find(ch.unicode());
        const double gw = it != glyphs().end() ? it->second.width : 1.0;
        w += (first ? 0 : gapOf(pixelSize, bold)) + gw * cap;
        first = false;
    }
    return w;
}

QPainterPath letteringPath(const QString& text, const QFont& font, QString* missing) {
    const int size = font.pixelSize();
    const bool bold = font.bold();
    const double cap = letteringCapHeight(size);
    QPainterPath centreLines, fallback;
    double x = 0;
    for (QChar ch : text) {
        auto it = glyphs().find(ch.unicode());
        if (it != glyphs().end()) {
            addGlyph(centreLines, it->second, x, cap);
            x += it->second.width * cap + gapOf(size, bold);
        } else {
            // Not in the alphabet: the font's outline stands in.
            if (missing != nullptr) missing->append(ch);
            fallback.addText(QPointF(x, cap), font, QString(ch));
            x += cap + gapOf(size, bold);
        }
    }
    QPainterPathStroker stroker;
    stroker.setWidth(letteringStroke(size, bold));
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath outline = stroker.createStroke(centreLines);
    outline.addPath(fallback);
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

double letteredWidth(const std::string& text, int pixelSize, bool bold) {
    return letteringWidth(toQt(text), pixelSize, bold);
}

}  // namespace tess::ui
