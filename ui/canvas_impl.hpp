// The Qt side of canvases and pictures, shared by the layer's sources.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "ui/ui.hpp"

namespace tess::ui {

QRgb toQRgb(Colour colour);
Colour fromQRgb(QRgb value);

struct Picture::Impl {
    QImage image;
    // The picture with its pure white pixels made transparent, made on the
    // first white-transparent draw; and the last stretched copies of both, so
    // that a picture drawn into the same box on every redraw is stretched once.
    QImage whiteKeyed;
    QImage whiteKeyedStretched;
    QImage stretched;

    const QImage& keyed();
    const QImage& keyedAt(QSize size);
    const QImage& plainAt(QSize size);
};

struct Canvas::Impl {
    QImage image;
    Colour background = WHITE;
    QImage backgroundPicture;
    int penWidth = 1;
    Colour penColour = BLACK;
    PenStyle penStyle = PenStyle::Solid;
    Colour textColour = BLACK;
    QString fontName = QStringLiteral("Arial");
    int fontSize = 9;
    // Told after every change of the pixels (a CanvasView repaints).
    std::function<void()> changed;

    void touched() const {
        if (changed) changed();
    }
};

}  // namespace tess::ui
