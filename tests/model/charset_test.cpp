// The program's literals are GBK bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each char goes through unsigned char so bytes from 0x80 up compare as their byte values rather
// than as negative numbers.
std::vector<unsigned> bytesOf(const std::string& s) {
    std::vector<unsigned> bytes;
    for (unsigned char c : s) bytes.push_back(c);
    return bytes;
}

// Fails when the build's narrow execution charset is not GBK.
TEST(Charset, NarrowLiteralsAreGbk) {
    EXPECT_EQ(bytesOf("∧"), (std::vector<unsigned>{0xA1, 0xC4}));
    EXPECT_EQ(bytesOf("电源1"), (std::vector<unsigned>{0xB5, 0xE7, 0xD4, 0xB4, 0x31}));
    EXPECT_EQ(bytesOf("東"), (std::vector<unsigned>{0x96, 0x7C}));
    EXPECT_EQ(bytesOf("ˊ"), (std::vector<unsigned>{0xA8, 0x40}));
}

}  // namespace
