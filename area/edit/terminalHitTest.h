#pragma once
// The terminals of the table's components under a canvas point, read from the geometry table
// the renderer draws by.
#include "model/point.h"

#include <optional>
#include <string>
#include <string_view>

// 1 when (x, y) lies on a terminal of g_components[index], else 0. On a hit: the terminal text,
// the anchor where a wire ends and, for "流表双" and "压表双", which terminal it is (0 the common
// terminal, 1 the first and 2 the second positive terminal; 0 for every other kind).
int hitTestTerminal(int index, int x, int y, std::string& terminal, int& anchorX, int& anchorY,
                    int& terminalNumber);

// The component id of a terminal text: without its mark and without any "左" or "右".
std::string componentNameOfTerminal(std::string_view terminal);

struct TerminalHit {
    int component = 0; // 1-based index in g_components
    std::string text;
    Point anchor;
    int number = 0; // double-range meters: 0 common, 1 first, 2 second positive terminal
};
// The first component, in list order, with a terminal under the point.
std::optional<TerminalHit> terminalUnderPoint(int x, int y);
