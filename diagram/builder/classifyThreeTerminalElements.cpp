#include "diagram/builder/classifyThreeTerminalElements.h"

#include "diagram/common/builderHelpers.h"
#include "text/gbk.h"

#include <array>

namespace {

// Which terminals were seen and which stood together in one node.
struct Wiring {
    bool open = false, common = false, filled = false;
    bool allThree = false, openCommon = false, openFilled = false, commonFilled = false;
};

Wiring scanWiring(const NodeList& nodes, const std::string& id) {
    const std::string o = terminalOf(id, kMarkOpen), m = terminalOf(id, kMarkCommon),
                      b = terminalOf(id, kMarkFilled);
    Wiring w;
    for (const auto& node : nodes) {
        // A terminal alone in its node is joined to nothing: as free as one in no node.
        if (node.size() < 2) continue;
        const bool hasO = !w.open && textListContains(node, o);
        const bool hasM = !w.common && textListContains(node, m);
        const bool hasB = !w.filled && textListContains(node, b);
        w.open |= hasO;
        w.common |= hasM;
        w.filled |= hasB;
        if (hasO && hasM && hasB)
            w.allThree = true;
        else if (hasO && hasM)
            w.openCommon = true;
        else if (hasO && hasB)
            w.openFilled = true;
        else if (hasM && hasB)
            w.commonFilled = true;
        if (w.open && w.common && w.filled) break;
    }
    return w;
}

ThreeTerminalClass decideClass(const Wiring& w) {
    const bool anyPair = w.allThree || w.openCommon || w.openFilled || w.commonFilled;
    if (w.open && w.common && w.filled && !anyPair) return {{}, 0, 0, 0};
    if (w.allThree) return {{}, 1, 0, 0};
    if (w.openCommon) return {{}, 2, 1, 0};
    if (w.commonFilled) return {{}, 2, 0, 0};
    if (w.openFilled) return {{}, 3, 0, 0};
    if (w.open && w.filled && !w.common) return {{}, 4, 1, 0};
    if (w.open && w.common && !w.filled) return {{}, 5, 0, 1};
    if (w.common && w.filled && !w.open) return {{}, 5, 0, 0};
    if (w.common) return {{}, 6, 0, 0};
    if (w.open) return {{}, 4, 1, 0};
    return {{}, 4, 0, 0};
}

// The new marks of ○, ◎ and ● per class and flag; "" deletes (or the terminal is absent).
struct ClassRewrite {
    int cls, flag;
    std::array<std::string_view, 3> marks;
};
constexpr ClassRewrite kRewrites[] = {
    {1, 0, {kMarkUp, "", ""}},        {2, 1, {kMarkUp, "", kMarkDown}}, {2, 0, {kMarkDown, "", kMarkUp}},
    {3, 0, {kMarkUp, kMarkDown, ""}}, {4, 1, {kMarkUp, "", kMarkDown}}, {4, 0, {"", "", kMarkUp}},
    {5, 1, {kMarkDown, kMarkUp, ""}}, {5, 0, {"", kMarkUp, kMarkDown}}, {6, 0, {"", kMarkUp, ""}},
};

void rewriteClass(NodeList& nodes, const ThreeTerminalClass& c) {
    const int flag = c.cls == 5 ? c.openEndFlag : c.cls == 2 || c.cls == 4 ? c.endFlag : 0;
    for (const auto& r : kRewrites) {
        if (r.cls != c.cls || r.flag != flag) continue;
        const std::array<std::string_view, 3> from = {kMarkOpen, kMarkCommon, kMarkFilled};
        std::vector<Rename> renames;
        for (std::size_t i = 0; i < 3; ++i)
            renames.push_back(
                {terminalOf(c.name, from[i]), r.marks[i].empty() ? "" : terminalOf(c.name, r.marks[i])});
        rewriteNodes(nodes, renames);
    }
}

} // namespace

void classifyThreeTerminalElements(NodeList& nodes, std::vector<ThreeTerminalClass>& info) {
    TextList names;
    collectThreeTerminalNames(nodes, names);
    for (const auto& id : names) {
        ThreeTerminalClass c = decideClass(scanWiring(nodes, id));
        c.name = id;
        info.push_back(c);
        rewriteClass(nodes, c);
    }
    // A free terminal that stood alone leaves its node empty.
    std::erase_if(nodes, [](const Node& n) { return n.empty(); });
    // A wire end written X∧ on a part whose halves are X○ and X● now meets the X∧ made of one of
    // them: the same terminal, so one node holding it once, as the folds require.
    mergeNodes(nodes);
}

std::string swapOuterTerminalMark(std::string_view text) {
    const auto last = lastCharacter(text);
    const std::string body(text.substr(0, text.size() - last.size()));
    if (last == kMarkOpen) return body + std::string(kMarkFilled);
    if (last == kMarkFilled) return body + std::string(kMarkOpen);
    return std::string(text);
}

void mirrorThreeTerminalList(TextList& list) {
    for (auto& entry : list)
        entry = swapOuterTerminalMark(entry);
}
