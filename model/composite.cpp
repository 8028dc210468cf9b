/*
 * Shared helpers of the reduction passes. They name and append composites, decide which items a
 * mode may fold, and spot block posts and the parts tied to them through two-item nodes. They also
 * find a composite's record from a terminal name and compare diagram sizes under the tolerance.
 * Lookup by number indexes the table directly, so a name points at its own record only when the
 * counter has matched the table's size at every append.
 */
#include "model/composite.hpp"

namespace tess {

std::string addComposite(CompositeTable& compositeTable, int32_t& compositeCounter,
                         CompositeRecord record) {
    // The counter is raised before naming, so the first composite added to an empty table with a
    // zero counter is "拟组件1".
    compositeCounter += 1;
    record.name = COMPOSITE_PREFIX + intToText(compositeCounter);
    std::string name = record.name;
    compositeTable.append(std::move(record));
    return name;
}

bool hasPostMark(const std::string& text) {
    return containsText(text, "○") || containsText(text, "◎") || containsText(text, "●");
}

// Mode 3 admits only ammeters, composites and, when multimeterAsAmmeter is 1, multimeters. The
// other known modes admit all but one protected part, and mode 4 also refuses posts. An unknown
// mode admits nothing.
bool isEligibleItem(const std::string& item, int reductionMode, int multimeterAsAmmeter) {
    switch (reductionMode) {
    case MODE_SOURCE_LOOP:
        return partNameOf(item) != "电源1";
    case MODE_OHMMETER:
        return partNameOf(item) != "多用表1";
    case MODE_AMMETER_CURRENTS:
        return startsWith(item, "理想电流计") || startsWith(item, "理想电流表") ||
               startsWith(item, COMPOSITE_PREFIX) ||
               (multimeterAsAmmeter == 1 && startsWith(item, "多用表"));
    case MODE_DIAGRAM:
        return partNameOf(item) != SOURCE_COMPOSITE && !hasPostMark(item);
    default:
        return false;
    }
}

bool isPrivateJunction(const std::string& line) { return netItems(line).size() == 2; }

bool isBlockPost(const std::string& item) {
    return endsWith(item, "○") || endsWith(item, "◎") || endsWith(item, "●");
}

std::string blockPostBeside(const std::string& terminal, const NetLines& netLines) {
    for (const std::string& line : netLines) {
        TextList items = netItems(line);
        if (items.size() != 2) continue;
        // Table items are numbered from 1, and the terminal may be either item of the two-item
        // node.
        if (items[1] == terminal && isBlockPost(items[2])) return items[2];
        if (items[2] == terminal && isBlockPost(items[1])) return items[1];
    }
    return "";
}

bool isHangingPart(const std::string& name, const NetLines& netLines) {
    if (name == SOURCE_COMPOSITE || hasPostMark(name)) return false;
    return !blockPostBeside(name + "∧", netLines).empty() ||
           !blockPostBeside(name + "∨", netLines).empty();
}

bool isLinkPart(const std::string& name, const NetLines& netLines) {
    if (name == SOURCE_COMPOSITE || hasPostMark(name)) return false;
    std::string first = blockPostBeside(name + "∧", netLines);
    std::string second = blockPostBeside(name + "∨", netLines);
    // The two ends must reach posts of two different blocks; two posts of one block make no link.
    return !first.empty() && !second.empty() && partNameOf(first) != partNameOf(second);
}

const CompositeRecord* compositeOf(const std::string& name, const CompositeTable& compositeTable) {
    // Bench parts give nullptr; "拟电源1" reads its digits the same way and lands on record 1.
    if (!startsWith(name, COMPOSITE_PREFIX) && !startsWith(name, "拟电源")) return nullptr;
    return &compositeTable[compositeNumber(name)];
}

long compositeNumber(std::string_view name) {
    long n = 0;
    // Digits are read up to the first non-digit, so a trailing terminal mark is ignored; a name
    // with no digits gives 0.
    for (size_t i = COMPOSITE_PREFIX.size(); i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
        n = n * 10 + (name[i] - '0');
    return n;
}

const CompositeRecord* compositeNamed(const std::string& name, const CompositeTable& compositeTable) {
    for (const CompositeRecord& record : compositeTable)
        if (record.name == name) return &record;
    return nullptr;
}

double widthCellsOf(const std::string& name, const CompositeTable& compositeTable) {
    const CompositeRecord* c = compositeOf(name, compositeTable);
    return c ? c->widthCells : 1.0;
}

double heightCellsOf(const std::string& name, const CompositeTable& compositeTable) {
    const CompositeRecord* c = compositeOf(name, compositeTable);
    return c ? c->heightCells : 1.0;
}

// Returns b only when it exceeds a by more than the tolerance, so a near tie keeps a.
double maxOfTwo(double a, double b) { return a - b < -REAL_TOLERANCE ? b : a; }

double maxOfFive(double a, double b, double c, double d, double e) {
    double m = a;
    for (double v : {a, b, c, d, e})
        if (v - m > REAL_TOLERANCE) m = v;
    return m;
}

}  // namespace tess
