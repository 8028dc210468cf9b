// The circuit diagram window: opened from the main window's menu, drawn,
// redrawn, refused, saved, restored and closed.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "diagram/driver/driver.hpp"
#include "tests/app/main_screen.hpp"
#include "tests/diagram/driver/diagram_benches.hpp"
#include "tests/support/bench_fixture.hpp"
#include "ui/qt_window.hpp"

namespace tess {
namespace {

using testing::LAMP_CIRCUIT;
using testing::MainScreen;
using testing::STAR_CIRCUIT;

// Reads the whole file in binary; a file that does not exist gives an empty string, which the
// cancelled save below relies on.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Assembles `size` bytes from offset `at` as a little-endian integer by starting at the last (most
// significant) byte and shifting each earlier one in below it. For example, bytes 0x68 0x01 0x00
// 0x00 give 0x168 = 360. A 4-byte field with its top bit set comes out negative.
int32_t little(const std::string& bytes, size_t at, int size) {
    int32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

class DiagramWindowTest : public MainScreen {
protected:
    // Closes the diagram window and drops the test's save dialog before the base class destroys
    // the main window the diagram window belongs to.
    void TearDown() override {
        closeDiagramWindow();
        setDiagramSaveDialog(nullptr);
        MainScreen::TearDown();
    }
    void drawFromMenu() { ui::pressMenuItem(main->menu, main->diagramItem); }
    const ui::Canvas& canvas() { return *diagramWindowCanvas(); }
    // Both the picture count and the loaded picture at index 1 must hold. After the window closes
    // or a draw is refused, this is false.
    bool symbolsLoaded() { return symbolPictures.size() == 63 && symbolPictures[1].loaded(); }
    // The shown diagram window, and its polarity box.
    static QWidget* diagramWindow() {
        // Only a visible top-level widget with this object name counts, so a closed or hidden
        // window gives null.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QStringLiteral(u"电路图")) return w;
        return nullptr;
    }
    static QComboBox* polarityBox() {
        QWidget* window = diagramWindow();
        // Takes the first combo box under the window; null when no diagram window is shown.
        return window != nullptr ? window->findChild<QComboBox*>() : nullptr;
    }
};

TEST_F(DiagramWindowTest, TheMenuItemOpensTheWindowWithTheDrawing) {
    testing::buildBench(LAMP_CIRCUIT);
    // A fixed polarity makes the pixel checks below independent of whatever setting earlier tests
    // left.
    diagramPolarity = 0;
    EXPECT_TEXT_EQ(main->menu.itemCaption(main->diagramItem), "画出电路图");
    drawFromMenu();
    ASSERT_TRUE(diagramWindowOpen());
    EXPECT_TRUE(symbolsLoaded());
    EXPECT_EQ(canvas().width(), 360);
    EXPECT_EQ(canvas().height(), 200);
    // The two loop wires, and the lamp's leads on its row.
    for (int y = 60; y < 140; y += 10) {
        EXPECT_EQ(canvas().pixel(30, y), ui::BLACK) << y;
        EXPECT_EQ(canvas().pixel(126, y), ui::BLACK) << y;
    }
    EXPECT_EQ(canvas().pixel(40, 58), ui::BLACK);
    EXPECT_EQ(canvas().pixel(200, 100), ui::WHITE);
    EXPECT_TRUE(diagramPicture.loaded());
    EXPECT_TRUE(messages.empty());
}

TEST_F(DiagramWindowTest, TheWindowBelongsToTheMainWindowClearOfItsMenuAndToolbar) {
    testing::buildBench(LAMP_CIRCUIT);
    drawFromMenu();
    QWidget* window = diagramWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ui::windowBelongsTo(window, ui::mainWindowWidget()));
    // Its frame's top lies at or below the bench's top on the screen.
    EXPECT_GE(window->frameGeometry().top(), main->bench.screenRect().top);
    EXPECT_GE(window->frameGeometry().left(), main->bench.screenRect().left);
}

TEST_F(DiagramWindowTest, TheToolbarButtonDrawsAgainInTheOpenWindow) {
    testing::buildBench(LAMP_CIRCUIT);
    diagramPolarity = 0;
    ui::pressButton(*main->diagramButton);
    ASSERT_TRUE(diagramWindowOpen());
    // Kept to prove that the second draw reuses this canvas rather than opening a new window.
    const ui::Canvas* first = diagramWindowCanvas();
    testing::buildBench(STAR_CIRCUIT);
    diagramPolarity = 0;
    drawFromMenu();
    EXPECT_EQ(diagramWindowCanvas(), first);  // the same window
    EXPECT_EQ(canvas().width(), 398);
    EXPECT_EQ(canvas().height(), 256);
    // Sized again to the larger drawing, the bar above it.
    const QWidget* window = diagramWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_GE(window->width(), 398);
    // At least 284 pixels: the 256-pixel drawing plus 28 for the bar.
    EXPECT_GE(window->height(), 256 + 28);
}

TEST_F(DiagramWindowTest, ARefusedDiagramLeavesNoWindow) {
    // A lamp and a resistor with no source: the driver refuses, and one prompt is the only output.
    testing::buildBench("电灯\n电阻\nwire 电灯1∧ 电阻1∧\n");
    drawFromMenu();
    EXPECT_FALSE(diagramWindowOpen());
    EXPECT_FALSE(symbolsLoaded());
    EXPECT_EQ(messages, std::vector<std::string>{"提示|" + NO_SOURCE_MESSAGE});
    // A redraw the driver refuses closes the open window.
    testing::buildBench(LAMP_CIRCUIT);
    drawFromMenu();
    ASSERT_TRUE(diagramWindowOpen());
    // The source's posts are left unconnected, and only the lamp's own two posts are joined, so
    // the open window must close.
    testing::buildBench("电源 voltage=6\n电灯\nwire 电灯1∧ 电灯1∨\n");
    drawFromMenu();
    EXPECT_FALSE(diagramWindowOpen());
    EXPECT_EQ(messages.back(), "提示|" + SOURCE_NOT_WIRED_MESSAGE);
}

TEST_F(DiagramWindowTest, SavesTheCanvasAsA24BitBmp) {
    testing::buildBench(STAR_CIRCUIT);
    drawFromMenu();
    ASSERT_TRUE(diagramWindowOpen());
    // The dialog returns a path without an extension; the file is then read at this path plus
    // ".bmp".
    const std::string path = ::testing::TempDir() + "tess_diagram_" + std::to_string(::getpid());
    // Removes a file left by an earlier run so the read below sees only this save.
    std::remove((path + ".bmp").c_str());
    std::vector<std::string> asked;
    // Records the title and filter the save asks with and answers with the path, standing in for
    // the user's choice.
    setDiagramSaveDialog([&](const std::string& title, const std::string& filter) {
        asked.push_back(title + " " + filter);
        return path;
    });
    saveDiagramPicture();
    EXPECT_EQ(asked, std::vector<std::string>{"保存电路图： 位图文件(*.bmp)"});
    const std::string bytes = readFile(path + ".bmp");
    // More than the 54 bytes of the two BMP headers, so the fields read below exist.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(little(bytes, 18, 4), canvas().width());
    // Offset 22 holds the height, which BMP makes negative for rows stored top-down; `std::abs`
    // accepts either order.
    EXPECT_EQ(std::abs(little(bytes, 22, 4)), canvas().height());
    EXPECT_EQ(little(bytes, 28, 2), 24);
    EXPECT_EQ(bytes, canvas().toBmp());
    std::remove((path + ".bmp").c_str());

    // Cancelling writes nothing; a file that cannot be written says so.
    setDiagramSaveDialog([](const std::string&, const std::string&) { return std::string(); });
    saveDiagramPicture();
    EXPECT_TRUE(readFile(path + ".bmp").empty());
    EXPECT_TRUE(messages.empty());
    // A directory that does not exist makes the write fail, which must produce exactly one prompt.
    setDiagramSaveDialog([](const std::string&, const std::string&) { return std::string("/nonexistent-dir/x.bmp"); });
    saveDiagramPicture();
    EXPECT_EQ(messages, std::vector<std::string>{"提示|" + DIAGRAM_SAVE_FAILED});
}

TEST_F(DiagramWindowTest, RestoringCopiesTheDrawingBack) {
    testing::buildBench(LAMP_CIRCUIT);
    diagramPolarity = 0;
    drawFromMenu();
    ASSERT_TRUE(diagramWindowOpen());
    // The canvas is changed directly to imitate a drawing lost from a minimised window; the
    // restore must bring back the exact image.
    auto& drawn = const_cast<ui::Canvas&>(canvas());
    const std::string before = drawn.toBmp();
    drawn.setBackgroundColour(ui::RED);  // what a minimised window may lose
    ASSERT_NE(drawn.toBmp(), before);
    restoreDiagramCanvas();
    EXPECT_EQ(drawn.toBmp(), before);
}

TEST_F(DiagramWindowTest, PolarityChoicesRedrawAndOnlyTheMenuStoresThem) {
    testing::buildBench(LAMP_CIRCUIT);
    drawFromMenu();
    ASSERT_TRUE(diagramWindowOpen());
    // Read before any window choice so the test can show that the box's choice leaves the stored
    // value untouched.
    const std::string stored = ui::readSetting(POLARITY_SETTING);
    // The window's choice.
    chooseDiagramPolarity(0);
    const std::string left = canvas().toBmp();
    chooseDiagramPolarity(1);
    EXPECT_EQ(diagramPolarity, 1);
    EXPECT_NE(canvas().toBmp(), left);
    EXPECT_EQ(ui::readSetting(POLARITY_SETTING), stored);
    EXPECT_TRUE(main->menu.checked(main->polarityItems[1]));
    EXPECT_FALSE(main->menu.checked(main->polarityItems[0]));
    // The menu's choice stores the setting and redraws the open window.
    ui::pressMenuItem(main->menu, main->polarityItems[0]);
    EXPECT_EQ(diagramPolarity, 0);
    EXPECT_EQ(ui::readSetting(POLARITY_SETTING), "0");
    EXPECT_EQ(canvas().toBmp(), left);
}

// The bench changed under the open window: the user's next polarity choice is
// refused, and the window goes once the box has finished with the choice.
TEST_F(DiagramWindowTest, APolarityChoiceThatIsRefusedClosesTheWindowAfterTheBoxIsDone) {
    testing::buildBench(LAMP_CIRCUIT);
    diagramPolarity = 0;
    drawFromMenu();
    QComboBox* box = polarityBox();
    ASSERT_NE(box, nullptr);
    // Becomes null once the box is destroyed, which shows the deferred deletion at the end did
    // happen.
    const QPointer<QComboBox> alive(box);
    // With no source voltage, the redraw that the choice triggers is refused with the no-source
    // prompt.
    sourceEmf = 0;
    bool choosing = true, deletedWhileChoosing = false;
    const QMetaObject::Connection watch =
        QObject::connect(box, &QObject::destroyed, [&] { deletedWhileChoosing = deletedWhileChoosing || choosing; });
    // Down moves the box to the next item, polarity 1, which runs the redraw from inside the box's
    // own handler.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);  // the next item, as the user picks it
    QApplication::sendEvent(box, &down);
    choosing = false;
    // Disconnected so the deletion flushed at the end does not run the handler after the check.
    QObject::disconnect(watch);
    EXPECT_FALSE(deletedWhileChoosing);
    EXPECT_EQ(diagramPolarity, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"提示|" + NO_SOURCE_MESSAGE});
    EXPECT_FALSE(diagramWindowOpen());
    EXPECT_FALSE(symbolsLoaded());
    // Runs the pending deferred deletions; the window, and with it the box, was only scheduled for
    // deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(DiagramWindowTest, ClosingUnloadsTheSymbolPictures) {
    testing::buildBench(LAMP_CIRCUIT);
    drawFromMenu();
    ASSERT_TRUE(symbolsLoaded());
    closeDiagramWindow();
    EXPECT_FALSE(diagramWindowOpen());
    EXPECT_FALSE(symbolsLoaded());
    // Closing also unloads the drawn picture, not only the symbols.
    EXPECT_FALSE(diagramPicture.loaded());
}

// With TESS_DIAGRAM_SCREENSHOT naming a PNG file and a real display
// (scripts/screenshot-diagram's Xvfb), the diagram of a circuit with a
// rheostat, two lamps, a switch and a voltmeter is photographed.
TEST_F(DiagramWindowTest, Screenshot) {
    // Skipped unless the variable names an output file, so ordinary runs never write a screenshot.
    const char* path = std::getenv("TESS_DIAGRAM_SCREENSHOT");
    if (path == nullptr) GTEST_SKIP() << "set TESS_DIAGRAM_SCREENSHOT to a PNG path to take it";
    testing::buildBench(R"(
        电源 voltage=6 state=3
        开关 state=1
        变阻器
        电灯
        电灯
        单压表
        wire 电源1∧ 开关1∧
        wire 开关1∨ 变阻器1左∧
        wire 变阻器1右∧ 电灯1∧
        wire 电灯1∧ 电灯2∧
        wire 电灯1∨ 电灯2∨
        wire 电灯1∨ 电源1∨
        wire 理想电压表1∧ 电灯1∧
        wire 理想电压表1∨ 电灯1∨
    )");
    // Labels are turned on so the picture shows the parts' names.
    labelsShown = 1;
    diagramPolarity = 0;
    drawFromMenu();
    ASSERT_TRUE(diagramWindowOpen());
    // Twenty rounds of pending events let the window's paints finish before the grab.
    for (int i = 0; i < 20; ++i) ui::processPendingEvents();
    ASSERT_TRUE(saveDiagramWindowScreenshot(path));
}

}  // namespace
}  // namespace tess
