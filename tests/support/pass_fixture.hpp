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

// One call of a diagram-only pass: the composites already built (the source
// composite first), the net lines before and after, the result and the
// records the call appends.
struct DiagramPassCase {
    const char* what;
    std::vector<CompositeRecord> before;
    std::vector<std::string> in;
    int result;
    std::vector<std::string> out;
    std::vector<CompositeRecord> added;
};

using DiagramPass = int (*)(NetLines&, CompositeTable&, int32_t&);

// Runs the pass once and checks the result, the net lines and the whole
// composite table afterwards.
inline void runDiagramPass(DiagramPass pass, const std::vector<CompositeRecord>& before,
                           const std::vector<std::string>& in, int result,
                           const std::vector<std::string>& out,
                           const std::vector<CompositeRecord>& after) {
    NetLines lines = linesOf(in);
    CompositeTable table = tableOf(before);
    int32_t counter = static_cast<int32_t>(before.size());
    EXPECT_EQ(pass(lines, table, counter), result);
    EXPECT_TEXTS_EQ(lines, out);
    ASSERT_EQ(table.size(), static_cast<long>(after.size()));
    EXPECT_EQ(counter, table.size());
    for (size_t i = 0; i < after.size(); ++i) expectComposite(table[static_cast<long>(i + 1)], after[i]);
}

inline void runDiagramPassCases(DiagramPass pass, const std::vector<DiagramPassCase>& cases) {
    for (const DiagramPassCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CompositeRecord> after = c.before;
        after.insert(after.end(), c.added.begin(), c.added.end());
        runDiagramPass(pass, c.before, c.in, c.result, c.out, after);
    }
}

// The diagram's source composite, number 1 of every diagram.
inline const CompositeRecord SOURCE_RECORD{"拟电源1", "*电源1∧*", 0, 1, 1, "*"};

}  // namespace tess::testing
