/*
 * Checks the one-based Table: indexes run from 1 to size, removeAt shifts later elements down,
 * append keeps a copy that later edits to the record and its nested points do not reach, and an
 * index outside the table is fatal with a message that names the table.
 */
#include "model/table.hpp"

#include <gtest/gtest.h>

#include "model/records.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

TEST(Table, OneBasedAppendAndRemoveShiftsDown) {
    Table<int> t("numbers");
    t.append(10);
    t.append(20);
    t.append(30);
    EXPECT_EQ(t[1], 10);
    EXPECT_EQ(t[3], 30);
    t.removeAt(2);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[2], 30);
}

TEST(Table, AppendKeepsItsOwnCopy) {
    Table<WireRecord> wires("wires");
    WireRecord w;
    w.endA = "电源1∧";
    w.points.append({1, 2});
    wires.append(w);
    w.endA = "changed";
    w.points[1].x = 99;
    EXPECT_TEXT_EQ(wires[1].endA, "电源1∧");
    EXPECT_EQ(wires[1].points[1].x, 1);
}

TEST(TableDeathTest, IndexOutsideTheTableIsFatalAndNamesIt) {
    Table<int> t("componentTable");
    t.append(1);
    // Index 0 is fatal too, so zero-based access cannot pass; the pattern escapes the parentheses
    // because EXPECT_DEATH reads it as a regular expression.
    EXPECT_DEATH(t[0], "index 0 is outside the table componentTable \\(size 1\\)");
    EXPECT_DEATH(t[2], "index 2 is outside the table componentTable");
    EXPECT_DEATH(t.removeAt(5), "componentTable");
}

}  // namespace
}  // namespace tess
