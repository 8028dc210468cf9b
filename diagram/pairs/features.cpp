// The pair features: what the net lines say about two blocks' posts.
#include "diagram/pairs/pairs.hpp"

namespace tess {

std::string PairFeatures::far(int block, int post) const { return otherEnd(hang[block][post]); }

namespace {

// An item that may stand as a hanging part's terminal or a third item: not
// empty, not the source composite's and not a block post.
bool countsAsPartTerminal(const std::string& item) {
    return !item.empty() && partNameOf(item) != SOURCE_COMPOSITE && !hasPostMark(item);
}

// Bit x set when the terminal texts[x] is an item of the line; an empty text
// is never present, though a line may hold an empty item.
int presentMask(const TextList& items, const std::string (&texts)[3]) {
    int mask = 0;
    for (const std::string& item : items)
        for (int x = 0; x < 3; ++x)
            if (!texts[x].empty() && item == texts[x]) mask |= 1 << x;
    return mask;
}

bool has(int mask, int x) { return (mask >> x) & 1; }

}  // namespace

PairFeatures pairFeatures(const NetLines& netLines, const std::string& a, const std::string& b) {
    PairFeatures f;
    std::string posts[2][3];
    for (int x = 0; x < 3; ++x) {
        posts[BLOCK_A][x] = a + POST_MARKS[x];
        posts[BLOCK_B][x] = b + POST_MARKS[x];
    }
    Table<TextList> lineItems("lineItems");
    for (const std::string& line : netLines) lineItems.append(netItems(line));

    // joined, paired and hang.
    for (const TextList& items : lineItems) {
        int mask[2] = {presentMask(items, posts[BLOCK_A]), presentMask(items, posts[BLOCK_B])};
        bool privateJunction = items.size() == 2;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (has(mask[BLOCK_A], x) && has(mask[BLOCK_B], y)) {
                    f.joined[x][y] = 1;
                    if (privateJunction) f.paired[x][y] = 1;
                }
        if (!privateJunction) continue;
        for (int block = 0; block < 2; ++block) {
            if (mask[1 - block] != 0) continue;
            for (int x = 0; x < 3; ++x) {
                if (!has(mask[block], x)) continue;
                std::string other = otherOfPair(posts[block][x], items);
                if (countsAsPartTerminal(other)) f.hang[block][x] = other;
            }
        }
    }

    // far ends of the hanging parts ("" where nothing hangs: never an item).
    std::string fars[2][3];
    for (int block = 0; block < 2; ++block)
        for (int x = 0; x < 3; ++x)
            if (!f.hang[block][x].empty()) fars[block][x] = f.far(block, x);

    // meets, then third from the three-item lines.
    for (const TextList& items : lineItems) {
        int post[2] = {presentMask(items, posts[BLOCK_A]), presentMask(items, posts[BLOCK_B])};
        int far[2] = {presentMask(items, fars[BLOCK_A]), presentMask(items, fars[BLOCK_B])};
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                if (has(far[BLOCK_A], x) && has(far[BLOCK_B], y)) f.meets[MEETS_FAR_FAR][x][y] = 1;
                if (has(post[BLOCK_A], x) && has(far[BLOCK_B], y)) f.meets[MEETS_POST_FAR][x][y] = 1;
                if (has(far[BLOCK_A], x) && has(post[BLOCK_B], y)) f.meets[MEETS_FAR_POST][x][y] = 1;
            }
        if (items.size() != 3) continue;
        auto take = [&](std::string& value, bool present, const std::string& u, const std::string& v) {
            if (!present) return;  // thirdOfTriple needs both as whole items
            std::string candidate = thirdOfTriple(u, v, items);
            if (countsAsPartTerminal(candidate)) value = candidate;
        };
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                const std::string& ax = posts[BLOCK_A][x];
                const std::string& by = posts[BLOCK_B][y];
                take(f.third[THIRD_POST_POST][x][y], has(post[BLOCK_A], x) && has(post[BLOCK_B], y), ax, by);
                take(f.third[THIRD_POST_FAR][x][y], has(post[BLOCK_A], x) && has(far[BLOCK_B], y), ax,
                     fars[BLOCK_B][y]);
                take(f.third[THIRD_FAR_POST][x][y], has(post[BLOCK_B], y) && has(far[BLOCK_A], x), by,
                     fars[BLOCK_A][x]);
                take(f.third[THIRD_FAR_FAR][x][y], has(far[BLOCK_A], x) && has(far[BLOCK_B], y),
                     fars[BLOCK_A][x], fars[BLOCK_B][y]);
            }
    }
    return f;
}

}  // namespace tess
