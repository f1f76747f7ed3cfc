/*
 * Drives one redraw pass: the table if its target is registered, then the open dial windows, then,
 * when asked, the hint and the multimeter window. The multimeter's needle angle is stored before
 * any dial or window reads it.
 */
#include "area/render/renderArea.h"

#include "area/render/hintText.h"
#include "area/render/instrumentDrawing.h"
#include "area/render/needleAngle.h"
#include "area/render/renderTargets.h"
#include "area/render/tableDrawing.h"
#include "model/componentFields.h"
#include "model/globals.h"

void renderArea(int updateReadings) {
    // Drawing the table stores the needle angle itself; without a table target it is stored here
    // instead, so the windows still read the current angle.
    if (tableTarget()) {
        tableTarget().draw([](Canvas& canvas) { drawExperimentTable(canvas); });
    } else if (g_components.valid(g_multimeterIndex)) {
        auto& m = g_components.at(g_multimeterIndex);
        multimeterNeedle(m) = multimeterNeedleAngle(m);
    }
    if (g_dialWindow1Open == 1) drawEnlargedDial(1);
    if (g_dialWindow2Open == 1) drawEnlargedDial(2);
    // Any value other than 1 stops after the dials.
    if (updateReadings != 1) return;
    if (!g_wires.empty()) {
        // The full hint is kept in g_lastHint; only the filtered text is shown.
        g_lastHint = buildCircuitHint(g_circuitStatus, meterReadingTexts(g_components.items()));
        showHint(applyHiddenHints(g_lastHint, g_hideCircuitHints));
    }
    if (g_multimeterWindowOpen == 1) drawMultimeterWindow();
}

void drawEnlargedDial(int slot) {
    const CanvasTarget& target = dialTarget(slot);
    if (!target) return;
    // The caption is set before drawing, so a renamed meter's window is retitled on every redraw.
    if (target.setCaption) target.setCaption(dialWindowCaption(slot));
    target.draw([slot](Canvas& canvas) { drawEnlargedDialOn(canvas, slot); });
}

void drawMultimeterWindow() {
    const CanvasTarget& target = multimeterTarget();
    if (!target) return;
    if (target.setCaption) target.setCaption(multimeterWindowCaption());
    target.draw([](Canvas& canvas) { drawMultimeterWindowOn(canvas); });
}
