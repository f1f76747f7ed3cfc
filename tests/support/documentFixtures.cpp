#include "support/documentFixtures.h"

namespace {

ComponentRecord part(const std::string& id, const std::string& kind, int n) {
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
    c.d3 = 1e-7 * n;
    c.d4 = 6.02e23;
    c.d5 = -2.5 - n;
    c.hiddenValues = (n + 1) % 2;
    c.pictureNumber = 14 + n % 4;
    return c;
}

AnnotationRecord note(int n, std::string text) {
    AnnotationRecord a;
    a.x = 100 + n;
    a.y = -20 + n;
    a.width = 80 + n;
    a.height = 30 + n;
    a.padWidth = 21;
    a.lineHeight = 17;
    a.font = {90 * n, 1, n % 2, 1, 1, 12 + n, n == 1 ? "WenQuanYi Micro Hei" : "宋体"};
    a.colour = 0x00FF8040 + n;
    a.text = std::move(text);
    return a;
}

ArrowRecord arrow(int type, int n) {
    return {type, 0x000000FF * n, 10 + n, 1 + n, 5 * n, -7 * n, 48 - n, n - 30};
}

WireRecord wire(int id, std::vector<Point> points, int colour, std::string start, std::string end) {
    return {id, std::move(points), colour, std::move(start), std::move(end)};
}

} // namespace

Document fullExperimentDocument() {
    Document d;
    d.kind = DocumentKind::Experiment;
    struct Entry {
        const char* id;
        const char* kind;
        int state1;
    };
    const Entry entries[] = {
        {"电源1", "电源", 6},         {"开关2", "开关", 1},          {"双掷开关1", "双掷", 3},
        {"电灯3", "电灯", 5},         {"电铃1", "电铃", 1},          {"电阻7", "电阻", 0},
        {"电阻3", "电阻", 2},         {"电阻箱2", "电阻箱", 0},      {"变阻器1", "变阻器", 35},
        {"电动机1", "电动机", 3},     {"理想电流计2", "流计单", 0},  {"理想电流表4", "流表单", 0},
        {"电流表9", "流表双", 2},     {"理想电压表1", "压表单", 0},  {"电压表3", "压表双", 1},
        {"多用表1", "多用表", 17},    {"二极管1", "二极管", 0},      {"接线柱2", "接线柱", 0},
        {"温变电灯1", "温变电灯", 4}, {"电阻测试1", "电阻测试", 40}, {"电热烧瓶2", "电热烧瓶", 1},
    };
    int n = 1;
    for (const Entry& e : entries) {
        ComponentRecord c = part(e.id, e.kind, n++);
        c.state1 = e.state1;
        d.components.append(c);
    }
    for (ComponentRecord& c : d.components) {
        if (c.kind == "二极管") c.d1 = 2.0;
        if (c.kind == "电阻测试") c.d1 = 5.0;
        if (c.kind == "多用表") {
            c.redProbe = {412, 388};
            c.blackProbe = {-5, 7};
        }
    }
    d.components.at(2).label = "开关\\K\x1F\t|"; // escapes, separators and control bytes in a label
    d.components.at(6).label = "Ⅴ—┼─㎡";

    d.wires.append(wire(0, {{10, 20}, {30, 40}, {-5, 600}}, 0x00FF8040, "电源1∧", "开关2∨"));
    d.wires.append(wire(0, {{1, 1}, {2, 2}}, 255, "变阻器1左∧", "双掷开关1右∨"));
    d.wires.append(wire(0, {{3, 4}, {5, 6}}, 0, "双掷开关1左∨", "变阻器1右∧"));
    d.wires.append(wire(0, {}, 0x0000FF00, "多用表1∧", "电阻7∨"));
    d.wires.append(wire(0, {}, 0, "多用表1∨", ""));
    d.wires.append(wire(0, {{7, 8}, {9, 10}}, 12345, "", ""));
    d.wires.append(wire(0, {{0, 0}, {1, 0}}, 0, "电流表9∧", "温变电灯1∨"));

    d.annotations.append(note(1, "第一行\r\n第二行 with \\ backslash\r\n"));
    d.annotations.append(note(2, ""));
    d.arrows.append(arrow(0, 1));
    d.arrows.append(arrow(1, 2));
    return d;
}

Document fullDrawingDocument() {
    Document d;
    d.kind = DocumentKind::Drawing;
    struct Entry {
        const char* id;
        const char* kind;
        int state1;
        int code;
    };
    const Entry entries[] = {
        {"电源1", "电源", 0, 4},          {"开关3", "开关", 1, 8},          {"双掷开关2", "双掷", 3, 17},
        {"电灯1", "电灯", 0, 22},         {"电铃1", "电铃", 0, 23},         {"电阻5", "电阻", 0, 26},
        {"电阻箱1", "电阻箱", 0, 27},     {"变阻器2", "变阻器", 50, 53},    {"电动机1", "电动机", 0, 34},
        {"理想电流计1", "流计单", 0, 38}, {"理想电流表6", "流表双", 0, 40}, {"理想电压表2", "压表双", 0, 45},
        {"二极管4", "二极管", 0, 49},
    };
    int n = 1;
    for (const Entry& e : entries) {
        ComponentRecord c = part(e.id, e.kind, n++);
        c.state1 = e.state1;
        c.pictureNumber = e.code;
        d.components.append(c);
    }
    d.wires.append(wire(3, {{2, 3}, {2, 9}, {8, 9}}, 0x00FF0000, "", ""));
    d.wires.append(wire(7, {{-4, 0}, {0, 0}}, 0, "", ""));
    d.wires.append(wire(12, {{8, 9}, {8, 12}}, 77, "", ""));
    d.junctions.append({{2, 3}, 0, {3}, {}, {"电源1∧"}});
    d.junctions.append({{8, 9}, 1, {12}, {3}, {"双掷开关2右∧", "变阻器2左∧"}});
    d.junctions.append({{0, 0}, 0, {}, {7}, {"理想电流表6∨"}});
    d.annotations.append(note(3, "手绘注释\r\n两行"));
    d.arrows.append(arrow(1, 3));
    return d;
}
