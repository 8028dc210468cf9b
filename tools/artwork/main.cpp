// artwork_generator RESOURCES_DIR CONTACT_SHEET.png
//
// Draws every picture the program carries, synthesises the bell, computes the
// needle and probe-lead tables, and writes them into RESOURCES_DIR together
// with the resource list (carried.qrc), the header that names every carried
// item (resources.hpp) and the tables as C++ data (carried_data.cpp). It also
// writes a contact sheet of all pictures to CONTACT_SHEET.png.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>

#include "artwork.hpp"

namespace {

using art::Picture;

QString pad2(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The format the bench expects of each slot: JPEG for the photographs, a
// lossless format for everything else (GIF is not written by Qt, so PNG).
// The lamps are lossless too: their glow ends in pure white at the border,
// which JPEG's blocks near the board would not keep.
bool isJpegSlot(int slot) {
    return slot == 32 || (slot >= 37 && slot <= 49) || slot == 56;
}
bool isWhiteTransparentSlot(int slot) {
    return slot == 13 || (slot >= 23 && slot <= 30) || (slot >= 50 && slot <= 55);
}

const char* slotCaption(int slot) {
    static const char* names[57] = {
        "",
        "general DC source, + on the left",
        "general DC source, + on the right",
        "knife switch, open",
        "knife switch, closed",
        "lamp, dark",
        "lamp, glowing 1",
        "lamp, glowing 2",
        "lamp, glowing 3",
        "lamp, dazzling",
        "lamp, burnt",
        "resistor",
        "rheostat body",
        "rheostat slider",
        "motor, frame 1",
        "motor, frame 2",
        "motor, frame 3",
        "motor, frame 4",
        "galvanometer",
        "ammeter",
        "voltmeter",
        "dual-range ammeter",
        "dual-range voltmeter",
        "1 dry cell, + on the left",
        "2 dry cells, + on the left",
        "3 dry cells, + on the left",
        "4 dry cells, + on the left",
        "1 dry cell, + on the right",
        "2 dry cells, + on the right",
        "3 dry cells, + on the right",
        "4 dry cells, + on the right",
        "resistance box",
        "multimeter body",
        "double-throw switch, raised to the left",
        "double-throw switch, closed left",
        "double-throw switch, raised to the right",
        "double-throw switch, closed right",
        "bell",
        "red LED, anode left, dark",
        "red LED, anode left, lit",
        "red LED, anode right, dark",
        "red LED, anode right, lit",
        "yellow LED, anode left, dark",
        "yellow LED, anode left, lit",
        "yellow LED, anode right, dark",
        "yellow LED, anode right, lit",
        "blue LED, anode left, dark",
        "blue LED, anode left, lit",
        "blue LED, anode right, dark",
        "blue LED, anode right, lit",
        "storage battery, 1 cell, red post in front",
        "storage battery, 2 cells, red post in front",
        "storage battery, 3 cells, red post in front",
        "storage battery, 1 cell, blue post in front",
        "storage battery, 2 cells, blue post in front",
        "storage battery, 3 cells, blue post in front",
        "terminal post"};
    return names[slot];
}

bool writePicture(const QString& root, const Picture& pic) {
    const QString file = root + "/" + pic.path;
    QDir().mkpath(QFileInfo(file).path());
    QImageWriter w(file);
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == "jpg") {
        w.setFormat("jpeg");
        w.setQuality(90);
        w.setOptimizedWrite(true);
    } else if (suffix == "bmp") {
        w.setFormat("bmp");
    } else {
        w.setFormat("png");
        w.setQuality(0);  // smallest file (strongest zlib level)
    }
    QImage img = pic.image.convertToFormat(QImage::Format_RGB32);
    if (!w.write(img)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file), qPrintable(w.errorString()));
        return false;
    }
    // Read back: size, and the pure-white background of white-transparent ones.
    QImage back(file);
    if (back.size() != pic.image.size()) {
        std::fprintf(stderr, "%s: size changed\n", qPrintable(file));
        return false;
    }
    if (pic.whiteTransparent && back.pixel(0, 0) != qRgb(255, 255, 255)) {
        std::fprintf(stderr, "%s: background not pure white\n", qPrintable(file));
        return false;
    }
    return true;
}

bool writeFile(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(bytes) == bytes.size();
}

QString pathArray(const QString& name, const std::vector<Picture>& pics, const QString& what) {
    QString s;
    QTextStream out(&s);
    out << "// " << what << "\n";
    out << "inline constexpr const char* " << name << "[" << pics.size() << "] = {\n";
    for (const Picture& p : pics) out << "    \":/tess/" << p.path << "\",  // " << p.caption << "\n";
    out << "};\n\n";
    return s;
}

// One carried path as a named constant, after its comment.
QString pathConstant(const QString& name, const QString& path, const QString& what) {
    return "// " + what + "\ninline constexpr const char* " + name + " = \":/tess/" + path + "\";\n\n";
}

QImage contactSheet(const std::vector<Picture>& all) {
    const int width = 1900, gap = 12, caption = 16;
    // Lay the pictures out in rows.
    struct Place { const Picture* pic; int x, y; };
    std::vector<Place> places;
    int x = gap, y = gap, rowHeight = 0;
    for (const Picture& p : all) {
        int w = std::max(p.image.width(), 90), h = p.image.height() + caption;
        if (x + w + gap > width) { x = gap; y += rowHeight + gap; rowHeight = 0; }
        places.push_back({&p, x, y});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    QImage sheet(width, y + rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(196, 204, 214));
    QPainter painter(&sheet);
    painter.setFont(art::sansFont(11));
    for (const Place& pl : places) {
        painter.drawImage(pl.x, pl.y, pl.pic->image);
        painter.setPen(Qt::black);
        const int cell = std::max(pl.pic->image.width(), 90) + gap - 2;
        painter.drawText(QRect(pl.x, pl.y + pl.pic->image.height(), cell, caption), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(pl.pic->caption, Qt::ElideRight, cell));
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RESOURCES_DIR CONTACT_SHEET.png\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString sheetFile = QString::fromLocal8Bit(argv[2]);

    const auto needles = art::needleSegmentTable();
    const auto lead1 = art::probeLead1Path();
    const auto lead2 = art::probeLead2Path();

    std::vector<Picture> slotPictures, fire, benchSwitch, benchScrew, probes, dials, boxPanel, boxDigits,
        windowFace, windowSwitch, windowScrew, symbols;
    const auto bench = art::benchPictures(needles);
    for (int s = 1; s <= 56; ++s) {
        QString ext = isWhiteTransparentSlot(s) ? "png" : isJpegSlot(s) ? "jpg" : "png";
        slotPictures.push_back({"pictures/bench/slot" + pad2(s) + "." + ext,
                         QString("%1 %2").arg(s).arg(slotCaption(s)), bench[s], isWhiteTransparentSlot(s)});
    }
    fire.push_back({"pictures/bench/fire.bmp", "flame", art::fireImage(), true});
    for (int k = 1; k <= 20; ++k)
        benchSwitch.push_back({"pictures/multimeter/bench-switch-" + pad2(k) + ".png",
                               QString("bench switch, position %1").arg(k), art::benchSwitchImage(k), false});
    for (int k = 1; k <= 10; ++k)
        benchScrew.push_back({"pictures/multimeter/bench-screw-" + pad2(k) + ".png",
                              QString("bench screw, step %1").arg(k), art::benchScrewImage(k), false});
    probes.push_back({"pictures/multimeter/probe-black.png", "black probe (probe 2)", art::blackProbe(), true});
    probes.push_back({"pictures/multimeter/probe-red.png", "red probe (probe 1)", art::redProbe(), true});
    const auto faces = art::dialFaces();
    const char* faceNames[3] = {"galvanometer", "ammeter", "voltmeter"};
    for (int f = 0; f < 3; ++f)
        dials.push_back({QString("pictures/dials/%1.png").arg(faceNames[f]), QString("dial face, %1").arg(faceNames[f]),
                         faces[f], false});
    boxPanel.push_back({"pictures/box/panel.png", "resistance-box panel", art::resistanceBoxPanel(), false});
    for (int d = 0; d <= 9; ++d)
        boxDigits.push_back({QString("pictures/box/digit-%1.png").arg(d), QString("knob face, digit %1").arg(d),
                             art::resistanceBoxDigit(d), false});
    windowFace.push_back({"pictures/multimeter/window-face.png", "multimeter window face", art::multimeterWindowFace(), false});
    for (int k = 1; k <= 20; ++k)
        windowSwitch.push_back({"pictures/multimeter/window-switch-" + pad2(k) + ".png",
                                QString("window switch, position %1").arg(k), art::multimeterWindowSwitch(k), false});
    for (int k = 1; k <= 10; ++k)
        windowScrew.push_back({"pictures/multimeter/window-screw-" + pad2(k) + ".png",
                               QString("window screw, step %1").arg(k), art::multimeterWindowScrew(k), false});

    const auto symbolImages = art::symbolPictures();
    for (int n = 1; n <= 63; ++n)
        symbols.push_back({"pictures/symbols/symbol" + pad2(n) + ".bmp",
                           QString("%1 %2").arg(n).arg(art::symbolNames()[n]), symbolImages[n], true});

    std::vector<const std::vector<Picture>*> groups = {&slotPictures, &fire, &benchSwitch, &benchScrew, &probes,
                                                       &dials, &boxPanel, &boxDigits, &windowFace,
                                                       &windowSwitch, &windowScrew, &symbols};
    std::vector<Picture> all;
    bool ok = true;
    for (auto* g : groups)
        for (const Picture& p : *g) {
            ok = writePicture(root, p) && ok;
            all.push_back(p);
        }
    ok = writeFile(root + "/sounds/bell.wav", art::bellWav()) && ok;

    // The resource list.
    QString qrc;
    {
        QTextStream out(&qrc);
        out << "<!-- Generated by tools/artwork (target `artwork`); do not edit. -->\n";
        out << "<RCC>\n  <qresource prefix=\"/tess\">\n";
        for (const Picture& p : all) out << "    <file>" << p.path << "</file>\n";
        out << "    <file>sounds/bell.wav</file>\n";
        out << "  </qresource>\n</RCC>\n";
    }
    ok = writeFile(root + "/carried.qrc", qrc.toUtf8()) && ok;

    // The header.
    QString h;
    {
        QTextStream out(&h);
        out << "// Generated by tools/artwork (target `artwork`); do not edit.\n"
               "//\n"
               "// Every picture, the bell sound and the stored tables that the program\n"
               "// carries. The pictures and the sound are Qt resources: after\n"
               "// initResources() each path below opens with QImage or QFile. Pictures\n"
               "// that the bench draws with white as the transparent colour (component\n"
               "// slots 13, 23 to 30 and 50 to 55, the flame and both probes) have a pure\n"
               "// white background and no other pure white pixel.\n"
               "#pragma once\n\n"
               "namespace tess {\n\n"
               "// Registers the carried resources; call once before loading any of them.\n"
               "void initResources();\n\n";
        out << pathArray("COMPONENT_IMAGE_PATHS", slotPictures,
                         "The bench pictures, componentImages slots 1 to 56 in carried order.");
        out << pathConstant("FIRE_IMAGE_PATH", fire[0].path,
                            "The flame of a short-circuited source, 35 x 57, white-transparent.");
        out << pathArray("BENCH_SWITCH_IMAGE_PATHS", benchSwitch,
                         "The bench multimeter's range switch per position 1 to 20, 65 x 64.");
        out << pathArray("BENCH_SCREW_IMAGE_PATHS", benchScrew,
                         "The bench multimeter's zero screw per step 1 to 10, 17 x 16.");
        out << pathArray("BENCH_MULTIMETER_IMAGE_PATHS", probes,
                         "The probes, 81 x 81, white-transparent: the black one first (tip at\n"
                         "// (80, 80), lead at (4, 4)), the red one second (tip (0, 80), lead (76, 4)).");
        out << pathArray("DIAL_FACE_IMAGE_PATHS", dials,
                         "The enlarged dial faces, 451 x 232: galvanometer, ammeter, voltmeter.");
        out << pathConstant("BOX_PANEL_IMAGE_PATH", boxPanel[0].path,
                            "The resistance-box window's panel, 500 x 330.");
        out << pathArray("BOX_DIGIT_IMAGE_PATHS", boxDigits,
                         "The resistance-box knob faces for the digits 0 to 9, 100 x 100, drawn in OR mode.");
        out << pathConstant("MULTIMETER_WINDOW_FACE_PATH", windowFace[0].path,
                            "The multimeter window's face, 420 x 612.");
        out << pathArray("MULTIMETER_WINDOW_SWITCH_IMAGE_PATHS", windowSwitch,
                         "The multimeter window's range switch per position 1 to 20, 186 x 186.");
        out << pathArray("MULTIMETER_WINDOW_SCREW_IMAGE_PATHS", windowScrew,
                         "The multimeter window's zero screw per step 1 to 10, 50 x 50.");
        out << pathArray("SYMBOL_IMAGE_PATHS", symbols,
                         "The circuit diagram's symbols, symbolPictures 1 to 63: 34 x 24, 24-bit BMP,\n"
                         "// black line art on pure white, drawn with white as the transparent colour.");
        out << pathConstant("BELL_SOUND_PATH", "sounds/bell.wav",
                            "The bell: PCM WAV, 2 channels, 44100 Hz, 16 bit, 3 s, loops seamlessly.");
        out << "// The bench meters' needle segments: row k (0-based) is needle step k - 1\n"
               "// (steps -1 to 61); x1, y1, x2, y2 relative to the meter picture.\n"
               "extern const int NEEDLE_SEGMENT_TABLE[63][4];\n\n"
               "// The coiled leads of the bench multimeter as (dx, dy) pairs: the red\n"
               "// lead (probe 1, 285 pairs) and the black lead (probe 2, 295 pairs).\n"
               "inline constexpr int PROBE_LEAD1_PATH_SIZE = " << lead1.size() * 2 << ";\n"
               "inline constexpr int PROBE_LEAD2_PATH_SIZE = " << lead2.size() * 2 << ";\n"
               "extern const int PROBE_LEAD1_PATH[PROBE_LEAD1_PATH_SIZE];\n"
               "extern const int PROBE_LEAD2_PATH[PROBE_LEAD2_PATH_SIZE];\n\n"
               "}  // namespace tess\n";
    }
    ok = writeFile(root + "/resources.hpp", h.toUtf8()) && ok;

    // The tables.
    QString c;
    {
        QTextStream out(&c);
        out << "// Generated by tools/artwork (target `artwork`); do not edit.\n"
               "#include \"resources/resources.hpp\"\n\n"
               "namespace tess {\n\n"
               "const int NEEDLE_SEGMENT_TABLE[63][4] = {\n";
        for (size_t i = 0; i < needles.size(); ++i) {
            const auto& r = needles[i];
            out << "    {" << r[0] << ", " << r[1] << ", " << r[2] << ", " << r[3] << "},  // step "
                << int(i) - 1 << "\n";
        }
        out << "};\n\n";
        auto lead = [&](const char* name, const char* size, const std::vector<QPoint>& pts) {
            out << "const int " << name << "[" << size << "] = {\n";
            for (size_t i = 0; i < pts.size(); ++i) {
                if (i % 8 == 0) out << "   ";
                out << " " << pts[i].x() << ", " << pts[i].y() << ",";
                if (i % 8 == 7 || i + 1 == pts.size()) out << "\n";
            }
            out << "};\n\n";
        };
        lead("PROBE_LEAD1_PATH", "PROBE_LEAD1_PATH_SIZE", lead1);
        lead("PROBE_LEAD2_PATH", "PROBE_LEAD2_PATH_SIZE", lead2);
        out << "}  // namespace tess\n";
    }
    ok = writeFile(root + "/carried_data.cpp", c.toUtf8()) && ok;

    // The contact sheet, and beside it a preview of the pictures in use.
    QImage sheet = contactSheet(all);
    QDir().mkpath(QFileInfo(sheetFile).path());
    ok = sheet.save(sheetFile, "PNG") && ok;
    art::PreviewInput in;
    in.parts = bench;
    in.fire = fire[0].image;
    in.needles = needles;
    in.lead1 = lead1;
    in.lead2 = lead2;
    auto images = [](const std::vector<Picture>& g) {
        std::vector<QImage> v;
        for (const Picture& p : g) v.push_back(p.image);
        return v;
    };
    in.benchSwitch = images(benchSwitch);
    in.benchScrew = images(benchScrew);
    in.probes = images(probes);
    in.dials = images(dials);
    in.boxDigits = images(boxDigits);
    in.windowSwitch = images(windowSwitch);
    in.windowScrew = images(windowScrew);
    in.boxPanel = boxPanel[0].image;
    in.windowFace = windowFace[0].image;
    const QString previewFile = QFileInfo(sheetFile).path() + "/preview.png";
    ok = art::previewSheet(in).save(previewFile, "PNG") && ok;
    ok = art::symbolPreview(symbolImages).save(QFileInfo(sheetFile).path() + "/symbols-preview.png", "PNG") && ok;
    std::printf("%s: %zu pictures, sheet %s\n", ok ? "ok" : "FAILED", all.size(), qPrintable(sheetFile));
    return ok ? 0 : 1;
}
