// A main window's bench for the renderer tests: the back canvas, the shown
// canvas and the hint box, plain pictures in every slot, the sound fake, and
// clearExperiment behind an empty bench.
#pragma once

#include <gtest/gtest.h>

#include "bench/renderer.hpp"
#include "editor/editor.hpp"
#include "model/model.hpp"
#include "tests/bench/plain_pictures.hpp"
#include "tests/support/bench_fixture.hpp"
#include "tests/support/ui_drivers.hpp"

namespace tess::testing {

// How many pixels of the whole canvas have the colour.
inline int countColourIn(const ui::Canvas& canvas, ui::Colour colour) {
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) count += canvas.pixel(x, y) == colour ? 1 : 0;
    return count;
}

class BenchScreen : public ::testing::Test {
protected:
    static constexpr int WIDTH = 1000;
    static constexpr int HEIGHT = 700;

    static void SetUpTestSuite() { ui::ensureApplication(); }

    void SetUp() override {
        loadPlainPictures();
        initGlobals();
        benchBackCanvas = &back;
        benchView = &view;
        hintBox = &hint;
        setClearExperimentHook(clearExperiment);
        ui::setSoundPlayer(&sound);
    }

    void TearDown() override {
        benchBackCanvas = nullptr;
        benchView = nullptr;
        hintBox = nullptr;
        setClearExperimentHook(nullptr);
        ui::setSoundPlayer(nullptr);
    }

    // A bench from a description, with the settings the program starts with.
    void build(const std::string& description) {
        buildBench(description);
        wireWidth = 3;
        labelsShown = 1;
    }

    // The shown canvas gets a mark that only a redraw's copy removes.
    void markShownCanvas() {
        view.canvas().setPenColour(ui::BLACK);
        view.canvas().setPenWidth(1);
        view.canvas().line(WIDTH - 3, HEIGHT - 3, WIDTH - 1, HEIGHT - 3);
    }
    bool shownCanvasMarked() const { return shown().pixel(WIDTH - 3, HEIGHT - 3) == ui::BLACK; }

    const ui::Canvas& shown() const { return const_cast<ui::CanvasView&>(view).canvas(); }

    ui::Canvas back{WIDTH, HEIGHT};
    ui::Window window{WIDTH, HEIGHT + 100};
    ui::CanvasView& view = window.addCanvas(0, 0, WIDTH, HEIGHT);
    ui::RichEdit& hint = window.addRichEdit(0, HEIGHT, WIDTH, 100);
    ui::CountingSoundPlayer sound;
};

}  // namespace tess::testing
