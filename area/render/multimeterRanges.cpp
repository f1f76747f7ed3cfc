/*
 * Maps the 20 multimeter selector positions to a function and its range values, with any position
 * outside the table reading as a default off range.
 */
#include "area/render/multimeterRanges.h"

#include <array>

namespace {
using F = MultimeterFunction;
// Index is position − 1: position 1 and positions 7–11 are off, 2–6 resistance, 12–16 voltage (500
// V down to 2.5 V) and 17–20 current (1 mA up to 1 A).
const std::array<MultimeterRange, 20> kRanges = {{
    {F::Off, 0, 0, 0},
    {F::Resistance, 0, 9.0, 200000},
    {F::Resistance, 0, 1.5, 20000},
    {F::Resistance, 0, 1.5, 2000},
    {F::Resistance, 0, 1.5, 200},
    {F::Resistance, 0, 1.5, 20},
    {F::Off, 0, 0, 0},
    {F::Off, 0, 0, 0},
    {F::Off, 0, 0, 0},
    {F::Off, 0, 0, 0},
    {F::Off, 0, 0, 0},
    {F::Voltage, 500, 0, 0},
    {F::Voltage, 250, 0, 0},
    {F::Voltage, 50, 0, 0},
    {F::Voltage, 10, 0, 0},
    {F::Voltage, 2.5, 0, 0},
    {F::Current, 0.001, 0, 0},
    {F::Current, 0.01, 0, 0},
    {F::Current, 0.1, 0, 0},
    {F::Current, 1, 0, 0},
}};
} // namespace

const MultimeterRange& multimeterRange(int position) {
    // Default-constructed, so off with every value 0; returned by reference, so it must outlive
    // callers.
    static const MultimeterRange off;
    if (position < 1 || position > 20) return off;
    return kRanges[static_cast<std::size_t>(position - 1)];
}
