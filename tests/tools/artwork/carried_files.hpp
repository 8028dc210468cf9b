// Comparing a freshly generated set of carried files with the committed one.
//
// The generator draws the same pixels from run to run, but its antialiased
// edges, gradients and glows may come out a level apart on another processor
// or another build of Qt's rasteriser. So a picture is compared by its decoded
// pixels within a stated tolerance, and every other file (the bell, the
// tables, the resource list, the names header) byte for byte.
#pragma once

#include <QString>
#include <QStringList>

namespace art {

// How far a regenerated picture may stray from its committed twin and still be
// the same picture: every channel of every pixel within `levels` (of 255), and
// no more than `share` of the pixels (in a small picture `pixels`) different
// at all. A moved part, a changed colour or a changed glow breaks the first or
// both.
struct PictureTolerance {
    int levels;
    double share;
    long pixels;
};

// Lossless pictures: another machine's rounding moves a few antialiased edge
// and glow pixels by a level.
inline constexpr PictureTolerance kLosslessTolerance{4, 0.01, 16};
// JPEG: one such pixel may tip a quantised coefficient and so move a whole
// 16 x 16 block of pixels by up to about ten levels.
inline constexpr PictureTolerance kJpegTolerance{12, 0.05, 512};

// Why the picture in file `made` is not the one in file `kept`: another file
// format, size or pixel format, or pixels outside the tolerance of its format.
// Empty when they are alike.
QString pictureDifference(const QString& made, const QString& kept);

// One line per difference between the generated tree `made` and the
// committed tree `kept`: a generated file that is not committed, a committed
// picture or sound that is no longer generated, a picture outside the
// tolerance, any other file not equal byte for byte.
QStringList treeDifferences(const QString& made, const QString& kept);

}  // namespace art
