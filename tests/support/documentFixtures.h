#pragma once
// Documents that use every kind and every stored field, with values that catch a field lost,
// swapped or rounded on the way to a file and back.
#include "model/documentFormat.h"

// Every experiment kind once (two ammeters), wires to every kind of terminal (rheostat and
// double-throw halves, probe leads, free ends), multi-line annotations and both arrow types.
// Counters it implies: 电阻 7, 电流表 9, the rest 1..3 (see the ids).
Document fullExperimentDocument();

// Every board kind, wires with ids 3, 7 and 12, junctions naming wires and terminals.
Document fullDrawingDocument();
