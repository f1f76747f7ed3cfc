/*
 * Converts between a setting's global int and its stored text, keeping numbers within low..high. A
 * shaft's high is recomputed from its blade's current global each time.
 */
#include "model/storedSettings.h"

#include "platform/services.h"
#include "text/numberText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

int highOf(const StoredSetting& s) {
    // For example, a blade of 15 gives a shaft limit of 15 / 2 - 3 = 4.
    return s.bladeOfShaft ? arrowShaftLimit(*s.bladeOfShaft) : s.high;
}

int defaultOf(const StoredSetting& s) {
    // The default is capped too: a blade of 10 allows only 2, even when the default is larger.
    return std::min(s.defaultValue, highOf(s));
}

int fromStored(const StoredSetting& s, const std::string& stored) {
    if (s.flag) return stored.empty() ? 0 : 1;
    const double number = std::trunc(parseNumber(stored));
    // Truncation comes first, so "2.9" reads as 2; a value out of range falls back to the default
    // rather than being clamped.
    if (number < s.low || number > highOf(s)) return defaultOf(s);
    return static_cast<int>(number);
}

std::string toStored(const StoredSetting& s, int value) {
    if (s.flag) return value ? "Z" : "";
    return std::to_string(value);
}

} // namespace

void readStoredSetting(const StoredSetting& setting) {
    const auto stored = services().settings->read(setting.name);
    *setting.global = stored ? fromStored(setting, *stored) : defaultOf(setting);
}

bool writeStoredSetting(const StoredSetting& setting) {
    return services().settings->write(setting.name, toStored(setting, *setting.global));
}

bool changeStoredSetting(const StoredSetting& setting, int value) {
    *setting.global = setting.flag ? (value ? 1 : 0)
                                   : std::clamp(value, setting.low, std::max(setting.low, highOf(setting)));
    return writeStoredSetting(setting);
}

bool changeArrowBlade(const StoredSetting& blade, const StoredSetting& shaft, int value) {
    bool written = changeStoredSetting(blade, value);
    // The shaft call comes before && so it runs even if the blade write failed; a blade set to 12
    // allows 3, so a shaft of 5 becomes 3.
    if (*shaft.global > highOf(shaft)) written = changeStoredSetting(shaft, highOf(shaft)) && written;
    return written;
}
