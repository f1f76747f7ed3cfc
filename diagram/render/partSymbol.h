#pragma once
// Drawing of one real part in the simplified diagram: its symbol picture (table "diagram",
// 1..59, 34 x 24) chosen by kind, state, three-terminal class and entry, and its label.
#include "diagram/common/threeTerminalClass.h"
#include "model/collection.h"
#include "model/records.h"
#include "platform/canvas.h"

#include <string>
#include <string_view>

inline constexpr const char* kDiagramPictureTable = "diagram";
inline constexpr int kDiagramPictureCount = 59;

struct SymbolChoice {
    int picture = 0; // 0: no picture
    bool label = false;
    int labelX = 0;
    int labelY = 0;
};

// The picture and label position of a part entered by `terminal`, centred at (cx, cy).
// record: the part's record of the build's copy (nullptr when missing: empty label, state 0);
// cls: its three-terminal class (class 0 and flags 0 when it has none); source: 1 experiment,
// 2 drawing board. The multimeter's selector position is its record's first state value.
SymbolChoice chooseSymbol(std::string_view terminal, int cx, int cy, int stubDown, std::string_view side,
                          const ComponentRecord* record, const ThreeTerminalClass& cls, int source);

// The class record of an element: the first of g_threeTerminalInfo with that name. A part
// without one is class 0 when it is entered at a three-terminal mark, and has no class
// otherwise (returns false).
bool threeTerminalClassOf(std::string_view id, std::string_view entryMark, ThreeTerminalClass& out);

// Writes the label with its number part as a smaller subscript.
void writePartLabel(Canvas& canvas, std::string_view label, int large, int x, int y);
// How wide writePartLabel writes the label (leaves a label font set).
int partLabelWidth(Canvas& canvas, std::string_view label, int large);

// A floating part's mark on the pole's stub stands right of the stub, where a double-throw
// switch's label goes: the label moves to the stub's other side, as far from it. Labels that
// stand left of the stub anyway (cx: the stub's column) stay.
void moveLabelClearOfStubMark(Canvas& canvas, SymbolChoice& choice, const ComponentRecord& record, int cx);

// Draws the part's label and picture centred at (cx, cy); leaves pen and text black and the
// label's font set. stubMarked: a floating part's mark will stand on the stub.
void drawPartSymbol(Canvas& canvas, std::string_view terminal, int cx, int cy, int stubDown,
                    std::string_view side, const OneBased<ComponentRecord>& parts, bool stubMarked = false);

// The line primitives of the diagram: one-pixel lines and junction dots as wide as the pen.
void drawHLine(Canvas& canvas, int x1, int x2, int y);
void drawVLine(Canvas& canvas, int x, int y1, int y2);
void drawJunctionDot(Canvas& canvas, int x, int y);
