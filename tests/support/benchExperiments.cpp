/*
 * Keeps a fixed list of named experiments for diagram tests, each a lambda that wires parts onto a
 * Bench. A Bench empties the global model and the three-terminal info, then places one power
 * supply. add places the next part of a kind with an optional state, wire joins two terminal
 * texts, and series chains parts between the supply's poles. Every experiment relies on the
 * constructor having placed that supply first, since P and N name its terminals.
 */
#include "support/benchExperiments.h"

#include "area/edit/componentFactory.h"
#include "diagram/common/threeTerminalClass.h"
#include "model/globals.h"

Bench::Bench() {
    resetModel();
    // Cleared besides resetModel so three-terminal data from an earlier bench is not seen by the
    // next one.
    g_threeTerminalInfo.clear();
    // Placed before anything else so it takes number 1 of its kind, which the fixed supply texts
    // below and in series assume.
    add(Kind::PowerSupply);
}

std::string Bench::add(Kind kind, int state1) {
    // Numbers per kind only: the third lamp placed gets 3, whatever other kinds lie between.
    int number = 1;
    for (const auto& c : g_components)
        if (c.kind == kind) ++number;
    ComponentRecord r;
    // Each part sits 40 units right of the one before, at x = 40 × parts already placed and y =
    // 40; the fourth part placed sits at (120, 40).
    initComponentRecord(kind, g_components, kFactoryTableMode, number, 40 * g_components.count(), 40, r);
    // A negative state1, the default, keeps the factory's state.
    if (state1 >= 0) r.state1 = state1;
    g_components.append(r);
    return r.id;
}

void Bench::wire(const std::string& from, const std::string& to) {
    // The wire gets no points, only its two ends.
    WireRecord w;
    w.start = from;
    w.end = to;
    g_wires.append(w);
}

void Bench::series(const std::vector<std::string>& parts) {
    // Walks ∧ to ∨ through each part in order; an empty list wires the supply's two poles to each
    // other.
    std::string from = "电源1∧";
    for (const std::string& part : parts) {
        wire(from, part + "∧");
        from = part + "∨";
    }
    wire(from, "电源1∨");
}

namespace {

// Terminal texts of the supply each Bench places first.
const std::string P = "电源1∧", N = "电源1∨";

// Entries with a third string set that member; the rest leave it at its default.
const std::vector<Experiment> kExperiments = {
    {"supply alone", [](Bench&) {}},
    {"switch and two lamps in series",
     [](Bench& b) {
         // The switch, placed with state 1, and both lamps form one loop from P back to N.
         auto s = b.add(Kind::Switch, 1), l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp);
         b.wire(P, s + "∧");
         b.wire(s + "∨", l1 + "∧");
         b.wire(l1 + "∨", l2 + "∧");
         b.wire(l2 + "∨", N);
     }},
    {"two lamps in parallel",
     [](Bench& b) {
         // Both lamps take P at ∧ and N at ∨.
         auto l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp);
         b.wire(P, l1 + "∧");
         b.wire(P, l2 + "∧");
         b.wire(l1 + "∨", N);
         b.wire(l2 + "∨", N);
     },
     "|"},
    {"balanced bridge with a galvanometer across it",
     [](Bench& b) {
         // Two chains run from P to N, r1 then r2 and r4 then r5; the galvanometer joins r1∨ to
         // r4∨, the middle of each chain.
         auto r1 = b.add(Kind::Resistor), r2 = b.add(Kind::Resistor), r4 = b.add(Kind::Resistor),
              r5 = b.add(Kind::Resistor);
         auto g = b.add(Kind::Galvanometer);
         b.wire(P, r1 + "∧");
         b.wire(P, r4 + "∧");
         b.wire(r1 + "∨", r2 + "∧");
         b.wire(r4 + "∨", r5 + "∧");
         b.wire(r2 + "∨", N);
         b.wire(r5 + "∨", N);
         b.wire(r1 + "∨", g + "∧");
         b.wire(g + "∨", r4 + "∨");
     },
     "#"},
    {"rheostat as a potentiometer feeding a lamp",
     [](Bench& b) {
         // The rheostat spans the supply by 左∧ and 右∨, and the lamp runs from its 右∧ to N.
         auto r = b.add(Kind::Rheostat), l = b.add(Kind::Lamp);
         b.wire(P, r + "左∧");
         b.wire(r + "右∨", N);
         b.wire(r + "右∧", l + "∧");
         b.wire(l + "∨", N);
     },
     "ε"},
    {"rheostat as a variable resistor in series with a lamp",
     [](Bench& b) {
         // Only 左∧ and 左∨ of the rheostat are wired, putting it in series between P and the lamp.
         auto r = b.add(Kind::Rheostat), l = b.add(Kind::Lamp);
         b.wire(P, r + "左∧");
         b.wire(r + "左∨", l + "∧");
         b.wire(l + "∨", N);
     }},
    {"staircase circuit of two double-throw switches",
     [](Bench& b) {
         // s1 is fed at 左∨; its 左∧ and 右∨ each go to the same terminal on s2, and s2's 左∨ feeds
         // the lamp, so states 1 and 3 decide the path.
         auto s1 = b.add(Kind::DoubleThrow, 1), s2 = b.add(Kind::DoubleThrow, 3), l = b.add(Kind::Lamp);
         b.wire(P, s1 + "左∨");
         b.wire(s1 + "左∧", s2 + "左∧");
         b.wire(s1 + "右∨", s2 + "右∨");
         b.wire(s2 + "左∨", l + "∧");
         b.wire(l + "∨", N);
     },
     "η"},
    {"staircase of two double-throw switches with an ammeter hung on the supply's minus",
     [](Bench& b) {
         // The same throw wiring with the states swapped; s2's 左∨ sits on N, and the ammeter has
         // only its ∨ wired, also to N.
         auto s1 = b.add(Kind::DoubleThrow, 3), s2 = b.add(Kind::DoubleThrow, 1),
              a = b.add(Kind::DoubleAmmeter);
         b.wire(s1 + "左∨", P);
         b.wire(a + "∨", N);
         b.wire(N, s2 + "左∨");
         b.wire(s1 + "左∧", s2 + "左∧");
         b.wire(s1 + "右∨", s2 + "右∨");
     }},
    {"double-throw switch choosing one of two lamps",
     [](Bench& b) {
         // The switch takes P at 左∨; 左∧ leads to l1 and 右∨ to l2, each lamp returning to N.
         auto s = b.add(Kind::DoubleThrow, 1), l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp);
         b.wire(P, s + "左∨");
         b.wire(s + "左∧", l1 + "∧");
         b.wire(s + "右∨", l2 + "∧");
         b.wire(l1 + "∨", N);
         b.wire(l2 + "∨", N);
     },
     "β"},
    {"ammeter in series, voltmeter across the lamp",
     [](Bench& b) {
         // The voltmeter's ∧ and ∨ sit on the lamp's ∧ and ∨, across it, while the ammeter is in
         // series.
         auto a = b.add(Kind::DoubleAmmeter), l = b.add(Kind::Lamp), v = b.add(Kind::DoubleVoltmeter);
         b.wire(P, a + "∧");
         b.wire(a + "∨", l + "∧");
         b.wire(l + "∨", N);
         b.wire(v + "∧", l + "∧");
         b.wire(v + "∨", l + "∨");
     }},
    {"motor and bell in parallel behind a switch and a diode",
     [](Bench& b) {
         // The diode's ∨ feeds both motor and bell, which return to N in parallel.
         auto s = b.add(Kind::Switch, 1), d = b.add(Kind::Diode), m = b.add(Kind::Motor),
              bell = b.add(Kind::Bell);
         b.wire(P, s + "∧");
         b.wire(s + "∨", d + "∧");
         b.wire(d + "∨", m + "∧");
         b.wire(d + "∨", bell + "∧");
         b.wire(m + "∨", N);
         b.wire(bell + "∨", N);
     }},
    {"a lamp hung by one terminal",
     [](Bench& b) {
         // l2 is joined only by its ∧, so it has no path back to N.
         auto l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp);
         b.wire(P, l1 + "∧");
         b.wire(l1 + "∨", N);
         b.wire(l1 + "∧", l2 + "∧");
     }},
    {"a lamp shorted by a wire",
     [](Bench& b) {
         // The last wire puts both of l2's terminals on one node, leaving l1 as the only part
         // between them and P.
         auto l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp);
         b.wire(P, l1 + "∧");
         b.wire(l1 + "∨", l2 + "∧");
         b.wire(l2 + "∨", N);
         b.wire(l2 + "∧", l2 + "∨");
     },
     "@"},
    {"supply shorted by a wire", [](Bench& b) { b.wire(P, N); }},
    {"lamp on the positive pole only",
     [](Bench& b) {
         // The lamp's ∨ is left free.
         auto l = b.add(Kind::Lamp);
         b.wire(P, l + "∧");
     }},
    {"lamp beside two lamps in series, then a resistor",
     [](Bench& b) {
         // l1 stands beside the chain of l2 and l3; both branches meet at r∧, and r alone returns
         // to N.
         auto l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp), l3 = b.add(Kind::Lamp),
              r = b.add(Kind::Resistor);
         b.wire(P, l1 + "∧");
         b.wire(P, l2 + "∧");
         b.wire(l2 + "∨", l3 + "∧");
         b.wire(l1 + "∨", r + "∧");
         b.wire(l3 + "∨", r + "∧");
         b.wire(r + "∨", N);
     }},
    {"switches on both poles, ammeter in one branch",
     [](Bench& b) {
         // s1 with state 1 is on P and s2 with state 0 is on N; the ammeter is in l1's branch
         // only, and both branches pass through s2.
         auto s1 = b.add(Kind::Switch, 1), s2 = b.add(Kind::Switch, 0), a = b.add(Kind::Ammeter),
              l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp);
         b.wire(P, s1 + "∧");
         b.wire(s2 + "∨", N);
         b.wire(s1 + "∨", a + "∧");
         b.wire(a + "∨", l1 + "∧");
         b.wire(s1 + "∨", l2 + "∧");
         b.wire(l1 + "∨", s2 + "∧");
         b.wire(l2 + "∨", s2 + "∧");
     }},
    {"potentiometer with the lamp on the other end",
     [](Bench& b) {
         // The rheostat spans the supply by 左∧ and 右∨, and the lamp runs from its 左∨ back to P
         // rather than to N.
         auto r = b.add(Kind::Rheostat), l = b.add(Kind::Lamp);
         b.wire(P, r + "左∧");
         b.wire(r + "右∨", N);
         b.wire(r + "左∨", l + "∧");
         b.wire(l + "∨", P);
     }},
    {"rheostat with its slider joined to one end",
     [](Bench& b) {
         // The wire joins 右∧ to 左∧, which is already on P, and the lamp hangs from 右∨.
         auto r = b.add(Kind::Rheostat), l = b.add(Kind::Lamp);
         b.wire(P, r + "左∧");
         b.wire(r + "左∧", r + "右∧");
         b.wire(r + "右∨", l + "∧");
         b.wire(l + "∨", N);
     }},
    {"double-throw switch used through its two throws only",
     [](Bench& b) {
         // Only 左∧ and 右∨ of the switch are used, from P to the lamp.
         auto s = b.add(Kind::DoubleThrow, 1), l = b.add(Kind::Lamp);
         b.wire(P, s + "左∧");
         b.wire(s + "右∨", l + "∧");
         b.wire(l + "∨", N);
     }},
    {"double-throw switch with a lamp left open on one throw",
     [](Bench& b) {
         // l2 is wired at its ∧ to 右∨ only; its ∨ is free.
         auto s = b.add(Kind::DoubleThrow, 3), l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp);
         b.wire(P, s + "左∨");
         b.wire(s + "左∧", l1 + "∧");
         b.wire(l1 + "∨", N);
         b.wire(s + "右∨", l2 + "∧");
     }},
    {"two double-throw switches with their poles joined",
     [](Bench& b) {
         // The two 左∨ terminals are joined to each other and nothing else; s1 takes P at 左∧, and
         // s2 has 右∨ on N.
         auto s1 = b.add(Kind::DoubleThrow, 1), s2 = b.add(Kind::DoubleThrow, 1), l1 = b.add(Kind::Lamp),
              l2 = b.add(Kind::Lamp);
         b.wire(s1 + "左∨", s2 + "左∨");
         b.wire(P, s1 + "左∧");
         b.wire(s1 + "右∨", l1 + "∧");
         b.wire(l1 + "∨", N);
         b.wire(s2 + "左∧", l2 + "∧");
         b.wire(l2 + "∨", N);
         b.wire(s2 + "右∨", N);
     }},
    {"two rheostats in a divider chain",
     [](Bench& b) {
         // r1 spans the supply and its 右∧ feeds r2's 左∧; r2 returns to N by 右∨, and the lamp hangs
         // from r2's 右∧ to N.
         auto r1 = b.add(Kind::Rheostat), r2 = b.add(Kind::Rheostat), l = b.add(Kind::Lamp);
         b.wire(P, r1 + "左∧");
         b.wire(r1 + "右∨", N);
         b.wire(r1 + "右∧", r2 + "左∧");
         b.wire(r2 + "右∨", N);
         b.wire(r2 + "右∧", l + "∧");
         b.wire(l + "∨", N);
     }},
    {"heating flask, resistance box and bell on a double-throw switch",
     [](Bench& b) {
         // From 左∨ on P, 左∧ leads to the flask and 右∨ through the box to the bell, each path
         // returning to N.
         auto s = b.add(Kind::DoubleThrow, 3), f = b.add(Kind::HeatingFlask),
              box = b.add(Kind::ResistanceBox), bell = b.add(Kind::Bell);
         b.wire(P, s + "左∨");
         b.wire(s + "左∧", f + "∧");
         b.wire(f + "∨", N);
         b.wire(s + "右∨", box + "∧");
         b.wire(box + "∨", bell + "∧");
         b.wire(bell + "∨", N);
     }},
    {"rheostat across a double-throw switch, its slider on the supply",
     [](Bench& b) {
         // The switch's 左∨ and 右∨ are wired together. The motor runs from r's 右∨, which is on N,
         // to r's 左∧, which also takes the switch's 左∧. P enters at r's 左∨.
         auto s = b.add(Kind::DoubleThrow, 0), r = b.add(Kind::Rheostat), m = b.add(Kind::Motor);
         b.wire(s + "左∨", s + "右∨");
         b.wire(N, r + "右∨");
         b.wire(r + "右∨", m + "∧");
         b.wire(s + "左∧", r + "左∧");
         b.wire(r + "左∧", m + "∨");
         b.wire(P, r + "左∨");
     }},
    {"resistance box across the throws of one of two double-throw switches",
     [](Bench& b) {
         // P and box∨ share s2's 左∧, and s1's 左∨, s2's 右∨ and box∧ share another node. s1's 左∧
         // goes to s2's 左∨, and s1's 右∨ to N.
         auto s1 = b.add(Kind::DoubleThrow, 1), s2 = b.add(Kind::DoubleThrow, 3),
              box = b.add(Kind::ResistanceBox);
         b.wire(s1 + "左∧", s2 + "左∨");
         b.wire(N, s1 + "右∨");
         b.wire(P, s2 + "左∧");
         b.wire(s2 + "左∧", box + "∨");
         b.wire(s1 + "左∨", s2 + "右∨");
         b.wire(s2 + "右∨", box + "∧");
     },
     "┿"},
    {"rheostat and double-throw switch joined slider to pole",
     [](Bench& b) {
         // P, r's 右∨, s's 左∧ and the bell's ∨ form one node, and N, r's 左∧ and s's 右∨ another. r's
         // 左∨ goes to s's 左∨, and the bell's ∧ is free.
         auto r = b.add(Kind::Rheostat), s = b.add(Kind::DoubleThrow, 1), bell = b.add(Kind::Bell);
         b.wire(P, r + "右∨");
         b.wire(r + "右∨", s + "左∧");
         b.wire(s + "左∧", bell + "∨");
         b.wire(N, r + "左∧");
         b.wire(r + "左∧", s + "右∨");
         b.wire(r + "左∨", s + "左∨");
     },
     "\\"},
    {"double-throw switch group hung on the supply by one point",
     [](Bench& b) {
         // Only P reaches this group, at r's 左∨, where the lamp's ∨ also sits. The lamp's ∧ is on
         // s's 右∨, r's 左∧ and 右∨ share a node with s's 左∧, and the voltmeter is wired by its ∧
         // alone. N is not wired.
         auto s = b.add(Kind::DoubleThrow, 3), r = b.add(Kind::Rheostat), l = b.add(Kind::Lamp),
              v = b.add(Kind::DoubleVoltmeter);
         b.wire(s + "右∨", l + "∧");
         b.wire(s + "左∨", v + "∧");
         b.wire(P, r + "左∨");
         b.wire(r + "左∨", l + "∨");
         b.wire(r + "左∧", r + "右∨");
         b.wire(r + "右∨", s + "左∧");
     },
     "β"},
    {"switch to a binding post, lamp and bell from its other terminal",
     [](Bench& b) {
         // The post's ∧ takes the switch's output; its ∨ feeds lamp and bell, which return to N in
         // parallel.
         auto s = b.add(Kind::Switch, 1), post = b.add(Kind::BindingPost), l = b.add(Kind::Lamp),
              bell = b.add(Kind::Bell);
         b.wire(P, s + "∧");
         b.wire(s + "∨", post + "∧");
         b.wire(post + "∨", l + "∧");
         b.wire(post + "∨", bell + "∧");
         b.wire(l + "∨", N);
         b.wire(bell + "∨", N);
     }},
    {"lamp from the supply to a binding post that holds nothing else",
     [](Bench& b) {
         // l1 spans the supply, and l2 runs from P to the post's ∧ and stops there.
         auto l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp), post = b.add(Kind::BindingPost);
         b.wire(P, l1 + "∧");
         b.wire(l1 + "∨", N);
         b.wire(P, l2 + "∧");
         b.wire(l2 + "∨", post + "∧");
     }},
    {"three lamps from the supply to one junction that nothing else touches",
     [](Bench& b) {
         // l2, l3 and l4 all take P at ∧, and their ∨ terminals join only each other, leaving them
         // no path to N.
         auto l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp), l3 = b.add(Kind::Lamp), l4 = b.add(Kind::Lamp);
         b.wire(P, l1 + "∧");
         b.wire(l1 + "∨", N);
         for (const auto& l : {l2, l3, l4})
             b.wire(P, l + "∧");
         b.wire(l2 + "∨", l3 + "∨");
         b.wire(l3 + "∨", l4 + "∨");
     }},
    {"rheostat on the supply by one end, its other end wired to its slider",
     [](Bench& b) {
         // The lamp spans the supply; the rheostat touches the circuit only at 右∨ on P, with 左∧
         // and 左∨ wired to each other.
         auto l = b.add(Kind::Lamp), r = b.add(Kind::Rheostat);
         b.wire(P, l + "∧");
         b.wire(l + "∨", N);
         b.wire(r + "右∨", P);
         b.wire(r + "左∧", r + "左∨");
     }},
    {"eleven parts nested deep, the last lamp's lead on its bus",
     [](Bench& b) {
         // Placed in this order, so the later switch and galvanometer take number 2 of their kind.
         const auto s1 = b.add(Kind::Switch, 1), g1 = b.add(Kind::Galvanometer);
         // A galvanometer with its internal resistance set is no longer ideal.
         g_components.last().id = g1.substr(std::string("理想").size());
         g_components.last().d2 = 100.0;
         const auto g = g_components.last().id;
         const auto t = b.add(Kind::DoubleThrow, 0), l1 = b.add(Kind::Lamp), l2 = b.add(Kind::Lamp),
                    bell = b.add(Kind::Bell), a = b.add(Kind::DoubleAmmeter), s2 = b.add(Kind::Switch, 1),
                    m = b.add(Kind::Motor), g2 = b.add(Kind::Galvanometer);
         // Sixteen wires in no order of the circuit, among them one that joins t's 左∨ to its own
         // 左∧.
         const std::pair<std::string, std::string> wires[] = {
             {l1 + "∨", t + "右∨"},  {a + "∨", s1 + "∨"}, {bell + "∨", t + "左∧"}, {g2 + "∧", s2 + "∧"},
             {g2 + "∧", bell + "∧"}, {m + "∨", a + "∧"},  {s2 + "∨", g + "∨"},     {s2 + "∨", N},
             {t + "左∧", s1 + "∨"},  {g + "∧", s1 + "∨"}, {N, l2 + "∧"},           {a + "∧", g2 + "∨"},
             {P, s1 + "∧"},          {g + "∨", m + "∧"},  {l1 + "∧", l2 + "∨"},    {t + "左∨", t + "左∧"}};
         for (const auto& [from, to] : wires)
             b.wire(from, to);
     }},
};

} // namespace

// Returns the one static list, so the reference stays valid for the whole run and every caller
// sees the same experiments in the same order.
const std::vector<Experiment>& diagramExperiments() {
    return kExperiments;
}
