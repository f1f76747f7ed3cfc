#pragma once
// Saving the document the program holds and opening it again, as the program does, for the tests
// that every document the editors reach opens again as it was.
#include "model/documentFormat.h"

#include <functional>
#include <string>

// Writes the experiment's or the drawing's text as a save writes it, reads it back as opening a
// file does (GBK, parsed, checked), lets `clearTarget` empty the window's target, installs what was
// read and writes it again. "" when the second text is the first; else what went wrong, with the
// line the reader refused.
std::string reopenProblem(DocumentKind kind, const std::function<void()>& clearTarget);
