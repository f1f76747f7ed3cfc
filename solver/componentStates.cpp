/*
 * Turns a part's voltage or current into its displayed state or its resistance. The voltage laws
 * compare |U| against fractions of the part's rating with tolerant comparisons, and give the rest
 * value for a rating at or below kTolerance or a voltage within kTolerance of zero.
 */
#include "solver/componentStates.h"

#include "text/numeric.h"

#include <cmath>

namespace {
bool noVoltage(double volts) {
    return std::fabs(volts) <= kTolerance;
}
} // namespace

int lampBrightness(double volts, double ratedVolts) {
    if (ratedVolts <= kTolerance || noVoltage(volts)) return 0;
    const double u = std::fabs(volts);
    // Each step passed raises the level by one: e.g. 4.6 V on a 4 V rating exceeds 1, 2, 3 and 4.4
    // but not 4.8, giving 4; once all five are exceeded, kLampBurnt follows.
    constexpr double kSteps[] = {0.25, 0.5, 0.75, 1.1, kLampBurnRatio};
    int level = 0;
    for (double step : kSteps) {
        if (lessOrEqualTol(u, step * ratedVolts)) return level;
        ++level;
    }
    return kLampBurnt;
}

bool bellRings(double volts, double ratedVolts) {
    return ratedVolts > kTolerance && !noVoltage(volts) &&
           greaterOrEqualTol(std::fabs(volts), ratedVolts * 2.0 / 3.0);
}

int motorTicksPerFrame(double volts, double ratedVolts) {
    if (ratedVolts <= kTolerance || noVoltage(volts)) return 0;
    const double u = std::fabs(volts);
    // E.g. on a 6 V rating, 1.5 V gives 6 ticks, 3 V gives 3 and 5 V gives 1.
    if (lessOrEqualTol(u, ratedVolts / 3.0)) return 6;
    if (lessOrEqualTol(u, ratedVolts * 2.0 / 3.0)) return 3;
    return 1;
}

int motorDirection(double current, int previous) {
    if (std::fabs(current) <= kTolerance) return previous;
    return current > 0.0 ? 1 : 2;
}

double temperatureLampResistance(double baseOhms, double volts, double ratedVolts) {
    if (ratedVolts <= kTolerance) return baseOhms;
    // E.g. a 10 Ω lamp rated 6 V with 3 V across it has 10·(1 + 3/6) = 15 Ω.
    return baseOhms * (1.0 + kLampHeatingFactor * std::fabs(volts) / ratedVolts);
}
