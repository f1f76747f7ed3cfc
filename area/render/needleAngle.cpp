#include "area/render/needleAngle.h"

#include "area/render/multimeterRanges.h"
#include "model/kinds.h"
#include "text/numeric.h"

#include <algorithm>

double needleFraction(double reading, double range) {
    if (lessOrEqualTol(range, 0.0) || isSentinel(range)) return 0.0;
    if (isSentinel(reading)) return reading < 0 ? kNeedleLowStop : kNeedleHighStop;
    return std::clamp(reading / range, kNeedleLowStop, kNeedleHighStop);
}

double meterReading(const ComponentRecord& meter) {
    return isVoltmeterKind(meter.kind) ? meter.voltage : meter.current;
}

double meterRange(const ComponentRecord& meter) {
    return isVoltmeterKind(meter.kind) ? meter.d4 : meter.d3;
}

double meterNeedleAngleDeg(const ComponentRecord& meter) {
    return meter.d1 + kMeterSweepDeg * needleFraction(meterReading(meter), meterRange(meter));
}

double multimeterFraction(const ComponentRecord& m) {
    const MultimeterRange& range = multimeterRange(m.state1);
    switch (range.function) {
    case MultimeterFunction::Off:
        return 0.0;
    case MultimeterFunction::Voltage:
        return needleFraction(m.voltage, range.fullScale);
    case MultimeterFunction::Current:
        return needleFraction(m.current, range.fullScale);
    case MultimeterFunction::Resistance: {
        if (isSentinel(m.resistance) || m.resistance < 0) return 0.0;
        double knob = 1.0 + (m.d2 - 90.0) / 60.0;
        double f = knob * range.centreResistance / (range.centreResistance + m.resistance);
        return std::clamp(f, kNeedleLowStop, kNeedleHighStop);
    }
    }
    return 0.0;
}

double multimeterNeedleAngle(const ComponentRecord& m) {
    return (m.d1 + kMultimeterSweepDeg * multimeterFraction(m)) * kDegToRad;
}
