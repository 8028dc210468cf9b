// Tessarine: a bench for direct-current circuit experiments.
#include "model/model.hpp"
#include "ui/ui.hpp"

int main(int argc, char** argv) {
    tess::ui::startApplication(argc, argv);
    tess::initGlobals();
    tess::ui::Window window(1024, 720);
    window.setCaption("Tessarine V4.3");
    window.onDestroying([] { tess::ui::quitEventLoop(); });
    window.showMaximized();
    window.create();
    return tess::ui::runEventLoop();
}
