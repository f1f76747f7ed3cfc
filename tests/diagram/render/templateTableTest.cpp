// The template table: every row parses, every marker the folds make has exactly one template,
// and no row reads a member or a side its element does not have.
#include "diagram/render/templateTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Every kind marker a fold gives its virtual elements.
const char* const kFoldMarkers[] = {
    "*",  "-",  "|",  "#",  "≡",  "\\", "/",  "∴",  "∵",  "α",  "ε",  "γ",  "β",  "ζ",  "☆",  "△",  "◇",
    "★",  "▲",  "◆",  "≮",  "∝",  "∪",  "≌",  "≯",  "∞",  "∩",  "∽",  "@",  "&",  "!",  "$",  "^",  "~",
    "┿",  "┾",  "╆",  "╀",  "╁",  "╉",  "╂",  "η",  "θ",  "ι",  "κ",  "μ",  "ν",  "π",  "λ",  "ο",  "ξ",
    "σ",  "τ",  "ρ",  "υ",  "м",  "ㄊ", "ё",  "ь",  "ㄑ", "ω",  "а",  "б",  "в",  "г",  "д",  "е",  "ж",
    "з",  "и",  "й",  "к",  "л",  "н",  "о",  "п",  "р",  "с",  "т",  "у",  "ф",  "х",  "ц",  "ч",  "ш",
    "щ",  "ъ",  "ы",  "э",  "ю",  "я",  "ㄅ", "ㄉ", "ˇ",  "ˋ",  "ㄓ", "ˊ",  "˙",  "ㄚ", "ㄞ", "ㄢ", "ㄦ",
    "ㄆ", "ㄍ", "ㄐ", "ㄔ", "ㄗ", "ㄧ", "ㄛ", "ㄣ", "ㄇ", "ㄋ", "ㄕ", "ㄘ", "ㄨ", "ㄜ", "ㄠ", "ㄤ", "ㄈ",
    "ㄌ", "ㄏ", "ㄒ", "ㄖ", "ㄙ", "ㄩ", "ㄝ", "ㄡ", "ㄥ", "φ",  "ψ",  "└",  "┌",  "┕",  "┍",  "┖",  "┎",
    "┗",  "┏",  "┘",  "┐",  "┙",  "┑",  "┛",  "┓",  "┤",  "├",  "┥",  "┝",  "┦",  "┞",  "┧",  "┟",  "┨",
    "┠",  "┩",  "┡",  "┪",  "┢",  "┫",  "┣",  "┴",  "┬",  "┵",  "┭",  "┶",  "┮",  "┷",  "┯",  "┸",  "┰",
    "┹",  "┱",  "┺",  "┲",  "┻",  "┳",  "╄",  "┼",  "╅",  "┽",  "〓"};

// Finds the highest member number read anywhere in an item list. For each item it checks the three
// operands, the four place coordinates and both sides of the condition, and counts the placed
// member of a Place item. It then recurses into the then and otherwise lists, so nested branches
// count too. An empty list gives 0.
int highestMember(const std::vector<TemplateItem>& items) {
    int best = 0;
    for (const auto& it : items) {
        for (const Expression* e : {&it.a, &it.b, &it.c, &it.place.x, &it.place.y, &it.place.w, &it.place.h,
                                    &it.condition.lhs, &it.condition.rhs})
            best = std::max(best, e->highestMember());
        if (it.kind == ItemKind::Place) best = std::max(best, it.place.member);
        best = std::max({best, highestMember(it.then), highestMember(it.otherwise)});
    }
    return best;
}

} // namespace

// The parse error must be empty first, since a failed parse would leave the marker list
// incomplete. A repeated marker collapses in the set, so the set and the list differ in size. "┚"
// is not among the fold markers, and lookup must find neither a data template nor a code template
// for it.
TEST(TemplateTable, EveryFoldMarkerHasExactlyOneTemplate) {
    ASSERT_EQ(templateParseError(), "");
    std::vector<std::string> markers = templateMarkers();
    std::set<std::string> distinct(markers.begin(), markers.end());
    EXPECT_EQ(distinct.size(), markers.size()) << "a marker has two templates";
    std::set<std::string> expected(std::begin(kFoldMarkers), std::end(kFoldMarkers));
    EXPECT_EQ(distinct, expected);
    EXPECT_EQ(findTemplate("┚").rows, nullptr);
    EXPECT_EQ(findTemplate("┚").code, nullptr);
}

// Gathers the highest member read by the items before and after the branches, by the locals, by
// every branch's items and by the width and height expressions. A branch's order may not name a
// member beyond the count. A branch that is not plain items must find its source branch.
TEST(TemplateTable, RowsReadOnlyTheirOwnMembersAndSides) {
    for (const ShapeTemplate& t : dataTemplates()) {
        int highest = std::max(highestMember(t.before), highestMember(t.after));
        for (const auto& local : t.locals)
            highest = std::max(highest, local.highestMember());
        for (const auto& b : t.branches) {
            highest = std::max(highest, highestMember(b.items));
            for (int m : b.order)
                EXPECT_LE(m, t.members) << t.marker;
            if (b.kind != BranchKind::Items) {
                EXPECT_NE(t.branch(b.source), nullptr) << t.marker << " " << b.key;
            }
        }
        highest = std::max({highest, t.width.highestMember(), t.height.highestMember()});
        // Equality fails both ways: a row that reads a member the element lacks, and a declared
        // member that no row reads.
        EXPECT_EQ(highest, t.members) << t.marker;
        EXPECT_LE(t.sides, 2) << t.marker;
        // Two-terminal elements branch on ∧ and ∨; three-terminal ones on four layouts.
        if (t.byLayout) {
            for (const char* key : {"0左", "0右", "1左", "1右"})
                EXPECT_NE(t.branch(key), nullptr) << t.marker << key;
        } else if (t.marker != "@") {
            // Only "@" is exempt from needing both an ∧ and a ∨ branch.
            EXPECT_NE(t.branch("∧"), nullptr) << t.marker;
            EXPECT_NE(t.branch("∨"), nullptr) << t.marker;
        }
    }
}

// The cell values follow the order x, y, w, h, W, H, sx, sy. Some cases as traced: "x+sx/4" = 10 +
// 96/4 = 34, and "y+h−sy/16" = 20 + 168 − 3.5 = 184.5. "(x+sx/4+0.5)+a1/2" gives 130.5, so a1 =
// 192 = W1·sx. "−b1+2·(b2−1)" = −56 + 2·55 = 54, so b1 = b2 = 56. The three mid cases agree with
// max(first, min(second, third)). "max(1, 1+1e−8)" must give exactly 1.
TEST(TemplateExpression, ArithmeticFollowsTheTemplateNotation) {
    struct Case {
        const char* text;
        double expected;
    };
    // Scope: x 10, y 20, w 240, h 168, W 2.5, H 3, sx 96, sy 56; member 1 is 2 x 1.
    ExprScope s;
    double cell[8] = {10, 20, 240, 168, 2.5, 3, 96, 56};
    std::copy(cell, cell + 8, s.cell);
    s.memberW = {2, 1};
    s.memberH = {1, 1};
    const Case cases[] = {
        {"x+sx/4", 34},       {"y+h−sy/16", 184.5},  {"3·sy/16", 10.5},      {"(x+sx/4+0.5)+a1/2", 130.5},
        {"max(a1, a2)", 192}, {"max(1, 1+1e−8)", 1}, {"max5(H1, H2, 2)", 2}, {"min(5, 7)", 5},
        {"mid(9, 5, 7)", 9},  {"mid(3, 5, 4)", 4},   {"mid(3, 5, 7)", 5},    {"W1+W2+0.75", 3.75},
        {"−b1+2·(b2−1)", 54}, {"1/8", 0.125},
    };
    for (const Case& c : cases) {
        Expression e;
        std::string error;
        ASSERT_TRUE(parseExpression(c.text, {}, e, error)) << c.text << ": " << error;
        EXPECT_DOUBLE_EQ(evaluate(e, s), c.expected) << c.text;
    }
    Expression e;
    std::string error;
    // An unknown name and an unclosed call must both fail to parse.
    EXPECT_FALSE(parseExpression("x+q", {}, e, error));
    EXPECT_FALSE(parseExpression("max(x", {}, e, error));
}
