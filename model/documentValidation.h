#pragma once
// The checks a document must pass before it may replace the experiment or the drawing: known
// kinds, ids that match their kinds, the one-only parts with their fixed ids, values that pick
// entries of fixed tables within those tables, and references (wire ends, junction entries)
// to things that exist (a junction's wire ids excepted: reading drops those that name no wire).
#include "model/documentFormat.h"

#include <string>

// "" when the document is sound, else a message naming the first problem found.
std::string validateDocument(const Document& document);
