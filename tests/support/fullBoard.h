#pragma once
// A full drawing board for benchmarks and tests: on the 621 x 502 canvas of the window's design
// size, 30 symbols of every board kind in a lattice, at least 80 wires drawn with the wire tool
// between their terminals (some ending on other wires), 10 annotations and 5 arrows. Built with the
// board's own commands from a fixed seed, so it is the same board every time.
#include "model/collection.h"
#include "model/records.h"

#include <array>

inline constexpr int kFullBoardCanvasWidth = 621;
inline constexpr int kFullBoardCanvasHeight = 502;

// Replaces the board with the full one; the grid is that of the canvas above, the tool the select
// tool, no gesture open.
void buildFullBoard();

// The board's model, to put back between the runs of a benchmark that changes it.
struct BoardSnapshot {
    OneBased<ComponentRecord> components;
    OneBased<WireRecord> wires;
    OneBased<JunctionRecord> junctions;
    OneBased<AnnotationRecord> annotations;
    OneBased<ArrowRecord> arrows;
    std::array<int, 15> counters{};
    int maxWireId = 0;
    int selected = 0;
};
BoardSnapshot saveBoard();
void restoreBoard(const BoardSnapshot& snapshot);
