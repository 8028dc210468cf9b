// The hint box as the student reads it: after each step done with the
// platform's own mouse events, the box holds the text the solve wrote, and
// the screen shows what the box holds.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/globals.hpp"
#include "tests/app/main_screen.hpp"
#include "ui/qt_window.hpp"

namespace tess {
namespace {

using testing::gbkToUtf8;

// Pixels of two pictures of the same size whose colours differ by more than
// a little in some channel (a glyph drawn, moved or missing); -1 when the
// sizes differ.
int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            if (most > 48) ++count;
        }
    }
    return count;
}

// The parts, placed by their presses.
struct Placing {
    const char* kind;
    int x;
    int y;
};
constexpr Placing PARTS[] = {
    {"电源", 10, 420}, {"开关", 10, 20}, {"电灯", 240, 20}, {"双流表", 240, 200}, {"双压表", 10, 200},
};
// Each wire from a post to a post, a post named by its terminal and, where
// a meter has two of that name, its position.
struct Wiring {
    const char* from;
    int fromPost;
    const char* to;
    int toPost;
};
constexpr Wiring WIRES[] = {
    {"电源1∧", 0, "开关1∧", 0},         {"开关1∨", 0, "电灯1∧", 0},
    {"电灯1∨", 0, "理想电流表1∧", 3},   {"理想电流表1∨", 0, "电源1∨", 0},
    {"理想电压表1∧", 3, "电灯1∧", 0},   {"理想电压表1∨", 0, "电灯1∨", 0},
};

// A source, a switch, a 6 V 10 Ω lamp, the dual-range ammeter on its 3 A
// post in the loop and the dual-range voltmeter on its 15 V post across the
// lamp, laid out to fit the test platform's screen, where the window and
// its hint box are painted whole.
class HintBox : public testing::MainScreen {
protected:
    void SetUp() override {
        MainScreen::SetUp();
        const QWindow* handle = ui::widgetOf(main->window)->windowHandle();
        main->window.setWidth(handle->width());
        main->window.setHeight(handle->height());
        settle();
        for (const auto& [kind, x, y] : PARTS) place(kind, x, y);
        for (const auto& [from, fromPost, to, toPost] : WIRES) wire(post(from, fromPost), post(to, toPost));
        choose(SELECT_TOOL);
    }

    QPlainTextEdit& box() { return *qobject_cast<QPlainTextEdit*>(ui::widgetOf(main->hint)); }

    // A double click on the bench, then (as a student does, a moment later)
    // a click on an empty place of it; then whatever is pending, paints
    // included, has run.
    void doubleClickThenClickAside(int x, int y) {
        ui::sendPlatformMouse(main->bench, ui::MouseAction::DoubleClick, x, y);
        ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftDown, 420, 600);
        ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftUp, 420, 600);
        settle();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) ui::processPendingEvents();
    }

    // The hint box as the screen shows it (the window's painted pixels), and
    // as a paint of what it holds now draws it.
    QImage shown() {
        QWidget* window = ui::widgetOf(main->window);
        const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
        const QRect where(box().mapTo(window, QPoint(0, 0)), box().size());
        return screen.copy(where).convertToFormat(QImage::Format_RGB32);
    }
    QImage painted() { return box().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The box holds the text the solve wrote, the hint names the readings,
    // and the screen shows the box as a paint of that text draws it.
    void expectHintShown(const std::string& volts, const std::string& amps) {
        const std::string expected =
            " 提示：电路畅通。   电压表1两端实际电压为" + volts + "伏特   电流表1实际电流为" + amps + "安培";
        EXPECT_TEXT_EQ(hintText, expected);
        const QString held = box().toPlainText();
        EXPECT_TRUE(held == QString::fromStdString(gbkToUtf8(expected))) << "the box holds " << held.toStdString();
        EXPECT_TEXT_EQ(main->hint.text(), expected);
        // The same machine draws both pictures, a moment apart: at most a few
        // pixels may differ; a reading of other digits differs in hundreds.
        const int differing = differingPixels(shown(), painted());
        EXPECT_GE(differing, 0);
        EXPECT_LE(differing, 8) << "the screen does not show what the hint box holds";
    }
};

// Closing the switch, then the source stepped through its eight types and
// three more: each step's readings are in the box and on the screen as the
// step ends. Before the eighth step (which reads as the seventh did) the
// box's widget is given the sixth step's readings behind the back of the
// box's own text: the redraw that follows must put the solve's text back.
TEST_F(HintBox, HoldsAndShowsEachStepsReadingsAtOnce) {
    doubleClickThenClickAside(10 + 70, 20 + 35);
    EXPECT_EQ(componentById("开关1").state, 1);
    expectHintShown("6", "0.6");

    struct Step {
        int sourceType;
        const char* volts;
        const char* amps;
    };
    constexpr Step STEPS[] = {
        {1, "1.5", "0.15"}, {2, "3", "0.3"}, {3, "4.5", "0.45"}, {4, "6", "0.6"},
        {5, "2", "0.2"},    {6, "4", "0.4"}, {7, "6", "0.6"},    {0, "6", "0.6"},
        {1, "1.5", "0.15"}, {2, "3", "0.3"}, {3, "4.5", "0.45"},
    };
    QString stale;
    for (const Step& s : STEPS) {
        SCOPED_TRACE(std::string("source type ") + std::to_string(s.sourceType));
        if (s.sourceType == 0) {
            box().setPlainText(stale);
            settle();
        }
        doubleClickThenClickAside(10 + 36, 420 + 8);
        EXPECT_EQ(componentById("电源1").state, s.sourceType);
        EXPECT_NEAR(componentById("理想电流表1").currentReading, std::atof(s.amps), 1e-9);
        expectHintShown(s.volts, s.amps);
        if (s.sourceType == 6) stale = box().toPlainText();
    }
}

// A write is painted over the whole box, not only over what the text's
// layout reports as changed: with the layout telling the box nothing, the
// step's readings still reach the screen at the next paint.
TEST_F(HintBox, AWriteIsPaintedWholeWhateverTheLayoutReports) {
    doubleClickThenClickAside(10 + 70, 20 + 35);
    expectHintShown("6", "0.6");
    const QSignalBlocker quiet(box().document()->documentLayout());
    doubleClickThenClickAside(10 + 36, 420 + 8);
    expectHintShown("1.5", "0.15");
}

}  // namespace
}  // namespace tess
