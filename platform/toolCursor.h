#pragma once
// The mouse pointers a tool shows over a canvas or a colour bar: the stock ones, and the
// program's brush and eraser (made by resources/qt/pictureCursors.h).
enum class ToolCursor { Hand, Arrow, Cross, TextBeam, Eraser, Brush };
