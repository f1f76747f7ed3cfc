#pragma once
// A full experiment table for benchmarks and tests: 50 parts of the component box's kinds in ten
// columns by five rows on a 1600 x 900 canvas, and 70 wires, each from a terminal of one part to
// one of the part seven places on, with two bends. Lamps burn bright, every part carries a
// current, so needles stand off zero. The same table every time.
#include "model/kind.h"

inline constexpr int kFullTableWidth = 1600;
inline constexpr int kFullTableHeight = 900;

// Replaces the model with the full table.
void buildFullTable();
// The 1-based index of the first part of a kind on the table (0 when there is none).
int fullTablePart(Kind kind);
// Replaces the wires on the parts of a live circuit with the circuit's: the supply, the closed switch, the
// rheostat from A to C (so its slider sets the current), the lamp and the double-range ammeter on 0.6 A in
// series, the double-range voltmeter on 15 V across the lamp.
void wireFullTableCircuit();
// Adds annotations over the whole table in many faces, sizes and styles (Chinese, Latin, stacked
// combining marks), as a table explained for a lesson carries them.
void addFullTableAnnotations();
