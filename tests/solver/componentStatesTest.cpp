/*
 * Checks the per-part state rules as plain functions: lamp brightness bands against the rating,
 * bell and motor thresholds, motor direction and the temperature lamp's resistance.
 */
#include "solver/componentStates.h"

#include <gtest/gtest.h>

// A lamp rated 8 V: the steps at 2, 4, 6, 8.8 and 9.6 V belong to the lower band.
TEST(ComponentStates, LampBrightnessBands) {
    struct Case {
        double volts;
        int level;
    };
    // Bands go by |V| / rating: 2, 4, 6, 8.8 and 9.6 V are 0.25, 0.5, 0.75, 1.1 and 1.2 of 8 V.
    // The 9.60000005 V case still reads 4, so a boundary holds within a small slack.
    const Case cases[] = {{0.0, 0},  {2.0, 0}, {2.001, 1}, {4.0, 1}, {-4.0, 1},       {4.001, 2}, {6.0, 2},
                          {6.01, 3}, {8.8, 3}, {8.81, 4},  {9.6, 4}, {9.60000005, 4}, {9.61, 5},  {-20.0, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(lampBrightness(c.volts, 8.0), c.level) << c.volts;
    EXPECT_EQ(lampBrightness(5.0, 0.0), 0) << "a lamp without a rating stays dark";
}

TEST(ComponentStates, BellAndMotorThresholds) {
    struct Case {
        double volts;
        bool rings;
        int ticks;
    };
    // Rated 9 V: 1/3 is 3 V, 2/3 is 6 V.
    const Case cases[] = {{0.0, false, 0},  {1e-9, false, 0}, {3.0, false, 6}, {3.01, false, 3},
                          {5.99, false, 3}, {6.0, true, 3},   {-6.0, true, 3}, {6.01, true, 1}};
    // At exactly 3 V the motor still takes 6 ticks, from just above 3 V up to 6 V it takes 3, and
    // above 6 V it takes 1. 1e-9 V counts as off for both bell and motor.
    for (const auto& c : cases) {
        EXPECT_EQ(bellRings(c.volts, 9.0), c.rings) << c.volts;
        EXPECT_EQ(motorTicksPerFrame(c.volts, 9.0), c.ticks) << c.volts;
    }
    // Positive current gives 1 and negative gives 2, while zero keeps the direction passed in.
    EXPECT_EQ(motorDirection(0.5, 2), 1);
    EXPECT_EQ(motorDirection(-0.5, 1), 2);
    EXPECT_EQ(motorDirection(0.0, 2), 2);
}

TEST(ComponentStates, TemperatureLampLaw) {
    // The cases fit R = R0 × (1 + |V| / rated), and a zero rating leaves R0: for -3 V on 6 V, 10 ×
    // (1 + 3/6) = 15.
    EXPECT_DOUBLE_EQ(temperatureLampResistance(10.0, 0.0, 6.0), 10.0);
    EXPECT_DOUBLE_EQ(temperatureLampResistance(10.0, 6.0, 6.0), 20.0);
    EXPECT_DOUBLE_EQ(temperatureLampResistance(10.0, -3.0, 6.0), 15.0);
    EXPECT_DOUBLE_EQ(temperatureLampResistance(10.0, 3.0, 0.0), 10.0);
}
