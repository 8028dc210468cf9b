#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/terminals/terminals.hpp"
#include "tests/diagram/terminals/composites.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

using testing::Composite;
using testing::compositesOf;

struct Case {
    std::string item, expected;
};

void expectResolves(const CompositeTable& table, const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_TEXT_EQ(resolveTerminal(c.item, table), c.expected)
            << testing::gbkToUtf8(c.item);
}

TEST(ResolveTerminal, ThroughEachKindOfComposite) {
    const CompositeTable table = compositesOf({
        {"拟电源1", "电源1∧", "*"},
        {"拟组件3", "电阻1∧-电灯2∧", "-"},
        {"拟组件4", "电灯2∧|电灯1∧|", "|"},
        {"拟组件5", "变阻器1○н电灯1∨н变阻器2●", "左+右"},
        {"拟组件6", "变阻器1○≡变阻器2●", "≡"},
        {"拟组件7", "变阻器1●〓变阻器2●", "右+右"},
        {"拟组件8", "变阻器1◎α电灯1∧", "左"},
        {"拟组件10", "变阻器1◎α电灯1∧", "右"},
        {"拟组件11", "拟组件4∨-电阻3∧", "-"},
        {"拟组件12", "变阻器3◎α电灯3∧", "左+右"},
        {"拟组件13", "电灯3∧&电铃1∧&", "&"},
        {"拟组件14", "变阻器1○ㄖ变阻器2●", "左+左"},
        {"拟组件15", "变阻器1○ζ", "左"},
    });
    expectResolves(table, {
        // Texts that are no composite terminals come back unchanged.
        {"电灯1∨", "电灯1∨"},
        {"拟电源1∧", "拟电源1∧"},
        {"", ""},
        // Series: ∧ through the first member, ∨ through the other end of the last.
        {"拟组件3∧", "电阻1∧"},
        {"拟组件3∨", "电灯2∨"},
        // Parallel: the trailing "|" ends the last member.
        {"拟组件4∧", "电灯2∧"},
        {"拟组件4∨", "电灯1∨"},
        // Nesting: 拟组件11∧ stands for 拟组件4∨, which stands for 电灯1∨.
        {"拟组件11∧", "电灯1∨"},
        {"拟组件11∨", "电阻3∨"},
        {"拟组件5∧", "电灯1∨"},
        {"拟组件5∨", "变阻器2●"},
        // Three-terminal composites reach all three posts of the first block.
        {"拟组件6○", "变阻器1○"},
        {"拟组件6◎", "变阻器1◎"},
        {"拟组件6●", "变阻器1●"},
        {"拟组件6∧", ""},
        {"拟组件7○", "变阻器1●"},
        {"拟组件7●", "变阻器1○"},
        {"拟组件7◎", "变阻器1◎"},
        // A side-dependent row follows the side word.
        {"拟组件8∧", "变阻器1◎"},
        {"拟组件8∨", "变阻器1○"},
        {"拟组件10∨", "变阻器1●"},
        {"拟组件12∨", ""},
        // A one-terminal composite has no ∨.
        {"拟组件13∧", "电灯3∧"},
        {"拟组件13∨", ""},
        // A missing record, a foreign mark, a post asked for its other end and
        // a member the structure lacks.
        {"拟组件9∧", ""},
        {"拟组件3左", ""},
        {"拟组件9左", ""},
        {"拟组件3○", ""},
        {"拟组件14∨", "※§※"},
        {"拟组件15∨", ""},
    });
}

TEST(ResolveTerminal, TypeCharactersAreFoundWholeNotByteByByte) {
    // "ˊ" is A8 40 and holds the byte of "@"; "ˇ双" is A1 A6 CB AB and holds
    // "λ" (A6 CB). Both "@" and "λ" are tried before these types.
    const CompositeTable table = compositesOf({
        {"拟组件5", "变阻器1○ˊ电灯1∧ˊ电铃1∧ˊ电阻1∧ˊ变阻器2●", "左+右"},
        {"拟组件6", "变阻器1○ˇ双掷开关1∧ˇ电灯1∨ˇ电阻1∨ˇ变阻器2●", "左+右"},
    });
    expectResolves(table, {
        {"拟组件5∧", "变阻器1○"},
        {"拟组件5∨", "电铃1∨"},
        {"拟组件6∧", "电灯1∨"},
        {"拟组件6∨", "变阻器2●"},
    });
}

TEST(ResolveTerminal, BlockPairRowForms) {
    const CompositeTable table = compositesOf({
        {"拟组件2", "变阻器1○ㄒ电灯1∨ㄒ变阻器2●", "左+左"},
        {"拟组件3", "变阻器1○ㄖ电灯1∨ㄖ变阻器2●", "左+左"},
        {"拟组件4", "变阻器1○┐电灯1∧┐变阻器2●", "左+左"},
    });
    expectResolves(table, {
        {"拟组件2∧", "电灯1∨"},  // a member
        {"拟组件2∨", "变阻器2●"},
        {"拟组件3∧", "变阻器1◎"},  // a member with ○ and ● made ◎
        {"拟组件3∨", "电灯1∧"},    // the other end of a member
        {"拟组件4∧", "变阻器1◎"},
        {"拟组件4∨", "变阻器2◎"},
    });
}

TEST(ResolveTerminal, EachSectionTriesItsTypesInItsOwnOrder) {
    // The ∧ section tries "θ" before "κ", the ∨ section "κ" before "θ"; both
    // rows read members 1 and 2 of their own split.
    const CompositeTable table = compositesOf({{"拟组件2", "变阻器1○θ电灯1∧κ电灯2∧", "左+左"}});
    expectResolves(table, {
        {"拟组件2∧", "变阻器1○"},
        {"拟组件2∨", "电灯2∧"},
    });
}

TEST(ResolveTerminal, EveryTypeCharacterHasItsRows) {
    // Each type written between seven members resolves to one of them (or a
    // text made from one) through each terminal the type has, and to "" through
    // the terminals it lacks.
    const std::vector<std::string> twoEnds = {
        "-", "|", "#", "!", "$", "\\", "/",
        "α", "γ", "ε", "β", "ζ", "☆", "△", "◇", "★", "▲", "◆", "≮", "∪", "∝", "≌", "≯",
        "∩", "∞", "∽",
        "η", "θ", "ι", "κ", "μ", "ν", "π", "λ", "ο", "ξ", "σ", "τ", "ρ", "υ", "м", "ㄊ",
        "ё", "ь", "ㄑ", "ω", "а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к", "л",
        "н", "о", "п", "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы", "э",
        "ю", "я", "ㄅ", "ㄉ", "ˇ", "ˋ", "ㄓ", "ˊ", "˙", "ㄚ", "ㄞ", "ㄢ", "ㄦ", "ㄆ", "ㄍ",
        "ㄐ", "ㄔ", "ㄗ", "ㄧ", "ㄛ", "ㄣ", "ㄇ", "ㄋ", "ㄕ", "ㄘ", "ㄨ", "ㄜ", "ㄠ", "ㄤ",
        "ㄈ", "ㄌ", "ㄏ", "ㄒ", "ㄖ", "ㄙ", "ㄩ", "ㄝ", "ㄡ", "ㄥ", "φ", "ψ", "└", "┌",
        "┕", "┍", "┖", "┎", "┗", "┏", "┘", "┐", "┙", "┑", "┛", "┓", "┤", "├", "┥", "┝",
        "┦", "┞", "┧", "┟", "┨", "┠", "┩", "┡", "┪", "┢", "┫", "┣", "┴", "┬", "┵", "┭",
        "┶", "┮", "┷", "┯", "┸", "┰", "┹", "┱", "┺", "┲", "┻", "┳", "╄", "┼", "╅", "┽",
    };
    const std::vector<std::string> oneEnd = {"&", "@", "^", "~", "∴", "∵"};
    const std::vector<std::string> threePosts = {"≡", "┾", "╆", "┿", "╀", "╁", "╉", "╂", "〓"};
    const std::vector<std::string> memberNames = {"甲1", "乙2", "丙3", "丁4", "戊5", "己6", "庚7"};

    // Checks one terminal: resolved through a row to a member, or to "".
    auto expectRow = [&](const std::string& type, const std::string& mark, bool hasTerminal) {
        std::string structure = "甲1○";
        for (size_t k = 1; k < memberNames.size(); ++k) structure += type + memberNames[k] + "∧";
        const CompositeTable table = compositesOf({{"拟组件2", structure, "左"}});
        const std::string resolved = resolveTerminal("拟组件2" + mark, table);
        bool fromAMember = false;
        for (const std::string& name : memberNames) fromAMember |= startsWith(resolved, name);
        if (hasTerminal)
            EXPECT_TRUE(fromAMember) << testing::gbkToUtf8(type + mark + " " + resolved);
        else
            EXPECT_TEXT_EQ(resolved, "") << testing::gbkToUtf8(type + mark);
    };
    for (const std::string& type : twoEnds) {
        expectRow(type, "∧", true);
        expectRow(type, "∨", true);
        expectRow(type, "◎", false);
    }
    for (const std::string& type : oneEnd) {
        expectRow(type, "∧", true);
        expectRow(type, "∨", false);
    }
    for (const std::string& type : threePosts) {
        for (const std::string mark : {"○", "◎", "●"}) expectRow(type, mark, true);
        expectRow(type, "∧", false);
    }
}

TEST(ResolveTerminalDeathTest, CompositesLeadingRoundInACircleAreFatal) {
    const CompositeTable table = compositesOf({
        {"拟组件2", "拟组件3∧-电灯1∧", "-"},
        {"拟组件3", "拟组件2∧-电灯2∧", "-"},
    });
    EXPECT_DEATH(resolveTerminal("拟组件2∧", table), "lead back to themselves");
}

TEST(SwapLastPostMark, SwapsOnlyAFinalEndPost) {
    const std::vector<Case> cases = {
        {"变阻器1○", "变阻器1●"},
        {"拟组件12●", "拟组件12○"},
        {"变阻器1○x●", "变阻器1○x○"},
        {"电灯1∧", ""},
        {"变阻器1◎", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_TEXT_EQ(swapLastPostMark(c.item), c.expected) << testing::gbkToUtf8(c.item);
}

TEST(Members, PiecesBetweenTypeCharacters) {
    EXPECT_TEXTS_EQ(members("电灯2∧|电灯1∧|", "|"), (std::vector<std::string>{"电灯2∧", "电灯1∧"}));
    EXPECT_TEXTS_EQ(members("A○ˊˊB●", "ˊ"), (std::vector<std::string>{"A○", "", "B●"}));
    EXPECT_TEXTS_EQ(members("", "-"), std::vector<std::string>{});
}

}  // namespace
}  // namespace tess
