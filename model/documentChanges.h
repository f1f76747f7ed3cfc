#pragma once
// Whether the experiment or the drawing holds work that is in no file yet.
//
// A document is modified when the text it would be written as now differs from the text recorded
// at the last new document, open or save. The states the solve and the animation write into
// stored fields (brightness, ringing, a motor's turning, the flask's heat, the temperature lamp's
// resistance in use, the multimeter's needle) are compared at rest, orders that mean nothing (the
// junctions and the entries in each, the probes' leads among the wires) sorted, and a wire point
// repeated in a row once; readings, selection and tool are in no document. So every change the
// user makes counts, with no hook at each change, a change undone counts as none, and a running
// circuit never does. An empty document is never modified: discarding it loses nothing.
#include "model/documentFormat.h"

#include <string>

bool isDocumentModified(DocumentKind kind);

// Records the document as it stands as the unmodified one, held in the file at `path` ("" for a
// new document, in no file yet). Opening and saving a file do it themselves; a window calls it
// after starting a new document or clearing its target.
void markDocumentUnmodified(DocumentKind kind, std::string path = {});

// The file the document was last opened from or saved to, "" for a new document: the save
// dialog starts there.
const std::string& documentFilePath(DocumentKind kind);
