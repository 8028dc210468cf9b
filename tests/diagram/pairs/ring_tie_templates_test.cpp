// The rows of the ring classes (rules 329 to 400: two blocks closing a ring
// through end posts joined privately or by a link part) and of the tie-part
// classes (rules 413 to 556) against their templates: the meeting tables,
// the character and variant tables and the shared size and rename templates
// regenerate every row, and the table must mean the same. Also the cell
// sizes of every character with unit parts and with composite parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/diagram/pairs/meaning.hpp"

namespace tess {
namespace {

using testing::TemplateRow;

// Maps ○ to ● and any other mark to ○; here it is only called with the end posts ○ and ●, to name
// a block's other end post.
std::string other(const std::string& m) { return m == "○" ? "●" : "○"; }
// Turns text into a quoted literal of the rule template language, as in lit("○ㄒ") giving "\"○ㄒ\"".
std::string lit(const std::string& text) { return "\"" + text + "\""; }
// Gives the side word for one end: 左 when the mark equals leftMark, otherwise 右.
std::string word(const std::string& m, const std::string& leftMark) { return m == leftMark ? "左" : "右"; }

// Replaces the template names (longest first) by their texts.
std::string fill(std::string t, const std::vector<std::pair<std::string, std::string>>& names) {
    // Each key is replaced everywhere before the next key is tried, so order matters: with Ap′ →
    // A● listed before Ap → A○, hang(Ap′) becomes hang(A●), whereas the other order would leave
    // hang(A○′).
    for (const auto& [key, value] : names)
        for (size_t at; (at = t.find(key)) != std::string::npos;) t.replace(at, key.size(), value);
    return t;
}

// A + "<anchor><c>" + each member joined by "<c>" + B + "<end>".
std::string structureOf(const std::string& c, const std::string& anchor, const std::vector<std::string>& members,
                        const std::string& end) {
    // For c = ㄒ, anchor ○, members {far(A◎)} and end ●, this gives A + "○ㄒ" + far(A◎) + "ㄒ" + B +
    // "●".
    std::string s = "A + " + lit(anchor + c);
    for (const std::string& member : members) s += " + " + member + " + " + lit(c);
    return s + " + B + " + lit(end);
}

// Splits a template list such as "far(A◎), hang(Ap′)" into its items on ", ".
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> out;
    // The word none stands for an empty list, so a type with no members or absorbed posts adds
    // nothing.
    if (list == "none") return out;
    size_t from = 0;
    for (size_t at; (at = list.find(", ", from)) != std::string::npos; from = at + 2) {
        // a comma inside far(...) or hang(...) never occurs: the lists name posts and terminals
        out.push_back(list.substr(from, at - from));
    }
    // The text after the last separator is the final item; a list without ", " yields itself as
    // one item.
    out.push_back(list.substr(from));
    return out;
}

// Joins terms with " + " and drops empty ones, so sum({"", "max(W(A), W(B))", "", "0.75"}) is
// "max(W(A), W(B)) + 0.75"; optional columns pass "" to vanish.
std::string sum(const std::vector<std::string>& terms) {
    std::string s;
    for (const std::string& t : terms)
        if (!t.empty()) s += (s.empty() ? "" : " + ") + t;
    return s;
}

// ---------------------------------------------------------------------------
// Rings: the middle posts meet directly, through the part on A◎ or through
// the parts on both; the other end posts directly, through the part on Ap′,
// on Bq′ or on both.

enum Middle { M_DIRECT, M_ON_A, M_BOTH };
// The order of End matches END_TEST and the endOnA and endOnB flags in rings, which are all
// indexed by it.
enum End { E_DIRECT, E_ON_A, E_ON_B, E_BOTH };

// Indexed by Middle: a direct join, the part on A◎ reaching B◎, or the parts on both middle posts
// meeting.
const char* const MIDDLE_TEST[] = {"joined(A◎, B◎)", "meets(far(A◎), B◎)", "meets(far(A◎), far(B◎))"};
const char* const END_TEST[] = {"joined(Ap′, Bq′)", "meets(far(Ap′), Bq′)", "meets(Ap′, far(Bq′))",
                                "meets(far(Ap′), far(Bq′))"};

// One ring character pair: the character used when the end posts are paired privately, the one
// used with a link part, and the routes of the middle and end posts that decide condition,
// members, sizes and renames.
struct RingType {
    const char* joinedType;  // end posts joined privately
    const char* linkedType;  // end posts joined by a link part
    Middle middle;
    End end;
    const char* members;  // between A + p and B + q′ (the link part's terminal comes first where there is one)
};

// Nine types times four (p, q) choices give 36 rows per kind; privately joined then linked makes
// 72, numbered 329 to 400.
const RingType RING_TYPES[] = {
    {"ㄒ", "└", M_ON_A, E_DIRECT, "far(A◎)"},
    {"ㄖ", "┌", M_DIRECT, E_ON_A, "hang(Ap′)"},
    {"ㄙ", "┕", M_ON_A, E_ON_A, "far(A◎), hang(Ap′)"},
    {"ㄩ", "┍", M_BOTH, E_DIRECT, "far(A◎), far(B◎)"},
    {"ㄝ", "┖", M_ON_A, E_ON_B, "far(A◎), hang(Bq′)"},
    {"ㄡ", "┎", M_DIRECT, E_BOTH, "hang(Ap′), hang(Bq′)"},
    {"ㄥ", "┗", M_BOTH, E_ON_A, "far(A◎), hang(Ap′), far(B◎)"},
    {"φ", "┏", M_ON_A, E_BOTH, "far(A◎), hang(Ap′), hang(Bq′)"},
    {"ψ", "┘", M_BOTH, E_BOTH, "far(A◎), hang(Ap′), far(B◎), hang(Bq′)"},
};

// Appends one row per type and end-post pair, numbering from next, which it advances; linked
// selects the second character and the link-part condition.
void rings(std::vector<TemplateRow>& rows, bool linked, int& next) {
    // Indexed by End: E_ON_A and E_BOTH have a part on A's other end post, E_ON_B and E_BOTH one
    // on B's.
    const bool endOnA[] = {false, true, false, true}, endOnB[] = {false, false, true, true};
    for (const RingType& t : RING_TYPES) {
        const std::string c = linked ? t.linkedType : t.joinedType;
        const bool onA = endOnA[t.end], onB = endOnB[t.end];
        // p loops outside q, so each type's rows come as ○○, ○●, ●○, ●● in rule order.
        for (const char* p : {"○", "●"})
            for (const char* q : {"○", "●"}) {
                // The primed names come before Ap and Bq, which are their prefixes, so fill
                // replaces them first.
                const std::vector<std::pair<std::string, std::string>> names = {
                    {"Ap′", "A" + other(p)}, {"Bq′", "B" + other(q)}, {"Ap", std::string("A") + p},
                    {"Bq", std::string("B") + q}};
                // Private rows need the two end posts paired; linked rows need a part hanging on
                // Ap whose text equals far(Bq).
                std::string cond = linked ? R"(hang(Ap) ≠ "" and hang(Ap) = far(Bq))" : "paired(Ap, Bq)";
                cond += std::string(" and ") + MIDDLE_TEST[t.middle] + " and " + END_TEST[t.end];

                std::vector<std::string> members = split(t.members);
                if (linked) members.insert(members.begin(), "hang(Ap)");

                // Width terms of the parts hanging on the middle and the other end posts.
                const std::string wAm = "W(part(hang(A◎)))", wBm = "W(part(hang(B◎)))";
                const std::string wAp = "W(part(hang(Ap′)))", wBq = "W(part(hang(Bq′)))";
                // The middle column is empty for a direct join, A◎'s part alone, or the wider of
                // the two middle parts.
                const std::string middleColumn = t.middle == M_DIRECT ? ""
                                                 : t.middle == M_ON_A ? wAm
                                                                      : "max(" + wAm + ", " + wBm + ")";
                const std::string endColumn = onA && onB ? "max(" + wAp + ", " + wBq + ")"
                                              : onA      ? wAp
                                              : onB      ? wBq
                                                         : "";
                // With every block and part 1.0 wide, ㄒ (A◎ part, direct ends) sums to 1 + 1 + 0.5
                // = 2.5 and ψ to 1 + 1 + 1 + 0.5 = 3.5, the widths the size test expects for rules
                // 329 and 361.
                const std::string width =
                    sum({middleColumn, linked ? "W(part(hang(Ap)))" : "", "max(W(A), W(B))", endColumn,
                         t.middle == M_DIRECT ? "0.75" : "0.5"});

                // The items sharing B's row: B, the link part and the part on Bq′; max(...) is
                // used only when there is more than one.
                std::string bRow = "H(B)";
                if (linked) bRow += ", H(part(hang(Ap)))";
                if (onB) bRow += ", H(part(hang(Bq′)))";
                // For ㄖ (direct middle, part on Ap′) with unit sizes this is max(1, 1) + 1 + 0.25
                // = 2.25, the height expected for rule 333.
                const std::string height =
                    sum({t.middle == M_DIRECT ? "" : "H(part(hang(A◎)))",
                         onA ? "max(H(A), H(part(hang(Ap′))))" : "H(A)",
                         bRow == "H(B)" ? bRow : "max(" + bRow + ")",
                         t.middle == M_DIRECT ? "0.25" : t.middle == M_ON_A ? "0.125" : "H(part(hang(B◎)))"});

                // First rename call, over A's posts: A◎ takes N∧ only for a direct middle, and A's
                // other end post takes N∨ only when no part on A's side carries that end; every
                // other post is cleared.
                std::string aCall = "[";
                for (const char* x : {"○", "●", "◎"}) {
                    std::string to = "\"\"";
                    if (std::string(x) == "◎" && t.middle == M_DIRECT) to = "N∧";
                    if (other(p) == x && (t.end == E_DIRECT || t.end == E_ON_B)) to = "N∨";
                    // A size above 1 means an entry already follows "[", so a separator goes
                    // first.
                    aCall += std::string(aCall.size() > 1 ? ", " : "") + "A" + x + " → " + to;
                }
                // B's three posts are always cleared; its ends are carried only through A's posts
                // or the far ends renamed below.
                std::string renames = aCall + R"(] [B○ → "", B● → "", B◎ → ""])";
                // Adds a call that clears the part hanging on post and gives its far end the text
                // to.
                auto absorb = [&](const std::string& post, const std::string& to) {
                    renames += " [hang(" + post + ") → \"\", far(" + post + ") → " + to + "]";
                };
                // When a part on A◎ or on Ap′ carries an end of the ring, its far end takes N∧ or
                // N∨ in place of the post; parts on B's side and the link part leave entirely.
                if (t.middle != M_DIRECT) absorb("A◎", "N∧");
                if (onA) absorb("Ap′", "N∨");
                if (t.middle == M_BOTH) absorb("B◎", "\"\"");
                if (onB) absorb("Bq′", "\"\"");
                if (linked) absorb("Ap", "\"\"");

                // The structure runs from A's p to B's other post, and the side reads p and q
                // against ○, so p = ○, q = ● gives "左+右".
                rows.push_back({next++, c, fill(cond, names), fill(structureOf(c, p, members, other(q)), names),
                                fill(width, names), fill(height, names),
                                lit(word(p, "○") + "+" + word(q, "○")), fill(renames, names), ""});
            }
    }
}

// ---------------------------------------------------------------------------
// Tie parts: a part between two three-item junctions of the pair.

struct TieType {
    const char* type;
    const char* firstPair;   // the pair whose third item is t1
    const char* secondPair;  // the pair whose third item is t2
    const char* members;     // after the tie part's terminal
    const char* absorbed;    // posts whose hanging parts leave, in rename order
    // Size templates in which M stands for the tie part, as the row's names column defines it.
    const char* width;
    const char* height;
};

// Tie part from an end junction to the B◎ junction; a is A's and b is B's end
// post at the end junction, a′ and b′ the other end posts.
const TieType TO_B_MIDDLE[] = {
    {"┤", "Aa, Bb", "Aa′, B◎", "none", "none", "max(W(A), W(M)) + W(B) + 0.75", "H(A) + H(M) + H(B) + 0.125"},
    {"├", "Bb, far(Aa)", "Aa′, B◎", "far(Aa)", "Aa", "max(W(A) + W(part(hang(Aa))), W(M)) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa)))) + H(M) + H(B) + 0.125"},
    {"┥", "Aa, Bb", "B◎, far(Aa′)", "hang(Aa′)", "Aa′", "max(W(A) + W(part(hang(Aa′))), W(M)) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa′)))) + H(M) + H(B) + 0.125"},
    {"┝", "Aa, far(Bb)", "Aa′, B◎", "far(Bb)", "Bb", "max(W(A), W(M), W(part(hang(Bb)))) + W(B) + 0.75",
     "H(A) + H(M) + max(H(B), H(part(hang(Bb)))) + 0.125"},
    {"┦", "Aa, Bb", "Aa′, far(B◎)", "far(B◎)", "B◎", "max(W(A), W(M)) + W(part(hang(B◎))) + W(B) + 0.75",
     "H(A) + max(H(M), H(part(hang(B◎)))) + H(B) + 0.125"},
    {"┞", "Bb, far(Aa)", "B◎, far(Aa′)", "far(Aa), hang(Aa′)", "A○, A●",
     "max(W(A) + W(part(hang(Aa))) + W(part(hang(Aa′))), W(M)) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa))), H(part(hang(Aa′)))) + H(M) + H(B) + 0.125"},
    {"┧", "far(Aa), far(Bb)", "Aa′, B◎", "far(Aa), far(Bb)", "Aa, Bb",
     "max(W(A) + W(part(hang(Aa))), W(M), W(part(hang(Bb)))) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa)))) + H(M) + max(H(B), H(part(hang(Bb)))) + 0.125"},
    {"┟", "Bb, far(Aa)", "Aa′, far(B◎)", "far(Aa), far(B◎)", "B◎, Aa",
     "max(W(A) + W(part(hang(Aa))), W(M)) + W(part(hang(B◎))) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa)))) + max(H(M), H(part(hang(B◎)))) + H(B) + 0.125"},
    {"┨", "Aa, far(Bb)", "B◎, far(Aa′)", "hang(Aa′), far(Bb)", "Aa′, Bb",
     "max(W(A) + W(part(hang(Aa′))), W(M), W(part(hang(Bb)))) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa′)))) + H(M) + max(H(B), H(part(hang(Bb)))) + 0.125"},
    {"┠", "Aa, Bb", "far(Aa′), far(B◎)", "hang(Aa′), far(B◎)", "B◎, Aa′",
     "max(W(A) + W(part(hang(Aa′))), W(M)) + W(part(hang(B◎))) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa′)))) + max(H(M), H(part(hang(B◎)))) + H(B) + 0.125"},
    {"┩", "Aa, far(Bb)", "Aa′, far(B◎)", "far(Bb), far(B◎)", "B◎, Bb",
     "max(W(A), W(M), W(part(hang(Bb)))) + W(part(hang(B◎))) + W(B) + 0.75",
     "H(A) + max(H(M), H(part(hang(B◎)))) + max(H(B), H(part(hang(Bb)))) + 0.125"},
    {"┡", "far(Aa), far(Bb)", "B◎, far(Aa′)", "far(Aa), hang(Aa′), far(Bb)", "A○, A●, Bb",
     "max(W(A) + W(part(hang(Aa))) + W(part(hang(Aa′))), W(M), W(part(hang(Bb)))) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa))), H(part(hang(Aa′)))) + H(M) + max(H(B), H(part(hang(Bb)))) + 0.125"},
    {"┪", "Bb, far(Aa)", "far(Aa′), far(B◎)", "far(Aa), hang(Aa′), far(B◎)", "B◎, A○, A●",
     "max(W(A) + W(part(hang(Aa))) + W(part(hang(Aa′))), W(M)) + W(part(hang(B◎))) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa))), H(part(hang(Aa′)))) + max(H(M), H(part(hang(B◎)))) + H(B) + 0.125"},
    {"┢", "far(Aa), far(Bb)", "Aa′, far(B◎)", "far(Aa), far(Bb), far(B◎)", "Aa, B◎, Bb",
     "max(W(A) + W(part(hang(Aa))), W(M), W(part(hang(Bb)))) + W(part(hang(B◎))) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa)))) + max(H(M), H(part(hang(B◎)))) + max(H(B), H(part(hang(Bb)))) + 0.125"},
    {"┫", "Aa, far(Bb)", "far(Aa′), far(B◎)", "hang(Aa′), far(Bb), far(B◎)", "Aa′, B◎, Bb",
     "max(W(A) + W(part(hang(Aa′))), W(M), W(part(hang(Bb)))) + W(part(hang(B◎))) + W(B) + 0.75",
     "max(H(A), H(part(hang(Aa′)))) + max(H(M), H(part(hang(B◎)))) + max(H(B), H(part(hang(Bb)))) + 0.125"},
    {"┣", "far(Aa), far(Bb)", "far(Aa′), far(B◎)", "far(Aa), hang(Aa′), far(Bb), far(B◎)", "A○, A●, B◎, Bb",
     "max(W(A) + W(part(hang(Aa))) + W(part(hang(Aa′))), W(M), W(part(hang(Bb)))) + W(part(hang(B◎))) + W(B) + "
     "0.75",
     "max(H(A), H(part(hang(Aa))), H(part(hang(Aa′)))) + max(H(M), H(part(hang(B◎)))) + max(H(B), "
     "H(part(hang(Bb)))) + 0.125"},
};

// Tie part from the end junction (Aa, Bb) to the middle junction (A◎, B◎);
// the composite runs from AL to BE.
const TieType TO_MIDDLES[] = {
    {"┴", "Aa, Bb", "A◎, B◎", "none", "none", "W(A) + W(M) + W(B) + 0.5", "max(H(A), H(B)) + H(M) + 0.125"},
    {"┬", "Bb, far(Aa)", "A◎, B◎", "hang(Aa)", "Aa", "W(A) + W(part(hang(Aa))) + W(M) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa))), H(B)) + H(M) + 0.125"},
    {"┵", "Aa, Bb", "B◎, far(A◎)", "hang(A◎)", "A◎", "W(A) + W(part(hang(A◎))) + W(M) + W(B) + 0.5",
     "max(H(A), H(B)) + H(M) + H(part(hang(A◎)))"},
    {"┭", "Bb, far(Aa)", "B◎, far(A◎)", "hang(Aa), hang(A◎)", "Aa, A◎",
     "W(A) + max(W(part(hang(Aa))), W(part(hang(A◎)))) + W(M) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa))), H(B)) + H(M) + H(part(hang(A◎)))"},
    {"┶", "Bb, far(Aa)", "A◎, far(B◎)", "hang(Aa), far(B◎)", "Aa, B◎",
     "W(A) + W(part(hang(Aa))) + W(M) + W(part(hang(B◎))) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa))), H(B)) + H(M) + H(part(hang(B◎)))"},
    {"┮", "far(Aa), far(Bb)", "A◎, B◎", "hang(Aa), far(Bb)", "Aa, Bb",
     "W(A) + W(part(hang(Aa))) + W(M) + W(part(hang(Bb))) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa))), H(part(hang(Bb))), H(B)) + H(M) + 0.125"},
    {"┷", "Aa, Bb", "far(A◎), far(B◎)", "hang(A◎), far(B◎)", "A◎, B◎",
     "W(A) + W(part(hang(A◎))) + W(M) + W(part(hang(B◎))) + W(B) + 0.5",
     "max(H(A), H(B)) + H(M) + max(H(part(hang(A◎))), H(part(hang(B◎))))"},
    {"┯", "Bb, far(Aa)", "far(A◎), far(B◎)", "hang(Aa), hang(A◎), far(B◎)", "Aa, A◎, B◎",
     "W(A) + max(W(part(hang(Aa))), W(part(hang(A◎)))) + W(M) + W(part(hang(B◎))) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa))), H(B)) + H(M) + max(H(part(hang(A◎))), H(part(hang(B◎))))"},
    {"┸", "far(Aa), far(Bb)", "B◎, far(A◎)", "hang(Aa), hang(A◎), far(Bb)", "Aa, A◎, Bb",
     "W(A) + max(W(part(hang(Aa))), W(part(hang(A◎)))) + W(M) + W(part(hang(Bb))) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa))), H(part(hang(Bb))), H(B)) + H(M) + H(part(hang(A◎)))"},
    {"┰", "far(Aa), far(Bb)", "far(A◎), far(B◎)", "hang(Aa), hang(A◎), far(B◎), far(Bb)", "Aa, A◎, Bb, B◎",
     "W(A) + max(W(part(hang(Aa))), W(part(hang(A◎)))) + W(M) + max(W(part(hang(Bb))), W(part(hang(B◎)))) + W(B) + "
     "0.5",
     "max(H(A), H(part(hang(Aa))), H(part(hang(Bb))), H(B)) + H(M) + max(H(part(hang(A◎))), H(part(hang(B◎))))"},
};

// Tie part between the A◎ junction (A◎, Bb) and the B◎ junction (Aa, B◎); the
// composite runs from AL to BE.
const TieType CROSSED[] = {
    {"┹", "A◎, Bb", "Aa, B◎", "none", "none", "W(A) + W(M) + W(B) + 0.5", "H(A) + H(M) + H(B)"},
    {"┱", "A◎, Bb", "B◎, far(Aa)", "hang(Aa)", "Aa", "W(A) + max(W(M), W(part(hang(Aa)))) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa)))) + H(M) + H(B)"},
    {"┺", "Bb, far(A◎)", "Aa, B◎", "hang(A◎)", "A◎", "W(A) + W(part(hang(A◎))) + W(M) + W(B) + 0.5",
     "H(A) + max(H(part(hang(A◎))), H(M)) + H(B)"},
    {"┲", "Bb, far(A◎)", "B◎, far(Aa)", "hang(Aa), hang(A◎)", "A◎, Aa",
     "W(A) + W(part(hang(A◎))) + max(W(part(hang(Aa))), W(M)) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa)))) + max(H(part(hang(A◎))), H(M)) + H(B)"},
    {"┻", "A◎, far(Bb)", "B◎, far(Aa)", "hang(Aa), far(Bb)", "Aa, Bb",
     "W(A) + max(W(M), W(part(hang(Aa))), W(part(hang(Bb)))) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa)))) + H(M) + max(H(B), H(part(hang(Bb))))"},
    {"┳", "A◎, Bb", "far(Aa), far(B◎)", "hang(Aa), far(B◎)", "Aa, B◎",
     "W(A) + max(W(M), W(part(hang(Aa)))) + W(part(hang(B◎))) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa)))) + max(H(M), H(part(hang(B◎)))) + H(B)"},
    {"╄", "Bb, far(A◎)", "Aa, far(B◎)", "hang(A◎), far(B◎)", "A◎, B◎",
     "W(A) + W(part(hang(A◎))) + W(M) + W(part(hang(B◎))) + W(B) + 0.5",
     "H(A) + max(H(part(hang(A◎))), H(M), H(part(hang(B◎)))) + H(B)"},
    {"┼", "far(A◎), far(Bb)", "B◎, far(Aa)", "hang(Aa), hang(A◎), far(Bb)", "A◎, Aa, Bb",
     "W(A) + W(part(hang(A◎))) + max(W(part(hang(Aa))), W(M), W(part(hang(Bb)))) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa)))) + max(H(part(hang(A◎))), H(M)) + max(H(B), H(part(hang(Bb))))"},
    {"╅", "Bb, far(A◎)", "far(Aa), far(B◎)", "hang(Aa), hang(A◎), far(B◎)", "A◎, Aa, B◎",
     "W(A) + W(part(hang(A◎))) + max(W(part(hang(Aa))), W(M)) + W(part(hang(B◎))) + W(B) + 0.5",
     "max(H(A), H(part(hang(Aa)))) + max(H(part(hang(A◎))), H(M), H(part(hang(B◎)))) + H(B)"},
    {"┽", "far(A◎), far(Bb)", "far(Aa), far(B◎)", "hang(Aa), hang(A◎), far(Bb), far(B◎)", "A◎, Aa, B◎, Bb",
     "W(A) + W(part(hang(A◎))) + max(W(part(hang(Aa))), W(M), W(part(hang(Bb)))) + W(part(hang(B◎))) + W(B) + "
     "0.5",
     "max(H(A), H(part(hang(Aa)))) + max(H(part(hang(A◎))), H(M), H(part(hang(B◎)))) + max(H(B), "
     "H(part(hang(Bb))))"},
};

// The variants of a tie-part character, in rule order.
struct TieVariant {
    const char *L, *a, *b, *E;  // L and E: the composite's ends (for the B◎ junction class: a′ and b′)
};
// For every variant, a is the other end post from L and E the other from b; with 16 B◎-junction
// types and 10 of each other class, this gives 64 + 40 + 40 rows, so type k's variant v is rule
// base + 4k + v.
const TieVariant TIE_VARIANTS[] = {{"○", "●", "○", "●"}, {"○", "●", "●", "○"}, {"●", "○", "○", "●"},
                                   {"●", "○", "●", "○"}};

enum TieClass { TIE_TO_B_MIDDLE, TIE_TO_MIDDLES, TIE_CROSSED };

// Appends four rows per tie type of the class, numbering from next and advancing it.
void ties(std::vector<TemplateRow>& rows, TieClass cls, int& next) {
    // Binding the temporary vector to a const reference keeps it alive for the whole function.
    const auto& types = cls == TIE_TO_B_MIDDLE ? std::vector<TieType>(std::begin(TO_B_MIDDLE), std::end(TO_B_MIDDLE))
                        : cls == TIE_TO_MIDDLES ? std::vector<TieType>(std::begin(TO_MIDDLES), std::end(TO_MIDDLES))
                                                : std::vector<TieType>(std::begin(CROSSED), std::end(CROSSED));
    for (const TieType& t : types)
        for (const TieVariant& v : TIE_VARIANTS) {
            // The B◎ junction class names the end-junction posts a and b (L and
            // b of the variant table) and their other posts a′ and b′.
            const std::vector<std::pair<std::string, std::string>> names =
                cls == TIE_TO_B_MIDDLE
                    ? std::vector<std::pair<std::string, std::string>>{{"Aa′", std::string("A") + v.a},
                                                                       {"Bb′", std::string("B") + v.E},
                                                                       {"Aa", std::string("A") + v.L},
                                                                       {"Bb", std::string("B") + v.b}}
                    : std::vector<std::pair<std::string, std::string>>{{"AL", std::string("A") + v.L},
                                                                       {"BE", std::string("B") + v.E},
                                                                       {"Aa", std::string("A") + v.a},
                                                                       {"Bb", std::string("B") + v.b}};
            std::vector<std::string> members = split(t.members);
            // The tie part's terminal leads the members: t2 in the class to both middle posts, t1
            // in the other two.
            members.insert(members.begin(), cls == TIE_TO_MIDDLES ? "t2" : "t1");
            // The B◎-junction class clears A's end posts and gives A◎ N∧, then B's end-junction
            // post is cleared and its other post takes N∨; the other classes give AL N∧ and BE N∨.
            std::string renames = cls == TIE_TO_B_MIDDLE
                                      ? R"([A○ → "", A● → "", A◎ → N∧] [Bb → "", Bb′ → N∨, B◎ → ""])"
                                      : R"([AL → N∧, Aa → "", A◎ → ""] [Bb → "", BE → N∨, B◎ → ""])";
            // A third call removes the tie part by both of its ends.
            renames += cls == TIE_CROSSED ? R"( [t1 → "", otherEnd(t1) → ""])" : R"( [t1 → "", t2 → ""])";
            // Each absorbed post, in table order, gets its own call clearing its hanging part and
            // its far end.
            for (const std::string& post : split(t.absorbed))
                renames += " [hang(" + post + ") → \"\", far(" + post + ") → \"\"]";
            const std::string c = t.type;
            // Every tie row shares one condition: both third items are set and the tie part's
            // other end is t2; the side reads L against ○ and E against ●, so variant ○…● gives
            // "左+左".
            rows.push_back({next++, c, R"(t1 ≠ "" and t2 ≠ "" and otherEnd(t1) = t2)",
                            fill(structureOf(c, v.L, members, v.E), names), fill(t.width, names),
                            fill(t.height, names), lit(word(v.L, "○") + "+" + word(v.E, "●")),
                            fill(renames, names),
                            fill(std::string("t1 = third(") + t.firstPair + "); t2 = third(" + t.secondPair +
                                     "); M = part(t1)",
                                 names)});
        }
}

// Regenerates all ring rows and tie rows and checks the counts before comparing by meaning, so a
// miscounted template table fails at once rather than shifting every later rule number.
TEST(BlockPairRules, RingAndTiePartRowsFollowTheirTemplates) {
    std::vector<TemplateRow> expected;
    int next = 329;
    rings(expected, false, next);
    rings(expected, true, next);
    // 72 ring rows end just before rule 401.
    ASSERT_EQ(next, 401);
    next = 413;
    ties(expected, TIE_TO_B_MIDDLE, next);
    ties(expected, TIE_TO_MIDDLES, next);
    ties(expected, TIE_CROSSED, next);
    // 144 tie rows fill rules 413 to 556.
    ASSERT_EQ(next, 557);
    testing::expectTableMeans(expected);
}

// ---------------------------------------------------------------------------
// Cell sizes of the characters.

struct SizeCase {
    int rule;
    double width, height;
    const char* tie = "电灯1∧";  // the third item of every junction
    double tieWidth = 1.0, tieHeight = 1.0;
    // A negative block means no composite hanging part; otherwise the hanging part on that block
    // and post becomes 拟组件3.
    int compositeHangBlock = -1, compositeHangPost = 0;  // a composite hanging part of 1.0 by 2.0
};

TEST(BlockPairRules, RingAndTiePartSizes) {
    // Counting blocks and unit parts as 1.0 by 1.0, rule 413 (┤) gives max(1, 1) + 1 + 0.75 = 2.75
    // wide; with a 3.0 by 2.0 tie part it becomes max(1, 3) + 1 + 0.75 = 4.75 and 1 + 2 + 1 +
    // 0.125 = 4.125 tall.
    const SizeCase cases[] = {
        // unit parts and blocks
        {329, 2.5, 3.125}, {333, 2.75, 2.25}, {361, 3.5, 4.0},                       // ㄒ ㄖ ψ
        {365, 3.5, 3.125}, {369, 3.75, 2.25}, {397, 4.5, 4.0},                       // └ ┌ ┘
        {413, 2.75, 3.125}, {425, 2.75, 3.125},                                      // ┤ ┝
        {417, 3.75, 3.125}, {421, 3.75, 3.125}, {429, 3.75, 3.125}, {437, 3.75, 3.125},
        {445, 3.75, 3.125}, {453, 3.75, 3.125},                                      // ├ ┥ ┦ ┧ ┨ ┩
        {433, 4.75, 3.125}, {441, 4.75, 3.125}, {449, 4.75, 3.125}, {457, 4.75, 3.125},
        {465, 4.75, 3.125}, {469, 4.75, 3.125},                                      // ┞ ┟ ┠ ┡ ┢ ┫
        {461, 5.75, 3.125}, {473, 5.75, 3.125},                                      // ┪ ┣
        {477, 3.5, 2.125}, {481, 4.5, 2.125}, {485, 4.5, 3.0}, {489, 4.5, 3.0},     // ┴ ┬ ┵ ┭
        {497, 5.5, 2.125},                                                           // ┮
        {493, 5.5, 3.0}, {501, 5.5, 3.0}, {505, 5.5, 3.0}, {509, 5.5, 3.0}, {513, 5.5, 3.0},  // ┶ ┷ ┯ ┸ ┰
        {517, 3.5, 3.0}, {521, 3.5, 3.0}, {533, 3.5, 3.0},                          // ┹ ┱ ┻
        {525, 4.5, 3.0}, {529, 4.5, 3.0}, {537, 4.5, 3.0}, {545, 4.5, 3.0},         // ┺ ┲ ┳ ┼
        {541, 5.5, 3.0}, {549, 5.5, 3.0}, {553, 5.5, 3.0},                          // ╄ ╅ ┽
        // composite tie parts and hanging parts
        {413, 4.75, 4.125, "拟组件2∧", 3.0, 2.0},
        {462, 6.75, 4.125, "拟组件2∧", 4.0, 2.0},
        {507, 6.5, 5.0, "拟组件2∨", 2.0, 3.0},
        {554, 5.5, 4.0, "电灯1∧", 1.0, 1.0, BLOCK_B, POST_RIGHT},
    };
    // Rules keyed by number, so a case names the row it checks directly.
    std::map<int, const BlockPairRule*> table;
    for (const BlockPairRule& rule : blockPairRules()) table[rule.number] = &rule;
    for (const SizeCase& c : cases) {
        SCOPED_TRACE("rule " + std::to_string(c.rule));
        // A fresh table per case: 拟组件2 takes the case's tie-part size and 拟组件3 stands ready as the
        // 1.0 by 2.0 hanging part.
        CompositeTable composites("compositeTable");
        composites.append({"拟电源1", "*电源1∧*", 0, 1, 1, "*"});
        composites.append({"拟组件2", "电阻8∧-电阻9∧", 0, c.tieWidth, c.tieHeight, ""});
        composites.append({"拟组件3", "电阻8∧-电阻9∧", 0, 1.0, 2.0, ""});
        PairFeatures features;
        // Each of the six posts gets its own unit part, 电阻1 to 电阻6, numbered 1 + 3·block + post.
        for (int block = 0; block < 2; ++block)
            for (int x = 0; x < 3; ++x) features.hang[block][x] = "电阻" + std::to_string(1 + 3 * block + x) + "∧";
        if (c.compositeHangBlock >= 0) features.hang[c.compositeHangBlock][c.compositeHangPost] = "拟组件3∧";
        // Every third item of every form and post pair is the same text, so t1, t2 and M resolve
        // to the case's tie part whichever pairs the row names.
        for (auto& form : features.third)
            for (auto& row : form)
                for (std::string& item : row) item = c.tie;
        const std::string a = "变阻器1", b = "变阻器2";
        RuleScope scope(features, a, b, composites);
        scope.enter(*table.at(c.rule)->compiled);
        // Exact equality holds because every size and constant is a multiple of 0.125, which
        // binary doubles add without rounding.
        EXPECT_EQ(scope.real(table.at(c.rule)->compiled->width), c.width);
        EXPECT_EQ(scope.real(table.at(c.rule)->compiled->height), c.height);
    }
}

}  // namespace
}  // namespace tess
