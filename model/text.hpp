// Text helpers for GBK byte strings.
//
// Every text of the program is a GBK byte string. A byte of 0x80 or above
// starts a double-byte character and takes the next byte with it, so a search
// or a split never matches inside such a character ("東" is 96 7C and holds no
// "|"). Positions are 1-based byte offsets; 0 means "not found".
#pragma once

#include <string>

#include "model/table.hpp"

namespace tess {

using TextList = Table<std::string>;

// A list of texts written out in place: textList({"A", "B"}).
inline TextList textList(std::initializer_list<std::string> texts, const char* name = "texts") {
    return TextList::of(texts, name);
}

// The value that stands for an infinite or unmeasured quantity.
inline constexpr double NOT_MEASURED = 91929394959.0;

// Tolerance of every comparison of reals.
inline constexpr double REAL_TOLERANCE = 1e-7;

// a counts as greater than b only when it exceeds b by more than 1e-7.
inline bool exceeds(double a, double b) { return a - b > REAL_TOLERANCE; }
inline bool nearlyEqual(double a, double b) { return !exceeds(a, b) && !exceeds(b, a); }

// Length in bytes of the character that starts at byte offset i (0-based).
inline size_t charLength(const std::string& s, size_t i) {
    return (static_cast<unsigned char>(s[i]) >= 0x80 && i + 1 < s.size()) ? 2 : 1;
}

// Splits at every separator byte that is not part of a double-byte character.
// Empty pieces between separators are items; the piece after the last
// separator is an item only when it is not empty, so "" has no items.
TextList splitText(const std::string& text, char separator);
// The same at every occurrence of a one- or two-byte character (a type
// character such as "∥" or "ˊ"), matched on character boundaries only.
TextList splitText(const std::string& text, const std::string& separator);

// 1-based position of the first occurrence of needle at or after start that
// begins on a character boundary; 0 when there is none or needle is empty.
long findText(const std::string& text, const std::string& needle, long start = 1);
inline bool containsText(const std::string& text, const std::string& needle) {
    return findText(text, needle) != 0;
}

// Replaces every occurrence that begins on a character boundary, scanning
// left to right; a replacement is not searched again.
std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);
inline std::string removeAll(const std::string& text, const std::string& what) {
    return replaceAll(text, what, "");
}
// As replaceAll, but ASCII letters match regardless of case.
std::string replaceAllNoCase(const std::string& text, const std::string& from, const std::string& to);

inline bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}
inline bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The text less its last two bytes (one double-byte mark); "" when it has two
// bytes or fewer.
inline std::string dropLastTwo(const std::string& text) {
    return text.size() <= 2 ? std::string() : text.substr(0, text.size() - 2);
}

// 1 when every byte is below 0x80.
bool isAsciiText(const std::string& text);

// A real as text: 13 significant digits in the manner of %.13g, with an
// exponent of at least three digits ("1e-005", "-2.5e+020").
std::string realToText(double value);

// A real as a person reads it in a message: the same 13 significant digits,
// written out in full without an exponent ("0.00001", not "1e-005").
std::string plainRealText(double value);

// An integer as plain decimal text.
inline std::string intToText(long value) { return std::to_string(value); }

}  // namespace tess
