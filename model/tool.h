#pragma once
// The current tool of the experiment table or the drawing board: one of the six tools, or the
// placement of a kind. Its text ("导线", "电源", ...) is read only where text comes in (the
// boxes' buttons) and written only where it goes out.
#include "model/kind.h"

#include <optional>
#include <string>
#include <string_view>

enum class ToolType : std::uint8_t { Select, Wire, Delete, Paint, Annotation, Arrow, Place };

struct Tool {
    ToolType type = ToolType::Select;
    Kind kind = Kind::PowerSupply; // meaningful for Place only

    static constexpr Tool select() { return {}; }
    static constexpr Tool of(ToolType t) { return {t, Kind::PowerSupply}; }
    static constexpr Tool place(Kind k) { return {ToolType::Place, k}; }
    bool is(ToolType t) const { return type == t; }
    bool places(Kind k) const { return type == ToolType::Place && kind == k; }
    friend bool operator==(const Tool&, const Tool&) = default;
};

// "" select, "导线", "删除元件及导线", "染色", "注释", "箭头", or the kind's text.
std::string toolText(Tool tool);
// The tool a text names; nothing for an unknown text.
std::optional<Tool> parseTool(std::string_view text);
