/*
 * Tests right-button handling on the EditorTest fixture. Events are sent straight to the canvas's
 * right-down and right-up handlers, and the host records window events and captions. A right click
 * first cancels a wire being drawn; otherwise it switches to the select tool and opens or toggles
 * the instrument window that fits the kind under the pointer. Meters share two dial slots,
 * resistance boxes share one window, and flasks toggle state2.
 */
#include "area/edit/canvasHandlers.h"
#include "area/edit/gestureState.h"
#include "editorFixture.h"

class RightButton : public EditorTest {
  protected:
    void rightClick(Point p) {
        onDisplayCanvasRightDown(p.x, p.y);
        onDisplayCanvasRightUp(p.x, p.y);
    }
    // 40 pixels in from the part's top-left lands on its body for the kinds used here.
    Point body(int index) { return {part(index).x + 40, part(index).y + 40}; }
};

TEST_F(RightButton, WhileDrawingAWireItOnlyCancelsTheWire) {
    put(Kind::PowerSupply, 100, 100);
    const int meter = put(Kind::DoubleAmmeter, 400, 100);
    // Ending a wire on its own start makes nothing, so the click that follows starts a fresh wire.
    drawWire(anchor("电源1∧"), anchor("电源1∧")); // back to its start: nothing made
    useTool(Tool::of(ToolType::Wire));
    click(anchor("电源1∧"));
    ASSERT_EQ(g_drawingWire, 1);
    // While a wire is in progress, the right click only drops it: the tool stays and no window
    // opens, and only a second right click opens the dial.
    rightClick(body(meter));
    EXPECT_EQ(g_drawingWire, 0);
    EXPECT_TRUE(g_wireInProgressPoints.empty());
    EXPECT_EQ(g_currentTool, Tool::of(ToolType::Wire));
    EXPECT_TRUE(host.events.empty());
    rightClick(body(meter));
    EXPECT_EQ(g_currentTool, Tool::select());
    EXPECT_EQ(host.events, (std::vector<std::string>{"open Dial1"}));
    EXPECT_EQ(g_selectedComponent, meter);
}

TEST_F(RightButton, MetersTakeTheSlotOtherThanTheLastUsed) {
    const int a = put(Kind::Galvanometer, 100, 100), b = put(Kind::DoubleAmmeter, 300, 100),
              c = put(Kind::DoubleVoltmeter, 500, 100);
    useTool(Tool::select());
    // a takes slot 1 and b slot 2. c then takes the slot other than the last used one, slot 1, so
    // b keeps slot 2.
    rightClick(body(a));
    rightClick(body(b));
    rightClick(body(c));
    EXPECT_EQ(g_dialWindow1Meter, part(c).id);
    EXPECT_EQ(g_dialWindow2Meter, part(b).id);
    EXPECT_EQ(host.caption(InstrumentWindow::Dial1), part(c).label);
    const auto events = host.events.size();
    // b is already shown, so only the layout changes to 2 and no host event is added.
    rightClick(body(b));
    EXPECT_EQ(g_dialLayout, 2);
    EXPECT_EQ(host.events.size(), events) << "a meter already shown is only placed";
}

TEST_F(RightButton, ResistanceBoxWindowTogglesAndSwitchesBoxes) {
    const int first = put(Kind::ResistanceBox, 100, 100), second = put(Kind::ResistanceBox, 400, 100);
    useTool(Tool::select());
    // Opening the first box, switching to the second brings the window to the front, and a right
    // click on the same box again destroys it.
    rightClick(body(first));
    EXPECT_EQ(g_resBoxId, part(first).id);
    EXPECT_EQ(host.caption(InstrumentWindow::ResistanceBox), "电阻箱设置面板—" + part(first).label);
    rightClick(body(second));
    EXPECT_EQ(g_resBoxId, part(second).id);
    rightClick(body(second));
    EXPECT_EQ(g_resBoxWindowOpen, 0);
    EXPECT_EQ(host.events, (std::vector<std::string>{"open ResistanceBox", "front ResistanceBox",
                                                     "destroy ResistanceBox"}));
}

TEST_F(RightButton, MultimeterFlaskAndOtherKinds) {
    const int meter = put(Kind::Multimeter, 100, 100);
    const int flask = put(Kind::HeatingFlask, 400, 100);
    const int lamp = put(Kind::Lamp, 100, 250);
    useTool(Tool::select());
    rightClick(body(meter));
    EXPECT_EQ(host.caption(InstrumentWindow::Multimeter), "MM1设置面板");
    rightClick(body(flask));
    EXPECT_EQ(part(flask).state2, 1);
    rightClick(body(flask));
    EXPECT_EQ(part(flask).state2, 0);
    g_selectedComponent = 0;
    // Only kinds that have a window count, and the first of them in the list wins.
    rightClick({part(lamp).x + 70, part(lamp).y + 40}); // the lamp lies over the multimeter's lower part
    EXPECT_EQ(g_selectedComponent, meter) << "only window kinds count, the first in the list wins";
    rightClick({part(lamp).x + 150, part(lamp).y + 100});
    EXPECT_EQ(g_selectedComponent, meter) << "a lamp alone is not even selected";
    EXPECT_EQ(solves, 0);
}
