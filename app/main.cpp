// Tessarine: a bench for direct-current circuit experiments.
#include "app/shell.hpp"
#include "model/globals.hpp"
#include "ui/ui.hpp"

int main(int argc, char** argv) {
    tess::ui::startApplication(argc, argv);
    tess::initGlobals();
    tess::MainWindow main;
    tess::startMainWindow(main);
    return tess::ui::runEventLoop();
}
