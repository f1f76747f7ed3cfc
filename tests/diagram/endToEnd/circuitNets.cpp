/*
 * Works out, from the model's wires and components alone, the nets and parts a correct simplified
 * diagram must show, so they can be compared with what the drawing reader reads back. traceCircuit
 * joins wire ends and each binding post's two terminals with a union-find, numbers the resulting
 * groups, marks as wired the nets that join two or more non-post terminals, and sweeps outward
 * from the supply to find the parts it reaches. numberedNets turns that Circuit into terminal
 * names per net. expectedNets, expectedParts and deadEndNets each call traceCircuit afresh, so
 * they reflect g_wires and g_components as they stand when called.
 */
#include "diagram/endToEnd/circuitNets.h"

#include "diagram/builder/diagramPlan.h"

#include "diagram/common/threeTerminalClass.h"
#include "model/globals.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// Only these two kinds get three points from terminalsOf; every other kind gets the two ends ∧ and
// ∨.
bool threeTerminal(const ComponentRecord& p) {
    return p.kind == Kind::DoubleThrow || p.kind == Kind::Rheostat;
}
// A binding post is a point of the circuit, never a symbol of the diagram.
bool post(const ComponentRecord& p) {
    return p.kind == Kind::BindingPost;
}
// Parts of these kinds get a "+" on their ∧ end and a "-" on their ∨ end in numberedNets.
bool polarised(const ComponentRecord& p) {
    static const std::set<Kind> kinds = {Kind::PowerSupply,   Kind::Galvanometer, Kind::Ammeter,
                                         Kind::DoubleAmmeter, Kind::Voltmeter,    Kind::DoubleVoltmeter,
                                         Kind::Diode};
    return kinds.count(p.kind) > 0;
}

// A part's terminals as points: the slider and the pole are one point ("◎").
struct PartTerminal {
    std::string key;  // id + ∧ ∨ ○ ◎ ●
    std::string mark; // ∧ ∨ ○ ◎ ●
};
// Keys are the part id followed by the mark, so a part with id "s" of a three-terminal kind yields
// "s○", "s◎" and "s●".
std::vector<PartTerminal> terminalsOf(const ComponentRecord& p) {
    if (threeTerminal(p)) return {{p.id + "○", "○"}, {p.id + "◎", "◎"}, {p.id + "●", "●"}};
    return {{p.id + "∧", "∧"}, {p.id + "∨", "∨"}};
}
// Rewrites a wire end that names a half of a three-terminal part into its point, so "s左∨" and
// "s右∧" both become "s◎". The length check keeps a bare suffix unchanged, and ends with no listed
// suffix, such as "L∧", come back as they are.
std::string pointOf(const std::string& terminal) {
    static const std::pair<const char*, const char*> halves[] = {
        {"左∧", "○"}, {"左∨", "◎"}, {"右∧", "◎"}, {"右∨", "●"}};
    for (auto [half, mark] : halves) {
        const std::string h = half;
        if (terminal.size() > h.size() && terminal.compare(terminal.size() - h.size(), h.size(), h) == 0)
            return terminal.substr(0, terminal.size() - h.size()) + mark;
    }
    return terminal;
}

struct Circuit {
    std::map<std::string, int> net; // terminal key -> net number
    std::set<int> wired;            // nets joining two part terminals or more
    std::set<std::string> reached;  // part ids the supply reaches
};

// Union-find keyed by terminal strings: entries are created only for wired ends and post
// terminals, and find treats any key without an entry as its own root, so an unwired terminal
// still gets a net of its own below.
Circuit traceCircuit() {
    std::map<std::string, std::string> parent;
    std::function<std::string(const std::string&)> find = [&](const std::string& a) -> std::string {
        auto it = parent.find(a);
        if (it == parent.end() || it->second == a) return a;
        return it->second = find(it->second);
    };
    for (const auto& w : g_wires) {
        // A wire missing either end joins nothing.
        if (w.start.empty() || w.end.empty()) continue;
        const std::string a = pointOf(w.start), b = pointOf(w.end);
        parent.emplace(a, a);
        parent.emplace(b, b);
        parent[find(a)] = find(b);
    }
    for (const auto& p : g_components)
        if (post(p)) {
            const std::string a = p.id + "∧", b = p.id + "∨";
            parent.emplace(a, a);
            parent.emplace(b, b);
            parent[find(a)] = find(b);
        }
    Circuit c;
    std::map<std::string, int> numbers;
    std::map<int, int> terminalsOn;
    for (const auto& p : g_components)
        for (const auto& t : terminalsOf(p)) {
            const std::string root = find(t.key);
            // emplace keeps the number a root already has, so nets are numbered 0, 1, 2… in the
            // order their first terminal appears in g_components.
            const int n = numbers.emplace(root, static_cast<int>(numbers.size())).first->second;
            c.net[t.key] = n;
            // Post terminals are not counted. For example, a lamp end wired only to a post leaves
            // a count of 1, so that net is not wired.
            if (!post(p)) ++terminalsOn[n];
        }
    // A terminal wired to nothing but posts, or to itself, is joined to nothing.
    for (const auto& [n, count] : terminalsOn)
        if (count >= 2) c.wired.insert(n);
    // Sweep from the supply through the parts.
    std::set<int> nets;
    bool grew = true;
    for (const auto& p : g_components)
        if (p.kind == Kind::PowerSupply) {
            c.reached.insert(p.id);
            for (const auto& t : terminalsOf(p))
                nets.insert(c.net[t.key]);
        }
    // Repeats whole passes until one adds nothing, because a part listed early may only become
    // reachable through a part listed after it.
    while (grew) {
        grew = false;
        for (const auto& p : g_components) {
            if (c.reached.count(p.id)) continue;
            const auto ts = terminalsOf(p);
            if (std::none_of(ts.begin(), ts.end(), [&](const PartTerminal& t) {
                    // A part is reached through a net only when that net is both wired and already
                    // reached; the supply's unwired ends are in nets but lead nowhere.
                    return c.wired.count(c.net[t.key]) && nets.count(c.net[t.key]);
                }))
                continue;
            c.reached.insert(p.id);
            for (const auto& t : ts)
                nets.insert(c.net[t.key]);
            grew = true;
        }
    }
    return c;
}

std::string nameOf(const ComponentRecord& p) {
    return p.kind == Kind::PowerSupply ? "电源" : p.label;
}

// The expected nets by number (lone ends numbered below zero), and each reached part's nets.
std::map<int, NetNames> numberedNets(const Circuit& c,
                                     std::vector<std::pair<std::string, std::set<int>>>* partNets = nullptr) {
    std::map<int, NetNames> nets;
    // Each unwired end of a reached part takes the next number -1, -2, …, so it forms a net of its
    // own that cannot merge with another.
    int lone = -1;
    for (const auto& p : g_components) {
        // Unreached parts and posts contribute no names.
        if (!c.reached.count(p.id) || post(p)) continue;
        const auto ts = terminalsOf(p);
        std::set<int> mine;
        if (!threeTerminal(p)) {
            for (const auto& t : ts) {
                std::string name = nameOf(p);
                if (polarised(p)) name += t.mark == "∧" ? "+" : "-";
                const int n = c.net.at(t.key);
                // For example, a lamp whose ∨ end is wired to nothing puts its label alone into
                // net -1.
                const int at = c.wired.count(n) ? n : lone--;
                nets[at].insert(name);
                mine.insert(at);
            }
            if (partNets) partNets->emplace_back(p.id, mine);
            continue;
        }
        // Class 0 (three wired terminals on three nets) keeps its three terminals apart; any other
        // wiring is drawn as a two-ended symbol that joins inside what shares a node.
        std::set<int> own;
        for (const auto& t : ts)
            if (c.wired.count(c.net.at(t.key))) own.insert(c.net.at(t.key));
        // own is a set, so terminals sharing a net count once; separate holds only when the three
        // terminals sit on three different wired nets.
        const bool separate = own.size() == 3;
        auto isWired = [&](const char* mark) { return c.wired.count(c.net.at(p.id + mark)) > 0; };
        // A double-throw switch with its pole free between two throws apart shows its blade too.
        const bool poleFree = p.kind == Kind::DoubleThrow && !isWired("◎") &&
                              !(isWired("○") && isWired("●") && c.net.at(p.id + "○") == c.net.at(p.id + "●"));
        // state1 1 closes the ○ throw and 3 closes the ● throw; any other state leaves no throw
        // closed and no "*" anywhere.
        const std::string closed = p.kind == Kind::DoubleThrow && p.state1 == 1   ? "○"
                                   : p.kind == Kind::DoubleThrow && p.state1 == 3 ? "●"
                                                                                  : "";
        const bool blade = !closed.empty() && (separate || poleFree);
        // Hung by one point, it is listed as a floating part with its second lead left open.
        if (own.size() == 1) {
            mine.insert(lone);
            nets[lone--].insert(p.label + (blade && !isWired(closed.c_str()) ? "*" : ""));
        }
        // Each wired net gets the label once. The pole's net gets "◎" only when separate;
        // otherwise the closed throw's net gets "*" when the blade shows. For example, with the
        // pole free, ○ on net 3, ● on net 5 and state1 1, the result is {s*} on net 3 and {s} on
        // net 5.
        for (int n : own) {
            std::string name = p.label;
            if (separate && n == c.net.at(p.id + "◎"))
                name += "◎";
            else if (blade && n == c.net.at(p.id + closed))
                name += "*";
            nets[n].insert(name);
            mine.insert(n);
        }
        if (partNets) partNets->emplace_back(p.id, mine);
    }
    return nets;
}

} // namespace

// The numbers are dropped, so only the multiset of named nets is compared.
Nets expectedNets() {
    Nets out;
    for (auto& [n, names] : numberedNets(traceCircuit()))
        out.insert(names);
    return out;
}

std::set<std::string> expectedParts() {
    const Circuit c = traceCircuit();
    std::set<std::string> names;
    for (const auto& p : g_components)
        if (c.reached.count(p.id) && !post(p)) names.insert(nameOf(p));
    return names;
}

// Nets are live when they lie on some path between the two poles of the part with id "电源1"; when
// that part is not reached, nothing is live and every net counts as a dead end.
Nets deadEndNets() {
    const Circuit c = traceCircuit();
    std::vector<std::pair<std::string, std::set<int>>> parts;
    const std::map<int, NetNames> nets = numberedNets(c, &parts);
    std::set<int> live;
    const auto supply =
        std::find_if(parts.begin(), parts.end(), [](const auto& p) { return p.first == "电源1"; });
    if (supply != parts.end()) {
        // An unwired pole is given a number outside the wired nets, so walk can only reach it
        // through the part lists.
        const int from = c.wired.count(c.net.at("电源1∧")) ? c.net.at("电源1∧") : -1000;
        const int to = c.wired.count(c.net.at("电源1∨")) ? c.net.at("电源1∨") : -1001;
        // Every simple path from one pole to the other through the other parts; the circuits are small.
        std::vector<int> path{from};
        std::vector<bool> used(parts.size(), false);
        // Depth-first search: each step crosses one unused part other than the supply, from a net
        // it touches to another of its nets not yet on the path. Reaching the far pole marks every
        // net on the current path live. used and path are restored on return, so every simple path
        // is tried.
        std::function<void(int)> walk = [&](int at) {
            if (at == to) {
                live.insert(path.begin(), path.end());
                return;
            }
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (used[i] || parts[i].first == "电源1" || !parts[i].second.count(at)) continue;
                used[i] = true;
                for (int next : parts[i].second) {
                    if (std::find(path.begin(), path.end(), next) != path.end()) continue;
                    path.push_back(next);
                    walk(next);
                    path.pop_back();
                }
                used[i] = false;
            }
        };
        // When both poles share a net, no walk runs and no net is marked live.
        if (from != to) walk(from);
    }
    Nets dead;
    for (const auto& [n, names] : nets)
        if (!live.count(n)) dead.insert(names);
    return dead;
}

::testing::AssertionResult looseEndsOnlyAtDeadEnds(const DrawingReading& reading) {
    // Each allowed net can absorb one loose end: erasing one copy from the multiset makes a second
    // loose end on the same net fail.
    Nets allowed = deadEndNets();
    for (const auto& [at, net] : reading.looseEnds) {
        auto it = allowed.find(net);
        if (it == allowed.end())
            return ::testing::AssertionFailure()
                   << "a line ends loose at " << at << " on " << describe({net});
        allowed.erase(it);
    }
    return ::testing::AssertionSuccess();
}

// Flattens the plan's result nodes and table blocks into one line for failure messages.
std::string describePlan(const DiagramPlan& plan) {
    std::string s = "nodes:";
    for (const auto& node : plan.result) {
        s += " [";
        for (const auto& t : node)
            s += t + " ";
        s += "]";
    }
    s += " blocks:";
    for (const auto& v : plan.table) {
        s += " " + v.id + " " + v.marker + "(";
        for (const auto& m : v.members)
            s += m + " ";
        s += "/";
        for (const auto& side : v.sides)
            s += side + " ";
        s += std::to_string(v.width) + "x" + std::to_string(v.height) + ")";
    }
    return s;
}
