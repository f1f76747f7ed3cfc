/*
 * Maps tools to and from their texts: the six fixed tools through kToolTexts, and placements
 * through the kind's text.
 */
#include "model/tool.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<ToolType, std::string_view>, 6> kToolTexts = {{
    {ToolType::Select, ""},
    {ToolType::Wire, "导线"},
    {ToolType::Delete, "删除元件及导线"},
    {ToolType::Paint, "染色"},
    {ToolType::Annotation, "注释"},
    {ToolType::Arrow, "箭头"},
}};
} // namespace

std::string toolText(Tool tool) {
    if (tool.type == ToolType::Place) return std::string(kindText(tool.kind));
    for (const auto& [type, text] : kToolTexts)
        if (type == tool.type) return std::string(text);
    return {};
}

// Fixed texts are tried before kind texts, and an empty text yields Select, whose text is "".
std::optional<Tool> parseTool(std::string_view text) {
    for (const auto& [type, t] : kToolTexts)
        if (t == text) return Tool::of(type);
    if (auto kind = parseKind(text)) return Tool::place(*kind);
    return std::nullopt;
}
