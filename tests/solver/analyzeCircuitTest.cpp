// Golden circuits: readings worked out by hand.
#include "circuitFixture.h"

#include "solver/circuitReadings.h"
#include "support/kindPrinting.h"
#include "text/numeric.h"

#include <cmath>

using GoldenCircuit = CircuitTest;

// Worked values: 6 V / (10 + 20) Ω = 0.2 A, which drops 2 V and 4 V across the lamps. The closed
// switch (state1 1) and the ideal ammeter add no resistance.
TEST_F(GoldenCircuit, SeriesLampsShareTheVoltage) {
    auto s = supply(6.0);
    auto k = place(Kind::Switch, [](ComponentRecord& c) { c.state1 = 1; });
    auto a = place(Kind::Ammeter);
    auto l1 = resistor(10.0, Kind::Lamp);
    auto l2 = resistor(20.0, Kind::Lamp);
    series(s, {k, a, l1, l2});
    analyzeCircuit();

    EXPECT_EQ(g_circuitStatus, kStatusOk);
    EXPECT_EQ(g_shortCircuit, 0);
    EXPECT_NEAR(part(s).current, 0.2, kReadingTolerance);
    EXPECT_NEAR(part(a).current, 0.2, kReadingTolerance);
    EXPECT_NEAR(part(l1).voltage, 2.0, kReadingTolerance);
    EXPECT_NEAR(part(l2).voltage, 4.0, kReadingTolerance);
    EXPECT_EQ(part(l1).state1, 1); // a third of 6 V: red filament
    EXPECT_EQ(part(l2).state1, 2); // two thirds: low light
    // Every part, switch and meter included, is marked as in the circuit.
    for (const auto& c : g_components)
        EXPECT_EQ(c.inCircuit, 1) << c.id;
}

// Worked values: 6/10 = 0.6 A and 6/30 = 0.2 A, so the supply gives their sum, 0.8 A, at its full
// 6 V.
TEST_F(GoldenCircuit, ParallelLampsEachTakeTheFullVoltage) {
    auto s = supply(6.0);
    auto l1 = resistor(10.0, Kind::Lamp);
    auto l2 = resistor(30.0, Kind::Lamp);
    across(l1, up(s), down(s));
    across(l2, up(s), down(s));
    analyzeCircuit();

    EXPECT_EQ(g_circuitStatus, kStatusOk);
    EXPECT_NEAR(part(l1).current, 0.6, kReadingTolerance);
    EXPECT_NEAR(part(l2).current, 0.2, kReadingTolerance);
    EXPECT_NEAR(part(s).current, 0.8, kReadingTolerance);
    EXPECT_NEAR(part(s).voltage, 6.0, kReadingTolerance);
    EXPECT_EQ(part(l1).state1, 3);
    EXPECT_EQ(part(l2).state1, 3);
}

// Supply 10 V across A-B; R1 A-C, R2 C-B, R4 A-D, R5 D-B, the galvanometer's ∧ at C, ∨ at D.
TEST_F(GoldenCircuit, Bridges) {
    struct Case {
        const char* what;
        double r5;
        double galvanometerOhms; // 0: ideal
        double galvanometerAmps;
        double supplyAmps;
        double r1Amps;
    };
    // Balanced: 10/20 = 20/40 puts C and D at the same voltage, and the supply gives 10/30 + 10/60
    // = 0.5 A. Unbalanced with an ideal galvanometer: C and D are tied, so 6.67 Ω + 10 Ω gives 0.6
    // A and Vc = 6 V. R1 then carries 0.4 A and R2 carries 0.3 A, leaving 0.1 A for the
    // galvanometer.
    const Case cases[] = {
        {"balanced", 40.0, 0.0, 0.0, 0.5, 1.0 / 3.0},
        {"unbalanced, ideal galvanometer", 20.0, 0.0, 0.1, 0.6, 0.4},
        // Not series-parallel: Vc = 6.25, Vd = 5.625 from the two node equations.
        {"unbalanced, galvanometer of 10 ohm", 20.0, 10.0, 0.0625, 0.59375, 0.375},
    };
    for (const auto& c : cases) {
        resetModel();
        auto s = supply(10.0);
        auto r1 = resistor(10.0);
        auto r2 = resistor(20.0);
        auto r4 = resistor(20.0);
        auto r5 = resistor(c.r5);
        auto g = c.galvanometerOhms > 0 ? realMeter(Kind::Galvanometer, c.galvanometerOhms)
                                        : place(Kind::Galvanometer);
        across(r1, up(s), up(g));
        across(r2, up(g), down(s));
        across(r4, up(s), down(g));
        across(r5, down(g), down(s));
        analyzeCircuit();
        EXPECT_EQ(g_circuitStatus, kStatusOk) << c.what;
        EXPECT_NEAR(part(g).current, c.galvanometerAmps, kReadingTolerance) << c.what;
        EXPECT_NEAR(part(s).current, c.supplyAmps, kReadingTolerance) << c.what;
        EXPECT_NEAR(part(r1).current, c.r1Amps, kReadingTolerance) << c.what;
    }
}

// A 20 ohm rheostat from its left end to the slider (taken at 右∧, the same point), in series
// with a 10 ohm lamp on 6 V: the left half holds position/100 of the resistance.
TEST_F(GoldenCircuit, RheostatPositions) {
    struct Case {
        int position;
        double amps;
    };
    // Positions 0, 50 and 100 put 0, 10 and 20 Ω of the rheostat in series with the lamp, giving
    // 6/10, 6/20 and 6/30 A. The rheostat's voltage is what the lamp leaves of the 6 V.
    for (const auto& c : {Case{0, 0.6}, Case{50, 0.3}, Case{100, 0.2}}) {
        resetModel();
        auto s = supply(6.0);
        auto r = place(Kind::Rheostat, [&](ComponentRecord& x) {
            x.d2 = 20.0;
            x.state1 = c.position;
        });
        auto l = resistor(10.0, Kind::Lamp);
        wire(up(s), r + "左∧");
        wire(r + "右∧", up(l));
        wire(down(l), down(s));
        analyzeCircuit();
        EXPECT_EQ(g_circuitStatus, kStatusOk) << c.position;
        EXPECT_NEAR(part(l).current, c.amps, kReadingTolerance) << c.position;
        EXPECT_NEAR(part(r).current, c.amps, kReadingTolerance) << c.position;
        EXPECT_NEAR(part(r).voltage, 6.0 - 10.0 * c.amps, kReadingTolerance) << c.position;
    }
}

// The supply feeds the pole; the left throw leads to L1, the right throw to L2.
TEST_F(GoldenCircuit, DoubleThrowSwitch) {
    struct Case {
        int state;
        double l1Amps;
        double l2Amps;
        std::string_view status;
    };
    // The pole is 左∨, the left throw 左∧ and the right throw 右∨. State1 1 connects the pole to the
    // left throw and 3 to the right throw; 0 and 2 connect it to neither.
    const Case cases[] = {{1, 0.6, 0.0, kStatusOk},
                          {3, 0.0, 0.6, kStatusOk},
                          {0, 0.0, 0.0, kStatusNoLoop},
                          {2, 0.0, 0.0, kStatusNoLoop}};
    for (const auto& c : cases) {
        resetModel();
        auto s = supply(6.0);
        auto k = place(Kind::DoubleThrow, [&](ComponentRecord& x) { x.state1 = c.state; });
        auto l1 = resistor(10.0, Kind::Lamp);
        auto l2 = resistor(10.0, Kind::Lamp);
        wire(up(s), k + "左∨");
        wire(k + "左∧", up(l1));
        wire(k + "右∨", up(l2));
        wire(down(l1), down(s));
        wire(down(l2), down(s));
        analyzeCircuit();
        EXPECT_EQ(g_circuitStatus, c.status) << c.state;
        EXPECT_NEAR(part(l1).current, c.l1Amps, kReadingTolerance) << c.state;
        EXPECT_NEAR(part(l2).current, c.l2Amps, kReadingTolerance) << c.state;
        EXPECT_EQ(part(l1).state1, c.l1Amps > 0 ? 3 : 0) << c.state;
    }
}

// 6 V, an ammeter in series with a 10 ohm resistor, a voltmeter across the resistor.
TEST_F(GoldenCircuit, IdealAndRealMeters) {
    struct Case {
        const char* what;
        double ammeterOhms;
        double voltmeterOhms;
        double amps;
        double volts;
    };
    // The 90 Ω voltmeter across the 10 Ω resistor makes 9 Ω. Adding the 2 Ω ammeter gives 11 Ω and
    // 6/11 A, and the voltmeter reads 6/11 × 9 = 54/11 V.
    const Case cases[] = {
        {"ideal", 0.0, 0.0, 0.6, 6.0},
        {"2 ohm ammeter, 90 ohm voltmeter", 2.0, 90.0, 6.0 / 11.0, 54.0 / 11.0},
    };
    for (const auto& c : cases) {
        resetModel();
        auto s = supply(6.0);
        auto a = c.ammeterOhms > 0 ? realMeter(Kind::Ammeter, c.ammeterOhms) : place(Kind::Ammeter);
        auto v = c.voltmeterOhms > 0 ? realMeter(Kind::Voltmeter, c.voltmeterOhms) : place(Kind::Voltmeter);
        auto r = resistor(10.0);
        series(s, {a, r});
        across(v, up(r), down(r));
        analyzeCircuit();
        EXPECT_NEAR(part(a).current, c.amps, kReadingTolerance) << c.what;
        EXPECT_NEAR(part(v).voltage, c.volts, kReadingTolerance) << c.what;
        // A voltmeter across a part counts as in the circuit even though an ideal one carries no
        // current.
        EXPECT_EQ(part(v).inCircuit, 1) << c.what;
    }
}

// The open switch is infinite, so no current flows. The lamp drops nothing, which leaves the whole
// 6 V across the switch and the voltmeter beside it.
TEST_F(GoldenCircuit, VoltmeterAcrossAnOpenSwitchReadsTheSupply) {
    auto s = supply(6.0);
    auto k = place(Kind::Switch);
    auto l = resistor(10.0, Kind::Lamp);
    auto v = place(Kind::DoubleVoltmeter);
    series(s, {k, l});
    across(v, up(k), down(k));
    analyzeCircuit();

    EXPECT_EQ(g_circuitStatus, kStatusNoLoop);
    EXPECT_NEAR(part(v).voltage, 6.0, kReadingTolerance);
    EXPECT_NEAR(part(v).current, 0.0, kReadingTolerance);
    EXPECT_NEAR(part(l).current, 0.0, kReadingTolerance);
    EXPECT_EQ(part(l).state1, 0);
    EXPECT_DOUBLE_EQ(part(k).resistance, kInfiniteValue);
    EXPECT_NEAR(part(k).voltage, 6.0, kReadingTolerance);
}

// A lamp and an ideal ammeter both straight across the supply.
TEST_F(GoldenCircuit, ShortedSupply) {
    struct Case {
        double internalOhms;
        double supplyAmps;
        double ammeterAmps;
    };
    // With no internal resistance, the supply reports kShortedCurrent while the ammeter reads 0.
    // With 2 Ω inside, 6/2 = 3 A flows through the ammeter. The lamp is bypassed in both cases,
    // and the supply's terminals sit at 0 V.
    for (const auto& c : {Case{0.0, kShortedCurrent, 0.0}, Case{2.0, 3.0, 3.0}}) {
        resetModel();
        auto s = supply(6.0, c.internalOhms);
        auto l = resistor(10.0, Kind::Lamp);
        auto a = place(Kind::Ammeter);
        across(l, up(s), down(s));
        across(a, up(s), down(s));
        analyzeCircuit();
        EXPECT_EQ(g_circuitStatus, kStatusShorted) << c.internalOhms;
        EXPECT_EQ(g_shortCircuit, 1) << c.internalOhms;
        EXPECT_DOUBLE_EQ(part(s).current, c.supplyAmps) << c.internalOhms;
        EXPECT_NEAR(part(a).current, c.ammeterAmps, kReadingTolerance) << c.internalOhms;
        EXPECT_NEAR(part(l).current, 0.0, kReadingTolerance) << c.internalOhms;
        EXPECT_NEAR(part(s).voltage, 0.0, kReadingTolerance) << c.internalOhms;
        // Only the supply may hold a non-finite or sentinel reading.
        for (const auto& x : g_components) {
            if (x.id == s) continue;
            EXPECT_TRUE(std::isfinite(x.current) && !isSentinel(x.current)) << x.id;
            EXPECT_TRUE(std::isfinite(x.voltage) && !isSentinel(x.voltage)) << x.id;
        }
    }
}

// Two 10 ohm lamps in series on 12 V, 6 V each: the one rated 2 V (three times over) burns
// first; the one rated 4 V (1.5 times) then goes dark in the open circuit, unburnt.
TEST_F(GoldenCircuit, OverloadedLampBurnsOutAndTheCircuitIsSolvedAgain) {
    // 12 V across 10 + 10 Ω puts 6 V on each lamp. That is three times the weak lamp's 2 V rating,
    // so it burns (state1 5), turns infinite and opens the loop, and the other lamp goes dark.
    auto s = supply(12.0);
    auto weak = place(Kind::Lamp, [](ComponentRecord& c) { c.d4 = 2.0; });
    auto other = place(Kind::Lamp, [](ComponentRecord& c) { c.d4 = 4.0; });
    auto a = place(Kind::Ammeter);
    series(s, {weak, other, a});
    analyzeCircuit();

    EXPECT_EQ(part(weak).state1, 5);
    EXPECT_EQ(part(other).state1, 0);
    EXPECT_NEAR(part(a).current, 0.0, kReadingTolerance);
    EXPECT_EQ(g_circuitStatus, kStatusNoLoop);
    EXPECT_DOUBLE_EQ(part(weak).resistance, kInfiniteValue);

    // Re-solving with the lamp still burnt must not bring it back.
    analyzeCircuit(); // a burnt lamp stays burnt
    EXPECT_EQ(part(weak).state1, 5);
    part(weak).state1 = 0; // repaired, with a lamp rated for the voltage
    part(weak).d4 = 6.0;
    part(other).d4 = 6.0;
    // Repaired and rated 6 V, each lamp again gets 6 V, shows state 3, and 12/20 = 0.6 A flows.
    analyzeCircuit();
    EXPECT_EQ(part(weak).state1, 3);
    EXPECT_NEAR(part(a).current, 0.6, kReadingTolerance);
}

TEST_F(GoldenCircuit, DiodeConductsOnlyForward) {
    struct Case {
        bool forward;
        int lit;
        double lampAmps;
        double diodeVolts;
        std::string_view status;
    };
    // Forward, the diode lights (state1 1) with no voltage drop and passes 6/10 A. Reversed, it
    // holds the whole supply as -6 V and the loop is open.
    for (const auto& c : {Case{true, 1, 0.6, 0.0, kStatusOk}, Case{false, 0, 0.0, -6.0, kStatusNoLoop}}) {
        resetModel();
        auto s = supply(6.0);
        auto d = place(Kind::Diode);
        auto l = resistor(10.0, Kind::Lamp);
        wire(up(s), c.forward ? up(d) : down(d));
        wire(c.forward ? down(d) : up(d), up(l));
        wire(down(l), down(s));
        analyzeCircuit();
        EXPECT_EQ(part(d).state1, c.lit) << c.forward;
        EXPECT_NEAR(part(l).current, c.lampAmps, kReadingTolerance) << c.forward;
        EXPECT_NEAR(part(d).voltage, c.diodeVolts, kReadingTolerance) << c.forward;
        EXPECT_EQ(g_circuitStatus, c.status) << c.forward;
    }
}

// A motor rated 6 V straight across a supply of the given EMF.
TEST_F(GoldenCircuit, MotorSpeedAndDirection) {
    struct Case {
        double volts;
        bool reversed;
        int ticks;
        int direction;
    };
    // The expected ticks are 6 at 2 V, 3 at 3 V and 4 V, and 1 at 5 V and 6 V. Reversed wiring
    // gives direction 2, but at 0 V the motor stands still (0 ticks) and reports direction 1 even
    // when reversed.
    const Case cases[] = {{2.0, false, 6, 1}, {3.0, false, 3, 1}, {4.0, false, 3, 1},
                          {5.0, false, 1, 1}, {6.0, true, 1, 2},  {0.0, true, 0, 1}};
    for (const auto& c : cases) {
        resetModel();
        auto s = supply(c.volts);
        auto m = place(Kind::Motor);
        if (c.reversed)
            across(m, down(s), up(s));
        else
            across(m, up(s), down(s));
        analyzeCircuit();
        EXPECT_EQ(part(m).state1, c.ticks) << c.volts;
        EXPECT_EQ(part(m).state2, c.direction) << c.volts;
    }
}

TEST_F(GoldenCircuit, BellRingsFromTwoThirdsOfItsRating) {
    // Two thirds of the 6 V rating is 4 V: 3.99 V stays silent and 4.0 V rings.
    for (auto [volts, rings] : {std::pair{3.99, 0}, std::pair{4.0, 1}, std::pair{0.0, 0}}) {
        resetModel();
        auto s = supply(volts);
        auto b = place(Kind::Bell, [](ComponentRecord& c) { c.d4 = 6.0; });
        across(b, up(s), down(s));
        analyzeCircuit();
        EXPECT_EQ(part(b).state1, rings) << volts;
    }
}

TEST_F(GoldenCircuit, FlaskHeatsWhileCurrentFlowsAndCoolsAtOnceWithout) {
    auto s = supply(6.0);
    auto k = place(Kind::Switch, [](ComponentRecord& c) { c.state1 = 1; });
    // The flask starts at 35. While current flows, d5 stays there and 6 V / 1.2 A shows a 5 Ω
    // heater.
    auto f = place(Kind::HeatingFlask, [](ComponentRecord& c) { c.d5 = 35.0; });
    series(s, {k, f});
    analyzeCircuit();
    EXPECT_EQ(part(f).state1, 1);
    EXPECT_NEAR(part(f).current, 1.2, kReadingTolerance);
    EXPECT_DOUBLE_EQ(part(f).d5, 35.0);

    // Opening the switch turns the flask off, and d5 drops straight back to 20.
    part(k).state1 = 0;
    analyzeCircuit();
    EXPECT_EQ(part(f).state1, 0);
    EXPECT_DOUBLE_EQ(part(f).d5, 20.0);
}

// R = R0 (1 + U / Urated) with R0 = 10 ohm and a 6 V rating.
TEST_F(GoldenCircuit, TemperatureLampResistanceRisesWithItsVoltage) {
    struct Case {
        double volts;
        double seriesOhms; // 0: the lamp alone on the supply
        double lampOhms;
    };
    // Alone at 3 V the lamp reaches 10 (1 + 3/6) = 15 Ω, and alone at 6 V it reaches 20 Ω. With 10
    // Ω in series, only the positive root 5 + 5√5 ≈ 16.18 Ω holds.
    const Case cases[] = {
        {3.0, 0.0, 15.0},
        {6.0, 0.0, 20.0},
        // R = 10 + 10 R / (R + 10), so R² - 10 R - 100 = 0.
        {6.0, 10.0, 5.0 + 5.0 * std::sqrt(5.0)},
    };
    for (const auto& c : cases) {
        resetModel();
        auto s = supply(c.volts);
        auto t = place(Kind::TemperatureLamp);
        if (c.seriesOhms > 0)
            series(s, {t, resistor(c.seriesOhms)});
        else
            across(t, up(s), down(s));
        analyzeCircuit();
        EXPECT_NEAR(part(t).resistance, c.lampOhms, 1e-8) << c.volts;
        // The solved resistance is also written to d2, while d5 keeps the 10 Ω base, and the
        // readings obey Ohm's law.
        EXPECT_NEAR(part(t).d2, c.lampOhms, 1e-8) << c.volts;
        EXPECT_DOUBLE_EQ(part(t).d5, 10.0) << "the base resistance is kept";
        EXPECT_NEAR(part(t).current * part(t).resistance, part(t).voltage, 1e-9) << c.volts;
    }
}

// Parts that only conduct: a binding post joins its terminals, a test bench conducts between its
// clips, a resistance box may be set to 0 ohm.
TEST_F(GoldenCircuit, PostsBenchesAndResistanceBoxes) {
    struct Case {
        Kind kind;
        double ohms;
        double lampAmps;
    };
    // A 0 Ω post or resistance box leaves 6/10 = 0.6 A through the lamp. The 20 Ω bench gives 6/30
    // = 0.2 A.
    for (const auto& c : {Case{Kind::BindingPost, 0.0, 0.6}, Case{Kind::TestBench, 20.0, 0.2},
                          Case{Kind::ResistanceBox, 0.0, 0.6}}) {
        resetModel();
        auto s = supply(6.0);
        auto p = resistor(c.ohms, c.kind);
        auto l = resistor(10.0, Kind::Lamp);
        series(s, {p, l});
        analyzeCircuit();
        EXPECT_EQ(g_circuitStatus, kStatusOk) << c.kind;
        EXPECT_NEAR(part(l).current, c.lampAmps, kReadingTolerance) << c.kind;
        EXPECT_EQ(part(p).inCircuit, 1) << c.kind;
    }
}

TEST_F(GoldenCircuit, TheCallIsBusyToTheEndAndRedrawsOnce) {
    auto s = supply(6.0);
    series(s, {resistor(10.0)});
    analyzeCircuit();
    EXPECT_EQ(redraws, 1);
    // busyDuringRedraw 1 shows the busy flag was still set when the single redraw ran; it is
    // cleared only after the redraw.
    EXPECT_EQ(busyDuringRedraw, 1);
    EXPECT_EQ(g_analysisBusy, 0);
}
