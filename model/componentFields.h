#pragma once
// The generic fields of a component record (state1, state2, d1..d5) by what they mean for a kind;
// docs/model.md has the table. Each accessor gives the field itself, writable through a record
// and read-only through a const one. Only the document reader and writer, which carry the record
// as it is stored, use the raw fields.
#include "model/records.h"

#include <concepts>
#include <type_traits>

template <class R>
concept ComponentRef = std::same_as<std::remove_const_t<R>, ComponentRecord>;

// ---- Shared by several kinds ----
// Ohms: a part's resistance; the internal resistance of a supply or a meter (0: none, ideal); the
// rheostat's whole track; derived for the motor (V²/P) and the test bench (from its wire).
template <ComponentRef R> constexpr auto& resistanceOhms(R& c) {
    return c.d2;
}
// Rated voltage of a lamp, a temperature lamp, a bell or a motor.
template <ComponentRef R> constexpr auto& ratedVolts(R& c) {
    return c.d4;
}
// Polarity 0/1 of the supply ("┼"/"─" on the left or in front) and the diode (anode left/right).
template <ComponentRef R> constexpr auto& polarity(R& c) {
    return c.state2;
}
// Frame 1..10 of the zero screw of a pointer meter or the multimeter.
template <ComponentRef R> constexpr auto& zeroScrewFrame(R& c) {
    return c.state2;
}

// ---- Power supply ----
// 0 high-energy battery, 1..4 dry cells, 5..7 storage cells (n - 4 of them).
template <ComponentRef R> constexpr auto& supplyVariant(R& c) {
    return c.state1;
}
// The high-energy battery's voltage as set; the cells' voltage follows their count.
template <ComponentRef R> constexpr auto& supplySetVolts(R& c) {
    return c.d1;
}

// ---- Switches ----
// The switch: 0 open, 1 closed.
template <ComponentRef R> constexpr auto& switchClosed(R& c) {
    return c.state1;
}
// The double-throw switch: 0/1 left throw, 2/3 right throw (1 and 3 closed).
template <ComponentRef R> constexpr auto& throwPosition(R& c) {
    return c.state1;
}

// ---- Lamps, bell, resistor, rheostat ----
// Lamps: 0 dark, 1 red filament, 2 low, 3 bright, 4 dazzling; 5 burnt out.
template <ComponentRef R> constexpr auto& lampState(R& c) {
    return c.state1;
}
// The temperature lamp's resistance when cold (its resistance in use is resistanceOhms).
template <ComponentRef R> constexpr auto& lampBaseOhms(R& c) {
    return c.d5;
}
// The bell: 1 while ringing.
template <ComponentRef R> constexpr auto& bellRinging(R& c) {
    return c.state1;
}
// The resistor: 0 intact, else broken.
template <ComponentRef R> constexpr auto& resistorBroken(R& c) {
    return c.state1;
}
// The rheostat's slider, percent of the track from its left end.
template <ComponentRef R> constexpr auto& sliderPercent(R& c) {
    return c.state1;
}

// ---- Motor ----
// Timer ticks per picture frame: 6 slow, 3 middle, 1 fast; 0 standing.
template <ComponentRef R> constexpr auto& motorSpeed(R& c) {
    return c.state1;
}
// Turning direction 1 or 2.
template <ComponentRef R> constexpr auto& motorTurning(R& c) {
    return c.state2;
}
// Ticks counted towards the next frame.
template <ComponentRef R> constexpr auto& motorTickCount(R& c) {
    return c.d1;
}
// Rated power in watts.
template <ComponentRef R> constexpr auto& ratedWatts(R& c) {
    return c.d5;
}

// ---- Pointer meters (galvanometer, ammeters, voltmeters) ----
// A double-range meter's positive terminal in use: 0 none, 1 the first, 2 the second.
template <ComponentRef R> constexpr auto& positiveInUse(R& c) {
    return c.state1;
}
// The needle's rest angle in degrees (off zero until the meter is zeroed).
template <ComponentRef R> constexpr auto& needleRest(R& c) {
    return c.d1;
}
// Full scale of a galvanometer or an ammeter, amperes.
template <ComponentRef R> constexpr auto& currentRange(R& c) {
    return c.d3;
}
// Full scale of a voltmeter, volts.
template <ComponentRef R> constexpr auto& voltageRange(R& c) {
    return c.d4;
}

// ---- Multimeter ----
// The selector's position 1..20.
template <ComponentRef R> constexpr auto& selectorPosition(R& c) {
    return c.state1;
}
// Where the mechanical zero screw puts the resting needle, degrees 219..231.
template <ComponentRef R> constexpr auto& mechanicalZero(R& c) {
    return c.d1;
}
// The ohm-zero knob 84..96, 90 when zeroed.
template <ComponentRef R> constexpr auto& ohmZeroKnob(R& c) {
    return c.d2;
}
// The needle's angle in radians.
template <ComponentRef R> constexpr auto& multimeterNeedle(R& c) {
    return c.d5;
}

// ---- Diode ----
// 1 while current makes it shine.
template <ComponentRef R> constexpr auto& diodeLit(R& c) {
    return c.state1;
}
// 0 red, 1 yellow, 2 blue.
template <ComponentRef R> constexpr auto& diodeColour(R& c) {
    return c.d1;
}

// ---- Test bench ----
// x of the ∧ clip and of the ∨ clip, pixels from the bench's left edge.
template <ComponentRef R> constexpr auto& firstClipX(R& c) {
    return c.state1;
}
template <ComponentRef R> constexpr auto& secondClipX(R& c) {
    return c.state2;
}
// The wire's metal 1..5, diameter in millimetres and length in centimetres.
template <ComponentRef R> constexpr auto& benchMetal(R& c) {
    return c.d1;
}
template <ComponentRef R> constexpr auto& wireDiameterMm(R& c) {
    return c.d3;
}
template <ComponentRef R> constexpr auto& wireLengthCm(R& c) {
    return c.d4;
}

// ---- Heating flask ----
// 1 while heating.
template <ComponentRef R> constexpr auto& flaskHeating(R& c) {
    return c.state1;
}
// 1 while the thermometer's enlarged callout shows.
template <ComponentRef R> constexpr auto& calloutShown(R& c) {
    return c.state2;
}
// The paraffin's temperature, °C.
template <ComponentRef R> constexpr auto& flaskCelsius(R& c) {
    return c.d5;
}

// ---- On the drawing board ----
// The state a board symbol shows, set from its code: switchClosed of a switch, throwPosition of a
// double-throw switch, 0 for the other kinds.
template <ComponentRef R> constexpr auto& boardSymbolState(R& c) {
    return c.state1;
}
