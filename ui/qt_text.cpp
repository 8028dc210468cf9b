/*
 * Converts texts between GBK byte strings and Qt strings with Qt's named-codec decoder and
 * encoder, and tests whether a Qt string can be written in GBK.
 */
#include "ui/qt_text.hpp"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tess::ui {

QString toQt(const std::string& gbk) {
    QStringDecoder decoder("GBK");
    return decoder(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

std::string fromQt(const QString& text) {
    QStringEncoder encoder("GBK");
    QByteArray bytes = encoder(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool fitsGbk(const QString& text) {
    QStringEncoder encoder("GBK");
    (void)QByteArray(encoder(text));
    // The encoded bytes are thrown away: only the encoder's error flag is read, which the encoding
    // sets when a character has no GBK form.
    return !encoder.hasError();
}

}  // namespace tess::ui
