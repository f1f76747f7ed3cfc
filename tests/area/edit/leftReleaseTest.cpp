/*
 * Checks what releasing the left button does to wires, probe leads and gesture state. Each test
 * starts with a supply at (100, 100), a lamp at (400, 100) and the select tool. `dropFreeEnd`
 * selects a wire, grabs its last point and drops it elsewhere, so the release handler decides
 * whether the end joins something, stays put or is removed.
 */
#include "area/edit/canvasHandlers.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "editorFixture.h"

#include <algorithm>

class LeftRelease : public EditorTest {
  protected:
    LeftRelease() {
        put(Kind::PowerSupply, 100, 100);
        put(Kind::Lamp, 400, 100);
        useTool(Tool::select());
    }
    // Grabs the free end of a wire from a terminal and drops it at a point.
    void dropFreeEnd(int w, Point at) {
        // The wire must already be selected, or the press would not grab its end.
        g_selectedWire = w;
        press(g_wires.at(w).points.back());
        move(at);
        release(at);
    }
};

TEST_F(LeftRelease, ShortFreeWiresDisappearAllAtOnce) {
    const int keep = wire("电源1∧", "", {}, {500, 500});
    wire("电源1∨", "", {}, {anchor("电源1∨").x + 60, anchor("电源1∨").y + 60});
    wire("", "", {700, 700}, {760, 650});
    wire("电灯1∧", "电灯1∨");
    const Point from = anchor("电源1∧");
    // The end lands only 69 right and 50 down from its terminal. The release then removes every
    // short free wire at once, this one and the two added above, leaving only the
    // terminal-to-terminal wire.
    dropFreeEnd(keep, {from.x + 69, from.y + 50});
    EXPECT_EQ(g_wires.count(), 1) << "only the wire between two terminals is left";
    // Removing wires renumbers the rest, so the lamp wire is now index 1.
    EXPECT_EQ(g_wires.at(1).start, "电灯1∧");
}

TEST_F(LeftRelease, ALongFreeWireStaysWhereItWasDropped) {
    const int w = wire("电源1∧", "", {}, {500, 500});
    dropFreeEnd(w, {600, 520});
    ASSERT_EQ(g_wires.count(), 1);
    EXPECT_EQ(g_wires.at(w).points.back(), (Point{600, 520}));
    // A wire with a free end changes no connection, so nothing is solved.
    EXPECT_EQ(solves, 0);
    // The release deselects the wire and clears every part of the end-drag state.
    EXPECT_EQ(g_selectedWire, 0);
    EXPECT_EQ(g_wireEndGrabbed, 0);
    EXPECT_TRUE(g_wireDragPoints.empty());
}

TEST_F(LeftRelease, AWireEndOnAProbeTipIsPulledBackWithTheNotice) {
    const int meter = put(Kind::Multimeter, 700, 100);
    const Point tip = g_components.at(meter).redProbe;
    const int w = wire("电源1∧", "", {}, {500, 500});
    auto& points = g_wires.at(w).points;
    for (int i = 1; i < 40; ++i) // a drawn wire has a point every few pixels
        points.insert(points.end() - 1, {points.front().x + (500 - points.front().x) * i / 40,
                                         points.front().y + (500 - points.front().y) * i / 40});
    // The end is dropped 10 right and 12 above the red tip.
    dropFreeEnd(w, {tip.x + 10, tip.y - 12});
    ASSERT_TRUE(g_wires.valid(w));
    for (Point p : g_wires.at(w).points)
        EXPECT_FALSE(isNear(p, tip.x, tip.y, 30));
    EXPECT_EQ(g_wires.at(w).end, "");
    // The notice is shown with this exact text and with no icon.
    EXPECT_EQ(fake.messages.lastText(), "程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。");
    EXPECT_EQ(fake.messages.shown.back().icon, MessageIcon::None);
}

TEST_F(LeftRelease, AProbeLeadDroppedInSpaceGoes) {
    put(Kind::Multimeter, 700, 100);
    WireRecord cable; // a lead that somehow got points: its free end must not stay on the table
    cable.start = "多用表1∧";
    cable.points = {{800, 400}, {500, 500}};
    const int lead = g_wires.append(cable);
    dropFreeEnd(lead, {600, 600});
    // The lead's free end is not left on the table; the whole lead is removed.
    EXPECT_EQ(g_wires.count(), 0);
}

TEST_F(LeftRelease, ABendPointPressedButNotMovedKeepsTheWireSelected) {
    const int w = wire("电源1∧", "电灯1∧");
    // A bend at (300, 300) gives the press something other than an end to grab.
    g_wires.at(w).points.insert(g_wires.at(w).points.begin() + 1, {300, 300});
    g_selectedWire = w;
    // A click on the bend with no move keeps the wire selected and lets go of the bend.
    click({300, 300});
    EXPECT_EQ(g_selectedWire, w);
    EXPECT_EQ(g_wireBendGrabbed, 0);
    press({300, 300});
    move({320, 330});
    // A press, move and release carries the bend to (320, 330). That release deselects the wire
    // but does not solve, since no connection changed.
    release({320, 330});
    const auto& points = g_wires.at(w).points;
    EXPECT_NE(std::find(points.begin(), points.end(), Point{320, 330}), points.end())
        << "the wire runs through it";
    EXPECT_EQ(g_selectedWire, 0);
    EXPECT_EQ(solves, 0);
}

TEST_F(LeftRelease, EveryGestureFlagIsZeroAfterwards) {
    // The flags are set non-zero, and a release at (0, 0) over nothing must still clear all of
    // them.
    g_selectPressActive = g_probeLeadsDirty = g_sliderDragged = g_firstClipDragged = g_secondClipDragged = 1;
    g_grabbedArrow = 1;
    onDisplayCanvasLeftUp(0, 0);
    EXPECT_EQ(g_selectPressActive + g_probeLeadsDirty + g_sliderDragged + g_firstClipDragged +
                  g_secondClipDragged + g_grabbedArrow,
              0);
}
