// The choice of a composite's layout by its type character.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/diagram/drawing/drawing_fixture.hpp"
#include "tests/diagram/drawing/layout_oracle.hpp"

namespace tess::testing {
namespace {

// Each byte becomes two upper-case hex digits, so that multibyte characters can be compared byte
// for byte; buffer fits the two digits and the terminator.
std::string hexOf(const std::string& text) {
    std::string out;
    char buffer[3];
    for (unsigned char c : text) {
        std::snprintf(buffer, sizeof buffer, "%02X", c);
        out += buffer;
    }
    return out;
}

TEST(TypeTable, HoldsTheGbkBytesOfTheTypeCharactersInTestOrder) {
    const std::string expected =
        "2A A6C1 A6C5 A6C3 A6C6 A6C2 A1EE A1F7 A1F3 A1EF A1F8 A1F4 A1DA A1C8 A1D8 A1D5 A1DB A1C9 A1DE A1D7 "
        "A6C8 A6CC A6CD A6D2 A6C9 A6CE A6D3 A6C7 A6CB A6D1 A6CA A6D0 A6CF A6D4 A7D1 A7D2 A7D3 A7D4 A7D5 A7D6 "
        "A7D7 A7D8 A7D9 A7DA A7DB A7DC A7DD A7DE A7DF A7E0 A7E1 A7E2 A7E3 A7E4 A7E5 A7E6 A7E7 A7E8 A7E9 A7EA "
        "A7EB A7EC A7ED A7EE A7EF A7F0 A7F1 A8C5 A8C9 A1A6 A841 A8D3 A840 A842 A8DA A8DE A8E2 A8E6 A8C6 A8CA "
        "A8CD A8D0 A8D4 A8D7 A8E7 A8DB A8E3 A8C7 A8CB A8D1 A8D5 A8D8 A8E8 A8DC A8E0 A8E4 A8C8 A8CC A8CF A8D2 "
        "A8D6 A8D9 A8E9 A8DD A8E1 A8E5 A6D5 A6D7 A6D8 A9B8 A9B0 A9B9 A9B1 A9BA A9B2 A9BB A9B3 A9BC A9B4 A9BD "
        "A9B5 A9BF A9B7 A9C8 A9C0 A9C9 A9C1 A9CA A9C2 A9CB A9C3 A9CC A9C4 A9CD A9C5 A9CE A9C6 A9CF A9C7 A9D8 "
        "A9D0 A9D9 A9D1 A9DA A9D2 A9DB A9D3 A9DC A9D4 A9DD A9D5 A9DE A9D6 A9DF A9D7 A9E8 A9E0 A9E9 A9E1 A9E2 "
        "A9EA A9E3 A9E5 A9ED A9E4 A9E6 A1FE A1D4 5C 2F A1E0 A1DF 24 21 5E 7E 2D 7C 23 40 26";
    std::string actual;
    // The entries' hex strings are joined by single spaces with none before the first, so one
    // comparison checks both the bytes and the order of the table.
    for (const TypeEntry& entry : typeTable()) actual += (actual.empty() ? "" : " ") + hexOf(entry.character);
    EXPECT_EQ(actual, expected);
    // The size check comes before the reads at indices 32 and 49 below.
    ASSERT_EQ(typeTable().size(), 181u);
    // The lookalikes: Greek ο (33) and Cyrillic о (50).
    EXPECT_EQ(hexOf(typeTable()[32].character), "A6CF");
    EXPECT_EQ(hexOf(typeTable()[49].character), "A7E0");
}

TEST(CompositeType, TakesTheCharacterTestedFirst) {
    struct Case {
        std::string structure;
        std::string type;
        int rank;
    };
    // rank is the 1-based position of the found character in typeTable, and it is 0 when the
    // structure holds no type character, the empty structure included.
    const std::vector<Case> cases = {
        {"电阻1∧-电阻2∧", "-", 177},
        {"电阻1∧|电阻2∧-|", "-", 177},          // "-" is tested before "|"
        {"拟组件2∧ˊ拟组件3∨х电阻1∧", "х", 57},  // х (57) before ˊ (73)
        {"变阻器1○ˊ电阻1∧", "ˊ", 73},           // ˊ is A8 40: no "@" inside
        {"東1∧&東2∧&", "&", 181},               // 東 is 96 7C: no "|" inside
        {"*电源1∧*", "*", 1},
        {"变阻器1◎α电灯1∧", "α", 2},
        {"电阻1∧电阻2∧", "", 0},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_TEXT_EQ(compositeType(c.structure), c.type) << gbkToUtf8(c.structure);
        EXPECT_EQ(compositeTypeRank(c.structure), c.rank) << gbkToUtf8(c.structure);
    }
}

using DispatchTest = DrawingTest;

TEST_F(DispatchTest, AStructureWithoutATypeCharacterDrawsNothing) {
    table = withSource({composite("拟组件2", "电阻1∧电阻2∧", 2, 1, "左")});
    draw("拟组件2∧", 30, 30, 192, 56);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(symbols.empty());
}

TEST_F(DispatchTest, ALaterLayoutCharacterNeverFallsThroughToALaterOne) {
    // "х" is tested before "-": the "-" inside a member is no series
    // separator, and the "х" layout draws the four members it reads.
    table = compositeTableOf({composite("拟电源1", "*电源1∧*", 1, 1),
                              composite("拟组件2", "变阻器1○х电阻1∧х电阻2∧-电阻3∧х变阻器2●", 3.5, 2.125, "左+右")});
    // The frame splits the structure only on the chosen character "х", so "电阻2∧-电阻3∧" stays as one
    // member.
    const DiagramFrame f = makeDiagramFrame("拟组件2∧", table, 30, 30, 336, 119, 0, 0, "");
    EXPECT_TEXT_EQ(f.typeChar, "х");
    EXPECT_TEXTS_EQ(f.members,
                    (std::vector<std::string>{"变阻器1○", "电阻1∧", "电阻2∧-电阻3∧", "变阻器2●"}));
    LayoutRecorder recorder;
    drawLayout(f, recorder);
    ASSERT_EQ(recorder.drawing.children.size(), 4u);
    // The children come in the layout's own order, not in member order: the fourth child drawn is
    // the third member.
    EXPECT_TEXT_EQ(recorder.drawing.children[3].item, "电阻2∧-电阻3∧");
}

TEST_F(DispatchTest, MembersSplitOnCharacterBoundaries) {
    // "東" (96 7C) holds "|" as its second byte: it is no branch separator.
    table = withSource({composite("拟组件2", "東1∧|電1∧|", 1.5, 2)});
    const DiagramFrame f = makeDiagramFrame("拟组件2∧", table, 0, 0, 144, 112, 0, 0, "");
    EXPECT_TEXTS_EQ(f.members, (std::vector<std::string>{"東1∧", "電1∧"}));
    EXPECT_TEXT_EQ(f.typeChar, "|");
    // The units are the pixel size over the record's cells: 144 / 1.5 = 96 across and 112 / 2 = 56
    // down.
    EXPECT_DOUBLE_EQ(f.unitX, 96);
    EXPECT_DOUBLE_EQ(f.unitY, 56);
}

}  // namespace
}  // namespace tess::testing
