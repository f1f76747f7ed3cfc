#pragma once
// Whether wires reach a terminal or a component, as the panel's locks ask.
#include <string_view>

// 1 when the start or the end of some wire of g_wires is exactly the terminal text.
int isTerminalWired(std::string_view terminal);
// True when some wire end of g_wires, without its last mark, is the component id (the halves of
// a rheostat or double-throw switch keep "左"/"右", so they never count here).
bool componentHasWire(std::string_view componentId);
