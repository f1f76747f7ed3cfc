/*
 * Fills the experiment table's globals directly, without placing commands: 50 parts, 70 wires and
 * a circuit status, plus 24 annotations on request. buildFullTable must run first, because
 * fullTablePart and wireFullTableCircuit look parts up in what it left. wireFullTableCircuit
 * removes every wire touching six chosen parts and then joins those parts into one closed circuit
 * with a voltmeter across the lamp.
 */
#include "support/fullTable.h"

#include "area/edit/componentFactory.h"
#include "area/edit/doubleRangeMeters.h"
#include "area/edit/terminalHitTest.h"
#include "area/geometry/componentGeometry.h"
#include "model/globals.h"
#include "model/kinds.h"

#include <algorithm>
#include <string>
#include <vector>

void buildFullTable() {
    resetModel();
    // i % 18 walks the box entries in order, so the first 18 parts are one of each entry and the
    // rest repeat them.
    const int kinds = 18; // the component entries of the box
    for (int i = 0; i < 50; ++i) {
        Kind kind = experimentBoxEntries()[static_cast<std::size_t>(i % kinds)].kind;
        // A repeat of a one-only kind becomes a resistor, so each one-only kind appears once.
        if (isSingletonKind(kind) && i >= kinds) kind = Kind::Resistor;
        // Numbered as placing numbers them: a one-only part is always 1, the counters follow.
        const int number = isSingletonKind(kind) ? 1 : i + 1;
        int& counter = g_kindCounters[static_cast<std::size_t>(kindCounterSlot(kind))];
        counter = std::max(counter, number);
        ComponentRecord r;
        // Parts are laid out ten to a row, 158 apart across and 170 down: i = 23 lands at (494,
        // 360).
        initComponentRecord(kind, g_components, kFactoryTableMode, number, 20 + (i % 10) * 158,
                            20 + (i / 10) * 170, r);
        r.state1 = kind == Kind::Lamp ? 3 : r.state1;
        r.current = 0.3;
        r.voltage = 2;
        // append returns the new index, which is kept for the multimeter. The temperature lamp
        // sets its presence flag.
        const int index = g_components.append(r);
        if (kind == Kind::Multimeter) g_multimeterIndex = index;
        if (kind == Kind::TemperatureLamp) g_temperatureLampPresent = 1;
    }
    for (int w = 0; w < 70; ++w) {
        // Wire w joins part w % 50 + 1 to the part seven further on, wrapping: w = 45 joins part
        // 46 to part 3. For w of 50 and above the pairs repeat, and w % ta.size() then picks
        // another start terminal.
        const auto& a = g_components.at(w % 50 + 1);
        const auto& b = g_components.at((w + 7) % 50 + 1);
        auto ta = placedTerminals(a), tb = placedTerminals(b);
        // A part without placed terminals still gets a wire, a three-point one with empty ends, so
        // the count stays 70.
        if (ta.empty() || tb.empty()) {
            g_wires.append(
                WireRecord{0, {{a.x, a.y}, {a.x + 40, a.y + 90}, {b.x, b.y}}, w * 0x10203, "", ""});
            continue;
        }
        const auto& from = ta[static_cast<std::size_t>(w) % ta.size()];
        const Point p = from.anchor, q = tb[0].anchor;
        // Four points: from p to the midpoint column 30 below p, then to 30 above q, then to q.
        g_wires.append(WireRecord{0,
                                  {p, {(p.x + q.x) / 2, p.y + 30}, {(p.x + q.x) / 2, q.y - 30}, q},
                                  w * 0x10203,
                                  from.text,
                                  tb[0].text});
    }
    g_circuitStatus = "提示：电路畅通。";
}

// Returns the lowest index of that kind, or 0 when there is none.
int fullTablePart(Kind kind) {
    for (int i = 1; i <= g_components.count(); ++i)
        if (g_components.at(i).kind == kind) return i;
    return 0;
}

namespace {
// Terminal `which` (0-based, in table order) of the first part of a kind.
PlacedTerminal terminalOf(Kind kind, std::size_t which) {
    // Expects a part of the kind to exist and `which` to lie below its terminal count.
    return placedTerminals(g_components.at(fullTablePart(kind)))[which];
}

void join(const PlacedTerminal& from, const PlacedTerminal& to) {
    g_wires.append(WireRecord{0, {from.anchor, to.anchor}, 0x204080, from.text, to.text});
}
} // namespace

void wireFullTableCircuit() {
    std::vector<std::string> parts;
    for (Kind k : {Kind::PowerSupply, Kind::Switch, Kind::Rheostat, Kind::Lamp, Kind::DoubleAmmeter,
                   Kind::DoubleVoltmeter})
        parts.push_back(g_components.at(fullTablePart(k)).id);
    auto onPart = [&](const std::string& terminal) {
        return std::find(parts.begin(), parts.end(), componentNameOfTerminal(terminal)) != parts.end();
    };
    // The loop walks backwards so that removeAt does not shift wires still to be checked.
    for (int w = g_wires.count(); w >= 1; --w)
        if (onPart(g_wires.at(w).start) || onPart(g_wires.at(w).end)) g_wires.removeAt(w);
    g_components.at(fullTablePart(Kind::Switch)).state1 = 1;
    usePositiveTerminal(g_components.at(fullTablePart(Kind::DoubleAmmeter)), 1);
    usePositiveTerminal(g_components.at(fullTablePart(Kind::DoubleVoltmeter)), 2);
    // The joins form supply, switch, rheostat, lamp, ammeter and back to the supply. The last two
    // put the voltmeter's terminals 2 and 0 on the lamp's two terminals.
    join(terminalOf(Kind::PowerSupply, 0), terminalOf(Kind::Switch, 0));
    join(terminalOf(Kind::Switch, 1), terminalOf(Kind::Rheostat, 0));
    join(terminalOf(Kind::Rheostat, 1), terminalOf(Kind::Lamp, 0));
    join(terminalOf(Kind::Lamp, 1), terminalOf(Kind::DoubleAmmeter, 1));
    join(terminalOf(Kind::DoubleAmmeter, 0), terminalOf(Kind::PowerSupply, 1));
    join(terminalOf(Kind::Lamp, 0), terminalOf(Kind::DoubleVoltmeter, 2));
    join(terminalOf(Kind::DoubleVoltmeter, 0), terminalOf(Kind::Lamp, 1));
}

// The moduli 3, 4, 7, 5 and 6 step out of phase, so the 24 notes mix style flags, sizes from 9 to
// 36 and faces.
void addFullTableAnnotations() {
    static const char* const faces[] = {"宋体", "黑体", "楷体_GB2312", "DejaVu Serif", "Arial", "新宋体"};
    static const char* const texts[] = {"串联电路\r\n电流处处相等",
                                        "U = I·R",
                                        "并联电路的总电阻\r\n小于任一支路",
                                        "á̱̂̃̄̅̆̇̈̊ ok",
                                        "注意：先断开开关！",
                                        "Ω kΩ MΩ\r\n第二行\r\n第三行"};
    for (int i = 0; i < 24; ++i) {
        AnnotationRecord note;
        note.font =
            FontRecord{0, i % 3 == 0, i % 4 == 1, i % 7 == 3, i % 5 == 2, 9 + (i * 5) % 28, faces[i % 6]};
        // The line height is about 4/3 of the size plus 3: size 14 gives 14 * 4 / 3 + 3 = 21.
        note.lineHeight = note.font.size * 4 / 3 + 3;
        note.x = 30 + (i % 6) * 260 + (i / 6) * 23;
        note.y = 60 + (i / 6) * 210 + (i % 3) * 31;
        // The mask keeps the colour within 24 bits as i * 0x3A2F17 grows.
        note.colour = (i * 0x3A2F17) & 0xFFFFFF;
        note.text = texts[i % 6];
        g_annotations.append(note);
    }
}
