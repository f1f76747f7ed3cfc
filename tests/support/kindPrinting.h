#pragma once
// Kinds and tools in failure messages by their texts.
#include "model/kind.h"
#include "model/tool.h"

#include <ostream>

inline std::ostream& operator<<(std::ostream& out, Kind kind) {
    return out << kindText(kind);
}

inline std::ostream& operator<<(std::ostream& out, Tool tool) {
    return out << (tool.is(ToolType::Select) ? "(select)" : toolText(tool));
}
