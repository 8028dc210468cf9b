// resolveTerminal: one evaluator over the resolution rows.
#include <cstdio>
#include <cstdlib>

#include "diagram/terminals/resolution_rows.hpp"
#include "diagram/terminals/terminals.hpp"

namespace tess {

using terminals::Form;
using terminals::Row;
using terminals::Rule;

namespace {

// The last character of a GBK text (one or two bytes); "" for "".
std::string lastCharacter(const std::string& text) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); i += charLength(text, i)) start = i;
    return text.substr(start);
}

// The first row of the section whose type character occurs in the structure.
const Row* rowFor(const std::string& mark, const std::string& structure) {
    for (const Row& row : terminals::sectionRows(mark))
        if (containsText(structure, row.type)) return &row;
    return nullptr;
}

// The member text that a rule names; "" for a member the structure lacks.
std::string applyRule(const Rule& rule, const TextList& parts) {
    if (rule.form == Form::None) return "";
    const long k = rule.member == terminals::LAST ? parts.size() : rule.member;
    if (k < 1 || k > parts.size()) return "";
    const std::string& text = parts[k];
    switch (rule.form) {
        case Form::Member: return text;
        case Form::OtherEnd: return otherEnd(text);
        case Form::Middle: return replaceAll(replaceAll(text, "○", "◎"), "●", "◎");
        case Form::Made: return replaceAll(text, rule.from, rule.to);
        case Form::Swapped: return swapLastPostMark(text);
        case Form::Remarked: return partNameOf(text) + rule.to;
        case Form::None: break;
    }
    return "";
}

// One level down: the member text behind a composite terminal, or "".
std::string resolveOneLevel(const std::string& terminal, const CompositeRecord& record) {
    const Row* row = rowFor(lastCharacter(terminal), record.structure);
    if (row == nullptr) return "";
    const Rule* rule = &row->onLeft;
    if (row->bySide) {
        if (record.side == "右")
            rule = &row->onRight;
        else if (record.side != "左")
            return "";
    }
    return applyRule(*rule, members(record.structure, row->type));
}

[[noreturn]] void fatalCycle(const std::string& item) {
    std::fprintf(stderr, "fatal: the composites behind the terminal %s lead back to themselves\n",
                 item.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace

TextList members(const std::string& structure, const std::string& compositeType) {
    return splitText(structure, compositeType);
}

std::string swapLastPostMark(const std::string& text) {
    const std::string mark = lastCharacter(text);
    if (mark == "○") return dropLastTwo(text) + "●";
    if (mark == "●") return dropLastTwo(text) + "○";
    return "";
}

std::string resolveTerminal(const std::string& item, const CompositeTable& compositeTable) {
    // Every member names a bench terminal or an earlier composite, so a walk
    // meets each record at most once; meeting more records than the table
    // holds means the structures lead round in a circle.
    std::string terminal = item;
    long levels = 0;
    while (startsWith(terminal, COMPOSITE_PREFIX)) {
        const CompositeRecord* record = compositeNamed(partNameOf(terminal), compositeTable);
        if (record == nullptr) return "";
        if (++levels > compositeTable.size()) fatalCycle(item);
        terminal = resolveOneLevel(terminal, *record);
    }
    return terminal;
}

}  // namespace tess
