/*
 * Tests the text helpers that step over double-byte characters: splitting on a one- or two-byte
 * separator, searching and replacing only at character boundaries, byte prefixes and trailing-byte
 * trimming, two ways of writing reals, and tolerant real comparison. Most tests run a table of
 * cases and tag each failure with the input. The key cases are those where a character's trailing
 * byte equals an ASCII separator or needle, which must never match.
 */
#include "model/text.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

// Copies the list's items into a vector so EXPECT_TEXTS_EQ can compare them with a case's expected
// items.
std::vector<std::string> itemsOf(const TextList& t) { return t.items(); }

TEST(SplitText, StepsOverDoubleByteCharacters) {
    struct Case {
        std::string text;
        char separator;
        std::vector<std::string> items;
    };
    // A trailing separator only closes the last piece, so "A|B|" and "A|B" both give two items. A
    // lone "|" gives one empty item, and an empty text gives none.
    const std::vector<Case> cases = {
        {"", '|', {}},
        {"A|B|", '|', {"A", "B"}},
        {"A|B", '|', {"A", "B"}},
        {"A||B|", '|', {"A", "", "B"}},
        {"|", '|', {""}},
        {"東|A|", '|', {"東", "A"}},  // 東 is 96 7C: its second byte is no separator
        {"电源1∧|电阻1∨|", '|', {"电源1∧", "电阻1∨"}},
        {"ˊ@x", '@', {"ˊ", "x"}},
    };
    for (const Case& c : cases) EXPECT_TEXTS_EQ(itemsOf(splitText(c.text, c.separator)), c.items) << c.text;
}

TEST(SplitText, AtADoubleByteCharacter) {
    struct Case {
        std::string text, separator;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"电阻1∧∥电灯1∧", "∥", {"电阻1∧", "电灯1∧"}},
        {"∥A∥", "∥", {"", "A"}},  // a leading empty piece counts, a final one does not
        {"变阻器1○ˊ电灯1∧ˊ", "ˊ", {"变阻器1○", "电灯1∧"}},
        {"A@BˊC", "@", {"A", "BˊC"}},  // ˊ is A8 40: no "@" inside it
        {"A@BˊC", "ˊ", {"A@B", "C"}},
        {"东∧", "∧", {"东"}},
    };
    for (const Case& c : cases) EXPECT_TEXTS_EQ(itemsOf(splitText(c.text, c.separator)), c.items) << c.text;
}

TEST(FindText, OnlyOnCharacterBoundaries) {
    struct Case {
        std::string text, needle;
        // Both start and position are 1-based, and 0 means no match. For example, "bc" in "abcabc"
        // from 1 is at 2, and from 3 at 5.
        long start, position;
    };
    const std::vector<Case> cases = {
        {"ˊ", "@", 1, 0},          // A8 40: the second byte is '@' but no character
        {"ˊ@", "@", 1, 3},
        {"東|", "|", 1, 3},
        {"电源1∧", "∧", 1, 6},
        {"abcabc", "bc", 1, 2},
        {"abcabc", "bc", 3, 5},
        {"abc", "", 1, 0},
        {"", "a", 1, 0},
        // the needle's first byte equals a trailing byte of the previous character
        {"\xB5\xE7\xE7", "\xE7", 1, 3},
    };
    // An empty needle or an empty text finds nothing and yields 0.
    for (const Case& c : cases) EXPECT_EQ(findText(c.text, c.needle, c.start), c.position) << c.text;
    // The only '@' bytes here are trailing bytes of ˊ, so nothing is contained.
    EXPECT_FALSE(containsText("ˊˊ", "@"));
    EXPECT_TRUE(containsText("理想电流表1", "电流表"));
}

TEST(ReplaceText, StepsLikeSearch) {
    EXPECT_TEXT_EQ(replaceAll("ˊ@ˊ", "@", "#"), "ˊ#ˊ");
    EXPECT_TEXT_EQ(replaceAll("東|東|", "|", ""), "東東");
    EXPECT_TEXT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");  // a replacement is not searched again
    EXPECT_TEXT_EQ(replaceAll("变阻器1右∧", "右∧", "左∨"), "变阻器1左∨");
    EXPECT_TEXT_EQ(removeAll("变阻器1左∨", "左"), "变阻器1∨");
    // An empty needle leaves the text as it is instead of looping.
    EXPECT_TEXT_EQ(replaceAll("abc", "", "x"), "abc");
    // Case is folded only for single-byte letters, so Ab, aB and ab all match AB.
    EXPECT_TEXT_EQ(replaceAllNoCase("Ab|aB|ab|", "AB", "x"), "x|x|x|");
    EXPECT_TEXT_EQ(replaceAllNoCase("ˊ@", "@", "x"), "ˊx");
    // 81 61 and 81 41 are two different characters: a second byte that looks
    // like a letter is no letter.
    EXPECT_TEXT_EQ(replaceAllNoCase("\x81\x61", "\x81\x41", "x"), "\x81\x61");
    EXPECT_TEXT_EQ(replaceAllNoCase("\x81\x41", "\x81\x41", "x"), "x");
}

TEST(TextPrefixes, BytePrefixAndLastTwoBytes) {
    EXPECT_TRUE(startsWith("理想电流表1", "理想"));
    EXPECT_FALSE(startsWith("理", "理想"));
    // This drops exactly two bytes: the final double-byte ∧. A text shorter than two bytes becomes
    // empty.
    EXPECT_TEXT_EQ(dropLastTwo("电源1∧"), "电源1");
    EXPECT_TEXT_EQ(dropLastTwo("ab"), "");
    EXPECT_TEXT_EQ(dropLastTwo("a"), "");
    EXPECT_TRUE(isAsciiText("L1"));
    EXPECT_FALSE(isAsciiText("L1灯"));
}

// A real and the text it is written as.
struct RealText {
    double value;
    const char* text;
};

// Reals are written with up to 13 significant digits. Exponents keep at least three digits, so
// 1e-5 becomes "1e-005" while 0.0001 stays plain. 123456789012345 needs 15 digits, so it takes the
// exponent form. Negative zero prints as "0".
TEST(RealToText, ThirteenDigitsAndThreeDigitExponents) {
    const RealText cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {0.5, "0.5"},
        {1e-5, "1e-005"},
        {0.0001, "0.0001"},
        {123456789012345.0, "1.234567890123e+014"},
        {1234567890123.0, "1234567890123"},
        {-2.5e20, "-2.5e+020"},
        {NOT_MEASURED, "91929394959"},
        {1.0 / 3.0, "0.3333333333333"},
        {2.0 / 3.0, "0.6666666666667"},
        {1e100, "1e+100"},
        {-1.5e-300, "-1.5e-300"},
    };
    for (const RealText& c : cases) EXPECT_EQ(realToText(c.value), c.text) << c.value;
}

// The same 13 digits are written without an exponent. 123456789012345 rounds to 123456789012300,
// and 0.1 + 0.2 rounds back to "0.3".
TEST(PlainRealText, TheSameDigitsWrittenOutWithoutAnExponent) {
    const RealText cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1e-5, "0.00001"},
        {-2.5e-7, "-0.00000025"},
        {0.1 + 0.2, "0.3"},
        {3.163, "3.163"},
        {1.0 / 3.0, "0.3333333333333"},
        {1000, "1000"},
        {484000, "484000"},
        {123456789012345.0, "123456789012300"},
        {1e20, "100000000000000000000"},
        {-1234.5, "-1234.5"},
    };
    for (const RealText& c : cases) EXPECT_EQ(plainRealText(c.value), c.text) << c.value;
}

TEST(RealCompare, ToleranceIsOneTenMillionth) {
    // A value must lie more than the tolerance above the other to exceed it. 0.9e-7 above does
    // not, 2e-7 above does.
    EXPECT_FALSE(exceeds(1.0 + 0.9e-7, 1.0));
    EXPECT_TRUE(exceeds(1.0 + 2e-7, 1.0));
    EXPECT_FALSE(exceeds(1.0, 1.0 + 2e-7));
    EXPECT_TRUE(nearlyEqual(5.0, 5.00000005));
    EXPECT_FALSE(nearlyEqual(5.0, 5.0000002));
}

}  // namespace
}  // namespace tess
