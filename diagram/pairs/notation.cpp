// The rule notation: compiling a row and evaluating the compiled rule.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "diagram/pairs/rules.hpp"

namespace tess {

namespace {

// These words cannot be chosen as named values, because the text and test parsers already give
// them a meaning.
const std::set<std::string> RESERVED = {"A",     "B",      "N",    "and",    "or",
                                        "hang",  "far",    "part", "otherEnd", "third",
                                        "joined", "paired", "meets", "W",     "H", "max"};

// A post or a far end, as an argument of meets and third.
struct Operand {
    // When far is set, the operand is far(post) rather than the post itself.
    bool far = false;
    int block = 0, post = 0;
};

// Parses one row by recursive descent, one cell at a time. It sets each cell's text and position
// with start() and requires the whole cell to be consumed with finish(). Any error aborts through
// fail(), which reports the row, the field and the rest of the cell.
class RowParser {
public:
    explicit RowParser(const BlockPairRuleRow& row) : row_(row) {}

    CompiledRule compile() {
        CompiledRule rule;
        rule.number = row_.number;
        // A null type pointer becomes empty and fails.
        rule.compositeType = row_.compositeType ? row_.compositeType : "";
        if (rule.compositeType.empty()) fail("type", "no type character");
        // Named values are parsed first, and rule_ lets namedIndex see the names collected so far.
        // A value can therefore refer only to names defined before it, and never to itself,
        // because a name is pushed only after its value is parsed.
        rule_ = &rule;
        start("names", row_.names);
        // An empty names cell is allowed and gives no named values.
        if (!atEnd()) {
            do {
                std::string name = identifier();
                // identifier() returns "" when the next character is not a word character, for
                // example a quote.
                if (name.empty() || RESERVED.count(name) || isNamed(name))
                    fail("not a new name: \"" + name + "\"");
                expect("=");
                TextExpr value = text();
                rule.namedNames.push_back(name);
                rule.namedValues.push_back(std::move(value));
            } while (accept(";"));
        }
        finish();

        start("condition", row_.condition);
        do rule.alternatives.push_back(alternative());
        while (accept(";") && (expectWord("or"), true));
        finish();

        start("structure", row_.structure);
        do rule.structure.push_back(text());
        while (accept("+"));
        finish();

        start("W", row_.width);
        rule.width = real();
        finish();
        start("H", row_.height);
        rule.height = real();
        finish();

        start("side", row_.side);
        size_t sides = 0;
        do {
            // There must be exactly one side per alternative. For example, two alternatives with
            // three sides fail here, and with one side they fail at the count check below.
            if (sides == rule.alternatives.size()) fail("more sides than alternatives");
            rule.alternatives[sides++].side = literal();
        } while (accept(";"));
        if (sides != rule.alternatives.size()) fail("fewer sides than alternatives");
        finish();

        start("renames", row_.renames);
        while (accept("[")) {
            std::vector<RenamePair> call;
            do {
                RenamePair pair;
                pair.oldText = text();
                expect("→");
                pair.newText = text();
                call.push_back(std::move(pair));
            } while (accept(","));
            // At most three pairs per call, because fire() packs each call into six texts.
            if (call.size() > 3) fail("more than three pairs in one call");
            expect("]");
            rule.renames.push_back(std::move(call));
        }
        // A row must have at least one rename call.
        if (rule.renames.empty()) fail("no rename call");
        finish();
        return rule;
    }

private:
    [[noreturn]] void fail(const std::string& message) { fail(field_, message); }
    [[noreturn]] void fail(const char* field, const std::string& message) {
        std::fprintf(stderr, "block-pair rule %d, %s: %s (at \"%s\")\n", row_.number, field,
                     message.c_str(), text_.substr(pos_).c_str());
        std::fflush(stderr);
        std::abort();
    }

    // A null cell is treated as an empty one.
    void start(const char* field, const char* cell) {
        field_ = field;
        text_ = cell ? cell : "";
        pos_ = 0;
    }
    void skipSpaces() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    bool atEnd() {
        skipSpaces();
        return pos_ == text_.size();
    }
    void finish() {
        if (!atEnd()) fail("unexpected text");
    }
    bool accept(const std::string& token) {
        skipSpaces();
        // Tokens compare as raw bytes, so multibyte tokens such as "→" or "≠" match byte for byte.
        // compare is nonzero when fewer bytes remain than the token needs.
        if (text_.compare(pos_, token.size(), token) != 0) return false;
        pos_ += token.size();
        return true;
    }
    void expect(const std::string& token) {
        if (!accept(token)) fail("expected \"" + token + "\"");
    }
    static bool isWordChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
    // Looks at the next word without consuming it. Digits count as word characters, so "0" and "1"
    // after "=" are read as identifiers.
    std::string peekIdentifier() {
        skipSpaces();
        size_t end = pos_;
        while (end < text_.size() && isWordChar(text_[end])) ++end;
        return text_.substr(pos_, end - pos_);
    }
    std::string identifier() {
        std::string word = peekIdentifier();
        pos_ += word.size();
        return word;
    }
    void expectWord(const std::string& word) {
        if (identifier() != word) fail("expected \"" + word + "\"");
    }
    // A mark written right after a name: one of the given, else "".
    std::string markAfter(std::initializer_list<const char*> marks) {
        // No spaces are skipped here, so a mark counts only when it directly follows the name:
        // "A○" is a post, while "A ○" is the bare block followed by unexpected text.
        for (const char* mark : marks) {
            std::string m = mark;
            if (text_.compare(pos_, m.size(), m) == 0) {
                pos_ += m.size();
                return m;
            }
        }
        return "";
    }
    int postIndex(const std::string& mark) {
        for (int x = 0; x < 3; ++x)
            if (mark == POST_MARKS[x]) return x;
        // Returns -1 when there is no mark, which includes the empty string.
        return -1;
    }
    bool isNamed(const std::string& name) { return namedIndex(name) >= 0; }
    int namedIndex(const std::string& name) {
        for (size_t i = 0; i < rule_->namedNames.size(); ++i)
            if (rule_->namedNames[i] == name) return static_cast<int>(i);
        return -1;
    }

    std::string literal() {
        skipSpaces();
        if (pos_ >= text_.size() || text_[pos_] != '"') fail("expected a quoted text");
        size_t i = pos_ + 1;
        while (i < text_.size() && text_[i] != '"') i += charLength(text_, i);
        if (i >= text_.size()) fail("unterminated text");
        std::string value = text_.substr(pos_ + 1, i - pos_ - 1);
        pos_ = i + 1;
        return value;
    }

    // A, B followed by a post mark.
    Operand post() {
        std::string word = identifier();
        int x = postIndex(markAfter({"○", "◎", "●"}));
        // The word must be A or B and must carry a post mark; a bare block name fails here.
        if ((word != "A" && word != "B") || x < 0) fail("expected a post");
        return {false, word == "A" ? BLOCK_A : BLOCK_B, x};
    }
    Operand operand() {
        if (peekIdentifier() == "far") {
            identifier();
            expect("(");
            Operand o = post();
            expect(")");
            o.far = true;
            return o;
        }
        return post();
    }
    // Two operands of different blocks, A's first.
    std::pair<Operand, Operand> operandPair() {
        expect("(");
        Operand u = operand();
        expect(",");
        Operand v = operand();
        expect(")");
        if (u.block == v.block) fail("both operands on one block: no such feature");
        // Puts the operands in a fixed order, A first. For example, third(far(B◎), A○) becomes u =
        // A○, v = far(B◎), which gives THIRD_POST_FAR with x = 0, y = 1.
        if (u.block == BLOCK_B) std::swap(u, v);
        return {u, v};
    }

    TextExpr text() {
        skipSpaces();
        TextExpr e;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            e.kind = TextExpr::LITERAL;
            e.text = literal();
            return e;
        }
        std::string word = identifier();
        if (word.empty()) fail("expected a text");
        if (word == "hang" || word == "far") {
            expect("(");
            Operand p = post();
            expect(")");
            e.kind = word == "hang" ? TextExpr::HANG : TextExpr::FAR;
            e.block = p.block;
            e.post = p.post;
        } else if (word == "third") {
            auto [u, v] = operandPair();
            e.kind = TextExpr::THIRD;
            // Chooses the form from which operands are far ends. Since u is always A's, only (far
            // A, post B) maps to THIRD_FAR_POST.
            e.form = !u.far && !v.far ? THIRD_POST_POST
                     : !u.far         ? THIRD_POST_FAR
                     : !v.far         ? THIRD_FAR_POST
                                      : THIRD_FAR_FAR;
            e.x = u.post;
            e.y = v.post;
        } else if (word == "part" || word == "otherEnd") {
            expect("(");
            e.kind = word == "part" ? TextExpr::PART : TextExpr::OTHER_END;
            e.args.push_back(text());
            expect(")");
        } else if (word == "A" || word == "B") {
            int block = word == "A" ? BLOCK_A : BLOCK_B;
            int x = postIndex(markAfter({"○", "◎", "●"}));
            // A bare A or B is the block name; its post field is set to 0 and is not read by
            // text().
            e.kind = x < 0 ? TextExpr::BLOCK : TextExpr::POST;
            e.block = block;
            e.post = x < 0 ? 0 : x;
        } else if (word == "N") {
            // N alone names the new composite; N followed by one of the five marks names a
            // terminal, and that mark is appended at evaluation.
            e.text = markAfter({"∧", "∨", "○", "◎", "●"});
            e.kind = e.text.empty() ? TextExpr::NEW_NAME : TextExpr::NEW_TERMINAL;
        } else if (int i = namedIndex(word); i >= 0) {
            e.named = i;
            e.text = markAfter({"∧", "∨"});
            // Named values take only the ∧ and ∨ marks, which are appended to the value when it is
            // evaluated.
            e.kind = e.text.empty() ? TextExpr::NAMED : TextExpr::NAMED_TERMINAL;
        } else {
            fail("unknown name \"" + word + "\"");
        }
        return e;
    }

    RuleTest test() {
        RuleTest t;
        std::string word = peekIdentifier();
        if (word == "joined" || word == "paired" || word == "meets") {
            identifier();
            auto [u, v] = operandPair();
            t.kind = RuleTest::FLAG;
            t.x = u.post;
            t.y = v.post;
            if (word == "meets") {
                t.family = RuleTest::MEETS;
                if (!u.far && !v.far) fail("meets of two posts: no such feature");
                // meets exists only in three forms; two posts are rejected above, so here at least
                // one operand is far.
                t.form = u.far && v.far ? MEETS_FAR_FAR : u.far ? MEETS_FAR_POST : MEETS_POST_FAR;
            } else {
                t.family = word == "joined" ? RuleTest::JOINED : RuleTest::PAIRED;
                if (u.far || v.far) fail(word + " of a far end: no such feature");
            }
            if (accept("=")) {
                std::string value = identifier();
                // The value is read as an identifier, so "01" or "2" fail here.
                if (value != "0" && value != "1") fail("a flag equals 0 or 1");
                t.expected = value == "1";
            }
            return t;
        }
        t.left = text();
        if (accept("≠")) {
            t.right = text();
            // Comparing a text against the literal "" with ≠ becomes a plain emptiness test; any
            // other ≠ is a full comparison.
            t.kind = t.right.kind == TextExpr::LITERAL && t.right.text.empty() ? RuleTest::NOT_EMPTY
                                                                                : RuleTest::NOT_EQUAL;
        } else {
            expect("=");
            t.right = text();
            t.kind = RuleTest::EQUAL;
        }
        return t;
    }

    RuleAlternative alternative() {
        RuleAlternative alt;
        alt.tests.push_back(test());
        // "and" is matched as a whole word, so a named value whose name begins with "and" does not
        // end the alternative.
        while (peekIdentifier() == "and") {
            identifier();
            alt.tests.push_back(test());
        }
        return alt;
    }

    RealExpr term() {
        RealExpr e;
        std::string word = peekIdentifier();
        if (word == "W" || word == "H") {
            identifier();
            expect("(");
            e.kind = word == "W" ? RealExpr::WIDTH : RealExpr::HEIGHT;
            e.name.push_back(text());
            expect(")");
        } else if (word == "max") {
            identifier();
            expect("(");
            e.kind = RealExpr::MAX;
            do e.terms.push_back(real());
            while (accept(","));
            expect(")");
            if (e.terms.size() < 2) fail("max of one value");
        } else {
            skipSpaces();
            size_t end = pos_;
            // Scans only digits and dots; from_chars must then consume exactly that span. For
            // example, "1.2.3" stops at the second dot, so stop differs from end and the parse
            // fails.
            while (end < text_.size() && ((text_[end] >= '0' && text_[end] <= '9') || text_[end] == '.'))
                ++end;
            // Read with a decimal point whatever the locale says.
            auto [stop, error] = std::from_chars(text_.data() + pos_, text_.data() + end, e.number);
            if (end == pos_ || error != std::errc() || stop != text_.data() + end) fail("expected a size");
            e.kind = RealExpr::NUMBER;
            pos_ = end;
        }
        return e;
    }
    // A sum is flat: all terms are collected into one SUM node, with no nesting or other
    // operators.
    RealExpr real() {
        RealExpr first = term();
        if (!accept("+")) return first;
        RealExpr sum;
        sum.kind = RealExpr::SUM;
        sum.terms.push_back(std::move(first));
        do sum.terms.push_back(term());
        while (accept("+"));
        return sum;
    }

    // A reference to the row; the parser must not outlive it, which holds for the temporary made
    // in compileBlockPairRule.
    const BlockPairRuleRow& row_;
    CompiledRule* rule_ = nullptr;
    const char* field_ = "";
    std::string text_;
    size_t pos_ = 0;
};

}  // namespace

std::unique_ptr<const CompiledRule> compileBlockPairRule(const BlockPairRuleRow& row) {
    // The parser is a temporary, and the compiled rule is returned as an immutable object.
    return std::make_unique<const CompiledRule>(RowParser(row).compile());
}

// Must be called before evaluating a rule in this scope. It clears the memo of named values, which
// are sized to the new rule.
void RuleScope::enter(const CompiledRule& rule) {
    rule_ = &rule;
    named_.assign(rule.namedValues.size(), std::string());
    namedKnown_.assign(rule.namedValues.size(), false);
}

std::string RuleScope::text(const TextExpr& e) {
    switch (e.kind) {
    case TextExpr::LITERAL:
        return e.text;
    case TextExpr::BLOCK:
        return e.block == BLOCK_A ? a_ : b_;
    case TextExpr::POST:
        return (e.block == BLOCK_A ? a_ : b_) + POST_MARKS[e.post];
    case TextExpr::HANG:
        return features_.hang[e.block][e.post];
    case TextExpr::FAR:
        return features_.far(e.block, e.post);
    case TextExpr::THIRD:
        return features_.third[e.form][e.x][e.y];
    case TextExpr::NEW_NAME:
        return newName_;
    case TextExpr::NEW_TERMINAL:
        return newName_ + e.text;
    case TextExpr::NAMED:
    case TextExpr::NAMED_TERMINAL:
        // Named values are computed at first use and memoized until the next enter(), so one value
        // used in both the condition and the renames is evaluated once.
        if (!namedKnown_[e.named]) {
            named_[e.named] = text(rule_->namedValues[e.named]);
            namedKnown_[e.named] = true;
        }
        return named_[e.named] + e.text;
    case TextExpr::PART:
        // Arguments evaluate recursively, so part(hang(A○)) is the part name of the hang text of
        // post ○ of block A.
        return partNameOf(text(e.args[0]));
    case TextExpr::OTHER_END:
        return otherEnd(text(e.args[0]));
    }
    return "";
}

std::string RuleScope::concatenation(const std::vector<TextExpr>& pieces) {
    std::string out;
    for (const TextExpr& piece : pieces) out += text(piece);
    return out;
}

double RuleScope::real(const RealExpr& e) {
    switch (e.kind) {
    case RealExpr::NUMBER:
        return e.number;
    case RealExpr::WIDTH:
        return widthCellsOf(text(e.name[0]), compositeTable_);
    case RealExpr::HEIGHT:
        return heightCellsOf(text(e.name[0]), compositeTable_);
    case RealExpr::SUM: {
        double sum = 0.0;
        for (const RealExpr& term : e.terms) sum += real(term);
        return sum;
    }
    case RealExpr::MAX: {
        // Up to five values at once; an omitted value counts 0.0 and never
        // wins, since every size is positive.
        double v[5] = {};
        // Only the first five values fill v. For example, max(2, 3, 4) calls maxOfFive(2, 3, 4, 0,
        // 0), and with seven terms the last two are folded in one by one below.
        for (size_t i = 0; i < e.terms.size() && i < 5; ++i) v[i] = real(e.terms[i]);
        double most = e.terms.size() == 2 ? maxOfTwo(v[0], v[1]) : maxOfFive(v[0], v[1], v[2], v[3], v[4]);
        for (size_t i = 5; i < e.terms.size(); ++i) most = maxOfTwo(most, real(e.terms[i]));
        return most;
    }
    }
    return 0.0;
}

bool RuleScope::holds(const RuleTest& t) {
    switch (t.kind) {
    case RuleTest::FLAG: {
        int value = t.family == RuleTest::JOINED   ? features_.joined[t.x][t.y]
                    : t.family == RuleTest::PAIRED ? features_.paired[t.x][t.y]
                                                   : features_.meets[t.form][t.x][t.y];
        // The int flag is compared with the bool, which converts to 0 or 1.
        return value == t.expected;
    }
    case RuleTest::NOT_EMPTY:
        return !text(t.left).empty();
    case RuleTest::EQUAL:
        return text(t.left) == text(t.right);
    case RuleTest::NOT_EQUAL:
        return text(t.left) != text(t.right);
    }
    return false;
}

// Returns the 1-based index of the first alternative whose tests all hold, or 0 when none do. Each
// test list stops at its first failure, so later named values in it are not evaluated.
int RuleScope::holdingAlternative() {
    for (size_t i = 0; i < rule_->alternatives.size(); ++i) {
        bool all = true;
        for (const RuleTest& t : rule_->alternatives[i].tests)
            if (!holds(t)) {
                all = false;
                break;
            }
        if (all) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace tess
