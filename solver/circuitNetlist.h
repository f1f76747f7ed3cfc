#pragma once
// The experiment as an electrical network: nodes of terminal texts from the wires and the
// closed contacts, and one branch for every part (or half of a rheostat) that can carry current.
#include "model/collection.h"
#include "model/records.h"
#include "netlist/netlist.h"
#include "solver/nodalSolver.h"

#include <string>
#include <unordered_map>
#include <vector>

enum class ElementRole {
    Passive,         // fixed: resistors, meters, halves of a rheostat, ...
    Supply,          // "电源1": its EMF with the internal resistance
    Lamp,            // an intact "电灯": open once it burns out
    TemperatureLamp, // "温变电灯1": resistance from its voltage
    Diode,           // "二极管1": an ideal conductor forward, open backward
};

struct CircuitElement {
    int component = 0; // 1-based index of its component (a rheostat: left half, then right)
    std::string from;  // terminal on the branch's ∧ side
    std::string to;    // terminal on its ∨ side
    ElementRole role = ElementRole::Passive;
    LinearBranch branch; // node indices of `from` and `to`, resistance and EMF
};

struct CircuitNetlist {
    NodeList nodes;
    std::unordered_map<std::string, int> nodeOfTerminal;
    std::vector<CircuitElement> elements;
    int supply = -1; // element indices, -1 when absent
    int diode = -1;
    int temperatureLamp = -1;
    int multimeter = -1; // the multimeter's branch between its probes (any selector)

    // Node of a terminal text, -1 when it is in no node.
    int nodeOf(const std::string& terminal) const;
};

// Contacts: closed switches and throws, the pole of a double-throw switch and the slider of a
// rheostat (左∨ ≡ 右∧), every terminal of a binding post, touching multimeter probes.
CircuitNetlist buildCircuitNetlist(const OneBased<ComponentRecord>& components,
                                   const OneBased<WireRecord>& wires);

// A resistance as the network uses it: negative gives 0; an infinite, sentinel or NaN value
// gives -1, an open branch.
double usableResistance(double ohms);
// The EMF of the power supply: its cells, or the voltage of a high-energy battery.
double supplyVolts(const ComponentRecord& supply);
// True for the meters named ideal or without internal resistance.
bool isIdealMeter(const ComponentRecord& meter);
