// The dispatch of a composite to its layout by its type character.
#include <array>

#include "diagram/drawing/layout.hpp"
#include "diagram/drawing/pair_ladders.hpp"
#include "diagram/drawing/pair_layouts.hpp"

namespace tess {

// Built once on first call and kept for the program's life. A type's rank is its index + 1, so the
// order decides between characters held by one structure. "*" comes first, so any structure with a
// star is drawn as a source row. "-", "|", "#", "@" and "&" come last and are chosen only when no
// other listed character appears. Several characters share one layout function.
const std::vector<TypeEntry>& typeTable() {
    // In test order: a structure is drawn by the first of these characters
    // that it holds anywhere.
    static const std::vector<TypeEntry> table = {
        {"*", sourceRowLayout}, {"α", closingMiddleLayout},        {"ε", closingOuterLayout},      {"γ", closingSecondLayout},
        {"ζ", closingStackLayout},         {"β", closingBothLayout},        {"☆", topJunctionLayout},      {"△", topJunctionLayout},
        {"◇", topJunctionLayout},         {"★", topJunctionLayout},        {"▲", topJunctionLayout},      {"◆", topJunctionLayout},
        {"≮", bottomJunctionLayout},         {"∪", bottomJunctionLayout},        {"∝", bottomJunctionLayout},      {"≌", bottomJunctionLayout},
        {"≯", bottomJunctionLayout},         {"∩", bottomJunctionLayout},        {"∞", bottomJunctionLayout},      {"∽", bottomJunctionLayout},
        {"θ", outerPostPairLayout},         {"μ", outerPostPairLayout},        {"ν", outerPostPairLayout},      {"σ", outerPostPairLayout},
        {"ι", outerPostPairLayout},         {"ξ", outerPostPairLayout},        {"τ", outerPostPairLayout},      {"η", middlePostPairLayout},
        {"λ", middlePostPairLayout},         {"ρ", middlePostPairLayout},        {"κ", middlePostPairLayout},      {"π", middlePostPairLayout},
        {"ο", middlePostPairLayout},         {"υ", middlePostPairLayout},        {"а", gridPairLayout},      {"б", gridPairLayout},
        {"в", gridPairLayout},         {"г", gridPairLayout},        {"д", gridPairLayout},      {"е", gridPairLayout},
        {"ё", staircasePairLayout},         {"ж", staircasePairLayout},        {"з", staircasePairLayout},      {"и", staircasePairLayout},
        {"й", staircasePairLayout},         {"к", staircasePairLayout},        {"л", staircasePairLayout},      {"м", junctionPairLayout},
        {"н", junctionPairLayout},         {"о", junctionPairLayout},        {"п", junctionPairLayout},      {"р", junctionPairLayout},
        {"с", junctionPairLayout},         {"т", junctionPairLayout},        {"у", junctionPairLayout},      {"ф", junctionPairLayout},
        {"х", junctionPairLayout},         {"ц", junctionPairLayout},        {"ч", junctionPairLayout},      {"ш", junctionPairLayout},
        {"щ", junctionPairLayout},         {"ъ", junctionPairLayout},        {"ы", junctionPairLayout},      {"ь", junctionPairLayout},
        {"э", junctionPairLayout},         {"ю", junctionPairLayout},        {"я", junctionPairLayout},      {"ㄅ", junctionPairLayout},
        {"ㄉ", junctionPairLayout},        {"ˇ", junctionPairLayout},        {"ˋ", junctionPairLayout},      {"ㄓ", junctionPairLayout},
        {"ˊ", junctionPairLayout},         {"˙", junctionPairLayout},        {"ㄚ", junctionPairLayout},     {"ㄞ", junctionPairLayout},
        {"ㄢ", junctionPairLayout},        {"ㄦ", junctionPairLayout},       {"ㄆ", junctionPairLayout},     {"ㄊ", crossedPairLayout},
        {"ㄍ", pairRowLayout},        {"ㄐ", pairRowLayout},       {"ㄔ", pairRowLayout},     {"ㄗ", pairRowLayout},
        {"ㄧ", pairRowLayout},        {"ㄛ", pairRowLayout},       {"ㄣ", pairRowLayout},     {"ㄇ", pairRowLayout},
        {"ㄋ", pairRowLayout},        {"ㄑ", linkedRowLayout},       {"ㄕ", pairRowLayout},     {"ㄘ", pairRowLayout},
        {"ㄨ", pairRowLayout},        {"ㄜ", pairRowLayout},       {"ㄠ", pairRowLayout},     {"ㄤ", pairRowLayout},
        {"ㄈ", pairRowLayout},        {"ㄌ", pairRowLayout},       {"ㄏ", pairRowLayout},     {"ㄒ", pairColumnLayout},
        {"ㄖ", pairColumnLayout},        {"ㄙ", pairColumnLayout},       {"ㄩ", pairColumnLayout},     {"ㄝ", pairColumnLayout},
        {"ㄡ", pairColumnLayout},        {"ㄥ", pairColumnLayout},       {"φ", pairColumnLayout},      {"ψ", pairColumnLayout},
        {"ω", sharedMiddleLinkLayout},         {"└", pairColumnLayout},        {"┌", pairColumnLayout},      {"┕", pairColumnLayout},
        {"┍", pairColumnLayout},         {"┖", pairColumnLayout},        {"┎", pairColumnLayout},      {"┗", pairColumnLayout},
        {"┏", pairColumnLayout},         {"┘", pairColumnLayout},        {"┐", ladderPairLayout},      {"┙", ladderPairLayout},
        {"┑", ladderPairLayout},         {"┛", ladderPairLayout},        {"┓", ladderPairLayout},      {"┤", stepPairLayout},
        {"├", stepPairLayout},         {"┥", stepPairLayout},        {"┝", stepPairLayout},      {"┦", stepPairLayout},
        {"┞", stepPairLayout},         {"┧", stepPairLayout},        {"┟", stepPairLayout},      {"┨", stepPairLayout},
        {"┠", stepPairLayout},         {"┩", stepPairLayout},        {"┡", stepPairLayout},      {"┪", stepPairLayout},
        {"┢", stepPairLayout},         {"┫", stepPairLayout},        {"┣", stepPairLayout},      {"┴", joinedGridPairLayout},
        {"┬", joinedGridPairLayout},         {"┵", joinedGridPairLayout},        {"┭", joinedGridPairLayout},      {"┶", joinedGridPairLayout},
        {"┮", joinedGridPairLayout},         {"┷", joinedGridPairLayout},        {"┯", joinedGridPairLayout},      {"┸", joinedGridPairLayout},
        {"┰", joinedGridPairLayout},         {"┹", crossedGridPairLayout},        {"┱", crossedGridPairLayout},      {"┺", crossedGridPairLayout},
        {"┲", crossedGridPairLayout},         {"┻", crossedGridPairLayout},        {"┳", crossedGridPairLayout},      {"╄", crossedGridPairLayout},
        {"┼", crossedGridPairLayout},         {"╅", crossedGridPairLayout},        {"┽", crossedGridPairLayout},      {"┾", plusLeftLayout},
        {"╆", plusRightLayout},         {"┿", plusAcrossLayout},        {"╁", plusAcrossLeftLayout},      {"╉", plusAcrossRightLayout},
        {"╀", plusBothSidesLayout},         {"╂", plusAllLayout},        {"〓", stackedPairLayout},     {"≡", blockJoinLayout},
        {"\\", chainAcrossLayout},        {"/", chainToRailLayout},        {"∴", chainOnOuterLayout},      {"∵", chainOnMiddleLayout},
        {"$", middleHangerLayout},         {"!", outerHangerLayout},        {"^", bothOuterHangerLayout},      {"~", middleAndOuterHangerLayout},
        {"-", seriesLayout},    {"|", parallelLayout}, {"#", bridgeLayout}, {"@", selfLoopLayout},
        {"&", fanLayout},
    };
    // Returning a reference to the static avoids copying the table on each lookup.
    return table;
}

namespace {

// A character as a number: a single byte as itself, a double-byte character
// as its two bytes (the first one 0x80 or above).
unsigned characterKey(const std::string& text, size_t i, size_t length) {
    // Going through unsigned char keeps bytes 0x80 and above from sign-extending into the high
    // bits of the key.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    // Bytes b0 and b1 give b0 × 256 + b1, which always fits the 65536-entry rank array; bytes past
    // the second play no part in the key.
    return length == 1 ? byte(i) : (byte(i) << 8) | byte(i + 1);
}

// Rank (1-based place in the test order) of every character; 0 for the
// characters that select no layout.
const std::array<unsigned char, 65536>& rankOfCharacter() {
    // Filled once, by a lambda run on first use of the static; the value-initialised array leaves
    // every unlisted key at 0.
    static const std::array<unsigned char, 65536> ranks = [] {
        std::array<unsigned char, 65536> r{};
        const std::vector<TypeEntry>& table = typeTable();
        for (size_t k = 0; k < table.size(); ++k) {
            const std::string c = table[k].character;
            // Storing k + 1 keeps 0 free for "no layout". If two table characters gave the same
            // key, the later entry's rank would stand.
            r[characterKey(c, 0, c.size())] = static_cast<unsigned char>(k + 1);
        }
        return r;
    }();
    return ranks;
}

}  // namespace

// Walks the structure one character at a time by charLength and keeps the smallest nonzero rank:
// the character earliest in the table, wherever it stands in the text. Example: a structure
// holding both "|" and "-" gets the rank of "-", which precedes "|" in the table, so it is laid
// out as a series. An empty structure, or one with no listed character, gives 0.
int compositeTypeRank(const std::string& structure) {
    const auto& ranks = rankOfCharacter();
    int best = 0;
    for (size_t i = 0; i < structure.size();) {
        const size_t length = charLength(structure, i);
        const int rank = ranks[characterKey(structure, i, length)];
        // best == 0 means nothing has been found yet, so the first ranked character is taken
        // whatever its rank.
        if (rank != 0 && (best == 0 || rank < best)) best = rank;
        i += length;
    }
    return best;
}

// The table character of the chosen type, or an empty string when the structure holds none.
std::string compositeType(const std::string& structure) {
    const int rank = compositeTypeRank(structure);
    return rank == 0 ? std::string() : typeTable()[rank - 1].character;
}

// Dispatches on the rank already stored in the frame rather than scanning the structure again. A
// frame with no record or a rank of 0 draws nothing, and an entry whose layout is null is passed
// over.
void drawLayout(const DiagramFrame& frame, LayoutSink& sink) {
    if (!frame.record || frame.typeRank == 0) return;
    // typeRank is 1-based, so it must lie between 1 and the table's size.
    const LayoutFunction layout = typeTable()[frame.typeRank - 1].layout;
    if (layout) layout(frame, sink);
}

}  // namespace tess
