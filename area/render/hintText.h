#pragma once
// The text of the hint box after a solve: the circuit status, the meter readings, and the
// rule that hides circuit hints while the user asked for that.
#include "model/records.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kHintPrefix = "提示：";
inline constexpr std::string_view kErrorPrefix = "错误：";
inline constexpr std::string_view kHiddenHintsText = "已隐藏电路提示，双击提示栏恢复显示。";

// The status followed by the meter texts; "提示：" goes in front when neither "提示：" nor
// "错误：" occurs in the result.
std::string buildCircuitHint(std::string_view status, const std::vector<std::string>& meterTexts);

// While circuit hints are hidden, a hint about the circuit ("回路", "畅通", "短接") is replaced
// by the notice of how to show them again; other hints pass unchanged.
std::string applyHiddenHints(const std::string& hint, int hidden);

// One reading text per meter of the experiment in collection order (galvanometer, ammeters,
// voltmeters, and the multimeter when it is switched on), such as "A1示数：0.25A".
std::vector<std::string> meterReadingTexts(const std::vector<ComponentRecord>& components);

// A reading as the hint shows it: four significant digits, "∞" for the infinite sentinel.
std::string readingText(double value);
