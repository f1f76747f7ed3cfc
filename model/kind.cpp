#include "model/kind.h"

namespace {
constexpr std::array<std::string_view, kKindCount> kKindTexts = {
    "电源",   "开关",   "双掷",   "电灯",   "电铃",   "电阻",   "电阻箱",   "变阻器",   "电动机",   "流计单",
    "流表单", "流表双", "压表单", "压表双", "多用表", "二极管", "接线柱", "温变电灯", "电阻测试", "电热烧瓶"};
} // namespace

std::string_view kindText(Kind kind) { return kKindTexts[static_cast<std::size_t>(kind)]; }

std::optional<Kind> parseKind(std::string_view text) {
    for (std::size_t i = 0; i < kKindCount; ++i)
        if (kKindTexts[i] == text) return kAllKinds[i];
    return std::nullopt;
}
