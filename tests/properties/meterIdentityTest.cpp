// Ideal meters and category changes: ids, wire ends and open dial windows follow.
#include "properties/meterIdentity.h"

#include "properties/dialWindows.h"
#include "properties/settingsPanel.h"
#include "propertiesFixture.h"

// Each test gets the PropertiesTest fixture: a reset model and settings panel, with the recording
// host installed as the properties host.
class MeterIdentityTest : public PropertiesTest {};

// Wires name their ends by a component id followed by ∧ or ∨. Making a meter ideal puts 理想 before
// three things: its id, every wire end equal to one of its two terminal texts, and the meter name
// held by an open dial window. Making it non-ideal takes the prefix off again.
TEST_F(MeterIdentityTest, IdealPrefixRenamesWireEndsAndKeepsTheDialWindow) {
    place(Kind::DoubleAmmeter);
    const int meter = place(Kind::DoubleAmmeter);
    // The first ammeter only takes number 1; the second is renamed by hand so its id can be set
    // against the look-alike 电流表20.
    at(meter).id = "电流表2";
    place(Kind::Resistor);
    wire("电流表2∧", "电阻1∨");
    wire("电阻1∧", "电流表2∨");
    wire("电流表20∨", "电流表2∧"); // another meter's id merely begins with the old one
    showMeterDial("电流表2", "A2");

    makeMeterIdeal(at(meter));
    EXPECT_EQ(at(meter).id, "理想电流表2");
    // Wire indexes start at 1, so this is the first wire appended.
    EXPECT_EQ(g_wires.at(1).start, "理想电流表2∧");
    EXPECT_EQ(g_wires.at(2).end, "理想电流表2∨");
    // Wire three shows the match is on the whole terminal text: its start only begins with the old
    // id and stays, while its end equals it and is renamed.
    EXPECT_EQ(g_wires.at(3).start, "电流表20∨");
    EXPECT_EQ(g_wires.at(3).end, "理想电流表2∧");
    EXPECT_EQ(g_dialWindow1Meter, "理想电流表2");

    makeMeterIdeal(at(meter)); // already ideal: nothing renamed
    EXPECT_EQ(at(meter).id, "理想电流表2");
    makeMeterNonIdeal(at(meter));
    EXPECT_EQ(at(meter).id, "电流表2");
    EXPECT_EQ(g_wires.at(1).start, "电流表2∧");
    EXPECT_EQ(g_dialWindow1Meter, "电流表2");
    // Like the repeated ideal call, a repeated non-ideal call leaves the id as it is.
    makeMeterNonIdeal(at(meter));
    EXPECT_EQ(at(meter).id, "电流表2");
}

// Each case is {state1 before, category index chosen, state1 expected}. For example, {2, 1, 7}
// turns a supply at 2 into 7, while {2, 0, 2} chooses the category it already has. Only a real
// change resets d1 to 6.0, d2 to 0.0 and state2 to 0; otherwise the preset 3.0, 0.4 and 1 survive,
// and the id stays 电源1 either way.
TEST_F(MeterIdentityTest, SupplyCategories) {
    struct Case {
        int from, choice, to;
    } cases[] = {{2, 1, 7}, {2, 0, 2}, {0, 0, 4}, {7, 0, 4}, {6, 1, 6}, {3, 2, 0}, {0, 2, 0}};
    for (const auto& c : cases) {
        // The model is reset per case so the supply is numbered 1 each time, as the id check
        // expects.
        resetModel();
        const int supply = place(Kind::PowerSupply);
        at(supply).state1 = c.from;
        at(supply).state2 = 1;
        at(supply).d1 = 3.0;
        at(supply).d2 = 0.4;
        // changeCategory takes only the chosen index and acts on the component the panel was last
        // refreshed with.
        refreshSettingsPanel(1, supply);
        changeCategory(c.choice);
        EXPECT_EQ(at(supply).state1, c.to) << c.from << "->" << c.choice;
        const bool changed = c.from != c.to;
        EXPECT_DOUBLE_EQ(at(supply).d1, changed ? 6.0 : 3.0);
        EXPECT_DOUBLE_EQ(at(supply).d2, changed ? 0.0 : 0.4);
        EXPECT_EQ(at(supply).state2, changed ? 0 : 1);
        EXPECT_EQ(at(supply).id, "电源1");
    }
}

// A double-range ammeter moved to category 1 becomes an ideal Ammeter. 理想 goes before its id;
// internal resistance, state1 and hiddenValues are cleared and d3 is set to 1.0. Its dial window
// closes and the table is redrawn once without reading updates, with no solve.
TEST_F(MeterIdentityTest, MeterCategoriesMakeIdealMetersAndCloseTheDial) {
    const int meter = place(Kind::DoubleAmmeter);
    at(meter).id = "电流表1"; // had an internal resistance
    at(meter).d2 = 0.5;
    at(meter).state1 = 2;
    at(meter).hiddenValues = 1;
    showMeterDial("电流表1", "A1");
    refreshSettingsPanel(1, meter);
    changeCategory(1);
    EXPECT_EQ(at(meter).kind, Kind::Ammeter);
    EXPECT_EQ(at(meter).id, "理想电流表1");
    EXPECT_EQ(at(meter).d2, 0.0);
    EXPECT_EQ(at(meter).state1, 0);
    EXPECT_EQ(at(meter).hiddenValues, 0);
    EXPECT_DOUBLE_EQ(at(meter).d3, 1.0);
    EXPECT_EQ(g_dialWindow1Open, 0);
    EXPECT_EQ(g_dialWindow1Meter, "");
    // host.redraws holds the updateReadings argument of each redrawTable call.
    EXPECT_EQ(host.redraws, std::vector<int>{0});
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Category), "通用电流表");

    changeCategory(1); // already general: nothing
    EXPECT_EQ(at(meter).kind, Kind::Ammeter);
    // Back in category 0 the kind returns to DoubleAmmeter and d3 to 3.0; a voltmeter moves the
    // same way between Voltmeter (d4 10.0) and DoubleVoltmeter (d4 15.0).
    changeCategory(0);
    EXPECT_EQ(at(meter).kind, Kind::DoubleAmmeter);
    EXPECT_DOUBLE_EQ(at(meter).d3, 3.0);

    const int volts = place(Kind::Voltmeter);
    refreshSettingsPanel(1, volts);
    changeCategory(0);
    EXPECT_EQ(at(volts).kind, Kind::DoubleVoltmeter);
    EXPECT_DOUBLE_EQ(at(volts).d4, 15.0);
    changeCategory(1);
    EXPECT_EQ(at(volts).kind, Kind::Voltmeter);
    EXPECT_DOUBLE_EQ(at(volts).d4, 10.0);
    EXPECT_EQ(host.solves, 0);
}

// Category 1 turns a lamp into the temperature lamp. It takes a new id from that kind's counter,
// renames its wire ends and gets d2 10, d4 6 and d5 10. It also clears state1 and hiddenValues,
// raises g_temperatureLampPresent and solves. Category 0 undoes the flag and the counter and takes
// a fresh lamp number.
TEST_F(MeterIdentityTest, LampBecomesTheTemperatureLampAndBack) {
    for (int i = 0; i < 4; ++i)
        place(Kind::Lamp);
    // Indexes start at 1, so the fourth lamp placed is index 4 with id 电灯4.
    const int lamp = 4;
    at(lamp).hiddenValues = 1;
    at(lamp).state1 = 5;
    at(lamp).d2 = 33;
    wire("电灯4∧", "电灯1∨");
    refreshSettingsPanel(1, lamp);

    changeCategory(1);
    EXPECT_EQ(at(lamp).id, "温变电灯1");
    EXPECT_EQ(at(lamp).kind, Kind::TemperatureLamp);
    EXPECT_EQ(g_wires.at(1).start, "温变电灯1∧");
    EXPECT_EQ(g_temperatureLampPresent, 1);
    EXPECT_EQ(g_kindCounters[kindCounterSlot(Kind::TemperatureLamp)], 1);
    EXPECT_DOUBLE_EQ(at(lamp).d2, 10.0);
    EXPECT_DOUBLE_EQ(at(lamp).d4, 6.0);
    EXPECT_DOUBLE_EQ(at(lamp).d5, 10.0);
    EXPECT_EQ(at(lamp).state1, 0);
    EXPECT_EQ(at(lamp).hiddenValues, 0);
    EXPECT_EQ(host.solves, 1);
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Category), "变阻电灯");

    // While a temperature lamp exists no other lamp may become one.
    refreshSettingsPanel(1, 1);
    changeCategory(1);
    EXPECT_EQ(at(1).kind, Kind::Lamp);

    refreshSettingsPanel(1, lamp);
    changeCategory(0);
    // Four lamps were already counted, so the lamp comes back as number 5, not its former 4.
    EXPECT_EQ(at(lamp).id, "电灯5");
    EXPECT_EQ(at(lamp).kind, Kind::Lamp);
    EXPECT_EQ(g_wires.at(1).start, "电灯5∧");
    EXPECT_EQ(g_temperatureLampPresent, 0);
    EXPECT_EQ(g_kindCounters[kindCounterSlot(Kind::TemperatureLamp)], 0);
    EXPECT_DOUBLE_EQ(at(lamp).d5, 0.0);
    // Each of the two accepted changes solved once; the refused one did not.
    EXPECT_EQ(host.solves, 2);
}
