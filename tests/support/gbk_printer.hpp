// Readable GBK texts in test failure messages.
//
// GoogleTest prints a std::string byte by byte; these assertions show GBK
// texts as UTF-8 instead:
//   EXPECT_TEXT_EQ(actual, expected)    two texts
//   EXPECT_TEXTS_EQ(actual, expected)   two lists of texts (TextList or vector)
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/text.hpp"

namespace tess::testing {

// UTF-8 rendering of a GBK byte string; bytes that are not GBK are shown in hex.
std::string gbkToUtf8(const std::string& gbk);
// GBK bytes of a UTF-8 text.
std::string utf8ToGbk(const std::string& utf8);
// A list of texts as ["a", "b"] in UTF-8.
std::string listToUtf8(const std::vector<std::string>& texts);

::testing::AssertionResult textsEqual(const char* actualExpr, const char* expectedExpr,
                                      const std::string& actual, const std::string& expected);
::testing::AssertionResult textListsEqual(const char* actualExpr, const char* expectedExpr,
                                          const std::vector<std::string>& actual,
                                          const std::vector<std::string>& expected);
inline ::testing::AssertionResult textListsEqual(const char* a, const char* e, const TextList& actual,
                                                 const std::vector<std::string>& expected) {
    return textListsEqual(a, e, actual.items(), expected);
}

}  // namespace tess::testing

#define EXPECT_TEXT_EQ(actual, expected) \
    EXPECT_PRED_FORMAT2(::tess::testing::textsEqual, actual, expected)
#define EXPECT_TEXTS_EQ(actual, expected) \
    EXPECT_PRED_FORMAT2(::tess::testing::textListsEqual, actual, expected)
