/*
 * Tests removing a component: its wires and probe leads go, windows showing it close, and indices
 * kept for the selection and the multimeter follow their records. The settings panel empties when
 * the selected part goes, and one-only parts free their ids. Removing the last part clears the
 * table state but keeps annotations and arrows. The fixture counts solves, host events and sound
 * events.
 */
#include "area/edit/deleteComponent.h"
#include "area/edit/gestureState.h"
#include "editorFixture.h"
#include "properties/settingsPanelState.h"

using DeleteComponent = EditorTest;

TEST_F(DeleteComponent, WithItsWiresAndTheWindowsShowingIt) {
    put(Kind::PowerSupply, 100, 100);
    const int shown = put(Kind::DoubleAmmeter, 400, 100);
    put(Kind::DoubleAmmeter, 700, 100);
    wire("电源1∧", "理想电流表1∧");
    wire("电源1∨", "理想电流表2∨");
    // Two dial windows, only the first showing the meter about to go.
    g_dialWindow1Open = 1, g_dialWindow1Meter = "理想电流表1";
    g_dialWindow2Open = 1, g_dialWindow2Meter = "理想电流表2";
    useTool(Tool::of(ToolType::Delete));
    // A click inside the meter's picture with the delete tool.
    click({part(shown).x + 70, part(shown).y + 40});
    EXPECT_EQ(g_deleteHit, 1);
    ASSERT_EQ(g_components.count(), 2);
    ASSERT_EQ(g_wires.count(), 1);
    // Only the wire that did not touch the deleted meter remains, now first.
    EXPECT_EQ(g_wires.at(1).end, "理想电流表2∨");
    EXPECT_EQ(host.events, (std::vector<std::string>{"destroy Dial1"}));
    EXPECT_EQ(g_dialWindow2Meter, "理想电流表2");
    // One solve after a deletion that leaves parts on the table.
    EXPECT_EQ(solves, 1);
}

TEST_F(DeleteComponent, MultimeterTakesItsProbeLeadsAndWindowAndItsNumber) {
    put(Kind::Resistor, 100, 100);
    const int meter = put(Kind::Multimeter, 400, 100);
    const int lamp = put(Kind::Lamp, 700, 100);
    // A probe lead from the multimeter counts as its wire and goes with it.
    WireRecord lead;
    lead.start = "多用表1∧";
    lead.end = "电阻1∧";
    g_wires.append(lead);
    g_multimeterWindowOpen = 1;
    g_carriedProbe = 2;
    g_selectedComponent = lamp;
    deleteComponent(meter);
    EXPECT_EQ(g_wires.count(), 0);
    EXPECT_EQ(g_multimeterIndex, 0);
    EXPECT_EQ(g_carriedProbe, 0);
    // The lamp was third; with the meter gone it is second.
    EXPECT_EQ(g_selectedComponent, 2) << "still the lamp";
    EXPECT_EQ(host.events, (std::vector<std::string>{"destroy Multimeter"}));
    useTool(Tool::place(Kind::Multimeter));
    click({400, 600});
    // A newly placed multimeter gets number 1 again.
    EXPECT_EQ(g_components.last().id, "多用表1");
}

TEST_F(DeleteComponent, BeforeTheMultimeterAndTheSelectionKeepsThemOnTheirRecords) {
    const int first = put(Kind::Resistor, 100, 100);
    put(Kind::Multimeter, 400, 100);
    put(Kind::Lamp, 700, 100);
    // Deleting the first part shifts both indices down by one; the panel keeps its text because
    // the selected part stays.
    g_selectedComponent = 3;
    g_settingsPanel.text(PanelBox::Name) = "L1";
    deleteComponent(first);
    EXPECT_EQ(g_components.at(g_multimeterIndex).id, "多用表1");
    EXPECT_EQ(g_components.at(g_selectedComponent).id, "电灯1");
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Name), "L1");
}

TEST_F(DeleteComponent, SelectedOneEmptiesThePanelAndOneOnlyPartsFreeTheirIds) {
    put(Kind::PowerSupply, 100, 100);
    put(Kind::TemperatureLamp, 400, 100);
    put(Kind::Lamp, 700, 100);
    // The temperature lamp goes first, emptying the panel and resetting the voltage caption, then
    // the supply.
    g_selectedComponent = 2;
    g_settingsPanel.text(PanelBox::Name) = "L1";
    g_settingsPanel.caption(PanelCaption::Voltage) = "电池数：";
    deleteComponent(2);
    deleteComponent(1);
    EXPECT_EQ(g_selectedComponent, 0);
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Name), "");
    EXPECT_EQ(g_settingsPanel.caption(PanelCaption::Voltage), "电压(Ⅴ)：");
    EXPECT_EQ(g_temperatureLampPresent, 0);
    useTool(Tool::place(Kind::PowerSupply));
    click({100, 500});
    useTool(Tool::place(Kind::TemperatureLamp));
    click({500, 500});
    // After the two deletions the lamp is first, so the new supply and temperature lamp are second
    // and third, both numbered 1 again.
    EXPECT_EQ(part(2).id, "电源1");
    EXPECT_EQ(part(3).id, "温变电灯1");
}

TEST_F(DeleteComponent, TheLastOneClearsTheTableButKeepsAnnotationsAndArrows) {
    put(Kind::Bell, 100, 100);
    g_annotations.append(AnnotationRecord{});
    g_arrows.append(ArrowRecord{});
    wire("电铃1∧", "", {}, {400, 400});
    // Every counter set, to show that clearing resets them.
    g_kindCounters.fill(3);
    g_resBoxWindowOpen = 1, g_resBoxId = "电阻箱1";
    g_bellSoundOn = 1;
    g_currentTool = Tool::of(ToolType::Delete);
    deleteComponent(1);
    EXPECT_TRUE(g_components.empty());
    EXPECT_TRUE(g_wires.empty());
    EXPECT_EQ(g_annotations.count(), 1);
    EXPECT_EQ(g_arrows.count(), 1);
    EXPECT_EQ(g_kindCounters[0] + g_kindCounters[2], 0);
    EXPECT_EQ(g_resBoxWindowOpen, 0);
    EXPECT_EQ(g_bellSoundOn, 0);
    EXPECT_EQ(fake.sound.events, (std::vector<std::string>{"stop"}));
    // Clearing the table also puts the supply tool back in hand.
    EXPECT_EQ(g_currentTool, Tool::place(Kind::PowerSupply));
    // No solve for an empty table.
    EXPECT_EQ(solves, 0);
}

TEST_F(DeleteComponent, ARingingBellIsLeftToTheTimer) {
    put(Kind::Bell, 100, 100);
    put(Kind::Lamp, 400, 100);
    g_bellSoundOn = 1;
    // Parts remain, so no stop is sent and the sound flag stays set.
    deleteComponent(1);
    EXPECT_TRUE(fake.sound.events.empty());
    EXPECT_EQ(g_bellSoundOn, 1);
}
