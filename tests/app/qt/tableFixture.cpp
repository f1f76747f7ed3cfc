/*
 * Builds a fixed experiment table that holds every component kind in several states, with wires,
 * an annotation and two arrows. The table is written straight into the model's globals. Each part
 * goes through place(), which numbers it per kind, builds it with the factory in table mode, and
 * hands back the stored record so the caller can set its state. The builder resets the model
 * first, so the numbering always starts from one.
 */
#include "tableFixture.h"

#include "area/edit/componentFactory.h"
#include "model/globals.h"
#include "model/kinds.h"

#include <string>

namespace {

ComponentRecord& place(Kind kind, int x, int y) {
    // Each kind has its own counter slot, so numbers rise per kind: the second PowerSupply placed
    // gets 2, the first Switch gets 1.
    const int slot = kindCounterSlot(kind);
    const int number = ++g_kindCounters[static_cast<std::size_t>(slot)];
    ComponentRecord record;
    initComponentRecord(kind, g_components, kFactoryTableMode, number, x, y, record);
    int index = g_components.append(record);
    // Only the index of the most recently placed multimeter is kept in the global.
    if (kind == Kind::Multimeter) g_multimeterIndex = index;
    // The caller gets the record held in the list rather than the local copy, so its edits show on
    // the table.
    return g_components.at(index);
}

} // namespace

void buildEveryKindTable() {
    // The reset empties the lists and counters, so this table never continues another test's
    // numbering.
    resetExperimentModel();
    // Row 1: the supplies.
    place(Kind::PowerSupply, 20, 40);
    ComponentRecord& cells = place(Kind::PowerSupply, 130, 60);
    cells.state1 = 3;
    cells.id = "电源2";
    ComponentRecord& cells4 = place(Kind::PowerSupply, 380, 60);
    cells4.state1 = 4;
    cells4.state2 = 1;
    cells4.id = "电源3";
    ComponentRecord& storage = place(Kind::PowerSupply, 700, 20);
    storage.state1 = 7;
    storage.id = "电源4";
    ComponentRecord& storage1 = place(Kind::PowerSupply, 930, 20);
    storage1.state1 = 5;
    storage1.state2 = 1;
    storage1.id = "电源5";
    // Row 1, right: switches.
    place(Kind::Switch, 1110, 40);
    place(Kind::Switch, 1290, 40).state1 = 1;
    // With s from 0 to 3, this lays out a two-by-two grid at x 1460 or 1690 and y 20 or 120, one
    // state each.
    for (int s = 0; s < 4; ++s)
        place(Kind::DoubleThrow, 1460 + (s % 2) * 230, 20 + (s / 2) * 100).state1 = s;

    // Row 2: the lamps in every state, the bell and resistors.
    for (int s = 0; s <= 5; ++s)
        place(Kind::Lamp, 20 + s * 165, 250).state1 = s;
    place(Kind::TemperatureLamp, 1010, 250).state1 = 3;
    place(Kind::Bell, 1180, 240);
    place(Kind::Bell, 1350, 240).state1 = 1;
    place(Kind::Resistor, 1520, 260);
    place(Kind::Resistor, 1690, 260).state1 = 1;
    place(Kind::ResistanceBox, 1520, 320);

    // Row 3: meters with readings, the motor's frames, the rheostat.
    ComponentRecord& g = place(Kind::Galvanometer, 20, 430);
    g.current = 0.0015;
    ComponentRecord& a = place(Kind::DoubleAmmeter, 185, 430);
    a.state1 = 1;
    a.d3 = 0.6;
    a.current = 0.45;
    ComponentRecord& a1 = place(Kind::Ammeter, 350, 430);
    a1.kind = Kind::Ammeter;
    a1.current = -0.2; // reversed: the needle at its stop
    ComponentRecord& v = place(Kind::DoubleVoltmeter, 515, 430);
    v.voltage = 6;
    ComponentRecord& v1 = place(Kind::Voltmeter, 680, 430);
    v1.voltage = 12; // over range
    // Frames 14 to 17 fall at x 860, 1035, 1210 and 1385.
    for (int f = 14; f <= 17; ++f)
        place(Kind::Motor, 860 + (f - 14) * 175, 440).pictureNumber = f;
    ComponentRecord& r1 = place(Kind::Rheostat, 1580, 440);
    r1.state1 = 20;
    ComponentRecord& r2 = place(Kind::Rheostat, 1580, 540);
    r2.state1 = 90;

    // Row 4: multimeter with probes, diodes, posts, the flask, the test bench.
    ComponentRecord& m = place(Kind::Multimeter, 20, 660);
    m.state1 = 15;
    m.voltage = 6;
    m.redProbe = {260, 980};
    m.blackProbe = {200, 1000};
    const double colours[] = {0, 1, 2};
    int x = 330;
    // The three diodes get these states: c=0 gives state1 1 and state2 0, c=1 gives 0 and 0, c=2
    // gives 1 and 1. Their x positions are 330, 445 and 560, and their ids end in 1 to 3.
    for (double c : colours) {
        ComponentRecord& d = place(Kind::Diode, x, 680);
        d.d1 = c;
        d.state1 = c == 1 ? 0 : 1;
        d.state2 = c == 2 ? 1 : 0;
        d.id = "二极管" + std::to_string(static_cast<int>(c) + 1);
        x += 115;
    }
    place(Kind::BindingPost, 690, 700);
    place(Kind::BindingPost, 690, 770);
    ComponentRecord& heated = place(Kind::HeatingFlask, 830, 640);
    heated.state1 = 1;
    heated.state2 = 1;
    heated.d5 = 46;
    place(Kind::HeatingFlask, 1060, 640);
    ComponentRecord& bench = place(Kind::TestBench, 1260, 700);
    bench.d1 = 5;
    ComponentRecord& bench2 = place(Kind::TestBench, 1260, 790);
    bench2.d1 = 3;
    bench2.state1 = 120;
    bench2.state2 = 420;

    // Wires between a few terminals, one free end, an annotation and both arrow types.
    g_wires.append(
        WireRecord{0, {{40, 50}, {40, 20}, {1123, 20}, {1123, 100}}, 0x000000, "电源1∧", "开关1∧"});
    g_wires.append(WireRecord{0, {{1250, 100}, {1250, 230}, {1198, 345}}, 0x0000FF, "开关1∨", "电铃1∧"});
    // An empty end name leaves this wire's last point free.
    g_wires.append(WireRecord{0, {{540, 580}, {540, 620}, {620, 640}}, 0x00A000, "理想电压表1∨", ""});
    // This wire has no points, only the names of its two terminals.
    g_wires.append(WireRecord{0, {}, 0, "多用表1∧", "电阻1∧"});
    AnnotationRecord note;
    note.x = 1300;
    note.y = 900;
    note.lineHeight = 22;
    note.font.size = 14;
    note.font.bold = 1;
    note.colour = 0xC00000;
    note.text = "每种元件的各种状态\r\n（实物图一览）";
    g_annotations.append(note);
    // The first field gives the two arrow types, 0 here and 1 on the next line.
    g_arrows.append(ArrowRecord{0, 0x0000FF, 15, 3, 1250, 920, -60, -40});
    g_arrows.append(ArrowRecord{1, 0x008000, 20, 4, 1500, 1010, 100, 0});
    g_shortCircuit = 1; // the supplies show the fire
}
