// The compiled form of a block-pair rule row and its evaluation for one pair.
// Private to diagram/pairs; pairs.hpp is the interface.
#pragma once

#include <string>
#include <vector>

#include "diagram/pairs/pairs.hpp"

namespace tess {

// A text-valued piece of the notation.
struct TextExpr {
    enum Kind {
        LITERAL,         // "..."                  text
        BLOCK,           // A, B                   block
        POST,            // A○ ... B●              block, post
        HANG,            // hang(P)                block, post
        FAR,             // far(P)                 block, post
        THIRD,           // third(u, v)            form, x, y
        NEW_NAME,        // N
        NEW_TERMINAL,    // N∧ N∨ N○ N◎ N●         text = the mark
        NAMED,           // L, M, t1 ...           named
        NAMED_TERMINAL,  // L∧, L∨                 named, text = the mark
        PART,            // part(t)                args[0]
        OTHER_END,       // otherEnd(t)            args[0]
    };
    Kind kind = LITERAL;
    int block = 0, post = 0;
    int form = 0, x = 0, y = 0;
    int named = 0;
    std::string text;
    std::vector<TextExpr> args;
};

// A cell-size formula.
struct RealExpr {
    enum Kind { NUMBER, WIDTH, HEIGHT, SUM, MAX };
    Kind kind = NUMBER;
    double number = 0.0;
    std::vector<TextExpr> name;   // WIDTH, HEIGHT: the block or part name
    std::vector<RealExpr> terms;  // SUM, MAX
};

// One test of a condition.
struct RuleTest {
    enum Kind { FLAG, NOT_EMPTY, EQUAL, NOT_EQUAL };
    enum Family { JOINED, PAIRED, MEETS };
    Kind kind = FLAG;
    Family family = JOINED;  // FLAG: which feature, at [form][x][y]
    int form = 0, x = 0, y = 0;
    int expected = 1;
    TextExpr left, right;
};

struct RuleAlternative {
    std::vector<RuleTest> tests;
    std::string side;
};

struct RenamePair {
    TextExpr oldText, newText;
};

struct CompiledRule {
    int number = 0;
    std::string compositeType;
    std::vector<std::string> namedNames;  // named values, in definition order
    std::vector<TextExpr> namedValues;
    std::vector<RuleAlternative> alternatives;
    std::vector<TextExpr> structure;
    RealExpr width, height;
    std::vector<std::vector<RenamePair>> renames;  // replaceInNet calls in order
};

// Evaluates rules for one ordered pair of blocks.
class RuleScope {
public:
    RuleScope(const PairFeatures& features, const std::string& a, const std::string& b,
              const CompositeTable& compositeTable)
        : features_(features), a_(a), b_(b), compositeTable_(compositeTable) {}

    // Starts on a rule: its named values are computed when first read.
    void enter(const CompiledRule& rule);
    // The 1-based number of the first alternative that holds; 0 when none.
    int holdingAlternative();
    // The composite's name N, once the rule fires.
    void setNewName(const std::string& name) { newName_ = name; }

    std::string text(const TextExpr& expr);
    std::string concatenation(const std::vector<TextExpr>& pieces);
    double real(const RealExpr& expr);
    bool holds(const RuleTest& test);

private:
    const PairFeatures& features_;
    const std::string& a_;
    const std::string& b_;
    const CompositeTable& compositeTable_;
    const CompiledRule* rule_ = nullptr;
    std::vector<std::string> named_;
    std::vector<bool> namedKnown_;
    std::string newName_;
};

}  // namespace tess
