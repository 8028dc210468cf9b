// The bridge pass: five parts in the arrangement of a Wheatstone bridge become
// a composite of type "#".
//
// The bridge has the outer nodes P and Q and the inner nodes M1 and M2: A runs
// from P to M1, B from M1 to Q, the cross part C from M1 (its "∧") to M2 (its
// "∨"), D from P to M2 and E from M2 to Q. Every node is a line of exactly
// three items.
#include <vector>

#include "model/passes.hpp"

namespace tess {

namespace {

class BridgeSearch {
public:
    BridgeSearch(const NetLines& netLines, int reductionMode) : mode_(reductionMode) {
        for (const std::string& line : netLines) {
            TextList items = netItems(line);
            if (items.size() == 3) triples_.push_back(std::move(items));
        }
    }

    // The item of the line that is a terminal of the part, or "".
    std::string terminalOf(const TextList& items, const std::string& part) const {
        for (const std::string& item : items)
            if (partNameOf(item) == part && !(mode_ == MODE_DIAGRAM && hasPostMark(item)))
                return item;
        return "";
    }

    // The three-item line that holds the item, or nullptr.
    const TextList* lineHolding(const std::string& item) const {
        for (const TextList& items : triples_)
            for (const std::string& i : items)
                if (i == item) return &items;
        return nullptr;
    }

    // Whether some three-item line holds a terminal of each of the two parts.
    bool joined(const std::string& part1, const std::string& part2) const {
        for (const TextList& items : triples_)
            if (!terminalOf(items, part1).empty() && !terminalOf(items, part2).empty()) return true;
        return false;
    }

private:
    int mode_;
    std::vector<TextList> triples_;
};

std::string protectedName(int reductionMode) {
    switch (reductionMode) {
    case MODE_SOURCE_LOOP:
        return "电源1";
    case MODE_OHMMETER:
        return "多用表1";
    case MODE_DIAGRAM:
        return SOURCE_COMPOSITE;
    default:
        return "";
    }
}

struct Bridge {
    std::string c;
    std::string a1, b1, d2, e2;  // A and B on M1, D and E on M2
};

// The first choice of C, then A, B, D and E in the order of the names that
// forms a bridge. Each loop skips a choice as soon as the conditions that its
// parts decide fail, which finds the same first choice as the plain nested
// search.
bool findBridge(const NetLines& netLines, int reductionMode, const TextList& names,
                Bridge& bridge) {
    const BridgeSearch search(netLines, reductionMode);
    const std::string protectedPart = protectedName(reductionMode);
    auto usable = [&](const std::string& name, std::initializer_list<const std::string*> taken) {
        if (name == protectedPart) return false;
        for (const std::string* t : taken)
            if (*t == name) return false;
        return true;
    };
    for (const std::string& c : names) {
        if (!usable(c, {})) continue;
        const TextList* m1 = search.lineHolding(c + "∧");
        const TextList* m2 = search.lineHolding(c + "∨");
        if (!m1 || !m2) continue;
        for (const std::string& a : names) {
            if (!usable(a, {&c})) continue;
            const std::string a1 = search.terminalOf(*m1, a);
            if (a1.empty()) continue;
            for (const std::string& b : names) {
                if (!usable(b, {&c, &a})) continue;
                const std::string b1 = search.terminalOf(*m1, b);
                if (b1.empty()) continue;
                for (const std::string& d : names) {
                    if (!usable(d, {&c, &a, &b})) continue;
                    const std::string d2 = search.terminalOf(*m2, d);
                    if (d2.empty() || !search.joined(a, d)) continue;
                    for (const std::string& e : names) {
                        if (!usable(e, {&c, &a, &b, &d})) continue;
                        const std::string e2 = search.terminalOf(*m2, e);
                        if (e2.empty() || !search.joined(b, e)) continue;
                        bridge = Bridge{c, a1, b1, d2, e2};
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

}  // namespace

int reduceBridge(NetLines& netLines, int reductionMode, CompositeTable& compositeTable,
                 int32_t& compositeCounter, int /*multimeterAsAmmeter*/) {
    if (netLines.size() < 4) return 0;
    TextList names("partNames");
    listPartNames(netLines, names);
    int result = 0;
    Bridge bridge;
    while (findBridge(netLines, reductionMode, names, bridge)) {
        const auto& [c, a1, b1, d2, e2] = bridge;
        CompositeRecord record;
        record.structure = otherEnd(a1) + "#" + b1 + "#" + c + "∧#" + otherEnd(d2) + "#" + e2;
        if (reductionMode == MODE_SOURCE_LOOP || reductionMode == MODE_OHMMETER) {
            record.resistance = equivalentResistance(compositeTable, record.structure);
        } else if (reductionMode == MODE_DIAGRAM) {
            auto w = [&](const std::string& t) {
                return widthCellsOf(partNameOf(t), compositeTable);
            };
            auto h = [&](const std::string& t) {
                return heightCellsOf(partNameOf(t), compositeTable);
            };
            record.widthCells = maxOfTwo(w(a1), w(d2)) + widthCellsOf(c, compositeTable) +
                                maxOfTwo(w(b1), w(e2)) + 1.0;
            const double upper = maxOfTwo(h(a1), h(b1));
            const double lower = maxOfTwo(h(d2), h(e2));
            const double cross = heightCellsOf(c, compositeTable);
            record.heightCells = (upper + lower) / 2 - (cross + 1.0) < -REAL_TOLERANCE
                                     ? upper / 2 + cross + lower / 2 + 1.0
                                     : upper + lower;
        }
        record.side = "#";
        const std::string name = addComposite(compositeTable, compositeCounter, std::move(record));
        for (std::string& line : netLines) {
            line = replaceInNet(line, otherEnd(a1), name + "∧", otherEnd(b1), name + "∨");
            line = replaceInNet(line, a1, "", b1, "");
            line = replaceInNet(line, d2, "", e2, "");
            line = replaceInNet(line, otherEnd(d2), "", otherEnd(e2), "");
            line = replaceInNet(line, c + "∧", "", c + "∨", "");
        }
        result = 1;
    }
    return result;
}

}  // namespace tess
