#pragma once
// Moving the wires on a test-bench clip when the parameter dialog moves the clip.
#include <string>

// Moves the wires attached to the terminal horizontally by dx: a wire whose other end is free
// moves whole; a wire between two terminals stretches, its end on this terminal moving by dx,
// its other end staying, the points between moving in proportion to their distance along it.
// A multimeter probe resting on the terminal moves with it.
void moveWiresAtTerminal(const std::string& terminal, int dx);
