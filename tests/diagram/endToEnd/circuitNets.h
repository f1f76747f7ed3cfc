#pragma once
// The nets a diagram of the experiment in the model must show, worked out from its wires alone.
#include "diagram/endToEnd/drawingReader.h"

#include <gtest/gtest.h>

struct DiagramPlan;

// The nets of the experiment in the model restricted to what the supply reaches through parts,
// named as DrawingReading names them. A three-terminal part counts once in each net it touches
// (its symbol joins terminals that share a node inside itself); an unwired end of a two-terminal
// part is a net of its own, an unwired end of a three-terminal part is not drawn. A binding post
// is a point: its terminals are one net, and it has no name of its own.
Nets expectedNets();
// The parts the supply reaches, by label ("电源" for the supply).
std::set<std::string> expectedParts();
// The nets on no path from the supply's one pole to the other (through any part, each net once):
// the ends that lead nowhere, where a drawing may leave one lead open.
Nets deadEndNets();
// Whether the drawing leaves leads open only there, one in each such net at most.
::testing::AssertionResult looseEndsOnlyAtDeadEnds(const DrawingReading& reading);
// What the folds left (nodes and blocks), for a failure message.
std::string describePlan(const DiagramPlan& plan);
