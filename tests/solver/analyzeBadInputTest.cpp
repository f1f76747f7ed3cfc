// Experiments that are empty, half-wired, odd or absurd: never a crash, a sensible status, and no
// infinite or undefined number in any reading but the shorted supply's current.
#include "circuitFixture.h"

#include "solver/circuitReadings.h"
#include "text/numeric.h"

#include <cmath>
#include <limits>

namespace {

// Checks every component's current and voltage for finiteness and the sentinel. Resistance is
// checked only for finiteness, since open parts legitimately hold kInfiniteValue.
void expectFiniteReadings() {
    for (const auto& c : g_components) {
        EXPECT_TRUE(std::isfinite(c.current) && !isSentinel(c.current)) << c.id;
        EXPECT_TRUE(std::isfinite(c.voltage) && !isSentinel(c.voltage)) << c.id;
        EXPECT_TRUE(std::isfinite(c.resistance)) << c.id;
    }
}

} // namespace

using BadCircuit = CircuitTest;

// With no parts at all, analysis still ends normally: no loop, no short, one redraw, and the busy
// flag cleared.
TEST_F(BadCircuit, EmptyExperiment) {
    analyzeCircuit();
    EXPECT_EQ(g_circuitStatus, kStatusNoLoop);
    EXPECT_EQ(g_shortCircuit, 0);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(g_analysisBusy, 0);
}

TEST_F(BadCircuit, UnwiredPartsAndAWireToNothing) {
    auto s = supply(6.0);
    auto l = resistor(10.0, Kind::Lamp);
    auto a = place(Kind::Ammeter);
    // A wire naming a part that does not exist and a wire with an empty end join nothing, so the
    // ammeter stays out of any circuit.
    wire(up(a), "电阻9∧"); // a part that does not exist
    wire(down(a), "");     // a free end
    analyzeCircuit();
    EXPECT_EQ(g_circuitStatus, kStatusNoLoop);
    for (const auto& c : g_components) {
        EXPECT_DOUBLE_EQ(c.current, 0.0) << c.id;
        EXPECT_EQ(c.inCircuit, 0) << c.id;
    }
    // The lamp is unlit (state1 0) because no current reaches it.
    EXPECT_EQ(part(l).state1, 0);
    expectFiniteReadings();
    (void)s;
}

// Stray wires added to a working series loop change nothing.
TEST_F(BadCircuit, StrayWiresChangeNothing) {
    // Each case builds a fresh working 6 V, 10 Ω loop, then adds its own stray wires before
    // solving.
    struct Case {
        const char* what;
        void (*addStray)(CircuitTest&, const std::string& lamp);
    };
    const Case cases[] = {
        {"free ends",
         [](CircuitTest& t, const std::string& lamp) {
             WireRecord w;
             // One record is reused: it is appended first with only a start, then with only an end
             // after the start is cleared.
             w.start = lamp + "∧";
             g_wires.append(w);
             w.start.clear();
             w.end = lamp + "∨";
             g_wires.append(w);
             (void)t;
         }},
        {"a wire from a terminal to itself",
         [](CircuitTest&, const std::string& lamp) {
             WireRecord w;
             w.start = w.end = lamp + "∧";
             g_wires.append(w);
         }},
        {"every wire twice",
         [](CircuitTest&, const std::string&) {
             // The list is copied first, so appending while iterating walks only the original
             // wires.
             const auto wires = g_wires.items();
             for (const auto& w : wires)
                 g_wires.append(w);
         }},
    };
    for (const auto& c : cases) {
        resetModel();
        auto s = supply(6.0);
        auto l = resistor(10.0, Kind::Lamp);
        series(s, {l});
        c.addStray(*this, l);
        analyzeCircuit();
        EXPECT_EQ(g_circuitStatus, kStatusOk) << c.what;
        // 6 V / 10 Ω = 0.6 A, and the lamp shows state1 3, the same as with its full voltage.
        EXPECT_NEAR(part(l).current, 0.6, kReadingTolerance) << c.what;
        EXPECT_EQ(part(l).state1, 3) << c.what;
    }
}

// Values no dialog would accept, as a damaged document might carry them: 6 V supply in series
// with one resistor of the given value.
TEST_F(BadCircuit, ZeroHugeAndUndefinedValues) {
    struct Case {
        const char* what;
        double volts;
        double ohms;
        std::string_view status;
        double amps;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Sample values: 6 V / 1e10 Ω = 6e-10 A. 1e12 Ω lies beyond the sentinel and counts as open.
    // The 1e305 V / 1e-6 Ω case would need 1e311 A, which overflows a double and is reported as
    // beyond the circuit.
    const Case cases[] = {
        {"zero resistance", 6.0, 0.0, kStatusShorted, 0.0},
        {"negative resistance counts as zero", 6.0, -5.0, kStatusShorted, 0.0},
        {"huge resistance", 6.0, 1e10, kStatusOk, 6e-10},
        {"beyond the sentinel is open", 6.0, 1e12, kStatusNoLoop, 0.0},
        {"below the tolerance is zero", 6.0, 1e-300, kStatusShorted, 0.0},
        {"sentinel resistance is open", 6.0, kInfiniteValue, kStatusNoLoop, 0.0},
        {"infinite resistance is open", 6.0, inf, kStatusNoLoop, 0.0},
        {"undefined resistance is open", 6.0, nan, kStatusNoLoop, 0.0},
        {"undefined voltage", nan, 10.0, kStatusOk, 0.0},
        {"overflowing current", 1e305, 1e-6, kStatusBeyondCircuit, 0.0},
    };
    for (const auto& c : cases) {
        resetModel();
        auto s = supply(c.volts);
        auto r = resistor(c.ohms);
        series(s, {r});
        analyzeCircuit();
        EXPECT_EQ(g_circuitStatus, c.status) << c.what;
        EXPECT_NEAR(part(r).current, c.amps, 1e-15) << c.what;
        // Shorted cases skip the finiteness check because the supply then carries kShortedCurrent.
        if (c.status != kStatusShorted) expectFiniteReadings();
        // Per this expectation, the redraw counter keeps counting across resetModel: case k (from
        // 0) has seen k + 1 redraws.
        EXPECT_EQ(redraws, static_cast<int>(&c - cases) + 1) << c.what;
    }
}

TEST_F(BadCircuit, LampWithAnUnusableResistanceIsOpenButNotBurnt) {
    auto s = supply(6.0);
    // The NaN resistance is stored as kInfiniteValue. The lamp is left at state1 0, not the burnt
    // state 5.
    auto l = resistor(std::numeric_limits<double>::quiet_NaN(), Kind::Lamp);
    series(s, {l});
    analyzeCircuit();
    EXPECT_EQ(g_circuitStatus, kStatusNoLoop);
    EXPECT_EQ(part(l).state1, 0);
    EXPECT_DOUBLE_EQ(part(l).resistance, kInfiniteValue);
}

TEST_F(BadCircuit, FailedSolveLeavesEverythingAtRest) {
    auto s = supply(1e305);
    auto r = resistor(1e-6);
    auto b = place(Kind::Bell);
    // The flask starts at 50, and one lamp is already burnt (state1 5). The multimeter is set to
    // state1 5 but not yet wired.
    auto f = place(Kind::HeatingFlask, [](ComponentRecord& c) { c.d5 = 50.0; });
    auto burnt = place(Kind::Lamp, [](ComponentRecord& c) { c.state1 = 5; });
    series(s, {r});
    across(b, up(s), down(s));
    across(f, up(s), down(s));
    auto m = place(Kind::Multimeter, [](ComponentRecord& c) { c.state1 = 5; });
    analyzeCircuit();
    // When the solve fails, the bell stays silent, the flask is off with d5 back at 20, and the
    // burnt lamp keeps state 5.
    EXPECT_EQ(g_circuitStatus, kStatusBeyondCircuit);
    EXPECT_EQ(part(b).state1, 0);
    EXPECT_EQ(part(f).state1, 0);
    EXPECT_DOUBLE_EQ(part(f).d5, 20.0);
    EXPECT_EQ(part(burnt).state1, 5);
    expectFiniteReadings();

    // The same failure while the multimeter measures a resistance speaks of the multimeter.
    wire("多用表1∧", up(r));
    wire("多用表1∨", down(r));
    analyzeCircuit();
    EXPECT_EQ(g_circuitStatus, kStatusBeyondMultimeter);
    (void)m;
}
