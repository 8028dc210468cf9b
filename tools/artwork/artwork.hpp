// The artwork generator: draws every picture the program carries, synthesises
// the bell and computes the needle and probe-lead tables. Everything here is
// drawn from scratch with QPainter; nothing is taken from elsewhere.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace art {

// ---- shared drawing helpers (painting.cpp) ----

// A picture drawn on a white-transparent background: draw on the returned
// canvas (transparent), then call finishOnWhite to compose it on pure white.
QImage transparentCanvas(int w, int h);
// Composes a drawing on pure white: pixels that are (almost) empty become the
// pure-white background, every drawn pixel is kept off pure white.
QImage finishOnWhite(const QImage& drawing);
QImage opaqueCanvas(int w, int h, QColor background = Qt::white);

// The point at distance r from c in the screen direction deg (y down).
QPointF polar(QPointF c, double r, double deg);
void antialias(QPainter& p);
// A linear gradient from a to b through the given stops (position, colour).
QLinearGradient ramp(QPointF a, QPointF b, std::initializer_list<std::pair<double, QColor>> stops);
QFont sansFont(double pixelSize, bool bold = false);
QFont cjkFont(double pixelSize, bool bold = false);
// Text in the pictures is lettered by our own stroke alphabet (lettering.cpp),
// never by the machine's font rasteriser, so that every machine draws the
// same pixels; the font gives only the size (pixel size) and the weight.
void centredText(QPainter& p, QPointF centre, const QString& text, const QFont& font,
                 QColor colour);
double letteringWidth(const QString& text, const QFont& font);

// A wooden board seen from the front and slightly above: top face plus a
// darker front edge of `edge` pixels.
void woodBoard(QPainter& p, QRectF top, double edge, unsigned seed, double radius = 4);
void greyBoard(QPainter& p, QRectF top, double edge, double radius = 4);
// A binding post standing on a board: hexagonal brass nut at the foot
// (centre x, foot y), a threaded stem and a knurled cap coloured `cap`.
// scale 1 gives a post about 16 px wide and 22 px high.
enum class Cap { Brass, Red, Black, Blue };
void bindingPost(QPainter& p, double cx, double footY, double scale, Cap cap);
// A short brass screw head seen from above (for contacts).
void screwHead(QPainter& p, QPointF c, double r, double slotAngleDeg);
QColor capColour(Cap cap);
// A soft shadow ellipse under an object.
void groundShadow(QPainter& p, QRectF r, int alpha = 60);

// ---- the needle table and the probe leads (tables.cpp) ----

using NeedleRow = std::array<int, 4>;
// 63 rows, row k is needle step k - 2 (step -1 to 61).
std::vector<NeedleRow> needleSegmentTable();
// (dx, dy) pairs of the red (probe 1) and black (probe 2) lead.
std::vector<QPoint> probeLead1Path();
std::vector<QPoint> probeLead2Path();

// ---- the pictures ----

struct Picture {
    QString path;      // relative to resources/, e.g. "pictures/bench/slot01.png"
    QString caption;   // shown on the contact sheet
    QImage image;
    bool whiteTransparent = false;
};

// Bench part pictures, slots 1 to 56, then the flame.
std::vector<QImage> benchPictures(const std::vector<NeedleRow>& needles);
QImage fireImage();
QImage meterBody(int slot, const std::vector<NeedleRow>& needles);
std::array<QImage, 3> dialFaces();
QImage benchMultimeterBody();
QImage benchSwitchImage(int position);
QImage benchScrewImage(int step);
QImage blackProbe();
QImage redProbe();
QImage multimeterWindowFace();
QImage multimeterWindowSwitch(int position);
QImage multimeterWindowScrew(int step);
QImage resistanceBoxBench();
QImage resistanceBoxPanel();
QImage resistanceBoxDigit(int digit);

// ---- the circuit diagram's symbols (symbols.cpp) ----
// The names of pictures 1 to 63 (entry 0 is empty).
const std::array<const char*, 64>& symbolNames();
// Pictures 1 to 63 at their numbers (entry 0 is empty): 34 x 24, black on
// pure white, no other colour.
std::vector<QImage> symbolPictures();
// Every symbol at 300 % on the leads the diagram draws around it.
QImage symbolPreview(const std::vector<QImage>& symbols);

// ---- the preview of the pictures in use (preview.cpp) ----
struct PreviewInput {
    std::vector<QImage> parts;  // index = slot
    QImage fire;
    std::vector<NeedleRow> needles;
    std::vector<QPoint> lead1, lead2;
    std::vector<QImage> benchSwitch, benchScrew, probes, dials, boxDigits, windowSwitch, windowScrew;
    QImage boxPanel, windowFace;
};
QImage previewSheet(const PreviewInput& in);

// ---- the bell (bell_sound.cpp) ----
QByteArray bellWav();

// Range-switch geometry shared by the multimeter's face, body and switch
// pictures: screen angle (degrees, y down) at which position 1..20 lies.
double switchPositionAngle(int position);
// Flat colour of the multimeter's panel around the switch and screw.
QColor multimeterPanelColour();

}  // namespace art
