#pragma once
// The text netlist shared by the solver and the simplified diagram: terminals are texts
// (element id + one double-byte mark), nodes are lists of terminals at one potential.
#include "model/collection.h"
#include "model/records.h"

#include <string>
#include <string_view>
#include <vector>

using TextList = std::vector<std::string>;
using Node = std::vector<std::string>;
using NodeList = std::vector<Node>;

// A folded block: its id is "拟组件" + n (or "拟电源1"), n being its position in the table.
struct VirtualElement {
    std::string id;
    std::string marker; // one character naming the drawing template
    TextList members;   // terminal texts in drawing order
    TextList sides;     // "", "左", "右" entries
    double resistance = 0.0;
    double width = 1.0; // diagram cells
    double height = 1.0;
    friend bool operator==(const VirtualElement&, const VirtualElement&) = default;
};
using VirtualElementTable = OneBased<VirtualElement>;

inline constexpr std::string_view kMarkUp = "∧";
inline constexpr std::string_view kMarkDown = "∨";
inline constexpr std::string_view kMarkOpen = "○";
inline constexpr std::string_view kMarkCommon = "◎";
inline constexpr std::string_view kMarkFilled = "●";
inline constexpr std::string_view kVirtualPrefix = "拟组件";
inline constexpr std::string_view kVirtualPowerId = "拟电源1";
inline constexpr std::string_view kNoTerminal = "※§※";

// The text without its last two GBK bytes (its mark): the element id. "" for two bytes or fewer.
std::string elementOfTerminal(std::string_view terminal);
// The other end of a two-terminal element; "※§※" for any text not ending in ∧ or ∨.
std::string oppositeTerminal(std::string_view terminal);
// 1 when "○", "●" or "◎" occurs anywhere in the text.
int hasThreeTerminalMark(std::string_view text);
// 1 when some entry equals the text exactly.
int textListContains(const TextList& list, std::string_view text);
// Distinct element ids of the node list, in order of first appearance.
void listElementNames(const NodeList& nodes, TextList& result);
// The list becomes the given texts in order, up to the first empty one.
void makeTextList(TextList& list, std::string_view t1 = {}, std::string_view t2 = {},
                  std::string_view t3 = {}, std::string_view t4 = {}, std::string_view t5 = {},
                  std::string_view t6 = {}, std::string_view t7 = {});
// Rebuilds the node entry by entry: the first matching pair replaces (or, with an empty
// replacement, drops) the entry. Pair 1 matches even an empty search text; pairs 2-5 only
// when their search text is not empty.
void replaceInNode(Node& node, std::string_view old1, std::string_view new1, std::string_view old2 = {},
                   std::string_view new2 = {}, std::string_view old3 = {}, std::string_view new3 = {},
                   std::string_view old4 = {}, std::string_view new4 = {}, std::string_view old5 = {},
                   std::string_view new5 = {});
// Layout size in cells of an element id or terminal text: a virtual element's own size,
// 1.0 for a real element or for a number outside the table.
double elementWidth(std::string_view id, const VirtualElementTable& table);
double elementHeight(std::string_view id, const VirtualElementTable& table);
// a unless b exceeds it by more than 1e-7.
double maxWithTolerance(double a, double b);
// One node [start, end] per wire whose two ends are both on terminals.
void appendWireNodes(const std::vector<WireRecord>& wires, NodeList& nodes);
void appendWireNodes(const OneBased<WireRecord>& wires, NodeList& nodes);
// Merges nodes sharing a terminal until all are disjoint; a merged node keeps the earlier place
// and receives the later one's other entries. A node holds no entry twice afterwards.
void mergeNodes(NodeList& nodes);

// The table position named by a virtual id ("拟组件12" -> 12, "拟电源1" -> 1), 0 for a real id.
int virtualElementNumber(std::string_view id);
