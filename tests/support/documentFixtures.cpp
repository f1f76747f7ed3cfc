/*
 * Builds an experiment document and a drawing document by filling records field by field from a
 * running index n, so neighbouring parts, notes and arrows differ in most fields. The anonymous
 * helpers each make one record. Each builder lists its parts in a table, stamps each with part(),
 * then overwrites only what the case needs: the first state, the picture number, a grid cell, or
 * special values for some kinds. Wires, junctions, annotations and arrows are then appended in a
 * fixed order, so the order of each collection is part of what a round trip must keep.
 */
#include "support/documentFixtures.h"

#include <optional>

namespace {

// Every field is derived from n so that consecutive parts differ in most fields: with n = 2, x is
// 34, y is 27, labelFlag 0, state2 2, hiddenValues 1 and pictureNumber 16. state1 is left 0 for
// the caller to set.
ComponentRecord part(const std::string& id, Kind kind, int n) {
    ComponentRecord c;
    c.id = id;
    c.label = "L" + std::to_string(n);
    c.labelFlag = n % 2;
    c.kind = kind;
    c.state1 = 0;
    c.state2 = n % 3;
    c.x = 37 * n - 40;
    c.y = 11 * n + 5;
    c.d1 = 1.0 / 3.0 + n; // no short decimal: a rounding writer loses it
    c.d2 = 0.1 * n;
    // d3 and d4 lie far below and far above 1, so a writer that keeps only a few fixed decimals
    // would not keep them.
    c.d3 = 1e-7 * n;
    c.d4 = 6.02e23;
    c.d5 = -2.5 - n;
    c.hiddenValues = (n + 1) % 2;
    c.pictureNumber = 14 + n % 4;
    return c;
}

// Geometry and font size grow with n. For n = 1 the face is a Latin name with spaces and for any
// other n a name in Chinese characters, so both kinds of face text get written.
AnnotationRecord note(int n, std::string text) {
    AnnotationRecord a;
    a.x = 100 + n;
    a.y = -20 + n;
    a.width = 80 + n;
    a.height = 30 + n;
    a.padWidth = 21;
    a.lineHeight = 17;
    a.font = {0, 1, n % 2, 1, 1, 12 + n, n == 1 ? "WenQuanYi Micro Hei" : "宋体"};
    a.colour = 0x00FF8040 + n;
    a.text = std::move(text);
    return a;
}

// Aggregate initialisation fills ArrowRecord in its field order, with n entering each field in a
// different way and sign: n = 2 gives {type, 510, 12, 1, 10, -14, 46, -28}.
ArrowRecord arrow(int type, int n) {
    return {type, 0x000000FF * n, 10 + n, 1 + n % 2, 5 * n, -7 * n, 48 - n, n - 30};
}

WireRecord wire(int id, std::vector<Point> points, int colour, std::string start, std::string end) {
    return {id, std::move(points), colour, std::move(start), std::move(end)};
}

} // namespace

// n counts from 1 in table order, so the supply gets n = 1 and the heating flask n = 21. Each
// entry's state1 then replaces the 0 that part() leaves.
Document fullExperimentDocument() {
    Document d;
    d.kind = DocumentKind::Experiment;
    struct Entry {
        const char* id;
        Kind kind;
        int state1;
    };
    const Entry entries[] = {
        {"电源1", Kind::PowerSupply, 6},
        {"开关2", Kind::Switch, 1},
        {"双掷开关1", Kind::DoubleThrow, 3},
        {"电灯3", Kind::Lamp, 5},
        {"电铃1", Kind::Bell, 1},
        {"电阻7", Kind::Resistor, 0},
        {"电阻3", Kind::Resistor, 2},
        {"电阻箱2", Kind::ResistanceBox, 0},
        {"变阻器1", Kind::Rheostat, 35},
        {"电动机1", Kind::Motor, 3},
        {"理想电流计2", Kind::Galvanometer, 0},
        {"理想电流表4", Kind::Ammeter, 0},
        {"电流表9", Kind::DoubleAmmeter, 2},
        {"理想电压表1", Kind::Voltmeter, 0},
        {"电压表3", Kind::DoubleVoltmeter, 1},
        {"多用表1", Kind::Multimeter, 17},
        {"二极管1", Kind::Diode, 0},
        {"接线柱2", Kind::BindingPost, 0},
        {"温变电灯1", Kind::TemperatureLamp, 4},
        {"电阻测试1", Kind::TestBench, 40},
        {"电热烧瓶2", Kind::HeatingFlask, 1},
    };
    int n = 1;
    for (const Entry& e : entries) {
        ComponentRecord c = part(e.id, e.kind, n++);
        c.state1 = e.state1;
        d.components.append(c);
    }
    // This second pass runs after all parts are appended and edits them through references into
    // d.components. It sets d1 for the diode and the test bench and places the multimeter's
    // probes.
    for (ComponentRecord& c : d.components) {
        if (c.kind == Kind::Diode) c.d1 = 2.0;
        if (c.kind == Kind::TestBench) c.d1 = 5.0;
        if (c.kind == Kind::Multimeter) {
            c.redProbe = {412, 388};
            c.blackProbe = {-5, 7};
        }
    }
    d.components.at(2).label = "开关\\K\x1F\t|"; // escapes, separators and control bytes in a label
    d.components.at(6).label = "Ⅴ—┼─㎡";

    // Every wire here has id 0. The first has three points and a negative coordinate, the probe
    // wires have none, and the sixth has neither end, so point counts and empty terminal texts are
    // both exercised.
    d.wires.append(wire(0, {{10, 20}, {30, 40}, {-5, 600}}, 0x00FF8040, "电源1∧", "开关2∨"));
    d.wires.append(wire(0, {{1, 1}, {2, 2}}, 255, "变阻器1左∧", "双掷开关1右∨"));
    d.wires.append(wire(0, {{3, 4}, {5, 6}}, 0, "双掷开关1左∨", "变阻器1右∧"));
    d.wires.append(wire(0, {}, 0x0000FF00, "多用表1∧", "电阻7∨"));
    d.wires.append(wire(0, {}, 0, "多用表1∨", ""));
    d.wires.append(wire(0, {{7, 8}, {9, 10}}, 12345, "", ""));
    d.wires.append(wire(0, {{0, 0}, {1, 0}}, 0, "电流表9∧", "温变电灯1∨"));

    // The first note's text ends in CRLF and holds a backslash. The second note's text is empty,
    // so an empty text must survive as well.
    d.annotations.append(note(1, "第一行\r\n第二行 with \\ backslash\r\n"));
    d.annotations.append(note(2, ""));
    d.arrows.append(arrow(0, 1));
    d.arrows.append(arrow(1, 2));
    return d;
}

// Here code becomes pictureNumber. An entry with a box puts the part at that grid cell instead of
// part()'s pixel position, and the trailing comments give the cell where the named terminal then
// falls.
Document fullDrawingDocument() {
    Document d;
    d.kind = DocumentKind::Drawing;
    struct Entry {
        const char* id;
        Kind kind;
        int state1;
        int code;
        std::optional<GridPoint> box = {}; // where a terminal lies on a junction below
    };
    const Entry entries[] = {
        {"电源1", Kind::PowerSupply, 0, 4, GridPoint{1, 1}}, // ∧ at (2, 3)
        {"开关3", Kind::Switch, 1, 8},
        {"双掷开关2", Kind::DoubleThrow, 3, 17, GridPoint{8, 8}}, // 右∧ at (8, 9)
        {"电灯1", Kind::Lamp, 0, 22},
        {"电铃1", Kind::Bell, 0, 23},
        {"电阻5", Kind::Resistor, 0, 26},
        {"电阻箱1", Kind::ResistanceBox, 0, 27},
        {"变阻器2", Kind::Rheostat, 50, 53, GridPoint{7, 7}}, // 右∧ at (8, 9), no right end
        {"电动机1", Kind::Motor, 0, 34},
        {"理想电流计1", Kind::Galvanometer, 0, 38},
        {"理想电流表6", Kind::DoubleAmmeter, 0, 40, GridPoint{0, -1}}, // ∨ at (0, 0)
        {"理想电压表2", Kind::DoubleVoltmeter, 0, 45},
        {"二极管4", Kind::Diode, 0, 49},
    };
    int n = 1;
    for (const Entry& e : entries) {
        ComponentRecord c = part(e.id, e.kind, n++);
        c.state1 = e.state1;
        c.pictureNumber = e.code;
        if (e.box) {
            c.x = e.box->col;
            c.y = e.box->row;
        }
        d.components.append(c);
    }
    // Each junction's two id lists follow which wire's first or last point lies there. Wire 3
    // starts at (2, 3) and ends at (8, 9), where wire 12 starts; wire 7 ends at (0, 0).
    d.wires.append(wire(3, {{2, 3}, {2, 9}, {8, 9}}, 0x00FF0000, "", ""));
    d.wires.append(wire(7, {{-4, 0}, {0, 0}}, 0, "", ""));
    d.wires.append(wire(12, {{8, 9}, {8, 12}}, 77, "", ""));
    d.junctions.append({{2, 3}, 0, {3}, {}, {"电源1∧"}});
    d.junctions.append({{8, 9}, 1, {12}, {3}, {"双掷开关2右∧", "变阻器2右∧"}});
    d.junctions.append({{0, 0}, 0, {}, {7}, {"理想电流表6∨"}});
    d.annotations.append(note(3, "手绘注释\r\n两行"));
    d.arrows.append(arrow(1, 3));
    return d;
}
