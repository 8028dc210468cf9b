// Preparing the diagram's net lines: block posts, the nodes connected to the
// source, the use of four-post parts and the source composite.
#include "model/diagram_passes.hpp"

#include "model/globals.hpp"

namespace tess {

// None of the replacement marks contains a searched text, so the order of the three replacements
// changes nothing.
void markBlockPosts(NetLines& netLines) {
    for (std::string& line : netLines)
        line = replaceAll(replaceAll(replaceAll(line, "左∧", LEFT_POST), "左∨", MIDDLE_POST), "右∨",
                          RIGHT_POST);
}

namespace {

bool listed(const TextList& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

}  // namespace

// Flood fill from the source: a line is kept when any item belongs to a reached part, and then all
// its parts become reached. Parts added during a sweep already count for later lines of that
// sweep, and sweeps over the still-pending lines repeat until one keeps nothing. For "电源1∧ R1∧",
// "R1∨ R2∧" and "X∧ Y∧", the first sweep keeps the first two lines, the second sweep keeps
// nothing, and the third line is dropped.
void keepSourceNets(NetLines& netLines) {
    TextList reachedParts = textList({"电源1"}, "reachedParts");
    NetLines kept("netLines");
    NetLines pending("pending");
    pending.assignFrom(netLines);
    for (bool changed = true; changed;) {
        changed = false;
        NetLines rest("pending");
        for (const std::string& line : pending) {
            const TextList items = netItems(line);
            bool reached = false;
            for (const std::string& item : items) reached = reached || listed(reachedParts, partNameOf(item));
            if (!reached) {
                rest.append(line);
                continue;
            }
            kept.append(line);
            for (const std::string& item : items)
                if (!listed(reachedParts, partNameOf(item))) reachedParts.append(partNameOf(item));
            changed = true;
        }
        pending.assignFrom(rest);
    }
    netLines.assignFrom(kept);
}

namespace {

// Which posts of one part are wired and which share a node.
struct PostSight {
    bool left = false, middle = false, right = false;
    bool allThree = false, leftMiddle = false, leftRight = false, middleRight = false;
};

PostSight lookAtPosts(const NetLines& netLines, const std::string& id) {
    PostSight s;
    for (const std::string& line : netLines) {
        // Once all three posts have been seen, later lines cannot change the result.
        if (s.left && s.middle && s.right) break;
        // Each post counts only on the first line that holds it, so the pair flags tell which
        // posts share that first node.
        const bool inLeft = !s.left && netHasItem(line, id + LEFT_POST);
        const bool inMiddle = !s.middle && netHasItem(line, id + MIDDLE_POST);
        const bool inRight = !s.right && netHasItem(line, id + RIGHT_POST);
        s.left = s.left || inLeft;
        s.middle = s.middle || inMiddle;
        s.right = s.right || inRight;
        if (inLeft && inMiddle && inRight)
            s.allThree = true;
        else if (inLeft && inMiddle)
            s.leftMiddle = true;
        else if (inLeft && inRight)
            s.leftRight = true;
        else if (inMiddle && inRight)
            s.middleRight = true;
    }
    return s;
}

// One use of the posts: the record's mode and flags and the new texts of the
// left, middle and right posts ("" drops the post).
struct PostRename {
    int32_t mode;
    int32_t leftIsFirstEnd;
    int32_t leftIsSecondEnd;
    const char* left;
    const char* middle;
    const char* right;
};

const PostRename* chooseUsage(const PostSight& s) {
    static const PostRename THREE{POSTS_THREE_NODES, 0, 0, "○", "◎", "●"};
    static const PostRename ALL{POSTS_ALL_JOINED, 0, 0, "∧", "", ""};
    static const PostRename LEFT_MIDDLE{POSTS_MIDDLE_ON_SIDE, 1, 0, "∧", "", "∨"};
    static const PostRename MIDDLE_RIGHT{POSTS_MIDDLE_ON_SIDE, 0, 0, "∨", "", "∧"};
    static const PostRename SIDES{POSTS_SIDES_JOINED, 0, 0, "∧", "∨", ""};
    static const PostRename LEFT_TO_RIGHT{POSTS_MIDDLE_FREE, 1, 0, "∧", "◎", "∨"};
    static const PostRename RIGHT_ONLY{POSTS_MIDDLE_FREE, 0, 0, "○", "◎", "∧"};
    static const PostRename MIDDLE_LEFT{POSTS_ONE_SIDE_FREE, 0, 1, "∨", "∧", "●"};
    static const PostRename MIDDLE_RIGHT_FREE_LEFT{POSTS_ONE_SIDE_FREE, 0, 0, "○", "∧", "∨"};
    static const PostRename MIDDLE_ONLY{POSTS_MIDDLE_ONLY, 0, 0, "○", "∧", "●"};
    const bool pairs = s.allThree || s.leftMiddle || s.leftRight || s.middleRight;
    // Three separate nodes need every post wired and no two of them on one line.
    if (!pairs && s.left && s.middle && s.right) return &THREE;
    // The order of the tests decides: any shared node wins over the single-post cases.
    if (s.allThree) return &ALL;
    if (s.leftMiddle) return &LEFT_MIDDLE;
    if (s.middleRight) return &MIDDLE_RIGHT;
    if (s.leftRight) return &SIDES;
    if (s.left && !s.middle && s.right) return &LEFT_TO_RIGHT;
    if (s.left && s.middle && !s.right) return &MIDDLE_LEFT;
    if (!s.left && s.middle && s.right) return &MIDDLE_RIGHT_FREE_LEFT;
    if (s.middle) return &MIDDLE_ONLY;
    // With only the left post wired, the renames for a free middle post apply, so the left post
    // becomes "∧".
    if (s.left) return &LEFT_TO_RIGHT;
    if (s.right) return &RIGHT_ONLY;
    // A part with no wired post gets no usage and is skipped by the caller.
    return nullptr;
}

// The rename of one post: none when the post keeps its mark.
void addRename(const std::string& id, const std::string& post, const char* to, std::string& from,
               std::string& into) {
    // An unchanged post leaves from and into empty.
    if (post == to) return;
    from = id + post;
    // An empty target drops the post from its lines.
    into = to[0] == '\0' ? std::string() : id + to;
}

}  // namespace

int classifyFourPostParts(NetLines& netLines, Table<PostUsageRecord>& postUsages) {
    int count = 0;
    // componentTable is the global part table; only rheostats and double-throw switches are
    // examined.
    for (const ComponentRecord& part : componentTable) {
        if (part.kind != "变阻器" && part.kind != "双掷") continue;
        const PostRename* use = chooseUsage(lookAtPosts(netLines, part.id));
        if (use == nullptr) continue;
        // Every part with a wired post gets a record, three-node blocks included, but only the
        // blocks add to the count.
        postUsages.append(PostUsageRecord{part.id, use->mode, use->leftIsFirstEnd, use->leftIsSecondEnd});
        if (use->mode == POSTS_THREE_NODES) {
            ++count;
            continue;
        }
        std::string from[3], into[3];
        addRename(part.id, LEFT_POST, use->left, from[0], into[0]);
        addRename(part.id, MIDDLE_POST, use->middle, from[1], into[1]);
        addRename(part.id, RIGHT_POST, use->right, from[2], into[2]);
        for (std::string& line : netLines)
            line = replaceInNet(line, from[0], into[0], from[1], into[1], from[2], into[2]);
    }
    return count;
}

void buildSourceComposite(NetLines& netLines, CompositeTable& compositeTable,
                          int32_t& compositeCounter) {
    const std::string plus = "电源1∧";
    const std::string minus = "电源1∨";
    std::string leftOuterEnd, rightInnerEnd;
    int switchCount = 0;
    for (const std::string& line : netLines) {
        const TextList items = netItems(line);
        if (items.size() != 2) continue;
        // A switch ("开关", never a double-throw "双掷开关") alone with a pole,
        // taken on one pole only.
        auto onPole = [&](const std::string& pole, const std::string& other) {
            for (long k : {1L, 2L}) {
                // k is 1 or 2, so items[3 - k] is the other item of the two-item node.
                const std::string& s = items[3 - k];
                // Comparing with the switch already taken on the other pole keeps one switch from
                // serving both poles.
                if (items[k] == pole && startsWith(s, "开关") && partNameOf(s) != partNameOf(other))
                    return s;
            }
            return std::string();
        };
        // A switch beside "电源1∧" gives its far end as the left outer end, and one beside "电源1∨"
        // gives its own terminal there. A later match overwrites an earlier one but still adds to
        // switchCount.
        if (std::string s = onPole(plus, rightInnerEnd); !s.empty()) {
            leftOuterEnd = otherEnd(s);
            ++switchCount;
        } else if (std::string t = onPole(minus, leftOuterEnd); !t.empty()) {
            rightInnerEnd = t;
            ++switchCount;
        }
    }

    // The counter is raised by hand because the name is fixed. Width is one cell plus one per
    // switch, so two switches give 3 cells.
    compositeCounter += 1;
    compositeTable.append(CompositeRecord{SOURCE_COMPOSITE, leftOuterEnd + "*电源1∧*" + rightInnerEnd,
                                          0, switchCount + 1.0, 1.0, "*"});

    const std::string left = SOURCE_COMPOSITE + "∧";
    const std::string right = SOURCE_COMPOSITE + "∨";
    for (std::string& line : netLines) {
        // The left switch's outer end becomes "拟电源1∧" and the right switch's far end becomes
        // "拟电源1∨". The switch ends on the poles and the poles themselves are dropped.
        if (!leftOuterEnd.empty() && !rightInnerEnd.empty()) {
            line = replaceInNet(line, leftOuterEnd, left, otherEnd(leftOuterEnd), "");
            line = replaceInNet(line, otherEnd(rightInnerEnd), right, rightInnerEnd, "");
            line = replaceInNet(line, plus, "", minus, "");
        } else if (!leftOuterEnd.empty()) {
            line = replaceInNet(line, leftOuterEnd, left, otherEnd(leftOuterEnd), "");
            line = replaceInNet(line, minus, right, plus, "");
        } else if (!rightInnerEnd.empty()) {
            line = replaceInNet(line, plus, left, minus, "");
            line = replaceInNet(line, otherEnd(rightInnerEnd), right, rightInnerEnd, "");
        } else {
            line = replaceInNet(line, plus, left, minus, right);
        }
    }
}

}  // namespace tess
