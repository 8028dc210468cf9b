/*
 * Works on net lines, where each line lists the terminals joined by wires and each terminal is
 * followed by "|". buildNets grows these lines one wire at a time, merging lines whenever a wire
 * joins two of them. The other functions test membership, rewrite or drop items within a line, and
 * pair a terminal's ∧ end with its ∨ end. Items are always compared whole, so "电阻1∧" never matches
 * inside "电阻11∧".
 */
#include "model/nets.hpp"

namespace tess {

bool netHasItem(const std::string& line, const std::string& item) {
    // The items as netItems gives them, compared in place where their
    // lengths agree.
    size_t start = 0;
    // The scan steps by charLength, so only a one-byte '|' character ends an item.
    for (size_t i = 0; i < line.size();) {
        size_t len = charLength(line, i);
        if (len == 1 && line[i] == '|') {
            if (i - start == item.size() && line.compare(start, i - start, item) == 0) return true;
            start = i + 1;
        }
        i += len;
    }
    // The text after the last '|' is also tested as an item, so a line without a trailing '|'
    // still matches its final item.
    return start < line.size() && line.size() - start == item.size() &&
           line.compare(start, std::string::npos, item) == 0;
}

bool terminalsMeet(const NetLines& netLines, const std::string& a, const std::string& b) {
    for (const std::string& line : netLines)
        if (netHasItem(line, a) && netHasItem(line, b)) return true;
    return false;
}

namespace {

// Merges every net line holding the terminal into the lowest-indexed one.
void mergeLinesHolding(NetLines& netLines, const std::string& terminal) {
    long first = 0;
    // i only advances past kept lines, because after removeAt(i) the next line moves into slot i.
    for (long i = 1; i <= netLines.size();) {
        if (!netHasItem(netLines[i], terminal)) {
            ++i;
            continue;
        }
        if (first == 0) {
            first = i;
            ++i;
        } else {
            netLines[first] += netLines[i];
            netLines.removeAt(i);
        }
    }
}

long lastLineHolding(const NetLines& netLines, const std::string& terminal) {
    long found = 0;
    for (long i = 1; i <= netLines.size(); ++i)
        if (netHasItem(netLines[i], terminal)) found = i;
    return found;
}

std::string newLine(const std::string& e1, const std::string& e2) {
    // A wire from a terminal to itself gives a one-item line such as "电阻1∨|", the form that
    // farEndState reads as a free end.
    return e1 == e2 ? e1 + "|" : e1 + "|" + e2 + "|";
}

}  // namespace

void buildNets(const Table<WireRecord>& wires, NetLines& netLines) {
    for (const WireRecord& wire : wires) {
        const std::string& e1 = wire.endA;
        const std::string& e2 = wire.endB;
        // Merging each end's lines first means that lastLineHolding finds at most one line per
        // end.
        if (!netLines.empty()) {
            mergeLinesHolding(netLines, e1);
            mergeLinesHolding(netLines, e2);
        }
        if (netLines.empty()) {
            netLines.append(newLine(e1, e2));
            continue;
        }
        long p = lastLineHolding(netLines, e1);
        long q = lastLineHolding(netLines, e2);
        if (p == 0 && q == 0) {
            netLines.append(newLine(e1, e2));
        } else if (q == 0) {
            netLines[p] += e2 + "|";
        } else if (p == 0) {
            netLines[q] += e1 + "|";
        } else if (p < q) {
            netLines[p] += netLines[q];
            netLines.removeAt(q);
        } else if (q < p) {
            netLines[q] += netLines[p];
            netLines.removeAt(p);
        }
    }
}

std::string partNameOf(const std::string& terminalName) { return dropLastTwo(terminalName); }

std::string otherEnd(const std::string& terminalName) {
    if (endsWith(terminalName, "∧")) return dropLastTwo(terminalName) + "∨";
    if (endsWith(terminalName, "∨")) return dropLastTwo(terminalName) + "∧";
    // A name without an end mark gets a fixed non-empty marker instead of a terminal name.
    return "※§※";
}

std::string replaceInNet(const std::string& line, const std::string& old1, const std::string& new1,
                         const std::string& old2, const std::string& new2, const std::string& old3,
                         const std::string& new3) {
    std::string out;
    for (const std::string& item : netItems(line)) {
        std::string value = item;
        // Only the first matching old value applies. An empty old value never matches, and an
        // empty new value drops the item. For example, replaceInNet("a|b|c|", "b", "", "c", "x")
        // gives "a|x|".
        if (!old1.empty() && item == old1)
            value = new1;
        else if (!old2.empty() && item == old2)
            value = new2;
        else if (!old3.empty() && item == old3)
            value = new3;
        if (!value.empty()) out += value + "|";
    }
    return out;
}

std::string otherOfPair(const std::string& terminalName, const TextList& pair) {
    // Returns whichever entry is not the terminal. When neither entry matches, the first is
    // returned.
    return pair[1] == terminalName ? pair[2] : pair[1];
}

std::string thirdOfTriple(const std::string& a, const std::string& b, const TextList& items) {
    bool hasA = false, hasB = false;
    std::string third;
    for (const std::string& item : items) {
        hasA = hasA || item == a;
        hasB = hasB || item == b;
        // third ends up as the last non-empty item other than a and b. The result is empty unless
        // both a and b are present.
        if (item != a && item != b && !item.empty()) third = item;
    }
    return hasA && hasB && !third.empty() ? third : "";
}

}  // namespace tess
