// Drawing the circuit diagram: the canvas the drawing uses, the symbol of one
// real part, and the recursive drawing of a terminal name into a rectangle.
//
// drawDiagramItem draws on the current diagram canvas, which the diagram
// driver sets with a DiagramCanvasScope before it draws. Tests set a
// RecordingCanvas (tests/support/recording_canvas.hpp) instead and may put a
// recorder in place of the part symbols with a PartSymbolScope.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/composite.hpp"
#include "model/records.hpp"
#include "model/text.hpp"
#include "ui/ui.hpp"

namespace tess {

// ---------------------------------------------------------------------------
// The diagram canvas

// The canvas operations the diagram uses, and no others. Colours are Windows
// RGB values (0 black, 0xC0C0C0 light grey).
class DiagramCanvas {
public:
    virtual ~DiagramCanvas() = default;
    // Width 0 draws one pixel wide; 5 makes the junction dots.
    virtual void setPenWidth(int width) = 0;
    virtual void setPenColour(ui::Colour colour) = 0;
    virtual void setTextColour(ui::Colour colour) = 0;
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(int points) = 0;
    // A line from (x1, y1) to (x2, y2), the end pixel not drawn with a thin
    // pen; a zero-length line with pen width 5 is a round dot.
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // The ellipse in the box (x1, y1)-(x2, y2).
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // Decimal digits of value, top-left corner at (x, y), current font and
    // text colour.
    virtual void drawInteger(int x, int y, int value) = 0;
    // GBK text, top-left corner at (x, y), current font and text colour.
    virtual void drawText(int x, int y, const std::string& text) = 0;
    // Symbol picture number (1 to 63) at its own size with its top-left
    // corner at (x, y), white transparent.
    virtual void drawSymbolPicture(int number, int x, int y) = 0;
};

// The diagram canvas over a canvas of the ui layer. Symbol pictures come from
// the given table (picture number n is entry n); without a table they draw
// nothing.
class UiDiagramCanvas : public DiagramCanvas {
public:
    explicit UiDiagramCanvas(ui::Canvas& canvas, const Table<ui::Picture>* symbolPictures = nullptr)
        : canvas_(canvas), symbolPictures_(symbolPictures) {}
    void setPenWidth(int width) override;
    void setPenColour(ui::Colour colour) override;
    void setTextColour(ui::Colour colour) override;
    void setFontName(const std::string& name) override;
    void setFontSize(int points) override;
    void line(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void drawInteger(int x, int y, int value) override;
    void drawText(int x, int y, const std::string& text) override;
    void drawSymbolPicture(int number, int x, int y) override;

private:
    ui::Canvas& canvas_;
    const Table<ui::Picture>* symbolPictures_;
};

// Makes a canvas the current diagram canvas for the scope's lifetime; the one
// current before comes back afterwards.
class DiagramCanvasScope {
public:
    explicit DiagramCanvasScope(DiagramCanvas& canvas);
    ~DiagramCanvasScope();
    DiagramCanvasScope(const DiagramCanvasScope&) = delete;
    DiagramCanvasScope& operator=(const DiagramCanvasScope&) = delete;

private:
    DiagramCanvas* previous_;
};

// The current diagram canvas; drawing without one is a fatal error.
DiagramCanvas& diagramCanvas();

// ---------------------------------------------------------------------------
// Part symbols

// Draws the symbol and label of the real part partNameOf(item) centred on
// (cx, cy) on the diagram canvas, and leaves pen colour and text colour 0 and
// the font "Arial" (size 11 or 9) set.
void drawPartSymbol(const std::string& item, int32_t cx, int32_t cy, int32_t postLeadDown,
                    const std::string& side);

// The kinds of real parts that have a symbol, told by the start of the id.
enum class SymbolKind {
    None, Source, Switch, DoubleThrow, Lamp, Bell, Resistor, ResistanceBox, Rheostat, Motor,
    Galvanometer, Ammeter, Voltmeter, Multimeter, Diode,
};
SymbolKind symbolKindOf(const std::string& item);

// What a part's symbol depends on besides its item. symbolFacts reads them
// from the first record of componentTable and of postUsages with the part's
// name (empty label, state 0 and usage mode 0 when there is none) and, for the
// multimeter only, the switch position at multimeterIndex.
struct SymbolFacts {
    std::string label;
    int32_t labelIsAscii = 0;
    int32_t state = 0;
    int32_t usageMode = 0;
    int32_t firstEndIsLeftPost = 0;
    int32_t secondEndIsLeftPost = 0;
    int32_t multimeterPosition = 0;
};
SymbolFacts symbolFacts(const std::string& item);

// A line (end pixel left out) or the ellipse in the box (x1, y1)-(x2, y2).
struct SymbolStroke {
    bool ellipse = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const SymbolStroke&) const = default;
};

// What drawPartSymbol draws. When `drawn` is false it draws neither label
// nor picture (a part of no known kind, or a usage mode the tables do not
// know); otherwise the label always, and the picture when `picture` is 1 to
// 63, before or after the label.
struct PartSymbolPlan {
    SymbolKind kind = SymbolKind::None;
    bool drawn = false;
    int picture = 0;
    int pictureX = 0, pictureY = 0;
    std::string labelText;
    int labelX = 0, labelY = 0, labelSize = 9;
    bool labelFirst = true;
    std::vector<SymbolStroke> strokes;  // the motor's lines and circle, after the label
};
PartSymbolPlan planPartSymbol(const std::string& item, const SymbolFacts& facts, int32_t cx, int32_t cy,
                              int32_t postLeadDown, const std::string& side);

// The 63 symbol pictures (entry n is picture n; symMotor, 15, is never
// drawn). The diagram window loads them when it is created and unloads them
// when it goes; a slot that is not loaded draws nothing.
extern Table<ui::Picture> symbolPictures;
void loadSymbolPictures();
void unloadSymbolPictures();

using PartSymbolDrawer = std::function<void(const std::string& item, int32_t cx, int32_t cy,
                                            int32_t postLeadDown, const std::string& side)>;

// Puts another drawer in place of drawPartSymbol for the scope's lifetime.
class PartSymbolScope {
public:
    explicit PartSymbolScope(PartSymbolDrawer drawer);
    ~PartSymbolScope();
    PartSymbolScope(const PartSymbolScope&) = delete;
    PartSymbolScope& operator=(const PartSymbolScope&) = delete;

private:
    PartSymbolDrawer previous_;
};

// What a leaf calls: the drawer of the innermost PartSymbolScope, else
// drawPartSymbol.
void drawLeafSymbol(const std::string& item, int32_t cx, int32_t cy, int32_t postLeadDown,
                    const std::string& side);

// "右" for "左", "左" for "右", "" for any other text.
std::string mirrorSide(const std::string& side);

// ---------------------------------------------------------------------------
// Drawing a terminal name

// Draws item (a real part's terminal or a composite's) into the rectangle
// x, y, w, h of the diagram canvas: a composite by the layout of its type
// character, a real part as its leads, symbol and free-circuit markers. An
// entry of freeCircuitAnchors is set to "" once its marker is drawn.
// markerStyle 0 puts the markers on a stub above the leads, 1 on the lead
// ends, anything else draws none. postLeadDown and side orient a
// three-post block: its middle post leads up (0) or down (1); "左" puts its
// left post at the left end, "右" at the right end.
void drawDiagramItem(const std::string& item, TextList& freeCircuitAnchors,
                     const CompositeTable& compositeTable, int32_t x, int32_t y, double w, double h,
                     int32_t markerStyle, int32_t postLeadDown = 0, const std::string& side = "");

// The type character that selects a structure's layout: of the 181 type
// characters, the one tested first that occurs in the structure (on
// character boundaries); "" when none occurs.
std::string compositeType(const std::string& structure);
// Its place in the test order, 1 to 181; 0 when none occurs.
int compositeTypeRank(const std::string& structure);

// ⌊v⌋ as the diagram places points: a value less than 1e-12 below an integer
// counts as that integer.
int floorDown(double v);

// How the source row is drawn: positive terminal left (forward), right
// (reversed), or not at all for a combination the row does not know.
enum class SourceDirection { Forward, Reversed, NotDrawn };
SourceDirection sourceDirection(int32_t diagramPolarity, int32_t sourceType, int32_t sourcePolarity);
// The same from diagramPolarity, sourceTypeCopy and sourcePolarityCopy.
SourceDirection sourceDirection();
inline bool sourceDrawnForward() { return sourceDirection() == SourceDirection::Forward; }

}  // namespace tess
