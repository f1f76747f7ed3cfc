// The refresh of the panel from the model, the hidden-values picture, the entry handlers and
// the lock of wired settings.
#include "properties/settingsPanel.h"

#include "properties/lockWiredSettings.h"
#include "propertiesFixture.h"
#include "support/kindPrinting.h"

// Fixture from PropertiesTest that provides place, at, wire, resetModel and the host that records
// dialogs, hints, captions, positions and events.
class SettingsPanelTest : public PropertiesTest {};

// Target 1 with an index stores the component in g_selectedComponent and recomputes the boxes from
// the current wiring. Three dry cells start with the voltage box enabled; after a wire reaches the
// supply, refreshing the same component disables both the category and the voltage box.
TEST_F(SettingsPanelTest, RefreshSelectsAndFollowsTheWiring) {
    const int supply = place(Kind::PowerSupply);
    at(supply).state1 = 3;
    const int lamp = place(Kind::Lamp);
    refreshSettingsPanel(1, supply);
    EXPECT_EQ(g_selectedComponent, supply);
    EXPECT_TRUE(g_settingsPanel.isEnabled(PanelBox::Voltage));
    wire("电源1∧", "电灯1∨");
    refreshSettingsPanel(1, supply);
    EXPECT_FALSE(g_settingsPanel.isEnabled(PanelBox::Category));
    EXPECT_FALSE(g_settingsPanel.isEnabled(PanelBox::Voltage));
    refreshSettingsPanel(1, lamp);
    EXPECT_EQ(g_selectedComponent, lamp);
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Category), "常规电灯");
}

// Target 2 fills the board panel and g_boardSelected instead of the settings panel, so
// g_selectedComponent stays 0 afterwards. Double-throw switches, switches and rheostats get a
// kind-specific line, then CRLF, then g_boardHelpText; the other kinds listed get g_boardHelpText
// alone.
TEST_F(SettingsPanelTest, BoardTargetShowsCategoryNameAndHelp) {
    g_boardHelpText = "HELP";
    struct Case {
        Kind kind;
        const char* category;
        const char* help;
    } cases[] = {
        {Kind::DoubleThrow, "双掷开关",
         "  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。\r\nHELP"},
        {Kind::Switch, "开关", "  用选择工具双击绘图区开关可改变开关的开合状态。\r\nHELP"},
        {Kind::Rheostat, "变阻器",
         "  如果变阻器非动触头接线柱一端空置，用选择工具双击此变阻器可将空置端切换成隐藏或显示。\r\nHELP"},
        {Kind::Galvanometer, "灵敏电流计", "HELP"},
        {Kind::DoubleAmmeter, "电流表", "HELP"},
        {Kind::Voltmeter, "电压表", "HELP"},
        {Kind::Lamp, "电灯", "HELP"},
    };
    for (const auto& c : cases) {
        ComponentRecord r;
        r.kind = c.kind;
        r.label = "K9";
        const int index = g_boardComponents.append(r);
        refreshSettingsPanel(2, index);
        EXPECT_EQ(g_boardSelected, index);
        // The board category can be shorter than the settings panel's: a double-range ammeter
        // shows "电流表" here, where the panel shows "双量程电流表".
        EXPECT_EQ(g_boardPanel.category, c.category);
        EXPECT_EQ(g_boardPanel.name, "K9");
        EXPECT_EQ(g_boardPanel.help, c.help);
    }
    EXPECT_EQ(g_selectedComponent, 0);
    // Cleared so the "HELP" text does not leak into later tests.
    g_boardHelpText.clear();
}

// With nothing selected, the double click changes nothing and the picture stays None.
TEST_F(SettingsPanelTest, HiddenValueDoubleClick) {
    onHiddenValueIconDoubleClick(); // nothing selected: nothing happens
    EXPECT_EQ(g_settingsPanel.picture, PanelPicture::None);

    const int lamp = place(Kind::Lamp);
    refreshSettingsPanel(1, lamp);
    // For a lamp the double click flips hiddenValues and refreshes the panel, so the picture and
    // the resistance text change at once. Any nonzero flag, 7 here, is turned back into 0.
    onHiddenValueIconDoubleClick();
    EXPECT_EQ(at(lamp).hiddenValues, 1);
    EXPECT_EQ(g_settingsPanel.picture, PanelPicture::QuestionMark);
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Resistance), "未知");
    at(lamp).hiddenValues = 7; // anything but 0 becomes 0
    onHiddenValueIconDoubleClick();
    EXPECT_EQ(at(lamp).hiddenValues, 0);
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Resistance), "10");

    // For these kinds the flag is cleared and the picture comes back as CheckMark, even after the
    // flag was 1 and the picture was forced to QuestionMark.
    for (Kind kind :
         {Kind::Switch, Kind::DoubleThrow, Kind::BindingPost, Kind::Multimeter, Kind::HeatingFlask}) {
        const int index = place(kind);
        at(index).hiddenValues = 1;
        refreshSettingsPanel(1, index);
        g_settingsPanel.picture = PanelPicture::QuestionMark;
        onHiddenValueIconDoubleClick();
        EXPECT_EQ(at(index).hiddenValues, 0) << kind;
        EXPECT_EQ(g_settingsPanel.picture, PanelPicture::CheckMark) << kind;
    }
}

// A hint is recorded only once a refresh has set a picture; before any refresh the picture is None
// and nothing is recorded.
TEST_F(SettingsPanelTest, HoverHintOnlyWithAPicture) {
    onHiddenValueIconMouseMove();
    EXPECT_TRUE(host.hints.empty());
    refreshSettingsPanel(1, place(Kind::Resistor));
    onHiddenValueIconMouseMove();
    ASSERT_EQ(host.hints.size(), 1u);
    EXPECT_EQ(host.hints[0], "√图标代表可隐藏参数处于显示状态，双击可切换成？图标      "
                             "？图标代表可隐藏参数处于隐藏状态，双击可切换成√图标");
}

// Each row resets the model and the dialogs, places one component with the given state1 and
// hiddenValues 0, so hidden values cannot block the handler, then refreshes and presses. For a
// supply the voltage dialog's title follows state1: 0 asks for the voltage, 2 for a dry-cell count
// and 6 for a storage-cell count.
TEST_F(SettingsPanelTest, EntryHandlersOpenTheDialogWithTheTitle) {
    struct Case {
        Kind kind;
        int state1;
        void (*press)();
        const char* title; // "" nothing opens
    } cases[] = {
        {Kind::PowerSupply, 0, onVoltageEditLeftDown, "修改电源电压"},
        {Kind::PowerSupply, 2, onVoltageLabelLeftDown, "修改干电池数"},
        {Kind::PowerSupply, 6, onVoltageEditLeftDown, "修改蓄电池数"},
        {Kind::PowerSupply, 0, onResistanceEditLeftDown, "修改电源内阻"},
        {Kind::Diode, 0, onVoltageEditLeftDown, "修改二极管颜色"},
        {Kind::TestBench, 0, onVoltageEditLeftDown, "修改金属丝类别"},
        {Kind::TestBench, 0, onRatedVoltageLabelLeftDown, "修改金属丝长度"},
        {Kind::TestBench, 0, onRatedCurrentEditLeftDown, "修改金属丝直径"},
        {Kind::TestBench, 0, onResistanceLabelLeftDown, ""}, // resistance box disabled
        {Kind::Motor, 0, onRatedVoltageEditLeftDown, "修改额定电压"},
        {Kind::Motor, 0, onRatedCurrentLabelLeftDown, "修改额定功率"},
        {Kind::Galvanometer, 0, onRatedCurrentEditLeftDown, "修改额定电流"},
        {Kind::Galvanometer, 0, onResistanceEditLeftDown, "修改电流计内阻"},
        {Kind::Ammeter, 0, onResistanceEditLeftDown, "修改电流表内阻"},
        {Kind::DoubleAmmeter, 0, onResistanceLabelLeftDown, "修改电流表内阻"},
        {Kind::DoubleAmmeter, 0, onRatedCurrentLabelLeftDown, ""}, // range locked
        {Kind::DoubleVoltmeter, 0, onResistanceEditLeftDown, "修改电压表内阻"},
        {Kind::TemperatureLamp, 0, onResistanceEditLeftDown, "修改变阻电灯基础阻值"},
        {Kind::HeatingFlask, 0, onResistanceEditLeftDown, "修改电阻值"},
        {Kind::Lamp, 0, onCategoryEditLeftDown, "修改元件类别"},
        {Kind::Resistor, 0, onCategoryEditLeftDown, ""}, // a resistor's category stays locked
        {Kind::Switch, 0, onNameEditLeftDown, "修改元件名称"},
        {Kind::Switch, 0, onVoltageLabelLeftDown, ""},
    };
    for (const auto& c : cases) {
        resetModel();
        host.dialogs.clear();
        const int index = place(c.kind);
        at(index).state1 = c.state1;
        at(index).hiddenValues = 0;
        refreshSettingsPanel(1, index);
        c.press();
        // An empty title string means the handler must open no dialog.
        if (*c.title)
            EXPECT_EQ(host.dialogs, std::vector<std::string>{c.title}) << c.kind << " " << c.title;
        else
            EXPECT_TRUE(host.dialogs.empty()) << c.kind;
    }
}

// With the question mark showing, both the press handlers and the edit functions called directly
// open nothing. With g_selectedComponent set to 0, the rated-voltage edit and the name handler
// open nothing either.
TEST_F(SettingsPanelTest, HiddenValuesBlockTheirHandlers) {
    const int resistor = place(Kind::Resistor);
    at(resistor).hiddenValues = 1;
    refreshSettingsPanel(1, resistor);
    onResistanceLabelLeftDown();
    editResistanceField(); // refuses on the question mark even when called directly
    const int battery = place(Kind::PowerSupply);
    at(battery).hiddenValues = 1;
    refreshSettingsPanel(1, battery);
    editVoltageField(); // the battery's voltage title needs the check mark
    EXPECT_TRUE(host.dialogs.empty());
    g_selectedComponent = 0;
    editRatedVoltage();
    onNameEditLeftDown();
    EXPECT_TRUE(host.dialogs.empty());
}

// Pressing the resistance field of a resistance box opens its instrument window instead of a
// dialog. The window's caption is built from the label, and its position is the canvas's
// bottom-right corner minus the two offsets.
TEST_F(SettingsPanelTest, ResistanceFieldOfAResistanceBoxOpensItsWindow) {
    const int first = place(Kind::ResistanceBox, 0, 0);
    at(first).d2 = 12.3;
    at(first).label = "R1";
    const int second = place(Kind::ResistanceBox, 0, 0);
    at(second).d2 = 45.6;
    at(second).label = "R2";
    refreshSettingsPanel(1, first);
    onResistanceEditLeftDown();
    EXPECT_EQ(g_resBoxWindowOpen, 1);
    EXPECT_EQ(g_resBoxId, "电阻箱1");
    EXPECT_EQ(host.captions[InstrumentWindow::ResistanceBox], "R1设置面板");
    // bottom-right corner of the canvas (right 1300, bottom 850)
    EXPECT_EQ(host.positions[InstrumentWindow::ResistanceBox], (std::pair{1300 - 506, 850 - 380}));
    // The knob digits follow d2: 12.3 gives {3,2,1,0,0} and 45.6 gives {6,5,4,0,0}.
    EXPECT_EQ(g_resBoxDigits, (KnobDigits{3, 2, 1, 0, 0}));

    refreshSettingsPanel(1, second);
    onResistanceLabelLeftDown();
    EXPECT_EQ(g_resBoxId, "电阻箱2");
    EXPECT_EQ(host.captions[InstrumentWindow::ResistanceBox], "R2设置面板");
    EXPECT_EQ(g_resBoxDigits, (KnobDigits{6, 5, 4, 0, 0}));
    // Opening for the second box brings the window to the front instead of opening it again, so
    // only one "open" event is recorded.
    EXPECT_EQ(host.events, (std::vector<std::string>{"open ResistanceBox", "front ResistanceBox"}));
    EXPECT_TRUE(host.dialogs.empty());
}

class LockWiredSettingsTest : public PropertiesTest {};

// A double-range meter that no wire holds on a ranged terminal falls back to its large range: the
// ammeter goes to state1 0 and d3 3.0, and because it is selected the panel shows "3" and the free
// description. The voltmeter keeps its range while its positive side is wired.
TEST_F(LockWiredSettingsTest, DoubleRangeMetersFallBackToTheirLargeRange) {
    const int ammeter = place(Kind::DoubleAmmeter);
    const int voltmeter = place(Kind::DoubleVoltmeter);
    at(ammeter).state1 = 1;
    at(ammeter).d3 = 0.6;
    at(voltmeter).state1 = 1;
    at(voltmeter).d4 = 3.0;
    wire("理想电流表1∨", ""); // a wire on the common terminal does not keep the range
    wire("", "理想电压表1∧"); // the voltmeter's positive side is wired
    refreshSettingsPanel(1, ammeter);
    lockWiredSettings();
    EXPECT_EQ(at(ammeter).state1, 0);
    EXPECT_DOUBLE_EQ(at(ammeter).d3, 3.0);
    EXPECT_EQ(g_settingsPanel.text(PanelBox::RatedCurrent), "3");
    EXPECT_EQ(g_settingsPanel.description, kFreeDoubleAmmeterDescription);
    EXPECT_FALSE(g_settingsPanel.isEnabled(PanelBox::Category)); // wired on its common terminal
    EXPECT_EQ(at(voltmeter).state1, 1);
    EXPECT_DOUBLE_EQ(at(voltmeter).d4, 3.0);

    // With every wire gone the voltmeter resets too, even though it is not selected. The panel
    // still shows the ammeter, so the rated-voltage box stays empty and the category unlocks.
    g_wires.clear();
    lockWiredSettings();
    EXPECT_EQ(at(voltmeter).state1, 0); // reset also when not selected
    EXPECT_DOUBLE_EQ(at(voltmeter).d4, 15.0);
    EXPECT_EQ(g_settingsPanel.text(PanelBox::RatedVoltage), "");
    EXPECT_TRUE(g_settingsPanel.isEnabled(PanelBox::Category));
}

// Each row first fills the enabled flags with the opposite of the expected result, so a pass shows
// that lockWiredSettings itself wrote the box.
TEST_F(LockWiredSettingsTest, SelectedComponentLocksAsItsWiringChanges) {
    struct Case {
        Kind kind;
        int state1;
        const char* terminal; // the one wire's end
        PanelBox box;
        bool enabledAfter;
    } cases[] = {
        {Kind::PowerSupply, 3, "电源1∧", PanelBox::Category, false},
        {Kind::PowerSupply, 3, "电源1∨", PanelBox::Voltage, false},
        {Kind::PowerSupply, 3, "电源1∨", PanelBox::Contact, false},
        {Kind::PowerSupply, 3, "", PanelBox::Voltage, true},
        {Kind::Diode, 0, "二极管1∧", PanelBox::Contact, false},
        {Kind::Diode, 0, "", PanelBox::Contact, true},
        {Kind::Ammeter, 0, "理想电流表1∧", PanelBox::Category, false},
        {Kind::Voltmeter, 0, "", PanelBox::Category, true},
        {Kind::Resistor, 0, "", PanelBox::Category, false}, // never unlocked
    };
    for (const auto& c : cases) {
        resetModel();
        const int index = place(c.kind);
        at(index).state1 = c.state1;
        refreshSettingsPanel(1, index);
        g_settingsPanel.enabled.fill(!c.enabledAfter); // the opposite, to see the routine set it
        // A resistor's category starts disabled and stays disabled even with no wire.
        if (c.kind == Kind::Resistor) g_settingsPanel.enable(PanelBox::Category, false);
        wire(c.terminal, "");
        lockWiredSettings();
        EXPECT_EQ(g_settingsPanel.isEnabled(c.box), c.enabledAfter) << c.kind << " " << c.terminal;
    }
    // A wired high-energy battery keeps its voltage box as the refresh left it.
    resetModel();
    refreshSettingsPanel(1, place(Kind::PowerSupply));
    wire("电源1∨", "");
    lockWiredSettings();
    EXPECT_TRUE(g_settingsPanel.isEnabled(PanelBox::Voltage));
    EXPECT_FALSE(g_settingsPanel.isEnabled(PanelBox::Contact));
}

// With nothing selected, only the double-range meter is reset; every panel flag stays as it was
// set.
TEST_F(LockWiredSettingsTest, NothingSelectedOnlyResetsMeters) {
    place(Kind::PowerSupply);
    const int meter = place(Kind::DoubleVoltmeter);
    at(meter).state1 = 2;
    g_settingsPanel.enabled.fill(false);
    lockWiredSettings();
    EXPECT_EQ(at(meter).state1, 0);
    for (bool on : g_settingsPanel.enabled)
        EXPECT_FALSE(on);
}
