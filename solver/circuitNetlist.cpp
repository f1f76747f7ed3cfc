/*
 * Turns the component and wire records into a netlist. Nodes are lists of terminal names, starting
 * with the wires' nodes. Binding posts and each component's closed contacts add more nodes, and
 * mergeNodes then combines them. Each component also yields branch plans between its terminals.
 * After merging, every terminal maps to a node index, and the plans become CircuitElements, with
 * the first supply, diode, temperature lamp and multimeter recorded by index.
 */
#include "solver/circuitNetlist.h"

#include "model/componentFields.h"
#include "model/kinds.h"
#include "solver/componentStates.h"
#include "solver/multimeterRanges.h"
#include "text/numeric.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A terminal name is the component id followed by the up or down mark.
std::string up(const std::string& id) {
    return id + std::string(kMarkUp);
}
std::string down(const std::string& id) {
    return id + std::string(kMarkDown);
}
// Components with two halves name their terminals id + half ("左" or "右") + mark.
std::string halfTerminal(const std::string& id, const char* half, std::string_view mark) {
    return id + half + std::string(mark);
}

// Plans use a negative resistance to mean an open branch; buildCircuitNetlist turns any negative
// value into open = true.
constexpr double kOpen = -1.0;

struct BranchPlan {
    std::string from, to;
    double resistance; // kOpen for an open branch
    double emf = 0.0;
    ElementRole role = ElementRole::Passive;
    bool source = false;
};

double rheostatShare(const ComponentRecord& c) {
    // The slider percent is clamped to 0..100 and scaled to 0..1; for example 130 gives 1.0 and 25
    // gives 0.25.
    return std::clamp(sliderPercent(c), 0, 100) / 100.0;
}

// The branches of one component between its ∧ and ∨ sides, and its contact nodes.
void describeComponent(const ComponentRecord& c, std::vector<BranchPlan>& plans, NodeList& contacts) {
    const std::string& id = c.id;
    auto twoTerminal = [&](double ohms, ElementRole role = ElementRole::Passive) {
        plans.push_back({up(id), down(id), ohms, 0.0, role});
    };
    // A contact is a node pushed straight into the node list, so its terminals become one point; a
    // branch plan adds a resistance or source between two terminals.
    switch (c.kind) {
    case Kind::PowerSupply:
        plans.push_back({up(id), down(id), usableResistance(resistanceOhms(c)), supplyVolts(c),
                         ElementRole::Supply, true});
        break;
    case Kind::Switch:
        // Only a closed switch (value 1) joins its terminals; otherwise it adds nothing and its
        // terminals stay apart.
        if (switchClosed(c) == 1) contacts.push_back({up(id), down(id)});
        break;
    case Kind::DoubleThrow: {
        // The pole (左 down) is always joined to 右 up. Position 1 also joins 左 up and position 3
        // also joins 右 down; any other position adds only the first pair.
        const std::string pole = halfTerminal(id, "左", kMarkDown);
        contacts.push_back({pole, halfTerminal(id, "右", kMarkUp)});
        if (throwPosition(c) == 1) contacts.push_back({halfTerminal(id, "左", kMarkUp), pole});
        if (throwPosition(c) == 3) contacts.push_back({pole, halfTerminal(id, "右", kMarkDown)});
        break;
    }
    case Kind::Lamp:
        // A burnt lamp becomes an open branch.
        twoTerminal(lampState(c) == kLampBurnt ? kOpen : usableResistance(resistanceOhms(c)),
                    ElementRole::Lamp);
        break;
    case Kind::TemperatureLamp: {
        // Uses lampBaseOhms when it is above tolerance, and otherwise the record's resistance.
        double base = lampBaseOhms(c) > kTolerance ? lampBaseOhms(c) : resistanceOhms(c);
        twoTerminal(lampState(c) == kLampBurnt ? kOpen : usableResistance(base),
                    ElementRole::TemperatureLamp);
        break;
    }
    case Kind::Resistor:
        twoTerminal(resistorBroken(c) == 0 ? usableResistance(resistanceOhms(c)) : kOpen);
        break;
    case Kind::Bell:
    case Kind::ResistanceBox:
    case Kind::Motor:
    case Kind::TestBench:
    case Kind::HeatingFlask:
        twoTerminal(usableResistance(resistanceOhms(c)));
        break;
    case Kind::Rheostat: {
        // The total is split at the slider, and a total below zero opens both parts. For example
        // 50 Ω at 20% puts 10 Ω between 左 up and the slider, which is 左 down joined to 右 up, and
        // 40 Ω between 右 up and 右 down.
        const double total = usableResistance(resistanceOhms(c));
        const double share = rheostatShare(c);
        const std::string slider = halfTerminal(id, "左", kMarkDown);
        contacts.push_back({slider, halfTerminal(id, "右", kMarkUp)});
        plans.push_back({halfTerminal(id, "左", kMarkUp), slider, total < 0 ? kOpen : total * share, 0.0});
        plans.push_back({halfTerminal(id, "右", kMarkUp), halfTerminal(id, "右", kMarkDown),
                         total < 0 ? kOpen : total * (1.0 - share), 0.0});
        break;
    }
    case Kind::Galvanometer:
    case Kind::Ammeter:
    case Kind::DoubleAmmeter:
        // An ideal ammeter is a 0 Ω branch, and an ideal voltmeter is open.
        twoTerminal(isIdealMeter(c) ? 0.0 : usableResistance(resistanceOhms(c)));
        break;
    case Kind::Voltmeter:
    case Kind::DoubleVoltmeter:
        twoTerminal(isIdealMeter(c) ? kOpen : usableResistance(resistanceOhms(c)));
        break;
    case Kind::Multimeter: {
        const auto& range = multimeterRange(selectorPosition(c));
        // Touching probe tips join the two terminals, whatever the range.
        if (probeTipsTouch(c)) contacts.push_back({up(id), down(id)});
        switch (range.function) {
        case MultimeterFunction::Off:
        case MultimeterFunction::Voltage:
            twoTerminal(kOpen);
            break;
        case MultimeterFunction::Current:
            twoTerminal(0.0);
            break;
        case MultimeterFunction::Resistance:
            // The test battery's + pole is on the black probe: current leaves by the black probe
            // and comes back through the red one.
            plans.push_back(
                {up(id), down(id), range.centreOhms, -range.batteryVolts, ElementRole::Passive, true});
            break;
        }
        break;
    }
    case Kind::Diode:
        // The diode enters as an open branch that carries the Diode role, which is recorded in
        // net.diode.
        twoTerminal(kOpen, ElementRole::Diode);
        break;
    case Kind::BindingPost: // no branch: its terminals are one point (buildCircuitNetlist)
        break;
    }
}

} // namespace

int CircuitNetlist::nodeOf(const std::string& terminal) const {
    // -1 means the terminal lies on no node.
    auto it = nodeOfTerminal.find(terminal);
    return it == nodeOfTerminal.end() ? -1 : it->second;
}

double usableResistance(double ohms) {
    // Non-finite values, sentinels and values at or above kInfiniteValue give open (-1); negative
    // finite values become 0, so -3 gives 0. Only open returns a negative value.
    if (!std::isfinite(ohms) || isSentinel(ohms) || ohms >= kInfiniteValue) return kOpen;
    return ohms < 0.0 ? 0.0 : ohms;
}

double supplyVolts(const ComponentRecord& supply) {
    const int variant = supplyVariant(supply);
    // Variants 1..4 give 1.5 V per dry cell (variant 3 gives 4.5 V), and 5..7 give 2 V per storage
    // cell (variant 6 gives 4 V). Otherwise the set voltage is used, or 0 when it is non-finite or
    // a sentinel.
    if (variant >= 1 && variant <= 4) return 1.5 * variant;
    if (variant >= 5 && variant <= 7) return 2.0 * (variant - 4);
    if (!std::isfinite(supplySetVolts(supply)) || isSentinel(supplySetVolts(supply))) return 0.0;
    return supplySetVolts(supply);
}

bool isIdealMeter(const ComponentRecord& meter) {
    // A meter is ideal when its id begins with "理想" or its resistance is within kTolerance of
    // zero.
    return meter.id.starts_with("理想") || std::fabs(resistanceOhms(meter)) <= kTolerance;
}

CircuitNetlist buildCircuitNetlist(const OneBased<ComponentRecord>& components,
                                   const OneBased<WireRecord>& wires) {
    CircuitNetlist net;
    appendWireNodes(wires, net.nodes);

    // Every terminal of a binding post wired so far is one point.
    std::map<std::string, Node> posts;
    for (const auto& c : components)
        if (c.kind == Kind::BindingPost) posts[c.id];
    if (!posts.empty())
        for (const auto& node : net.nodes)
            for (const auto& t : node) {
                if (!t.starts_with("接线柱")) continue;
                auto it = posts.find(elementOfTerminal(t));
                if (it != posts.end() && !textListContains(it->second, t)) it->second.push_back(t);
            }
    for (auto& [id, node] : posts)
        if (!node.empty()) net.nodes.push_back(node);

    std::vector<std::pair<int, BranchPlan>> plans;
    // Components are numbered from 1, and each plan keeps the number of the component it came
    // from.
    for (int i = 1; i <= components.count(); ++i) {
        std::vector<BranchPlan> own;
        // Contacts go straight into net.nodes, ahead of the merge.
        describeComponent(components.at(i), own, net.nodes);
        for (auto& s : own)
            plans.emplace_back(i, std::move(s));
    }
    mergeNodes(net.nodes);
    // The terminal map is built only after merging, so the indices refer to the merged nodes.
    for (std::size_t n = 0; n < net.nodes.size(); ++n)
        for (const auto& t : net.nodes[n])
            net.nodeOfTerminal[t] = static_cast<int>(n);

    for (auto& [component, s] : plans) {
        CircuitElement e;
        e.component = component;
        e.role = s.role;
        // An unwired terminal gets node -1.
        e.branch.from = net.nodeOf(s.from);
        e.branch.to = net.nodeOf(s.to);
        e.branch.open = s.resistance < 0.0;
        // An open branch stores resistance 0; its negative value only marks it as open.
        e.branch.resistance = e.branch.open ? 0.0 : s.resistance;
        // A non-finite EMF is stored as 0.
        e.branch.emf = std::isfinite(s.emf) ? s.emf : 0.0;
        e.branch.source = s.source;
        e.from = std::move(s.from);
        e.to = std::move(s.to);
        const int index = static_cast<int>(net.elements.size());
        const auto& kind = components.at(component).kind;
        // Only the first element of each role is recorded. The multimeter is found by kind, since
        // its element's role is Passive.
        if (e.role == ElementRole::Supply && net.supply < 0) net.supply = index;
        if (e.role == ElementRole::Diode && net.diode < 0) net.diode = index;
        if (e.role == ElementRole::TemperatureLamp && net.temperatureLamp < 0) net.temperatureLamp = index;
        if (kind == Kind::Multimeter && net.multimeter < 0) net.multimeter = index;
        net.elements.push_back(std::move(e));
    }
    return net;
}
