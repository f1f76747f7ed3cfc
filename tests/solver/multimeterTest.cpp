// The multimeter on every function, as the instrument it is: open on the voltage ranges, 0 ohm
// on the current ranges, its test battery behind the centre resistance on the ohm ranges.
#include "circuitFixture.h"

#include "solver/circuitReadings.h"
#include "solver/multimeterRanges.h"
#include "text/numeric.h"

namespace {
const std::string kRed = "多用表1∧";
const std::string kBlack = "多用表1∨";
} // namespace

class MultimeterTest : public CircuitTest {
  protected:
    std::string meter(int selector, bool tipsTouching = false) {
        return place(Kind::Multimeter, [&](ComponentRecord& c) {
            c.state1 = selector;
            c.redProbe = {100, 100};
            c.blackProbe = tipsTouching ? Point{103, 98} : Point{160, 100};
        });
    }
};

// The probes on a lone resistor: the needle follows I = E / (Rc + R), the reading is R.
TEST_F(MultimeterTest, OhmRangesReadALoneResistor) {
    struct Case {
        int selector;
        double ohms;
        double amps;
    };
    const Case cases[] = {
        {2, 100000.0, 9.0 / 300000.0}, {3, 20000.0, 1.5 / 40000.0}, {5, 100.0, 0.005}, {6, 20.0, 0.0375}};
    for (const auto& c : cases) {
        resetModel();
        auto m = meter(c.selector);
        auto r = resistor(c.ohms);
        wire(kRed, up(r));
        wire(kBlack, down(r));
        analyzeCircuit();
        EXPECT_NEAR(part(m).current, c.amps, 1e-12) << c.selector;
        EXPECT_NEAR(part(m).resistance, c.ohms, 1e-6 * c.ohms) << c.selector;
        EXPECT_NEAR(
            multimeterDeflection(part(m)),
            multimeterRange(c.selector).centreOhms / (multimeterRange(c.selector).centreOhms + c.ohms), 1e-9)
            << c.selector;
        // The test current leaves by the black probe and comes back through the red one.
        EXPECT_NEAR(part(r).current, -c.amps, 1e-12) << c.selector;
        EXPECT_EQ(g_circuitStatus, kStatusNoLoop) << "the status speaks of the supply only";
    }
}

TEST_F(MultimeterTest, OhmRangeWithProbesShortedOrApart) {
    struct Case {
        const char* what;
        bool tipsTouching;
        bool bothOnOneTerminal;
        double amps;
        double reading;
        double deflection;
    };
    const Case cases[] = {
        {"tips touching", true, false, 0.0075, 0.0, 1.0},
        {"both probes on one terminal", false, true, 0.0075, 0.0, 1.0},
        {"apart", false, false, 0.0, kInfiniteValue, 0.0},
    };
    for (const auto& c : cases) {
        resetModel();
        auto m = meter(5, c.tipsTouching);
        if (c.bothOnOneTerminal) {
            auto r = resistor(10.0);
            wire(kRed, up(r));
            wire(kBlack, up(r));
        }
        analyzeCircuit();
        EXPECT_NEAR(part(m).current, c.amps, 1e-12) << c.what;
        EXPECT_NEAR(part(m).resistance, c.reading, 1e-9) << c.what;
        EXPECT_NEAR(multimeterDeflection(part(m)), c.deflection, 1e-9) << c.what;
    }
}

// 6 V across 10 ohm; the multimeter in series (red towards the supply's +) or across the
// resistor.
TEST_F(MultimeterTest, CurrentVoltageAndOffInACircuit) {
    struct Case {
        int selector;
        bool inSeries;
        double internalOhms;
        double meterAmps;
        double meterVolts;
        double resistorAmps;
        double deflection;
        std::string_view status;
    };
    const Case cases[] = {
        {20, true, 0.0, 0.6, 0.0, 0.6, 0.6, kStatusOk},
        {17, true, 0.0, 0.6, 0.0, 0.6, 600.0, kStatusOk}, // far over range: the needle is the renderer's
        {1, true, 0.0, 0.0, 6.0, 0.0, 0.0, kStatusNoLoop},
        {15, true, 0.0, 0.0, 6.0, 0.0, 0.6, kStatusNoLoop},
        {15, false, 0.0, 0.0, 6.0, 0.6, 0.6, kStatusOk},
        {12, false, 0.0, 0.0, 6.0, 0.6, 0.012, kStatusOk},
        {9, false, 0.0, 0.0, 6.0, 0.6, 0.0, kStatusOk},
        {19, false, 1.0, 6.0, 0.0, 0.0, 60.0, kStatusShorted}, // a current range across the supply
    };
    for (const auto& c : cases) {
        resetModel();
        auto s = supply(6.0, c.internalOhms);
        auto m = meter(c.selector);
        auto r = resistor(10.0);
        if (c.inSeries) {
            series(s, {m, r});
        } else {
            series(s, {r});
            across(m, up(r), down(r));
        }
        analyzeCircuit();
        const std::string what = std::to_string(c.selector) + (c.inSeries ? " in series" : " across");
        EXPECT_NEAR(part(m).current, c.meterAmps, kReadingTolerance) << what;
        EXPECT_NEAR(part(m).voltage, c.meterVolts, kReadingTolerance) << what;
        EXPECT_NEAR(part(r).current, c.resistorAmps, kReadingTolerance) << what;
        EXPECT_NEAR(multimeterDeflection(part(m)), c.deflection, 1e-9) << what;
        EXPECT_EQ(g_circuitStatus, c.status) << what;
    }
}

TEST_F(MultimeterTest, SelectorOutsideTheDialIsOff) {
    for (int selector : {0, -3, 21, 1000}) {
        EXPECT_EQ(multimeterRange(selector).function, MultimeterFunction::Off) << selector;
        resetModel();
        auto m = meter(selector);
        auto r = resistor(10.0);
        wire(kRed, up(r));
        wire(kBlack, down(r));
        analyzeCircuit();
        EXPECT_DOUBLE_EQ(part(m).current, 0.0) << selector;
        EXPECT_DOUBLE_EQ(multimeterDeflection(part(m)), 0.0) << selector;
    }
}

// An ohm range reads a resistance only across a dead network: with a voltage of its own between
// the probes the meter's current tells nothing of the resistance there (a live lamp read -16 Ω).
// A supply that drives no current between the probes leaves the reading good.
TEST_F(MultimeterTest, OhmRangeAcrossALiveCircuitGivesNoReading) {
    struct Case {
        const char* what;
        bool switchClosed;
        bool shorted;
        const char* status;
    };
    const Case cases[] = {{"across a lit lamp", true, false, kStatusBeyondMultimeter.data()},
                          {"the loop opened by its switch", false, false, kStatusNoLoop.data()},
                          {"the supply shorted besides", true, true, kStatusShorted.data()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetModel();
        auto s = supply(6.0);
        auto k = place(Kind::Switch, [&](ComponentRecord& r) { r.state1 = c.switchClosed ? 1 : 0; });
        auto lamp = resistor(10.0, Kind::Lamp);
        series(s, {k, lamp});
        if (c.shorted) wire(up(s), down(s));
        auto m = meter(6); // ×1
        wire(kRed, up(lamp));
        wire(kBlack, down(lamp));
        analyzeCircuit();
        EXPECT_EQ(g_circuitStatus, c.status);
        if (c.switchClosed && !c.shorted) {
            EXPECT_TRUE(isSentinel(part(m).resistance)) << part(m).resistance;
            EXPECT_EQ(part(lamp).state1, 3) << "the lamp still lights";
        } else if (!c.shorted) {
            EXPECT_NEAR(part(m).resistance, 10.0, 1e-9);
        }
    }
}
