/*
 * Tests double-clicks on the table, mostly with the select tool: on/off parts toggle and solve,
 * double-throw switches throw toward the side hit, and unwired meters and supplies cycle variants
 * without solving. Also covered are the flask's resistance dialog, the delete tool's clear-all
 * question, and the contact box toggling the selected part. Solves, dialogs and messages are
 * counted through the fixture's fakes.
 */
#include "area/edit/canvasHandlers.h"
#include "area/edit/componentToggles.h"
#include "area/edit/gestureState.h"
#include "editorFixture.h"
#include "properties/settingsPanelState.h"

class DoubleClick : public EditorTest {
  protected:
    // Every test starts with the select tool in hand.
    DoubleClick() { useTool(Tool::select()); }
    // A point inside a part's picture, clear of its terminals.
    Point body(int index) { return {part(index).x + 60, part(index).y + 25}; }
};

TEST_F(DoubleClick, SwitchLampAndResistorToggleAndSolve) {
    const int s = put(Kind::Switch, 100, 100), lamp = put(Kind::Lamp, 400, 100),
              r = put(Kind::Resistor, 700, 100);
    doubleClick(body(s));
    EXPECT_EQ(part(s).state1, 1);
    doubleClick(body(s));
    EXPECT_EQ(part(s).state1, 0);
    doubleClick(body(lamp));
    EXPECT_EQ(part(lamp).state1, 5);
    doubleClick(body(r));
    EXPECT_EQ(part(r).state1, 1);
    // Four double-clicks, four solves; the selection ends on the last part clicked.
    EXPECT_EQ(solves, 4);
    EXPECT_EQ(g_selectedComponent, r);
}

TEST_F(DoubleClick, DoubleThrowSwitchThrowsToTheSideHit) {
    const int dt = put(Kind::DoubleThrow, 100, 100);
    part(dt).state1 = 3;
    // Offsets up to 103 from the left edge throw to 1, 104 gives 3, and 150 gives 2.
    doubleClick({100 + 103, 130});
    EXPECT_EQ(part(dt).state1, 1);
    doubleClick({100 + 104, 130});
    EXPECT_EQ(part(dt).state1, 3);
    doubleClick({100 + 150, 130});
    EXPECT_EQ(part(dt).state1, 2);
}

TEST_F(DoubleClick, UnwiredMetersChangeVariantWiredOnesPassTheClickOn) {
    const int meter = put(Kind::DoubleAmmeter, 100, 100);
    // Starts as a non-ideal variant with hidden values and a dial window open on it.
    part(meter).id = "电流表1"; // given an internal resistance
    part(meter).d2 = 0.5;
    part(meter).state1 = 2;
    part(meter).hiddenValues = 1;
    g_dialWindow1Open = 1, g_dialWindow1Meter = "电流表1";
    // The unwired meter becomes the ideal single-range ammeter: it is renumbered, its range and
    // resistance reset, its states cleared, and the dial window on it closed.
    doubleClick(body(meter));
    EXPECT_EQ(part(meter).id, "理想电流表1");
    EXPECT_EQ(part(meter).kind, Kind::Ammeter);
    EXPECT_DOUBLE_EQ(part(meter).d3, 1.0);
    EXPECT_DOUBLE_EQ(part(meter).d2, 0.0);
    EXPECT_EQ(part(meter).state1 + part(meter).hiddenValues, 0);
    EXPECT_EQ(g_dialWindow1Open, 0);
    EXPECT_EQ(host.events, (std::vector<std::string>{"destroy Dial1"}));

    // With manual zeroing and a random draw of 8, the double-range meter's rest value moves 3.6
    // off 230.8.
    g_manualZeroing = 1;
    fake.random.sequence = {8};
    doubleClick(body(meter));
    EXPECT_EQ(part(meter).kind, Kind::DoubleAmmeter);
    EXPECT_DOUBLE_EQ(part(meter).d1, 230.8 + 3.6);
    doubleClick(body(meter));
    EXPECT_DOUBLE_EQ(part(meter).d1, 230.8) << "to a single-range meter always the nominal rest";
    // Variant changes never solve.
    EXPECT_EQ(solves, 0);

    const int lamp = put(Kind::Lamp, 100, 100); // under the meter's picture, after it in the list
    wire("理想电流表1∨", "电灯1∨");
    // Once wired, the meter keeps its variant and the lamp beneath it takes the double-click.
    doubleClick(body(meter));
    EXPECT_EQ(part(meter).kind, Kind::Ammeter);
    EXPECT_EQ(part(lamp).state1, 5) << "the wired meter lets the lamp after it take the click";
}

TEST_F(DoubleClick, SupplyCyclesThroughItsVariantsWhileUnwired) {
    const int supply = put(Kind::PowerSupply, 100, 100);
    // Non-default voltage, resistance and contact, all reset to defaults on each variant change.
    part(supply).d1 = 12.0;
    part(supply).d2 = 1.5;
    part(supply).state2 = 1;
    const int expected[] = {4, 7, 0};
    // Variants run 4, 7, then 0 in turn.
    for (int variant : expected) {
        doubleClick({part(supply).x + 30, part(supply).y + 30});
        EXPECT_EQ(part(supply).state1, variant);
        EXPECT_DOUBLE_EQ(part(supply).d1, 6.0);
        EXPECT_EQ(part(supply).state2, 0);
        EXPECT_DOUBLE_EQ(part(supply).d2, 0.0);
    }
    EXPECT_EQ(solves, 0);
}

TEST_F(DoubleClick, FlaskHeaterOpensTheDialogForTheFlask) {
    const int flask = put(Kind::HeatingFlask, 100, 100);
    const int lamp = put(Kind::Lamp, 100, 300); // on top of the flask's lower part
    doubleClick({100 + 60, 100 + 200});
    EXPECT_TRUE(host.dialogs.empty()) << "outside the heater nothing opens";
    // Only the heater area near the flask's bottom opens the dialog, even under the lamp placed
    // there.
    doubleClick({100 + 40, 100 + 390});
    EXPECT_EQ(host.dialogs, (std::vector<std::string>{"修改电阻值"}));
    EXPECT_EQ(g_selectedComponent, flask) << "the dialog edits the flask, not the lamp pressed on top";
    (void)lamp;
}

TEST_F(DoubleClick, DeleteToolClearsWiresNotesAndArrowsOnlyWhenItsClickDeletedNothing) {
    put(Kind::PowerSupply, 100, 100);
    put(Kind::Lamp, 400, 100);
    wire("电源1∧", "电灯1∧");
    wire("电源1∨", "电灯1∨");
    g_annotations.append(AnnotationRecord{});
    g_arrows.append(ArrowRecord{});
    useTool(Tool::of(ToolType::Delete));
    // The first click of the double-click deletes a wire at the anchor, so the double-click asks
    // nothing.
    doubleClick(anchor("电源1∧"));
    EXPECT_EQ(g_wires.count(), 1) << "the first click deleted a wire; the double-click adds nothing";
    EXPECT_TRUE(fake.messages.shown.empty());

    // Asked first, No the default; No keeps everything.
    fake.messages.answers = {false, true};
    doubleClick({700, 600});
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "确定要删除所有导线、注释文字和箭头吗？");
    EXPECT_EQ(fake.messages.shown[0].title, "提示：");
    EXPECT_TRUE(fake.messages.shown[0].yesNo);
    EXPECT_EQ(fake.messages.shown[0].preset, DefaultButton::No);
    EXPECT_EQ(g_wires.count(), 1);
    EXPECT_EQ(g_annotations.count(), 1);
    EXPECT_EQ(g_arrows.count(), 1);
    doubleClick({700, 600});
    EXPECT_TRUE(g_wires.empty());
    EXPECT_TRUE(g_annotations.empty());
    EXPECT_TRUE(g_arrows.empty());
    // The clear removes wires, notes and arrows but never components.
    EXPECT_EQ(g_components.count(), 2);
}

TEST_F(DoubleClick, ContactBoxTogglesTheSelectedComponent) {
    const int supply = put(Kind::PowerSupply, 100, 100);
    const int lamp = put(Kind::Lamp, 400, 100);
    g_selectedComponent = supply;
    // An unwired supply's contact flips and the panel shows it.
    onContactEditLeftUp();
    EXPECT_EQ(part(supply).state2, 1);
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Contact), "─");
    wire("电源1∧", "电灯1∧");
    onContactEditLeftUp();
    EXPECT_EQ(part(supply).state2, 1) << "a wired supply keeps its polarity";
    g_selectedComponent = lamp;
    onContactEditLeftUp();
    // For the lamp the contact box toggles its state as a double-click would, and this toggle is
    // the only one that solves.
    EXPECT_EQ(part(lamp).state1, 5);
    EXPECT_EQ(solves, 1);
}
