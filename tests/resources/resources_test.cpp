// The carried pictures, the bell and the stored tables: every picture loads at
// the size the drawing code uses, white-transparent pictures keep a pure white
// background, the pictures have their scales and grounds where the needles and
// faces are drawn, and the needle and lead tables keep their fixed rows.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <numbers>
#include <string>
#include <vector>

#include "resources/resources.hpp"

namespace {

void ensureApp() {
    static int argc = 1;
    static char name[] = "resources_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    tess::initResources();
}

QImage load(const char* path) {
    ensureApp();
    return QImage(QString::fromLatin1(path));
}

QByteArray formatOf(const char* path) {
    ensureApp();
    QImageReader r(QString::fromLatin1(path));
    return r.format();
}

bool pureWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }
int luminance(QRgb c) { return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100; }

struct Expected {
    const char* name;
    int index;
    const char* path;
    int width, height;
    bool whiteTransparent;
    const char* format;  // "jpeg", "bmp", or "" for any lossless format
};

QSize slotSize(int slot) {
    if (slot <= 2) return {75, 110};
    if (slot <= 4) return {153, 80};
    if (slot <= 10) return {153, 113};
    if (slot == 11) return {119, 24};
    if (slot == 12) return {208, 73};
    if (slot == 13) return {33, 32};
    if (slot <= 17) return {165, 118};
    if (slot <= 22) return {177, 165};
    if (slot <= 30) return {72 * ((slot - 23) % 4 + 1), 34};
    if (slot == 31) return {175, 112};
    if (slot == 32) return {140, 251};
    if (slot <= 36) return {206, 80};
    if (slot == 37) return {154, 121};
    if (slot <= 49) return {100, 158};
    if (slot <= 55) return {220, 220};
    return {140, 75};
}

bool slotIsWhiteTransparent(int slot) {
    return slot == 13 || (slot >= 23 && slot <= 30) || (slot >= 50 && slot <= 55);
}

// The lamps (slots 5 to 10) are lossless: their glow must end in pure white.
bool slotIsJpeg(int slot) {
    return slot == 32 || (slot >= 37 && slot <= 49) || slot == 56;
}

std::vector<Expected> everyPicture() {
    std::vector<Expected> all;
    for (int s = 1; s <= 56; ++s) {
        QSize z = slotSize(s);
        all.push_back({"slot", s, tess::COMPONENT_IMAGE_PATHS[s - 1], z.width(), z.height(),
                       slotIsWhiteTransparent(s), slotIsJpeg(s) ? "jpeg" : ""});
    }
    all.push_back({"fire", 0, tess::FIRE_IMAGE_PATH, 35, 57, true, "bmp"});
    for (int k = 0; k < 20; ++k) {
        all.push_back({"bench switch", k + 1, tess::BENCH_SWITCH_IMAGE_PATHS[k], 65, 64, false, ""});
        all.push_back({"window switch", k + 1, tess::MULTIMETER_WINDOW_SWITCH_IMAGE_PATHS[k], 186,
                       186, false, ""});
    }
    for (int k = 0; k < 10; ++k) {
        all.push_back({"bench screw", k + 1, tess::BENCH_SCREW_IMAGE_PATHS[k], 17, 16, false, ""});
        all.push_back({"window screw", k + 1, tess::MULTIMETER_WINDOW_SCREW_IMAGE_PATHS[k], 50, 50,
                       false, ""});
        all.push_back({"box digit", k, tess::BOX_DIGIT_IMAGE_PATHS[k], 100, 100, false, ""});
    }
    all.push_back({"black probe", 0, tess::BENCH_MULTIMETER_IMAGE_PATHS[0], 81, 81, true, ""});
    all.push_back({"red probe", 0, tess::BENCH_MULTIMETER_IMAGE_PATHS[1], 81, 81, true, ""});
    for (int f = 0; f < 3; ++f)
        all.push_back({"dial face", f + 1, tess::DIAL_FACE_IMAGE_PATHS[f], 451, 232, false, ""});
    all.push_back({"box panel", 0, tess::BOX_PANEL_IMAGE_PATH, 500, 330, false, ""});
    all.push_back({"multimeter face", 0, tess::MULTIMETER_WINDOW_FACE_PATH, 420, 612, false, ""});
    return all;
}

TEST(CarriedPictures, EveryPictureLoadsAtItsSizeAndFormat) {
    const auto all = everyPicture();
    EXPECT_EQ(all.size(), 57u + 40u + 30u + 2u + 3u + 2u);
    for (const Expected& e : all) {
        SCOPED_TRACE(testing::Message() << e.name << " " << e.index);
        QImage img = load(e.path);
        ASSERT_FALSE(img.isNull()) << e.path;
        EXPECT_EQ(img.width(), e.width);
        EXPECT_EQ(img.height(), e.height);
        QByteArray format = formatOf(e.path);
        if (std::strlen(e.format) > 0 && !e.whiteTransparent) {
            EXPECT_EQ(format, QByteArray(e.format));
        } else {
            EXPECT_TRUE(format == "png" || format == "bmp" || format == "gif") << format.constData();
        }
    }
}

// A white-transparent picture: pure white only in the background, i.e. every
// pure white pixel connects to the border through pure white pixels, and
// some of the picture is drawn.
TEST(CarriedPictures, WhiteTransparentPicturesHaveAPureWhiteBackgroundOnly) {
    for (const Expected& e : everyPicture()) {
        if (!e.whiteTransparent) continue;
        SCOPED_TRACE(testing::Message() << e.name << " " << e.index);
        QImage img = load(e.path).convertToFormat(QImage::Format_RGB32);
        const int w = img.width(), h = img.height();
        for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            // The probes' tips lie in a corner.
            if (!(std::strcmp(e.name, "red probe") == 0 && corner == QPoint(0, h - 1)) &&
                !(std::strcmp(e.name, "black probe") == 0 && corner == QPoint(w - 1, h - 1))) {
                EXPECT_TRUE(pureWhite(img.pixel(corner))) << corner.x() << "," << corner.y();
            }
        std::vector<char> reached(size_t(w) * h, 0);
        std::deque<QPoint> todo;
        for (int x = 0; x < w; ++x) todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, h - 1)});
        for (int y = 0; y < h; ++y) todo.insert(todo.end(), {QPoint(0, y), QPoint(w - 1, y)});
        int white = 0, drawn = 0;
        while (!todo.empty()) {
            QPoint p = todo.front();
            todo.pop_front();
            if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
            char& r = reached[size_t(p.y()) * w + p.x()];
            if (r || !pureWhite(img.pixel(p))) continue;
            r = 1;
            todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!pureWhite(img.pixel(x, y))) {
                    ++drawn;
                } else if (!reached[size_t(y) * w + x]) {
                    ++white;
                }
            }
        EXPECT_EQ(white, 0) << "pure white pixels inside the drawing";
        EXPECT_GT(drawn, w * h / 10);
    }
}

// The bench draws lamps opaque: every lamp, the dazzling one above all, ends
// in pure white on its border, so no glow is cut off by the picture's edge.
TEST(CarriedPictures, LampsEndInPureWhiteOnTheirBorder) {
    for (int slot = 5; slot <= 10; ++slot) {
        SCOPED_TRACE(slot);
        QImage img = load(tess::COMPONENT_IMAGE_PATHS[slot - 1]).convertToFormat(QImage::Format_RGB32);
        const int w = img.width(), h = img.height();
        int off = 0;
        for (int x = 0; x < w; ++x) off += !pureWhite(img.pixel(x, 0)) + !pureWhite(img.pixel(x, h - 1));
        for (int y = 0; y < h; ++y) off += !pureWhite(img.pixel(0, y)) + !pureWhite(img.pixel(w - 1, y));
        EXPECT_EQ(off, 0);
    }
    // The glow of the brighter levels is there: well inside the picture,
    // beside the bulb, the dazzling lamp is clearly yellow.
    QImage dazzling = load(tess::COMPONENT_IMAGE_PATHS[8]);
    QRgb beside = dazzling.pixel(36, 40);
    EXPECT_LT(qBlue(beside), qRed(beside) - 60);
}

TEST(CarriedPictures, ProbeTipsAndLeadEndsAreDrawn) {
    QImage black = load(tess::BENCH_MULTIMETER_IMAGE_PATHS[0]);
    QImage red = load(tess::BENCH_MULTIMETER_IMAGE_PATHS[1]);
    EXPECT_FALSE(pureWhite(black.pixel(80, 80)));
    EXPECT_FALSE(pureWhite(black.pixel(4, 4)));
    EXPECT_FALSE(pureWhite(red.pixel(0, 80)));
    EXPECT_FALSE(pureWhite(red.pixel(76, 4)));
    // The red probe's handle is red, the black one's dark.
    QRgb rh = red.pixel(60, 20), bh = black.pixel(20, 20);
    EXPECT_GT(qRed(rh), qGreen(rh) + 80);
    EXPECT_LT(luminance(bh), 100);
}

// The dual-range meter bodies carry a scale mark under the tip of every
// second needle step; the steps between are dark enough to read as a scale
// too. The single-range bodies and the galvanometer carry the scale's arc
// under the tips and no marks: the bench draws their ticks from the full
// scale.
TEST(CarriedPictures, MeterScalesLieUnderTheNeedleTips) {
    for (int slot = 18; slot <= 22; ++slot) {
        SCOPED_TRACE(slot);
        QImage img = load(tess::COMPONENT_IMAGE_PATHS[slot - 1]);
        for (int step = 0; step <= 60; step += 2) {
            const int* row = tess::NEEDLE_SEGMENT_TABLE[step + 1];
            auto darkestAround = [&](double x, double y) {
                int darkest = 255;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        darkest = std::min(darkest, luminance(img.pixel(int(x) + dx, int(y) + dy)));
                return darkest;
            };
            if (slot >= 21) {
                EXPECT_LT(darkestAround(row[2], row[3]), 110) << "step " << step;
            } else {
                EXPECT_GT(darkestAround(row[2], row[3]), 180) << "step " << step;
                const double a = std::atan2(row[3] - 102.0, row[2] - 100.0);
                // A one-pixel arc, spread over two rows where it runs flat.
                EXPECT_LT(darkestAround(100 + 79 * std::cos(a), 102 + 79 * std::sin(a)), 140) << "step " << step;
            }
        }
        // The window is light where the needle crosses it.
        const int* mid = tess::NEEDLE_SEGMENT_TABLE[31 + 1];
        EXPECT_GT(luminance(img.pixel((mid[0] + mid[2]) / 2 + 4, (mid[1] + mid[3]) / 2)), 180);
    }
}

// The bench meters' scale window sits in the middle of the dark case, with
// as much case on its left as on its right, and centred on the scale.
TEST(CarriedPictures, MeterWindowsAreCentredInTheirCases) {
    for (int slot = 18; slot <= 22; ++slot) {
        SCOPED_TRACE(slot);
        QImage img = load(tess::COMPONENT_IMAGE_PATHS[slot - 1]);
        const int y = 30, w = img.width();
        int caseLeft = 0, caseRight = w - 1;
        while (caseLeft < w && pureWhite(img.pixel(caseLeft, y))) ++caseLeft;
        while (caseRight > 0 && pureWhite(img.pixel(caseRight, y))) --caseRight;
        int windowLeft = caseLeft, windowRight = caseRight;
        while (windowLeft < caseRight && luminance(img.pixel(windowLeft, y)) < 200) ++windowLeft;
        while (windowRight > caseLeft && luminance(img.pixel(windowRight, y)) < 200) --windowRight;
        EXPECT_NEAR(windowLeft - caseLeft, caseRight - windowRight, 1);
        EXPECT_GE(windowLeft - caseLeft, 4);
        // The scale runs from the tip of step 0 to the tip of step 60.
        const int* zero = tess::NEEDLE_SEGMENT_TABLE[0 + 1];
        const int* full = tess::NEEDLE_SEGMENT_TABLE[60 + 1];
        EXPECT_NEAR(windowLeft + windowRight, zero[2] + full[2], 2);
    }
}

// The dial faces: the scale's arc of radius 200 around the pivot the
// enlarged needle sweeps; the dual-range faces carry marks on it at both
// scale ends and in the middle, the galvanometer's none (the program draws
// its ticks from the full scale).
TEST(CarriedPictures, DialScalesLieOnTheNeedleArc) {
    auto darkestBetween = [](const QImage& img, double angle, double from, double to) {
        double r = angle * std::numbers::pi / 180;
        int darkest = 255;
        for (double radius = from; radius <= to; radius += 1)
            for (int d = -1; d <= 1; ++d)
                darkest = std::min(darkest, luminance(img.pixel(int(227 + std::cos(r) * radius) + d,
                                                                int(273 + std::sin(r) * radius))));
        return darkest;
    };
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        QImage img = load(tess::DIAL_FACE_IMAGE_PATHS[f]);
        for (double angle : {220.6, 270.1, 319.6}) {
            EXPECT_LT(darkestBetween(img, angle, 199, 201), 90) << angle;
            if (f == 0) {
                EXPECT_GT(darkestBetween(img, angle, 203, 212), 180) << angle;
            } else {
                EXPECT_LT(darkestBetween(img, angle, 203, 212), 90) << angle;
            }
        }
    }
}

// The faces whose full scale the panel sets carry no numbers over their
// scale (the bench letters them from the full scale); the dual-range faces
// carry theirs. Seen as dark ink in the band above the scale's arc.
TEST(CarriedPictures, OnlyTheDualRangeFacesCarryNumbers) {
    auto inkAbove = [](const QImage& img, double cx, double cy, double fromAngle, double toAngle, double r0,
                       double r1) {
        int dark = 0;
        for (double a = fromAngle; a <= toAngle; a += 0.25)
            for (double radius = r0; radius <= r1; radius += 0.5) {
                const double r = a * 3.1415926535 / 180;
                dark += luminance(img.pixel(int(cx + std::cos(r) * radius), int(cy + std::sin(r) * radius))) < 120;
            }
        return dark;
    };
    // The bench bodies: numbers stood on the arc of radius 91 around (100, 102).
    const int* zero = tess::NEEDLE_SEGMENT_TABLE[0 + 1];
    const int* full = tess::NEEDLE_SEGMENT_TABLE[60 + 1];
    const double from = std::atan2(zero[3] - 102, zero[2] - 100) * 180 / 3.1415926535;
    const double to = std::atan2(full[3] - 102, full[2] - 100) * 180 / 3.1415926535;
    for (int slot = 18; slot <= 22; ++slot) {
        SCOPED_TRACE(slot);
        const int ink = inkAbove(load(tess::COMPONENT_IMAGE_PATHS[slot - 1]), 100, 102, from - 4, to + 4, 87, 95);
        if (slot <= 20) {
            EXPECT_EQ(ink, 0);
        } else {
            EXPECT_GT(ink, 20);
        }
    }
    // The dials: numbers stood 232 pixels from the pivot.
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        const int ink = inkAbove(load(tess::DIAL_FACE_IMAGE_PATHS[f]), 227, 273, 218, 322, 224, 240);
        if (f == 0) {
            EXPECT_EQ(ink, 0);
        } else {
            EXPECT_GT(ink, 100);
        }
    }
}

// The resistance-box faces are drawn in OR mode: the panel under the five
// face boxes must be dark for the white digits to show, and each face is
// white digits on black.
TEST(CarriedPictures, BoxPanelIsDarkUnderTheFaces) {
    QImage panel = load(tess::BOX_PANEL_IMAGE_PATH);
    const QPoint boxes[5] = {{116, 186}, {282, 186}, {33, 23}, {199, 23}, {367, 23}};
    for (QPoint b : boxes)
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                QRgb c = panel.pixel(b + QPoint(x, y));
                ASSERT_LT(std::max({qRed(c), qGreen(c), qBlue(c)}), 128) << b.x() + x << "," << b.y() + y;
            }
    for (int d = 0; d < 10; ++d) {
        QImage face = load(tess::BOX_DIGIT_IMAGE_PATHS[d]);
        EXPECT_EQ(face.pixel(0, 0) & 0xffffff, 0u);
        // Some white at the reading position straight below the ring centre.
        int whites = 0;
        for (int y = 84; y < 100; ++y)
            for (int x = 40; x < 60; ++x) whites += luminance(face.pixel(x, y)) > 200;
        EXPECT_GT(whites, 5) << d;
    }
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The multimeter: light scale window above the line where its needle shows,
// sockets where the leads leave the body, and switch and screw pictures whose
// edges match the face or body under them, so that they fit it however their
// corners are drawn.
TEST(CarriedPictures, MultimeterPicturesFitTheirPlaces) {
    QImage body = load(tess::COMPONENT_IMAGE_PATHS[31]);
    EXPECT_GT(luminance(body.pixel(69, 60)), 180);   // window over the pivot (69, 85)
    EXPECT_LT(luminance(body.pixel(69, 78)), 100);   // covered below y 73
    EXPECT_LT(luminance(body.pixel(41, 211)), 60);   // black lead's socket
    EXPECT_LT(luminance(body.pixel(98, 211)), 60);   // red lead's socket
    QRgb ring = body.pixel(103, 211);
    EXPECT_GT(qRed(ring), qGreen(ring) + 80);
    QImage face = load(tess::MULTIMETER_WINDOW_FACE_PATH);
    EXPECT_GT(luminance(face.pixel(35, 170)), 180);   // scale window above y 218
    EXPECT_LT(luminance(face.pixel(209, 230)), 100);
    EXPECT_LT(luminance(face.pixel(335, 371)), 110);  // ohm-zero knob
    struct Fit { const char* const* paths; int count; const QImage* under; QPoint at; int tolerance; };
    const Fit fits[] = {{tess::MULTIMETER_WINDOW_SWITCH_IMAGE_PATHS, 20, &face, {117, 384}, 0},
                        {tess::MULTIMETER_WINDOW_SCREW_IMAGE_PATHS, 10, &face, {182, 262}, 0},
                        {tess::BENCH_SWITCH_IMAGE_PATHS, 20, &body, {37, 126}, 40},
                        {tess::BENCH_SCREW_IMAGE_PATHS, 10, &body, {61, 88}, 40}};
    for (const Fit& f : fits)
        for (int i = 0; i < f.count; ++i) {
            QImage pic = load(f.paths[i]);
            const int w = pic.width(), h = pic.height();
            for (QPoint c : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
                EXPECT_TRUE(near(pic.pixel(c), f.under->pixel(f.at + c), f.tolerance)) << f.paths[i];
            EXPECT_LT(luminance(pic.pixel(w / 2, h / 2)), 120) << f.paths[i];
        }
}

TEST(StoredTables, NeedleSegmentsKeepTheirFixedRowsAndMoveEvenly) {
    struct Row { int step, x1, y1, x2, y2; };
    const Row fixed[] = {{-1, 68, 54, 57, 30},  {0, 71, 54, 62, 27},    {15, 83, 54, 83, 20}, {30, 93, 54, 103, 18},
                         {45, 103, 54, 121, 21}, {60, 112, 54, 138, 27}, {61, 118, 54, 143, 30}};
    for (const Row& r : fixed) {
        const int* t = tess::NEEDLE_SEGMENT_TABLE[r.step + 1];
        EXPECT_EQ(t[0], r.x1) << r.step;
        EXPECT_EQ(t[1], r.y1) << r.step;
        EXPECT_EQ(t[2], r.x2) << r.step;
        EXPECT_EQ(t[3], r.y2) << r.step;
    }
    for (int step = -1; step <= 61; ++step) {
        const int* t = tess::NEEDLE_SEGMENT_TABLE[step + 1];
        EXPECT_EQ(t[1], 54) << step;
        // Extended downwards, every segment passes near the hidden pivot (83, 87).
        double xAtPivot = t[0] + double(t[0] - t[2]) * (87 - t[1]) / (t[1] - t[3]);
        EXPECT_NEAR(xAtPivot, 83, 5) << step;
        if (step == -1) continue;
        const int* prev = tess::NEEDLE_SEGMENT_TABLE[step];
        EXPECT_GE(t[0], prev[0]) << step;
        EXPECT_GT(t[2], prev[2]) << step;
        double move = std::hypot(t[2] - prev[2], t[3] - prev[3]);
        if (step >= 1 && step <= 60) {
            EXPECT_GE(move, 0.9) << step;
            EXPECT_LE(move, 2.3) << step;
        }
    }
}

struct LeadCase {
    const char* name;
    const int* path;
    int size;
    double maxStep;
    int minX, maxX, minY, maxY;
    std::vector<std::pair<int, QPoint>> fixed;  // 1-based pair number
};

TEST(StoredTables, ProbeLeadsPassTheirPointsWithinTheirLimits) {
    const LeadCase cases[] = {
        {"red", tess::PROBE_LEAD1_PATH, tess::PROBE_LEAD1_PATH_SIZE, 2, -23, 45, -1, 86,
         {{1, {0, 0}}, {16, {21, 2}}, {121, {45, 40}}, {136, {28, 42}}, {241, {-1, 65}}, {271, {-11, 81}},
          {285, {-23, 86}}}},
        {"black", tess::PROBE_LEAD2_PATH, tess::PROBE_LEAD2_PATH_SIZE, 3, -74, 0, -3, 83,
         {{1, {0, 0}}, {16, {-26, -2}}, {136, {-54, 40}}, {256, {-63, 63}}, {286, {-48, 79}}, {295, {-40, 83}}}},
    };
    EXPECT_EQ(tess::PROBE_LEAD1_PATH_SIZE, 570);
    EXPECT_EQ(tess::PROBE_LEAD2_PATH_SIZE, 590);
    for (const LeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = c.size / 2;
        auto at = [&](int i) { return QPoint(c.path[2 * (i - 1)], c.path[2 * (i - 1) + 1]); };
        for (auto [i, p] : c.fixed) EXPECT_EQ(at(i), p) << "pair " << i;
        int reversals = 0, lastSign = 0;
        for (int i = 1; i <= n; ++i) {
            QPoint p = at(i);
            EXPECT_TRUE(p.x() >= c.minX && p.x() <= c.maxX && p.y() >= c.minY && p.y() <= c.maxY) << "pair " << i;
            if (i == 1) continue;
            QPoint d = p - at(i - 1);
            EXPECT_LE(std::hypot(d.x(), d.y()), c.maxStep) << "pair " << i;
            int sign = d.y() > 0 ? 1 : d.y() < 0 ? -1 : 0;
            if (sign != 0 && lastSign != 0 && sign != lastSign) ++reversals;
            if (sign != 0) lastSign = sign;
        }
        // A coiled lead loops back and forth on its way down.
        EXPECT_GE(reversals, 10);
    }
}

int16_t sampleAt(const QByteArray& data, int offset) {
    return int16_t(uint8_t(data[offset]) | (uint8_t(data[offset + 1]) << 8));
}
uint32_t u32At(const QByteArray& b, int o) {
    return uint8_t(b[o]) | (uint8_t(b[o + 1]) << 8) | (uint8_t(b[o + 2]) << 16) | (uint32_t(uint8_t(b[o + 3])) << 24);
}

TEST(CarriedSound, BellIsALoopingStereoPcmWave) {
    ensureApp();
    QFile f(QString::fromLatin1(tess::BELL_SOUND_PATH));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray wav = f.readAll();
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(u32At(wav, 4), uint32_t(wav.size() - 8));
    EXPECT_EQ(sampleAt(wav, 20), 1);          // PCM
    EXPECT_EQ(sampleAt(wav, 22), 2);          // channels
    EXPECT_EQ(u32At(wav, 24), 44100u);        // rate
    EXPECT_EQ(sampleAt(wav, 34), 16);         // bits
    ASSERT_EQ(wav.mid(36, 4), QByteArray("data"));
    const int bytes = int(u32At(wav, 40));
    ASSERT_EQ(bytes, wav.size() - 44);
    const int frames = bytes / 4;
    EXPECT_GE(frames, 44100 * 2);
    EXPECT_LE(frames, 44100 * 5);
    // No click at the loop point: the jump from the last frame to the first
    // is no larger than the steps within the sound.
    for (int ch = 0; ch < 2; ++ch) {
        int largestStep = 0, peak = 0;
        for (int i = 1; i < frames; ++i) {
            int a = sampleAt(wav, 44 + 4 * (i - 1) + 2 * ch), b = sampleAt(wav, 44 + 4 * i + 2 * ch);
            largestStep = std::max(largestStep, std::abs(b - a));
            peak = std::max(peak, std::abs(b));
        }
        int wrap = std::abs(sampleAt(wav, 44 + 2 * ch) - sampleAt(wav, 44 + 4 * (frames - 1) + 2 * ch));
        EXPECT_LE(wrap, largestStep) << ch;
        EXPECT_GT(peak, 8000) << ch;
    }
}

}  // namespace
