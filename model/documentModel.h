#pragma once
// Moves documents in and out of the global model.
#include "model/documentFormat.h"

// A copy of the experiment's or the drawing board's records.
Document documentFromModel(DocumentKind kind);

// Replaces the experiment or the drawing board (by the document's kind) with the document's
// records and restores what follows from them: the name counters (the largest number found
// for each kind), the multimeter's index and the temperature-dependent lamp's presence, or the
// board's highest wire id. Selections are dropped; readings, the short-circuit flag and the
// circuit status start empty until the next solve.
void installDocument(Document document);
