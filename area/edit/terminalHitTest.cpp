/*
 * Finds terminals under a canvas point from the geometry table, and turns a terminal text back
 * into its component id. hitTestTerminal asks one component, while terminalUnderPoint asks each in
 * list order and stops at the first hit.
 */
#include "area/edit/terminalHitTest.h"

#include "area/geometry/componentGeometry.h"
#include "model/globals.h"
#include "text/gbk.h"

int hitTestTerminal(int index, int x, int y, std::string& terminal, int& anchorX, int& anchorY,
                    int& terminalNumber) {
    if (!g_components.valid(index)) return 0;
    const auto hit = terminalAt(g_components.at(index), x, y);
    if (!hit) return 0;
    terminal = hit->text;
    anchorX = hit->anchor.x;
    anchorY = hit->anchor.y;
    terminalNumber = hit->positive;
    return 1;
}

std::string componentNameOfTerminal(std::string_view terminal) {
    // Cuts off the trailing mark, then erases every "左" and "右", so both halves of a component
    // give the same id.
    std::string name = dropLastGbkBytes(terminal, 2);
    for (std::string_view half : {"左", "右"})
        for (auto at = name.find(half); at != std::string::npos; at = name.find(half))
            name.erase(at, half.size());
    return name;
}

std::optional<TerminalHit> terminalUnderPoint(int x, int y) {
    for (int i = 1; i <= g_components.count(); ++i) {
        TerminalHit hit;
        // The index is set before the test so that a returned hit names its component.
        hit.component = i;
        if (hitTestTerminal(i, x, y, hit.text, hit.anchor.x, hit.anchor.y, hit.number)) return hit;
    }
    return std::nullopt;
}
