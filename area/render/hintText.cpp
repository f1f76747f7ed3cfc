/*
 * Builds the hint box's text: the solver status is joined with one reading per meter, a hint
 * prefix is added unless a prefix already appears, and the whole hint is swapped for a notice
 * while circuit hints are hidden. readingText rounds readings to about four significant digits.
 */
#include "area/render/hintText.h"

#include "model/componentFields.h"
#include "model/kinds.h"
#include "solver/multimeterRanges.h"
#include "text/numberText.h"
#include "text/numeric.h"

#include <cmath>

namespace {
bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
} // namespace

std::string buildCircuitHint(std::string_view status, const std::vector<std::string>& meterTexts) {
    std::string hint(status);
    for (const auto& meter : meterTexts) {
        // The two-space separator goes only between non-empty parts, so an empty status lets the
        // first meter text start the hint.
        if (!hint.empty()) hint += "  ";
        hint += meter;
    }
    // The prefixes are searched anywhere in the hint, not only at its start.
    if (!contains(hint, kHintPrefix) && !contains(hint, kErrorPrefix)) hint = std::string(kHintPrefix) + hint;
    return hint;
}

std::string applyHiddenHints(const std::string& hint, int hidden) {
    if (hidden != 1) return hint;
    for (std::string_view word : {"回路", "畅通", "短接"})
        if (contains(hint, word)) return std::string(kHiddenHintsText);
    return hint;
}

std::string readingText(double value) {
    // Sentinels are handled before log10, which an infinite value would break.
    if (isSentinel(value)) return value < 0 ? "-∞" : "∞";
    // Zero returns early, since log10(0) is not finite.
    if (nearlyEqual(value, 0.0)) return "0";
    int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // 0.025 gives magnitude -2 and 5 decimals; 1234.5 gives 0 decimals and reads 1235. 56789 would
    // need -1 decimals, which are held to 0, so it keeps all five digits.
    int decimals = 3 - magnitude;
    return formatNumber(roundHalfAway(value, decimals < 0 ? 0 : decimals));
}

std::vector<std::string> meterReadingTexts(const std::vector<ComponentRecord>& components) {
    std::vector<std::string> texts;
    for (const auto& c : components) {
        if (isAmmeterKind(c.kind)) {
            texts.push_back(c.label + "示数：" + readingText(c.current) + "A");
        } else if (isVoltmeterKind(c.kind)) {
            texts.push_back(c.label + "示数：" + readingText(c.voltage) + "V");
        } else if (c.kind == Kind::Multimeter) {
            const MultimeterRange& range = multimeterRange(selectorPosition(c));
            switch (range.function) {
            // A multimeter switched off adds no text at all.
            case MultimeterFunction::Off:
                break;
            case MultimeterFunction::Resistance:
                texts.push_back(c.label + "示数：" + readingText(c.resistance) + "Ω");
                break;
            case MultimeterFunction::Voltage:
                texts.push_back(c.label + "示数：" + readingText(c.voltage) + "V");
                break;
            case MultimeterFunction::Current:
                texts.push_back(c.label + "示数：" + readingText(c.current) + "A");
                break;
            }
        }
    }
    return texts;
}
