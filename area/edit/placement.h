#pragma once
// Placing a component of the current kind on the table.
#include "model/kind.h"

#include <optional>
#include <string>

// The message that refuses a second power supply, multimeter, diode or temperature-dependent
// lamp; nullopt when the kind may be placed.
std::optional<std::string> placementRefusal(Kind kind);

// A press with a component kind as the tool: on an existing component it selects that one and
// switches to the select tool; otherwise a new component, centred on the point, is appended with
// the kind's defaults, redrawn and selected (not solved). A refused kind gets its message and
// nothing changes. Returns the index of the new component, 0 when none was placed.
int placeComponent(Kind kind, int x, int y);
