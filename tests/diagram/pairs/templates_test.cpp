// The rows of the shared-node, middle-post and cross-connected classes
// (rules 67 to 328) against their templates: a second, independent writing
// of each class regenerates every row, and the table must mean the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/diagram/pairs/meaning.hpp"

namespace tess {
namespace {

// ---------------------------------------------------------------------------
// The templates.

struct Marks {
    // Each caller sets p and q to "○" or "●", and fill() puts them where a template has {p} and
    // {q}. Rows that leave a mark empty still get "○" for its primed placeholder, because other()
    // sends everything but "○" to "○". Only the ㄑ rows set r.
    std::string p, q, r;  // r: ㄑ's linked end post of B
    // F and S are the first and second block of the pair. The class D and ь rows also run with
    // them swapped, so that one template writes both (A, B) and (B, A).
    std::string F = "A", S = "B";
};

// Gives the opposite end mark, which is what the primed placeholders need: other("○") is "●", and
// any other text, "●" included, gives "○".
std::string other(const std::string& m) { return m == "○" ? "●" : "○"; }

// Fills {p} {p'} {q} {q'} {r} {r'} {F} {S}.
std::string fill(std::string t, const Marks& m) {
    // Each placeholder paired with its text. The primed ones take the opposite mark, so with p =
    // "○" the key {p} becomes "○" and {p'} becomes "●".
    const std::pair<std::string, std::string> keys[] = {
        {"{p'}", other(m.p)}, {"{q'}", other(m.q)}, {"{r'}", other(m.r)}, {"{p}", m.p},
        {"{q}", m.q},         {"{r}", m.r},         {"{F}", m.F},         {"{S}", m.S}};
    // Every occurrence of each key is replaced, and each search starts again at the front. The
    // loop ends because the callers only give marks and block names, which contain no placeholder.
    // For example, fill("joined(A{p}, B{q'})", {"○", "○"}) yields "joined(A○, B●)".
    for (const auto& [key, value] : keys)
        for (size_t at; (at = t.find(key)) != std::string::npos;) t.replace(at, key.size(), value);
    return t;
}

// The side pair: first word from the anchor, second from the end mark.
std::string sideOf(const std::string& first, const std::string& last) {
    // The result includes the surrounding quotes. sideOf("○", "●") gives "左+左" in quotes, and
    // sideOf("●", "○") gives "右+右".
    return "\"" + std::string(first == "○" ? "左" : "右") + "+" + (last == "○" ? "右" : "左") + "\"";
}

using Row = testing::TemplateRow;

// Renames all three posts of B to "", and every template row carries this call. Only the
// middle-post rows with the types с and ㄉ put it before A's call.
const std::string B_CALL = R"([B○ → "", B● → "", B◎ → ""])";

// Collects the rows and numbers them in the order add() is called. Reordering any loop or mark
// list in templateRows() therefore renumbers the rows after it, even when the set of rows stays
// the same.
struct Generator {
    // Rows in number order.
    std::vector<Row> rows;
    // The first row number. Rows 67 to 328 make 262 rows in all.
    int next = 67;

    // Substitutes the marks into the condition, structure, width, height and renames. The type and
    // the side are stored as given, because callers build the side with sideOf(). The last field
    // of the row is left empty.
    void add(const std::string& type, const Marks& m, const std::string& cond, const std::string& structure,
             const std::string& w, const std::string& h, const std::string& side, const std::string& renames) {
        // next++ hands out the current number and then advances it, so no two rows share a number.
        rows.push_back({next++, type, fill(cond, m), fill(structure, m), fill(w, m), fill(h, m), side,
                        fill(renames, m), ""});
    }
};

// Connection kinds of the middle-post classes.
enum Kind { DIRECT, ON_A, ON_B, BOTH };
// BOTH means a part sits on each side of the connection, so it counts for A here and for B below.
bool partOnA(Kind k) { return k == ON_A || k == BOTH; }
// Together with partOnA(), this decides which far or hang members and which part calls a row gets.
bool partOnB(Kind k) { return k == ON_B || k == BOTH; }

// The test of a connection between post x of A and post y of B.
std::string connection(Kind k, const std::string& x, const std::string& y) {
    // x and y are post marks, and each name is built by prefixing the block. For example,
    // connection(ON_A, "○", "◎") gives "meets(far(A○), B◎)".
    const std::string ax = "A" + x, by = "B" + y;
    switch (k) {
    // With no part between the posts, the two posts must be joined directly.
    case DIRECT: return "joined(" + ax + ", " + by + ")";
    // ON_A means the part hangs from A's post, so its far end must meet B's post.
    case ON_A: return "meets(far(" + ax + "), " + by + ")";
    // ON_B is the mirror case: A's post meets the far end of the part hanging from B's post.
    case ON_B: return "meets(" + ax + ", far(" + by + "))";
    // With parts on both sides, the two far ends must meet.
    case BOTH: return "meets(far(" + ax + "), far(" + by + "))";
    }
    // Reached only for a value outside the four kinds, and the empty string then adds an empty
    // test to the condition.
    return "";
}

// Wraps the text in double quotes without escaping anything inside it.
std::string lit(const std::string& text) { return "\"" + text + "\""; }

// Structure: A + "<anchor><c>" + each member + "<c>" + B + "<end>".
std::string structureOf(const std::string& c, const std::string& anchor, const std::vector<std::string>& members,
                        const std::string& end) {
    // Example: structureOf("н", "○", {"far(A{p})"}, "●") gives A + "○н" + far(A{p}) + "н" + B +
    // "●". The placeholders are left for fill().
    std::string s = "A + " + lit(anchor + c);
    // Each member is followed by its own literal holding the type, so n members add n literals.
    for (const std::string& member : members) s += " + " + member + " + " + lit(c);
    // The end mark closes the structure after B, and sideOf() reads the same mark for the second
    // word.
    return s + " + B + " + lit(end);
}

// Example: partCall("A{p}", "N∧") gives [hang(A{p}) → "", far(A{p}) → N∧], which clears the hang
// and renames the far end.
std::string partCall(const std::string& post, const std::string& farTo) {
    // farTo is pasted as given, so callers pass either a terminal such as N∧ or the quoted empty
    // string.
    return "[hang(" + post + ") → \"\", far(" + post + ") → " + farTo + "]";
}

// One middle-post type: its connection kinds and its size formulas, with the formulas still
// holding placeholders.
struct KindType {
    // The composite type letter, used as the row's type and as the separator literal in the
    // structure.
    const char* type;
    // first is connection 1, from Ap to B◎. second is connection 2, from Ap′ to B's other end
    // post.
    Kind first, second;
    // Width formula, filled by add().
    const char* width;
    // Height formula, filled by add().
    const char* height;
};

// Classes H and I: a middle post of A privately joined, or linked by a part,
// to an end post of B; connection 1 from Ap to B◎, connection 2 from Ap′ to
// B's other end post `end`.
void middleToEnd(Generator& g, bool linked, const std::vector<KindType>& types,
                 const std::vector<std::pair<const char*, const char*>>& order) {
    // Types form the outer loop and mark pairs the inner one, so each type fills order.size()
    // consecutive rows. Fifteen types times four pairs gives 60 rows per call: rows 137 to 196 for
    // class H and 197 to 256 for class I.
    for (const KindType& t : types) {
        for (const auto& [p, q] : order) {
            // These classes have no r, so it stays empty.
            Marks m{p, q, ""};
            // Class H: A◎ paired with Bq′, connection 2 ends at Bq.
            // Class I: A◎ linked to Bq, connection 2 ends at Bq′.
            const std::string end = linked ? other(q) : std::string(q);
            // The unlinked form ties A◎ to Bq′. The linked form needs a part hanging from A◎ whose
            // far end is Bq.
            std::string cond = linked ? R"(hang(A◎) ≠ "" and hang(B{q}) ≠ "" and hang(A◎) = far(B{q}))"
                                      : "paired(A◎, B{q'})";
            // Connection 2 starts at A's opposite end post, which is why other(p) is used, and
            // ends at the post chosen as end above.
            cond += " and " + connection(t.first, p, "◎") + " and " + connection(t.second, other(p), end);

            // The order of the members sets their order in the structure: the link part, then A's
            // parts, then B's parts.
            std::vector<std::string> members;
            // The link part between A◎ and Bq sits first, right after A's anchor literal.
            if (linked) members.push_back("hang(A◎)");
            // A part on A at connection 1 is entered by its far end.
            if (partOnA(t.first)) members.push_back("far(A{p})");
            // A part on A at connection 2 is entered by its hang.
            if (partOnA(t.second)) members.push_back("hang(A{p'})");
            // A part on B at connection 1 hangs from B◎ and is entered by its far end.
            if (partOnB(t.first)) members.push_back("far(B◎)");
            // A part on B at connection 2 hangs from B's end post and is entered by its hang.
            if (partOnB(t.second)) members.push_back("hang(B" + end + ")");

            // An A post keeps its terminal (N∧ or N∨) only when no part hangs from it. Otherwise
            // it is cleared, and the terminal moves to the far end of that part through the part
            // calls below.
            const std::string aCall = std::string("[A{p} → ") + (partOnA(t.first) ? "\"\"" : "N∧") +
                                      ", A{p'} → " + (partOnA(t.second) ? "\"\"" : "N∨") + ", A◎ → \"\"]";
            const bool bFirst = std::string(t.type) == (linked ? "ㄉ" : "с");
            // The rest list A's call first, then B's.
            std::string renames = bFirst ? B_CALL + " " + aCall : aCall + " " + B_CALL;
            // Each entry pairs an A post carrying a part with the terminal its far end takes.
            std::vector<std::pair<std::string, std::string>> aParts;  // post, new far
            // At connection 1 the far end takes N∧.
            if (partOnA(t.first)) aParts.push_back({"A{p}", "N∧"});
            // At connection 2 the far end takes N∨.
            if (partOnA(t.second)) aParts.push_back({"A{p'}", "N∨"});
            // When both parts exist and p is "●", the swap lists the call for A○ (Ap′) before the
            // call for A●. This keeps the part calls in post order rather than connection order.
            if (aParts.size() == 2 && std::string(p) == "●") std::swap(aParts[0], aParts[1]);
            // Each A part gets its own partCall, in the order fixed above.
            for (const auto& [post, to] : aParts) renames += " " + partCall(post, to);
            // Parts on B pass no terminal, so their far ends are cleared.
            if (partOnB(t.first)) renames += " " + partCall("B◎", "\"\"");
            // The part at connection 2 on B hangs from the end post chosen above.
            if (partOnB(t.second)) renames += " " + partCall("B" + end, "\"\"");
            // In the linked class the link part is cleared at both ends last.
            if (linked) renames += R"( [hang(A◎) → "", hang(B{q}) → ""])";

            // The size formulas name Bq for B's end post at connection 2
            // (class H) or for the linked post (class I).
            g.add(t.type, m, cond, structureOf(t.type, p, members, end), t.width, t.height, sideOf(p, end),
                  renames);
        }
    }
}

// One cross-connected type: its connection kinds, its rename calls written out in full, and its
// size formulas.
struct CrossType {
    const char* type;
    // Connection 2 has its own inline switch below, with A◎ as A's post.
    Kind first, second;  // connection 1: Ap to B◎; connection 2: A◎ to Bq
    // Chosen per type from posts0, postsM and postsP, depending on which A posts keep a terminal.
    const char* aCall;   // the call on A's posts
    // Written out whole for each type rather than derived from the kinds, since their order varies
    // by type.
    const char* parts;   // the calls on the parts
    // Width formula, filled by add().
    const char* width;
    // Height formula, filled by add().
    const char* height;
};

// Classes J and K: end posts Ap′ and Bq′ joined privately or by a link part,
// Ap crossed to B◎ and A◎ to Bq.
void crossed(Generator& g, bool linked, const std::vector<CrossType>& types) {
    // Four mark pairs per type, in this fixed order. Nine types per call gives 36 rows: 257 to 292
    // unlinked, then 293 to 328 linked.
    const std::pair<const char*, const char*> marks[] = {{"○", "●"}, {"○", "○"}, {"●", "●"}, {"●", "○"}};
    // Types form the outer loop, so each type's four rows are consecutive.
    for (const CrossType& t : types) {
        // p is A's anchor post at connection 1, and q is B's post at connection 2.
        for (const auto& [p, q] : marks) {
            // These classes have no r, so it stays empty.
            Marks m{p, q, ""};
            // The joined pair here is the opposite end posts Ap′ and Bq′, paired directly or
            // through a link part.
            std::string cond = linked ? R"(hang(A{p'}) ≠ "" and hang(B{q'}) ≠ "" and hang(A{p'}) = far(B{q'}))"
                                      : "paired(A{p'}, B{q'})";
            // Connection 1 reuses connection() from Ap to B◎.
            cond += " and " + connection(t.first, p, "◎");
            // connection 2 runs from A◎ to Bq: written with A's post first.
            const std::string a2 = "A◎", b2 = std::string("B") + q;
            // Gives the same four forms as connection(), with A◎ and Bq as the posts.
            switch (t.second) {
            // With no part, A◎ and Bq are joined directly.
            case DIRECT: cond += " and joined(" + a2 + ", " + b2 + ")"; break;
            // ON_A: the part hangs from A◎ and its far end meets Bq.
            case ON_A: cond += " and meets(far(" + a2 + "), " + b2 + ")"; break;
            // ON_B: A◎ meets the far end of the part hanging from Bq.
            case ON_B: cond += " and meets(" + a2 + ", far(" + b2 + "))"; break;
            // BOTH: the two far ends meet.
            case BOTH: cond += " and meets(far(" + a2 + "), far(" + b2 + "))"; break;
            }
            // Member order: the link part, then A's parts, then B's parts. This order fixes the
            // structure.
            std::vector<std::string> members;
            // The link part between the opposite end posts leads.
            if (linked) members.push_back("hang(A{p'})");
            // A part at connection 1 on A is entered by its far end.
            if (partOnA(t.first)) members.push_back("far(A{p})");
            // A part at connection 2 on A hangs from A◎.
            if (partOnA(t.second)) members.push_back("hang(A◎)");
            // A part at connection 1 on B hangs from B◎.
            if (partOnB(t.first)) members.push_back("far(B◎)");
            // A part at connection 2 on B hangs from Bq.
            if (partOnB(t.second)) members.push_back("hang(B{q})");
            // The structure ends with q, and the side is read from p and q. The renames run A's
            // call, then B's, then the parts.
            g.add(t.type, m, cond, structureOf(t.type, p, members, q), t.width, t.height, sideOf(p, q),
                  std::string(t.aCall) + " " + B_CALL + " " + t.parts);
        }
    }
}

// Builds all 262 rows in number order. The order of the blocks below fixes every row's number.
std::vector<Row> templateRows() {
    // One generator runs through every class, so row numbers carry on from block to block.
    Generator g;
    using P = std::pair<const char*, const char*>;
    // The default order of mark pairs. Blocks that list their own order number their rows
    // differently.
    const std::vector<P> pq4 = {{"○", "●"}, {"○", "○"}, {"●", "●"}, {"●", "○"}};

    // Class D: two shared nodes and a private junction.
    for (const auto& [F, S] : {P{"A", "B"}, P{"B", "A"}})
        for (const auto& [p, q] : {P{"○", "●"}, P{"○", "○"}, P{"●", "○"}, P{"●", "●"}}) {
            // Rows 67 to 74: four rows with A first, then four with F and S swapped.
            Marks m{p, q, "", F, S};
            // For F = A, p = "○" and q = "●" this gives row 67, whose condition reads joined(A○,
            // B◎) and joined(A●, B●) and paired(A◎, B○).
            g.add("м", m, "joined({F}{p}, {S}◎) and joined({F}{p'}, {S}{q}) and paired({F}◎, {S}{q'})",
                  "{F} + \"{p}м\" + {S} + \"{q}\"", "W({F}) + W({S}) + 0.5", "H({F}) + H({S}) + 0.125",
                  sideOf(p, q), R"([{F}{p} → N∧, {F}{p'} → N∨, {F}◎ → ""] [{S}○ → "", {S}● → "", {S}◎ → ""])");
        }
    // Rows 75 to 78.
    for (const auto& [p, q] : pq4)
        g.add("ㄊ", Marks{p, q, ""}, "joined(A{p}, B◎) and joined(A◎, B{q}) and paired(A{p'}, B{q'})",
              "A + \"{p}ㄊ\" + B + \"{q}\"", "W(A) + W(B) + 0.5", "max(H(A), H(B)) + 0.25", sideOf(p, q),
              R"([A{p} → N∧, A{p'} → "", A◎ → N∨] )" + B_CALL);

    // Class E: two shared nodes and a link part.
    for (const char* q : {"●", "○"})
        g.add("ё", Marks{"○", q, ""},
              R"(hang(A◎) ≠ "" and joined(A○, B{q'}) and joined(A●, B{q}) and far(A◎) = hang(B◎))",
              "A + \"○ё\" + hang(A◎) + \"ё\" + B + \"{q}\"", "W(A) + W(part(hang(A◎))) + W(B) + 0.5",
              "H(A) + H(part(hang(A◎))) + H(B)", sideOf("○", q),
              R"([A○ → N∧, A● → N∨, A◎ → ""] )" + B_CALL + R"( [hang(A◎) → "", hang(B◎) → ""])");
    // Rows 81 to 88, after the two ё rows 79 and 80. As in class D, the (B, A) order follows the
    // (A, B) order.
    for (const auto& [F, S] : {P{"A", "B"}, P{"B", "A"}})
        for (const auto& [p, q] : pq4)
            g.add("ь", Marks{p, q, "", F, S},
                  R"(hang({F}◎) ≠ "" and joined({F}{p}, {S}◎) and joined({F}{p'}, {S}{q}) and far({F}◎) = hang({S}{q'}))",
                  "{F} + \"{p}ь\" + hang({F}◎) + \"ь\" + {S} + \"{q}\"",
                  "W({F}) + W(part(hang({F}◎))) + W({S}) + 0.5",
                  "H({F}) + max(H(part(hang({F}◎))), H({S})) + 0.125", sideOf(p, q),
                  R"([{F}{p} → N∧, {F}{p'} → N∨, {F}◎ → ""] [{S}○ → "", {S}● → "", {S}◎ → ""] [hang({F}◎) → "", hang({S}{q'}) → ""])");
    // Rows 89 to 92. Here the second mark is r, not q, and the side is built from p and r.
    for (const auto& [p, r] : pq4)
        g.add("ㄑ", Marks{p, "", r},
              R"(hang(A{p}) ≠ "" and joined(A◎, B{r'}) and joined(A{p'}, B◎) and far(A{p}) = hang(B{r}))",
              "A + \"◎ㄑ\" + far(A{p}) + \"ㄑ\" + B + \"◎\"", "W(A) + W(part(hang(A{p}))) + W(B) + 0.5",
              "max(H(A), H(part(hang(A{p}))), H(B)) + 0.25", sideOf(p, r),
              R"([A◎ → N∧, A{p'} → N∨, A{p} → ""] )" + B_CALL + R"( [hang(A{p}) → "", hang(B{r}) → ""])");
    // Rows 93 to 96, with a pair order that differs from pq4.
    for (const auto& [p, q] : {P{"○", "●"}, P{"●", "○"}, P{"○", "○"}, P{"●", "●"}})
        g.add("ω", Marks{p, q, ""},
              R"(hang(A{p}) ≠ "" and joined(A◎, B◎) and joined(A{p'}, B{q}) and far(A{p}) = hang(B{q'}))",
              "A + \"◎ω\" + hang(A{p}) + \"ω\" + B + \"{q}\"", "max(W(A), W(part(hang(A{p})))) + W(B) + 0.75",
              "H(A) + max(H(part(hang(A{p}))), H(B)) + 0.25", sideOf(p, q),
              R"([A◎ → N∧, A{p'} → N∨, A{p} → ""] )" + B_CALL + R"( [hang(A{p}) → "", hang(B{q'}) → ""])");

    // Classes F and G: the middle posts paired, or linked by a part.
    const std::string all3 = R"([A○ → "", A● → "", A◎ → ""] )" + B_CALL;
    // Clears A's anchor post and gives Ap′ the N∨ terminal. B_CALL follows.
    const std::string keepP = R"([A{p} → "", A{p'} → N∨, A◎ → ""] )" + B_CALL;
    // Clears the link part between the middle posts. It is added only to linked rows.
    const std::string link = R"( [hang(A◎) → "", hang(B◎) → ""])";
    // Moves N∧ to the far end of the part hanging from Ap.
    const std::string onAp = R"( [hang(A{p}) → "", far(A{p}) → N∧])";
    // Moves N∨ to the far end of the part hanging from Ap′.
    const std::string onAp2 = R"( [hang(A{p'}) → "", far(A{p'}) → N∨])";
    // Used where p is fixed at "○": the parts on A○ and A● take N∧ and N∨.
    const std::string onA12 = R"( [hang(A○) → "", far(A○) → N∧] [hang(A●) → "", far(A●) → N∨])";
    // The unpaired pass makes rows 97 to 116. The linked pass makes rows 117 to 136.
    for (bool linked : {false, true}) {
        // Every row of the pass starts with this test of the middle posts.
        const std::string head = linked ? R"(hang(A◎) ≠ "" and far(A◎) = hang(B◎) and )" : "paired(A◎, B◎) and ";
        // In linked rows the link part comes first among the members, followed by the {c} literal
        // that body() fills.
        const std::string m0 = linked ? "hang(A◎) + \"{c}\" + " : "";
        // Picks the type letter: t when unlinked, c1 when linked.
        auto c = [&](const char* t, const char* c1) { return std::string(linked ? c1 : t); };
        // Puts the type into the {c} slots. fill() does not know {c}, so this happens before
        // add().
        auto body = [&](const std::string& type, const std::string& s) {
            std::string out = s;
            // 3 is the length of "{c}". The search restarts each time and ends because the type
            // letter contains no "{c}".
            for (size_t at; (at = out.find("{c}")) != std::string::npos;) out.replace(at, 3, type);
            return out;
        };
        // а / ж
        std::string t = c("а", "ж");
        // Four rows per pass.
        for (const auto& [p, q] : pq4)
            g.add(t, Marks{p, q, ""}, head + "meets(far(A{p}), B{q'}) and joined(A{p'}, B{q})",
                  body(t, "A + \"{p}{c}\" + " + m0 + "far(A{p}) + \"{c}\" + B + \"{q}\""),
                  linked ? "W(part(hang(A{p}))) + W(A) + W(B) + W(part(hang(A◎))) + 0.5"
                         : "W(part(hang(A{p}))) + max(W(A), W(B)) + 0.5",
                  linked ? "max(H(part(hang(A{p}))), H(A)) + H(B) + H(part(hang(A◎)))"
                         : "max(H(part(hang(A{p}))), H(A)) + H(B)",
                  sideOf(p, q), keepP + onAp + (linked ? link : ""));
        // б / з
        t = c("б", "з");
        // p is fixed at "○", so only two rows per pass, with q = "●" first.
        for (const char* q : {"●", "○"})
            g.add(t, Marks{"○", q, ""}, head + "meets(far(A○), B{q'}) and meets(far(A●), B{q})",
                  body(t, "A + \"○{c}\" + " + m0 + "far(A○) + \"{c}\" + hang(A●) + \"{c}\" + B + \"{q}\""),
                  linked ? "W(part(hang(A○))) + W(A) + max(W(part(hang(A●))), W(part(hang(A◎))) + W(B)) + 0.5"
                         : "W(part(hang(A○))) + max(W(A), W(B)) + W(part(hang(A●))) + 0.5",
                  linked ? "max(H(part(hang(A○))), H(part(hang(A●))), H(A)) + H(B) + H(part(hang(A◎)))"
                         : "max(H(part(hang(A○))), H(part(hang(A●))), H(A)) + H(B)",
                  sideOf("○", q), all3 + onA12 + (linked ? link : ""));
        // в / и
        t = c("в", "и");
        // Four rows per pass.
        for (const auto& [p, q] : pq4)
            g.add(t, Marks{p, q, ""}, head + "meets(far(A{p}), far(B{q'})) and joined(A{p'}, B{q})",
                  body(t, "A + \"{p}{c}\" + " + m0 + "far(A{p}) + \"{c}\" + far(B{q'}) + \"{c}\" + B + \"{q}\""),
                  linked ? "max(W(part(hang(A{p}))) + W(A), W(part(hang(B{q'})))) + W(part(hang(A◎))) + W(B) + 0.5"
                         : "max(W(part(hang(A{p}))), W(part(hang(B{q'})))) + max(W(A), W(B)) + 0.5",
                  linked ? "max(H(part(hang(A{p}))), H(A)) + H(part(hang(A◎))) + max(H(part(hang(B{q'}))), H(B))"
                         : "max(H(part(hang(A{p}))), H(A)) + max(H(part(hang(B{q'}))), H(B))",
                  sideOf(p, q), keepP + onAp + (linked ? link : "") + R"( [hang(B{q'}) → "", far(B{q'}) → ""])");
        // г / й
        t = c("г", "й");
        // Four rows per pass. The unlinked rows clear every A post and give N∨ to the far end of
        // B's part instead.
        for (const auto& [p, q] : pq4)
            g.add(t, Marks{p, q, ""}, head + "meets(far(A{p}), B{q'}) and meets(A{p'}, far(B{q}))",
                  body(t, "A + \"{p}{c}\" + " + m0 + "far(A{p}) + \"{c}\" + hang(B{q}) + \"{c}\" + B + \"{q}\""),
                  linked ? "W(part(hang(A{p}))) + W(A) + W(B) + W(part(hang(A◎))) + W(part(hang(B{q}))) + 0.5"
                         : "W(part(hang(A{p}))) + max(W(A), W(B)) + W(part(hang(B{q}))) + 0.5",
                  linked ? "max(H(part(hang(A{p}))), H(A)) + H(part(hang(A◎))) + max(H(B), H(part(hang(B{q}))))"
                         : "max(H(part(hang(A{p}))), H(A)) + max(H(B), H(part(hang(B{q}))))",
                  sideOf(p, q),
                  linked ? keepP + onAp + link + R"( [hang(B{q}) → "", far(B{q}) → ""])"
                         : all3 + onAp + R"( [hang(B{q}) → "", far(B{q}) → N∨])");
        // д / к
        t = c("д", "к");
        // The unlinked pass uses its own pair order, so rows with the same marks get different
        // positions in the two passes.
        for (const auto& [p, q] : linked ? pq4 : std::vector<P>{{"○", "●"}, {"●", "○"}, {"○", "○"}, {"●", "●"}})
            g.add(t, Marks{p, q, ""}, head + "meets(far(A{p}), far(B{q'})) and meets(far(A{p'}), B{q})",
                  body(t, "A + \"{p}{c}\" + " + m0 +
                              "far(A{p}) + \"{c}\" + hang(A{p'}) + \"{c}\" + far(B{q'}) + \"{c}\" + B + \"{q}\""),
                  linked ? "max(W(part(hang(A{p}))) + W(A), W(part(hang(B{q'})))) + max(W(B) + W(part(hang(A◎))), "
                           "W(part(hang(A{p'})))) + 0.5"
                         : "max(W(part(hang(A{p}))), W(part(hang(B{q'})))) + max(W(A), W(B)) + W(part(hang(A{p'}))) + 0.5",
                  linked ? "max(H(part(hang(A○))), H(part(hang(A●))), H(A)) + H(part(hang(A◎))) + max(H(B), "
                           "H(part(hang(B{q'}))))"
                         : "max(H(part(hang(A○))), H(part(hang(A●))), H(A)) + max(H(B), H(part(hang(B{q'}))))",
                  sideOf(p, q),
                  all3 + onAp + onAp2 + R"( [hang(B{q'}) → "", far(B{q'}) → ""])" + (linked ? link : ""));
        // е / л
        t = c("е", "л");
        // p is fixed at "○", so two rows per pass.
        for (const char* q : {"●", "○"})
            g.add(t, Marks{"○", q, ""}, head + "meets(far(A○), far(B{q'})) and meets(far(A●), far(B{q}))",
                  body(t, "A + \"○{c}\" + " + m0 +
                              "far(A○) + \"{c}\" + hang(A●) + \"{c}\" + far(B{q'}) + \"{c}\" + hang(B{q}) + \"{c}\" + "
                              "B + \"{q}\""),
                  linked ? "max(W(part(hang(A○))) + W(A), W(part(hang(B{q'})))) + max(W(part(hang(A●))), "
                           "W(part(hang(A◎))) + W(B) + W(part(hang(B{q})))) + 0.5"
                         : "max(W(part(hang(A○))), W(part(hang(B{q'})))) + max(W(A), W(B)) + "
                           "max(W(part(hang(A●))), W(part(hang(B{q})))) + 0.5",
                  linked ? "max(H(part(hang(A○))), H(part(hang(A●))), H(A)) + H(part(hang(A◎))) + "
                           "max(H(part(hang(B○))), H(part(hang(B●))), H(B))"
                         : "max(H(part(hang(A○))), H(part(hang(A●))), H(A)) + max(H(part(hang(B○))), "
                           "H(part(hang(B●))), H(B))",
                  sideOf("○", q),
                  all3 + onA12 + R"( [hang(B○) → "", far(B○) → ""] [hang(B●) → "", far(B●) → ""])" +
                      (linked ? link : ""));
    }

    // Class H: A◎ paired with an end post of B. Bq is B's post at connection 2.
    middleToEnd(
        g, false,
        {
            {"н", ON_A, DIRECT, "W(part(hang(A{p}))) + W(A) + W(B) + 0.5",
             "max(H(part(hang(A{p}))), H(A)) + H(B) + 0.125"},
            {"о", DIRECT, ON_A, "max(W(part(hang(A{p'}))), W(B)) + W(A) + 0.5",
             "max(H(part(hang(A{p'}))), H(A)) + H(B) + 0.125"},
            {"п", ON_B, DIRECT, "max(W(part(hang(B◎))), W(A)) + W(B) + 0.5", "H(part(hang(B◎))) + H(A) + H(B)"},
            {"р", DIRECT, ON_B, "W(A) + W(B) + W(part(hang(B{q}))) + 0.5",
             "H(A) + max(H(part(hang(B{q}))), H(B)) + 0.125"},
            {"с", ON_A, ON_A, "W(part(hang(A{p}))) + W(A) + max(W(part(hang(A{p'}))), W(B)) + 0.5",
             "max(H(part(hang(A○))), H(A), H(part(hang(A●)))) + H(B) + 0.125"},
            {"т", BOTH, DIRECT, "max(W(part(hang(B◎))), W(part(hang(A{p}))) + W(A)) + W(B) + 0.5",
             "max(H(part(hang(A{p}))), H(A)) + H(part(hang(B◎))) + H(B)"},
            {"у", ON_A, ON_B, "W(part(hang(A{p}))) + W(A) + W(B) + W(part(hang(B{q}))) + 0.5",
             "max(H(part(hang(A{p}))), H(A)) + max(H(part(hang(B{q}))), H(B)) + 0.125"},
            {"ф", ON_B, ON_A, "max(W(A), W(part(hang(B◎)))) + max(W(part(hang(A{p'}))), W(B)) + 0.5",
             "max(H(part(hang(A{p'}))), H(A)) + H(part(hang(B◎))) + H(B)"},
            {"х", DIRECT, BOTH, "W(A) + max(W(part(hang(A{p'}))), W(B) + W(part(hang(B{q})))) + 0.5",
             "max(H(A), H(part(hang(A{p'})))) + max(H(B), H(part(hang(B{q})))) + 0.125"},
            {"ц", ON_B, ON_B, "max(W(A), W(part(hang(B◎)))) + W(B) + W(part(hang(B{q}))) + 0.5",
             "H(A) + H(part(hang(B◎))) + max(H(B), H(part(hang(B{q}))))"},
            {"ч", BOTH, ON_A, "max(W(part(hang(A{p}))) + W(A), W(part(hang(B◎)))) + max(W(B), W(part(hang(A{p'})))) + 0.5",
             "max(H(A), H(part(hang(A○))), H(part(hang(A●)))) + H(part(hang(B◎))) + H(B)"},
            {"ш", ON_A, BOTH, "W(part(hang(A{p}))) + W(A) + max(W(part(hang(A{p'}))), W(B) + W(part(hang(B{q})))) + 0.5",
             "max(H(A), H(part(hang(A○))), H(part(hang(A●)))) + max(H(B), H(part(hang(B{q})))) + 0.125"},
            {"щ", BOTH, ON_B, "max(W(part(hang(A{p}))) + W(A), W(part(hang(B◎)))) + W(B) + W(part(hang(B{q}))) + 0.5",
             "max(H(A), H(part(hang(A{p})))) + H(part(hang(B◎))) + max(H(B), H(part(hang(B{q}))))"},
            {"ъ", ON_B, BOTH, "max(W(A), W(part(hang(B◎)))) + max(W(part(hang(A{p'}))), W(B) + W(part(hang(B{q})))) + 0.5",
             "max(H(A), H(part(hang(A{p'})))) + H(part(hang(B◎))) + max(H(B), H(part(hang(B{q}))))"},
            {"ы", BOTH, BOTH,
             "max(W(part(hang(A{p}))) + W(A), W(part(hang(B◎)))) + max(W(part(hang(A{p'}))), W(B) + W(part(hang(B{q})))) + 0.5",
             "max(H(A), H(part(hang(A○))), H(part(hang(A●)))) + H(part(hang(B◎))) + max(H(B), H(part(hang(B{q}))))"},
        },
        pq4);

    // Class I: A◎ linked to Bq; B's post at connection 2 is Bq′.
    middleToEnd(
        g, true,
        {
            {"э", ON_A, DIRECT, "W(part(hang(A{p}))) + W(A) + W(part(hang(B{q}))) + W(B) + 0.5",
             "max(H(part(hang(A{p}))), H(A)) + max(H(part(hang(B{q}))), H(B)) + 0.125"},
            {"ю", DIRECT, ON_A, "W(A) + max(W(part(hang(A{p'}))), W(B) + W(part(hang(B{q})))) + 0.5",
             "max(H(part(hang(A{p'}))), H(A)) + max(H(part(hang(B{q}))), H(B)) + 0.125"},
            {"я", ON_B, DIRECT, "max(W(part(hang(B◎))), W(A)) + W(part(hang(B{q}))) + W(B) + 0.5",
             "H(part(hang(B◎))) + H(A) + max(H(part(hang(B{q}))), H(B))"},
            {"ㄅ", DIRECT, ON_B, "W(A) + W(B) + W(part(hang(B{q}))) + W(part(hang(B{q'}))) + 0.5",
             "H(A) + max(H(part(hang(B{q}))), H(B), H(part(hang(B{q'})))) + 0.125"},
            {"ㄉ", ON_A, ON_A, "W(part(hang(A{p}))) + W(A) + max(W(part(hang(A{p'}))), W(part(hang(B{q}))) + W(B)) + 0.5",
             "max(H(part(hang(A{p}))), H(A), H(part(hang(A{p'})))) + max(H(B), H(part(hang(B{q})))) + 0.125"},
            {"ˇ", BOTH, DIRECT, "max(W(part(hang(B◎))), W(part(hang(A{p}))) + W(A)) + W(part(hang(B{q}))) + W(B) + 0.5",
             "max(H(part(hang(A{p}))), H(A)) + H(part(hang(B◎))) + max(H(part(hang(B{q}))), H(B))"},
            {"ˋ", ON_A, ON_B,
             "W(part(hang(A{p}))) + W(A) + W(part(hang(B{q}))) + W(B) + W(part(hang(B{q'}))) + 0.5",
             "max(H(part(hang(A{p}))), H(A)) + max(H(part(hang(B{q}))), H(B), H(part(hang(B{q'})))) + 0.125"},
            {"ㄓ", ON_B, ON_A, "max(W(A), W(part(hang(B◎)))) + max(W(part(hang(A{p'}))), W(part(hang(B{q}))) + W(B)) + 0.5",
             "max(H(part(hang(A{p'}))), H(A)) + H(part(hang(B◎))) + max(H(part(hang(B{q}))), H(B))"},
            {"ˊ", DIRECT, BOTH,
             "W(A) + max(W(part(hang(A{p'}))), W(part(hang(B{q}))) + W(B) + W(part(hang(B{q'})))) + 0.5",
             "max(H(A), H(part(hang(A{p'})))) + max(H(B), H(part(hang(B{q}))), H(part(hang(B{q'})))) + 0.125"},
            {"˙", ON_B, ON_B, "max(W(A), W(part(hang(B◎)))) + W(part(hang(B{q}))) + W(B) + W(part(hang(B{q'}))) + 0.5",
             "H(A) + H(part(hang(B◎))) + max(H(B), H(part(hang(B{q}))), H(part(hang(B{q'}))))"},
            {"ㄚ", BOTH, ON_A,
             "max(W(part(hang(A{p}))) + W(A), W(part(hang(B◎)))) + max(W(part(hang(A{p'}))), W(B) + W(part(hang(B{q})))) + 0.5",
             "max(H(A), H(part(hang(A{p}))), H(part(hang(A{p'})))) + H(part(hang(B◎))) + max(H(B), H(part(hang(B{q}))))"},
            {"ㄞ", ON_A, BOTH,
             "W(part(hang(A{p}))) + W(A) + max(W(part(hang(A{p'}))), W(part(hang(B{q}))) + W(B) + W(part(hang(B{q'})))) + 0.5",
             "max(H(A), H(part(hang(A{p}))), H(part(hang(A{p'})))) + max(H(B), H(part(hang(B{q}))), H(part(hang(B{q'})))) + 0.125"},
            {"ㄢ", BOTH, ON_B,
             "max(W(part(hang(A{p}))) + W(A), W(part(hang(B◎)))) + W(part(hang(B{q}))) + W(B) + W(part(hang(B{q'}))) + 0.5",
             "max(H(A), H(part(hang(A{p})))) + H(part(hang(B◎))) + max(H(B), H(part(hang(B{q}))), H(part(hang(B{q'}))))"},
            {"ㄦ", ON_B, BOTH,
             "max(W(A), W(part(hang(B◎)))) + max(W(part(hang(A{p'}))), W(part(hang(B{q}))) + W(B) + W(part(hang(B{q'})))) + 0.5",
             "max(H(A), H(part(hang(A{p'})))) + H(part(hang(B◎))) + max(H(B), H(part(hang(B{q}))), H(part(hang(B{q'}))))"},
            {"ㄆ", BOTH, BOTH,
             "max(W(part(hang(A{p}))) + W(A), W(part(hang(B◎)))) + max(W(part(hang(A{p'}))), W(part(hang(B{q}))) + W(B) + "
             "W(part(hang(B{q'})))) + 0.5",
             "max(H(A), H(part(hang(A{p}))), H(part(hang(A{p'})))) + H(part(hang(B◎))) + max(H(B), H(part(hang(B{q}))), "
             "H(part(hang(B{q'}))))"},
        },
        {{"○", "○"}, {"○", "●"}, {"●", "○"}, {"●", "●"}});

    // Classes J and K: cross-connected pairs.
    const char* posts0 = R"([A○ → "", A● → "", A◎ → ""])";
    // Ap and Ap′ are cleared while A◎ keeps N∨. Used when only connection 1 has a part on A.
    const char* postsM = R"([A{p} → "", A{p'} → "", A◎ → N∨])";
    // Ap keeps N∧ and the others are cleared. Used when only connection 2 has a part on A.
    const char* postsP = R"([A{p} → N∧, A{p'} → "", A◎ → ""])";
    // Rows 257 to 292, nine types of four rows each.
    crossed(g, false,
            {
                {"ㄍ", ON_A, DIRECT, postsM, R"([hang(A{p}) → "", far(A{p}) → N∧])",
                 "W(part(hang(A{p}))) + W(A) + W(B) + 0.5", "max(H(part(hang(A{p}))), H(A), H(B)) + 0.25"},
                {"ㄐ", DIRECT, ON_A, postsP, R"([hang(A◎) → "", far(A◎) → N∨])",
                 "W(A) + max(W(part(hang(A◎))), W(B)) + 0.5", "max(H(A), H(B)) + H(part(hang(A◎))) + 0.125"},
                {"ㄔ", ON_A, ON_A, posts0, R"([hang(A{p}) → "", far(A{p}) → N∧] [hang(A◎) → "", far(A◎) → N∨])",
                 "W(part(hang(A{p}))) + W(A) + max(W(part(hang(A◎))), W(B)) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(B)) + H(part(hang(A◎))) + 0.125"},
                {"ㄗ", BOTH, DIRECT, postsM, R"([hang(A{p}) → "", far(A{p}) → N∧] [hang(B◎) → "", far(B◎) → ""])",
                 "max(W(part(hang(A{p}))) + W(A), W(part(hang(B◎)))) + W(B) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(B)) + H(part(hang(B◎))) + 0.125"},
                {"ㄧ", ON_A, ON_B, posts0, R"([hang(A{p}) → "", far(A{p}) → N∧] [hang(B{q}) → "", far(B{q}) → N∨])",
                 "W(part(hang(A{p}))) + W(A) + W(B) + W(part(hang(B{q}))) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(B), H(part(hang(B{q})))) + 0.25"},
                {"ㄛ", ON_B, ON_A, posts0, R"([hang(A◎) → "", far(A◎) → N∨] [hang(B◎) → "", far(B◎) → N∧])",
                 "max(W(part(hang(A◎))), W(B)) + max(W(part(hang(B◎))), W(A)) + 0.5",
                 "max(H(A), H(B)) + H(part(hang(A◎))) + H(part(hang(B◎)))"},
                {"ㄣ", BOTH, ON_A, posts0,
                 R"([hang(A{p}) → "", far(A{p}) → ""] [hang(A◎) → "", far(A◎) → N∨] [hang(B◎) → "", far(B◎) → N∧])",
                 "max(W(part(hang(A◎))), W(B)) + max(W(part(hang(B◎))), W(A) + W(part(hang(A{p})))) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(B)) + H(part(hang(A◎))) + H(part(hang(B◎)))"},
                {"ㄇ", ON_A, BOTH, posts0,
                 R"([hang(B{q}) → "", far(B{q}) → ""] [hang(A{p}) → "", far(A{p}) → N∧] [hang(A◎) → "", far(A◎) → N∨])",
                 "W(part(hang(A{p}))) + W(A) + max(W(part(hang(A◎))), W(B) + W(part(hang(B{q})))) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(B), H(part(hang(B{q})))) + H(part(hang(A◎))) + 0.125"},
                {"ㄋ", BOTH, BOTH, posts0,
                 R"([hang(A{p}) → "", far(A{p}) → ""] [hang(B{q}) → "", far(B{q}) → ""] [hang(A◎) → "", far(A◎) → N∨] [hang(B◎) → "", far(B◎) → N∧])",
                 "max(W(part(hang(A◎))), W(B) + W(part(hang(B{q})))) + max(W(part(hang(B◎))), W(A) + W(part(hang(A{p})))) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(B), H(part(hang(B{q})))) + H(part(hang(A◎))) + H(part(hang(B◎)))"},
            });
    // The call that clears the link part hanging from Ap′.
    const std::string linkCall = R"([hang(A{p'}) → "", far(A{p'}) → ""] )";
    // Clears parts on both A○ and A● without naming p. Used where the link call is written without
    // a placeholder.
    const std::string nearLink = R"([hang(A●) → "", far(A●) → ""] [hang(A○) → "", far(A○) → ""] )";
    // The part calls of the nine linked cross types, indexed in the same order as the types below.
    const std::vector<std::string> kParts = {
        linkCall + R"([hang(A{p}) → "", far(A{p}) → N∧])",
        linkCall + R"([hang(A◎) → "", far(A◎) → N∨])",
        linkCall + R"([hang(A{p}) → "", far(A{p}) → N∧] [hang(A◎) → "", far(A◎) → N∨])",
        linkCall + R"([hang(A{p}) → "", far(A{p}) → N∧] [hang(B◎) → "", far(B◎) → ""])",
        linkCall + R"([hang(A{p}) → "", far(A{p}) → N∧] [hang(B{q}) → "", far(B{q}) → ""])",
        linkCall + R"([hang(B◎) → "", far(B◎) → N∧] [hang(A◎) → "", far(A◎) → N∨])",
        nearLink + R"([hang(B◎) → "", far(B◎) → N∧] [hang(A◎) → "", far(A◎) → N∨])",
        R"([hang(A{p}) → "", far(A{p}) → N∧] )" + linkCall +
            R"([hang(A◎) → "", far(A◎) → N∨] [hang(B{q}) → "", far(B{q}) → ""])",
        nearLink + R"([hang(B{q}) → "", far(B{q}) → ""] [hang(B◎) → "", far(B◎) → N∧] [hang(A◎) → "", far(A◎) → N∨])",
    };
    // Rows 293 to 328, the last block. c_str() points into kParts, which stays alive until the
    // call returns.
    crossed(g, true,
            {
                {"ㄕ", ON_A, DIRECT, postsM, kParts[0].c_str(),
                 "W(part(hang(A{p}))) + W(A) + W(part(hang(A{p'}))) + W(B) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(part(hang(A{p'}))), H(B)) + 0.25"},
                {"ㄘ", DIRECT, ON_A, postsP, kParts[1].c_str(),
                 "W(A) + max(W(part(hang(A◎))), W(part(hang(A{p'}))) + W(B)) + 0.5",
                 "max(H(A), H(part(hang(A{p'}))), H(B)) + H(part(hang(A◎))) + 0.125"},
                {"ㄨ", ON_A, ON_A, posts0, kParts[2].c_str(),
                 "W(part(hang(A{p}))) + W(A) + max(W(part(hang(A◎))), W(part(hang(A{p'}))) + W(B)) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(part(hang(A{p'}))), H(B)) + H(part(hang(A◎))) + 0.125"},
                {"ㄜ", BOTH, DIRECT, postsM, kParts[3].c_str(),
                 "max(W(part(hang(A{p}))) + W(A), W(part(hang(B◎)))) + W(part(hang(A{p'}))) + W(B) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(part(hang(A{p'}))), H(B)) + H(part(hang(B◎))) + 0.125"},
                {"ㄠ", ON_A, ON_B, postsM, kParts[4].c_str(),
                 "W(part(hang(A{p}))) + W(A) + W(part(hang(A{p'}))) + W(B) + W(part(hang(B{q}))) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(part(hang(A{p'}))), H(B), H(part(hang(B{q})))) + 0.25"},
                {"ㄤ", ON_B, ON_A, posts0, kParts[5].c_str(),
                 "max(W(part(hang(B◎))), W(A)) + max(W(part(hang(A◎))), W(part(hang(A{p'}))) + W(B)) + 0.5",
                 "max(H(A), H(part(hang(A{p'}))), H(B)) + H(part(hang(A◎))) + H(part(hang(B◎)))"},
                {"ㄈ", BOTH, ON_A, posts0, kParts[6].c_str(),
                 "max(W(part(hang(B◎))), W(A) + W(part(hang(A{p})))) + max(W(part(hang(A◎))), W(part(hang(A{p'}))) + W(B)) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(part(hang(A{p'}))), H(B)) + H(part(hang(A◎))) + H(part(hang(B◎)))"},
                {"ㄌ", ON_A, BOTH, posts0, kParts[7].c_str(),
                 "W(A) + W(part(hang(A{p}))) + max(W(part(hang(A◎))), W(part(hang(A{p'}))) + W(B) + W(part(hang(B{q})))) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(part(hang(A{p'}))), H(B), H(part(hang(B{q})))) + H(part(hang(A◎))) + 0.125"},
                {"ㄏ", BOTH, BOTH, posts0, kParts[8].c_str(),
                 "max(W(part(hang(B◎))), W(A) + W(part(hang(A{p})))) + max(W(part(hang(A◎))), W(part(hang(A{p'}))) + W(B) + "
                 "W(part(hang(B{q})))) + 0.5",
                 "max(H(part(hang(A{p}))), H(A), H(part(hang(A{p'}))), H(B), H(part(hang(B{q})))) + H(part(hang(A◎))) + "
                 "H(part(hang(B◎)))"},
            });
    // Returned in number order from 67 to 328.
    return g.rows;
}

// Checks that the generated rows and the rule table mean the same thing.
TEST(BlockPairRules, SharedNodeMiddlePostAndCrossRowsFollowTheirTemplates) {
    // The generator starts at 67, so a last number of 328 means exactly 262 rows were built.
    const std::vector<Row> expected = templateRows();
    // ASSERT stops the test here if the count is off, before any comparison.
    ASSERT_EQ(expected.back().number, 328);
    // Hands the generated rows to expectTableMeans.
    testing::expectTableMeans(expected);
}

}  // namespace
}  // namespace tess
