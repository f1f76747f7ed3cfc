/*
 * Turns the text rows of the three-terminal case table into parsed cases once, and keeps them for
 * the folding pass. A Cursor walks one column and skips spaces before each read. Small recursive
 * readers built on it handle text lists, conditions, size sums with max(), and rewrite brace
 * groups, and each returns false as soon as something does not read. parseThreeTerminalCase checks
 * every column of one row, and threeTerminalCases caches the parsed rows in a function-local
 * static, so all later calls share one vector.
 */
#include "diagram/three/threeTerminalCase.h"

#include "text/gbk.h"

#include <cassert>
#include <charconv>

namespace {

// Longer names first where one begins another ("X○" before "X", "fT1" before "f○").
constexpr std::pair<std::string_view, ShapeText> kNames[] = {
    {"X○", ShapeText::XOpen},    {"X◎", ShapeText::XCommon},    {"X●", ShapeText::XFilled},
    {"e○", ShapeText::HangOpen}, {"e◎", ShapeText::HangCommon}, {"e●", ShapeText::HangFilled},
    {"f○", ShapeText::FarOpen},  {"f◎", ShapeText::FarCommon},  {"f●", ShapeText::FarFilled},
    {"fT1", ShapeText::FarT1},   {"fT2", ShapeText::FarT2},     {"T1", ShapeText::T1},
    {"T2", ShapeText::T2},       {"N∧", ShapeText::NewUp},      {"N∨", ShapeText::NewDown},
    {"∅", ShapeText::Nothing},   {"X", ShapeText::Element},
};

// This is spelled in the same notation as a rewrite column, so readRewrite can read it with the
// same brace-group reader when a row says R0. Its five pairs are the most one group may hold.
constexpr std::string_view kRemovedAtGuardedNode = "{X○→∅, X●→∅, X◎→∅, T1→∅, T2→∅}";

// Reads a column left to right; every read skips the blanks before it.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    bool atEnd() {
        skipBlanks();
        return rest_.empty();
    }
    bool eat(std::string_view word) {
        skipBlanks();
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }
    std::optional<ShapeText> text() {
        skipBlanks();
        // Names are matched as prefixes in table order and the first match wins. If "X" stood
        // before "X○", reading "X○" would stop after "X" and leave "○" unread.
        for (const auto& [name, value] : kNames)
            if (rest_.starts_with(name)) {
                rest_.remove_prefix(name.size());
                return value;
            }
        return std::nullopt;
    }
    std::optional<double> number() {
        skipBlanks();
        double value = 0.0;
        // from_chars reads without locale and without a leading '+', so "0.75" reads as 0.75 while
        // "+0.75" fails. A failed read leaves the cursor where it was.
        auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc() || end == rest_.data()) return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

  private:
    void skipBlanks() {
        while (!rest_.empty() && rest_.front() == ' ')
            rest_.remove_prefix(1);
    }
    std::string_view rest_;
};

// "s, t, ..." up to the closing text; false when an item does not read.
bool readTextList(Cursor& in, std::string_view close, std::vector<ShapeText>& out) {
    // A list that closes at once is accepted here and yields no items; the member column then
    // rejects it, because a case needs at least one member.
    if (in.eat(close)) return true;
    do {
        auto t = in.text();
        if (!t) return false;
        out.push_back(*t);
    } while (in.eat(","));
    return in.eat(close);
}

// "name(s, t)"
std::optional<ShapeTextPair> readCall(Cursor& in, std::string_view name) {
    if (!in.eat(name) || !in.eat("(")) return std::nullopt;
    auto a = in.text();
    if (!a || !in.eat(",")) return std::nullopt;
    auto b = in.text();
    if (!b || !in.eat(")")) return std::nullopt;
    return ShapeTextPair{*a, *b};
}

bool readCondition(std::string_view column, bool plain, std::vector<ShapeTextPair>& out) {
    Cursor in(column);
    if (plain) {
        if (!in.eat("k holds")) return false;
        auto a = in.text();
        if (!a || !in.eat("and")) return false;
        auto b = in.text();
        if (!b) return false;
        out.push_back({*a, *b});
        return in.atEnd();
    }
    do {
        auto pair = readCall(in, "meet");
        if (!pair) return false;
        out.push_back(*pair);
    } while (in.eat("and"));
    return in.atEnd();
}

bool readSum(Cursor& in, std::vector<SizeStep>& code);

// Terms are emitted in postfix, with arguments before their operator. "max(H(e○), H(X)) + 0.25"
// becomes Height e○, Height X, Max, Constant 0.25, Add, which evaluateSize runs on a stack.
bool readTerm(Cursor& in, std::vector<SizeStep>& code) {
    using Op = SizeStep::Op;
    // "max(" is matched together with its parenthesis, so "max (" does not read. Its two arguments
    // are full sums, emitted in order before the Max step.
    if (in.eat("max(")) {
        if (!readSum(in, code) || !in.eat(",") || !readSum(in, code) || !in.eat(")")) return false;
        code.push_back({Op::Max, ShapeText::Nothing, 0.0});
        return true;
    }
    for (auto [name, op] : {std::pair{"W(", Op::Width}, std::pair{"H(", Op::Height}}) {
        if (!in.eat(name)) continue;
        auto t = in.text();
        if (!t || !in.eat(")")) return false;
        code.push_back({op, *t, 0.0});
        return true;
    }
    auto value = in.number();
    if (!value) return false;
    code.push_back({Op::Constant, ShapeText::Nothing, *value});
    return true;
}

bool readSum(Cursor& in, std::vector<SizeStep>& code) {
    if (!readTerm(in, code)) return false;
    // Each Add goes after its right-hand term, so a + b + c becomes a b Add c Add, and sums group
    // from the left.
    while (in.eat("+")) {
        if (!readTerm(in, code)) return false;
        code.push_back({SizeStep::Op::Add, ShapeText::Nothing, 0.0});
    }
    return true;
}

bool readSize(std::string_view column, std::vector<SizeStep>& code) {
    Cursor in(column);
    return readSum(in, code) && in.atEnd();
}

bool readBraceGroup(Cursor& in, std::vector<ShapeTextPair>& group) {
    if (!in.eat("{")) return false;
    do {
        auto from = in.text();
        if (!from || !in.eat("→")) return false;
        auto to = in.text();
        if (!to) return false;
        group.push_back({*from, *to});
    } while (in.eat(","));
    return in.eat("}");
}

bool readRewrite(std::string_view column, std::vector<std::vector<ShapeTextPair>>& groups) {
    Cursor in(column);
    while (!in.atEnd()) {
        groups.emplace_back();
        Cursor removed(kRemovedAtGuardedNode);
        // After "R0", the brace group is read from a fresh cursor over kRemovedAtGuardedNode,
        // while the column cursor stays just past "R0". R0 thus expands to its five deletions, and
        // the column goes on with the next group.
        Cursor& source = in.eat("R0") ? removed : in;
        if (!readBraceGroup(source, groups.back())) return false;
        // One group is one replacement over a node, which takes at most five pairs.
        if (groups.back().size() > 5) return false;
    }
    // An empty or all-blank column yields no groups and fails, so every case rewrites something.
    return !groups.empty();
}

int readGroup(std::string_view column) {
    if (column == "plain") return 0;
    // Group numbers are positions in the group rows plus one. A name that is not found gives -1,
    // which parseThreeTerminalCase rejects.
    const auto groups = threeTerminalGroupRows();
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (column == groups[g].name) return static_cast<int>(g) + 1;
    return -1;
}

} // namespace

std::string_view shapeTextName(ShapeText text) {
    for (const auto& [name, value] : kNames)
        if (value == text) return name;
    // Every enumerator has an entry in kNames, so the empty view comes back only for a value
    // outside the enum.
    return {};
}

ShapeText groupPivot(int group) {
    const auto groups = threeTerminalGroupRows();
    if (group < 1 || group > static_cast<int>(groups.size())) return ShapeText::Nothing;
    Cursor in(groups[static_cast<std::size_t>(group - 1)].pivot);
    return in.text().value_or(ShapeText::Nothing);
}

std::optional<ThreeTerminalCase> parseThreeTerminalCase(const ThreeTerminalCaseRow& row) {
    ThreeTerminalCase c;
    c.number = row.number;
    c.group = readGroup(row.group);
    c.marker = row.marker;
    c.side = row.side;
    // utf8Characters splits the marker into characters, so a marker must be exactly one character,
    // however many bytes it takes.
    if (c.group < 0 || utf8Characters(c.marker).size() != 1) return std::nullopt;
    if (c.side != "左" && c.side != "右") return std::nullopt;
    if (!readCondition(row.condition, c.group == 0, c.condition)) return std::nullopt;
    // Plain rows test node k for exactly one pair; guarded rows need exactly two meet pairs.
    if (c.group == 0 ? c.condition.size() != 1 : c.condition.size() != 2) return std::nullopt;
    Cursor members(row.members);
    if (!members.eat("[") || !readTextList(members, "]", c.members) || !members.atEnd()) return std::nullopt;
    // The record's member list holds at most seven texts.
    if (c.members.empty() || c.members.size() > 7) return std::nullopt;
    if (!readSize(row.width, c.width) || !readSize(row.height, c.height)) return std::nullopt;
    if (!readRewrite(row.rewrite, c.rewrite)) return std::nullopt;
    return c;
}

const std::vector<ThreeTerminalCase>& threeTerminalCases() {
    // The lambda runs once, on the first call, under the language's rule for function-local
    // statics; later calls return the same vector.
    static const std::vector<ThreeTerminalCase> cases = [] {
        std::vector<ThreeTerminalCase> parsed;
        for (const auto& row : threeTerminalCaseRows()) {
            auto c = parseThreeTerminalCase(row);
            assert(c && "a three-terminal case row does not read");
            // Returning here drops the rows parsed so far, so the table is either complete or
            // empty, never a prefix.
            if (!c) return std::vector<ThreeTerminalCase>{};
            parsed.push_back(std::move(*c));
        }
        return parsed;
    }();
    return cases;
}
