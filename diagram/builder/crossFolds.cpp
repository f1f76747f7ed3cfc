/*
 * For a three-terminal element x, finds the two-terminal elements joined directly across two of
 * its terminals and folds x and them into one block. The block's marker records which of the three
 * positions were filled. findAcross reads the node list to fill the positions. foldAcross picks
 * the matching case row, sizes the block in cells, appends it to the table and renames or deletes
 * every terminal involved. Each round folds at most one element.
 */
#include "diagram/builder/crossFolds.h"

#include "diagram/common/builderHelpers.h"

namespace {

// The ends of the elements across X: e from X○ to X●, d from X○ to X◎, c from X◎ to X●, each
// named by its end on X○ (e, d) or on X◎ (c).
struct Across {
    std::string e, d, c;
};

Across findAcross(const NodeList& nodes, const TextList& ids, const std::string& x) {
    const std::string xo = terminalOf(x, kMarkOpen), xm = terminalOf(x, kMarkCommon),
                      xf = terminalOf(x, kMarkFilled);
    Across a;
    for (const auto& y : ids) {
        if (y == kVirtualPowerId || y == x) continue;
        const std::string up = terminalOf(y, kMarkUp), down = terminalOf(y, kMarkDown);
        auto with = [&](const std::string& p, const std::string& q) { return nodeHoldsBoth(nodes, p, q); };
        const bool oUp = with(xo, up), oDown = with(xo, down), fUp = with(xf, up), fDown = with(xf, down),
                   mUp = with(xm, up), mDown = with(xm, down);
        // The pairings are tested in order, so one element fills at most one position, and a later
        // element for the same position overwrites an earlier one. For c, the end kept is the one
        // on X◎: ∨ when ∧ sits on X●.
        if (oUp && fDown)
            a.e = up;
        else if (oDown && fUp)
            a.e = down;
        else if (oUp && mDown)
            a.d = up;
        else if (oDown && mUp)
            a.d = down;
        else if (fUp && mDown)
            a.c = down;
        else if (fDown && mUp)
            a.c = up;
    }
    return a;
}

struct CrossCase {
    bool e, d, c;
    std::string_view kind;
    double (*width)(double x, double e, double d, double c);
    double (*height)(double x, double e, double d, double c);
};
double mx(double a, double b) {
    return maxWithTolerance(a, b);
}
constexpr CrossCase kCrossCases[] = {
    {true, false, false, "┿", [](double x, double e, double, double) { return mx(x, e) + 0.5; },
     [](double x, double e, double, double) { return x + e; }},
    {false, true, false, "┾", [](double x, double, double d, double) { return x + d + 0.5; },
     [](double x, double, double d, double) { return x + d + 0.375; }},
    {false, false, true, "╆", [](double x, double, double, double c) { return x + c + 0.5; },
     [](double x, double, double, double c) { return x + c + 0.375; }},
    {false, true, true, "╀", [](double x, double, double d, double c) { return x + d + c + 0.5; },
     [](double x, double, double d, double c) { return x + mx(d, c) + 0.375; }},
    {true, true, false, "╁", [](double x, double e, double d, double) { return mx(e, x + d) + 0.5; },
     [](double x, double e, double d, double) { return x + e + d + 0.375; }},
    {true, false, true, "╉", [](double x, double e, double, double c) { return mx(e, x + c) + 0.5; },
     [](double x, double e, double, double c) { return x + e + c + 0.375; }},
    {true, true, true, "╂", [](double x, double e, double d, double c) { return mx(e, x + d + c) + 0.5; },
     [](double x, double e, double d, double c) { return x + e + mx(d, c) + 0.375; }},
};

bool foldAcross(NodeList& nodes, VirtualElementTable& table, int& counter, const std::string& x,
                const Across& a) {
    for (const auto& cs : kCrossCases) {
        if (cs.e != !a.e.empty() || cs.d != !a.d.empty() || cs.c != !a.c.empty()) continue;
        auto w = [&](const std::string& t) {
            return t.empty() ? 0.0 : elementWidth(elementOfTerminal(t), table);
        };
        auto h = [&](const std::string& t) {
            return t.empty() ? 0.0 : elementHeight(elementOfTerminal(t), table);
        };
        VirtualElement block;
        block.marker = std::string(cs.kind);
        block.sides = {"左"};
        // Members run x○ first, then e, d and c in that order, skipping any that are missing.
        block.members = {terminalOf(x, kMarkOpen)};
        for (const auto* t : {&a.e, &a.d, &a.c})
            if (!t->empty()) block.members.push_back(*t);
        const double wx = elementWidth(x, table), hx = elementHeight(x, table);
        block.width = cs.width(wx, w(a.e), w(a.d), w(a.c));
        block.height = cs.height(hx, h(a.e), h(a.d), h(a.c));
        const std::string n = appendVirtualElement(table, counter, std::move(block));
        std::vector<Rename> renames;
        for (auto mark : {kMarkOpen, kMarkFilled, kMarkCommon})
            renames.push_back({terminalOf(x, mark), terminalOf(n, mark)});
        // Both ends of each across element are deleted, since the block now stands for it, while
        // x's terminals pass to the block under the same marks.
        for (const auto* t : {&a.e, &a.d, &a.c})
            if (!t->empty()) renames.insert(renames.end(), {{*t, ""}, {oppositeTerminal(*t), ""}});
        rewriteNodes(nodes, renames);
        return true;
    }
    return false;
}

} // namespace

int foldElementAcrossThreeTerminal(NodeList& nodes, VirtualElementTable& table, int& counter) {
    return foldRepeatedly(nodes, [&] {
        TextList names, ids;
        collectThreeTerminalNames(nodes, names);
        if (names.empty()) return false;
        listElementNames(nodes, ids);
        // The first x whose surroundings match a case is folded and the call ends, so both lists
        // are collected again for the next round.
        for (const auto& x : names)
            if (foldAcross(nodes, table, counter, x, findAcross(nodes, ids, x))) return true;
        return false;
    });
}
