/*
 * Computes the bench wire's resistance from a 1-based metal table, turns whole-centimetre lengths
 * into clip pixel offsets, and rewrites wire ends when a component's id changes. Any metal index
 * outside 1..5 gives resistivity 0, and metalWireResistance treats that as no wire.
 * clipXFromLength and baseXFromClip undo each other: both use the same rounded pixel count plus
 * kBenchClipGap.
 */
#include "area/geometry/testBenchGeometry.h"

#include "model/globals.h"
#include "text/gbk.h"
#include "text/numeric.h"

#include <array>
#include <cmath>

namespace {
struct Metal {
    std::string_view name;
    double resistivity;
};
constexpr std::array<Metal, 5> kMetals = {
    {{"镍铬合金丝", 1e-6}, {"铜镍合金丝", 5e-7}, {"铁丝", 9.78e-8}, {"铝丝", 2.83e-8}, {"铜丝", 1.75e-8}}};
} // namespace

double metalResistivity(int metal) {
    return metal >= 1 && metal <= 5 ? kMetals[metal - 1].resistivity : 0.0;
}

std::string_view metalName(int metal) {
    return metal >= 1 && metal <= 5 ? kMetals[metal - 1].name : "";
}

double metalWireResistance(int metal, double lengthCm, double diameterMm) {
    double rho = metalResistivity(metal);
    // Every table entry is nonzero, so this is reached only for indices outside 1..5.
    if (rho == 0.0) return 0.0;
    double d = diameterMm / 1000.0;
    double area = d * d * kPi / 4.0;
    if (area <= 0.0) return 0.0; // a wire without cross-section is refused by the dialog; never divide by it
    // Length goes from cm to metres and diameter from mm to metres; metal 5, 100 cm, 1 mm gives
    // 1.75e-8 / 7.854e-7 ≈ 0.0223 Ω.
    return rho * lengthCm / 100.0 / area;
}

int clipPixels(int lengthCm) {
    // 10 cm gives 58.625, which rounds to 59 pixels.
    return static_cast<int>(roundHalfAway(lengthCm * kBenchPixelsPerCm, 0));
}

int clipXFromLength(int lengthCm, int firstClipX) {
    // Length 10 and first clip at 100 gives 100 + 59 + 29 = 188; baseXFromClip(10, 188) returns
    // 100.
    return firstClipX + clipPixels(lengthCm) + kBenchClipGap;
}

int baseXFromClip(int lengthCm, int secondClipX) {
    return secondClipX - clipPixels(lengthCm) - kBenchClipGap;
}

int isSingleByteText(std::string_view text) {
    return isAsciiText(text) ? 1 : 0;
}

void renameTerminalRefs(const ComponentRecord& record, std::string_view newId) {
    const std::string up = record.id + "∧", down = record.id + "∨";
    const std::string newUp = std::string(newId) + "∧", newDown = std::string(newId) + "∨";
    // Each end is compared exactly, so terminals with other suffixes (such as "左∧") and other
    // components' terminals are left alone.
    for (auto& wire : g_wires) {
        if (wire.start == up)
            wire.start = newUp;
        else if (wire.start == down)
            wire.start = newDown;
        if (wire.end == up)
            wire.end = newUp;
        else if (wire.end == down)
            wire.end = newDown;
    }
}
