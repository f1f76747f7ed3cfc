/*
 * Tests resolveVirtualTerminal, which follows a block terminal such as 拟组件3∧ through the table
 * down to the real element terminal it stands for. It also tests the row table that drives it.
 * Each row pairs a terminal mark (its column) with the block kinds it applies to. The result
 * depends on the kind, the side text and the members, and is "" where no row applies.
 */
#include "diagram/builder/resolveVirtualTerminal.h"

#include "diagram/builder/builderFixture.h"
#include "text/gbk.h"

#include <map>

namespace {

TEST(ResolveVirtualTerminal, TextsOfNoBlockComeBackUnchanged) {
    // With an empty table, texts come back as given, including the supply's terminal and "".
    const VirtualElementTable empty;
    for (const std::string t : {"电源1∧", "拟电源1∨", "", "变阻器1◎"})
        EXPECT_EQ(resolveVirtualTerminal(t, empty), t);
}

TEST(ResolveVirtualTerminal, EachKindOfRuleAndNestedBlocks) {
    Workspace w(NodeList{});
    // Size does not matter here, so every block is 1 by 1 with sides {""} unless other sides are
    // given.
    auto add = [&](std::string kind, TextList members, TextList sides = {""}) {
        return w.add(std::move(kind), std::move(members), 1, 1, std::move(sides));
    };
    const std::string series = add("-", {"R1∧", "R2∧"});
    const std::string parallel = add("|", {"R3∨", "R4∧"});
    const std::string outer = add("-", {parallel + "∧", "R5∧"});
    const std::string group = add("≡", {"K1○", "K2●"});
    const std::string cross = add("┿", {"R○", "Q∧"}, {"左"});
    const std::string rightDots = add("∴", {"K1○", "K2○"}, {"右"});
    const std::string leftDots = add("∴", {"K1○", "K2○"}, {"左"});
    const std::string openLeft = add("!", {"X◎", "E○"}, {"左"});
    const std::string alpha = add("α", {"X◎", "e○"}, {"右"});
    const std::string gamma = add("γ", {"X◎", "e○"});
    const std::string beta = add("β", {"X◎", "Y∨", "Z∧"});
    const std::string dollar = add("$", {"X○", "E◎"}, {"左"});
    const std::string hanging = add("&", {"R6∧", "R7∨"});
    const std::string noSide = add("∴", {"K1○", "K2○"});
    // series∧ is its first member as written, and series∨ flips the second member's mark. outer∧
    // passes through parallel∧ to R3∨, so nesting resolves recursively. ∴ gives K1○ for 左, K1● for
    // 右, and "" with no side. "&" hangs by its ∧, so its ∨ gives "". A mark with no row for the
    // kind, or an id missing from the table, also gives "".
    const std::map<std::string, std::string> expected = {
        {series + "∧", "R1∧"},  {series + "∨", "R2∨"},  {outer + "∧", "R3∨"},     {outer + "∨", "R5∨"},
        {group + "○", "K1○"},   {group + "◎", "K1◎"},   {group + "●", "K1●"},     {cross + "○", "R○"},
        {cross + "◎", "R◎"},    {cross + "●", "R●"},    {rightDots + "∧", "K1●"}, {leftDots + "∧", "K1○"},
        {openLeft + "∧", "X◎"}, {openLeft + "∨", "X●"}, {alpha + "∨", "X●"},      {gamma + "∨", "X◎"},
        {beta + "∨", "Y∨"},     {dollar + "∨", "X●"},   {hanging + "∨", ""},      {hanging + "∧", "R6∧"},
        {noSide + "∧", ""},     {group + "∧", ""},      {series + "○", ""},       {"拟组件99∧", ""},
    };
    for (const auto& [terminal, real] : expected)
        EXPECT_EQ(resolveVirtualTerminal(terminal, w.table), real) << terminal;
}

TEST(ResolveVirtualTerminal, CoupleGroupsTurnedTwoTerminalFollowWhereTheirTerminalsWent) {
    Workspace w(NodeList{});
    // Only the first member's name appears. Kind and side choose which of K1's marks each block
    // terminal maps to.
    const std::string back = w.add("\\", {"K1○", "K2●"}, 2.5, 2.25, {"左"});
    const std::string slashLeft = w.add("/", {"K1○", "K2●"}, 2.75, 2.375, {"左"});
    const std::string slashRight = w.add("/", {"K1○", "K2●"}, 2.75, 2.375, {"右"});
    EXPECT_EQ(resolveVirtualTerminal(back + "∧", w.table), "K1○");
    EXPECT_EQ(resolveVirtualTerminal(back + "∨", w.table), "K1●");
    EXPECT_EQ(resolveVirtualTerminal(slashLeft + "∧", w.table), "K1◎");
    EXPECT_EQ(resolveVirtualTerminal(slashLeft + "∨", w.table), "K1●");
    EXPECT_EQ(resolveVirtualTerminal(slashRight + "∧", w.table), "K1◎");
    EXPECT_EQ(resolveVirtualTerminal(slashRight + "∨", w.table), "K1○");
}

TEST(ResolveVirtualTerminal, ABlockNamingItselfEndsWithNothing) {
    VirtualElementTable table;
    table.append({"拟电源1", "*", {"", "电源1∧", ""}, {}, 0, 1, 1});
    // A block whose member is its own terminal resolves to "".
    table.append({"拟组件2", "-", {"拟组件2∧", "R∧"}, {""}, 0, 2, 1});
    EXPECT_EQ(resolveVirtualTerminal("拟组件2∧", table), "");
}

// Every kind a fold can make has its rows: ∧ for every two-terminal kind, ∨ unless the block
// hangs by its ∧ alone, and ◎ ○ ● for the three-terminal kinds; no kind twice in a column.
TEST(TerminalResolutionTable, CoversEveryKindOnce) {
    const std::string twoTerminal =
        "- | # \\ / ∴ ∵ α ε γ β ζ ☆ △ ◇ ★ ▲ ◆ ≮ ∝ ∪ ≌ ≯ ∞ ∩ ∽ @ & ! $ ^ ~ "
        "η θ ι κ μ ν π λ ο ξ σ τ ρ υ м ㄊ ё ь ㄑ ω а б в г д е ж з и й к л н о п р с т у ф х ц ч ш щ ъ ы э ю "
        "я "
        "ㄅ ㄉ ˇ ˋ ㄓ ˊ ˙ ㄚ ㄞ ㄢ ㄦ ㄆ ㄍ ㄐ ㄔ ㄗ ㄧ ㄛ ㄣ ㄇ ㄋ ㄕ ㄘ ㄨ ㄜ ㄠ ㄤ ㄈ ㄌ ㄏ ㄒ ㄖ ㄙ ㄩ "
        "ㄝ ㄡ ㄥ φ ψ "
        "└ ┌ ┕ ┍ ┖ ┎ ┗ ┏ ┘ ┐ ┙ ┑ ┛ ┓ ┤ ├ ┥ ┝ ┦ ┞ ┧ ┟ ┨ ┠ ┩ ┡ ┪ ┢ ┫ ┣ ┴ ┬ ┵ ┭ ┶ ┮ ┷ ┯ ┸ ┰ ┹ ┱ ┺ ┲ ┻ ┳ ╄ ┼ ╅ ┽";
    const std::string hanging = "@ & ^ ~ ∴ ∵";
    const std::string threeTerminal = "≡ 〓 ┿ ┾ ╆ ╀ ╁ ╉ ╂";
    // Counts each (column, kind) pair across all rows, splitting kinds into UTF-8 characters and
    // skipping spaces. A count of 2 means a kind is listed twice in one column.
    std::map<std::pair<std::string, std::string>, int> rows;
    for (const auto& row : terminalResolutionRows())
        for (auto kind : utf8Characters(row.kinds))
            if (kind != " ") ++rows[{std::string(row.column), std::string(kind)}];
    const std::size_t rowCount = rows.size(); // before the lookups below add zeros
    auto kinds = [](const std::string& list) {
        std::vector<std::string> out;
        for (auto k : utf8Characters(list))
            if (k != " ") out.emplace_back(k);
        return out;
    };
    std::size_t expectedRows = 0;
    for (const auto& k : kinds(twoTerminal)) {
        const bool hangs = hanging.find(k) != std::string::npos;
        EXPECT_EQ((rows[{"∧", k}]), 1) << k;
        // Kinds that hang by their ∧ have no ∨ row.
        EXPECT_EQ((rows[{"∨", k}]), hangs ? 0 : 1) << k;
        expectedRows += hangs ? 1 : 2;
    }
    for (const auto& k : kinds(threeTerminal))
        for (const char* column : {"◎", "○", "●"})
            EXPECT_EQ((rows[{column, k}]), 1) << k << column;
    EXPECT_EQ(kinds(twoTerminal).size() + kinds(threeTerminal).size(), 180u); // all kinds but the supply's
    // The totals also rule out rows for kinds outside these lists and columns other than ∧, ∨, ◎,
    // ○ and ●.
    EXPECT_EQ(rowCount, expectedRows + 3 * kinds(threeTerminal).size());
}

} // namespace
