/*
 * Implements the GBK text helpers and the fatal handler that Table calls on a bad index.
 * Splitting, searching and replacing all step through the text one character at a time with
 * charLength, so a match can only begin on a character boundary. Search and replace compare
 * through matchesAt. Reals are written either as %.13g with the exponent widened to three digits,
 * or spelled out in full with no exponent.
 */
#include "model/text.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tess {

// Flushes stderr before abort so the message is not lost when the program stops.
void fatalIndex(const char* table, long index, long size) {
    std::fprintf(stderr, "fatal: index %ld is outside the table %s (size %ld)\n", index, table, size);
    std::fflush(stderr);
    std::abort();
}

TextList splitText(const std::string& text, char separator) {
    return splitText(text, std::string(1, separator));
}

TextList splitText(const std::string& text, const std::string& separator) {
    TextList items("split items");
    size_t start = 0;
    for (size_t i = 0; i < text.size();) {
        size_t len = charLength(text, i);
        // Requiring the separator's length to equal the character's length makes a one-byte
        // separator match only single-byte characters and a two-byte one only double-byte
        // characters; "A|B|" gives "A" and "B", and "|A" gives "" and "A".
        if (len == separator.size() && text.compare(i, len, separator) == 0) {
            items.append(text.substr(start, i - start));
            start = i + len;
        }
        i += len;
    }
    if (start < text.size()) items.append(text.substr(start));
    return items;
}

namespace {

bool matchesAt(const std::string& text, size_t i, const std::string& needle, bool ignoreCase) {
    // Callers keep i within the text, so the subtraction does not wrap; a needle longer than the
    // rest of the text cannot match.
    if (text.size() - i < needle.size()) return false;
    if (!ignoreCase) return text.compare(i, needle.size(), needle) == 0;
    // Only single-byte letters match regardless of case: both bytes of a
    // double-byte character must be equal.
    for (size_t k = 0; k < needle.size();) {
        size_t len = charLength(needle, k);
        // A double-byte needle character, or a high text byte facing a single-byte needle
        // character, is compared byte for byte, so only ASCII letters are folded.
        if (len == 2 || static_cast<unsigned char>(text[i + k]) >= 0x80) {
            if (text.compare(i + k, len, needle, k, len) != 0) return false;
        } else if (std::tolower(static_cast<unsigned char>(text[i + k])) !=
                   std::tolower(static_cast<unsigned char>(needle[k]))) {
            return false;
        }
        k += len;
    }
    return true;
}

std::string replaceImpl(const std::string& text, const std::string& from, const std::string& to,
                        bool ignoreCase) {
    // An empty pattern would match at every position without advancing, so the text is returned
    // unchanged.
    if (from.empty()) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (matchesAt(text, i, from, ignoreCase)) {
            out += to;
            // Jumping past the whole match keeps the inserted text from being searched again.
            i += from.size();
        } else {
            size_t len = charLength(text, i);
            out.append(text, i, len);
            i += len;
        }
    }
    return out;
}

}  // namespace

long findText(const std::string& text, const std::string& needle, long start) {
    if (needle.empty()) return 0;
    if (start < 1) start = 1;
    // Only where the first byte agrees is the whole needle compared.
    for (size_t i = 0; i < text.size(); i += charLength(text, i)) {
        // Positions before start are stepped over rather than skipped to, so the scan stays on
        // character boundaries.
        if (text[i] == needle[0] && static_cast<long>(i) + 1 >= start && matchesAt(text, i, needle, false))
            return static_cast<long>(i) + 1;
    }
    return 0;
}

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to) {
    return replaceImpl(text, from, to, false);
}

std::string replaceAllNoCase(const std::string& text, const std::string& from, const std::string& to) {
    return replaceImpl(text, from, to, true);
}

bool isAsciiText(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

std::string realToText(double value) {
    // A negative zero (the zero current of an open loop, negated) is written
    // as a plain zero, never "-0".
    if (value == 0) value = 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    std::string s = buffer;
    size_t e = s.find('e');
    if (e == std::string::npos) return s;
    // "e+05" becomes "e+005": the exponent always has at least three digits.
    size_t digits = e + 2;
    size_t width = s.size() - digits;
    return width >= 3 ? s : s.substr(0, digits) + std::string(3 - width, '0') + s.substr(digits);
}

std::string plainRealText(double value) {
    // Zero and non-finite values keep the realToText form.
    if (value == 0 || !std::isfinite(value)) return realToText(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.12e", std::fabs(value));  // d.dddddddddddde-XX
    const std::string scientific = buffer;
    const size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // For 1.5e-05 the digits are "15" and the exponent is -5, so whole = -4 and the text is "0."
    // plus four zeros plus "15", which is "0.000015".
    const int whole = exponent + 1;  // digits before the point
    std::string text;
    if (whole <= 0)
        text = "0." + std::string(-whole, '0') + digits;
    else if (whole >= static_cast<int>(digits.size()))
        text = digits + std::string(whole - digits.size(), '0');
    else
        text = digits.substr(0, whole) + "." + digits.substr(whole);
    return value < 0 ? "-" + text : text;
}

}  // namespace tess
