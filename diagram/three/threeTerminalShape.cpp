/*
 * Resolves the texts of the case table into actual node entries for one element X, then tests and
 * sizes the cases against them. resolveElementTexts fills X's three terminals, the ordinary
 * two-terminal element hanging alone on each, and that element's far end. resolveGuardedNode adds
 * T1, T2 and their far ends for one node k, and it must run before a guarded case is tested.
 * conditionHolds then tests a case, and evaluateSize runs a size's postfix steps. A text left
 * empty is never held by any node.
 */
#include "diagram/three/threeTerminalShape.h"

#include "diagram/common/builderHelpers.h"

#include <algorithm>

namespace {

struct MarkTexts {
    std::string_view mark;
    ShapeText terminal, hanging, far;
};
constexpr MarkTexts kMarks[] = {
    {kMarkCommon, ShapeText::XCommon, ShapeText::HangCommon, ShapeText::FarCommon},
    {kMarkOpen, ShapeText::XOpen, ShapeText::HangOpen, ShapeText::FarOpen},
    {kMarkFilled, ShapeText::XFilled, ShapeText::HangFilled, ShapeText::FarFilled},
};

bool ordinaryTwoTerminal(const std::string& entry) {
    return elementOfTerminal(entry) != kVirtualPowerId && !hasThreeTerminalMark(entry);
}

std::string farEnd(const std::string& near) {
    return near.empty() ? std::string() : oppositeTerminal(near);
}

bool nodeHolds(const Node& node, const std::string& text) {
    return !text.empty() && textListContains(node, text);
}

bool meet(const NodeList& nodes, const std::string& s, const std::string& t) {
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](const Node& node) { return nodeHolds(node, s) && nodeHolds(node, t); });
}

} // namespace

ShapeTexts resolveElementTexts(const NodeList& nodes, std::string_view element) {
    ShapeTexts texts;
    texts[ShapeText::Element] = std::string(element);
    for (const auto& m : kMarks)
        texts[m.terminal] = std::string(element) + std::string(m.mark);
    for (const auto& node : nodes) {
        // Only a node of exactly two entries has an element hanging alone on X's terminal. The
        // other entry is kept only when it is neither the virtual power nor a three-terminal
        // terminal.
        if (node.size() != 2) continue;
        for (const auto& m : kMarks) {
            if (!textListContains(node, texts[m.terminal])) continue;
            std::string other = otherNodeEntry(texts[m.terminal], node);
            // If several two-entry nodes hold the same terminal, the last one in node order wins.
            if (ordinaryTwoTerminal(other)) texts[m.hanging] = std::move(other);
        }
    }
    for (const auto& m : kMarks)
        texts[m.far] = farEnd(texts[m.hanging]);
    return texts;
}

bool resolveGuardedNode(const Node& k, int group, ShapeTexts& texts) {
    const std::string& pivot = texts[groupPivot(group)];
    if (k.size() != 3 || !nodeHolds(k, pivot)) return false;
    Node rest = k;
    // Only the first occurrence of the pivot is removed, which leaves T1 and T2 in their node
    // order.
    rest.erase(std::find(rest.begin(), rest.end(), pivot));
    for (const auto& t : rest)
        if (t.empty() || !ordinaryTwoTerminal(t)) return false;
    texts[ShapeText::T1] = rest[0];
    texts[ShapeText::T2] = rest[1];
    texts[ShapeText::FarT1] = farEnd(rest[0]);
    texts[ShapeText::FarT2] = farEnd(rest[1]);
    return true;
}

bool conditionHolds(const ThreeTerminalCase& c, const ShapeTexts& texts, const Node& k,
                    const NodeList& nodes) {
    return std::all_of(c.condition.begin(), c.condition.end(), [&](const ShapeTextPair& p) {
        const std::string& s = texts[p.first];
        const std::string& t = texts[p.second];
        return c.group == 0 ? nodeHolds(k, s) && nodeHolds(k, t) : meet(nodes, s, t);
    });
}

double evaluateSize(const std::vector<SizeStep>& code, const ShapeTexts& texts,
                    const VirtualElementTable& table) {
    using Op = SizeStep::Op;
    std::vector<double> stack;
    auto pop = [&stack] {
        // An empty stack pops as 0, so a step list that leaves nothing on the stack yields 0.
        double v = stack.empty() ? 0.0 : stack.back();
        if (!stack.empty()) stack.pop_back();
        return v;
    };
    for (const auto& step : code) {
        switch (step.op) {
        case Op::Width:
        case Op::Height: {
            const std::string& text = texts[step.text];
            // Element names X directly; every other text is a terminal, and its element is looked
            // up from it.
            std::string element = step.text == ShapeText::Element ? text : elementOfTerminal(text);
            stack.push_back(step.op == Op::Width ? elementWidth(element, table)
                                                 : elementHeight(element, table));
            break;
        }
        case Op::Constant:
            stack.push_back(step.value);
            break;
        case Op::Add: {
            double b = pop();
            double a = pop();
            stack.push_back(a + b);
            break;
        }
        case Op::Max: {
            double b = pop();
            double a = pop();
            stack.push_back(maxWithTolerance(a, b));
            break;
        }
        }
    }
    return pop();
}
