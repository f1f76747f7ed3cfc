#include "area/render/needleAngle.h"

#include "model/componentFields.h"
#include "model/kinds.h"
#include "solver/multimeterRanges.h"
#include "text/numeric.h"

#include <algorithm>

// Example: 0.3 on a 0.6 range gives 0.5; 1.0 on 0.6 gives 1.67, held at 1.08.
double needleFraction(double reading, double range) {
    // A non-positive or sentinel range is checked first, so even a sentinel reading then shows no
    // deflection.
    if (lessOrEqualTol(range, 0.0) || isSentinel(range)) return 0.0;
    if (isSentinel(reading)) return reading < 0 ? kNeedleLowStop : kNeedleHighStop;
    return std::clamp(reading / range, kNeedleLowStop, kNeedleHighStop);
}

double meterReading(const ComponentRecord& meter) {
    return isVoltmeterKind(meter.kind) ? meter.voltage : meter.current;
}

double meterRange(const ComponentRecord& meter) {
    return isVoltmeterKind(meter.kind) ? voltageRange(meter) : currentRange(meter);
}

double meterNeedleAngleDeg(const ComponentRecord& meter) {
    // The needle turns clockwise from its rest angle by the sweep times the fraction, so fraction
    // 0 is exactly the rest angle.
    return needleRest(meter) + kMeterSweepDeg * needleFraction(meterReading(meter), meterRange(meter));
}

double multimeterFraction(const ComponentRecord& m) {
    double f = multimeterDeflection(m);
    if (multimeterRange(selectorPosition(m)).function == MultimeterFunction::Resistance)
        f *= 1.0 + (ohmZeroKnob(m) - 90.0) / 60.0;
    // The knob factor is applied before clamping, so it cannot push the needle past a stop.
    return std::clamp(f, kNeedleLowStop, kNeedleHighStop);
}

double multimeterNeedleAngle(const ComponentRecord& m) {
    // The sum is formed in degrees and converted once to radians.
    return (mechanicalZero(m) + kMultimeterSweepDeg * multimeterFraction(m)) * kDegToRad;
}
