#pragma once
// The laws by which a component's state follows from its voltage and current.

inline constexpr int kLampBurnt = 5; // first state integer of a burnt lamp
inline constexpr double kLampBurnRatio = 1.2;
inline constexpr double kRoomTemperature = 20.0;
// The temperature-dependent lamp: R = R0·(1 + k·|U|/Urated), so it has twice its base resistance
// at its rated voltage.
inline constexpr double kLampHeatingFactor = 1.0;

// Light of an intact lamp: 0 dark (|U| ≤ 1/4 rated), 1 red filament (≤ 1/2), 2 low (≤ 3/4),
// 3 bright (≤ 1.1), 4 dazzling (≤ 1.2), kLampBurnt above. A rating ≤ 0 gives 0.
int lampBrightness(double volts, double ratedVolts);
// The bell rings at |U| ≥ 2/3 of its rating (and some voltage).
bool bellRings(double volts, double ratedVolts);
// Timer ticks per motor frame: 0 at no voltage, 6 up to 1/3 rated, 3 up to 2/3, 1 above.
int motorTicksPerFrame(double volts, double ratedVolts);
// 1 when the current runs from the ∧ (red) terminal to the ∨ one, 2 the other way; the
// previous direction while no current flows.
int motorDirection(double current, int previous);
// Resistance of the temperature-dependent lamp at the voltage across it.
double temperatureLampResistance(double baseOhms, double volts, double ratedVolts);
