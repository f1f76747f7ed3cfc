#pragma once
// Random gestures of the drawing board's editor and of the experiment table's editor, played
// through their commands as the windows play them: a tool chosen, then a press with moves and a
// release, a click, a double-click, a right click, a turn, an annotation typed. Presses aim at what
// the model holds (parts, terminals, wire points, junctions, annotations, arrows) or anywhere; the
// board's pointer may leave the canvas, the table's is held to it. No platform service is needed:
// the inert defaults answer every question with No. Used by the tests that every document the
// editors reach opens again, and by the fuzz target.
#include <random>

// One board gesture on a canvas of that size (its grid recomputed first), the board's window's way:
// a pending annotation is stored before a press, a question to clear the drawing is answered Yes
// now and then.
void playBoardGesture(std::mt19937& rng, int canvasWidth, int canvasHeight);

// One table gesture; the canvas is the viewport, grown to what the table holds as the main window
// grows it.
void playTableGesture(std::mt19937& rng, int viewWidth, int viewHeight);
