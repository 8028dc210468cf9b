// Canvases and pictures: off-screen images drawn with the pixel rules of the
// Windows drawing calls the bench was designed on (no antialiasing, lines
// without their end pixel, cosmetic dash-dot-dot pens, white as a key colour),
// and lettering in the carried pictures' own antialiased style.
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "ui/canvas_impl.hpp"
#include "ui/lettering.hpp"
#include "ui/qt_text.hpp"

namespace tess::ui {

// qRgb always sets alpha to 255, so every colour that reaches the images through here is opaque.
QRgb toQRgb(Colour colour) { return qRgb(redOf(colour), greenOf(colour), blueOf(colour)); }

// Alpha is dropped, so a premultiplied pixel read back gives its already scaled colour channels.
Colour fromQRgb(QRgb value) { return rgb(qRed(value), qGreen(value), qBlue(value)); }

// ---------------------------------------------------------------------------
// Pictures

namespace {

// Images are kept in one of two formats: opaque pictures as RGB32, pictures
// with transparent pixels (GIF key colours, PNG alpha) as premultiplied ARGB32.
QImage normalised(const QImage& image) {
    if (image.isNull()) return {};
    // A GIF with a transparent index or a PNG with alpha reports an alpha channel and keeps it.
    // Everything else becomes RGB32, whose pixels always read back with alpha 255.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// A null image, such as one from empty or undecodable bytes, leaves impl empty. The Picture then
// reports loaded() false and a size of 0 × 0.
Picture makePicture(QImage image) {
    Picture picture;
    if (!image.isNull()) {
        picture.impl = std::make_shared<Picture::Impl>();
        picture.impl->image = normalised(image);
    }
    return picture;
}

}  // namespace

// This is built once, on first use, and kept. It goes through non-premultiplied ARGB32 so the
// colour bits can be compared directly before being premultiplied for drawing.
const QImage& Picture::Impl::keyed() {
    if (whiteKeyed.isNull() && !image.isNull()) {
        QImage keyedImage = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < keyedImage.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(keyedImage.scanLine(y));
            for (int x = 0; x < keyedImage.width(); ++x) {
                // Only fully opaque, pure white pixels become transparent. 0xFFFFFFFF becomes 0,
                // while 0x80FFFFFF (alpha 128) and 0xFFFEFFFF (not pure white) are kept.
                if (qAlpha(row[x]) == 255 && (row[x] & 0xFFFFFF) == 0xFFFFFF) row[x] = 0;
            }
        }
        whiteKeyed = keyedImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return whiteKeyed;
}

// Only the last stretched size is cached. Drawing one picture alternately at two sizes therefore
// scales it again on every draw.
const QImage& Picture::Impl::keyedAt(QSize size) {
    if (size == image.size()) return keyed();
    if (whiteKeyedStretched.size() != size) {
        // Nearest-pixel stretching keeps every pixel either drawn or skipped.
        whiteKeyedStretched = keyed().scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return whiteKeyedStretched;
}

// This is the unkeyed twin of keyedAt, with the same single-size cache.
const QImage& Picture::Impl::plainAt(QSize size) {
    if (size == image.size()) return image;
    if (stretched.size() != size) stretched = image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return stretched;
}

Picture::Picture() = default;
Picture::~Picture() = default;
// Copies share one Impl, so they also share its keyed and stretched caches.
Picture::Picture(const Picture&) = default;
Picture& Picture::operator=(const Picture&) = default;

bool Picture::loaded() const { return impl && !impl->image.isNull(); }
int Picture::width() const { return loaded() ? impl->image.width() : 0; }
int Picture::height() const { return loaded() ? impl->image.height() : 0; }
// This drops only this handle. Other copies keep the shared image.
void Picture::unload() { impl.reset(); }

// QImage::fromData detects the format from the data itself. Empty or unreadable bytes give an
// unloaded Picture rather than an error.
Picture pictureFromBytes(const std::string& bytes) {
    return makePicture(QImage::fromData(
        QByteArrayView(reinterpret_cast<const uchar*>(bytes.data()), static_cast<qsizetype>(bytes.size()))));
}

// A file that cannot be opened gives an empty string. loadPicture turns that into an unloaded
// Picture.
std::string resourceBytes(const std::string& resourcePath) {
    QFile file(QString::fromStdString(resourcePath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

Picture loadPicture(const std::string& resourcePath) { return pictureFromBytes(resourceBytes(resourcePath)); }

// ---------------------------------------------------------------------------
// Canvas

namespace {

// The pattern of a one-pixel dash-dot-dot pen, in pixels: on, off, on, ...
constexpr int DASH_DOT_DOT[] = {9, 3, 3, 3, 3, 3};
// This must equal the sum of DASH_DOT_DOT (9+3+3+3+3+3 = 24), or the pattern would not repeat
// cleanly.
constexpr int DASH_DOT_DOT_LENGTH = 24;

// Even entries of the pattern are "on". For step 10: position 10, minus 9 gives 1, which falls in
// the off gap, so it is off. For step 12: 12 − 9 − 3 = 0 falls in the first dot, so it is on. Step
// 25 wraps to 1, which is on.
bool dashDotDotOn(int step) {
    int position = step % DASH_DOT_DOT_LENGTH;
    for (int i = 0; i < 6; ++i) {
        if (position < DASH_DOT_DOT[i]) return i % 2 == 0;
        position -= DASH_DOT_DOT[i];
    }
    return false;
}

// Points become pixels at 96 per inch, rounded. 9 points gives (864+36)/72 = 12, and 10 points
// gives 996/72 = 13. Zero or negative sizes give at least 1.
int pixelSizeOf(int points) { return std::max(1, (points * 96 + 36) / 72); }

// A one-pixel line from (x1, y1) up to, but not including, (x2, y2).
void thinLine(QImage& image, int x1, int y1, int x2, int y2, QRgb colour, bool styled) {
    // Bresenham's algorithm with a combined error term. The loop stops on reaching (x2, y2) before
    // plotting it, so a zero-length line draws nothing. For (0,0)→(3,1) it plots (0,0), (1,0),
    // (2,1).
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    // step counts plotted positions from the start point, so the dash pattern restarts with each
    // call. Pixels off the image are skipped without stopping the walk.
    for (int step = 0; x1 != x2 || y1 != y2; ++step) {
        if ((!styled || dashDotDotOn(step)) && x1 >= 0 && y1 >= 0 && x1 < image.width() &&
            y1 < image.height()) {
            reinterpret_cast<QRgb*>(image.scanLine(y1))[x1] = colour;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// The pixels x with a <= x + 0.5 <= b in the row y (clipped to the image).
void fillSpan(QImage& image, int y, double a, double b, QRgb colour) {
    // Example: a=2.3, b=5.5 gives first = ceil(1.8) = 2 and last = floor(5.0) = 5, so pixels 2 to
    // 5. An empty run (lo > hi) returns at once.
    if (y < 0 || y >= image.height() || a > b) return;
    const int first = std::max(0, static_cast<int>(std::ceil(a - 0.5)));
    const int last = std::min(image.width() - 1, static_cast<int>(std::floor(b - 0.5)));
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = first; x <= last; ++x) pixels[x] = colour;
}

// Narrows [lo, hi] to the x where low <= k * x + m <= high.
void narrow(double& lo, double& hi, double k, double m, double low, double high) {
    // A zero slope cannot narrow the range. The condition is either always true, leaving the range
    // untouched, or never true, which empties it as lo=1 > hi=0.
    if (k == 0) {
        if (m < low || m > high) {
            lo = 1;
            hi = 0;
        }
        return;
    }
    double a = (low - m) / k;
    double b = (high - m) / k;
    // A negative k reverses the order of the two bounds.
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// A line of a wide pen with round ends: every pixel whose centre lies within
// half the pen width of the segment (of the segment through the pixel
// centres for odd widths). A zero-length line is a round dot. Filled row by
// row, so that a redraw of many wire points stays cheap.
void wideLine(QImage& image, int x1, int y1, int x2, int y2, int width, QRgb colour) {
    // Odd widths centre the pen on the pixel centre and even widths on the pixel corner. A width-3
    // dot at (5,5) fills rows 4 to 6 and columns 4 to 6, a 3×3 square.
    const double centre = width % 2 == 1 ? 0.5 : 0.0;
    const double ax = x1 + centre, ay = y1 + centre;
    const double bx = x2 + centre, by = y2 + centre;
    const double r = width / 2.0;
    const double r2 = width * width / 4.0;
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    // Comparing the cross product against r·|d| tests distance ≤ r without dividing by the segment
    // length.
    const double reach = r * std::sqrt(length2);
    // Rows run one spare pixel beyond the pen's reach on each side and are clipped to the image.
    const int top = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - r)) - 1);
    const int bottom = std::min(image.height() - 1, static_cast<int>(std::ceil(std::max(ay, by) + r)) + 1);
    for (int y = top; y <= bottom; ++y) {
        const double py = y + 0.5;
        // The pixels in this row form one run: the union of what the two
        // round ends and the band between them cover.
        double lo = 1e18;
        double hi = -1e18;
        // The pen shape is convex, so each row cuts it in a single interval. Taking the hull of
        // the pieces is therefore exact.
        auto cover = [&lo, &hi](double a, double b) {
            lo = std::min(lo, a);
            hi = std::max(hi, b);
        };
        for (auto [ex, ey] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const double h2 = r2 - (py - ey) * (py - ey);
            if (h2 >= 0) cover(ex - std::sqrt(h2), ex + std::sqrt(h2));
        }
        // The band: projection onto the segment within it, distance from its
        // line within half the width.
        if (length2 > 0) {
            double slo = -1e18;
            double shi = 1e18;
            // The projection (px−ax)·dx + (py−ay)·dy must lie between 0 and length², which keeps
            // px between the ends.
            narrow(slo, shi, dx, dy * (py - ay) - dx * ax, 0, length2);
            // The cross product dx·(py−ay) − dy·(px−ax), rewritten as a linear function of px,
            // must stay within ±r·length.
            narrow(slo, shi, -dy, dx * (py - ay) + dy * ax, -reach, reach);
            if (slo <= shi) cover(slo, shi);
        }
        fillSpan(image, y, lo, hi, colour);
    }
}

// The box of Windows' Ellipse and Arc, whose right and bottom lie outside.
QRect windowsBox(int left, int top, int right, int bottom) {
    // Reversed corners are accepted. (0,0,10,10) becomes QRect(0,0,9,9), and a box one pixel wide
    // or less clamps to a size of zero.
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return QRect(left, top, std::max(0, right - left - 1), std::max(0, bottom - top - 1));
}

}  // namespace

namespace {

// Widths of 0 or less draw as 1 pixel. The dash pattern is in units of pen width and mirrors
// DASH_DOT_DOT, so it applies only to 1-pixel pens. Wider pens stay solid.
QPen penOf(const Canvas::Impl& c) {
    const int width = std::max(1, c.penWidth);
    QPen pen(QColor::fromRgb(toQRgb(c.penColour)));
    pen.setWidth(width);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (c.penStyle == PenStyle::DashDotDot && width == 1) {
        pen.setDashPattern({9, 3, 3, 3, 3, 3});
    }
    return pen;
}

// The font size is held in points. Antialiasing is turned off to match the pixel-exact drawing
// elsewhere.
QFont fontOf(const Canvas::Impl& c) {
    QFont font(c.fontName);
    font.setPixelSize(pixelSizeOf(c.fontSize));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The background picture is always placed at the canvas origin and clipped to the area. A cleared
// rectangle therefore shows the part of the picture that lies under it, unstretched.
void fillBackground(Canvas::Impl& c, const QRect& area) {
    QPainter painter(&c.image);
    painter.setClipRect(area);
    painter.fillRect(area, QColor::fromRgb(toQRgb(c.background)));
    if (!c.backgroundPicture.isNull()) painter.drawImage(0, 0, c.backgroundPicture);
}

// Writes little-endian. A value of 54 with a count of 4 gives the bytes 36 00 00 00.
void putBytes(std::string& out, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// Negative sizes clamp to 0. The new image starts in the default background colour.
Canvas::Canvas(int width, int height) : impl(std::make_unique<Impl>()) {
    impl->image = QImage(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    impl->image.fill(toQRgb(impl->background));
}

Canvas::~Canvas() = default;

// The copy starts with no change listener, so drawing on it never repaints the original's view.
Canvas::Canvas(const Canvas& other) : impl(std::make_unique<Impl>(*other.impl)) { impl->changed = nullptr; }

// The target keeps its own listener, which is told about the new pixels. Background, pen and font
// settings are copied along with the image.
Canvas& Canvas::operator=(const Canvas& other) {
    if (this != &other) {
        auto changed = std::move(impl->changed);
        *impl = *other.impl;
        impl->changed = std::move(changed);
        impl->touched();
    }
    return *this;
}

int Canvas::width() const { return impl->image.width(); }
int Canvas::height() const { return impl->image.height(); }

// Old pixels stay at the top-left. New area gets the background and background picture, and
// shrinking crops. An unchanged size returns without notifying the listener.
void Canvas::resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == this->width() && height == this->height()) return;
    QImage old = impl->image;
    impl->image = QImage(width, height, QImage::Format_RGB32);
    fillBackground(*impl, impl->image.rect());
    QPainter(&impl->image).drawImage(0, 0, old);
    impl->touched();
}

void Canvas::setBackgroundColour(Colour colour) {
    impl->background = colour;
    clear();
}

// An unloaded picture removes the background picture. Either way the whole canvas is cleared.
void Canvas::setBackgroundPicture(const Picture& picture) {
    impl->backgroundPicture = picture.loaded() ? picture.impl->image : QImage();
    clear();
}

void Canvas::clear() {
    // After copyTo the image is shared with the target canvas; painting into
    // it would first copy every pixel that the background then covers.
    if (!impl->image.isDetached()) impl->image = QImage(impl->image.size(), impl->image.format());
    fillBackground(*impl, impl->image.rect());
    impl->touched();
}

// The painter clips this rectangle to the canvas.
void Canvas::clearRect(int x, int y, int width, int height) {
    fillBackground(*impl, QRect(x, y, width, height));
    impl->touched();
}

void Canvas::setPenWidth(int width) { impl->penWidth = width; }
void Canvas::setPenColour(Colour colour) { impl->penColour = colour; }
void Canvas::setPenStyle(PenStyle style) { impl->penStyle = style; }
void Canvas::setTextColour(Colour colour) { impl->textColour = colour; }
void Canvas::setFontName(const std::string& name) { impl->fontName = toQt(name); }
void Canvas::setFontSize(int points) { impl->fontSize = points; }

// Thin lines leave out their end pixel and can be dashed. Wide lines always include both ends as
// round caps and are solid whatever the pen style.
void Canvas::line(int x1, int y1, int x2, int y2) {
    if (impl->penWidth <= 1) {
        thinLine(impl->image, x1, y1, x2, y2, toQRgb(impl->penColour),
                 impl->penStyle == PenStyle::DashDotDot);
    } else {
        wideLine(impl->image, x1, y1, x2, y2, impl->penWidth, toQRgb(impl->penColour));
    }
    impl->touched();
}

// The interior is always filled white, not with the canvas background.
void Canvas::ellipse(int left, int top, int right, int bottom) {
    QPainter painter(&impl->image);
    painter.setPen(penOf(*impl));
    painter.setBrush(Qt::white);
    painter.drawEllipse(windowsBox(left, top, right, bottom));
    impl->touched();
}

// The centre and radii come from the unswapped corners. Radii are kept at least 1 so a flat box
// still gives distinct angles.
void Canvas::arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
    const QRect box = windowsBox(left, top, right, bottom);
    const double cx = (std::min(left, right) + std::max(left, right)) / 2.0;
    const double cy = (std::min(top, bottom) + std::max(top, bottom)) / 2.0;
    const double rx = std::max(1.0, std::abs(right - left) / 2.0);
    const double ry = std::max(1.0, std::abs(bottom - top) / 2.0);
    // Angles of the ellipse's parameter, counter-clockwise with y up, of the
    // points where the rays towards the start and end points cross it.
    auto angleOf = [&](int x, int y) {
        return std::atan2((cy - y) * rx, (x - cx) * ry) * 180.0 / M_PI;
    };
    const double start = angleOf(startX, startY);
    // Spans are forced into (0, 360] and run counter-clockwise. Start 0° and end 90° gives 90,
    // while start 90° and end 0° gives 270. Equal rays give a full 360°.
    double span = angleOf(endX, endY) - start;
    while (span <= 0) span += 360.0;
    if (span > 360.0) span -= 360.0;
    QPainter painter(&impl->image);
    painter.setPen(penOf(*impl));
    // Qt measures arc angles in sixteenths of a degree.
    painter.drawArc(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
    impl->touched();
}

void Canvas::drawText(int x, int y, const std::string& text) {
    QPainter painter(&impl->image);
    const QFont font = fontOf(*impl);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(toQRgb(impl->textColour)));
    // The y argument is the top of the text. The baseline lies one ascent below it.
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), toQt(text));
    impl->touched();
}

void Canvas::drawInteger(int x, int y, int value) { drawText(x, y, std::to_string(value)); }

// (x, y) is the centre of the text: half the lettered width to the left, and half the cap height
// above for the top of the capitals.
void Canvas::letterText(double x, double y, const std::string& text, int pixelSize, bool bold, Colour colour) {
    const double width = letteredWidth(text, pixelSize, bold);
    const double left = x - width / 2;
    const double top = y - letteringCapHeight(pixelSize) / 2;
    // The faces are lettered again on every redraw: each text is rendered
    // once per quarter-pixel offset and kept as a small image.
    int column = static_cast<int>(std::floor(left));
    int row = static_cast<int>(std::floor(top));
    int quarterX = static_cast<int>(std::lround((left - column) * 4));
    int quarterY = static_cast<int>(std::lround((top - row) * 4));
    // Example: left = 10.9 rounds to quarter 4, so it becomes column 11, quarter 0. Left = 10.3
    // gives column 10, quarter 1.
    if (quarterX == 4) ++column, quarterX = 0;
    if (quarterY == 4) ++row, quarterY = 0;
    struct Rendered {
        QImage image;
        QPoint corner;  // of the image, from the text's pixel (column, row)
    };
    using Key = std::tuple<std::string, int, bool, Colour, int, int>;
    // A function-local static shared by every Canvas. It is emptied completely once it holds more
    // than 1024 texts.
    static std::map<Key, Rendered> rendered;
    const Key key{text, pixelSize, bold, colour, quarterX, quarterY};
    auto found = rendered.find(key);
    if (found == rendered.end()) {
        if (rendered.size() > 1024) rendered.clear();
        // letteringPath reads only the pixel size and boldness from this font. The outline itself
        // is used only for characters missing from its stroke alphabet.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(std::max(1, pixelSize));
        font.setBold(bold);
        const QPainterPath path = letteringPath(toQt(text), font);
        const QPointF offset(quarterX / 4.0, quarterY / 4.0);
        // The path's bounds are shifted by the quarter offset, rounded out to whole pixels, and
        // widened by one pixel on each side for antialiased edges.
        const QRect box = path.boundingRect().translated(offset).toAlignedRect().adjusted(-1, -1, 1, 1);
        QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(offset - QPointF(box.topLeft()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(toQRgb(colour)));
        painter.drawPath(path);
        found = rendered.emplace(key, Rendered{image, box.topLeft()}).first;
    }
    // Drawn with normal blending, so the antialiased edges mix with what is already on the canvas.
    QPainter(&impl->image).drawImage(QPoint(column, row) + found->second.corner, found->second.image);
    impl->touched();
}

void Canvas::drawPicture(const Picture& picture, int x, int y, DrawMode mode) {
    drawPicture(picture, x, y, picture.width(), picture.height(), mode);
}

// Unloaded pictures and empty sizes draw nothing.
void Canvas::drawPicture(const Picture& picture, int x, int y, int width, int height, DrawMode mode) {
    if (!picture.loaded() || width <= 0 || height <= 0) return;
    Picture::Impl& source = *picture.impl;
    const QSize size(width, height);
    // Or mode ORs the colour bits of every non-transparent source pixel into the canvas, with no
    // white key. 0x00FF00 OR 0xFF0000 gives 0xFFFF00; white turns the target white, and black
    // leaves it unchanged.
    if (mode == DrawMode::Or) {
        const QImage& image = source.plainAt(size);
        const QRect area = QRect(x, y, width, height).intersected(impl->image.rect());
        for (int row = area.top(); row <= area.bottom(); ++row) {
            auto* target = reinterpret_cast<QRgb*>(impl->image.scanLine(row));
            const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(row - y));
            for (int col = area.left(); col <= area.right(); ++col) {
                const QRgb pixel = from[col - x];
                // Partly transparent pixels contribute their premultiplied colour bits.
                if (qAlpha(pixel) != 0) target[col] |= (pixel & 0xFFFFFF);
            }
        }
    } else {
        QPainter painter(&impl->image);
        painter.drawImage(x, y, mode == DrawMode::WhiteTransparent ? source.keyedAt(size) : source.plainAt(size));
    }
    impl->touched();
}

void Canvas::copyTo(Canvas& target) const {
    if (&target == this) return;
    // Equal sizes share the image data. The next clear() on either canvas then allocates a fresh
    // image instead of copying.
    if (target.impl->image.size() == impl->image.size()) {
        target.impl->image = impl->image;
    } else {
        QPainter painter(&target.impl->image);
        // A different size is drawn at the origin in Source mode, which replaces pixels rather
        // than blending. The target is not resized, and any part outside the source is left as it
        // was.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, impl->image);
    }
    target.impl->touched();
}

void Canvas::copyRegionTo(Canvas& target, int x, int y, int width, int height, int targetX, int targetY) const {
    const QImage region = impl->image.copy(x, y, width, height);
    QPainter painter(&target.impl->image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(targetX, targetY, region);
    // Painting ends before the listener is told, so a repaint reads finished pixels.
    painter.end();
    target.impl->touched();
}

// A 24-bit bottom-up BMP with 14- and 40-byte headers. Each row is padded to 4 bytes: a width of 5
// uses 15 bytes, padded to 18.
std::string Canvas::toBmp() const {
    const int w = width();
    const int h = height();
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const uint32_t dataSize = static_cast<uint32_t>(rowBytes * h);
    std::string out;
    out.reserve(54 + dataSize);
    out += "BM";
    putBytes(out, 54 + dataSize, 4);
    putBytes(out, 0, 4);
    putBytes(out, 54, 4);
    putBytes(out, 40, 4);  // BITMAPINFOHEADER
    putBytes(out, static_cast<uint32_t>(w), 4);
    putBytes(out, static_cast<uint32_t>(h), 4);
    putBytes(out, 1, 2);
    putBytes(out, 24, 2);
    putBytes(out, 0, 4);  // no compression
    putBytes(out, dataSize, 4);
    // Four zero fields: horizontal and vertical resolution, colours used, and colours important.
    out.append(16, 0);  // resolution and palette: none
    // A positive height in the header means the bottom row is stored first. Pixels are written
    // blue, green, red.
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(impl->image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.push_back(static_cast<char>(qBlue(row[x])));
            out.push_back(static_cast<char>(qGreen(row[x])));
            out.push_back(static_cast<char>(qRed(row[x])));
        }
        out.append(static_cast<size_t>(rowBytes - w * 3), '\0');
    }
    return out;
}

// Unlike line(), this draws antialiased at fractional coordinates with flat ends. It ignores the
// canvas pen settings.
void Canvas::strokeLine(double x1, double y1, double x2, double y2, double width, Colour colour) {
    QPainter painter(&impl->image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(toQRgb(colour)), width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    impl->touched();
}

// A 0 × 0 canvas gives an unloaded Picture.
Picture Canvas::toPicture() const { return makePicture(impl->image); }

Colour Canvas::pixel(int x, int y) const {
    // Positions outside the canvas read as BLACK.
    if (!impl->image.valid(x, y)) return BLACK;
    return fromQRgb(impl->image.pixel(x, y));
}

}  // namespace tess::ui
