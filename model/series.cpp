// The series pass: chains of parts joined end to end through private
// junctions become composites of type "-".
#include "model/passes.hpp"

namespace tess {

namespace {

bool hasEligiblePair(const TextList& items, int reductionMode, int multimeterAsAmmeter) {
    return items.size() == 2 && partNameOf(items[1]) != partNameOf(items[2]) &&
           isEligibleItem(items[1], reductionMode, multimeterAsAmmeter) &&
           isEligibleItem(items[2], reductionMode, multimeterAsAmmeter);
}

// Whether the part of the terminal is already a member of the chain. A ring
// of private junctions would otherwise bring the chain back to its own first
// member and write it twice.
bool inChain(const std::string& chain, const std::string& terminal) {
    const std::string part = partNameOf(terminal);
    for (const std::string& member : splitText(chain, '-'))
        if (partNameOf(member) == part) return true;
    return false;
}

struct Chain {
    std::string text;
    double width = 0;
    double height = 0;
};

// Takes the first private junction of two different eligible parts out of
// netLines as the start of a chain; false when there is none.
bool startChain(NetLines& netLines, int reductionMode, int multimeterAsAmmeter,
                const CompositeTable& compositeTable, Chain& chain) {
    for (long j = 1; j <= netLines.size(); ++j) {
        if (reductionMode == MODE_DIAGRAM && hasPostMark(netLines[j])) continue;
        const TextList items = netItems(netLines[j]);
        if (!hasEligiblePair(items, reductionMode, multimeterAsAmmeter)) continue;
        chain = Chain{otherEnd(items[1]) + "-" + items[2]};
        if (reductionMode == MODE_DIAGRAM) {
            chain.width = widthCellsOf(partNameOf(items[1]), compositeTable) +
                          widthCellsOf(partNameOf(items[2]), compositeTable);
            chain.height = maxOfTwo(heightCellsOf(partNameOf(items[1]), compositeTable),
                                    heightCellsOf(partNameOf(items[2]), compositeTable));
        }
        netLines.removeAt(j);
        return true;
    }
    return false;
}

// One ordered walk over the lines: a junction that meets the chain's first or
// last member and holds a new eligible part extends the chain and is
// consumed; every other line is kept, in order.
NetLines extendChain(const NetLines& netLines, int reductionMode, int multimeterAsAmmeter,
                     const CompositeTable& compositeTable, Chain& chain) {
    NetLines kept("netLines");
    auto eligible = [&](const std::string& item) {
        return isEligibleItem(item, reductionMode, multimeterAsAmmeter) &&
               !inChain(chain.text, item);
    };
    for (const std::string& line : netLines) {
        const TextList items = netItems(line);
        if ((reductionMode == MODE_DIAGRAM && hasPostMark(line)) || items.size() != 2) {
            kept.append(line);
            continue;
        }
        const std::string head = chainHead(chain.text);
        const std::string tail = otherEnd(chainTail(chain.text));
        const std::string& i1 = items[1];
        const std::string& i2 = items[2];
        std::string member;
        if (head == i1 && eligible(i2)) {
            chain.text = otherEnd(i2) + "-" + chain.text;
            member = i2;
        } else if (head == i2 && eligible(i1)) {
            chain.text = otherEnd(i1) + "-" + chain.text;
            member = i1;
        } else if (tail == i1 && eligible(i2)) {
            chain.text += "-" + i2;
            member = i2;
        } else if (tail == i2 && eligible(i1)) {
            chain.text += "-" + i1;
            member = i1;
        } else {
            kept.append(line);
            continue;
        }
        if (reductionMode == MODE_DIAGRAM) {
            chain.width += widthCellsOf(partNameOf(member), compositeTable);
            chain.height =
                maxOfTwo(chain.height, heightCellsOf(partNameOf(member), compositeTable));
        }
    }
    return kept;
}

}  // namespace

std::string chainHead(const std::string& chain) {
    const long p = findText(chain, "-");
    return p == 0 ? std::string() : chain.substr(0, p - 1);
}

std::string chainTail(const std::string& chain) {
    long last = 0;
    for (long p = findText(chain, "-"); p != 0; p = findText(chain, "-", p + 1)) last = p;
    return chain.substr(last);
}

int reduceSeries(NetLines& netLines, int reductionMode, CompositeTable& compositeTable,
                 int32_t& compositeCounter, int multimeterAsAmmeter) {
    int result = 0;
    Chain chain;
    // Every round takes the starting junction out of the lines, so the rounds
    // end.
    while (startChain(netLines, reductionMode, multimeterAsAmmeter, compositeTable, chain)) {
        NetLines kept =
            extendChain(netLines, reductionMode, multimeterAsAmmeter, compositeTable, chain);
        const std::string head = chainHead(chain.text);
        const std::string tail = otherEnd(chainTail(chain.text));
        double resistance = 0;
        if (reductionMode == MODE_SOURCE_LOOP || reductionMode == MODE_OHMMETER)
            resistance = equivalentResistance(compositeTable, chain.text);
        const bool sized = reductionMode == MODE_DIAGRAM;
        CompositeRecord record{
            "", chain.text, resistance, sized ? chain.width : 0.0, sized ? chain.height : 0.0, "-"};
        const std::string name = addComposite(compositeTable, compositeCounter, std::move(record));
        for (std::string& line : kept)
            line = replaceInNet(line, head, name + "∧", tail, name + "∨");
        netLines.assignFrom(kept);
        result = 1;
    }
    return result;
}

}  // namespace tess
