#pragma once
// What choosing a tool shows: the settings page, the canvas's pointer and the hint.
#include "model/tool.h"
#include "platform/toolCursor.h"

#include <string>
#include <string_view>

struct ToolLook {
    int page = 0; // page of the settings tab control
    ToolCursor cursor = ToolCursor::Arrow;
    std::string hint; // empty: the hint box keeps its text
};

ToolLook toolLook(Tool tool);

// The hint of the idle program, shown at start.
std::string_view usageHint();
// The hint over a colour bar, by tool.
std::string_view colourBarHint(Tool tool);
