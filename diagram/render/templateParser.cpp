/*
 * Parses the line-based template tables into ShapeTemplate values. parseTemplateRows reads the
 * text line by line, starts a new template at each template header and hands every other line to
 * RowParser::line, which keeps a pointer to the current template and a stack of open item lists.
 * The before, after and branch lines each reset that stack to one list; if pushes the guard's then
 * list, else swaps the top for its otherwise list and end pops it. Expressions are parsed against
 * the locals declared so far, and templates reach out only after every line has parsed.
 */
#include "diagram/render/shapeTemplate.h"

#include <cstdlib>
#include <deque>
#include <sstream>

// Linear search; the first branch with the key wins, and nullptr means none has it.
const TemplateBranch* ShapeTemplate::branch(const std::string& key) const {
    for (const auto& b : branches)
        if (b.key == key) return &b;
    return nullptr;
}

namespace {

// Trims spaces only; tabs are kept.
std::string trim(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

// Splits at the separator where no bracket is open.
std::vector<std::string> splitTop(std::string_view s, std::string_view sep) {
    // With separator "," the text max(a, b), c gives max(a, b) and c. Brackets of either kind
    // raise the depth without checking that they match, and at least one part is always returned,
    // an empty string giving one empty part.
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
        if (depth == 0 && s.substr(i, sep.size()) == sep) {
            parts.push_back(trim(s.substr(start, i - start)));
            start = i + sep.size();
            // Resumes just past the separator, since the loop increments i next.
            i = start - 1;
        }
    }
    parts.push_back(trim(s.substr(start)));
    return parts;
}

struct RowParser {
    // current points into the deque of parseTemplateRows; the top of stack is where items go, and
    // guards holds the open if items, innermost last.
    ShapeTemplate* current = nullptr;
    std::vector<std::vector<TemplateItem>*> stack; // open item lists (guards nest)
    std::vector<TemplateItem*> guards;
    std::string error;

    // Replaces any earlier error with the expression parser's message.
    bool expr(std::string_view text, Expression& e) {
        std::string why;
        if (!parseExpression(trim(text), current->localNames, e, why)) {
            error = why;
            return false;
        }
        return true;
    }

    bool condition(std::string_view text, TemplateCondition& c) {
        // Operators need a space on each side and are tried in this order; a condition that splits
        // into more than two parts moves on to the next operator, so a < b < c ends as no
        // comparison.
        static const std::pair<const char*, CompareOp> ops[] = {{" ≤ ", CompareOp::LessOrEqual},
                                                                {" ≥ ", CompareOp::GreaterOrEqual},
                                                                {" < ", CompareOp::Less},
                                                                {" > ", CompareOp::Greater}};
        for (auto& [token, op] : ops) {
            auto parts = splitTop(text, token);
            if (parts.size() == 2) {
                c.op = op;
                return expr(parts[0], c.lhs) && expr(parts[1], c.rhs);
            }
        }
        error = "no comparison in condition";
        return false;
    }

    bool placement(const std::string& s, TemplateItem& item) {
        item.kind = ItemKind::Place;
        auto& p = item.place;
        std::size_t pos = 0;
        // A leading far( marks a member entered at its other terminal; atoi reads the member
        // number after m, so m12 is member 12.
        if (s.rfind("far(", 0) == 0) {
            p.far = true;
            pos = 4;
        }
        if (s[pos] != 'm') return false;
        p.member = std::atoi(s.c_str() + pos + 1);
        std::size_t open = s.find('[');
        std::size_t close = s.rfind(']');
        if (p.member < 1 || open == std::string::npos || close == std::string::npos) {
            error = "bad placement";
            return false;
        }
        // The four values between the brackets are x, y, w and h, split only at top-level commas
        // so max(a, b) stays one value.
        auto coords = splitTop(std::string_view(s).substr(open + 1, close - open - 1), ",");
        if (coords.size() != 4) {
            error = "placement needs four values";
            return false;
        }
        if (!expr(coords[0], p.x) || !expr(coords[1], p.y) || !expr(coords[2], p.w) || !expr(coords[3], p.h))
            return false;
        std::istringstream options(s.substr(close + 1));
        std::string word;
        while (options >> word) {
            // side takes sd, "左", flip(sN) or sN; for the last two N is the 1-based side list
            // index, and sides keeps the largest seen, so flip(s3) gives 3.
            if (word == "side") {
                std::string v;
                options >> v;
                if (v == "sd")
                    p.side = SideOption::Argument;
                else if (v == "\"左\"")
                    p.side = SideOption::Left;
                else if (v.rfind("flip(s", 0) == 0) {
                    p.side = SideOption::FlippedMember;
                    p.sideIndex = std::atoi(v.c_str() + 6);
                } else if (v.size() >= 2 && v[0] == 's') {
                    p.side = SideOption::Member;
                    p.sideIndex = std::atoi(v.c_str() + 1);
                } else {
                    error = "bad side option";
                    return false;
                }
                if (p.side == SideOption::Member || p.side == SideOption::FlippedMember)
                    current->sides = std::max(current->sides, p.sideIndex);
            } else if (word == "stub") {
                // stub alone means stubDown 1 and stub 0 means 0; any other following word is
                // rewound so the loop reads it as the next option, as in stub side s2.
                p.stub = 1;
                std::streampos save = options.tellg();
                std::string next;
                if (options >> next && next == "0")
                    p.stub = 0;
                else {
                    options.clear();
                    options.seekg(save);
                }
            } else {
                error = "unknown option " + word;
                return false;
            }
        }
        return true;
    }

    bool item(const std::string& s, TemplateItem& it) {
        // Lines starting with m or far( are placements; any other item is one letter and a
        // bracketed list, such as H(x, x + w, y) with three values, V likewise, and D with two.
        if (s.rfind("m", 0) == 0 || s.rfind("far(", 0) == 0) return placement(s, it);
        if (s.size() < 4 || s[1] != '(' || s.back() != ')') {
            error = "unknown item";
            return false;
        }
        auto args = splitTop(std::string_view(s).substr(2, s.size() - 3), ",");
        switch (s[0]) {
        case 'H':
            it.kind = ItemKind::HLine;
            break;
        case 'V':
            it.kind = ItemKind::VLine;
            break;
        case 'D':
            it.kind = ItemKind::Dot;
            break;
        default:
            error = "unknown item";
            return false;
        }
        std::size_t want = it.kind == ItemKind::Dot ? 2 : 3;
        if (args.size() != want) {
            error = "wrong number of coordinates";
            return false;
        }
        if (!expr(args[0], it.a) || !expr(args[1], it.b)) return false;
        return want == 2 || expr(args[2], it.c);
    }

    bool line(const std::string& raw) {
        std::string s = trim(raw);
        // Blank lines and lines starting with # are skipped.
        if (s.empty() || s[0] == '#') return true;
        if (s.rfind("template ", 0) == 0) return true; // handled by the caller
        if (!current) {
            error = "text outside a template";
            return false;
        }
        if (s.rfind("size ", 0) == 0) {
            // size takes width and height separated by a top-level semicolon.
            auto wh = splitTop(std::string_view(s).substr(5), ";");
            return wh.size() == 2 && expr(wh[0], current->width) && expr(wh[1], current->height);
        }
        if (s.rfind("let ", 0) == 0) {
            // The name is the text between let and " = ". The expression is parsed before the name
            // is added, so a local can use earlier locals but not itself or later ones; its slot
            // is its position in localNames.
            std::size_t eq = s.find(" = ");
            if (eq == std::string::npos) {
                error = "bad let";
                return false;
            }
            Expression e;
            if (!expr(std::string_view(s).substr(eq + 3), e)) return false;
            current->localNames.push_back(trim(std::string_view(s).substr(4, eq - 4)));
            current->locals.push_back(std::move(e));
            return true;
        }
        if (s == "before" || s == "after") {
            // Switching section drops any open guards and sends the following items to the named
            // list.
            stack = {s == "before" ? &current->before : &current->after};
            guards.clear();
            return true;
        }
        if (s.rfind("branch ", 0) == 0) return branch(s.substr(7));
        if (stack.empty()) {
            error = "item outside a section";
            return false;
        }
        // The guard is stored first and its then list becomes the target. The pointer kept in
        // guards stays valid because the list holding an open guard gets no new items until end
        // pops it.
        if (s.rfind("if ", 0) == 0) {
            TemplateItem g;
            g.kind = ItemKind::Guard;
            if (!condition(s.substr(3), g.condition)) return false;
            stack.back()->push_back(std::move(g));
            guards.push_back(&stack.back()->back());
            stack.push_back(&guards.back()->then);
            return true;
        }
        if (s == "else") {
            if (guards.empty()) return error = "else without if", false;
            // Replaces the then list on top of the stack, so the items after else go to otherwise.
            stack.back() = &guards.back()->otherwise;
            return true;
        }
        if (s == "end") {
            if (guards.empty()) return error = "end without if", false;
            guards.pop_back();
            stack.pop_back();
            return true;
        }
        TemplateItem it;
        if (!item(s, it)) return false;
        stack.back()->push_back(std::move(it));
        return true;
    }

    bool branch(const std::string& spec) {
        // The key is the first word and the kind the second; no kind means a branch that lists its
        // own items.
        std::istringstream in(spec);
        TemplateBranch b;
        in >> b.key;
        std::string kind;
        in >> kind;
        if (kind.empty())
            b.kind = BranchKind::Items;
        else if (kind == "mirror") {
            b.kind = BranchKind::Mirror;
            // Until a layout key has been seen, a ∨ mirror takes ∧ as its source; every other
            // mirror takes 0左.
            b.source = current->byLayout || b.key != "∨" ? "0左" : "∧";
            std::string rest;
            std::getline(in, rest);
            // The rest of the line names members in call order, each number read after its first
            // m, so m2, m1 gives 2 then 1.
            for (auto& ref : splitTop(trim(rest), ",")) {
                if (ref.empty()) continue;
                std::size_t m = ref.find('m');
                if (m == std::string::npos) return error = "bad call order", false;
                b.order.push_back(std::atoi(ref.c_str() + m + 1));
            }
        } else if (kind == "flip") {
            b.kind = BranchKind::FlipV;
            in >> b.source;
        } else {
            error = "unknown branch kind";
            return false;
        }
        // A key starting with a digit switches the whole template to choosing branches by stubDown
        // and side.
        if (!b.key.empty() && std::isdigit(static_cast<unsigned char>(b.key[0]))) current->byLayout = true;
        if (b.kind == BranchKind::Mirror && current->byLayout) b.source = "0左";
        current->branches.push_back(std::move(b));
        guards.clear();
        // Items now go to the new branch; this pointer into branches is not used past the next
        // branch line, which resets the stack before it adds another branch.
        stack = {&current->branches.back().items};
        return true;
    }
};

} // namespace

bool parseTemplateRows(std::string_view rows, std::vector<ShapeTemplate>& out, std::string& error) {
    RowParser p;
    std::istringstream in{std::string(rows)};
    std::string raw;
    int lineNo = 0;
    // Reports an if without end in the template that is ending; runs at each header and after the
    // last line.
    auto finish = [&]() {
        if (p.current && !p.guards.empty()) {
            p.error = "unclosed if";
            return false;
        }
        return true;
    };
    std::deque<ShapeTemplate> parsed; // keeps the current row in place while rows are added
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string s = trim(raw);
        bool ok = true;
        if (s.rfind("template ", 0) == 0) {
            ok = finish();
            if (ok) {
                std::istringstream head(s.substr(9));
                ShapeTemplate t;
                // The header gives the marker and the member count as whitespace-separated words.
                head >> t.marker >> t.members;
                parsed.push_back(std::move(t));
                p.current = &parsed.back();
                p.stack.clear();
                p.guards.clear();
            }
        } else {
            ok = p.line(raw);
        }
        if (!ok) {
            // A failure reports the line number, the reason and the trimmed line, and out is left
            // as it was.
            error = "line " + std::to_string(lineNo) + ": " + p.error + ": " + s;
            return false;
        }
    }
    // An unclosed if in the last template is reported without a line number.
    if (!finish()) {
        error = p.error;
        return false;
    }
    // Appends to out and keeps whatever it already held.
    for (auto& t : parsed)
        out.push_back(std::move(t));
    return true;
}
