#pragma once
// The main window's commands that other parts of the program call.
#include "model/tool.h"
#include "platform/qt/pictureExport.h"

#include <string>

// Clears the experiment: components, wires, annotations, arrows, counters, selection, every
// gesture flag and the wire in progress, the carried probe, the bell, the short flag and the
// status; closes the dial, resistance-box and multimeter windows; empties the settings panel;
// discards a pending annotation; redraws.
void clearExperiment();
// The power supply becomes the placement tool, with its cursor, button and hint.
void selectPowerTool();
// Commits a pending annotation and makes the select tool current (first settings page; the
// circuit hint in the hint box).
void switchToSelectTool();
// Makes a tool current. Every tool but the annotation tool commits a pending annotation first.
void setExperimentTool(Tool tool);
// Takes the colour of a colour bar (0x00BBGGRR); with a tool other than the wire, annotation or
// arrow tool the brush becomes the tool.
void pickExperimentColour(int colour);
// Commits the annotation being typed on the experiment canvas, if any.
void commitExperimentAnnotation();
// Opens the annotation box at a canvas point (the annotation tool's press).
void openExperimentAnnotation(int x, int y);

// Saves a canvas as a BMP picture chosen in the save dialog, then offers to open it:
// 1 the experiment canvas "显示画板", 2 the drawing board "前绘画板", 3 the diagram "电路图画板";
// nothing when that canvas is not open. (The same for a picture the caller already holds:
// platform/qt/pictureExport.h.)
void saveCanvasPicture(int canvasNumber);

// Writes the help document beside the program (or into the user's data folder when that is not
// writable) when it is missing or differs, then opens it.
void openUserManual();
