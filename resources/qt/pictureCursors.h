#pragma once
// The program's two embedded pointers, the brush and the eraser, made from the cursor table
// (loaded with the main window's pictures); the main window and the drawing board both use them.
// While the table is not loaded they fall back to a stock pointer.
#include "platform/toolCursor.h"

#include <QCursor>

QCursor brushCursor();
QCursor eraserCursor();

// The pointer of a tool: a stock one, or the brush or the eraser.
QCursor toolCursor(ToolCursor cursor);
