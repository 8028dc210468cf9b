// Folding one three-terminal block with the parts that hang on its posts.
//
// Every fold is one row of a rule table read by one interpreter. The rows are
// tried in table order on each block in the order the blocks are listed; the
// first row that holds folds, and the blocks are listed again.
//
// Names used below, for a block X and one of its posts P:
//   node(P)  the net line that holds X's post P as a whole item (0: none);
//   hang(P)  when node(P) holds exactly two items, the other one, if it is a
//            two-terminal part's terminal; else "";
//   far(P)   the other terminal of hang(P); via(P) its net line.
// E is the anchor's end post (○ or ●), E2 the other end post, M the middle ◎.
#include <array>
#include <unordered_map>

#include "diagram/driver/driver.hpp"
#include "model/diagram_passes.hpp"

namespace tess {
namespace {

enum Post { POST_E, POST_E2, POST_M };

// A text a rule reads off the block: a post of X, or the terminal of a
// hanging part on a post (as it stands there, or its far end).
enum class Ref { PostE, PostE2, PostM, HangE, HangE2, HangM, FarE, FarE2, FarM };

enum class Family {
    Closing,         // the part or parts close on the composite's second end
    TopJunction,     // A - p - J - q - B with the middle post on J
    BottomJunction,  // A - s - J - t - B with the other end post on J
};

enum class Cells { Alpha, Epsilon, Gamma, Beta, Zeta, Top, Bottom };

// Closing rules: the posts that must carry a hanging part, and where the far
// ends must lie.
inline constexpr int SAME_VIA = -1;

struct Rule {
    const char* type;
    const char* anchorEnd;  // the end post E: "○" or "●"
    Family family;
    // Closing family.
    Post first = POST_E;             // the post written as member 1
    std::array<Post, 2> hangs = {};  // posts that carry a hanging part
    int hangCount = 0;
    int target = SAME_VIA;  // via(hangs[0]) lies in node(target), or equals via(hangs[1])
    std::array<Ref, 2> members = {};
    int memberCount = 0;
    Ref firstOld = Ref::PostE;   // the item the composite's ∧ replaces
    Ref secondOld = Ref::PostE;  // the item its ∨ replaces
    Cells cells = Cells::Alpha;
    // Junction families: which posts reach their node through a hanging part.
    bool throughJ = false, throughA = false, throughB = false;
    // The ∨ replaces the far end of the part on B's post, not the tee's far end.
    bool secondAtBPart = false;
};

constexpr Rule closing(const char* type, const char* end, Post first, std::array<Post, 2> hangs,
                       int hangCount, int target, std::array<Ref, 2> members, int memberCount,
                       Ref firstOld, Ref secondOld, Cells cells) {
    Rule r{type, end, Family::Closing};
    r.first = first;
    r.hangs = hangs;
    r.hangCount = hangCount;
    r.target = target;
    r.members = members;
    r.memberCount = memberCount;
    r.firstOld = firstOld;
    r.secondOld = secondOld;
    r.cells = cells;
    return r;
}

constexpr Rule junction(const char* type, const char* end, Family family, bool throughJ,
                        bool throughA, bool throughB, bool secondAtBPart = false) {
    Rule r{type, end, family};
    r.throughJ = throughJ;
    r.throughA = throughA;
    r.throughB = throughB;
    r.secondAtBPart = secondAtBPart;
    r.cells = family == Family::TopJunction ? Cells::Top : Cells::Bottom;
    return r;
}

constexpr Family TOP = Family::TopJunction;
constexpr Family BOTTOM = Family::BottomJunction;

// The rules in the order they are tried. Within a type the variant whose
// anchor is ○ comes first.
const std::array<Rule, 33> RULES = {
    // α: ∧ at the middle post; a part from the end post opposite E to E's node.
    closing("α", "○", POST_M, {POST_E2}, 1, POST_E, {Ref::HangE2}, 1, Ref::PostM, Ref::PostE, Cells::Alpha),
    closing("α", "●", POST_M, {POST_E2}, 1, POST_E, {Ref::HangE2}, 1, Ref::PostM, Ref::PostE, Cells::Alpha),
    // ε: ∧ at E; a part from the middle post to the other end post's node.
    closing("ε", "○", POST_E, {POST_M}, 1, POST_E2, {Ref::HangM}, 1, Ref::PostE, Ref::PostE2, Cells::Epsilon),
    closing("ε", "●", POST_E, {POST_M}, 1, POST_E2, {Ref::HangM}, 1, Ref::PostE, Ref::PostE2, Cells::Epsilon),
    // γ: ∧ at E; a part from the other end post to the middle post's node.
    closing("γ", "○", POST_E, {POST_E2}, 1, POST_M, {Ref::HangE2}, 1, Ref::PostE, Ref::PostM, Cells::Gamma),
    closing("γ", "●", POST_E, {POST_E2}, 1, POST_M, {Ref::HangE2}, 1, Ref::PostE, Ref::PostM, Cells::Gamma),
    // β: ∧ at the middle post; parts on both end posts meeting in one node.
    closing("β", "○", POST_M, {POST_E, POST_E2}, 2, SAME_VIA, {Ref::FarE, Ref::HangE2}, 2, Ref::PostM,
            Ref::FarE, Cells::Beta),
    // ζ: ∧ at E; parts on the other end post and the middle post meeting in one node.
    closing("ζ", "○", POST_E, {POST_E2, POST_M}, 2, SAME_VIA, {Ref::HangE2, Ref::HangM}, 2, Ref::PostE,
            Ref::FarM, Cells::Zeta),
    closing("ζ", "●", POST_E, {POST_E2, POST_M}, 2, SAME_VIA, {Ref::HangE2, Ref::HangM}, 2, Ref::PostE,
            Ref::FarM, Cells::Zeta),
    //                          through: J (g)  A (a)  B (b)
    junction("☆", "○", TOP, false, false, false),
    junction("△", "○", TOP, false, true, false),
    junction("△", "●", TOP, false, true, false),
    junction("◇", "○", TOP, false, true, true),
    junction("★", "○", TOP, true, false, false),
    junction("▲", "○", TOP, true, true, false),
    junction("▲", "●", TOP, true, true, false),
    junction("◆", "○", TOP, true, true, true, true),
    //                          through: J (r)  A (p)  B (q)
    junction("≮", "○", BOTTOM, false, false, false),
    junction("≮", "●", BOTTOM, false, false, false),
    junction("∪", "○", BOTTOM, false, true, false),
    junction("∪", "●", BOTTOM, false, true, false),
    junction("∝", "○", BOTTOM, false, false, true),
    junction("∝", "●", BOTTOM, false, false, true),
    junction("≌", "○", BOTTOM, false, true, true),
    junction("≌", "●", BOTTOM, false, true, true),
    junction("≯", "○", BOTTOM, true, false, false),
    junction("≯", "●", BOTTOM, true, false, false),
    junction("∩", "○", BOTTOM, true, true, false),
    junction("∩", "●", BOTTOM, true, true, false),
    junction("∞", "○", BOTTOM, true, false, true),
    junction("∞", "●", BOTTOM, true, false, true),
    junction("∽", "○", BOTTOM, true, true, true),
    junction("∽", "●", BOTTOM, true, true, true),
};

// Where each item first stands, and each net line's items.
class NetIndex {
public:
    explicit NetIndex(const NetLines& netLines) {
        items_.reserve(static_cast<size_t>(netLines.size()));
        for (long i = 1; i <= netLines.size(); ++i) {
            items_.push_back(netItems(netLines[i]));
            for (const std::string& item : items_.back()) firstLine_.try_emplace(item, i);
        }
    }
    // The first net line holding the text as a whole item; 0 for none or "".
    long lineOf(const std::string& text) const {
        if (text.empty()) return 0;
        auto it = firstLine_.find(text);
        return it == firstLine_.end() ? 0 : it->second;
    }
    const TextList& items(long line) const { return items_[static_cast<size_t>(line - 1)]; }

private:
    std::vector<TextList> items_;
    std::unordered_map<std::string, long> firstLine_;
};

// A two-terminal part's terminal that a fold may take.
bool takeable(const std::string& item) {
    return (endsWith(item, "∧") || endsWith(item, "∨")) && isEligibleItem(item, MODE_DIAGRAM);
}

std::string otherEndPost(const std::string& end) { return end == LEFT_POST ? RIGHT_POST : LEFT_POST; }

// One block seen from one anchor end post.
class BlockView {
public:
    BlockView(const std::string& name, const std::string& anchorEnd, const NetIndex& index)
        : name_(name), index_(index) {
        marks_ = {anchorEnd, otherEndPost(anchorEnd), MIDDLE_POST};
    }
    const std::string& mark(Post p) const { return marks_[p]; }
    std::string post(Post p) const { return name_ + marks_[p]; }
    long node(Post p) const { return index_.lineOf(post(p)); }
    std::string hang(Post p) const {
        const long n = node(p);
        if (n == 0) return "";
        const TextList& items = index_.items(n);
        if (items.size() != 2) return "";
        const std::string other = otherOfPair(post(p), items);
        return takeable(other) ? other : "";
    }
    std::string far(Post p) const {
        const std::string h = hang(p);
        return h.empty() ? "" : otherEnd(h);
    }
    long via(Post p) const { return index_.lineOf(far(p)); }
    long lineOf(const std::string& text) const { return index_.lineOf(text); }
    const TextList& items(long line) const { return index_.items(line); }
    std::string text(Ref r) const {
        switch (r) {
        case Ref::PostE: return post(POST_E);
        case Ref::PostE2: return post(POST_E2);
        case Ref::PostM: return post(POST_M);
        case Ref::HangE: return hang(POST_E);
        case Ref::HangE2: return hang(POST_E2);
        case Ref::HangM: return hang(POST_M);
        case Ref::FarE: return far(POST_E);
        case Ref::FarE2: return far(POST_E2);
        case Ref::FarM: return far(POST_M);
        }
        return "";
    }

private:
    std::string name_;
    const NetIndex& index_;
    std::array<std::string, 3> marks_;
};

// A fold that a rule found: the members after the block, and the items its
// two terminals replace.
struct Fold {
    std::string anchorMark;
    TextList members{"members"};
    std::string firstOld, secondOld;
};

bool distinctParts(const TextList& members) {
    for (long i = 1; i <= members.size(); ++i)
        for (long j = i + 1; j <= members.size(); ++j)
            if (partNameOf(members[i]) == partNameOf(members[j])) return false;
    return true;
}

bool matchClosing(const Rule& rule, const BlockView& b, Fold& fold) {
    for (int i = 0; i < rule.hangCount; ++i)
        if (b.hang(rule.hangs[i]).empty()) return false;
    const long via = b.via(rule.hangs[0]);
    if (via == 0) return false;
    if (rule.target == SAME_VIA ? via != b.via(rule.hangs[1]) : via != b.node(Post(rule.target)))
        return false;
    fold.anchorMark = b.mark(rule.first);
    for (int i = 0; i < rule.memberCount; ++i) fold.members.append(b.text(rule.members[i]));
    fold.firstOld = b.text(rule.firstOld);
    fold.secondOld = b.text(rule.secondOld);
    return distinctParts(fold.members);
}

// The node a slot's post reaches, directly or through the part hanging on it.
long slotNode(const BlockView& b, Post p, bool through) {
    if (!through) return b.node(p);
    return b.hang(p).empty() ? 0 : b.via(p);
}

bool matchJunction(const Rule& rule, const BlockView& b, Fold& fold) {
    const bool top = rule.family == Family::TopJunction;
    const Post postA = POST_E, postB = top ? POST_E2 : POST_M, postJ = top ? POST_M : POST_E2;
    const long a = slotNode(b, postA, rule.throughA);
    const long bNode = slotNode(b, postB, rule.throughB);
    const long j = slotNode(b, postJ, rule.throughJ);
    if (a == 0 || bNode == 0 || j == 0 || a == bNode || a == j || bNode == j) return false;
    // The junction holds the post (or the far end of its part) and two parts
    // leading to A and to B, and nothing else.
    const std::string k = rule.throughJ ? b.far(postJ) : b.post(postJ);
    const TextList& items = b.items(j);
    if (items.size() != 3) return false;
    std::string u, v;
    int kCount = 0;
    for (const std::string& item : items) {
        if (item == k)
            ++kCount;
        else if (u.empty())
            u = item;
        else
            v = item;
    }
    if (kCount != 1 || !takeable(u) || !takeable(v)) return false;
    const long uLine = b.lineOf(otherEnd(u)), vLine = b.lineOf(otherEnd(v));
    std::string toA, toB;
    if (uLine == a && vLine == bNode) {
        toA = u;
        toB = v;
    } else if (uLine == bNode && vLine == a) {
        toA = v;
        toB = u;
    } else {
        return false;
    }
    fold.anchorMark = b.mark(POST_E);
    if (rule.throughJ) fold.members.append(b.far(postJ));
    if (rule.throughA) fold.members.append(b.far(postA));
    if (rule.throughB) fold.members.append(b.hang(postB));
    fold.members.append(otherEnd(toA));
    fold.members.append(toB);
    fold.firstOld = rule.throughA ? b.far(postA) : otherEnd(toA);
    fold.secondOld = rule.secondAtBPart ? b.far(postB) : otherEnd(toB);
    return distinctParts(fold.members);
}

// The cells of the composite from its members' cells (member 0 is the block).
void cellsOf(const Rule& rule, const Fold& fold, const std::string& block,
             const CompositeTable& table, double& width, double& height) {
    auto W = [&](long i) {
        return i == 0 ? widthCellsOf(block, table) : widthCellsOf(partNameOf(fold.members[i]), table);
    };
    auto H = [&](long i) {
        return i == 0 ? heightCellsOf(block, table) : heightCellsOf(partNameOf(fold.members[i]), table);
    };
    switch (rule.cells) {
    case Cells::Alpha:
        width = W(0) + W(1) + 0.75;
        height = maxOfTwo(H(0), H(1)) + 0.25;
        return;
    case Cells::Epsilon:
        width = W(0) + W(1) + 0.5;
        height = H(0) + H(1);
        return;
    case Cells::Gamma:
        width = W(0) + W(1) + 0.25;
        height = maxOfTwo(H(0), H(1)) + 0.25;
        return;
    case Cells::Beta:
        width = W(0) + W(1) + W(2) + 0.75;
        height = maxOfFive(H(0), H(1), H(2)) + 0.25;
        return;
    case Cells::Zeta:
        width = W(0) + maxOfTwo(W(1), W(2)) + 0.5;
        height = maxOfTwo(H(0), H(1)) + H(2);
        return;
    case Cells::Top:
    case Cells::Bottom:
        break;
    }
    // The junction families: the optional parts (J, A, B) where present,
    // then the tee's parts toward A and toward B.
    long i = 1;
    const long jPart = rule.throughJ ? i++ : 0;
    const long aPart = rule.throughA ? i++ : 0;
    const long bPart = rule.throughB ? i++ : 0;
    const long teeA = i++, teeB = i++;
    auto w = [&](long m) { return m == 0 ? 0.0 : W(m); };
    auto h = [&](long m) { return m == 0 ? 0.0 : H(m); };
    if (rule.cells == Cells::Top) {
        const double c1 = maxOfTwo(w(teeA), w(aPart)), c2 = maxOfTwo(w(teeB), w(bPart));
        width = c1 + w(jPart) + W(0) + c2 + 0.5;
        height = maxOfTwo(h(teeA), h(teeB)) + h(jPart) + maxOfFive(H(0), h(aPart), h(bPart));
        return;
    }
    const bool sLeft = aPart != 0 || jPart != 0;  // s stands in its own column left of X
    const double cA = sLeft ? maxOfTwo(w(aPart), w(teeA)) : 0.0;
    const double cB = maxOfFive(W(0), w(jPart), sLeft ? 0.0 : w(teeA));
    const double cC = maxOfTwo(w(bPart), w(teeB));
    width = cA + cB + cC + 0.5;
    height = (bPart != 0 ? h(bPart) : 0.125) + maxOfTwo(H(0), h(aPart)) + h(jPart) +
             maxOfTwo(h(teeA), h(teeB));
}

// Records the fold and puts the composite's terminals in place of the two
// replaced items; every other terminal of the block and of the parts goes.
void fire(const Rule& rule, const Fold& fold, const std::string& block, NetLines& netLines,
          CompositeTable& table, int32_t& counter) {
    CompositeRecord record;
    record.structure = block + fold.anchorMark + rule.type;
    for (long i = 1; i <= fold.members.size(); ++i)
        record.structure += (i > 1 ? std::string(rule.type) : std::string()) + fold.members[i];
    record.side = std::string(rule.anchorEnd) == LEFT_POST ? "左" : "右";
    cellsOf(rule, fold, block, table, record.widthCells, record.heightCells);

    std::vector<std::string> drops;
    auto drop = [&](const std::string& item) {
        if (item != fold.firstOld && item != fold.secondOld) drops.push_back(item);
    };
    for (const std::string& mark : {LEFT_POST, MIDDLE_POST, RIGHT_POST}) drop(block + mark);
    for (const std::string& member : fold.members) {
        drop(partNameOf(member) + "∧");
        drop(partNameOf(member) + "∨");
    }
    const std::string name = addComposite(table, counter, record);
    const std::string first = name + "∧", second = name + "∨";
    for (std::string& line : netLines) {
        line = replaceInNet(line, fold.firstOld, first, fold.secondOld, second,
                            drops.empty() ? "" : drops[0], "");
        for (size_t d = 1; d < drops.size(); d += 3)
            line = replaceInNet(line, drops[d], "", d + 1 < drops.size() ? drops[d + 1] : "", "",
                                d + 2 < drops.size() ? drops[d + 2] : "", "");
    }
}

}  // namespace

int reduceSingleBlock(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter) {
    int result = 0;
    for (;;) {
        TextList blocks("blocks");
        listBlocks(netLines, blocks);
        const NetIndex index(netLines);
        bool folded = false;
        for (const std::string& block : blocks) {
            if (index.lineOf(block + LEFT_POST) == 0 || index.lineOf(block + MIDDLE_POST) == 0 ||
                index.lineOf(block + RIGHT_POST) == 0)
                continue;
            for (const Rule& rule : RULES) {
                const BlockView view(block, rule.anchorEnd, index);
                Fold fold;
                const bool match = rule.family == Family::Closing ? matchClosing(rule, view, fold)
                                                                  : matchJunction(rule, view, fold);
                if (!match) continue;
                fire(rule, fold, block, netLines, compositeTable, compositeCounter);
                folded = true;
                break;
            }
            if (folded) break;
        }
        if (!folded) return result;
        result = 1;
    }
}

}  // namespace tess
