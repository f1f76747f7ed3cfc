#pragma once
// The checks a document must pass before it may replace the experiment or the drawing: everything
// in it must be what the program itself can make. Known kinds, ids that match their kinds and stay
// within the numbers the program hands out, the one-only parts with their fixed ids, values that
// pick entries of fixed tables within those tables, places within the limits of the canvases
// (model/documentLimits.h), arrows and fonts as the settings make them, references to things that
// exist; in drawings also symbol codes of their kinds with the states they show, wires as the board
// draws them, and junctions that agree with the wires and terminals at their points. (Junction
// entries naming no wire are not refused: reading drops them.)
#include "model/documentFormat.h"

#include <string>

struct DocumentProblem {
    int line = 0;     // 1-based line of the document text holding the record
    std::string what; // "" when the document is sound
};

// The first problem in the order of the text.
DocumentProblem findDocumentProblem(const Document& document);

// "" when the document is sound, else a message naming the line and the problem.
std::string validateDocument(const Document& document);
