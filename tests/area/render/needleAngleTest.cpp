/*
 * Tests how meter readings become needle positions: the fraction of full scale, held between
 * stops, and the resulting angle for pointer meters and for the multimeter on each selector range.
 */
#include "area/render/needleAngle.h"

#include "text/numeric.h"

#include <gtest/gtest.h>

// The fraction is reading over range, held between kNeedleLowStop and kNeedleHighStop. A zero or
// infinite range gives 0, an infinite reading the high stop, and the shorted-current value the low
// stop.
TEST(NeedleAngle, FractionHeldBetweenTheStops) {
    struct Case {
        double reading, range, expected;
    };
    const Case cases[] = {
        {0.3, 0.6, 0.5},
        {3.0, 3.0, 1.0},
        {9.0, 3.0, kNeedleHighStop},
        {-1.0, 3.0, kNeedleLowStop},
        {1.0, 0.0, 0.0},
        {kInfiniteValue, 3, kNeedleHighStop},
        {kShortedCurrent, 3, kNeedleLowStop},
        {1.0, kInfiniteValue, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(needleFraction(c.reading, c.range), c.expected) << c.reading;
}

TEST(NeedleAngle, PointerMetersSweepFromTheirRestAngle) {
    ComponentRecord ammeter;
    ammeter.kind = Kind::DoubleAmmeter;
    ammeter.d1 = 230.8;
    ammeter.d3 = 0.6;
    ammeter.current = 0.6;
    ammeter.voltage = 100; // not read by an ammeter
    // The angle is d1 plus the fraction times the sweep: full scale here gives 230.8 + 78.4 =
    // 309.2.
    EXPECT_NEAR(meterNeedleAngleDeg(ammeter), 309.2, 1e-9);
    ammeter.current = 0;
    ammeter.d1 = 224.8; // zero screw turned off-centre: the needle rests there
    EXPECT_NEAR(meterNeedleAngleDeg(ammeter), 224.8, 1e-9);

    ComponentRecord voltmeter;
    voltmeter.kind = Kind::Voltmeter;
    voltmeter.d1 = 230.8;
    voltmeter.d4 = 10;
    voltmeter.voltage = 5;
    // At half scale (5 of 10 V), the same 78.4° sweep adds 39.2 to 230.8, giving 270.
    EXPECT_NEAR(meterNeedleAngleDeg(voltmeter), 270.0, 1e-9);
}

// The selector in state1 chooses the range, and 1 and 9 are off. On the ohms range, 0.00075 A
// reads full scale and half of it reads half. A knob of 93 instead of 90 pushes the shorted
// reading to 1.05. The angle, in radians, is 225 plus 90 times the fraction.
TEST(NeedleAngle, MultimeterByRange) {
    ComponentRecord m;
    m.kind = Kind::Multimeter;
    m.d1 = 225;
    m.d2 = 90;
    struct Case {
        int selector;
        double current, voltage, resistance, knob;
        double expectedFraction;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 90, 0.0},                 // off
        {9, 1, 1, 0, 90, 0.0},                 // off
        {15, 0, 5, 0, 90, 0.5},                // 10 V range
        {20, 0.25, 0, 0, 90, 0.25},            // 1 A range
        {17, 0.01, 0, 0, 90, kNeedleHighStop}, // 1 mA range overloaded
        {4, 0.000375, 0, 2000, 90, 0.5},       // the centre resistance reads half scale
        {4, 0.00075, 0, 0, 90, 1.0},           // probes shorted
        {4, 0.00075, 0, 0, 93, 1.05},          // knob off zero
        {4, 0, 0, kInfiniteValue, 90, 0.0},    // open probes
    };
    for (const auto& c : cases) {
        m.state1 = c.selector;
        m.current = c.current;
        m.voltage = c.voltage;
        m.resistance = c.resistance;
        m.d2 = c.knob;
        EXPECT_NEAR(multimeterFraction(m), c.expectedFraction, 1e-9) << c.selector;
        EXPECT_NEAR(multimeterNeedleAngle(m), (225 + 90 * c.expectedFraction) * kDegToRad, 1e-9);
    }
}
