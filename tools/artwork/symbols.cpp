// The 63 schematic symbols of the circuit diagram: black one-pixel line art on
// pure white, 34 x 24, drawn without anti-aliasing so that every pixel is
// either black or white and the diagram can draw them with white as the
// transparent colour.
//
// Picture column c, row r lands on the diagram at (cx - 17 + c, cy - 12 + r).
// The diagram draws a part's leads up to column 1 and from column 32 on row
// 12, a middle post from above down to row 1 or from below up to row 23, so
// the pictures put their leads on row 12 out to columns 1 and 32, a post or
// slider wired from above with its top at (17, 2) and one wired from below
// with its bottom at (17, 22).
#include <QPen>

#include <cstdlib>

#include "artwork.hpp"

namespace art {

namespace {

constexpr int W = 34, H = 24;
constexpr int ROW = 12;       // the lead row
constexpr int MID = 17;       // the post column
constexpr int LEFT_END = 1;   // where the leads meet the diagram's leads
constexpr int RIGHT_END = 32;

// A picture being drawn pixel by pixel with QPainter, aliased.
class Art {
public:
    Art() : img_(W, H, QImage::Format_RGB32) {
        img_.fill(Qt::white);
        p_.begin(&img_);
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setPen(QPen(Qt::black, 1));
    }
    QImage done() {
        p_.end();
        return img_;
    }

    void dot(int x, int y) { p_.drawPoint(x, y); }
    // Every pixel of the Bresenham line, both ends included.
    void line(int x1, int y1, int x2, int y2) {
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            dot(x1, y1);
            if (x1 == x2 && y1 == y2) break;
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x1 += sx; }
            if (e2 <= dx) { err += dx; y1 += sy; }
        }
    }
    // A two-pixel bar: the line and its neighbour one pixel right (steep
    // lines) or one pixel down (flat ones).
    void bar(int x1, int y1, int x2, int y2) {
        line(x1, y1, x2, y2);
        if (std::abs(y2 - y1) > std::abs(x2 - x1)) line(x1 + 1, y1, x2 + 1, y2);
        else line(x1, y1 + 1, x2, y2 + 1);
    }
    void hline(int x1, int x2, int y) { line(x1, y, x2, y); }
    void vline(int x, int y1, int y2) { line(x, y1, x, y2); }
    void lead(int x1, int x2) { hline(x1, x2, ROW); }
    void box(int left, int top, int right, int bottom) {
        hline(left, right, top);
        hline(left, right, bottom);
        vline(left, top, bottom);
        vline(right, top, bottom);
    }
    // A circle of radius r around (cx, cy) (midpoint algorithm); `upperOnly`
    // keeps the half above the centre row, that row included.
    void circle(int cx, int cy, int r, bool upperOnly = false) {
        int x = r, y = 0, err = 1 - r;
        while (x >= y) {
            const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
            for (const auto& pt : pts)
                if (!upperOnly || pt[1] <= 0) dot(cx + pt[0], cy + pt[1]);
            ++y;
            if (err < 0) err += 2 * y + 1;
            else { --x; err += 2 * (y - x) + 1; }
        }
    }
    // A contact of a switch: a ring 6 wide and 5 high with its top-left
    // corner at (left, top); its middle row is top + 2.
    void contact(int left, int top) {
        hline(left + 1, left + 4, top);
        hline(left + 1, left + 4, top + 4);
        vline(left, top + 1, top + 3);
        vline(left + 5, top + 1, top + 3);
    }
    // A pivot post: a ring 5 x 5 centred on (cx, cy).
    void pivot(int cx, int cy) {
        hline(cx - 1, cx + 1, cy - 2);
        hline(cx - 1, cx + 1, cy + 2);
        vline(cx - 2, cy - 1, cy + 1);
        vline(cx + 2, cy - 1, cy + 1);
    }
    // A 5 x 7 letter from its rows ('X' drawn), top-left at (x, y).
    void glyph(int x, int y, const char* const rows[7]) {
        for (int r = 0; r < 7; ++r)
            for (int c = 0; rows[r][c]; ++c)
                if (rows[r][c] == 'X') dot(x + c, y + r);
    }

private:
    QImage img_;
    QPainter p_;
};

QImage mirroredLeftRight(const QImage& img) { return img.mirrored(true, false); }
// Upside down about the lead row: row r becomes row 24 - r, so the lead row
// stays where it is (row 0 stays white).
QImage flippedAboutLeadRow(const QImage& img) {
    QImage out(img.size(), img.format());
    out.fill(Qt::white);
    for (int r = 1; r < H; ++r)
        for (int c = 0; c < W; ++c) out.setPixel(c, r, img.pixel(c, 2 * ROW - r));
    return out;
}

// ---- sources ----

// One cell: the long (positive) plate at x, the short thick plate three
// columns to its right.
void cell(Art& a, int x) {
    a.vline(x, 4, 20);
    a.vline(x + 3, 8, 16);
    a.vline(x + 4, 8, 16);
}

QImage cells(int count) {
    Art a;
    switch (count) {
        case 1:
            a.lead(LEFT_END, 15);
            cell(a, 15);
            a.lead(19, RIGHT_END);
            break;
        case 2:
            a.lead(LEFT_END, 10);
            cell(a, 10);
            a.lead(14, 19);
            cell(a, 19);
            a.lead(23, RIGHT_END);
            break;
        case 3:  // the plates reach the edges: no leads
            for (int x : {1, 14, 27}) cell(a, x);
            a.lead(5, 14);
            a.lead(18, 27);
            break;
        default:
            for (int x : {1, 10, 19, 28}) cell(a, x);
            a.lead(5, 10);
            a.lead(14, 19);
            a.lead(23, 28);
            break;
    }
    return a.done();
}

// ---- switch, lamp, bell, resistors, motor, diode ----

QImage knifeSwitch(bool closed) {
    Art a;
    a.lead(LEFT_END, 4);
    a.contact(4, 10);
    a.contact(25, 10);
    a.lead(30, RIGHT_END);
    if (closed) a.bar(10, 10, 24, 10);
    else a.bar(10, 10, 23, 3);
    return a.done();
}

QImage lamp() {
    Art a;
    a.lead(LEFT_END, 9);
    a.circle(MID, ROW, 8);
    a.lead(25, RIGHT_END);
    a.line(12, 7, 22, 17);
    a.line(22, 7, 12, 17);
    return a.done();
}

QImage bell() {
    Art a;
    a.circle(MID, 9, 7, true);
    a.hline(9, 25, 9);
    a.vline(12, 9, ROW);
    a.vline(22, 9, ROW);
    a.lead(LEFT_END, 12);
    a.lead(22, RIGHT_END);
    return a.done();
}

QImage resistor(bool withArrow) {
    Art a;
    a.lead(LEFT_END, 8);
    a.box(8, 8, 25, 16);
    a.lead(25, RIGHT_END);
    if (withArrow) {
        a.line(7, 22, 26, 3);
        a.hline(22, 26, 3);
        a.vline(26, 3, 7);
    }
    return a.done();
}

// The motor as the diagram draws it with lines: leads, a circle of radius 10
// and the letter M.
QImage motor() {
    Art a;
    a.hline(2, 6, ROW);
    a.hline(27, 31, ROW);
    a.circle(MID, ROW, 10);
    a.vline(13, 7, 15);
    a.vline(20, 7, 15);
    a.line(13, 7, 17, 11);
    a.line(20, 7, 17, 10);
    return a.done();
}

// Light-emitting diode, anode on the left unless mirrored; the light arrows
// point to the upper right either way.
QImage diode(bool anodeRight) {
    Art a;
    a.lead(LEFT_END, 11);
    a.vline(11, 6, 18);
    a.line(11, 6, 22, 12);
    a.line(11, 18, 22, 12);
    a.vline(22, 6, 18);
    a.lead(22, RIGHT_END);
    QImage body = a.done();
    if (anodeRight) body = mirroredLeftRight(body);
    QImage out = body;
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    // Two arrows up and to the right, heads of two pixels each way.
    for (int k = 0; k < 2; ++k) {
        const int x = 15 + 5 * k, y = 4 + k;
        for (int i = 0; i <= 4; ++i) p.drawPoint(x + i, y - i);
        p.drawPoint(x + 3, y - 4);
        p.drawPoint(x + 2, y - 4);
        p.drawPoint(x + 4, y - 3);
        p.drawPoint(x + 4, y - 2);
    }
    p.end();
    return out;
}

// ---- meters ----

const char* const LETTER_G[7] = {".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXX."};
const char* const LETTER_A[7] = {"..X..", ".X.X.", "X...X", "X...X", "XXXXX", "X...X", "X...X"};
const char* const LETTER_V[7] = {"X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."};
const char* const LETTER_OMEGA[7] = {".XXX.", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "XX.XX"};

QImage meter(const char* const* letter, bool plusRight) {
    Art a;
    a.lead(LEFT_END, 9);
    a.circle(MID, ROW, 8);
    a.lead(25, RIGHT_END);
    if (letter) a.glyph(15, 9, letter);
    // "+" over one lead, "-" over the other.
    const int plusX = plusRight ? 29 : 4, minusX = plusRight ? 4 : 29;
    a.hline(plusX - 2, plusX + 2, 6);
    a.vline(plusX, 4, 8);
    a.hline(minusX - 2, minusX + 2, 6);
    return a.done();
}

// ---- the double-throw switch ----

enum class Blade { Open, ToLeft, ToRight };

// Pivot at the top centre (its top on row 2), side contacts on the lead row.
// `leftLead` and `rightLead` join the contacts to the leads.
void throwPivotUp(Art& a, Blade blade, bool leftLead = true, bool rightLead = true) {
    if (leftLead) a.lead(LEFT_END, 4);
    a.contact(4, 10);
    a.contact(25, 10);
    if (rightLead) a.lead(30, RIGHT_END);
    a.pivot(MID, 4);
    switch (blade) {
        case Blade::Open: a.bar(MID, 7, MID, 16); break;
        case Blade::ToLeft: a.bar(16, 7, 10, 11); break;
        case Blade::ToRight: a.bar(18, 7, 24, 11); break;
    }
}

// Wires over the top on row 1 from the left lead (column 1) and/or the right
// lead (column 32) to the pivot or slider at column 17.
void topWire(Art& a, bool fromLeft, bool fromRight) {
    if (fromLeft) {
        a.vline(LEFT_END, 1, ROW);
        a.hline(LEFT_END, MID, 1);
    }
    if (fromRight) {
        a.vline(RIGHT_END, 1, ROW);
        a.hline(MID, RIGHT_END, 1);
    }
}

QImage throwJoined(Blade blade, bool fromLeft, bool fromRight) {
    Art a;
    throwPivotUp(a, blade);
    topWire(a, fromLeft, fromRight);
    return a.done();
}

// The turned layouts: pivot on the right lead, the two contacts above and
// below the middle, blade pointing left. `upperWired` and `lowerWired` join
// the contacts to the left lead. Mirrored for the pivot on the left lead.
enum class TurnedBlade { Open, ToUpper, ToLower };
QImage throwTurned(TurnedBlade blade, bool upperWired, bool lowerWired) {
    Art a;
    a.contact(9, 3);    // upper, middle row 5
    a.contact(9, 17);   // lower, middle row 19
    a.pivot(24, ROW);
    a.lead(26, RIGHT_END);
    if (upperWired || lowerWired) a.lead(LEFT_END, 5);
    if (upperWired) {
        a.vline(5, 5, ROW);
        a.hline(5, 9, 5);
    }
    if (lowerWired) {
        a.vline(5, ROW, 19);
        a.hline(5, 9, 19);
    }
    switch (blade) {
        case TurnedBlade::Open: a.bar(15, 11, 21, 11); break;
        case TurnedBlade::ToUpper: a.bar(21, 11, 15, 6); break;
        case TurnedBlade::ToLower: a.bar(21, 12, 15, 17); break;
    }
    return a.done();
}

// ---- the rheostat ----

// Rectangle columns 7-26, rows 8-16.
void rheostatBody(Art& a, bool leftLead, bool rightLead) {
    a.box(7, 8, 26, 16);
    if (leftLead) a.lead(LEFT_END, 7);
    if (rightLead) a.lead(26, RIGHT_END);
}
// The slider from above: stem from `top` down to the head whose tip touches
// the rectangle at row 7.
void sliderFromAbove(Art& a, int top) {
    a.vline(MID, top, 7);
    a.hline(MID - 1, MID + 1, 6);
    a.hline(MID - 2, MID + 2, 5);
}
void sliderFromBelow(Art& a) {
    a.vline(MID, 17, 22);
    a.hline(MID - 1, MID + 1, 18);
    a.hline(MID - 2, MID + 2, 19);
}

QImage rheostat(bool sliderBelow) {
    Art a;
    rheostatBody(a, true, true);
    if (sliderBelow) sliderFromBelow(a);
    else sliderFromAbove(a, 2);
    return a.done();
}

// Slider wired over the top to the left and/or right lead; the leads reach
// the rectangle's ends only where `leftEnd` / `rightEnd`.
QImage rheostatJoined(bool fromLeft, bool fromRight, bool leftEnd, bool rightEnd) {
    Art a;
    rheostatBody(a, leftEnd, rightEnd);
    sliderFromAbove(a, 1);
    topWire(a, fromLeft, fromRight);
    return a.done();
}

// Upright rectangle whose two ends are joined by a wire frame forming the
// left terminal; the slider comes in from the right lead.
QImage rheostatEndsJoined() {
    Art a;
    a.box(14, 4, 20, 20);
    a.vline(MID, 1, 3);
    a.vline(MID, 21, 22);
    a.hline(4, MID, 1);
    a.hline(4, MID, 22);
    a.vline(4, 1, 22);
    a.lead(LEFT_END, 4);
    a.lead(21, RIGHT_END);
    a.vline(22, 11, 13);
    a.vline(23, 10, 14);
    return a.done();
}

}  // namespace

const std::array<const char*, 64>& symbolNames() {
    static const std::array<const char*, 64> names = {
        "",
        "symCellOnePlusLeft", "symCellOnePlusRight", "symCellTwoPlusLeft", "symCellTwoPlusRight",
        "symCellThreePlusLeft", "symCellThreePlusRight", "symCellFourPlusLeft", "symCellFourPlusRight",
        "symSwitchOpen", "symSwitchClosed", "symLamp", "symBell", "symResistor", "symResistanceBox",
        "symMotor", "symDiodePlusLeft", "symDiodePlusRight",
        "symGalvanometerPlusLeft", "symGalvanometerPlusRight", "symAmmeterPlusLeft", "symAmmeterPlusRight",
        "symVoltmeterPlusLeft", "symVoltmeterPlusRight", "symOhmmeterPlusLeft", "symOhmmeterPlusRight",
        "symMeterBlankPlusLeft", "symMeterBlankPlusRight",
        "symThrowPivotUpOpen", "symThrowPivotUpToLeft", "symThrowPivotUpToRight",
        "symThrowPivotDownOpen", "symThrowPivotDownToLeft", "symThrowPivotDownToRight",
        "symThrowAllJoinedOpen", "symThrowAllJoinedToLeft", "symThrowAllJoinedToRight",
        "symThrowJoinedLeftOpen", "symThrowJoinedLeftToLeft", "symThrowJoinedLeftToRight",
        "symThrowJoinedRightOpen", "symThrowJoinedRightToLeft", "symThrowJoinedRightToRight",
        "symThrowContactsLeftOpen", "symThrowContactsLeftClosed",
        "symThrowContactsRightOpen", "symThrowContactsRightClosed",
        "symThrowPivotRightOpen", "symThrowPivotRightToFree", "symThrowPivotRightToWired",
        "symThrowPivotLeftOpen", "symThrowPivotLeftToFree", "symThrowPivotLeftToWired",
        "symThrowPivotOnlyOpen", "symThrowPivotOnlyClosed",
        "symRheostatSliderUp", "symRheostatSliderDown", "symRheostatAllJoined",
        "symRheostatSliderJoinedLeft", "symRheostatSliderJoinedRight",
        "symRheostatEndsJoinedLeft", "symRheostatEndsJoinedRight",
        "symRheostatSliderRight", "symRheostatSliderLeft"};
    return names;
}

std::vector<QImage> symbolPictures() {
    std::vector<QImage> v(1);  // index = picture number
    for (int n = 1; n <= 4; ++n) {
        const QImage left = cells(n);
        v.push_back(left);
        v.push_back(mirroredLeftRight(left));
    }
    v.push_back(knifeSwitch(false));
    v.push_back(knifeSwitch(true));
    v.push_back(lamp());
    v.push_back(bell());
    v.push_back(resistor(false));
    v.push_back(resistor(true));
    v.push_back(motor());
    v.push_back(diode(false));
    v.push_back(diode(true));
    for (const char* const* letter : {LETTER_G, LETTER_A, LETTER_V, LETTER_OMEGA, (const char* const*)nullptr}) {
        v.push_back(meter(letter, false));
        v.push_back(meter(letter, true));
    }
    for (Blade b : {Blade::Open, Blade::ToLeft, Blade::ToRight}) {
        Art a;
        throwPivotUp(a, b);
        v.push_back(a.done());
    }
    for (Blade b : {Blade::Open, Blade::ToLeft, Blade::ToRight}) v.push_back(flippedAboutLeadRow(v[28 + int(b)]));
    for (Blade b : {Blade::Open, Blade::ToLeft, Blade::ToRight}) v.push_back(throwJoined(b, true, true));
    for (Blade b : {Blade::Open, Blade::ToLeft, Blade::ToRight}) v.push_back(throwJoined(b, true, false));
    for (Blade b : {Blade::Open, Blade::ToLeft, Blade::ToRight}) v.push_back(throwJoined(b, false, true));
    v.push_back(throwTurned(TurnedBlade::Open, true, true));
    v.push_back(throwTurned(TurnedBlade::ToLower, true, true));
    v.push_back(mirroredLeftRight(v[43]));
    v.push_back(mirroredLeftRight(v[44]));
    v.push_back(throwTurned(TurnedBlade::Open, false, true));
    v.push_back(throwTurned(TurnedBlade::ToUpper, false, true));
    v.push_back(throwTurned(TurnedBlade::ToLower, false, true));
    for (int k = 47; k <= 49; ++k) v.push_back(mirroredLeftRight(v[k]));
    for (Blade b : {Blade::Open, Blade::ToRight}) {
        Art a;
        throwPivotUp(a, b, false, false);
        a.lead(LEFT_END, 2);
        topWire(a, true, false);
        v.push_back(a.done());
    }
    v.push_back(rheostat(false));
    v.push_back(rheostat(true));
    v.push_back(rheostatJoined(true, true, true, true));
    v.push_back(rheostatJoined(true, false, true, true));
    v.push_back(rheostatJoined(false, true, true, true));
    v.push_back(rheostatEndsJoined());
    v.push_back(mirroredLeftRight(v[60]));
    v.push_back(rheostatJoined(false, true, true, false));
    v.push_back(rheostatJoined(true, false, false, true));
    return v;
}

// Each symbol at 300 % on the diagram's leads (red): the leads up to cx - 15
// and from cx + 15 on row cy, and the middle post's lead down to cy - 10 or
// up to cy + 10 for the pictures that the diagram wires from above or below.
QImage symbolPreview(const std::vector<QImage>& symbols) {
    const int scale = 3, perRow = 7, cellW = 64, cellH = 46, captionH = 16;
    const int rows = (int(symbols.size()) - 1 + perRow - 1) / perRow;
    QImage sheet(perRow * cellW * scale, rows * (cellH * scale + captionH), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter sp(&sheet);
    sp.setFont(sansFont(12));
    for (size_t n = 1; n < symbols.size(); ++n) {
        QImage cellImg(cellW, cellH, QImage::Format_RGB32);
        cellImg.fill(QColor(236, 240, 246));
        const int cx = cellW / 2, cy = cellH / 2;
        QPainter p(&cellImg);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(220, 0, 0), 1));
        // The diagram's lines leave out their end pixel.
        p.drawLine(2, cy, cx - 16, cy);
        p.drawLine(cx + 15, cy, cellW - 3, cy);
        if (n == 28 || n == 29 || n == 30 || n == 55) p.drawLine(cx, 2, cx, cy - 11);
        if (n == 31 || n == 32 || n == 33 || n == 56) p.drawLine(cx, cellH - 3, cx, cy + 11);
        QImage sym = symbols[n].convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < sym.height(); ++y)
            for (int x = 0; x < sym.width(); ++x)
                if ((sym.pixel(x, y) & 0xffffff) == 0xffffff) sym.setPixel(x, y, 0);
        p.drawImage(cx - 17, cy - 12, sym);
        p.end();
        const int col = int(n - 1) % perRow, row = int(n - 1) / perRow;
        const int x0 = col * cellW * scale, y0 = row * (cellH * scale + captionH);
        sp.drawImage(x0, y0, cellImg.scaled(cellW * scale, cellH * scale));
        sp.setPen(Qt::black);
        sp.drawText(QRect(x0 + 4, y0 + cellH * scale, cellW * scale - 8, captionH), Qt::AlignLeft,
                    QString("%1 %2").arg(n).arg(symbolNames()[n]));
    }
    return sheet;
}

}  // namespace art
