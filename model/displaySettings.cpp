/*
 * Each display setting is tied to one stored-setting row holding its value name, its global,
 * whether it is stored as a flag, its default and its range. The public read, write and change
 * calls all go through that row. Reading walks the whole table in its order, while writing and
 * changing look up a single row by setting. The shaft's row also carries the blade's global as the
 * bound of its range.
 */
#include "model/displaySettings.h"

#include "model/globals.h"

#include <algorithm>

namespace {

// Pairs the public enum value with the row that the stored-settings code reads and writes.
struct DisplaySettingRow {
    DisplaySetting setting;
    StoredSetting stored;
};

// In reading order: the blade is read before the shaft that it limits.
const DisplaySettingRow kSettings[] = {
    {DisplaySetting::ManualZeroing, {"V5.5SDTL", &g_manualZeroing, true, 0, 0, 1}},
    {DisplaySetting::WireThickness, {"V5.5DXCX", &g_wireThickness, false, 2, 1, 4}},
    {DisplaySetting::RheostatLabels, {"V5.5XSBZQBS", &g_showRheostatLabels, true, 1, 0, 1}},
    {DisplaySetting::ShortFire, {"V5.5XSDLHY", &g_showShortFire, true, 1, 0, 1}},
    {DisplaySetting::HideCircuitHints, {"V5.5YCDLTS", &g_hideCircuitHints, true, 0, 0, 1}},
    {DisplaySetting::ArrowType, {"SWJLX", &g_arrowType, false, 0, 0, 1}},
    {DisplaySetting::ArrowBlade, {"SWJRC", &g_arrowBlade, false, 15, kMinArrowBlade, kMaxArrowBlade}},
    {DisplaySetting::ArrowShaft,
     {"SWJBC", &g_arrowShaft, false, 3, 1, arrowShaftLimit(kMaxArrowBlade), &g_arrowBlade}},
};

// A linear search whose result is dereferenced unchecked, so every DisplaySetting value must have
// a row in kSettings.
const StoredSetting& specOf(DisplaySetting setting) {
    return std::find_if(std::begin(kSettings), std::end(kSettings),
                        [setting](const DisplaySettingRow& s) { return s.setting == setting; })
        ->stored;
}

} // namespace

std::string_view displaySettingName(DisplaySetting setting) {
    return specOf(setting).name;
}

void readDisplaySettings() {
    for (const DisplaySettingRow& row : kSettings)
        readStoredSetting(row.stored);
}

bool writeDisplaySetting(DisplaySetting setting) {
    return writeStoredSetting(specOf(setting));
}

// Only the blade is handled apart: changeArrowBlade gets the shaft's row too, so a thinner blade
// can pull the shaft back within arrowShaftLimit and write it.
bool changeDisplaySetting(DisplaySetting setting, int value) {
    if (setting == DisplaySetting::ArrowBlade)
        return changeArrowBlade(specOf(setting), specOf(DisplaySetting::ArrowShaft), value);
    return changeStoredSetting(specOf(setting), value);
}
