/*
 * Checks how a canvas gesture is abandoned: through `abortCanvasGesture`, through moving over the
 * toolbox title, and through the handlers in `kGestureAbortControls`. An abort clears every
 * gesture flag and list and throws away a wire being drawn. A dragged part stays where it was
 * moved, and a carried probe is dropped at the pointer. A release after an abort must find no
 * gesture left to finish.
 */
#include "area/edit/gestureAbort.h"
#include "area/edit/gestureState.h"
#include "editorFixture.h"

using GestureAbort = EditorTest;

TEST_F(GestureAbort, ClearsEveryFlagAndListButKeepsAWireSelectedByAPress) {
    // Each flag is set non-zero so that the sum checked below is zero only if every one of them
    // was reset.
    g_selectPressActive = g_probeLeadsDirty = g_sliderDragged = g_firstClipDragged = g_secondClipDragged = 1;
    g_drawingArrow = g_arrowPressActive = g_draggingComponent = g_wireEndGrabbed = 1;
    // The grabbed indices are set to 2, a non-zero index, to show they are reset to 0 and not just
    // decremented.
    g_grabbedArrow = g_grabbedAnnotation = 2;
    g_looseWiresAtTerminal.push_back({});
    g_wiresFromTerminal.push_back({});
    g_wireBendGrabbed = 3;
    g_wireDragPoints = {{1, 1}};
    g_selectedWire = 1;
    abortCanvasGesture();
    EXPECT_EQ(g_selectPressActive + g_probeLeadsDirty + g_sliderDragged + g_firstClipDragged +
                  g_secondClipDragged + g_drawingArrow + g_arrowPressActive + g_draggingComponent +
                  g_wireEndGrabbed + g_grabbedArrow + g_grabbedAnnotation + g_wireBendGrabbed,
              0);
    EXPECT_TRUE(g_looseWiresAtTerminal.empty() && g_wiresFromTerminal.empty() && g_wireDragPoints.empty());
    EXPECT_EQ(g_selectedWire, 1) << "a bend point pressed but not moved keeps its wire selected";
    EXPECT_EQ(host.redraws, 1) << "the arrow being drawn disappears";
}

TEST_F(GestureAbort, DiscardsTheWireBeingDrawnAndThenDoesNothing) {
    put(Kind::PowerSupply, 100, 100);
    useTool(Tool::of(ToolType::Wire));
    click(anchor("电源1∧"));
    move({300, 300});
    const int redraws = host.redraws;
    // Moving over the toolbox title aborts just like `abortCanvasGesture`, ending the wire that
    // was started from the supply's terminal.
    onToolboxTitleMouseMove();
    EXPECT_EQ(g_drawingWire, 0);
    EXPECT_TRUE(g_wireInProgressPoints.empty());
    EXPECT_EQ(host.redraws, redraws + 1);
    // Every abort control is called again with nothing in progress, to check that none of them
    // redraws.
    for (const auto& control : kGestureAbortControls)
        control.handler();
    EXPECT_EQ(host.redraws, redraws + 1) << "nothing in progress: no redraw";
    // The wire was never finished, so nothing was solved.
    EXPECT_EQ(solves, 0);
}

TEST_F(GestureAbort, AnAbortedDragLeavesNothingForTheRelease) {
    put(Kind::PowerSupply, 100, 100);
    const int lamp = put(Kind::Lamp, 400, 100);
    useTool(Tool::select());
    press({460, 150});
    // Moving the pointer by (20, 10) carries the lamp from (400, 100) to (420, 110) before the
    // abort.
    move({480, 160});
    abortCanvasGesture();
    const int redraws = host.redraws;
    // The release far away after the abort neither moves the lamp again nor redraws, so the drag's
    // state must already be gone.
    release({600, 300});
    EXPECT_EQ((Point{part(lamp).x, part(lamp).y}), (Point{420, 110}));
    EXPECT_EQ(host.redraws, redraws);
}

TEST_F(GestureAbort, ACarriedProbeIsDroppedWhereItIs) {
    const int meter = put(Kind::Multimeter, 100, 100);
    useTool(Tool::select());
    const Point red = part(meter).redProbe;
    // The handle sits 40 right and 40 above the red tip; a click there picks the probe up, and the
    // later move takes its tip to the pointer.
    click({red.x + 40, red.y - 40});
    move({500, 500});
    abortCanvasGesture();
    EXPECT_EQ(g_carriedProbe, 0);
    EXPECT_EQ(part(meter).redProbe, (Point{500, 500}));
}
