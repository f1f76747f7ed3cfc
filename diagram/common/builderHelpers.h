#pragma once
// Small node-list routines shared by the builder's folds, the two pattern passes and the renderer.
#include "netlist/netlist.h"

#include <string>
#include <vector>

// Appends every three-terminal element id of the node list once, in order of first appearance.
void collectThreeTerminalNames(const NodeList& nodes, TextList& names);
// The other entry of a two-entry node holding the text.
std::string otherNodeEntry(std::string_view text, const Node& node);
// 1 when the node holds name○, name◎ or name●.
int nodeTouchesThreeTerminal(const Node& node, std::string_view name);
// The last non-empty entry that is neither a nor b, when both a and b are in the node; else "".
std::string thirdEntryOfNode(std::string_view a, std::string_view b, const Node& node);
// The largest with tolerance; of values within 1e-7 the earlier wins.
double maxOfFive(double a, double b, double c = 0.0, double d = 0.0, double e = 0.0);

// What a node list holds: its entries and its nodes. Every fold removes at least one of them.
int netlistSize(const NodeList& nodes);
// Runs `foldOnce` (true when it folded something) until it finds nothing more, at most as many
// times as the node list held things when the pass began: a pass that folds past that goes round
// in circles, and ends here rather than make blocks without end. 1 when something was folded.
template <class Fold> int foldRepeatedly(const NodeList& nodes, Fold foldOnce) {
    int folded = 0;
    for (int left = netlistSize(nodes); left > 0 && foldOnce(); --left)
        folded = 1;
    return folded;
}

// Whether one and the same node holds both texts.
bool nodeHoldsBoth(const NodeList& nodes, std::string_view a, std::string_view b);

// One renaming of a terminal text; an empty `to` deletes the entry.
struct Rename {
    std::string from;
    std::string to;
};
// Rewrites every node as replaceInNode does, with any number of renamings: each entry takes the
// first renaming whose non-empty `from` equals it; a new text is never searched again.
void rewriteNodes(NodeList& nodes, const std::vector<Rename>& renames);
// Replaces every occurrence of `from` in the text (texts are UTF-8, so characters never split).
void replaceEvery(std::string& text, std::string_view from, std::string_view to);
// The id of the virtual element numbered n: "拟组件" + n.
std::string virtualElementId(int n);
// Appends a new block to the table under the next number and returns its id.
std::string appendVirtualElement(VirtualElementTable& table, int& counter, VirtualElement block);
// The element's terminal with the given mark ("拟组件3" + "∧").
inline std::string terminalOf(std::string_view id, std::string_view mark) {
    return std::string(id) + std::string(mark);
}
