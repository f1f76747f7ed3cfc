/*
 * Copies a solved network back into the component records and judges whether the supply drives a
 * closed loop. writeCircuitReadings maps each component to its elements and each owner id to its
 * nodes, and marks the lamps the solve burnt. It then resets and refills every record's current,
 * voltage, resistance, in-circuit flag and derived states; a part with no element gets contact
 * readings instead. decideCircuitStatus reads the same solution to report a failure, a missing
 * loop, a short or a closed path. ohmmeterAcrossLiveCircuit re-solves a copy of the netlist with
 * the meter's branch opened.
 */
#include "solver/circuitReadings.h"

#include "model/componentFields.h"
#include "solver/componentStates.h"
#include "solver/multimeterRanges.h"
#include "text/numeric.h"

#include <cmath>
#include <unordered_map>

namespace {

// A branch counts only when both ends are in nodes, those nodes share one connected group, and
// that group is marked driven; an end in no node (-1) means the branch never counts.
bool inCircuit(const NodalSolution& nodal, const LinearBranch& b) {
    if (b.from < 0 || b.to < 0) return false;
    const int g = nodal.group[static_cast<std::size_t>(b.from)];
    return g == nodal.group[static_cast<std::size_t>(b.to)] && nodal.driven[static_cast<std::size_t>(g)];
}

// The component a terminal text belongs to: its element, less the half of a three-terminal part.
std::string ownerOfTerminal(const std::string& terminal) {
    // When the element id ends in 左 or 右 that suffix is dropped, so both halves of a
    // three-terminal part share one key in nodesOfOwner.
    std::string id = elementOfTerminal(terminal);
    for (std::string_view half : {"左", "右"})
        if (id.ends_with(half)) return id.substr(0, id.size() - half.size());
    return id;
}

// Parts that are all contacts (switches, binding posts): no branch of their own. A switch reads
// the voltage across it.
void writeContactReadings(const CircuitNetlist& net, const NodalSolution& nodal,
                          const std::vector<int>& nodes, ComponentRecord& c) {
    // A contact part is in circuit when any one of its terminal nodes lies in a driven group;
    // unlike inCircuit, no pair of ends is needed.
    for (int n : nodes)
        if (nodal.driven[static_cast<std::size_t>(nodal.group[static_cast<std::size_t>(n)])]) c.inCircuit = 1;
    if (c.kind == Kind::Switch) {
        LinearBranch across;
        // The switch's voltage comes from a branch made up between its ∧ and ∨ terminals;
        // branchVoltage gives 0 when either terminal is in no node or the two lie in different
        // groups.
        across.from = net.nodeOf(c.id + std::string(kMarkUp));
        across.to = net.nodeOf(c.id + std::string(kMarkDown));
        c.voltage = branchVoltage(nodal, across);
        c.resistance = switchClosed(c) == 1 ? 0.0 : kInfiniteValue;
    }
    if (c.kind == Kind::DoubleThrow)
        c.resistance = throwPosition(c) == 1 || throwPosition(c) == 3 ? 0.0 : kInfiniteValue;
}

// Puts a part at rest after a failed solve: an intact lamp goes dark but a burnt one stays burnt,
// and the flask goes back to room temperature.
void restState(ComponentRecord& c) {
    if ((c.kind == Kind::Lamp || c.kind == Kind::TemperatureLamp) && lampState(c) != kLampBurnt)
        lampState(c) = 0;
    if (c.kind == Kind::Bell) bellRinging(c) = 0;
    if (c.kind == Kind::Motor) motorSpeed(c) = 0;
    if (c.kind == Kind::Diode) diodeLit(c) = 0;
    if (c.kind == Kind::HeatingFlask) {
        flaskHeating(c) = 0;
        flaskCelsius(c) = kRoomTemperature;
    }
}

void writeStates(ComponentRecord& c, const LinearBranch& b) {
    const double rated = finiteValue(ratedVolts(c));
    const double volts = b.open ? 0.0 : c.voltage; // a part that carries nothing stays at rest
    if (c.kind == Kind::Lamp || c.kind == Kind::TemperatureLamp) {
        // A lamp already burnt, including one marked in this solve before the loop, keeps
        // kLampBurnt; otherwise brightness follows the voltage, e.g. 3 V on a 4 V rating is over 1
        // and 2 but within 3, giving level 2.
        lampState(c) = lampState(c) == kLampBurnt ? kLampBurnt : lampBrightness(volts, rated);
        // The stored resistance takes the settled value found by the solver, and only while the
        // branch conducts.
        if (c.kind == Kind::TemperatureLamp && !b.open) resistanceOhms(c) = b.resistance;
    } else if (c.kind == Kind::Bell) {
        bellRinging(c) = bellRings(volts, rated) ? 1 : 0;
    } else if (c.kind == Kind::Motor) {
        motorSpeed(c) = motorTicksPerFrame(volts, rated);
        motorTurning(c) = motorDirection(c.current, motorTurning(c));
    } else if (c.kind == Kind::HeatingFlask) {
        // Any current above kTolerance heats the flask; with none it is reset to room temperature,
        // while a heating flask keeps the temperature it has.
        flaskHeating(c) = std::fabs(c.current) > kTolerance ? 1 : 0;
        if (!flaskHeating(c)) flaskCelsius(c) = kRoomTemperature;
    } else if (c.kind == Kind::Diode) {
        // The diode lights only when its branch conducts and the current runs forward, from ∧ to
        // ∨.
        diodeLit(c) = !b.open && c.current > kTolerance ? 1 : 0;
    }
}

} // namespace

// elementsOf lists element indices per 1-based component, with slot 0 unused. nodesOfOwner lists
// the node of every terminal under its owner id. Burn-outs are written before the main loop so
// that writeStates keeps kLampBurnt for them.
void writeCircuitReadings(const CircuitNetlist& net, const CircuitSolution& solution,
                          OneBased<ComponentRecord>& components) {
    const NodalSolution& nodal = solution.nodal;
    std::vector<std::vector<int>> elementsOf(static_cast<std::size_t>(components.count() + 1));
    for (std::size_t i = 0; i < net.elements.size(); ++i)
        elementsOf[static_cast<std::size_t>(net.elements[i].component)].push_back(static_cast<int>(i));
    std::unordered_map<std::string, std::vector<int>> nodesOfOwner;
    for (const auto& [terminal, node] : net.nodeOfTerminal)
        nodesOfOwner[ownerOfTerminal(terminal)].push_back(node);
    // Lamps are marked burnt only for a successful solution.
    if (solution.ok)
        for (int e : solution.burntElements)
            lampState(components.at(net.elements[static_cast<std::size_t>(e)].component)) = kLampBurnt;

    for (int ci = 1; ci <= components.count(); ++ci) {
        ComponentRecord& c = components.at(ci);
        // Every reading is cleared first, so a failed solve or a part outside the solution reads
        // 0.
        c.current = 0.0;
        c.voltage = 0.0;
        c.resistance = 0.0;
        c.inCircuit = 0;
        if (!solution.ok) {
            restState(c);
            continue;
        }
        const auto& mine = elementsOf[static_cast<std::size_t>(ci)];
        // A component with no element of its own is a pure contact; nodesOfOwner[c.id] is an empty
        // list when none of its terminals lies in a node.
        if (mine.empty()) {
            writeContactReadings(net, nodal, nodesOfOwner[c.id], c);
            continue;
        }
        // The whole part; a rheostat reads its left half (end to slider) but its whole resistance.
        const auto e = static_cast<std::size_t>(mine.front());
        const LinearBranch& b = solution.branches[e];
        c.current = nodal.current[e];
        c.voltage = branchVoltage(nodal, b);
        c.resistance = b.open ? kInfiniteValue : b.resistance;
        // Any one element being in circuit marks the whole part, so either half of a rheostat is
        // enough.
        for (int m : mine)
            if (inCircuit(nodal, solution.branches[static_cast<std::size_t>(m)])) c.inCircuit = 1;

        if (c.kind == Kind::PowerSupply) {
            // The supply reports the current it delivers, the negation of its branch current from
            // ∧ to ∨; a shorted supply reads kShortedCurrent instead.
            c.current = nodal.shorted[e] ? kShortedCurrent : -nodal.current[e];
        } else if (c.kind == Kind::Rheostat) {
            // The rheostat's resistance comes from its record rather than from the left half's
            // branch; an unusable value (-1) becomes kInfiniteValue.
            c.resistance = usableResistance(resistanceOhms(c)) < 0.0 ? kInfiniteValue
                                                                     : usableResistance(resistanceOhms(c));
        } else if (c.kind == Kind::Multimeter) {
            const auto& range = multimeterRange(selectorPosition(c));
            if (range.function == MultimeterFunction::Resistance)
                c.resistance = c.current > kTolerance * 1e-3
                                   ? range.batteryVolts / c.current - range.centreOhms
                                   : kInfiniteValue;
        }
        // States come from the first element's branch, which for a rheostat is its left half.
        writeStates(c, b);
    }
}

CircuitStatus decideCircuitStatus(const CircuitNetlist& net, const CircuitSolution& solution,
                                  const OneBased<ComponentRecord>& components) {
    // A failed solve is put down to the multimeter when it is on an ohm range with both probes in
    // nodes, and to the whole circuit otherwise.
    if (!solution.ok) {
        bool measuring = false;
        if (net.multimeter >= 0) {
            const auto& e = net.elements[static_cast<std::size_t>(net.multimeter)];
            measuring = multimeterRange(selectorPosition(components.at(e.component))).function ==
                            MultimeterFunction::Resistance &&
                        e.branch.from >= 0 && e.branch.to >= 0;
        }
        return {std::string(measuring ? kStatusBeyondMultimeter : kStatusBeyondCircuit), 0};
    }
    if (net.supply < 0) return {std::string(kStatusNoLoop), 0};
    const auto supply = static_cast<std::size_t>(net.supply);
    const LinearBranch& s = solution.branches[supply];
    // There is no loop when the supply's branch is open or one of its poles lies in no node.
    if (s.open || s.from < 0 || s.to < 0) return {std::string(kStatusNoLoop), 0};
    const auto& cluster = solution.nodal.cluster;
    const int start = cluster[static_cast<std::size_t>(s.from)];
    const int goal = cluster[static_cast<std::size_t>(s.to)];
    // Both poles in one cluster is the only case reported as shorted (shorted = 1).
    if (start == goal) return {std::string(kStatusShorted), 1};

    // A closed path: the poles joined through the other conducting branches.
    std::vector<char> reached(net.nodes.size(), 0);
    reached[static_cast<std::size_t>(start)] = 1;
    // Grows the set of clusters reached from the start pole across every conducting branch except
    // the supply's. Full passes repeat until a pass adds nothing or the goal cluster is reached.
    for (bool grew = true; grew && !reached[static_cast<std::size_t>(goal)];) {
        grew = false;
        for (std::size_t i = 0; i < solution.branches.size(); ++i) {
            const auto& b = solution.branches[i];
            if (i == supply || b.open || b.from < 0 || b.to < 0) continue;
            const auto p = static_cast<std::size_t>(cluster[static_cast<std::size_t>(b.from)]);
            const auto q = static_cast<std::size_t>(cluster[static_cast<std::size_t>(b.to)]);
            // Unequal marks mean exactly one end is reached, so the other end is added as well.
            if (reached[p] != reached[q]) {
                reached[p] = reached[q] = 1;
                grew = true;
            }
        }
    }
    return {std::string(reached[static_cast<std::size_t>(goal)] ? kStatusOk : kStatusNoLoop), 0};
}

// Only an ohm range with both probes in nodes is checked. A copy of the netlist, with the meter's
// branch opened, is solved again, nonlinear parts included; a voltage above kTolerance across the
// probes then marks the circuit as live.
bool ohmmeterAcrossLiveCircuit(const CircuitNetlist& net, const OneBased<ComponentRecord>& components) {
    if (net.multimeter < 0) return false;
    const auto index = static_cast<std::size_t>(net.multimeter);
    const CircuitElement& meter = net.elements[index];
    if (multimeterRange(selectorPosition(components.at(meter.component))).function !=
        MultimeterFunction::Resistance)
        return false;
    if (meter.branch.from < 0 || meter.branch.to < 0) return false;
    CircuitNetlist without = net;
    without.elements[index].branch.open = true;
    const CircuitSolution open = solveCircuit(without, components);
    return open.ok && std::fabs(branchVoltage(open.nodal, without.elements[index].branch)) > kTolerance;
}
