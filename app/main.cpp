// Tessarine: a bench for direct-current circuit experiments.
#include <QApplication>
#include <QMainWindow>

#include "model/model.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tess::initGlobals();
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf16(u"Tessarine V4.3"));
    window.resize(1024, 720);
    window.showMaximized();
    return app.exec();
}
