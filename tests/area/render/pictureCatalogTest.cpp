#include "area/render/pictureCatalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {
ComponentRecord make(std::string_view kind, int state1 = 0, int state2 = 0, double d1 = 0, int picture = 0) {
    ComponentRecord c;
    c.kind = std::string(kind);
    c.state1 = state1;
    c.state2 = state2;
    c.d1 = d1;
    c.pictureNumber = picture;
    return c;
}
} // namespace

TEST(PictureCatalog, ComponentPictureByKindAndState) {
    struct Case {
        ComponentRecord record;
        int picture;
    };
    const Case cases[] = {
        {make("电源", 0, 0), pic::kBattery},
        {make("电源", 0, 1), pic::kBattery + 1},
        {make("电源", 4, 1), 10},
        {make("电源", 5, 0), pic::kStorageCells},
        {make("电源", 7, 1), 23},
        {make("电源", 9, 0), 0},
        {make("开关", 1), pic::kSwitchClosed},
        {make("开关", 0), pic::kSwitchOpen},
        {make("双掷", 3), pic::kDoubleThrow + 3},
        {make("电灯", 5), pic::kLamp + 5},
        {make("电灯", 9), pic::kLamp},
        {make("温变电灯", 4), pic::kTemperatureLamp + 4},
        {make("电铃", 1), pic::kBellRinging},
        {make("电阻", 1), pic::kResistorBroken},
        {make("电动机", 6, 1, 0, 16), 16},
        {make("电动机", 0, 1, 0, 3), pic::kMotorFirstFrame}, // a bad frame number shows the first frame
        {make("压表双"), pic::kVoltmeterDouble},
        {make("二极管", 1, 1, 2), pic::kDiode + 4 * 2 + 2 + 1},
        {make("二极管", 0, 0, std::nan("")), pic::kDiode},
        {make("电阻测试", 15, 200, 5), pic::kTestBench + 4},
        {make("电阻测试", 15, 200, 9), pic::kTestBench},
        {make("电热烧瓶", 1), pic::kFlaskHeating},
        {make("注释"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(componentPicture(c.record), c.picture) << c.record.kind << " " << c.record.state1;
}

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
