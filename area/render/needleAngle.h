#pragma once
// Needle geometry of the meters, in one place.
//
// Angles are degrees in screen coordinates (y grows downward, so a larger angle turns the
// needle clockwise). A pointer meter's needle rests at its zero angle (the record's first
// double, nominally 230.8: up and to the left) and sweeps kMeterSweepDeg clockwise to full
// scale, symmetric about straight up. The multimeter's needle rests at its mechanical zero
// (nominally 225) and sweeps 90 degrees. Past either end the needle stops a little beyond the
// scale, as a real needle hits its stop.
#include "area/geometry/componentGeometry.h"
#include "model/records.h"

// The sweeps are the printed scales' (the geometry table's).
inline constexpr double kMeterSweepDeg = kMeterScaleSweepDeg;
inline constexpr double kMultimeterSweepDeg = kMultimeterScaleSweepDeg;
inline constexpr double kNeedleLowStop = -0.05; // fraction of full scale
inline constexpr double kNeedleHighStop = 1.08;

// The deflection of a reading on a range, as a fraction of full scale, held between the stops.
// A sentinel reading pins the needle at the stop on its side; a range of 0 gives no deflection.
double needleFraction(double reading, double range);

// The reading a pointer meter shows (current of the ammeters and the galvanometer, voltage of
// the voltmeters) and its full-scale range.
double meterReading(const ComponentRecord& meter);
double meterRange(const ComponentRecord& meter);

// Needle angle in degrees of a galvanometer, ammeter or voltmeter.
double meterNeedleAngleDeg(const ComponentRecord& meter);

// The multimeter's deflection: its reading on the selected range; on the resistance ranges
// I·Rc/E (Rc / (Rc + R) for a passive circuit), scaled by the ohm-zero knob (90 is exact, each
// 0.6 off moves full scale by 1 %); held between the stops.
double multimeterFraction(const ComponentRecord& multimeter);
// The multimeter's needle angle in radians, as stored in its fifth double.
double multimeterNeedleAngle(const ComponentRecord& multimeter);
