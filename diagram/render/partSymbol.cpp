#include "diagram/render/partSymbol.h"

#include "diagram/common/diagramState.h"
#include "model/componentFields.h"
#include "netlist/netlist.h"
#include "text/gbk.h"

#include <algorithm>
#include <cmath>

namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool neutral(int s) {
    return s == 0 || s == 2;
}
// Thrown to the "A" contact: by the side text for class 0, by a flag for classes 2, 4, 5.
bool thrownA(int s, bool first) {
    return (s == 1 && first) || (s == 3 && !first);
}
bool thrownB(int s, bool first) {
    return (s == 1 && !first) || (s == 3 && first);
}

// Picture of a three-state switch row: neutral / A / B, or none for a state the row does not name.
int byThrow(int s, bool aFirst, bool known, int n, int a, int b) {
    if (neutral(s)) return n;
    if (!known) return 0;
    if (thrownA(s, aFirst)) return a;
    if (thrownB(s, aFirst)) return b;
    return 0;
}

// How much higher a label stands over a symbol whose strokes rise above the others' (the
// light-emitting diode's arrows, the rheostat's slider arrow in class 3), so they never touch.
constexpr int kAboveRaisedStrokes = 2;

int byEntry(std::string_view mark, int up, int down) {
    if (mark == "∧") return up;
    if (mark == "∨") return down;
    return 0;
}

void doubleThrow(SymbolChoice& c, const ThreeTerminalClass& cls, int s, std::string_view mark, int stubDown,
                 std::string_view side, int cx, int cy, int half) {
    auto label = [&](int x) {
        c.label = true;
        c.labelX = x;
        c.labelY = cy - 26;
    };
    bool sideKnown = side == "左" || side == "右";
    switch (cls.cls) {
    case 0:
        if (stubDown == 0) {
            label(cx + 4);
            c.picture = byThrow(s, side == "左", sideKnown, 5, 6, 7);
        } else if (stubDown == 1) {
            label(cx - 10 - half);
            c.picture = byThrow(s, side == "左", sideKnown, 8, 9, 10);
        }
        break;
    case 1:
        label(cx - half);
        c.picture = neutral(s) ? 11 : s == 1 ? 12 : s == 3 ? 13 : 0;
        break;
    case 2:
        label(cx - half);
        c.picture = byEntry(mark, byThrow(s, cls.endFlag == 1, true, 14, 15, 16),
                            byThrow(s, cls.endFlag == 1, true, 17, 18, 19));
        break;
    case 3:
        label(cx - half);
        c.picture = byEntry(mark, neutral(s) ? 20 : 21, neutral(s) ? 22 : 23);
        break;
    case 4:
        // The pole's stub rises from the middle: the label stands right of it, as in class 0.
        // Entered at ∨ the part is drawn turned round, its ∨ throw on the left: the blade follows.
        label(cx + 4);
        c.picture = byThrow(s, (cls.endFlag == 1) != (mark == "∨"), true, 5, 6, 7);
        break;
    case 5:
        label(cx - half);
        c.picture = byEntry(mark, byThrow(s, cls.openEndFlag == 1, true, 24, 26, 25),
                            byThrow(s, cls.openEndFlag == 1, true, 27, 29, 28));
        break;
    case 6:
        label(cx - half);
        c.picture = neutral(s) ? 30 : 31;
        break;
    default:
        break;
    }
}

void rheostat(SymbolChoice& c, const ThreeTerminalClass& cls, std::string_view mark, int stubDown, int cx,
              int cy, int half) {
    c.label = true;
    c.labelX = cx - half;
    c.labelY = cy - 26;
    switch (cls.cls) {
    case 0:
        if (stubDown == 0) {
            c.labelX = cx - 14 - half;
            c.picture = 36;
        } else if (stubDown == 1) {
            c.labelX = cx - 2 - half;
            c.picture = 37;
        } else {
            c.label = false;
        }
        break;
    case 1:
        c.picture = 38;
        break;
    case 2:
        c.picture = byEntry(mark, 39, 40);
        break;
    case 3:
        c.picture = byEntry(mark, 41, 42);
        c.labelY -= kAboveRaisedStrokes;
        break;
    case 4:
        // The slider's stub rises from the middle: the label stands left of it, as in class 0.
        c.labelX = cx - 14 - half;
        c.picture = 36;
        break;
    case 5:
    case 6:
        c.picture = byEntry(mark, 43, 44);
        break;
    default:
        break;
    }
}

int multimeterPicture(int position, std::string_view mark) {
    if (position == 1) return byEntry(mark, 52, 53);
    if (position >= 2 && position <= 6) return byEntry(mark, 54, 55);
    if (position >= 7 && position <= 16) return byEntry(mark, 50, 51);
    if (position >= 17 && position <= 20) return byEntry(mark, 48, 49);
    return 0;
}

} // namespace

SymbolChoice chooseSymbol(std::string_view terminal, int cx, int cy, int stubDown, std::string_view side,
                          const ComponentRecord* record, const ThreeTerminalClass& cls, int source) {
    std::string id = elementOfTerminal(terminal);
    std::string_view mark = terminal.substr(id.size());
    std::string_view label = record ? std::string_view(record->label) : std::string_view();
    const ComponentRecord none;
    const ComponentRecord& part = record ? *record : none;
    int half = static_cast<int>(std::floor(3.5 * gbkLength(label)));
    SymbolChoice c;
    auto standard = [&](int picture) {
        c.label = true;
        c.labelX = cx - half;
        c.labelY = cy - 26;
        c.picture = picture;
    };
    if (startsWith(id, "电源"))
        c.picture = byEntry(mark, 1, 2);
    else if (startsWith(id, "开关"))
        standard(switchClosed(part) == 0 ? 3 : switchClosed(part) == 1 ? 4 : 0);
    else if (startsWith(id, "双掷"))
        doubleThrow(c, cls, throwPosition(part), mark, stubDown, side, cx, cy, half);
    else if (startsWith(id, "电灯") || startsWith(id, "温变"))
        standard(32);
    else if (startsWith(id, "电铃"))
        standard(33);
    else if ((startsWith(id, "电阻") && !startsWith(id, "电阻箱")) || startsWith(id, "电热烧瓶"))
        standard(34);
    else if (startsWith(id, "电阻箱"))
        standard(35);
    else if (startsWith(id, "变阻器"))
        rheostat(c, cls, mark, stubDown, cx, cy, half);
    else if (startsWith(id, "电动机"))
        standard(45);
    else if (startsWith(id, "电流计") || startsWith(id, "理想电流计"))
        standard(byEntry(mark, 46, 47));
    else if (startsWith(id, "电流表") || startsWith(id, "理想电流表"))
        standard(byEntry(mark, 48, 49));
    else if (startsWith(id, "电压表") || startsWith(id, "理想电压表"))
        standard(byEntry(mark, 50, 51));
    else if (startsWith(id, "多用表"))
        standard(multimeterPicture(selectorPosition(part), mark));
    else if (startsWith(id, "二极管")) {
        standard(source == 2 ? byEntry(mark, 58, 59) : source == 1 ? byEntry(mark, 56, 57) : 0);
        if (source == 1) c.labelY -= kAboveRaisedStrokes; // the light's arrows
    }
    return c;
}

bool threeTerminalClassOf(std::string_view id, std::string_view entryMark, ThreeTerminalClass& out) {
    for (const auto& r : g_threeTerminalInfo)
        if (r.name == id) {
            out = r;
            return true;
        }
    out = ThreeTerminalClass{std::string(id), 0, 0, 0};
    return entryMark == "○" || entryMark == "◎" || entryMark == "●";
}

namespace {

// A label's letters and, from its first digit on, its number.
struct LabelParts {
    std::string_view main, sub;
};
LabelParts splitLabel(std::string_view label) {
    const std::size_t digit = label.find_first_of("0123456789");
    if (digit == std::string_view::npos) return {label, {}};
    return {label.substr(0, digit), label.substr(digit)};
}

FontRecord labelFont(int size) {
    FontRecord font;
    font.face = "Arial";
    font.bold = 0;
    font.size = size;
    return font;
}

// Any non-zero flag means a label without double-byte characters, written large.
int letterSize(int large) {
    return large != 0 ? 11 : 9;
}
constexpr int kNumberSize = 8;

// Where the number starts after the letters, with the letters' font set: at their fixed pitch,
// or further where the face in use draws them wider (a wide "M" would otherwise be overwritten).
int numberOffset(Canvas& canvas, std::string_view main, int large) {
    const int m = gbkLength(main), wide = canvas.textWidth(main);
    if (large != 0) return std::max(8 * m + (!main.empty() && main.back() == 'L' ? 0 : 2), wide);
    return std::max(6 * m, wide);
}

} // namespace

void writePartLabel(Canvas& canvas, std::string_view label, int large, int x, int y) {
    const LabelParts parts = splitLabel(label);
    canvas.setFont(labelFont(letterSize(large)));
    canvas.text(x, y, parts.main);
    if (parts.sub.empty()) return;
    const int dx = numberOffset(canvas, parts.main, large);
    canvas.setFont(labelFont(kNumberSize));
    canvas.text(x + dx, y + (large != 0 ? 3 : 2), parts.sub);
}

int partLabelWidth(Canvas& canvas, std::string_view label, int large) {
    const LabelParts parts = splitLabel(label);
    canvas.setFont(labelFont(letterSize(large)));
    if (parts.sub.empty()) return canvas.textWidth(parts.main);
    const int dx = numberOffset(canvas, parts.main, large);
    canvas.setFont(labelFont(kNumberSize));
    return dx + canvas.textWidth(parts.sub);
}

void moveLabelClearOfStubMark(Canvas& canvas, SymbolChoice& choice, const ComponentRecord& record, int cx) {
    if (!choice.label || choice.labelX <= cx) return;
    choice.labelX = cx - (choice.labelX - cx) - partLabelWidth(canvas, record.label, record.labelFlag);
}

void drawPartSymbol(Canvas& canvas, std::string_view terminal, int cx, int cy, int stubDown,
                    std::string_view side, const OneBased<ComponentRecord>& parts, bool stubMarked) {
    std::string id = elementOfTerminal(terminal);
    const ComponentRecord* record = nullptr;
    for (const auto& p : parts)
        if (p.id == id) {
            record = &p;
            break;
        }
    ThreeTerminalClass cls;
    threeTerminalClassOf(id, terminal.substr(id.size()), cls);
    canvas.setPen(0, 0);
    canvas.setTextColour(0);
    FontRecord font;
    font.face = "Arial";
    font.size = record && record->labelFlag != 0 ? 11 : 9;
    canvas.setFont(font);
    SymbolChoice c = chooseSymbol(terminal, cx, cy, stubDown, side, record, cls, g_diagramSource);
    if (stubMarked && record) moveLabelClearOfStubMark(canvas, c, *record, cx);
    if (c.label && record) writePartLabel(canvas, record->label, record->labelFlag, c.labelX, c.labelY);
    if (c.picture > 0) canvas.picture(PictureRef{kDiagramPictureTable, c.picture}, cx - 17, cy - 12, 34, 24);
}

void drawHLine(Canvas& canvas, int x1, int x2, int y) {
    canvas.line(x1, y, x2, y);
}
void drawVLine(Canvas& canvas, int x, int y1, int y2) {
    canvas.line(x, y1, x, y2);
}
// A dot as wide as the pen, drawn as a point rather than a zero-length line, which some
// canvases would not show.
void drawJunctionDot(Canvas& canvas, int x, int y) {
    canvas.point(x, y);
}
