/*
 * Tests the place tool on the EditorTest fixture, which drives the editor's model without a
 * window. A click on empty table puts a new part of the chosen kind there, gives it the lowest
 * free number for its kind, selects it, redraws and leaves the tool in place without solving the
 * circuit. A press that lands on a part already placed selects that part instead. Kinds allowed
 * only once are refused with a message, and the annotation and arrow tools place no component.
 */
#include "area/edit/placement.h"
#include "area/edit/componentFactory.h"
#include "area/edit/gestureState.h"
#include "editorFixture.h"
#include "model/documentModel.h"
#include "properties/settingsPanelState.h"

using Placement = EditorTest;

TEST_F(Placement, PlacesCentredOnThePointerSelectsAndDoesNotSolve) {
    useTool(Tool::place(Kind::Lamp));
    click({300, 200});
    click({600, 200});
    ASSERT_EQ(g_components.count(), 2);
    EXPECT_EQ(part(1).id, "电灯1");
    EXPECT_EQ(part(2).id, "电灯2");
    EXPECT_EQ(part(2).label, "L2");
    // The lamp's top-left sits 76 left of and 56 above the click, so a click at (300, 200) puts it
    // at (224, 144).
    EXPECT_EQ((Point{part(1).x, part(1).y}), (Point{300 - 76, 200 - 56}));
    EXPECT_EQ(g_selectedComponent, 2);
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Name), "L2");
    EXPECT_EQ(g_currentTool, Tool::place(Kind::Lamp)) << "the tool stays for the next one";
    EXPECT_EQ(solves, 0);
    EXPECT_GE(host.redraws, 2);

    useTool(Tool::place(Kind::Resistor));
    click({10, 10});
    // A click at (10, 10) would put the top-left at (-66, -46), so both coordinates are held at
    // zero.
    EXPECT_EQ((Point{part(3).x, part(3).y}), (Point{0, 0})) << "never off the table's top-left";
}

TEST_F(Placement, AfterTheLargestNumberAnIdMayCarryTheLowestFreeIsTaken) {
    Document opened;
    ComponentRecord lamp;
    // 99'999'999 is taken from the test's name as the largest number an id may carry, so a counter
    // that follows it has nowhere to go but back to the lowest free numbers, 1 and 2.
    initComponentRecord(Kind::Lamp, opened.components, kFactoryTableMode, 99'999'999, 100, 100, lamp);
    opened.components.append(lamp);
    installDocument(opened); // the counter follows the largest number, as opening does
    useTool(Tool::place(Kind::Lamp));
    click({500, 300});
    click({800, 300});
    ASSERT_EQ(g_components.count(), 3);
    EXPECT_EQ(part(2).id, "电灯1");
    EXPECT_EQ(part(3).id, "电灯2");
}

TEST_F(Placement, APressOnAComponentSelectsItInstead) {
    useTool(Tool::place(Kind::Lamp));
    click({300, 200});
    useTool(Tool::place(Kind::Resistor));
    // (310, 210) falls inside the lamp placed at (224, 144), so the press selects lamp 1, switches
    // to the select tool and places no resistor.
    click({310, 210});
    EXPECT_EQ(g_components.count(), 1);
    EXPECT_EQ(g_selectedComponent, 1);
    EXPECT_EQ(g_currentTool, Tool::select());
}

TEST_F(Placement, OneOnlyPartsAreRefusedASecondTime) {
    struct Case {
        Kind kind;
        const char* message;
    } cases[] = {{Kind::PowerSupply, "实物电路目前只支持一个电源。"},
                 {Kind::Multimeter, "实物电路目前只支持一个多用表。"},
                 {Kind::Diode, "实物电路目前只支持一个发光二极管。"},
                 {Kind::TemperatureLamp, "实物电路目前只支持一个变阻电灯。"}};
    // Each kind is placed once at y 150 and refused at y 600, and x steps by 350 so no press lands
    // on an earlier part and selects it instead.
    int x = 100;
    for (const auto& c : cases) {
        useTool(Tool::place(c.kind));
        click({x, 150});
        click({x, 600});
        x += 350;
        EXPECT_EQ(fake.messages.lastText(), c.message);
        EXPECT_EQ(fake.messages.shown.back().title, "提示：");
    }
    EXPECT_EQ(g_components.count(), 4);
    EXPECT_EQ(part(1).id, "电源1");
    EXPECT_EQ(part(2).id, "多用表1");
    // The multimeter index tracks the multimeter's position in the component list, here second.
    EXPECT_EQ(g_multimeterIndex, 2);
    EXPECT_EQ(part(4).id, "温变电灯1");
    EXPECT_EQ(g_temperatureLampPresent, 1);
}

TEST_F(Placement, TheAnnotationToolsPressIsTheWindowsOwn) {
    useTool(Tool::of(ToolType::Annotation));
    click({300, 300});
    EXPECT_EQ(g_components.count(), 0);
    useTool(Tool::of(ToolType::Arrow));
    // A drag from (100, 100) to (200, 150) stores the tail at the press point and the offset (100,
    // 50) to where it ended.
    drag({100, 100}, {200, 150});
    ASSERT_EQ(g_arrows.count(), 1);
    const ArrowRecord& a = g_arrows.at(1);
    EXPECT_EQ((Point{a.tailX, a.tailY}), (Point{100, 100}));
    EXPECT_EQ((Point{a.dx, a.dy}), (Point{100, 50}));
    EXPECT_EQ(a.blade, g_arrowBlade);
    click({400, 400});
    EXPECT_EQ(g_arrows.count(), 1) << "a click without a drag draws no arrow";
}
