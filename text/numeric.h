#pragma once
// Shared numeric conventions: the tolerance, the sentinels and the angle constants.
#include <cmath>

// Stands for an infinite resistance or a current that cannot be computed.
inline constexpr double kInfiniteValue = 91929394959.0;
// The current of a supply shorted with no internal resistance.
inline constexpr double kShortedCurrent = -kInfiniteValue;
// Two reals closer than this are equal.
inline constexpr double kTolerance = 1e-7;
inline constexpr double kPi = 3.1415926535;
inline constexpr double kDegToRad = 0.01745329251944;

inline bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= kTolerance; }
inline bool lessOrEqualTol(double a, double b) { return a <= b + kTolerance; }
inline bool greaterOrEqualTol(double a, double b) { return a >= b - kTolerance; }
inline bool lessThanTol(double a, double b) { return a < b - kTolerance; }
inline bool greaterThanTol(double a, double b) { return a > b + kTolerance; }

// True for either sentinel; such a value must never enter arithmetic.
inline bool isSentinel(double v) { return std::fabs(std::fabs(v) - kInfiniteValue) < 0.5; }

// Rounds half away from zero to the given number of decimals.
double roundHalfAway(double value, int decimals);
