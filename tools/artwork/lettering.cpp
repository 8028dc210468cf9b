// Text on the pictures, lettered by the stroke alphabet the program shares
// (ui/lettering.cpp) rather than by the machine's font rasteriser.
#include <cstdio>

#include "artwork.hpp"
#include "ui/lettering.hpp"

namespace art {

double letteringWidth(const QString& text, const QFont& font) {
    return tess::ui::letteringWidth(text, font.pixelSize(), font.bold());
}

void centredText(QPainter& p, QPointF centre, const QString& text, const QFont& font, QColor colour) {
    QString missing;
    const QPainterPath path = tess::ui::letteringPath(text, font, &missing);
    // A character the alphabet lacks is the font's outline, which may differ
    // from machine to machine: the generator says so.
    for (QChar ch : missing)
        std::fprintf(stderr, "lettering: no glyph for U+%04X, using the font\n", unsigned(ch.unicode()));
    p.save();
    p.translate(centre - QPointF(letteringWidth(text, font) / 2, tess::ui::letteringCapHeight(font.pixelSize()) / 2));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

}  // namespace art
