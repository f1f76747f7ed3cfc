#include "area/render/tableLook.h"

#include "model/kinds.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct KindBox {
    std::string_view kind;
    std::string_view picture; // picture name, before the state suffix
    int width;
    int height;
};

// Picture boxes of the kinds (the hit boxes of the table); the supply's depend on its variant.
constexpr std::array<KindBox, 19> kBoxes = {{
    {"开关", "switch", 153, 80},
    {"双掷", "double-throw", 206, 80},
    {"电灯", "lamp", 153, 113},
    {"温变电灯", "temperature-lamp", 153, 113},
    {"电铃", "bell", 154, 121},
    {"电阻", "resistor", 150, 45},
    {"电阻箱", "resistance-box", 175, 112},
    {"变阻器", "rheostat", 210, 74},
    {"电动机", "motor", 165, 118},
    {"流计单", "galvanometer", 149, 180},
    {"流表单", "ammeter", 149, 180},
    {"流表双", "ammeter-double", 149, 180},
    {"压表单", "voltmeter", 149, 180},
    {"压表双", "voltmeter-double", 149, 180},
    {"多用表", "multimeter", 140, 251},
    {"二极管", "diode", 100, 158},
    {"接线柱", "binding-post", 99, 44},
    {"电阻测试", "test-bench", 578, 48},
    {"电热烧瓶", "flask", 120, 416},
}};

const KindBox* boxOf(std::string_view kind) {
    auto it = std::find_if(kBoxes.begin(), kBoxes.end(), [&](const KindBox& b) { return b.kind == kind; });
    return it == kBoxes.end() ? nullptr : &*it;
}

constexpr std::array<std::string_view, 6> kLampStates = {"dark", "red", "low", "bright", "dazzling", "burnt"};
constexpr std::array<std::string_view, 3> kDiodeColours = {"red", "yellow", "blue"};

PictureRef pictureByName(const std::string&) { return PictureRef{"component", 0}; }

std::string stateName(const ComponentRecord& c, const KindBox& box) {
    std::string name(box.picture);
    const std::string& k = c.kind;
    if (k == "开关") return name + (c.state1 == 1 ? "-closed" : "-open");
    if (k == "双掷") return name + "-" + std::to_string(std::clamp(c.state1, 0, 3));
    if (k == "电灯" || k == "温变电灯")
        return name + "-" + std::string(kLampStates[static_cast<std::size_t>(c.state1 >= 0 && c.state1 <= 5 ? c.state1 : 0)]);
    if (k == "电铃") return name + (c.state1 == 1 ? "-ringing" : "-still");
    if (k == "电阻") return name + (c.state1 != 0 ? "-broken" : "");
    if (k == "电动机") return name + "-frame-" + std::to_string(c.pictureNumber >= 14 && c.pictureNumber <= 17 ? c.pictureNumber : 14);
    if (k == "二极管") {
        int colour = c.d1 >= 0.5 && c.d1 < 2.5 ? static_cast<int>(c.d1 + 0.5) : 0;
        return name + "-" + std::string(kDiodeColours[static_cast<std::size_t>(colour)]) + (c.state1 == 1 ? "-lit" : "") +
               (c.state2 != 0 ? "-reversed" : "");
    }
    if (k == "电热烧瓶") return name + (c.state1 == 1 ? "-heating" : "");
    return name;
}

} // namespace

ComponentPicture componentPicture(const ComponentRecord& c) {
    ComponentPicture p;
    if (c.kind == "电源") {
        int v = c.state1;
        if (v == 0) p = {"battery-high-energy", {}, 75, 110};
        else if (v >= 1 && v <= 4) p = {"dry-cells-" + std::to_string(v), {}, 72 * v, 34};
        else if (v == 5) p = {"storage-cells-1", {}, 150, 200};
        else if (v == 6) p = {"storage-cells-2", {}, 171, 200};
        else if (v == 7) p = {"storage-cells-3", {}, 200, 200};
        else return p;
        if (c.state2 != 0) p.name += "-reversed";
    } else if (const KindBox* box = boxOf(c.kind)) {
        p = {stateName(c, *box), {}, box->width, box->height};
    } else {
        return p;
    }
    p.picture = pictureByName(p.name);
    return p;
}

Point labelPosition(const ComponentRecord& c) { return {c.x + 4, c.y + 2}; }

NeedleLook tableNeedle(const ComponentRecord& c) {
    if (c.kind == "多用表") return {{c.x + 70, c.y + 112}, 58, 0x000000};
    return {{c.x + 74, c.y + 122}, 68, 0x000000};
}

OverlayPicture rheostatSlider(const ComponentRecord& c) {
    const int trackLeft = 34, trackRight = 176; // slider centre at 0 % and 100 %
    int position = std::clamp(c.state1, 0, 100);
    int centre = trackLeft + (trackRight - trackLeft) * position / 100;
    return {"rheostat-slider", pictureByName("rheostat-slider"), c.x + centre - 12, c.y + 2, 24, 30};
}

std::array<TerminalLetter, 4> rheostatLetters(const ComponentRecord& c) {
    return {{{"A", {c.x + 4, c.y + 56}}, {"C", {c.x + 4, c.y + 4}}, {"D", {c.x + 196, c.y + 4}},
             {"B", {c.x + 196, c.y + 56}}}};
}

OverlayPicture benchClip(const ComponentRecord& c, int which) {
    int x = c.x + (which == 1 ? c.state1 : c.state2);
    return {"bench-clip", pictureByName("bench-clip"), x - 8, c.y + 4, 16, 40};
}

int benchWireColour(int metal) {
    switch (metal) {
    case 1: return 0x5A6E78; // nickel-chromium: dull grey
    case 2: return 0x7894A8; // copper-nickel: pale brass
    case 3: return 0x505050; // iron: dark grey
    case 4: return 0xC8C8C8; // aluminium: bright silver
    case 5: return 0x3070C8; // copper: reddish copper
    default: return 0x808080;
    }
}

Segment benchWire(const ComponentRecord& c) { return {{c.x + 15, c.y + 24}, {c.x + 525, c.y + 24}}; }

OverlayPicture flaskCallout(const ComponentRecord& c) {
    return {"thermometer-callout", pictureByName("thermometer-callout"), c.x + 118, c.y + 20, 90, 300};
}

Segment thermometerColumn(const ComponentRecord& c, double temperature) {
    double t = std::clamp(temperature, 0.0, 80.0);
    const int bottom = c.y + 20 + 270, top = c.y + 20 + 30; // 0 and 80 degrees
    int level = bottom - static_cast<int>((bottom - top) * t / 80.0 + 0.5);
    return {{c.x + 118 + 45, bottom + 12}, {c.x + 118 + 45, level}};
}

OverlayPicture supplyFire(const ComponentRecord& supply) {
    ComponentPicture body = componentPicture(supply);
    return {"fire", pictureByName("fire"), supply.x + body.width / 2 - 40, supply.y + body.height / 2 - 70, 80, 90};
}

ProbeLook probeLook(const ComponentRecord& m, int which) {
    Point tip = which == 1 ? m.redProbe : m.blackProbe;
    int side = which == 1 ? 1 : -1; // the red handle points up and right, the black up and left
    ProbeLook p;
    p.tip = {tip, {tip.x + side * 12, tip.y - 12}};
    p.handle = {{tip.x + side * 12, tip.y - 12}, {tip.x + side * 80, tip.y - 80}};
    p.socket = which == 1 ? Point{m.x + 100, m.y + 236} : Point{m.x + 40, m.y + 236};
    p.colour = which == 1 ? 0x0000D0 : 0x202020;
    return p;
}
