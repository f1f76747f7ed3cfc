#pragma once
// Settings of the simplified diagram shared by the builder, the renderer and the window.

// 1: the diagram shows the experiment; 2: the drawing board. Set by the command that opens
// or refreshes the window; the renderer reads it for the diode's symbol.
extern int g_diagramSource;
// Pixel size of one layout cell.
extern int g_diagramCellWidth;
extern int g_diagramCellHeight;
