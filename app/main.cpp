// Tessarine: a bench for direct-current circuit experiments.
#include "bench/bench.hpp"
#include "bench/renderer.hpp"
#include "editor/editor.hpp"
#include "model/model.hpp"
#include "resources/resources.hpp"
#include "solver/solver.hpp"
#include "ui/ui.hpp"

namespace {

constexpr int MAIN_WIDTH = 1024;
constexpr int MAIN_HEIGHT = 720;
constexpr int HINT_HEIGHT = 100;

}  // namespace

int main(int argc, char** argv) {
    tess::ui::startApplication(argc, argv);
    tess::initGlobals();

    // The main window: the bench (shown from its off-screen twin) above the
    // hint box.
    tess::ui::Window window(MAIN_WIDTH, MAIN_HEIGHT);
    window.setCaption("Tessarine V4.3");
    tess::ui::CanvasView& bench = window.addCanvas(0, 0, MAIN_WIDTH, MAIN_HEIGHT - HINT_HEIGHT);
    tess::ui::RichEdit& hint = window.addRichEdit(0, MAIN_HEIGHT - HINT_HEIGHT, MAIN_WIDTH, HINT_HEIGHT);
    tess::ui::Canvas back(bench.width(), bench.height());
    tess::benchBackCanvas = &back;
    tess::benchView = &bench;
    tess::hintBox = &hint;
    tess::setRedrawBenchHook(tess::redrawBench);
    tess::setClearExperimentHook(tess::clearExperiment);

    tess::ui::Timer motorTimer;  // 电机时钟
    motorTimer.setPeriod(tess::MOTOR_TIMER_PERIOD);
    motorTimer.onTick(tess::onMotorTimer);

    window.onDestroying([&motorTimer] {
        motorTimer.stop();
        tess::ui::quitEventLoop();
    });
    window.showMaximized();
    window.create();

    tess::onMainWindowFirstActivated();
    tess::bellSound = tess::ui::resourceBytes(tess::BELL_SOUND_PATH);
    motorTimer.start();
    return tess::ui::runEventLoop();
}
