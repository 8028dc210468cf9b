// The stroke alphabet that letters the carried pictures, for the layer's own
// sources and the artwork generator: what the program letters on a picture
// then matches the picture's own lettering pixel for pixel in style.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>

#include "ui/ui.hpp"

namespace tess::ui {

// The width of the text's stroke centre lines from the first to the last.
double letteringWidth(const QString& text, int pixelSize, bool bold);

// The filled outline of the text lettered at the font's pixel size and
// weight: x from 0, capitals from y 0 to the baseline. A character the
// alphabet does not have is the font's own outline instead, and is added to
// `missing` when given.
QPainterPath letteringPath(const QString& text, const QFont& font, QString* missing = nullptr);

}  // namespace tess::ui
