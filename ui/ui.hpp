// The program's layer over the platform: canvases, pictures, sound, windows,
// controls, message boxes, timers and settings.
//
// This header is plain C++: the bench, the editor and the diagram use the
// platform through it without seeing any Qt type. Every text that crosses it
// is a GBK byte string, like every other text of the program; colours are
// Windows COLORREF values 0x00BBGGRR (so 255 is pure red).
//
// Everything here runs on the one UI thread, after startApplication (the
// program) or ensureApplication (tests) has made the application object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/random.hpp"  // randomBetween, setRandomSeed, setRandomSource

namespace tess::ui {

// ---------------------------------------------------------------------------
// Application

// Makes the application object from the program's command line. Call once,
// first thing in main; argc and argv must outlive the application.
void startApplication(int& argc, char** argv);

// Makes the application object if there is none yet (for tests, which run
// with QT_QPA_PLATFORM=offscreen). Safe to call any number of times.
void ensureApplication();

// Runs the event loop until the last window closes or quitEventLoop is
// called; returns the exit code.
int runEventLoop();
void quitEventLoop(int exitCode = 0);

// Lets the platform handle every pending event (mouse, paint, timers) from
// inside a handler, then returns.
void processPendingEvents();

// Width of the primary screen in pixels.
int screenWidth();

// ---------------------------------------------------------------------------
// Colours

using Colour = std::uint32_t;  // COLORREF: 0x00BBGGRR

constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr Colour BLACK = 0x000000;
inline constexpr Colour WHITE = 0xFFFFFF;
inline constexpr Colour RED = 0x0000FF;

// A rectangle in pixels; right and bottom lie just outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// ---------------------------------------------------------------------------
// Pictures

// A loaded picture (GIF, JPEG, BMP or PNG). Copies share the same image.
// A default or unloaded picture has size 0 × 0 and draws nothing.
class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&);
    Picture& operator=(const Picture&);

    bool loaded() const;
    int width() const;
    int height() const;
    // Frees the image; this copy becomes empty (other copies keep theirs).
    void unload();

    struct Impl;
    std::shared_ptr<Impl> impl;
};

// Loads a picture carried in the program by its resource path
// (":/pictures/lamp0.jpg"); an empty picture when it is missing or unreadable.
Picture loadPicture(const std::string& resourcePath);
// Loads a picture from the bytes of a picture file.
Picture pictureFromBytes(const std::string& bytes);

// The bytes of a file carried in the program; "" when there is none.
std::string resourceBytes(const std::string& resourcePath);

// ---------------------------------------------------------------------------
// Canvases

enum class PenStyle { Solid, DashDotDot };

// How a picture is put on a canvas.
enum class DrawMode {
    Opaque,            // the box is replaced, except where the picture itself is transparent
    WhiteTransparent,  // pure white (255, 255, 255) pixels are skipped
    Or,                // each pixel is the canvas pixel ORed with the picture pixel
};

// Lettering in the stroke alphabet of the carried pictures (Canvas::letterText)
// as tall as a font of `pixelSize` pixels: the height of its capitals, and
// the width of a GBK text's strokes from the first to the last, half a stroke
// short of its ink at either end (letteringStroke).
double letteringCapHeight(int pixelSize);
double letteringStroke(int pixelSize, bool bold);
double letteredWidth(const std::string& text, int pixelSize, bool bold);

// An off-screen drawing surface. New canvases are cleared to white with a
// black solid pen of width 1, black text and the font "Arial" size 9.
// A canvas shown by a CanvasView reaches the screen after every drawing call.
class Canvas {
public:
    explicit Canvas(int width = 0, int height = 0);
    ~Canvas();
    Canvas(const Canvas&);
    Canvas& operator=(const Canvas&);

    int width() const;
    int height() const;
    // Changes the size; the content keeps its top-left corner, new area is
    // background.
    void resize(int width, int height);

    // Background: a colour, and optionally a picture drawn at (0, 0) over it.
    // Setting either clears the canvas to the new background.
    void setBackgroundColour(Colour colour);
    void setBackgroundPicture(const Picture& picture);
    void clear();                                          // the whole canvas back to the background
    void clearRect(int x, int y, int width, int height);  // one rectangle back to the background

    // Pen: width 0 and 1 both draw one pixel wide. A styled pen wider than
    // one pixel draws solid.
    void setPenWidth(int width);
    void setPenColour(Colour colour);
    void setPenStyle(PenStyle style);
    void setTextColour(Colour colour);
    void setFontName(const std::string& name);
    // Points on a 96-dpi screen: size 9 is 12 pixels high, 11 is 15.
    void setFontSize(int points);

    // A line from (x1, y1) towards (x2, y2). A one-pixel pen leaves out the
    // end pixel; a wide pen covers every pixel whose centre lies within half
    // its width of the segment (taken through the pixel centres for odd
    // widths, through the pixel corners for even ones), so its ends are
    // round and a zero-length line draws a round dot of the pen's width.
    void line(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the box (left, top)-(right, bottom), right and
    // bottom just outside it; outlined with the pen and filled with white.
    void ellipse(int left, int top, int right, int bottom);
    // The part of that ellipse running counter-clockwise on the screen from
    // the direction of (startX, startY) to the direction of (endX, endY),
    // both seen from the box's centre.
    void arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);

    // Writes GBK text with its top-left corner at (x, y), in the current font
    // and text colour, over a transparent background.
    void drawText(int x, int y, const std::string& text);
    // Writes an integer as its decimal digits.
    void drawInteger(int x, int y, int value);
    // Letters GBK text in the stroke alphabet of the carried pictures, as
    // tall as a font of `pixelSize` pixels, bold or regular, in the colour,
    // centred on (x, y): the middle of its capitals. Unlike the other calls
    // it is antialiased, like the pictures it letters; it leaves the text
    // colour as it was.
    void letterText(double x, double y, const std::string& text, int pixelSize, bool bold, Colour colour);
    // A straight stroke from (x1, y1) to (x2, y2), placed to fractions of a
    // pixel, `width` wide with its ends cut square at the two points, in the
    // colour: antialiased like the lettering; the pen stays as it was.
    void strokeLine(double x1, double y1, double x2, double y2, double width, Colour colour);

    // A picture at its own size with its top-left corner at (x, y), or
    // stretched into the box (x, y, width, height).
    void drawPicture(const Picture& picture, int x, int y, DrawMode mode = DrawMode::Opaque);
    void drawPicture(const Picture& picture, int x, int y, int width, int height,
                     DrawMode mode = DrawMode::Opaque);

    // Copies this whole canvas onto another at (0, 0).
    void copyTo(Canvas& target) const;
    // Copies the region (x, y, width, height) of this canvas onto another
    // with its top-left corner at (targetX, targetY).
    void copyRegionTo(Canvas& target, int x, int y, int width, int height, int targetX,
                      int targetY) const;

    // The canvas as the bytes of a 24-bit BMP file.
    std::string toBmp() const;
    // The canvas as a picture (to draw it back later).
    Picture toPicture() const;
    // The colour of one pixel; BLACK outside the canvas.
    Colour pixel(int x, int y) const;

    struct Impl;
    std::unique_ptr<Impl> impl;
};

// ---------------------------------------------------------------------------
// Sound

// Plays the program's looped sounds. Starting returns at once; stopping is
// immediate. Tests put a CountingSoundPlayer in place of the machine's.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the WAV file held in the bytes in a loop until stop.
    virtual void playLooped(const std::string& wavBytes) = 0;
    virtual void stop() = 0;
};

// The player in use: the machine's, unless setSoundPlayer gave another. On a
// machine without an audio device the machine's player does nothing.
SoundPlayer& soundPlayer();
// Puts a player in place of the machine's; nullptr restores the machine's.
// The player must outlive its use.
void setSoundPlayer(SoundPlayer* player);

// A player that only counts what it was asked to do.
class CountingSoundPlayer : public SoundPlayer {
public:
    void playLooped(const std::string& wavBytes) override {
        ++starts;
        playing = true;
        lastSound = wavBytes;
    }
    void stop() override {
        ++stops;
        playing = false;
    }
    int starts = 0;
    int stops = 0;
    bool playing = false;
    std::string lastSound;
};

// ---------------------------------------------------------------------------
// Message boxes

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageAnswer { Ok, Yes, No };

// Shows a modal message box with a GBK text and title ("提示", "提示：",
// "询问：") and waits for the answer. Timer ticks keep arriving meanwhile.
MessageAnswer messageBox(const std::string& text, const std::string& title,
                         MessageButtons buttons = MessageButtons::Ok,
                         MessageIcon icon = MessageIcon::None);

// Shows an Ok message box once the event being handled has returned (never
// inside a focus change or a mouse handler), no mouse button is held and no
// other modal window is open. Boxes asked for meanwhile are shown one after
// another, first asked first.
void messageBoxLater(const std::string& text, const std::string& title, MessageIcon icon = MessageIcon::None);

using MessageBoxHandler = std::function<MessageAnswer(
    const std::string& text, const std::string& title, MessageButtons buttons, MessageIcon icon)>;
// Answers every message box with the handler instead of showing it (tests);
// an empty handler restores the real boxes.
void setMessageBoxHandler(MessageBoxHandler handler);

// ---------------------------------------------------------------------------
// Timers

// A timer that calls its handler every period milliseconds on the UI thread.
// Ticks keep arriving while a handler runs a modal dialog or message box, so
// a handler may be entered again from inside itself.
class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setPeriod(int milliseconds);
    int period() const;
    void onTick(std::function<void()> handler);
    void start();
    void stop();
    bool running() const;

    struct Impl;
    std::unique_ptr<Impl> impl;
};

// ---------------------------------------------------------------------------
// Settings

// The four stored settings ("V4.3DXCX", "V4.3XSYJBQ", "V4.3XSZH",
// "V4.3DLDY"), kept per user under Software\Vandrell\qorbitane. Values are
// GBK texts; a value never written reads as "".
std::string readSetting(const std::string& name);
void writeSetting(const std::string& name, const std::string& value);
// Keeps the settings in the given file instead (tests); "" restores the
// per-user store.
void useSettingsFile(const std::string& path);

// ---------------------------------------------------------------------------
// Windows and controls

// Key mask of mouse events.
inline constexpr int KEY_CTRL = 1;
inline constexpr int KEY_SHIFT = 2;
inline constexpr int KEY_ALT = 4;

// A mouse handler gets the point in the control's pixels and the key mask.
// Like the Windows messages, coordinates are unsigned 16-bit: a point left
// of or above the control (while a button is held) arrives as 65535 and down.
using MouseHandler = std::function<void(int x, int y, int keys)>;

class Window;

// What all controls share. A control belongs to its window and lives as long
// as the Window object; its properties keep their values while the window is
// destroyed and apply again when it is created.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    bool visible() const;
    bool disabled() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void setVisible(bool visible);
    void setDisabled(bool disabled);
    void focus();
    // The control's rectangle on the screen (empty while its window does not
    // exist).
    Rect screenRect() const;

    // Controls are made by their window (Window::addCanvas and the like).
    struct Impl;
    explicit Control(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

// A drawing canvas shown in a window.
class CanvasView : public Control {
public:
    Canvas& canvas();
    void onLeftDown(MouseHandler handler);
    void onLeftUp(MouseHandler handler);
    void onRightDown(MouseHandler handler);
    void onRightUp(MouseHandler handler);
    // The second press of a double click goes to the double-click handler
    // alone. A view without one takes it as a left press, so that every
    // press on its controls counts however quick.
    void onDoubleClick(MouseHandler handler);
    void onMouseMove(MouseHandler handler);

    using Control::Control;
};

// A one-line edit box.
class EditBox : public Control {
public:
    std::string text() const;
    void setText(const std::string& text);
    Colour textColour() const;
    void setTextColour(Colour colour);
    // Runs after a left press in the box.
    void onClick(std::function<void()> handler);
    // Runs when the user accepts the text: Return, or leaving a box after
    // typing into it, for another control or an empty place of its window.
    // The window losing its activation (another program or window in front)
    // leaves the typed text waiting in the box and accepts nothing.
    void onAccepted(std::function<void()> handler);
    // A read-only box shows its text and takes clicks but no typing.
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    // False when the box holds a character that GBK cannot write (text()
    // then stands a substitute in its place).
    bool textFitsGbk() const;

    using Control::Control;
};

// A drop-down list of texts to choose one from.
class ComboBox : public Control {
public:
    void setItems(const std::vector<std::string>& items);
    std::vector<std::string> items() const;
    // The chosen item from 0; -1 for none.
    int currentIndex() const;
    // Shows an item as chosen without telling the handler.
    void setCurrentIndex(int index);
    // Runs after the user chose an item, with its number.
    void onChosen(std::function<void(int index)> handler);

    using Control::Control;
};

// A multi-line text box that the user reads (the hint box).
class RichEdit : public Control {
public:
    // What the box holds, read from the box itself while its window exists;
    // its line breaks come back as "\r\n".
    std::string text() const;
    // Replaces the text; the whole box shows the new text at the next paint.
    void setText(const std::string& text);

    using Control::Control;
};

class Label : public Control {
public:
    std::string text() const;
    void setText(const std::string& text);

    using Control::Control;
};

class Button : public Control {
public:
    std::string caption() const;
    void setCaption(const std::string& caption);
    void onClick(std::function<void()> handler);
    // A picture shown on the button (scaled to fit), beside any caption.
    void setPicture(const Picture& picture);
    // The text shown while the pointer rests on the button.
    std::string hint() const;
    void setHint(const std::string& hint);
    // A button that stays pressed shows so until it is released here.
    bool pressed() const;
    void setPressed(bool pressed);

    using Control::Control;
};

// A menu bar: menus of items; an item may carry a check mark. Items are
// numbered from 0 across the whole bar in the order they were added.
class MenuBar : public Control {
public:
    // Adds a menu; returns its number from 0.
    int addMenu(const std::string& caption);
    // Adds an item to a menu; returns the item's number.
    int addItem(int menu, const std::string& caption, std::function<void()> handler);
    void addSeparator(int menu);
    std::string itemCaption(int item) const;
    bool checked(int item) const;
    void setChecked(int item, bool checked);

    using Control::Control;
};

// A status bar docked at the bottom of its window, full width, with text
// parts numbered from 0.
class StatusBar : public Control {
public:
    std::string partText(int part) const;
    void setPartText(int part, const std::string& text);

    using Control::Control;
};

// A top-level window. The Window object is the window's form: its properties
// and controls exist from construction; the window itself exists from
// create() until destroy() or its close button. Sizes are client sizes.
class Window {
public:
    Window(int width = 400, int height = 300);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    std::string caption() const;
    bool visible() const;
    void setLeft(int left);
    void setTop(int top);
    // Moves the window up or down so that its client area ends at `bottom`
    // on the screen, with the caption and frame above that edge (the frame
    // is the window manager's and may not be known yet).
    void setClientBottom(int bottom);
    void setWidth(int width);
    void setHeight(int height);
    void setCaption(const std::string& caption);
    void setVisible(bool visible);

    // The controls, in the window's client pixels.
    CanvasView& addCanvas(int left, int top, int width, int height);
    EditBox& addEditBox(int left, int top, int width, int height);
    RichEdit& addRichEdit(int left, int top, int width, int height);
    Label& addLabel(int left, int top, int width, int height);
    Button& addButton(int left, int top, int width, int height);
    ComboBox& addComboBox(int left, int top, int width, int height);
    StatusBar& addStatusBar(int height = 20);
    // A menu bar at (0, 0), as wide as the window.
    MenuBar& addMenuBar(int height = 24);

    // Handlers that run synchronously: created inside create(), before the
    // window shows; destroying inside destroy() or the close button, while
    // the window and its controls still exist.
    void onCreated(std::function<void()> handler);
    void onDestroying(std::function<void()> handler);
    // Runs after every change of the window's client size, with the new size.
    void onSizeChanged(std::function<void(int width, int height)> handler);

    // Creates the window and its controls, runs the created handler, then
    // shows the window if it is visible. Does nothing if it exists.
    void create();
    // Runs the destroying handler and destroys the window. Does nothing if
    // it does not exist.
    void destroy();
    bool exists() const;
    // Creates the window as a modal dialog and returns once it is destroyed.
    // Timer ticks keep arriving meanwhile.
    void runModal();

    // The smallest client size the user can give the window.
    void setMinimumSize(int width, int height);
    int minimumWidth() const;
    int minimumHeight() const;

    // Shows the window maximised to the work area.
    void showMaximized();
    // Brings the window to the front and gives it the input focus.
    void focus();
    // Writes what the screen shows of the window into a PNG file; false when
    // the window does not exist or the file cannot be written.
    bool saveScreenshot(const std::string& path) const;
    // True when both windows exist and the window manager keeps this one
    // as a window of the other (its transient: above it, never behind it).
    bool belongsTo(const Window& owner) const;

    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The program's main window. Every other window created while the main
// window exists belongs to it (see Window::belongsTo) and is destroyed
// before it when the main window goes, its destroying handler running.
// nullptr: no main window (windows then stand alone).
void setMainWindow(Window* window);

}  // namespace tess::ui
