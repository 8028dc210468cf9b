// Shared set-up of the block-pair layout tests: members with cells of their
// own, and the record of a block-pair composite over them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/diagram/drawing/drawing_fixture.hpp"
#include "tests/diagram/drawing/layout_oracle.hpp"

namespace tess::testing {

// A composite table that starts with the source composite; every member
// with cells of its own is a composite of the table.
class PairTable {
public:
    CompositeTable table{"compositeTable"};

    PairTable() { table.append(composite("拟电源1", "*电源1∧*", 1, 1)); }

    // A member of w x h cells; its name, without a mark.
    std::string member(double w, double h) {
        const std::string name = "拟组件" + std::to_string(table.size() + 1);
        table.append(composite(name, "电阻91∧-电阻92∧", w, h));
        return name;
    }
    // The block-pair record; its name, without a mark.
    std::string pair(const std::string& structure, const std::string& side, double width, double height) {
        const std::string name = "拟组件" + std::to_string(table.size() + 1);
        table.append(composite(name, structure, width, height, side));
        return name;
    }
};

// The members of a structure joined by its type character.
inline std::string structureOf(const std::string& type, const std::vector<std::string>& members) {
    std::string out;
    for (size_t i = 0; i < members.size(); ++i) out += (i ? type : "") + members[i];
    return out;
}

class PairLayoutTest : public DrawingTest {
protected:
    // Lines that a fixture puts before each of its listings.
    std::vector<std::string> measures;
    std::vector<std::string> with(std::vector<std::string> lines) const {
        lines.insert(lines.begin(), measures.begin(), measures.end());
        return lines;
    }
    // Records one level of item's layout and checks it against the listing.
    void check(const std::string& item, int32_t x, int32_t y, double w, double h,
               const std::vector<std::string>& listing,
               WireDirection direction = WireDirection::Directed) {
        SCOPED_TRACE(gbkToUtf8(item));
        expectLayout(recordLayout(item, table, x, y, w, h), valuesOf(item, table, x, y, w, h), listing,
                     direction);
    }
    LayoutDrawing record(const std::string& item, int32_t x, int32_t y, double w, double h) {
        return recordLayout(item, table, x, y, w, h);
    }
    // Every wire of the listing is among the wires drawn (the listing may
    // name values with "let").
    void expectWiresAmong(const std::string& item, int32_t x, int32_t y, double w, double h,
                          const std::vector<std::string>& listing) {
        SCOPED_TRACE(gbkToUtf8(item));
        const LayoutDrawing drawn = record(item, x, y, w, h);
        for (const Segment& wire : expectedDrawing(valuesOf(item, table, x, y, w, h), listing).wires)
            EXPECT_NE(std::find(drawn.wires.begin(), drawn.wires.end(), wire), drawn.wires.end())
                << "no wire " << wire;
    }
};

// One row of a call-order table: the members' roles in structure order (A
// and B the blocks, every other letter a two-terminal part) and the roles in
// the order the children are drawn under "∧" and "∨".
struct CallOrderRow {
    std::string type, roles, forward, reversed;
};

// The blocks' postLeadDown in a scheme.
struct BlockLeads {
    int32_t a = 0, b = 0;
};

// For every row and the marks "∧", "∨" and "◎": the children drawn, in
// order, with their texts, sides and postLeadDown; another mark draws only
// what otherMark gives (its children are none).
inline void checkCallOrders(const std::vector<CallOrderRow>& rows, BlockLeads leads) {
    for (const CallOrderRow& row : rows) {
        SCOPED_TRACE(gbkToUtf8(row.type));
        PairTable t;
        std::map<char, std::string> text;
        std::vector<std::string> members;
        int part = 0;
        for (char role : row.roles) {
            text[role] = role == 'A' ? "变阻器1○" : role == 'B' ? "变阻器2●" : "电阻" + std::to_string(++part) + "∧";
            members.push_back(text[role]);
        }
        const std::string name = t.pair(structureOf(row.type, members), "左+右", 8, 8);
        for (const std::string mark : {"∧", "∨", "◎"}) {
            SCOPED_TRACE(gbkToUtf8(mark));
            const LayoutDrawing drawn = recordLayout(name + mark, t.table, 30, 30, 768, 448);
            const std::string order = mark == "∧" ? row.forward : mark == "∨" ? row.reversed : "";
            ASSERT_EQ(drawn.children.size(), order.size());
            for (size_t i = 0; i < order.size(); ++i) {
                const char role = order[i];
                const ChildDraw& d = drawn.children[i];
                const bool block = role == 'A' || role == 'B';
                const std::string side = !block ? "" : (role == 'A') == (mark == "∧") ? "左" : "右";
                EXPECT_TEXT_EQ(d.item, block || mark == "∧" ? text[role] : otherEnd(text[role])) << i;
                EXPECT_TEXT_EQ(d.side, side) << i;
                EXPECT_EQ(d.postLeadDown, role == 'A' ? leads.a : role == 'B' ? leads.b : 0) << i;
            }
        }
    }
}

}  // namespace tess::testing
