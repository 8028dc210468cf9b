/*
 * Converts between GB18030 bytes, a superset of GBK, and UTF-8 through iconv, so that test
 * failures show readable text. It also provides GoogleTest predicate formatters that print both
 * sides only on a mismatch.
 */
#include "tests/support/gbk_printer.hpp"

#include <iconv.h>

#include <cstdio>
#include <vector>

namespace tess::testing {

namespace {
// Uses one iconv call over the whole input, with four output bytes per input byte plus 16. An
// invalid or incomplete sequence makes iconv return -1, and the function then returns false.
bool convert(const char* to, const char* from, const std::string& in, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::vector<char> buffer(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = buffer.data();
    size_t dstLeft = buffer.size();
    size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1)) return false;
    // The converted length is the buffer size less the space iconv left unused.
    out.assign(buffer.data(), buffer.size() - dstLeft);
    return true;
}
}  // namespace

std::string gbkToUtf8(const std::string& gbk) {
    std::string out;
    if (convert("UTF-8", "GB18030", gbk, out)) return out;
    std::string hex;
    // Fallback when conversion fails: each byte is shown as \x and two uppercase hex digits, so
    // byte 0x81 becomes \x81.
    for (unsigned char c : gbk) {
        char b[8];
        std::snprintf(b, sizeof b, "\\x%02X", c);
        hex += b;
    }
    return hex;
}

std::string utf8ToGbk(const std::string& utf8) {
    std::string out;
    // A failed conversion yields an empty string, the same as an empty input.
    return convert("GB18030", "UTF-8", utf8, out) ? out : std::string();
}

std::string listToUtf8(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (size_t i = 0; i < texts.size(); ++i) out += (i ? ", \"" : "\"") + gbkToUtf8(texts[i]) + "\"";
    return out + "]";
}

::testing::AssertionResult textsEqual(const char* actualExpr, const char* expectedExpr,
                                      const std::string& actual, const std::string& expected) {
    // On a mismatch, each expression is printed with its value in UTF-8, one per line.
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualExpr << " is \"" << gbkToUtf8(actual) << "\"\n"
                                         << expectedExpr << " is \"" << gbkToUtf8(expected) << "\"";
}

::testing::AssertionResult textListsEqual(const char* actualExpr, const char* expectedExpr,
                                          const std::vector<std::string>& actual,
                                          const std::vector<std::string>& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualExpr << " is " << listToUtf8(actual) << "\n"
                                         << expectedExpr << " is " << listToUtf8(expected);
}

}  // namespace tess::testing
