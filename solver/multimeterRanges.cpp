/*
 * Keeps one fixed row per selector position and turns the solver's stored readings into a needle
 * deflection. multimeterRange sends any selector outside 1..20 to row 1, an off position, so
 * callers can look up a range without checking first. multimeterDeflection chooses the current or
 * the voltage by the row's function and scales it.
 */
#include "solver/multimeterRanges.h"

#include "model/componentFields.h"
#include "text/numeric.h"

#include <array>
#include <cstdlib>

namespace {

using F = MultimeterFunction;

// Each row's index equals its selector position; the fields are function, test battery volts,
// centre ohms and full scale.
constexpr std::array<MultimeterRange, kSelectorPositions + 1> kRanges = {{
    {},                                  // 0: not a position
    {F::Off, 0.0, 0.0, 0.0},             // 1
    {F::Resistance, 9.0, 200000.0, 0.0}, // 2: the 10 kΩ range
    {F::Resistance, 1.5, 20000.0, 0.0},  // 3
    {F::Resistance, 1.5, 2000.0, 0.0},   // 4
    {F::Resistance, 1.5, 200.0, 0.0},    // 5
    {F::Resistance, 1.5, 20.0, 0.0},     // 6: the 1 Ω range
    {F::Off, 0.0, 0.0, 0.0},             // 7
    {F::Off, 0.0, 0.0, 0.0},             // 8
    {F::Off, 0.0, 0.0, 0.0},             // 9
    {F::Off, 0.0, 0.0, 0.0},             // 10
    {F::Off, 0.0, 0.0, 0.0},             // 11
    {F::Voltage, 0.0, 0.0, 500.0},       // 12
    {F::Voltage, 0.0, 0.0, 250.0},       // 13
    {F::Voltage, 0.0, 0.0, 50.0},        // 14
    {F::Voltage, 0.0, 0.0, 10.0},        // 15
    {F::Voltage, 0.0, 0.0, 2.5},         // 16
    {F::Current, 0.0, 0.0, 0.001},       // 17
    {F::Current, 0.0, 0.0, 0.01},        // 18
    {F::Current, 0.0, 0.0, 0.1},         // 19
    {F::Current, 0.0, 0.0, 1.0},         // 20
}};

} // namespace

const MultimeterRange& multimeterRange(int selector) {
    if (selector < 1 || selector > kSelectorPositions) return kRanges[1];
    return kRanges[static_cast<std::size_t>(selector)];
}

bool probeTipsTouch(const ComponentRecord& multimeter) {
    // The tips touch when both coordinate differences are within kProbeTouchPixels, which tests a
    // square rather than a circle.
    return std::abs(multimeter.redProbe.x - multimeter.blackProbe.x) <= kProbeTouchPixels &&
           std::abs(multimeter.redProbe.y - multimeter.blackProbe.y) <= kProbeTouchPixels;
}

double multimeterDeflection(const ComponentRecord& multimeter) {
    const auto& range = multimeterRange(selectorPosition(multimeter));
    double reading = 0.0;
    switch (range.function) {
    case F::Off:
        return 0.0;
    case F::Current:
        reading = multimeter.current;
        break;
    case F::Voltage:
        reading = multimeter.voltage;
        break;
    case F::Resistance:
        // I·Rc/E is the fraction of the shorted-probe current E/Rc: e.g. 0.0375 A on the 20 Ω
        // range with 1.5 V gives 0.0375·20/1.5 = 0.5, the middle of the scale.
        reading = multimeter.current * range.centreOhms / range.batteryVolts;
        return isSentinel(multimeter.current) ? 0.0 : reading;
    }
    // A sentinel reading shows no deflection.
    return isSentinel(reading) ? 0.0 : reading / range.fullScale;
}
