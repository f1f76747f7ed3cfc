/*
 * Builds random circuits on a Bench and returns the wires made as text, each written as "a-b ".
 * wireAtRandom adds switches, rheostats and two-terminal parts, then scatters their terminals over
 * a few nets and chains each net. wireNestedAtRandom uses Nester to grow a nested network from one
 * of the supply's terminals and closes it on the other. It retries until the model holds at least
 * twelve components.
 */
#include "support/benchExperiments.h"

#include "model/globals.h"

namespace {

// Terminals of a part as wire ends: a three-terminal part offers 左∧, the pole or slider 左∨, 右∨.
std::vector<std::string> endsOf(const std::string& id, bool threeTerminal) {
    if (threeTerminal) return {id + "左∧", id + "左∨", id + "右∨"};
    return {id + "∧", id + "∨"};
}

// Nester draws only from the first eight entries, so BindingPost appears only in wireAtRandom.
const Kind kTwoTerminal[] = {Kind::Lamp,       Kind::Resistor, Kind::DoubleAmmeter, Kind::DoubleVoltmeter,
                             Kind::Bell,       Kind::Switch,   Kind::Motor,         Kind::ResistanceBox,
                             Kind::BindingPost};

// Builds networks that fold, each from a point (a terminal already wired, or the supply's) to an
// end it returns, nested as a teacher nests them.
class Nester {
  public:
    Nester(Bench& bench, std::mt19937& rng, int parts) : bench_(bench), rng_(rng), budget_(parts) {}

    std::string network(const std::string& from, int depth) {
        // Leaves (shape 0) come when depth runs out or at most one part is left. With under five
        // parts left, only shapes 1 to 3 are drawn, and shapes 1 and 2 both mean series, so series
        // is twice as likely as parallel.
        const int shape = depth <= 0 || budget_ <= 1 ? 0 : pick(0, budget_ >= 5 ? 8 : 3);
        switch (shape) {
        case 1: // series
        case 2:
            return network(network(from, depth - 1), depth - 1);
        case 3: { // parallel
            const std::string a = network(from, depth - 1), b = network(from, depth - 1);
            wire(b, a);
            return a;
        }
        case 4: { // bridge: four arms and the one across them
            // Bridge at depth - 2: top and bottom start at from, an arm from top ends on bottom,
            // and arms from top and from bottom meet at the returned end.
            const std::string top = network(from, depth - 2), bottom = network(from, depth - 2);
            wire(network(top, depth - 2), bottom);
            const std::string right = network(top, depth - 2);
            wire(network(bottom, depth - 2), right);
            return right;
        }
        case 5: { // a double-throw switch choosing between two networks
            const std::string s = add(Kind::DoubleThrow, pick(0, 3));
            wire(from, s + "左∨");
            const std::string a = network(s + "左∧", depth - 1), b = network(s + "右∨", depth - 1);
            wire(b, a);
            return a;
        }
        case 6: { // staircase: two double-throw switches joined throw to throw, straight or crossed
            const std::string s1 = add(Kind::DoubleThrow, pick(0, 3)),
                              s2 = add(Kind::DoubleThrow, pick(0, 3));
            const bool crossed = pick(0, 1) == 1;
            wire(from, s1 + "左∨");
            // Straight joins the network from s1's 左∧ to s2's 左∧, and s1's 右∨ to s2's 右∨; crossed
            // swaps s2's two ends. Either way the path ends at s2's 左∨.
            wire(network(s1 + "左∧", depth - 2), s2 + (crossed ? "右∨" : "左∧"));
            wire(s1 + "右∨", s2 + (crossed ? "左∧" : "右∨"));
            return s2 + "左∨";
        }
        case 7: { // potentiometer feeding a network from its slider
            const std::string r = add(Kind::Rheostat, 50);
            wire(from, r + "左∧");
            const std::string a = network(r + "左∨", depth - 1);
            wire(r + "右∨", a);
            return a;
        }
        case 8: { // a part hung by one end, a shorted part or a rheostat as a variable resistor
            const std::string at = network(from, depth - 1);
            const int kind = pick(0, 2);
            if (kind == 2) {
                const std::string r = add(Kind::Rheostat, 50);
                wire(at, r + "左∧");
                // Wiring 左∨ to 右∨ shorts that part of the rheostat, leaving it a two-ended
                // resistor from 左∧ to 右∨.
                wire(r + "左∨", r + "右∨");
                return r + "右∨";
            }
            const std::string x = add(kTwoTerminal[pick(0, 7)], -1);
            wire(at, x + "∧");
            if (kind == 1) wire(x + "∧", x + "∨");
            // Returns at, not the part's end, so the hung or shorted part leaves the main path
            // unchanged.
            return at;
        }
        default: {
            const Kind kind = kTwoTerminal[pick(0, 7)];
            const std::string x = add(kind, kind == Kind::Switch ? 1 : -1);
            wire(from, x + "∧");
            return x + "∨";
        }
        }
    }

    const std::string& wiring() const { return wiring_; }

  private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::string add(Kind kind, int state1) {
        --budget_;
        return bench_.add(kind, state1);
    }
    void wire(const std::string& a, const std::string& b) {
        bench_.wire(a, b);
        wiring_ += a + "-" + b + " ";
    }
    Bench& bench_;
    std::mt19937& rng_;
    int budget_;
    std::string wiring_;
};

} // namespace

std::string wireAtRandom(std::mt19937& rng) {
    Bench bench;
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<std::vector<std::string>> parts = {endsOf("电源1", false)};
    // Adds 0 to 3 three-terminal parts, with three only when both draws are 3 (one chance in
    // sixteen), and 1 to 5 two-terminal parts.
    const int threes = pick(0, 3) == 3 ? pick(0, 3) : pick(0, 2), twos = pick(1, 5);
    for (int i = 0; i < threes; ++i) {
        const bool doubleThrow = pick(0, 1) == 0;
        parts.push_back(
            endsOf(bench.add(doubleThrow ? Kind::DoubleThrow : Kind::Rheostat, doubleThrow ? pick(0, 3) : 50),
                   true));
    }
    for (int i = 0; i < twos; ++i) {
        const Kind kind = kTwoTerminal[pick(0, 8)];
        parts.push_back(endsOf(bench.add(kind, kind == Kind::Switch ? pick(0, 1) : -1), false));
    }
    const int netCount = pick(2, 5);
    std::vector<std::vector<std::string>> nets(netCount);
    for (const auto& part : parts)
        for (const auto& end : part)
            if (pick(0, 9) > 0) nets[pick(0, netCount - 1)].push_back(end);
    std::string wiring;
    for (const auto& net : nets)
        for (std::size_t i = 1; i < net.size(); ++i) {
            bench.wire(net[i - 1], net[i]);
            wiring += net[i - 1] + "-" + net[i] + " ";
        }
    return wiring;
}

std::string wireNestedAtRandom(std::mt19937& rng) {
    for (;;) {
        Bench bench;
        Nester nest(bench, rng, 16);
        const std::string end = nest.network("电源1∧", 6);
        bench.wire(end, "电源1∨");
        // A budget of 16 and depth 6 may still give a small circuit, so the loop starts over with
        // a fresh Bench until the model holds at least twelve components.
        if (g_components.count() >= 12) return nest.wiring() + end + "-电源1∨";
    }
}
