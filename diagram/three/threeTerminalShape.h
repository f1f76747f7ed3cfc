#pragma once
// The interpreter of the three-terminal case rows: it resolves the texts a row names for one
// element and node, and evaluates a row's condition and sizes against the netlist.
#include "diagram/three/threeTerminalCase.h"
#include "netlist/netlist.h"

#include <array>

struct ShapeTexts {
    std::array<std::string, kShapeTextCount> texts; // "" where a text does not exist
    const std::string& operator[](ShapeText t) const { return texts[static_cast<std::size_t>(t)]; }
    std::string& operator[](ShapeText t) { return texts[static_cast<std::size_t>(t)]; }
};

// X's terminals and the near and far ends of the elements hanging alone on them. The near end
// is the other entry of a two-entry node holding the terminal, unless it belongs to the virtual
// power supply or to a three-terminal element; the last such node counts.
ShapeTexts resolveElementTexts(const NodeList& nodes, std::string_view element);

// The guard of a group at node k: it holds the pivot and exactly two further entries, both of
// ordinary two-terminal elements; they become T1 and T2 (in node order) with their far ends.
bool resolveGuardedNode(const Node& k, int group, ShapeTexts& texts);

// Plain rows test node k alone; guarded rows test where the far ends meet over all nodes.
// A text that does not exist is held by no node.
bool conditionHolds(const ThreeTerminalCase& c, const ShapeTexts& texts, const Node& k,
                    const NodeList& nodes);

double evaluateSize(const std::vector<SizeStep>& code, const ShapeTexts& texts,
                    const VirtualElementTable& table);
