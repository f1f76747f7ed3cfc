// Folded circuits drawn through the whole recursion onto a recording canvas: reading the
// drawing back (lines, the parts' symbols and their lead ends) gives the circuit's nets, and
// every part is drawn exactly once.
#include "diagram/render/drawDiagramBlock.h"
#include "diagram/common/threeTerminalClass.h"
#include "platform/recordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace {

using Nets = std::set<std::multiset<std::string>>;

struct Terminal {
    std::string part;
    int x, y;
};

bool near(int a, int b) {
    return std::abs(a - b) <= 1;
}
bool onLine(const CanvasCall& l, int x, int y) {
    int x1 = l.args[0], y1 = l.args[1], x2 = l.args[2], y2 = l.args[3];
    if (x1 == x2) return near(x, x1) && y >= std::min(y1, y2) - 1 && y <= std::max(y1, y2) + 1;
    return near(y, y1) && x >= std::min(x1, x2) - 1 && x <= std::max(x1, x2) + 1;
}

// Parts are found by their symbols: the label written just before a picture names it (the
// supply has none). Each part contributes its two lead ends, and its stub end when a line
// ends 10 pixels above or below its centre.
Nets readNets(const RecordingCanvas& canvas, std::map<std::string, int>& drawn) {
    std::vector<CanvasCall> lines = canvas.callsOf("line");
    std::vector<Terminal> terminals;
    std::string label;
    for (const auto& c : canvas.calls) {
        if (c.op == "text") label = c.text;
        if (c.op != "picture") continue;
        std::string part = c.args[0] <= 2 ? "电源" : label;
        ++drawn[part];
        int cx = c.args[1] + 17, cy = c.args[2] + 12;
        terminals.push_back({part, cx - 15, cy});
        terminals.push_back({part, cx + 15, cy});
        for (int dy : {-10, 10})
            for (const auto& l : lines)
                if (l.args[0] == cx && l.args[2] == cx && (l.args[1] == cy + dy || l.args[3] == cy + dy))
                    terminals.push_back({part, cx, cy + dy});
        label.clear();
    }
    std::size_t n = lines.size() + terminals.size();
    std::vector<std::size_t> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    auto find = [&](std::size_t a) {
        while (parent[a] != a)
            a = parent[a] = parent[parent[a]];
        return a;
    };
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = 0; j < lines.size(); ++j)
            if (i != j && (onLine(lines[j], lines[i].args[0], lines[i].args[1]) ||
                           onLine(lines[j], lines[i].args[2], lines[i].args[3])))
                parent[find(i)] = find(j);
    for (std::size_t t = 0; t < terminals.size(); ++t)
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (onLine(lines[i], terminals[t].x, terminals[t].y)) parent[find(lines.size() + t)] = find(i);
    std::map<std::size_t, std::multiset<std::string>> groups;
    for (std::size_t t = 0; t < terminals.size(); ++t)
        groups[find(lines.size() + t)].insert(terminals[t].part);
    Nets nets;
    for (auto& [root, parts] : groups)
        nets.insert(parts);
    return nets;
}

ComponentRecord part(const char* id, const char* label, int state = 0) {
    ComponentRecord r;
    r.id = id;
    r.label = label;
    r.state1 = state;
    return r;
}

struct Circuit {
    const char* name;
    std::vector<VirtualElement> table; // record 1 is the virtual supply
    std::string across;                // the element across the supply, entered at its ∧ node
    std::vector<ThreeTerminalClass> classes;
    Nets expected;
};

} // namespace

TEST(DiagramNets, DrawnNetsAreTheCircuitsNets) {
    OneBased<ComponentRecord> parts;
    for (auto r : {part("电源1", ""), part("开关1", "开关", 1), part("电灯1", "甲灯"), part("电灯2", "乙灯"),
                   part("电阻1", "甲阻"), part("电阻2", "乙阻"), part("双掷开关1", "双掷", 1)})
        parts.append(r);
    const Circuit circuits[] = {
        {"switch and two lamps in series",
         {{"拟电源1", "*", {"开关1∨", "电源1∧", ""}, {}, 0, 2, 1},
          {"拟组件2", "-", {"电灯1∧", "电灯2∧"}, {}, 0, 2, 1}},
         "拟组件2∧",
         {},
         {{"开关", "甲灯"}, {"甲灯", "乙灯"}, {"乙灯", "电源"}, {"开关", "电源"}}},
        {"a lamp beside two resistors in series",
         {{"拟电源1", "*", {"", "电源1∧", ""}, {}, 0, 1, 1},
          {"拟组件2", "-", {"电阻1∧", "电阻2∧"}, {}, 0, 2, 1},
          {"拟组件3", "|", {"电灯1∧", "拟组件2∧"}, {}, 0, 2.5, 2}},
         "拟组件3∧",
         {},
         {{"甲灯", "甲阻", "电源"}, {"甲阻", "乙阻"}, {"甲灯", "乙阻", "电源"}}},
        {"a double-throw switch with a lamp on one throw",
         {{"拟电源1", "*", {"", "电源1∧", ""}, {}, 0, 1, 1},
          {"拟组件2", "α", {"双掷开关1◎", "电灯1∧"}, {"右"}, 0, 2.75, 1.25}},
         "拟组件2∧",
         {{"双掷开关1", 0, 0, 0}},
         // The pole on the supply's ∧ side; the lamp on the ○ throw, the ● throw on the ∨ side.
         {{"双掷", "电源"}, {"双掷", "甲灯"}, {"双掷", "甲灯", "电源"}}},
    };
    for (const Circuit& c : circuits) {
        g_threeTerminalInfo = c.classes;
        g_powerPolarity = 0;
        VirtualElementTable table;
        for (const auto& v : c.table)
            table.append(v);
        RecordingCanvas canvas(600, 400);
        NodeList floating;
        int width = 600 - 60;
        int height = static_cast<int>(table.at(table.count()).height * 56);
        drawDiagramBlock(canvas, c.across, floating, parts, table, 30, 30, width, height);
        drawDiagramBlock(canvas, "拟电源1∧", floating, parts, table, 30, 30 + height + 50, width, 56);
        // The builder's two wires joining the rows at the cells' edges.
        canvas.line(30, 30 + height / 2, 30, 30 + height + 50 + 28);
        canvas.line(30 + width, 30 + height / 2, 30 + width, 30 + height + 50 + 28);
        std::map<std::string, int> drawn;
        Nets nets = readNets(canvas, drawn);
        EXPECT_EQ(nets, c.expected) << c.name;
        std::set<std::string> names;
        for (const auto& net : c.expected)
            names.insert(net.begin(), net.end());
        EXPECT_EQ(drawn.size(), names.size()) << c.name;
        for (auto& [name, times] : drawn)
            EXPECT_EQ(times, 1) << c.name << ": " << name;
        EXPECT_EQ(canvas.penWidth, 0) << c.name;
        EXPECT_EQ(canvas.penColour, 0) << c.name;
    }
    g_threeTerminalInfo.clear();
}
