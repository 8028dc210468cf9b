// Net lines and composite tables written out in place, for the tests of the
// reduction passes.
#pragma once

#include <string>
#include <vector>

#include "model/composite.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess::testing {

inline NetLines linesOf(const std::vector<std::string>& texts) {
    NetLines lines("netLines");
    for (const std::string& t : texts) lines.append(t);
    return lines;
}

inline CompositeTable tableOf(const std::vector<CompositeRecord>& records) {
    CompositeTable table("compositeTable");
    for (const CompositeRecord& r : records) table.append(r);
    return table;
}

// Every field; the resistance within a relative 1e-12.
inline void expectComposite(const CompositeRecord& actual, const CompositeRecord& expected) {
    EXPECT_TEXT_EQ(actual.name, expected.name);
    EXPECT_TEXT_EQ(actual.structure, expected.structure);
    EXPECT_NEAR(actual.resistance, expected.resistance, 1e-12 * (1 + expected.resistance));
    EXPECT_EQ(actual.widthCells, expected.widthCells);
    EXPECT_EQ(actual.heightCells, expected.heightCells);
    EXPECT_TEXT_EQ(actual.side, expected.side);
}

}  // namespace tess::testing
