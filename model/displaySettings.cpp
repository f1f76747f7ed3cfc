#include "model/displaySettings.h"

#include "model/globals.h"
#include "platform/services.h"
#include "text/numberText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct SettingSpec {
    DisplaySetting setting;
    std::string_view name;
    int* global;
    bool flag; // stored as "Z" / ""
    int defaultValue;
    int low;
    int high;
};

const SettingSpec kSettings[] = {
    {DisplaySetting::ManualZeroing, "V5.5SDTL", &g_manualZeroing, true, 0, 0, 1},
    {DisplaySetting::WireThickness, "V5.5DXCX", &g_wireThickness, false, 2, 1, 4},
    {DisplaySetting::RheostatLabels, "V5.5XSBZQBS", &g_showRheostatLabels, true, 1, 0, 1},
    {DisplaySetting::ShortFire, "V5.5XSDLHY", &g_showShortFire, true, 1, 0, 1},
    {DisplaySetting::HideCircuitHints, "V5.5YCDLTS", &g_hideCircuitHints, true, 0, 0, 1},
    {DisplaySetting::ArrowType, "SWJLX", &g_arrowType, false, 0, 0, 1},
    {DisplaySetting::ArrowBlade, "SWJRC", &g_arrowBlade, false, 15, 10, 30},
    {DisplaySetting::ArrowShaft, "SWJBC", &g_arrowShaft, false, 3, 1, 12}, // the blade narrows this
};

const SettingSpec& specOf(DisplaySetting setting) {
    return *std::find_if(std::begin(kSettings), std::end(kSettings),
                         [setting](const SettingSpec& s) { return s.setting == setting; });
}

int highOf(const SettingSpec& spec) {
    return spec.setting == DisplaySetting::ArrowShaft ? arrowShaftLimit(g_arrowBlade) : spec.high;
}

int fromStored(const SettingSpec& spec, const std::string& stored) {
    if (spec.flag) return stored.empty() ? 0 : 1;
    const double number = std::trunc(parseNumber(stored));
    if (number < spec.low || number > highOf(spec)) return std::min(spec.defaultValue, highOf(spec));
    return static_cast<int>(number);
}

std::string toStored(const SettingSpec& spec, int value) {
    if (spec.flag) return value ? "Z" : "";
    return std::to_string(value);
}

} // namespace

std::string_view displaySettingName(DisplaySetting setting) {
    return specOf(setting).name;
}

void readDisplaySettings() {
    // In table order: the blade is read before the shaft that it limits.
    for (const SettingSpec& spec : kSettings) {
        const auto stored = services().settings->read(spec.name);
        *spec.global = stored ? fromStored(spec, *stored) : std::min(spec.defaultValue, highOf(spec));
    }
}

bool writeDisplaySetting(DisplaySetting setting) {
    const SettingSpec& spec = specOf(setting);
    return services().settings->write(spec.name, toStored(spec, *spec.global));
}

bool changeDisplaySetting(DisplaySetting setting, int value) {
    const SettingSpec& spec = specOf(setting);
    *spec.global =
        spec.flag ? (value ? 1 : 0) : std::clamp(value, spec.low, std::max(spec.low, highOf(spec)));
    bool written = writeDisplaySetting(setting);
    if (setting == DisplaySetting::ArrowBlade && g_arrowShaft > arrowShaftLimit(g_arrowBlade)) {
        g_arrowShaft = arrowShaftLimit(g_arrowBlade);
        written = writeDisplaySetting(DisplaySetting::ArrowShaft) && written;
    }
    return written;
}
