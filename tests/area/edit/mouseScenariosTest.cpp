// Whole gestures through the canvas handlers: building, operating and rewiring circuits by mouse.
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "area/geometry/componentGeometry.h"
#include "editorFixture.h"
#include "model/documentChanges.h"

#include <array>
#include <cmath>

namespace {
// x is half the geometry width to the right of the part, and y is halfway between the geometry's
// `top` and `height` values, both taken from the part's position.
Point centreOf(const ComponentRecord& c) {
    const KindGeometry* g = geometryOf(c);
    return {c.x + g->width / 2, c.y + (g->top + g->height) / 2};
}
} // namespace

using MouseScenarios = EditorTest;

TEST_F(MouseScenarios, BuildASupplySwitchLampCircuitAndCloseTheSwitch) {
    useTool(Tool::place(Kind::PowerSupply));
    // With a place tool, each click adds one part of that kind at the click.
    click({200, 200});
    useTool(Tool::place(Kind::Switch));
    click({450, 200});
    useTool(Tool::place(Kind::Lamp));
    click({700, 200});
    ASSERT_EQ(g_components.count(), 3);
    EXPECT_EQ(solves, 0) << "placement does not solve";

    // Each completed wire is solved once, which gives the three solves checked below.
    drawWire(anchor("电源1∧"), anchor("开关1∧"));
    drawWire(anchor("开关1∨"), anchor("电灯1∧"));
    drawWire(anchor("电灯1∨"), anchor("电源1∨"));
    ASSERT_EQ(g_wires.count(), 3);
    EXPECT_EQ(solves, 3);
    // The switch starts open, so the first status message is reported.
    EXPECT_EQ(g_circuitStatus, "提示：电源没有形成回路。");

    useTool(Tool::select());
    // A double-click on the switch's centre sets its `state1` to 1; the circuit is then solved
    // again and reports the second status.
    doubleClick(centreOf(part(2)));
    EXPECT_EQ(part(2).state1, 1);
    EXPECT_EQ(g_circuitStatus, "提示：电路畅通。");
    EXPECT_EQ(part(3).state1, 3) << "6 V on a 6 V lamp lights it brightly";
    // The lamp's current is 0.6 A.
    EXPECT_NEAR(part(3).current, 0.6, 1e-9);
}

TEST_F(MouseScenarios, DraggedComponentTakesItsWiresAlong) {
    put(Kind::PowerSupply, 100, 100);
    const int lamp = put(Kind::Lamp, 400, 100);
    const int tied = wire("电源1∧", "电灯1∧");
    const int loose = wire("电灯1∨", "", {}, {700, 400});
    const Point supplyEnd = anchor("电源1∧");
    const Point start = centreOf(part(lamp));
    useTool(Tool::select());
    press(start);
    move({start.x + 20, start.y + 10});
    // The pointer moves by (50, 30) in total, so the lamp goes from (400, 100) to (450, 130).
    move({start.x + 50, start.y + 30});
    const int solvesBefore = solves, redrawsBefore = host.redraws;
    release({start.x + 50, start.y + 30});
    EXPECT_EQ(solves, solvesBefore);
    EXPECT_EQ(host.redraws, redrawsBefore) << "releasing a drag neither redraws nor solves";
    EXPECT_EQ((Point{part(lamp).x, part(lamp).y}), (Point{450, 130}));
    // The tied wire's lamp end follows the terminal, while its supply end stays put.
    EXPECT_EQ(g_wires.at(tied).points.back(), anchor("电灯1∧"));
    EXPECT_EQ(g_wires.at(tied).points.front(), supplyEnd);
    // The loose wire's free end, at (700, 400), is shifted by the same (50, 30).
    EXPECT_EQ(g_wires.at(loose).points.back(), (Point{750, 430}));
    EXPECT_EQ(g_draggingComponent, 0);
    // The wire lists built for the drag are emptied on release.
    EXPECT_TRUE(g_wiresFromTerminal.empty() && g_wiresToTerminal.empty() && g_looseWiresAtTerminal.empty());
}

TEST_F(MouseScenarios, DetachAWireEndAndDropItOnAnotherTerminal) {
    put(Kind::PowerSupply, 100, 100);
    put(Kind::Lamp, 400, 100);
    put(Kind::Resistor, 400, 400);
    const int w = wire("电源1∧", "电灯1∧");
    useTool(Tool::select());
    const Point lampEnd = anchor("电灯1∧");
    // A click 3 left and 3 below the end selects the wire without grabbing the end.
    click({lampEnd.x - 3, lampEnd.y + 3}); // selects the wire
    ASSERT_EQ(g_selectedWire, w);
    // Pressing the selected wire's end detaches it at once, which is solved right away.
    press(lampEnd); // grabs and detaches the end
    EXPECT_EQ(g_wires.at(w).end, "");
    EXPECT_EQ(solves, 1);
    const Point target = anchor("电阻1∧");
    move({lampEnd.x, lampEnd.y + 150});
    // A drop 4 right and 4 above the resistor's terminal snaps onto it.
    move({target.x + 4, target.y - 4});
    release({target.x + 4, target.y - 4});
    EXPECT_EQ(g_wires.at(w).end, "电阻1∧");
    EXPECT_EQ(g_wires.at(w).points.back(), target);
    EXPECT_EQ(g_selectedComponent, 3) << "the target is shown in the panel";
    // Connecting the end is solved a second time.
    EXPECT_EQ(solves, 2);
    EXPECT_EQ(g_selectedWire, 0);
}

TEST_F(MouseScenarios, APressWhileAGestureIsStillHeldEndsThatGestureFirst) {
    // The release of each first gesture is lost; the next press must not carry its state over.
    put(Kind::PowerSupply, 100, 100);
    const int lamp = put(Kind::Lamp, 400, 100);
    put(Kind::Resistor, 400, 400);
    const int w = wire("电源1∧", "电灯1∧");
    useTool(Tool::select());

    // A part dragged, then a press on the empty table and a move: the part stays where it was
    // left, and its wires with it.
    const Point start = centreOf(part(lamp));
    press(start);
    move({start.x + 50, start.y + 30});
    // A press with the drag's release lost ends the drag in place.
    press({900, 600});
    EXPECT_EQ(g_draggingComponent, 0);
    EXPECT_TRUE(g_wiresFromTerminal.empty() && g_wiresToTerminal.empty() && g_looseWiresAtTerminal.empty());
    move({950, 650});
    release({950, 650});
    // The lamp stays where the first drag left it, at (450, 130).
    EXPECT_EQ((Point{part(lamp).x, part(lamp).y}), (Point{450, 130}));
    EXPECT_EQ(g_wires.at(w).points.back(), anchor("电灯1∧"));

    // A wire end carried onto a terminal, then a press on a part: the end is dropped on the
    // terminal, and the part's drag does not take the end along.
    g_selectedWire = w;
    press(anchor("电灯1∧"));
    ASSERT_EQ(g_wireEndGrabbed, 1);
    const Point target = anchor("电阻1∧");
    move(target);
    // Pressing on a part while carrying an end drops that end on the terminal under it first.
    press(centreOf(part(lamp)));
    EXPECT_EQ(g_wires.at(w).end, "电阻1∧");
    EXPECT_EQ(g_wireEndGrabbed + g_selectedWire, 0);
    move({centreOf(part(lamp)).x + 10, centreOf(part(lamp)).y});
    release({centreOf(part(lamp)).x, centreOf(part(lamp)).y});
    // The part's drag that follows does not take the dropped end along.
    EXPECT_EQ(g_wires.at(w).points.back(), target);

    // An arrow being drawn is stored where the pointer was.
    useTool(Tool::of(ToolType::Arrow));
    press({700, 500});
    move({760, 520});
    // The arrow is stored from the move before the new press: (760 - 700, 520 - 500) gives (60,
    // 20).
    press({300, 600});
    ASSERT_EQ(g_arrows.count(), 1);
    EXPECT_EQ((std::array{g_arrows.at(1).dx, g_arrows.at(1).dy}), (std::array{60, 20}));
    release({300, 600});
}

TEST_F(MouseScenarios, AWireEndTakenOffAndPutBackOnItsTerminalIsNoChange) {
    put(Kind::PowerSupply, 100, 100);
    put(Kind::Lamp, 400, 100);
    const int w = wire("电源1∧", "电灯1∧");
    // The document is marked unmodified, so the check below shows whether taking the end off and
    // putting it back counted as a change.
    markDocumentUnmodified(DocumentKind::Experiment);
    useTool(Tool::select());
    const Point lampEnd = anchor("电灯1∧");
    g_selectedWire = w;
    press(lampEnd);
    move({lampEnd.x, lampEnd.y + 150});
    move(lampEnd);
    release(lampEnd);
    EXPECT_EQ(g_wires.at(w).end, "电灯1∧");
    EXPECT_FALSE(isDocumentModified(DocumentKind::Experiment));
}

TEST_F(MouseScenarios, ADroppedEndThatWouldDoubleAWireTakesTheWireAway) {
    put(Kind::PowerSupply, 100, 100);
    put(Kind::Lamp, 400, 100);
    put(Kind::Resistor, 400, 400);
    wire("电源1∧", "电灯1∧");
    const int second = wire("电阻1∧", "电灯1∧");
    g_selectedWire = second;
    useTool(Tool::select());
    press(anchor("电阻1∧"));
    const Point onto = anchor("电源1∧");
    move(onto);
    const int solvesBefore = solves;
    // Dropping the second wire's end on the supply's ∧ would copy the first wire, so the second
    // wire is removed and the table only redrawn.
    release(onto);
    EXPECT_EQ(g_wires.count(), 1);
    EXPECT_EQ(solves, solvesBefore) << "only redrawn";
}

TEST_F(MouseScenarios, DoubleRangeMeterTakesTheRangeOfItsWiredTerminalAndRefusesTheOther) {
    put(Kind::PowerSupply, 100, 100);
    const int meter = put(Kind::DoubleAmmeter, 400, 100);
    // Wiring the first ∧ sets `state1` to 1 and `d3` to 0.6.
    drawWire(anchor("电源1∧"), anchor("理想电流表1∧", 1));
    ASSERT_EQ(g_wires.count(), 1);
    EXPECT_EQ(part(meter).state1, 1);
    EXPECT_DOUBLE_EQ(part(meter).d3, 0.6);

    // The second ∧ takes no wire while the first is in use.
    drawWire(anchor("理想电流表1∧", 2), anchor("电源1∨"));
    EXPECT_EQ(g_wires.count(), 1) << "the second positive terminal takes no wire";
    useTool(Tool::select());
    click({anchor("电源1∨").x, anchor("电源1∨").y});

    // A free wire end dropped on the refusing terminal stays free, pulled out of the meter's face.
    const int hanging = wire("电源1∨", "", {}, {600, 450});
    g_selectedWire = hanging;
    press({600, 450});
    const Point refused = anchor("理想电流表1∧", 2);
    move(refused);
    release(refused);
    ASSERT_TRUE(g_wires.valid(hanging));
    EXPECT_EQ(g_wires.at(hanging).end, "");
    for (Point p : g_wires.at(hanging).points)
        EXPECT_FALSE(isNear(p, part(meter).x + 97, part(meter).y + 131, 80));
    EXPECT_EQ(part(meter).state1, 1);

    // The positive side's last wire gone, the meter falls back to its high range.
    useTool(Tool::of(ToolType::Delete));
    const Point first = anchor("理想电流表1∧", 1);
    // Deleting the only wire on the positive side sets `state1` back to 0 and `d3` to 3.0.
    click(first);
    EXPECT_EQ(part(meter).state1, 0);
    EXPECT_DOUBLE_EQ(part(meter).d3, 3.0);
}

TEST_F(MouseScenarios, RheostatSliderResolvesAtEveryStep) {
    put(Kind::PowerSupply, 0, 300);
    const int ammeter = put(Kind::DoubleAmmeter, 300, 300);
    const int rheostat = put(Kind::Rheostat, 300, 100);
    // This builds a series loop: the supply's ∧, the ammeter, the rheostat's left ∧, then from its
    // left ∨ back to the supply's ∨.
    wire("电源1∧", "理想电流表1∧");
    part(ammeter).state1 = 2;
    wire("理想电流表1∨", "变阻器1左∧");
    wire("变阻器1左∨", "电源1∨");
    useTool(Tool::select());
    const ComponentRecord& r = part(rheostat);
    // The press lands on the slider, found from `state1`, 20 below the part's top.
    Point at{r.x + rheostatSliderX(r.state1), r.y + 20};
    press(at);
    std::vector<double> readings;
    for (int step = 1; step <= 4; ++step) {
        const int before = solves;
        at.x += 15;
        // Each 15-pixel move re-solves, so the reading is recorded after every step.
        move(at);
        EXPECT_EQ(solves, before + 1) << step;
        readings.push_back(part(ammeter).current);
    }
    release(at);
    // Four steps of 15 pixels end with `state1` at 90.
    EXPECT_EQ(part(rheostat).state1, 90);
    // 6 V over this final current of 6/18 A means 18 ohms in total; the current falls at every
    // step.
    EXPECT_NEAR(readings.back(), 6.0 / 18.0, 1e-9);
    for (std::size_t i = 1; i < readings.size(); ++i)
        EXPECT_LT(readings[i], readings[i - 1]);
    EXPECT_EQ(g_selectedComponent, rheostat);
}

TEST_F(MouseScenarios, MultimeterProbesMeasureAResistor) {
    const int resistor = put(Kind::Resistor, 200, 400);
    part(resistor).d2 = 47.0;
    const int meter = put(Kind::Multimeter, 600, 100);
    part(meter).state1 = 5; // ×10 ohm range
    useTool(Tool::select());
    struct Step {
        Point handle; // the probe's handle, diagonally above its tip
        std::string target;
    } steps[] = {{{part(meter).redProbe.x + 40, part(meter).redProbe.y - 40}, "电阻1∧"},
                 {{part(meter).blackProbe.x - 40, part(meter).blackProbe.y - 40}, "电阻1∨"}};
    for (const auto& step : steps) {
        // A click on the handle picks the probe up; a click on a terminal then puts the tip there
        // and adds a lead.
        click(step.handle);
        EXPECT_NE(g_carriedProbe, 0);
        move({300, 300});
        click(anchor(step.target));
        EXPECT_EQ(g_carriedProbe, 0);
    }
    EXPECT_EQ(part(meter).redProbe, anchor("电阻1∧"));
    EXPECT_EQ(part(meter).blackProbe, anchor("电阻1∨"));
    EXPECT_NE(wireBetween("多用表1∧", "电阻1∧"), 0);
    EXPECT_NE(wireBetween("多用表1∨", "电阻1∨"), 0);
    // The two leads let the meter read the resistor's 47 ohms.
    EXPECT_NEAR(part(meter).resistance, 47.0, 1e-6);

    // A probe taken up and put back where it was is no change.
    markDocumentUnmodified(DocumentKind::Experiment);
    // The probe is picked up and put back on the same terminal, which must leave the document
    // unmodified.
    click({part(meter).redProbe.x + 40, part(meter).redProbe.y - 40});
    click(anchor("电阻1∧"));
    EXPECT_NE(wireBetween("多用表1∧", "电阻1∧"), 0);
    EXPECT_FALSE(isDocumentModified(DocumentKind::Experiment));

    // Picking a probe up again takes its lead off.
    const Point red = part(meter).redProbe;
    // Picking the probe up again removes its lead, and `g_carriedProbe` becomes 1 for the red
    // probe.
    click({red.x + 40, red.y - 40});
    EXPECT_EQ(wireBetween("多用表1∧", "电阻1∧"), 0);
    EXPECT_EQ(g_carriedProbe, 1);
}

TEST_F(MouseScenarios, DraggingAPartCarriesTheProbeTipsOnItAndResolves) {
    const int resistor = put(Kind::Resistor, 200, 400);
    const int meter = put(Kind::Multimeter, 600, 100);
    // The red tip sits on the resistor's ∧ terminal, joined to it by the lead.
    part(meter).redProbe = anchor("电阻1∧");
    WireRecord lead;
    lead.start = "多用表1∧";
    lead.end = "电阻1∧";
    g_wires.append(lead);
    useTool(Tool::select());
    const Point body = centreOf(part(resistor));
    press(body);
    const int before = solves;
    // One move of the resistor carries the tip with its terminal and is solved once.
    move({body.x + 30, body.y + 5});
    EXPECT_EQ(solves, before + 1);
    EXPECT_EQ(part(meter).redProbe, anchor("电阻1∧"));
    release({body.x + 30, body.y + 5});
}

TEST_F(MouseScenarios, TipsTouchingTipsShortTheProbes) {
    const int meter = put(Kind::Multimeter, 600, 100);
    part(meter).state1 = 6; // ×1 ohm range
    useTool(Tool::select());
    const Point black = part(meter).blackProbe;
    const Point red = part(meter).redProbe;
    click({red.x + 40, red.y - 40});
    // The red probe is dropped 6 right and 6 above the black tip, so it snaps onto that tip.
    click({black.x + 6, black.y - 6});
    EXPECT_EQ(part(meter).redProbe, black);
    EXPECT_EQ(g_wires.count(), 0) << "no lead to the other probe";
    EXPECT_NEAR(part(meter).resistance, 0.0, 1e-6);
}

TEST_F(MouseScenarios, ProbeOnTheMiddleOfAWireGetsTheNotice) {
    put(Kind::PowerSupply, 100, 100);
    put(Kind::Lamp, 400, 400);
    const int w = wire("电源1∧", "电灯1∧");
    g_wires.at(w).points.insert(g_wires.at(w).points.begin() + 1, {300, 300});
    const int meter = put(Kind::Multimeter, 800, 100);
    useTool(Tool::select());
    const Point red = part(meter).redProbe;
    click({red.x + 40, red.y - 40});
    // (302, 298) lies on the wire's middle bend, not on an end, so the notice is shown and no lead
    // is added.
    click({302, 298});
    EXPECT_EQ(fake.messages.lastText(), "程序只支持用表笔去接触元件接线柱或导线端头。");
    EXPECT_EQ(fake.messages.shown.back().icon, MessageIcon::None);
    EXPECT_EQ(g_wires.count(), 1);

    // On a wire's end, the probe leads to the terminal there.
    click({part(meter).redProbe.x + 40, part(meter).redProbe.y - 40});
    click(anchor("电灯1∧"));
    EXPECT_NE(wireBetween("多用表1∧", "电灯1∧"), 0);
}

// A probe on a wire's free end is joined to the terminal at the wire's other end; when that end
// is dragged away, or the wire deleted, the probe touches nothing and reads nothing.
TEST_F(MouseScenarios, AProbeOnAFreeWireEndComesOffWhenTheEndMovesOrTheWireGoes) {
    // The same setup is run once with the end dragged away and once with the wire deleted.
    for (bool deleteTheWire : {false, true}) {
        SCOPED_TRACE(deleteTheWire ? "wire deleted" : "end dragged");
        resetModel();
        put(Kind::PowerSupply, 100, 100);
        const int meter = put(Kind::Multimeter, 600, 100);
        part(meter).state1 = 14; // 50 V
        const int w = wire("电源1∧", "", {}, {300, 300});
        // The bend at (210, 205) gives the delete tool a point on the wire to click.
        g_wires.at(w).points.insert(g_wires.at(w).points.begin() + 1, {210, 205});
        useTool(Tool::select());
        click({part(meter).redProbe.x + 40, part(meter).redProbe.y - 40});
        // The red tip on the wire's free end at (300, 300) leads to the supply's ∧ at the wire's
        // other end.
        click({300, 300});
        click({part(meter).blackProbe.x - 40, part(meter).blackProbe.y - 40});
        click(anchor("电源1∨"));
        ASSERT_NE(wireBetween("多用表1∧", "电源1∧"), 0);
        // With both probes across the supply, the meter reads 6 V.
        EXPECT_NEAR(part(meter).voltage, 6.0, 1e-9);

        if (deleteTheWire) {
            useTool(Tool::of(ToolType::Delete));
            click({210, 205});
            ASSERT_EQ(wireBetween("电源1∧", ""), 0);
        } else {
            g_selectedWire = w;
            // Dragging the free end away leaves the probe tip behind at (300, 300).
            drag({300, 300}, {400, 380});
            EXPECT_EQ(g_wires.at(w).points.back(), (Point{400, 380}));
        }
        EXPECT_EQ(part(meter).redProbe, (Point{300, 300})) << "the probe stays where it was put";
        EXPECT_EQ(wireBetween("多用表1∧", "电源1∧"), 0);
        EXPECT_NE(wireBetween("多用表1∨", "电源1∨"), 0) << "the other probe stays on its terminal";
        // The probe now touches nothing, so the meter reads 0 V.
        EXPECT_NEAR(part(meter).voltage, 0.0, 1e-9);
    }
}
