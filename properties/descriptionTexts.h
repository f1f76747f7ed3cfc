#pragma once
// The settings panel's description text of each kind ("元件说明标签").
#include "model/kind.h"

#include <optional>
#include <string_view>

// The description of a kind in a state: the supply by its variant (0, 1..4, 5..7), the
// double-range meters by the positive terminal in use (0, 1, 2). nullopt when the kind or the
// state has none (the label then keeps its text).
std::optional<std::string_view> descriptionText(Kind kind, int state1);
