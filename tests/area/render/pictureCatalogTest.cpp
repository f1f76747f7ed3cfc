/*
 * Tests the picture catalog: which picture number each component shows for its kind and state, and
 * that the state pictures use every number in 1..kComponentCount exactly once.
 */
#include "area/render/pictureCatalog.h"

#include "support/kindPrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {
// Only the fields componentPicture reads are set.
ComponentRecord make(Kind kind, int state1 = 0, int state2 = 0, double d1 = 0, int picture = 0) {
    ComponentRecord c;
    c.kind = kind;
    c.state1 = state1;
    c.state2 = state2;
    c.d1 = d1;
    c.pictureNumber = picture;
    return c;
}
} // namespace

// Supplies add polarity to their variant's picture, and variant 9 has none (0). An out-of-range
// lamp state or motor frame falls back to the base or first frame. The diode adds 4 per step of d1
// and 2 and 1 for its two state flags, with NaN treated as 0. The bench's d1 picks one of its
// pictures, and 9 falls back to the base.
TEST(PictureCatalog, ComponentPictureByKindAndState) {
    struct Case {
        ComponentRecord record;
        int picture;
    };
    const Case cases[] = {
        {make(Kind::PowerSupply, 0, 0), pic::kBattery},
        {make(Kind::PowerSupply, 0, 1), pic::kBattery + 1},
        {make(Kind::PowerSupply, 4, 1), 10},
        {make(Kind::PowerSupply, 5, 0), pic::kStorageCells},
        {make(Kind::PowerSupply, 7, 1), 23},
        {make(Kind::PowerSupply, 9, 0), 0},
        {make(Kind::Switch, 1), pic::kSwitchClosed},
        {make(Kind::Switch, 0), pic::kSwitchOpen},
        {make(Kind::DoubleThrow, 3), pic::kDoubleThrow + 3},
        {make(Kind::Lamp, 5), pic::kLamp + 5},
        {make(Kind::Lamp, 9), pic::kLamp},
        {make(Kind::TemperatureLamp, 4), pic::kTemperatureLamp + 4},
        {make(Kind::Bell, 1), pic::kBellRinging},
        {make(Kind::Resistor, 1), pic::kResistorBroken},
        {make(Kind::Motor, 6, 1, 0, 16), 16},
        {make(Kind::Motor, 0, 1, 0, 3), pic::kMotorFirstFrame}, // a bad frame number shows the first frame
        {make(Kind::DoubleVoltmeter), pic::kVoltmeterDouble},
        {make(Kind::Diode, 1, 1, 2), pic::kDiode + 4 * 2 + 2 + 1},
        {make(Kind::Diode, 0, 0, std::nan("")), pic::kDiode},
        {make(Kind::TestBench, 15, 200, 5), pic::kTestBench + 4},
        {make(Kind::TestBench, 15, 200, 9), pic::kTestBench},
        {make(Kind::HeatingFlask, 1), pic::kFlaskHeating},
    };
    for (const auto& c : cases)
        EXPECT_EQ(componentPicture(c.record), c.picture) << c.record.kind << " " << c.record.state1;
}

// Every picture is checked to be in range and seen only once. The final count then shows the
// numbers cover the whole table with no gaps.
TEST(PictureCatalog, StatePicturesAreDistinctAndInsideTheTable) {
    std::set<int> seen;
    auto add = [&](int n) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, pic::kComponentCount);
        EXPECT_TRUE(seen.insert(n).second) << "picture " << n << " used twice";
    };
    for (int v = 0; v <= 7; ++v)
        for (int p = 0; p <= 1; ++p)
            add(supplyPicture(v, p));
    for (int s = 0; s <= 5; ++s) {
        add(lampPicture(s, false));
        add(lampPicture(s, true));
    }
    for (int c = 0; c <= 2; ++c)
        for (int lit = 0; lit <= 1; ++lit)
            for (int p = 0; p <= 1; ++p)
                add(diodePicture(c, lit != 0, p));
    for (int m = 1; m <= 5; ++m)
        add(benchPicture(m));
    for (int f = pic::kMotorFirstFrame; f <= pic::kMotorLastFrame; ++f)
        add(f);
    for (int s = 0; s <= 3; ++s)
        add(pic::kDoubleThrow + s);
    for (int n : {pic::kSwitchOpen,    pic::kSwitchClosed,    pic::kBindingPost,        pic::kBellStill,
                  pic::kBellRinging,   pic::kResistorIntact,  pic::kResistorBroken,     pic::kResistanceBox,
                  pic::kRheostat,      pic::kRheostatSlider,  pic::kGalvanometer,       pic::kAmmeterSingle,
                  pic::kAmmeterDouble, pic::kVoltmeterSingle, pic::kVoltmeterDouble,    pic::kMultimeter,
                  pic::kRedProbe,      pic::kBlackProbe,      pic::kFirstClip,          pic::kSecondClip,
                  pic::kFlask,         pic::kFlaskHeating,    pic::kThermometerCallout, pic::kFire})
        add(n);
    EXPECT_EQ(static_cast<int>(seen.size()), pic::kComponentCount); // every number has a use
}
