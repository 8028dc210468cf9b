/*
 * Compares a generated tree of carried files with the committed tree: pictures by decoded pixels
 * within a tolerance chosen by format, every other file by its raw bytes. treeDifferences walks
 * the sorted relative file lists of both trees and calls pictureDifference on every file with a
 * picture suffix. pictureDifference checks the file format, readability, size and pixel format
 * first, and only then counts the pixels that differ.
 */
#include "tests/tools/artwork/carried_files.hpp"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

namespace art {

namespace {

bool isPicture(const QString& name) {
    // Suffixes match in any case, so "PNG" counts as a picture.
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == "png" || suffix == "bmp" || suffix == "jpg" || suffix == "jpeg";
}

// The files under root, as paths relative to it.
QStringList filesUnder(const QString& root) {
    QStringList names;
    const QDir dir(root);
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) names << dir.relativeFilePath(it.next());
    // Sorting keeps the report's order the same whatever order the directory is walked in.
    names.sort();
    return names;
}

QByteArray contents(const QString& file) {
    QFile f(file);
    // A file that cannot be opened counts as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

QString pictureDifference(const QString& made, const QString& kept) {
    QImageReader madeReader(made), keptReader(kept);
    // The committed file's format also picks the tolerance further down.
    const QByteArray format = keptReader.format();
    if (madeReader.format() != format)
        return QString("file format %1, committed %2").arg(QString(madeReader.format()), QString(format));
    const QImage a = madeReader.read(), b = keptReader.read();
    // The error reported comes from the reader that failed, the generated file's first.
    if (a.isNull() || b.isNull()) return "cannot be read: " + (a.isNull() ? madeReader : keptReader).errorString();
    if (a.size() != b.size())
        return QString("%1 x %2 pixels, committed %3 x %4")
            .arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    if (a.format() != b.format())
        return QString("pixel format %1, committed %2").arg(int(a.format())).arg(int(b.format()));

    // Both are converted to ARGB32 so each pixel is one QRgb, and channels compare the same way
    // whatever format the files were in.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    long differing = 0;
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (p[col] == q[col]) continue;
            ++differing;
            // largest holds the largest single-channel gap, alpha included, over all differing
            // pixels.
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])),
                                std::abs(qGreen(p[col]) - qGreen(q[col])), std::abs(qBlue(p[col]) - qBlue(q[col])),
                                std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
        }
    }
    const PictureTolerance& tolerance = format == "jpeg" || format == "jpg" ? kJpegTolerance : kLosslessTolerance;
    const long pixels = static_cast<long>(x.width()) * x.height();
    // The share is truncated, then raised to the floor: a 34 × 24 picture gets max(16, 8) = 16
    // pixels, the 153 × 113 lamp max(16, 172) = 172.
    const long allowed = std::max(tolerance.pixels, static_cast<long>(tolerance.share * pixels));
    // Both limits must hold; an empty string means alike.
    if (largest <= tolerance.levels && differing <= allowed) return {};
    return QString("%1 of %2 pixels differ, by up to %3 levels (allowed: %4 pixels by %5 levels)")
        .arg(differing).arg(pixels).arg(largest).arg(allowed).arg(tolerance.levels);
}

QStringList treeDifferences(const QString& made, const QString& kept) {
    QStringList problems;
    for (const QString& name : filesUnder(made)) {
        const QString madeFile = made + "/" + name, keptFile = kept + "/" + name;
        if (!QFileInfo::exists(keptFile)) {
            problems << "not committed: " + name;
        } else if (isPicture(name)) {
            const QString why = pictureDifference(madeFile, keptFile);
            if (!why.isEmpty()) problems << "differs: " + name + ": " + why;
        } else if (contents(madeFile) != contents(keptFile)) {
            problems << "differs: " + name;
        }
    }
    for (const QString& name : filesUnder(kept)) {
        // Only committed files under pictures/ and sounds/ are reported when no longer generated;
        // other committed files are checked only from the generated side.
        const bool carried = name.startsWith("pictures/") || name.startsWith("sounds/");
        if (carried && !QFileInfo::exists(made + "/" + name)) problems << "no longer generated: " + name;
    }
    return problems;
}

}  // namespace art
