#pragma once
// A table holding every kind in several states, laid out in rows, with wires, probes, an
// annotation and arrows: for looking at the renderer and checking it asks only for pictures
// that exist.
#include "model/records.h"

// Fills the experiment's globals; the table is about 2000 x 1500 pixels.
void buildEveryKindTable();
