/*
 * Tests hitTestWire, which on one press selects a wire, grabs an end or bend point of the wire
 * already selected, or clears the selection. The fixture places a power supply and a lamp so that
 * terminal texts have anchors. Each test builds wires with the fixture's wire helper and sometimes
 * presets g_selectedWire. It then calls hit and checks the gesture globals, the wire list, and the
 * solve and redraw counters.
 */
#include "area/edit/wireSelection.h"
#include "area/edit/gestureState.h"
#include "editorFixture.h"

class WireSelection : public EditorTest {
  protected:
    WireSelection() {
        put(Kind::PowerSupply, 100, 100);
        put(Kind::Lamp, 400, 100);
    }
    // hitTestWire writes the selection and the grab state straight into the three gesture globals
    // passed here; the tests read them back after each call, and a return of 1 means a hit and 0 a
    // miss.
    int hit(Point p) { return hitTestWire(p.x, p.y, g_selectedWire, g_wireEndGrabbed, g_wireBendGrabbed); }
};

TEST_F(WireSelection, FirstWireWithAPointNearIsSelected) {
    const int first = wire("电源1∧", "电灯1∧");
    wire("电源1∧", "电灯1∨");
    const Point a = anchor("电源1∧");
    // Both wires start at the same anchor, so this press is near both; the first wire added is the
    // one selected.
    EXPECT_EQ(hit({a.x + 10, a.y - 10}), 1);
    EXPECT_EQ(g_selectedWire, first);
    // Once the first wire is selected, the same anchor region is its end: the second press sets
    // g_wireEndGrabbed instead of selecting again.
    EXPECT_EQ(hit({a.x + 11, a.y}), 1) << "an end of the selected wire grabs, not selects";
    EXPECT_EQ(g_wireEndGrabbed, 1);
}

TEST_F(WireSelection, GrabbingAnEndJoinedAtBothEndsDetachesItAndResolves) {
    const int w = wire("电源1∧", "电灯1∧");
    g_selectedWire = w;
    const Point e = anchor("电灯1∧");
    // Grabbing the lamp end of a wire joined at both ends clears that end to "", keeps the start,
    // and copies the wire's points into g_wireDragPoints. It also solves once, because the circuit
    // changed.
    EXPECT_EQ(hit({e.x - 15, e.y + 15}), 1);
    EXPECT_EQ(g_wires.at(w).end, "");
    EXPECT_EQ(g_wires.at(w).start, "电源1∧");
    EXPECT_EQ(g_wireEndGrabbed, 1);
    EXPECT_EQ(g_wireDragPoints, g_wires.at(w).points);
    EXPECT_EQ(solves, 1);
}

TEST_F(WireSelection, GrabbingTheAttachedEndOfAHangingWireDeletesIt) {
    const int w = wire("电源1∧", "", {}, {300, 300});
    g_selectedWire = w;
    // The other end is free, so grabbing the attached end would leave the wire joined to nothing.
    // The wire is removed and selection and grab are cleared, with one redraw and no solve.
    EXPECT_EQ(hit(anchor("电源1∧")), 1);
    EXPECT_EQ(g_wires.count(), 0);
    EXPECT_EQ(g_selectedWire, 0);
    EXPECT_EQ(g_wireEndGrabbed, 0);
    EXPECT_EQ(solves, 0);
    EXPECT_EQ(host.redraws, 1);
}

TEST_F(WireSelection, GrabbingTheFreeEndChangesNothingElectrical) {
    const int w = wire("电源1∧", "", {}, {300, 300});
    g_selectedWire = w;
    // The press lands within reach of the free end at 300,300; dragging it leaves the start
    // terminal alone, so no solve is run.
    EXPECT_EQ(hit({305, 290}), 1);
    EXPECT_EQ(g_wireEndGrabbed, 1);
    EXPECT_EQ(g_wires.at(w).start, "电源1∧");
    EXPECT_EQ(solves, 0);
}

TEST_F(WireSelection, EndsOfAWireFreeAtBothEndsAreNotGrabbed) {
    const int other = wire("", "", {280, 300}, {285, 300});
    const int w = wire("", "", {300, 300}, {400, 300});
    g_selectedWire = w;
    // The point is 8 pixels from w's start and 7 from other's end. w is free at both ends, so its
    // ends are not grabbable, and the plain selection rule picks other because it was added first.
    EXPECT_EQ(hit({292, 300}), 1);
    EXPECT_EQ(g_wireEndGrabbed, 0);
    EXPECT_EQ(g_selectedWire, other) << "the first wire with a point within 10 pixels";
}

TEST_F(WireSelection, BendPointsAreGrabbedAndAMissDeselects) {
    const int w = wire("电源1∧", "电灯1∧");
    // Inserting after the start makes the bend point index 1 of points; the test expects
    // g_wireBendGrabbed to report it as 2.
    g_wires.at(w).points.insert(g_wires.at(w).points.begin() + 1, {250, 300});
    g_selectedWire = w;
    EXPECT_EQ(hit({258, 292}), 1);
    EXPECT_EQ(g_wireBendGrabbed, 2);
    // Cleared so the miss below is checked from a state with no grab.
    g_wireBendGrabbed = 0;
    EXPECT_EQ(hit({700, 700}), 0);
    EXPECT_EQ(g_selectedWire, 0);
}
