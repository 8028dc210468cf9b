// Conversions between the program's GBK texts and Qt's strings. Only the
// layer's own sources include this.
#pragma once

#include <QString>
#include <string>

namespace tess::ui {

QString toQt(const std::string& gbk);
std::string fromQt(const QString& text);
// True when GBK can write every character of the text.
bool fitsGbk(const QString& text);

}  // namespace tess::ui
