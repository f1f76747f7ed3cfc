#pragma once
#include "app/toolHints.h"

#include <QCursor>

// The canvas pointer of a tool: stock pointers, the brush and the eraser.
QCursor toolCursor(ToolCursor cursor);
