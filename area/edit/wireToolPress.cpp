#include "area/edit/canvasHandlers.h"
#include "area/edit/doubleRangeMeters.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/probes.h"
#include "area/edit/terminalHitTest.h"
#include "area/edit/wireEdits.h"
#include "model/globals.h"
#include "platform/services.h"

namespace {

// The positive terminal (1 or 2) of a double-range meter the hit is on, else 0.
int positiveOf(const TerminalHit& hit) {
    return isDoubleRangeMeter(g_components.at(hit.component)) ? hit.number : 0;
}

ComponentRecord* meterOf(const std::string& terminal) {
    const std::string id = componentNameOfTerminal(terminal);
    for (auto& c : g_components)
        if (c.id == id) return &c;
    return nullptr;
}

// The wire being made starts on a positive terminal of a double-range meter: the meter takes its range.
void claimStartTerminal() {
    if (g_wireStartPositive != 0)
        if (ComponentRecord* meter = meterOf(g_wireStartTerminal))
            usePositiveTerminal(*meter, g_wireStartPositive);
    g_wireStartPositive = 0;
}

void startWire(const TerminalHit& hit) {
    const int positive = positiveOf(hit);
    if (positive != 0 && !positiveTerminalFree(g_components.at(hit.component), positive)) return;
    g_drawingWire = 1;
    g_wireStartTerminal = hit.text;
    g_wireStartPositive = positive;
    g_wireInProgressPoints = {hit.anchor};
    redrawTable();
}

// The pointer's last points lie on the terminal, some of them past its anchor: the wire runs to
// the anchor from where it reached the terminal, never past it and back.
void dropPointsOnTerminal(const TerminalHit& hit) {
    std::vector<Point>& points = g_wireInProgressPoints;
    std::string text;
    int ax = 0, ay = 0, number = 0;
    while (points.size() > 1 &&
           hitTestTerminal(hit.component, points.back().x, points.back().y, text, ax, ay, number) &&
           text == hit.text)
        points.pop_back();
}

// Ends the wire on a terminal; a positive terminal of a double-range meter whose other positive
// terminal is in use does not take it, and the wire goes on.
void endWireOn(const TerminalHit& hit) {
    ComponentRecord& part = g_components.at(hit.component);
    const int positive = positiveOf(hit);
    if (positive != 0 && !positiveTerminalFree(part, positive)) return;
    if (hit.text != g_wireStartTerminal && !wireExists(g_wireStartTerminal, hit.text)) {
        if (positive != 0) usePositiveTerminal(part, positive);
        claimStartTerminal();
    }
    g_drawingWire = 0;
    g_wireStartPositive = 0;
    dropPointsOnTerminal(hit);
    finishWire(hit.text, hit.anchor.x, hit.anchor.y);
}

} // namespace

void wireToolPress(int x, int y) {
    const auto hit = terminalUnderPoint(x, y);
    if (g_drawingWire == 0) {
        if (hit) startWire(*hit);
        return;
    }
    if (hit) {
        endWireOn(*hit);
        return;
    }
    if (probeTipNear(x, y, 15) != 0) {
        services().messages->inform("提示：", kWireToProbeNotice, MessageIcon::None);
        return;
    }
    if (!wireExists(g_wireStartTerminal, "")) claimStartTerminal();
    g_drawingWire = 0;
    g_wireStartPositive = 0;
    finishWire("", x, y);
}
