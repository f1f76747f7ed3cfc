#pragma once
// The plain records of the experiment and the drawing board.
#include "model/kind.h"
#include "model/point.h"
#include "platform/font.h"

#include <string>
#include <vector>

// One component of the experiment table or the drawing board. The five doubles and the two
// state integers mean different things per kind (see docs/model.md).
struct ComponentRecord {
    std::string id;    // id base + number, unique ("电源1", "理想电流表2", "双掷开关1")
    std::string label; // shown name
    int labelFlag = 0; // 1 when the label holds no double-byte character
    Kind kind = Kind::PowerSupply;
    int state1 = 0;
    int state2 = 0;
    int x = 0; // table: canvas pixels of the picture's top-left; board: grid column
    int y = 0; // table: canvas pixels; board: grid row
    double d1 = 0.0;
    double d2 = 0.0;
    double d3 = 0.0;
    double d4 = 0.0;
    double d5 = 0.0;
    int hiddenValues = 0;  // 1: the settings panel shows the hideable values as unknown
    int pictureNumber = 0; // motor frame on the table, symbol code on the board
    Point redProbe;        // multimeter only: canvas pixels of the probe tips
    Point blackProbe;
    // Readings written by the solver; not stored in documents.
    double current = 0.0;
    double voltage = 0.0;
    double resistance = 0.0;
    int inCircuit = 0;

    friend bool operator==(const ComponentRecord&, const ComponentRecord&) = default;
};

struct WireRecord {
    int id = 0; // 0 on the table; on the board an id matched by the junctions
    std::vector<Point> points;
    int colour = 0;    // 0x00BBGGRR
    std::string start; // terminal text, empty for a free end
    std::string end;
    friend bool operator==(const WireRecord&, const WireRecord&) = default;
};

struct AnnotationRecord {
    int x = 0; // box position (board: pixels from the grid origin)
    int y = 0;
    int width = 0;
    int height = 0;
    int padWidth = 0;   // text width of "aaa"
    int lineHeight = 0; // text height of "f"
    FontRecord font;
    int colour = 0;
    std::string text; // lines separated by "\r\n"
    friend bool operator==(const AnnotationRecord&, const AnnotationRecord&) = default;
};

struct ArrowRecord {
    int type = 0; // 0 solid, 1 open
    int colour = 0;
    int blade = 15;
    int shaft = 3;
    int tailX = 0; // board: pixels from the grid origin
    int tailY = 0;
    int dx = 0; // vector from tail to head
    int dy = 0;
    friend bool operator==(const ArrowRecord&, const ArrowRecord&) = default;
};

// A drawing-board connection point.
struct JunctionRecord {
    GridPoint point;
    int dot = 0;
    std::vector<int> wiresStarting;
    std::vector<int> wiresEnding;
    std::vector<std::string> terminals;
    friend bool operator==(const JunctionRecord&, const JunctionRecord&) = default;
};

// A wire attached to a grabbed terminal or component, saved when the grab starts.
struct AttachedWire {
    int index = 0; // 1-based index in g_wires
    std::vector<Point> points;
    std::string start;
    std::string end;
    friend bool operator==(const AttachedWire&, const AttachedWire&) = default;
};
