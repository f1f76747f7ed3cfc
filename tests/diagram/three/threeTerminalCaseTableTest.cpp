// Checks of the three-terminal case rows as data: they catch editing mistakes in the table that
// no single witness circuit would show.
#include "diagram/three/threeTerminalCase.h"
#include "diagram/three/threeTerminalShape.h"
#include "text/gbk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

using T = ShapeText;

// 0 ○, 1 ◎, 2 ●, -1 for texts that belong to no terminal of X.
int markOf(T t) {
    // The three families share one index, so a mark found from any of them can index kTerminal,
    // kHanging and kFar alike. For example, FarCommon gives 1, and kHanging[1] is HangCommon.
    switch (t) {
    case T::XOpen:
    case T::HangOpen:
    case T::FarOpen:
        return 0;
    case T::XCommon:
    case T::HangCommon:
    case T::FarCommon:
        return 1;
    case T::XFilled:
    case T::HangFilled:
    case T::FarFilled:
        return 2;
    default:
        return -1;
    }
}
// The entries are ordered by mark, so index markOf(t) picks the matching text of each family. The
// 10 + m codes of elementOf and the place table further down both depend on this order.
const T kTerminal[] = {T::XOpen, T::XCommon, T::XFilled};
const T kHanging[] = {T::HangOpen, T::HangCommon, T::HangFilled};
const T kFar[] = {T::FarOpen, T::FarCommon, T::FarFilled};

// This covers only X's own three texts. Hanging and far texts carry the same marks, and markOf
// alone cannot tell them apart from X's terminals.
bool isTerminal(T t) {
    return t == T::XOpen || t == T::XCommon || t == T::XFilled;
}
// Used to reject conditions that name a hanging end instead of a far one.
bool isHanging(T t) {
    return t == T::HangOpen || t == T::HangCommon || t == T::HangFilled;
}

// The element a text stands for: X, the element hanging on mark m (10 + m), or T1/T2's element.
int elementOf(T t) {
    // Both ends of one element give the same code: X is 0, a hanging element is 10 to 12, and T1's
    // and T2's elements are 20 and 21. Sets of codes therefore compare elements whichever end a
    // row names. Texts such as NewUp give -1.
    if (isTerminal(t) || t == T::Element) return 0;
    // X's terminals also carry marks, but the line above has already caught them, so only hanging
    // and far texts reach here. For example, FarFilled gives 10 + 2 = 12.
    if (markOf(t) >= 0) return 10 + markOf(t);
    if (t == T::T1 || t == T::FarT1) return 20;
    if (t == T::T2 || t == T::FarT2) return 21;
    return -1;
}

// Only Width and Height steps contribute, and other ops are skipped. The result is a set, so an
// element sized twice counts once.
std::set<int> sizeElements(const std::vector<SizeStep>& code) {
    std::set<int> out;
    for (const auto& s : code)
        if (s.op == SizeStep::Op::Width || s.op == SizeStep::Op::Height) out.insert(elementOf(s.text));
    return out;
}

// Gathers every text a row names: its members, the texts of the width and height steps, and both
// sides of every rewrite pair. Duplicates are kept, since callers only test membership.
std::vector<T> usedTexts(const ThreeTerminalCase& c) {
    std::vector<T> used = c.members;
    for (const auto* code : {&c.width, &c.height})
        for (const auto& s : *code)
            if (s.op == SizeStep::Op::Width || s.op == SizeStep::Op::Height) used.push_back(s.text);
    for (const auto& group : c.rewrite)
        for (const auto& [from, to] : group)
            used.insert(used.end(), {from, to});
    return used;
}

// A from-text named in two pairs keeps its later target, and the map shrinks by one. The fold test
// detects this by comparing the map's size with the pair count.
std::map<T, T> rewriteMap(const ThreeTerminalCase& c) {
    std::map<T, T> map;
    for (const auto& group : c.rewrite)
        for (const auto& [from, to] : group)
            map[from] = to;
    return map;
}

TEST(ThreeTerminalCaseTable, EveryRowReadsInTestingOrder) {
    const auto rows = threeTerminalCaseRows();
    // 57 = 9 plain rows + 6 groups of 8 rows.
    ASSERT_EQ(rows.size(), 57u);
    for (const auto& row : rows)
        EXPECT_TRUE(parseThreeTerminalCase(row)) << "row " << row.number;
    const auto& cases = threeTerminalCases();
    ASSERT_EQ(cases.size(), rows.size());
    std::set<std::string> markers;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Numbers must run from 1 without gaps, because later tests find row n at index n - 1.
        EXPECT_EQ(cases[i].number, static_cast<int>(i) + 1);
        // Nine plain rows, then six groups of eight.
        EXPECT_EQ(cases[i].group, i < 9 ? 0 : static_cast<int>(i - 9) / 8 + 1) << "row " << i + 1;
        // Counted in UTF-8 characters rather than bytes, because each of these symbols takes
        // several bytes.
        EXPECT_EQ(utf8Characters(cases[i].marker).size(), 1u);
        markers.insert(cases[i].marker);
    }
    // Twin rows share a marker, so markers repeat across rows. This set of 19 distinct markers
    // catches a mistyped or lost symbol.
    EXPECT_EQ(markers, (std::set<std::string>{"α", "ε", "γ", "β", "ζ", "☆", "△", "◇", "★", "▲", "◆", "≮", "∝",
                                              "∪", "≌", "≯", "∞", "∩", "∽"}));
}

TEST(ThreeTerminalCaseTable, MalformedRowsAreRefused) {
    // Every edit below starts from row 1, so each refusal is caused by the one column that edit
    // breaks.
    const ThreeTerminalCaseRow good = threeTerminalCaseRows()[0];
    auto broken = [&](auto edit) {
        ThreeTerminalCaseRow row = good;
        edit(row);
        return !parseThreeTerminalCase(row).has_value();
    };
    // The unedited copy must parse; otherwise each EXPECT_TRUE below would pass whatever the edit.
    EXPECT_FALSE(broken([](auto&) {}));
    EXPECT_TRUE(broken([](auto& r) { r.group = "G7"; }));
    // Two characters where the marker column holds exactly one.
    EXPECT_TRUE(broken([](auto& r) { r.marker = "αα"; }));
    // The fold test further down accepts only 左 and 右 as sides.
    EXPECT_TRUE(broken([](auto& r) { r.side = "上"; }));
    EXPECT_TRUE(broken([](auto& r) { r.condition = "meet(f○, X●) and meet(f○, X◎)"; }));
    // The member list's closing bracket is missing.
    EXPECT_TRUE(broken([](auto& r) { r.members = "[X◎, e○"; }));
    EXPECT_TRUE(broken([](auto& r) { r.width = "W(e○) + W(Y)"; }));
    // The comma between the two max arguments is missing.
    EXPECT_TRUE(broken([](auto& r) { r.height = "max(H(e○) H(X))"; }));
    EXPECT_TRUE(broken([](auto& r) { r.rewrite = "{X◎→N∧, X●→N∨, X○→∅, e○→∅, f○→∅, e●→∅}"; }));
}

TEST(ThreeTerminalCaseTable, EveryRowFoldsItsShapeIntoOneTwoTerminalElement) {
    for (const auto& c : threeTerminalCases()) {
        SCOPED_TRACE("row " + std::to_string(c.number));
        const auto map = rewriteMap(c);
        int pairs = 0;
        for (const auto& group : c.rewrite)
            pairs += static_cast<int>(group.size());
        // When a from-text appears in two pairs, rewriteMap keeps one entry, so the map holds
        // fewer entries than the pairs counted above.
        EXPECT_EQ(map.size(), static_cast<std::size_t>(pairs)) << "an old text is named twice";
        // Every terminal of X must be rewritten, because X itself is folded into the new block.
        for (T x : kTerminal)
            EXPECT_TRUE(map.contains(x)) << "a terminal of X stays";
        // Exactly one old text becomes NewUp and exactly one becomes NewDown: these are the two
        // ends of the resulting two-terminal element.
        EXPECT_EQ(std::count_if(map.begin(), map.end(), [](auto& p) { return p.second == T::NewUp; }), 1);
        EXPECT_EQ(std::count_if(map.begin(), map.end(), [](auto& p) { return p.second == T::NewDown; }), 1);
        for (const auto& [from, to] : map) {
            EXPECT_NE(from, T::NewUp);
            EXPECT_NE(from, T::NewDown);
            // An old text either disappears or becomes one of the two new ends; no other target is
            // allowed.
            EXPECT_TRUE(to == T::Nothing || to == T::NewUp || to == T::NewDown);
        }
        if (c.group != 0) {
            const std::vector<ShapeTextPair> removed = {{T::XOpen, T::Nothing},
                                                        {T::XFilled, T::Nothing},
                                                        {T::XCommon, T::Nothing},
                                                        {T::T1, T::Nothing},
                                                        {T::T2, T::Nothing}};
            // This is compared as a vector, so the order of these five pairs matters here, unlike
            // in the twin checks.
            EXPECT_EQ(c.rewrite.front(), removed);
            // In a guarded group, the far ends of T1 and T2 must also be folded away.
            EXPECT_TRUE(map.contains(T::FarT1) && map.contains(T::FarT2));
        }
        // Both ends of every element taken into the block leave the netlist.
        for (T m : c.members) {
            // A code of 10 to 12 means the member is a hanging or far text. The code minus 10 is
            // its mark, e.g. member FarOpen gives 10, which requires both HangOpen and FarOpen in
            // the map.
            int e = elementOf(m);
            if (e >= 10 && e < 20) {
                EXPECT_TRUE(map.contains(kHanging[e - 10]) && map.contains(kFar[e - 10]));
            }
        }
        // The first member is a terminal of X; when it is an end, the side names that end.
        ASSERT_FALSE(c.members.empty());
        EXPECT_TRUE(isTerminal(c.members.front()));
        // A start at ◎ leaves the side unchecked, since ◎ is not an end.
        if (c.members.front() == T::XOpen) {
            EXPECT_EQ(c.side, "左");
        }
        if (c.members.front() == T::XFilled) {
            EXPECT_EQ(c.side, "右");
        }
        // A block holds X plus between one and five other member texts.
        EXPECT_GE(c.members.size(), 2u);
        EXPECT_LE(c.members.size(), 6u);
    }
}

TEST(ThreeTerminalCaseTable, RowsUseOnlyTextsTheirConditionMakesExist) {
    for (const auto& c : threeTerminalCases()) {
        SCOPED_TRACE("row " + std::to_string(c.number));
        // These texts exist in every row, whatever the condition says.
        std::set<T> known = {T::XOpen, T::XCommon, T::XFilled, T::Element, T::NewUp, T::NewDown, T::Nothing};
        std::vector<T> tested;
        for (const auto& [a, b] : c.condition)
            tested.insert(tested.end(), {a, b});
        if (c.group != 0) {
            known.insert({T::T1, T::T2, T::FarT1, T::FarT2});
            // The group's pivot counts as tested even though the condition does not list it, so
            // its hanging element's texts become usable.
            tested.push_back(groupPivot(c.group));
        }
        // A far text is held by some node only when its hanging element exists.
        for (T t : tested)
            if (markOf(t) >= 0 && !isTerminal(t)) known.insert({kHanging[markOf(t)], kFar[markOf(t)]});
        for (T t : usedTexts(c))
            EXPECT_TRUE(known.contains(t)) << shapeTextName(t);
        for (T t : tested)
            EXPECT_FALSE(isHanging(t)) << "conditions test far ends";
    }
}

TEST(ThreeTerminalCaseTable, SizesNameExactlyTheMembers) {
    for (const auto& c : threeTerminalCases()) {
        SCOPED_TRACE("row " + std::to_string(c.number));
        std::set<int> members;
        for (T m : c.members)
            members.insert(elementOf(m));
        // Each formula must size exactly the member elements. Because element codes are compared,
        // it may name either end of an element.
        EXPECT_EQ(sizeElements(c.width), members);
        EXPECT_EQ(sizeElements(c.height), members);
        // The width formula uses only Width steps, and the height formula uses only Height steps.
        EXPECT_TRUE(std::none_of(c.width.begin(), c.width.end(),
                                 [](auto& s) { return s.op == SizeStep::Op::Height; }));
        EXPECT_TRUE(std::none_of(c.height.begin(), c.height.end(),
                                 [](auto& s) { return s.op == SizeStep::Op::Width; }));
    }
}

TEST(ThreeTerminalCaseTable, GuardedConditionsFollowThePlacePattern) {
    for (const auto& c : threeTerminalCases()) {
        if (c.group == 0) continue;
        SCOPED_TRACE("row " + std::to_string(c.number));
        // The pivot mark is the one the group's conditions do not place. The other two marks
        // become a and b.
        const int pivot = markOf(groupPivot(c.group));
        std::vector<int> others;
        for (int m : {0, 1, 2})
            if (m != pivot) others.push_back(m);
        // The group's two other marks a and b, with ◎ first when it is one of them.
        if (others[1] == 1) std::swap(others[0], others[1]);
        // For example, pivot ○ leaves {◎, ●} with no swap, so a = ◎ and b = ●. Pivot ● leaves {○,
        // ◎}, which is swapped, so a = ◎ and b = ○.
        const T xa = kTerminal[others[0]], xb = kTerminal[others[1]];
        const T fa = kFar[others[0]], fb = kFar[others[1]];
        // The places come in pairs that differ only by exchanging FarT1 and FarT2. The twin test
        // pairs rows 10 and 11, 12 and 13, and so on in the same way.
        const std::vector<ShapeTextPair> places[8] = {
            {{T::FarT1, xa}, {T::FarT2, xb}}, {{T::FarT2, xa}, {T::FarT1, xb}},
            {{T::FarT1, fa}, {T::FarT2, xb}}, {{T::FarT2, fa}, {T::FarT1, xb}},
            {{T::FarT1, fb}, {T::FarT2, xa}}, {{T::FarT2, fb}, {T::FarT1, xa}},
            {{T::FarT1, fa}, {T::FarT2, fb}}, {{T::FarT2, fa}, {T::FarT1, fb}},
        };
        // For example, row 10 takes place 0, row 17 place 7, and row 18 place 0 again. This works
        // because groups begin at row 10 and each has eight rows.
        EXPECT_EQ(c.condition, places[(c.number - 10) % 8]);
    }
}

// A twin is the same shape seen with ○ and ● exchanged (side flipped), or with T1 and T2
// exchanged. Twins must agree on everything but the order of terms and of rewrite pairs.
T exchangeEnds(T t) {
    // ◎ texts and every other text stay unchanged, so applying the exchange twice returns the
    // original text.
    switch (t) {
    case T::XOpen:
        return T::XFilled;
    case T::XFilled:
        return T::XOpen;
    case T::HangOpen:
        return T::HangFilled;
    case T::HangFilled:
        return T::HangOpen;
    case T::FarOpen:
        return T::FarFilled;
    case T::FarFilled:
        return T::FarOpen;
    default:
        return t;
    }
}
T exchangeBranches(T t) {
    // Only the T1 and T2 texts are swapped, at both their near and far ends.
    switch (t) {
    case T::T1:
        return T::T2;
    case T::T2:
        return T::T1;
    case T::FarT1:
        return T::FarT2;
    case T::FarT2:
        return T::FarT1;
    default:
        return t;
    }
}

ShapeTexts sampleTexts(T (*exchange)(T)) {
    // Each name is stored under exchange(t). A row sized through exchanged texts therefore reaches
    // the same element as its twin does through plain texts. For example, with exchangeEnds, the
    // name 拟组件2○ lands under XFilled.
    const std::map<T, std::string> names = {
        {T::Element, "拟组件2"},     {T::XOpen, "拟组件2○"},     {T::XCommon, "拟组件2◎"},
        {T::XFilled, "拟组件2●"},    {T::HangOpen, "拟组件3∧"},  {T::FarOpen, "拟组件3∨"},
        {T::HangCommon, "拟组件4∧"}, {T::FarCommon, "拟组件4∨"}, {T::HangFilled, "拟组件5∧"},
        {T::FarFilled, "拟组件5∨"},  {T::T1, "拟组件6∧"},        {T::FarT1, "拟组件6∨"},
        {T::T2, "拟组件7∧"},         {T::FarT2, "拟组件7∨"}};
    ShapeTexts texts;
    for (const auto& [t, name] : names)
        texts[exchange(t)] = name;
    return texts;
}

void expectTwins(const ThreeTerminalCase& a, const ThreeTerminalCase& b, T (*exchange)(T), bool flipsSide) {
    SCOPED_TRACE("rows " + std::to_string(a.number) + "/" + std::to_string(b.number));
    EXPECT_EQ(a.marker, b.marker);
    // Sides are equal exactly when the exchange does not flip them.
    EXPECT_EQ(a.side == b.side, !flipsSide);
    // Conditions are compared as sets of unordered pairs, so neither the order of terms nor the
    // order of pairs matters.
    std::set<std::set<T>> conditionA, conditionB;
    for (const auto& [s, t] : a.condition)
        conditionA.insert({exchange(s), exchange(t)});
    for (const auto& [s, t] : b.condition)
        conditionB.insert({s, t});
    EXPECT_EQ(conditionA, conditionB);
    std::vector<T> membersA;
    for (T m : a.members)
        membersA.push_back(exchange(m));
    EXPECT_EQ(membersA, b.members);
    std::map<T, T> rewriteA;
    for (const auto& [from, to] : rewriteMap(a))
        rewriteA[exchange(from)] = to;
    EXPECT_EQ(rewriteA, rewriteMap(b));
    // Sizes: equal for any sizes of the elements, tried on several random sets of cell sizes.
    const ShapeTexts textsA = sampleTexts(exchange);
    const ShapeTexts textsB = sampleTexts([](T t) { return t; });
    // Seeded by row number, so a failing trial repeats on every run.
    std::mt19937 random(a.number);
    const double steps[] = {1.0, 1.125, 1.25, 1.5, 2.0, 2.5, 3.0};
    for (int trial = 0; trial < 8; ++trial) {
        VirtualElementTable table;
        table.append({"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0});
        // Elements 2 to 7 are the elements sampleTexts names, each given a random width and height
        // from the steps table.
        for (int n = 2; n <= 7; ++n)
            table.append(
                {"拟组件" + std::to_string(n), "〓", {}, {}, 0.0, steps[random() % 7], steps[random() % 7]});
        // Whatever the cell sizes, twin formulas must evaluate to the same size.
        EXPECT_DOUBLE_EQ(evaluateSize(a.width, textsA, table), evaluateSize(b.width, textsB, table));
        EXPECT_DOUBLE_EQ(evaluateSize(a.height, textsA, table), evaluateSize(b.height, textsB, table));
    }
}

TEST(ThreeTerminalCaseTable, TwinRowsDescribeMirroredShapes) {
    const auto& cases = threeTerminalCases();
    ASSERT_EQ(cases.size(), 57u);
    auto row = [&](int n) -> const ThreeTerminalCase& { return cases[static_cast<std::size_t>(n - 1)]; };
    std::vector<std::pair<int, int>> endTwins = {{1, 2},   {3, 4},   {5, 6},   {8, 9},
                                                 {12, 14}, {13, 15}, {20, 22}, {21, 23}};
    // Rows 26 to 41 (groups 3 and 4) pair with rows 42 to 57 (groups 5 and 6), index by index.
    for (int i = 0; i < 16; ++i)
        endTwins.push_back({26 + i, 42 + i});
    for (auto [a, b] : endTwins)
        expectTwins(row(a), row(b), exchangeEnds, true);
    // This gives 24 branch pairs, from rows 10 and 11 up to rows 56 and 57, one for each pair in
    // the place table.
    for (int first = 10; first < 58; first += 2)
        expectTwins(row(first), row(first + 1), exchangeBranches, false);
}

} // namespace
