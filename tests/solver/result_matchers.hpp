// Comparing lists of solver results in tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "solver/solver.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess::testing {

// The lists hold the same parts in the same order, with the same walk tags,
// and potentials and currents that agree to 1e-12 of their size.
inline void expectResults(const ElementResults& actual, const std::vector<ElementResult>& expected) {
    ASSERT_EQ(actual.size(), static_cast<long>(expected.size()));
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); };
    for (long i = 1; i <= actual.size(); ++i) {
        const ElementResult& a = actual[i];
        const ElementResult& e = expected[i - 1];
        SCOPED_TRACE(::testing::Message() << "result " << i << " " << gbkToUtf8(e.partName));
        EXPECT_TEXT_EQ(a.partName, e.partName);
        EXPECT_TRUE(near(a.firstEndPotential, e.firstEndPotential)) << a.firstEndPotential;
        EXPECT_TRUE(near(a.secondEndPotential, e.secondEndPotential)) << a.secondEndPotential;
        EXPECT_TRUE(near(a.current, e.current)) << a.current;
        EXPECT_EQ(a.walkTag, e.walkTag);
    }
}

}  // namespace tess::testing
