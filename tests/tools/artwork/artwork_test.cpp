// The carried files against a fresh run of the generator, and the comparison
// itself against pictures spoilt on purpose.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/tools/artwork/carried_files.hpp"

namespace {

// The committed resources directory, set at build time; every comparison below takes it as the
// kept side.
const QString kCommitted = TESS_RESOURCES_DIR;

std::string joined(const QStringList& lines) { return lines.join("\n").toStdString(); }

TEST(ArtworkGenerator, RegeneratingLeavesResourcesUnchanged) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(TESS_ARTWORK_GENERATOR, {out.filePath("resources"), out.filePath("contact-sheet.png")});
    // Waits up to 100 000 ms, that is 100 s, for the generator to exit.
    ASSERT_TRUE(generator.waitForFinished(100000)) << "the generator did not finish";
    const QString errors = QString::fromLocal8Bit(generator.readAllStandardError());
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    ASSERT_EQ(generator.exitCode(), 0) << errors.toStdString();
    // A "lettering:" line on standard error is the generator's report that it fell back to a
    // machine font.
    EXPECT_FALSE(errors.contains("lettering:")) << "lettering fell back to the machine's font:\n" << errors.toStdString();

    // Compares the regenerated tree against the committed one; each line returned names one file.
    const QStringList problems = art::treeDifferences(out.filePath("resources"), kCommitted);
    EXPECT_TRUE(problems.isEmpty()) << "regenerating changes resources/ (run `cmake --build build --target artwork`):\n"
                                    << joined(problems);
}

// Pixel (x, y) off by one level in its blue channel, like the rounding of
// another machine on an antialiased edge.
QImage nudged(QImage image, std::initializer_list<QPoint> points) {
    // Blue is raised by one, or lowered to 254 when already 255, so each listed pixel moves by
    // exactly one level: 100 becomes 101, 255 becomes 254.
    for (const QPoint& p : points) {
        const QRgb c = image.pixel(p);
        image.setPixel(p, qRgb(qRed(c), qGreen(c), qBlue(c) == 255 ? 254 : qBlue(c) + 1));
    }
    return image;
}

QImage shiftedRight(QImage image, const QRect& part, int by) {
    const QImage copy = image.copy(part);
    // The temporary painter is destroyed at the end of the statement, which ends painting before
    // the image is returned. The first `by` columns of the part keep their old pixels; the copy
    // covers the rest and spills `by` columns further right.
    QPainter(&image).drawImage(part.topLeft() + QPoint(by, 0), copy);
    return image;
}

QImage redder(QImage image, const QRect& part, int by) {
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Red is clamped at 255: a pixel with red 230 pushed by 40 becomes 255, and one
            // already at 255 does not change.
            image.setPixel(x, y, qRgb(std::min(255, qRed(c) + by), qGreen(c), qBlue(c)));
        }
    return image;
}

const QString kLamp = "pictures/bench/slot06.png";                // the lamp on its base, 153 x 113
const QString kSymbol = "pictures/symbols/symbol01.bmp";          // a diagram symbol, 34 x 24
const QString kScrew = "pictures/multimeter/bench-screw-01.png";  // 17 x 16 pixels

// A committed picture spoilt on purpose, against the same picture unspoilt;
// both are written as `format` (the committed file's own when empty; JPEG at
// the generator's quality), as the generator would write them.
struct SpoiltPicture {
    const char* what;
    QString picture;
    const char* format;
    std::function<QImage(QImage)> spoil;

    // Saves the unspoilt and the spoilt picture through the same encoder at quality 90, so both go
    // through the same JPEG rounding, and compares them as the generator's output against the
    // committed file.
    std::string difference() const {
        QTemporaryDir dir;
        const QImage committed(kCommitted + "/" + picture);
        EXPECT_FALSE(committed.isNull()) << picture.toStdString();
        // An empty format string uses the committed file's suffix, and so its format.
        const QString suffix = *format ? QString(format) : QFileInfo(picture).suffix();
        const QString kept = dir.filePath("kept." + suffix), made = dir.filePath("made." + suffix);
        EXPECT_TRUE(committed.save(kept, nullptr, 90) && spoil(committed).save(made, nullptr, 90)) << what;
        return art::pictureDifference(made, kept).toStdString();
    }
};

// Within the tolerance: a few pixels a level off, as on another machine.
TEST(CarriedFilesComparison, APictureAFewPixelsALevelOffIsAlike) {
    const auto same = [](QImage i) { return i; };
    // The symbol's 34 × 24 = 816 pixels allow max(16, 0.01 × 816 truncated to 8) = 16 differing
    // pixels, so three one-level pixels pass; the lamp's 17289 allow 172.
    const SpoiltPicture cases[] = {
        {"the lamp unchanged", kLamp, "", same},
        {"the symbol unchanged", kSymbol, "", same},
        {"six glow pixels of the lamp", kLamp, "",
         [](QImage i) { return nudged(i, {{70, 20}, {71, 20}, {72, 21}, {60, 30}, {80, 35}, {75, 40}}); }},
        {"three symbol pixels", kSymbol, "", [](QImage i) { return nudged(i, {{3, 3}, {10, 12}, {20, 20}}); }},
        {"six of the small screw's pixels", kScrew, "",
         [](QImage i) { return nudged(i, {{4, 4}, {5, 4}, {8, 8}, {9, 8}, {12, 10}, {3, 12}}); }},
        {"six glow pixels of the lamp, stored as JPEG", kLamp, "jpg",
         [](QImage i) { return nudged(i, {{70, 20}, {71, 20}, {72, 21}, {60, 30}, {80, 35}, {75, 40}}); }},
    };
    // An empty difference means the two pictures count as alike.
    for (const SpoiltPicture& c : cases) EXPECT_EQ(c.difference(), "") << c.what;
}

// Outside it: whatever a person would see, and a picture that is no longer
// the same kind of file.
TEST(CarriedFilesComparison, AMovedPartAChangedColourOrSizeIsNotAlike) {
    struct Case {
        SpoiltPicture picture;
        const char* reason;
    };
    // Fading the whole lamp by 3 stays within the 4-level limit, so the test expects it to fail on
    // count instead: the lamp allows at most max(16, 0.01 × 17289 = 172) differing pixels. The
    // JPEG base made 20 levels redder exceeds JPEG's 12-level limit.
    const Case cases[] = {
        {{"the lamp's bulb moved two pixels right", kLamp, "", [](QImage i) { return shiftedRight(i, {45, 0, 60, 70}, 2); }},
         "pixels differ"},
        {{"the lamp's bulb moved one pixel right", kLamp, "", [](QImage i) { return shiftedRight(i, {45, 0, 60, 70}, 1); }},
         "pixels differ"},
        {{"the lamp's base redder", kLamp, "", [](QImage i) { return redder(i, {0, 75, 153, 38}, 40); }},
         "pixels differ"},
        {{"the whole lamp faintly redder", kLamp, "", [](QImage i) { return redder(i, i.rect(), 3); }}, "pixels differ"},
        {{"the symbol's lines moved one pixel right", kSymbol, "",
          [](QImage i) { return shiftedRight(i, i.rect().adjusted(0, 0, -1, 0), 1); }},
         "pixels differ"},
        {{"the lamp's bulb moved one pixel right, stored as JPEG", kLamp, "jpg",
          [](QImage i) { return shiftedRight(i, {45, 0, 60, 70}, 1); }},
         "pixels differ"},
        {{"the lamp's base redder, stored as JPEG", kLamp, "jpg", [](QImage i) { return redder(i, {0, 75, 153, 38}, 20); }},
         "pixels differ"},
        {{"the lamp one pixel wider", kLamp, "", [](QImage i) { return i.copy(0, 0, i.width() + 1, i.height()); }},
         "154 x 113 pixels, committed 153 x 113"},
        {{"the symbol one pixel shorter", kSymbol, "", [](QImage i) { return i.copy(0, 0, i.width(), i.height() - 1); }},
         "34 x 23 pixels, committed 34 x 24"},
        {{"the symbol in eight-bit colours", kSymbol, "",
          [](QImage i) { return i.convertToFormat(QImage::Format_Indexed8); }},
         "pixel format"},
    };
    for (const Case& c : cases) EXPECT_THAT(c.picture.difference(), ::testing::HasSubstr(c.reason)) << c.picture.what;

    QTemporaryDir dir;
    const QString asBmp = dir.filePath("lamp-as-bmp.png");
    // BMP data saved under a .png name; the expected message shows the reader naming the format
    // from the contents, not from the suffix.
    ASSERT_TRUE(QImage(kCommitted + "/" + kLamp).save(asBmp, "BMP"));
    EXPECT_THAT(art::pictureDifference(asBmp, kCommitted + "/" + kLamp).toStdString(),
                ::testing::HasSubstr("file format bmp, committed png"));
}

// A copy of the committed tree with one change against the committed tree.
class CarriedTree : public ::testing::Test {
protected:
    // The unchanged copy must show no differences, so in each test any difference comes only from
    // the change that test makes.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        copyTree(kCommitted, made_);
        ASSERT_EQ(joined(art::treeDifferences(made_, kCommitted)), "");
    }

    // Recurses into subdirectories. A failed copy's ASSERT returns only from this call, not from
    // SetUp.
    static void copyTree(const QString& from, const QString& to) {
        QDir().mkpath(to);
        for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString target = to + "/" + entry.fileName();
            if (entry.isDir())
                copyTree(entry.filePath(), target);
            else
                ASSERT_TRUE(QFile::copy(entry.filePath(), target)) << target.toStdString();
        }
    }

    // Flips one bit in the middle of the copied file.
    void flipByte(const QString& name) {
        QFile f(made_ + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // readAll leaves the file position at the end, so the seek back to 0 is needed. The bytes
        // are written back at the same length, overwriting in place.
        QByteArray bytes = f.readAll();
        // XOR with 1 flips the lowest bit of the middle byte, for example byte 50 of a 100-byte
        // file; a second call restores it.
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    std::string differences() const { return joined(art::treeDifferences(made_, kCommitted)); }

    QTemporaryDir dir_;
    // Filled in from dir_, which is declared first and so is built first.
    const QString made_ = dir_.filePath("resources");
};

TEST_F(CarriedTree, AnyOtherFileMustMatchByteForByte) {
    for (const char* name : {"sounds/bell.wav", "carried_data.cpp", "carried.qrc", "resources.hpp"}) {
        flipByte(name);
        // Each file is flipped back before the next, so each check sees exactly one difference.
        EXPECT_EQ(differences(), std::string("differs: ") + name);
        flipByte(name);
    }
}

TEST_F(CarriedTree, AMissingOrExtraPictureIsNamed) {
    // A rename gives one extra file and one missing file; lines from the generated side are listed
    // before the missing ones.
    ASSERT_TRUE(QFile::rename(made_ + "/" + kLamp, made_ + "/pictures/bench/slot99.png"));
    EXPECT_EQ(differences(), "not committed: pictures/bench/slot99.png\nno longer generated: " + kLamp.toStdString());
}

TEST_F(CarriedTree, ASpoiltPictureIsNamedWithWhy) {
    // A 40-level change to the lamp's base exceeds the 4-level limit, so the line names the file
    // followed by the reason.
    ASSERT_TRUE(redder(QImage(made_ + "/" + kLamp), {0, 75, 153, 38}, 40).save(made_ + "/" + kLamp));
    EXPECT_THAT(differences(), ::testing::StartsWith("differs: " + kLamp.toStdString() + ": "));
}

}  // namespace
