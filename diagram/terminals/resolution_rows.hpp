// The resolution rows of the composite types, read by resolveTerminal.
//
// A section holds the rows of one terminal mark (∧ ∨ ○ ◎ ●) in the order in
// which the type characters are tried against a structure; the first type
// character that occurs in the structure picks its row, and the row's rule
// names the member text that stands in the terminal's node.
#pragma once

#include <span>
#include <string>

namespace tess::terminals {

enum class Form {
    None,      // the composite has no such terminal
    Member,    // member k
    OtherEnd,  // the other end of member k
    Middle,    // member k with "○" and "●" made "◎"
    Made,      // member k with every `from` made `to`
    Swapped,   // member k with its final post mark swapped
    Remarked,  // member k less its mark, then `to`
};

// Member number that stands for the last member of the structure.
inline constexpr int LAST = 0;

struct Rule {
    Form form = Form::None;
    int member = 0;
    const char* from = "";
    const char* to = "";
};

constexpr Rule none() { return {}; }
constexpr Rule member(int k) { return {Form::Member, k}; }
constexpr Rule otherEndOf(int k) { return {Form::OtherEnd, k}; }
constexpr Rule middleOf(int k) { return {Form::Middle, k}; }
constexpr Rule made(int k, const char* from, const char* to) { return {Form::Made, k, from, to}; }
constexpr Rule swapped(int k) { return {Form::Swapped, k}; }
constexpr Rule remarked(int k, const char* mark) { return {Form::Remarked, k, "", mark}; }

// One type character of a section with its rule, or with a rule for the side
// word "左" and another for "右" (any other side word resolves to "").
struct Row {
    constexpr Row(const char* type, Rule rule) : type(type), onLeft(rule), onRight(rule) {}
    constexpr Row(const char* type, Rule left, Rule right)
        : type(type), onLeft(left), onRight(right), bySide(true) {}
    const char* type;
    Rule onLeft;
    Rule onRight;
    bool bySide = false;
};

// The rows of the section of a terminal mark; empty for any other text.
std::span<const Row> sectionRows(const std::string& mark);

}  // namespace tess::terminals
