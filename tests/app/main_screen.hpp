// The program's main window started as the program starts it, with the
// settings in a file of the test's own, message boxes answered and counted,
// the sound fake, and helpers that work the bench with simulated mouse
// events through the window.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/shell.hpp"
#include "editor/editor.hpp"
#include "model/model.hpp"
#include "tests/support/gbk_printer.hpp"
#include "tests/support/ui_drivers.hpp"

namespace tess::testing {

class MainScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::ensureApplication(); }

    void SetUp() override {
        // A file of this test's own: ctest runs tests in parallel processes.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        settingsFile = ::testing::TempDir() + "tess_" + test->test_suite_name() + "_" + test->name() + "_" +
                       std::to_string(::getpid()) + ".ini";
        std::remove(settingsFile.c_str());
        ui::useSettingsFile(settingsFile);
        for (const auto& [name, value] : storedSettings()) ui::writeSetting(name, value);
        ui::setMessageBoxHandler([this](const std::string& text, const std::string& title, ui::MessageButtons,
                                        ui::MessageIcon) {
            messages.push_back(title + "|" + text);
            return ui::MessageAnswer::Ok;
        });
        ui::setSoundPlayer(&sound);
        initGlobals();
        main = std::make_unique<MainWindow>();
        startMainWindow(*main);
        // The window is shown maximised first, as the program starts it.
        ui::processPendingEvents();
        // The window of a 1600 × 1000 screen, as the screenshots take it:
        // the offscreen platform's screen leaves a bench too small for the
        // circuits of these tests, and a part placed beyond the bench's
        // edges is moved into sight.
        main->window.setWidth(1600);
        main->window.setHeight(1000);
        ui::processPendingEvents();
    }

    void TearDown() override {
        main.reset();
        ui::setSoundPlayer(nullptr);
        ui::setMessageBoxHandler(nullptr);
        ui::useSettingsFile("");
        std::remove(settingsFile.c_str());
    }

    // Settings stored before the program starts.
    virtual std::vector<std::pair<std::string, std::string>> storedSettings() const { return {}; }

    ui::Button& toolButton(const std::string& tool) {
        for (size_t i = 0; i < main->buttonTools.size(); ++i)
            if (main->buttonTools[i] == tool) return *main->toolButtons[i];
        ADD_FAILURE() << "no button for " << gbkToUtf8(tool);
        return *main->toolButtons[0];
    }
    void choose(const std::string& tool) { ui::pressButton(toolButton(tool)); }

    void mouse(ui::MouseAction action, int x, int y) { ui::sendMouse(main->bench, action, x, y); }
    void click(int x, int y) {
        mouse(ui::MouseAction::LeftDown, x, y);
        mouse(ui::MouseAction::LeftUp, x, y);
    }
    void rightClick(int x, int y) {
        mouse(ui::MouseAction::RightDown, x, y);
        mouse(ui::MouseAction::RightUp, x, y);
    }
    void doubleClick(int x, int y) {
        click(x, y);
        mouse(ui::MouseAction::DoubleClick, x, y);
        mouse(ui::MouseAction::LeftUp, x, y);
    }
    // A press at the first point, moves in steps through the others, the
    // release at the last.
    void drag(const std::vector<WirePoint>& points) {
        mouse(ui::MouseAction::LeftDown, points.front().x, points.front().y);
        for (size_t i = 1; i < points.size(); ++i) {
            const WirePoint from = points[i - 1];
            const WirePoint to = points[i];
            for (int step = 1; step <= 4; ++step)
                mouse(ui::MouseAction::Move, from.x + (to.x - from.x) * step / 4,
                      from.y + (to.y - from.y) * step / 4);
        }
        mouse(ui::MouseAction::LeftUp, points.back().x, points.back().y);
    }
    void drag(WirePoint from, WirePoint to) { drag(std::vector<WirePoint>{from, to}); }

    // The post of a part with this terminal name (its first, left to right).
    PostSpot post(const std::string& terminal, int position = 0) {
        for (const ComponentRecord& part : componentTable)
            for (const PostSpot& spot : postSpots(part))
                if (spot.terminal == terminal && (position == 0 || spot.position == position)) return spot;
        ADD_FAILURE() << "no post " << gbkToUtf8(terminal);
        return {};
    }
    // A wire drawn with the wire tool from one post to another, by way of
    // the points between.
    void wire(const PostSpot& from, const PostSpot& to, std::vector<WirePoint> via = {}) {
        choose(WIRE_TOOL);
        via.insert(via.begin(), from.anchor);
        via.push_back(to.anchor);
        drag(via);
    }
    // Places a part with its button and a press.
    long place(const std::string& kind, int x, int y) {
        choose(kind);
        click(x, y);
        return componentTable.size();
    }

    std::string settingsFile;
    std::vector<std::string> messages;
    ui::CountingSoundPlayer sound;
    std::unique_ptr<MainWindow> main;
};

}  // namespace tess::testing
