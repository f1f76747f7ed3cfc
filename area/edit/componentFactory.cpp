#include "area/edit/componentFactory.h"

#include "area/geometry/testBenchGeometry.h"
#include "model/kinds.h"

#include <algorithm>
#include <array>

namespace {

struct KindDefaults {
    std::string_view kind;
    std::string_view labelPrefix;
    int boardSymbol;
    int state1;
    int state2;
    double d1, d2, d3, d4, d5;
    int hidden;
    int picture;
};

// Chosen so that a supply, a switch and a lamp placed straight from the box make a working,
// brightly lit circuit, and the meters' ranges suit it (6 V across 10 ohm is 0.6 A).
constexpr double kMeterRest = 230.8; // needle rest angle of the table's meters, degrees
constexpr double kMultimeterZero = 225.0;
constexpr double kOhmKnobZeroed = 90.0;
constexpr int kBenchFirstClip = 15;    // relative to the bench's left edge
constexpr double kBenchLength = 50.0;  // cm
constexpr double kBenchDiameter = 0.5; // mm

constexpr std::array<KindDefaults, 20> kDefaults = {{
    //  kind        prefix board s1  s2  d1             d2     d3     d4    d5    hide pic
    {"电源", "", 1, 0, 0, 6.0, 0.0, 0.0, 0.0, 0.0, 0, 0},
    {"开关", "S", 5, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0},
    {"双掷", "S", 9, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0},
    {"电灯", "L", 21, 0, 0, 0.0, 10.0, 0.0, 6.0, 0.0, 0, 0},
    {"温变电灯", "L", 0, 0, 0, 0.0, 10.0, 0.0, 6.0, 10.0, 0, 0},
    {"电铃", "B", 23, 0, 0, 0.0, 10.0, 0.0, 6.0, 0.0, 0, 0},
    {"电阻", "R", 25, 0, 0, 0.0, 10.0, 0.0, 0.0, 0.0, 0, 0},
    {"电阻箱", "R", 27, 0, 0, 0.0, 10.0, 0.0, 0.0, 0.0, 0, 0},
    {"变阻器", "R", 29, 50, 0, 0.0, 20.0, 0.0, 0.0, 0.0, 0, 0},
    {"电动机", "M", 33, 0, 1, 0.0, 12.0, 0.0, 6.0, 3.0, 0, 14},
    {"流计单", "G", 35, 0, 1, kMeterRest, 0.0, 0.003, 0.0, 0.0, 0, 0},
    {"流表单", "A", 0, 0, 1, kMeterRest, 0.0, 1.0, 0.0, 0.0, 0, 0},
    {"流表双", "A", 39, 0, 1, kMeterRest, 0.0, 3.0, 0.0, 0.0, 0, 0},
    {"压表单", "V", 0, 0, 1, kMeterRest, 0.0, 0.0, 10.0, 0.0, 0, 0},
    {"压表双", "V", 43, 0, 1, kMeterRest, 0.0, 0.0, 15.0, 0.0, 0, 0},
    {"多用表", "MM", 0, 1, 1, kMultimeterZero, kOhmKnobZeroed, 0.0, 0.0, 0.0, 0, 0},
    {"二极管", "D", 47, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0},
    {"接线柱", "P", 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0},
    {"电阻测试", "R", 0, kBenchFirstClip, 0, 1.0, 0.0, kBenchDiameter, kBenchLength, 0.0, 1, 0},
    {"电热烧瓶", "R", 0, 0, 0, 0.0, 5.0, 0.0, 0.0, 20.0, 0, 0},
}};

const KindDefaults* defaultsOf(std::string_view kind) {
    auto it = std::find_if(kDefaults.begin(), kDefaults.end(),
                           [&](const KindDefaults& d) { return d.kind == kind; });
    return it == kDefaults.end() ? nullptr : &*it;
}

// The number a label carries after the prefix, or -1 when the rest is not all digits.
long labelNumber(std::string_view label, std::string_view prefix) {
    if (prefix.empty() || label.size() <= prefix.size() || label.substr(0, prefix.size()) != prefix)
        return -1;
    long n = 0;
    for (char c : label.substr(prefix.size())) {
        if (c < '0' || c > '9' || n > 100000000) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

std::string_view labelPrefixOfKind(std::string_view kind) {
    const auto* d = defaultsOf(kind);
    return d ? d->labelPrefix : std::string_view();
}

int initialBoardSymbol(std::string_view kind) {
    const auto* d = defaultsOf(kind);
    return d ? d->boardSymbol : 0;
}

std::string nextLabelForKind(std::string_view kind, const OneBased<ComponentRecord>& components) {
    if (kind == "电源") return "电源";
    std::string_view prefix = labelPrefixOfKind(kind);
    if (prefix.empty()) return std::string(kind);
    long largest = 0;
    for (const auto& c : components)
        largest = std::max(largest, labelNumber(c.label, prefix));
    return std::string(prefix) + std::to_string(largest + 1);
}

void initComponentRecord(std::string_view kind, const OneBased<ComponentRecord>& components, int mode,
                         int number, int x, int y, ComponentRecord& record) {
    record = ComponentRecord{};
    record.kind = std::string(kind);
    record.id = (mode == kFactoryBoardMode ? boardIdBase(kind) : experimentIdBase(kind, true)) +
                std::to_string(number);
    record.x = x;
    record.y = y;
    record.label = nextLabelForKind(kind, components);
    record.labelFlag = isSingleByteText(record.label);
    const auto* d = defaultsOf(kind);
    if (!d) return;
    record.state1 = d->state1;
    record.state2 = d->state2;
    record.d1 = d->d1;
    record.d2 = d->d2;
    record.d3 = d->d3;
    record.d4 = d->d4;
    record.d5 = d->d5;
    record.hiddenValues = d->hidden;
    record.pictureNumber = mode == kFactoryBoardMode ? d->boardSymbol : d->picture;
    if (kind == "电动机") record.d2 = record.d4 * record.d4 / record.d5;
    if (kind == "电阻测试") {
        int length = static_cast<int>(record.d4);
        record.state2 = clipXFromLength(length, record.state1);
        record.d2 = metalWireResistance(static_cast<int>(record.d1), record.d4, record.d3);
    }
    if (kind == "多用表") {
        // Probe tips rest below the meter, their handles pointing away from its body.
        record.redProbe = {x + 110, y + 320};
        record.blackProbe = {x + 30, y + 320};
    }
}
