/*
 * Turns a component's kind and state fields into a number in the component picture table. Each
 * family has a helper that adds a state offset to the family's first number and replaces
 * out-of-range states with a default. The dispatcher reads the state fields and calls the helper
 * for the kind. Double fields used as indices pass through a guard first.
 */
#include "area/render/pictureCatalog.h"

#include "model/componentFields.h"

#include <algorithm>
#include <cmath>

namespace {
// A double field used as a small index; anything that is not a plain small number gives -1.
int asIndex(double v) {
    // NaN, infinity or a magnitude of 1e6 or more become −1, which the helpers then replace with
    // their default; other values truncate toward zero, so 1.9 gives 1.
    return std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(v) : -1;
}
} // namespace

int supplyPicture(int variant, int polarity) {
    // Any non-zero polarity counts as 1.
    const int p = polarity != 0 ? 1 : 0;
    if (variant == 0) return pic::kBattery + p;
    // Example: 3 dry cells with polarity 1 give 3 + 2·2 + 1 = 8.
    if (variant >= 1 && variant <= 4) return pic::kDryCells + 2 * (variant - 1) + p;
    // Example: 2 storage cells with polarity 0 give 18 + 2·1 = 20.
    if (variant >= 5 && variant <= 7) return pic::kStorageCells + 2 * (variant - 5) + p;
    return 0;
}

int lampPicture(int state, bool temperatureLamp) {
    // An unknown state shows state 0, the dark lamp.
    if (state < 0 || state > 5) state = 0;
    return (temperatureLamp ? pic::kTemperatureLamp : pic::kLamp) + state;
}

int diodePicture(int colour, bool lit, int polarity) {
    if (colour < 0 || colour > 2) colour = 0;
    // Example: colour 2, lit, polarity 1 gives 55 + 8 + 2 + 1 = 66; a bad colour shows red.
    return pic::kDiode + 4 * colour + (lit ? 2 : 0) + (polarity != 0 ? 1 : 0);
}

int benchPicture(int metal) {
    // Example: metal 5 gives 71; a bad metal shows metal 1.
    if (metal < 1 || metal > 5) metal = 1;
    return pic::kTestBench + metal - 1;
}

int meterPicture(Kind kind) {
    switch (kind) {
    case Kind::Galvanometer:
        return pic::kGalvanometer;
    case Kind::Ammeter:
        return pic::kAmmeterSingle;
    case Kind::DoubleAmmeter:
        return pic::kAmmeterDouble;
    case Kind::Voltmeter:
        return pic::kVoltmeterSingle;
    case Kind::DoubleVoltmeter:
        return pic::kVoltmeterDouble;
    default: // not a pointer meter
        return 0;
    }
}

int componentPicture(const ComponentRecord& c) {
    switch (c.kind) {
    case Kind::PowerSupply:
        return supplyPicture(supplyVariant(c), polarity(c));
    case Kind::Switch:
        // Only a value of exactly 1 counts as closed; the bell and flask below use the same test.
        return switchClosed(c) == 1 ? pic::kSwitchClosed : pic::kSwitchOpen;
    case Kind::DoubleThrow:
        // Throw states below 0 show state 0 and above 3 show state 3.
        return pic::kDoubleThrow + std::clamp(throwPosition(c), 0, 3);
    case Kind::Lamp:
    case Kind::TemperatureLamp:
        return lampPicture(lampState(c), c.kind == Kind::TemperatureLamp);
    case Kind::Bell:
        return bellRinging(c) == 1 ? pic::kBellRinging : pic::kBellStill;
    case Kind::Resistor:
        // Only a value of exactly 0 is intact; any other value shows the broken resistor.
        return resistorBroken(c) == 0 ? pic::kResistorIntact : pic::kResistorBroken;
    case Kind::ResistanceBox:
        return pic::kResistanceBox;
    case Kind::Rheostat:
        return pic::kRheostat;
    case Kind::Motor:
        // The motor keeps its stored frame while it lies within 14..17; any other value shows the
        // first frame.
        return c.pictureNumber >= pic::kMotorFirstFrame && c.pictureNumber <= pic::kMotorLastFrame
                   ? c.pictureNumber
                   : pic::kMotorFirstFrame;
    case Kind::Galvanometer:
    case Kind::Ammeter:
    case Kind::DoubleAmmeter:
    case Kind::Voltmeter:
    case Kind::DoubleVoltmeter:
        return meterPicture(c.kind);
    case Kind::Multimeter:
        return pic::kMultimeter;
    case Kind::Diode:
        return diodePicture(asIndex(diodeColour(c)), diodeLit(c) != 0, polarity(c));
    case Kind::BindingPost:
        return pic::kBindingPost;
    case Kind::TestBench:
        return benchPicture(asIndex(benchMetal(c)));
    case Kind::HeatingFlask:
        return flaskHeating(c) == 1 ? pic::kFlaskHeating : pic::kFlask;
    }
    // Reached only by a kind value that no case names.
    return 0;
}
