/*
 * Turns template expression text into a flat node list by recursive descent and evaluates that
 * list against an ExprScope. Parser appends each node after its operands, so every node's args
 * point to lower indices and the last node appended is the root; parseExpression checks this and
 * evaluate starts there. The grammar levels are sum over product over unary over primary, which
 * gives the usual precedence with left-to-right grouping. Comparisons during evaluation go through
 * the tolerance helpers, so values a rounding error apart count as equal.
 */
#include "diagram/render/templateExpression.h"

#include "diagram/common/builderHelpers.h"
#include "netlist/netlist.h"
#include "text/numeric.h"

#include <cmath>
#include <cstdlib>

namespace {

// pos is a byte offset into text; out receives the nodes and error the first failure message.
struct Parser {
    std::string_view text;
    const std::vector<std::string>& locals;
    Expression& out;
    std::string& error;
    std::size_t pos = 0;

    // Returns the new node's index, which parent nodes store in args.
    int add(ExprNode n) {
        out.nodes.push_back(std::move(n));
        return static_cast<int>(out.nodes.size()) - 1;
    }
    void skipSpaces() {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    }
    // Compares the token byte for byte after spaces, so multi-byte symbols such as · and − match;
    // on a miss pos stays after the skipped spaces.
    bool accept(std::string_view token) {
        skipSpaces();
        if (text.substr(pos, token.size()) == token) {
            pos += token.size();
            return true;
        }
        return false;
    }
    // Only the first message is kept because a failure unwinds through every caller and the
    // innermost one is the most precise; it quotes the unread rest of the text.
    bool fail(const std::string& why) {
        if (error.empty())
            error = why + " at \"" + std::string(text.substr(std::min(pos, text.size()))) + "\"";
        return false;
    }
    // sum := product (('+' | '−' | '-') product)*
    bool sum(int& node) {
        // Each loop wraps node in a new node over the old one, so a − b − c parses as (a − b) − c.
        if (!product(node)) return false;
        for (;;) {
            ExprOp op;
            if (accept("+"))
                op = ExprOp::Add;
            else if (accept("−") || accept("-"))
                op = ExprOp::Subtract;
            else
                return true;
            int rhs = 0;
            if (!product(rhs)) return false;
            node = add({op, 0.0, 0, MemberQuantity::Width, {node, rhs}});
        }
    }
    // product := unary (('·' | '*' | '/') unary)*
    bool product(int& node) {
        // Binds tighter than sum because sum reads each operand through product: 2 + 3 · 4 gives 2
        // + (3 · 4).
        if (!unary(node)) return false;
        for (;;) {
            ExprOp op;
            if (accept("·") || accept("*"))
                op = ExprOp::Multiply;
            else if (accept("/"))
                op = ExprOp::Divide;
            else
                return true;
            int rhs = 0;
            if (!unary(rhs)) return false;
            node = add({op, 0.0, 0, MemberQuantity::Width, {node, rhs}});
        }
    }
    bool unary(int& node) {
        // Recursion allows stacked signs, so − − x is x.
        if (accept("−") || accept("-")) {
            int inner = 0;
            if (!unary(inner)) return false;
            node = add({ExprOp::Negate, 0.0, 0, MemberQuantity::Width, {inner}});
            return true;
        }
        return primary(node);
    }
    bool number(int& node) {
        // Digits, a decimal point and an exponent whose sign may be the typographic minus.
        std::string digits;
        while (pos < text.size() && (std::isdigit(static_cast<unsigned char>(text[pos])) || text[pos] == '.'))
            digits += text[pos++];
        // An e not followed by digits is no exponent: pos is rewound to it and it stays unread, so
        // the caller reports trailing text; 2e−3 reads as 0.002.
        if (pos < text.size() && text[pos] == 'e') {
            std::size_t save = pos;
            std::string exponent = "e";
            ++pos;
            // The typographic minus takes three bytes; it is stored as an ASCII minus so strtod
            // can read it.
            if (text.substr(pos, 3) == "−") {
                exponent += '-';
                pos += 3;
            } else if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
                exponent += text[pos++];
            }
            std::size_t start = pos;
            while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
                exponent += text[pos++];
            if (pos == start)
                pos = save;
            else
                digits += exponent;
        }
        // strtod reads the longest number it can from the collected characters.
        node = add({ExprOp::Number, std::strtod(digits.c_str(), nullptr), 0, MemberQuantity::Width, {}});
        return true;
    }
    bool call(ExprOp op, std::size_t minArgs, std::size_t maxArgs, int& node) {
        if (!accept("(")) return fail("expected (");
        std::vector<int> args;
        do {
            int a = 0;
            if (!sum(a)) return false;
            args.push_back(a);
        } while (accept(","));
        if (!accept(")")) return fail("expected )");
        // The count is checked only once the closing bracket is read, so min(a) fails here with
        // wrong number of arguments.
        if (args.size() < minArgs || args.size() > maxArgs) return fail("wrong number of arguments");
        node = add({op, 0.0, 0, MemberQuantity::Width, args});
        return true;
    }
    bool primary(int& node) {
        skipSpaces();
        if (pos >= text.size()) return fail("unexpected end");
        if (accept("(")) {
            if (!sum(node)) return false;
            return accept(")") || fail("expected )");
        }
        // A number must begin with a digit; .5 reaches the name branch and fails as an unexpected
        // character.
        if (std::isdigit(static_cast<unsigned char>(text[pos]))) return number(node);
        std::string name;
        // Names are read greedily as letters and digits, so W2 is one name, while 2W reads 2 and
        // leaves W as trailing text.
        while (pos < text.size() && std::isalnum(static_cast<unsigned char>(text[pos])))
            name += text[pos++];
        if (name.empty()) return fail("unexpected character");
        // Lookup order matters: function names first, then the row's locals, then cell variables,
        // then member values; a local named x hides the cell's x, and max without a bracket fails.
        if (name == "max5") return call(ExprOp::Max5, 2, 5, node);
        if (name == "max") return call(ExprOp::Max, 2, 3, node);
        if (name == "min") return call(ExprOp::Min, 2, 2, node);
        if (name == "mid") return call(ExprOp::Mid, 3, 3, node);
        for (std::size_t i = 0; i < locals.size(); ++i)
            if (locals[i] == name) {
                node = add({ExprOp::Local, 0.0, static_cast<int>(i), MemberQuantity::Width, {}});
                return true;
            }
        static const std::pair<const char*, CellVariable> cellNames[] = {
            {"x", CellVariable::X},   {"y", CellVariable::Y},        {"w", CellVariable::W},
            {"h", CellVariable::H},   {"W", CellVariable::ElementW}, {"H", CellVariable::ElementH},
            {"sx", CellVariable::Sx}, {"sy", CellVariable::Sy}};
        for (auto& [n, v] : cellNames)
            if (name == n) {
                node = add({ExprOp::Variable, 0.0, static_cast<int>(v), MemberQuantity::Width, {}});
                return true;
            }
        // A letter followed only by digits is a member quantity: H3 is member 3's height, whereas
        // a bare H already matched the element height above; member 0 is rejected.
        static const std::pair<char, MemberQuantity> memberNames[] = {{'W', MemberQuantity::Width},
                                                                      {'H', MemberQuantity::Height},
                                                                      {'a', MemberQuantity::PixelWidth},
                                                                      {'b', MemberQuantity::PixelHeight}};
        for (auto& [c, q] : memberNames) {
            if (name.size() >= 2 && name[0] == c &&
                name.find_first_not_of("0123456789", 1) == std::string::npos) {
                int member = std::atoi(name.c_str() + 1);
                if (member < 1) return fail("bad member number");
                node = add({ExprOp::MemberValue, 0.0, member, q, {}});
                return true;
            }
        }
        return fail("unknown name " + name);
    }
};

// Evaluates a node by recursing through its args; since args always point to lower indices, the
// recursion ends.
double evalNode(const Expression& e, int index, const ExprScope& s) {
    const ExprNode& n = e.nodes[static_cast<std::size_t>(index)];
    auto arg = [&](std::size_t i) { return evalNode(e, n.args[i], s); };
    switch (n.op) {
    case ExprOp::Number:
        return n.number;
    case ExprOp::Variable:
        return s.cell[n.index];
    case ExprOp::Local:
        // A slot past the supplied locals evaluates to 0.
        return static_cast<std::size_t>(n.index) < s.locals.size() ? s.locals[n.index] : 0.0;
    case ExprOp::MemberValue: {
        auto i = static_cast<std::size_t>(n.index - 1);
        // A member the list does not hold counts as a real element, so a short list draws
        // something sensible instead of reading past its end.
        double wi = i < s.memberW.size() ? s.memberW[i] : 1.0;
        double hi = i < s.memberH.size() ? s.memberH[i] : 1.0;
        switch (n.quantity) {
        case MemberQuantity::Width:
            return wi;
        case MemberQuantity::Height:
            return hi;
        case MemberQuantity::PixelWidth:
            // Pixel sizes scale member units by the element scale: sx = 20 and W2 = 1.5 give a2 =
            // 30.
            return s.cell[static_cast<int>(CellVariable::Sx)] * wi;
        case MemberQuantity::PixelHeight:
            return s.cell[static_cast<int>(CellVariable::Sy)] * hi;
        }
        return 0.0;
    }
    case ExprOp::Add:
        return arg(0) + arg(1);
    case ExprOp::Subtract:
        return arg(0) - arg(1);
    case ExprOp::Multiply:
        return arg(0) * arg(1);
    case ExprOp::Divide:
        return arg(0) / arg(1);
    case ExprOp::Negate:
        return -arg(0);
    case ExprOp::Max: {
        double v = arg(0);
        // Folds left with the tolerant max over the two or three arguments.
        for (std::size_t i = 1; i < n.args.size(); ++i)
            v = maxWithTolerance(v, arg(i));
        return v;
    }
    case ExprOp::Max5: {
        // Unused slots stay 0, so max5 of two values is also compared with three zeros.
        double v[5] = {0, 0, 0, 0, 0};
        for (std::size_t i = 0; i < n.args.size(); ++i)
            v[i] = arg(i);
        return maxOfFive(v[0], v[1], v[2], v[3], v[4]);
    }
    case ExprOp::Min: {
        // A plain choice of the higher of two heights (y grows downward).
        double p = arg(0), q = arg(1);
        // When the two are equal within tolerance, q is returned.
        return lessThanTol(p, q) ? p : q;
    }
    case ExprOp::Mid: {
        // mid(a, m, b): a when a lies below m, else b when b lies above m, else m.
        double a = arg(0), m = arg(1), b = arg(2);
        // Examples: mid(2, 5, 8) gives 5, mid(7, 5, 8) gives 7, mid(2, 5, 4) gives 4.
        if (greaterThanTol(a, m)) return a;
        if (lessThanTol(b, m)) return b;
        return m;
    }
    }
    return 0.0;
}

// Scans every node in the list for the largest member number.
int highest(const Expression& e) {
    int best = 0;
    for (const auto& n : e.nodes)
        if (n.op == ExprOp::MemberValue && n.index > best) best = n.index;
    return best;
}

} // namespace

int Expression::highestMember() const {
    return highest(*this);
}

double evaluate(const Expression& e, const ExprScope& scope) {
    // An expression with no nodes evaluates to 0.
    if (e.nodes.empty()) return 0.0;
    return evalNode(e, static_cast<int>(e.nodes.size()) - 1, scope);
}

bool parseExpression(std::string_view text, const std::vector<std::string>& locals, Expression& out,
                     std::string& error) {
    // Clearing both first lets fail's keep-the-first rule start afresh and drops nodes from an
    // earlier parse.
    out.nodes.clear();
    error.clear();
    Parser p{text, locals, out, error};
    int root = 0;
    if (!p.sum(root)) return false;
    p.skipSpaces();
    // Anything left after a complete sum, such as an unmatched closing bracket, is an error.
    if (p.pos != text.size()) return p.fail("trailing text");
    // Keep the root last so evaluation can start there.
    if (root != static_cast<int>(out.nodes.size()) - 1) return p.fail("internal order");
    return true;
}
