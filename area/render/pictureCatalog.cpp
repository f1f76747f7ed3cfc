#include "area/render/pictureCatalog.h"

#include <algorithm>
#include <cmath>

namespace {
// A double field used as a small index; anything that is not a plain small number gives -1.
int asIndex(double v) {
    return std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(v) : -1;
}
} // namespace

int supplyPicture(int variant, int polarity) {
    const int p = polarity != 0 ? 1 : 0;
    if (variant == 0) return pic::kBattery + p;
    if (variant >= 1 && variant <= 4) return pic::kDryCells + 2 * (variant - 1) + p;
    if (variant >= 5 && variant <= 7) return pic::kStorageCells + 2 * (variant - 5) + p;
    return 0;
}

int lampPicture(int state, bool temperatureLamp) {
    if (state < 0 || state > 5) state = 0;
    return (temperatureLamp ? pic::kTemperatureLamp : pic::kLamp) + state;
}

int diodePicture(int colour, bool lit, int polarity) {
    if (colour < 0 || colour > 2) colour = 0;
    return pic::kDiode + 4 * colour + (lit ? 2 : 0) + (polarity != 0 ? 1 : 0);
}

int benchPicture(int metal) {
    if (metal < 1 || metal > 5) metal = 1;
    return pic::kTestBench + metal - 1;
}

int meterPicture(std::string_view kind) {
    if (kind == "流计单") return pic::kGalvanometer;
    if (kind == "流表单") return pic::kAmmeterSingle;
    if (kind == "流表双") return pic::kAmmeterDouble;
    if (kind == "压表单") return pic::kVoltmeterSingle;
    if (kind == "压表双") return pic::kVoltmeterDouble;
    return 0;
}

int componentPicture(const ComponentRecord& c) {
    const std::string_view k = c.kind;
    if (k == "电源") return supplyPicture(c.state1, c.state2);
    if (k == "开关") return c.state1 == 1 ? pic::kSwitchClosed : pic::kSwitchOpen;
    if (k == "双掷") return pic::kDoubleThrow + std::clamp(c.state1, 0, 3);
    if (k == "电灯" || k == "温变电灯") return lampPicture(c.state1, k == "温变电灯");
    if (k == "电铃") return c.state1 == 1 ? pic::kBellRinging : pic::kBellStill;
    if (k == "电阻") return c.state1 == 0 ? pic::kResistorIntact : pic::kResistorBroken;
    if (k == "电阻箱") return pic::kResistanceBox;
    if (k == "变阻器") return pic::kRheostat;
    if (k == "电动机")
        return c.pictureNumber >= pic::kMotorFirstFrame && c.pictureNumber <= pic::kMotorLastFrame
                   ? c.pictureNumber
                   : pic::kMotorFirstFrame;
    if (int meter = meterPicture(k)) return meter;
    if (k == "多用表") return pic::kMultimeter;
    if (k == "二极管") return diodePicture(asIndex(c.d1), c.state1 != 0, c.state2);
    if (k == "接线柱") return pic::kBindingPost;
    if (k == "电阻测试") return benchPicture(asIndex(c.d1));
    if (k == "电热烧瓶") return c.state1 == 1 ? pic::kFlaskHeating : pic::kFlask;
    return 0;
}
