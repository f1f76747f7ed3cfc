#pragma once
// The mouse on the experiment canvas "显示画板": the handlers the main window's canvas calls,
// with points in canvas pixels. The window commits a pending annotation before a left press and
// keeps the annotation tool's press for itself.

// Left press: by the current tool, select and grab, draw wires, delete, recolour, start an
// arrow or place a component. A press-and-drag gesture still held ends first, as released where
// the pointer was last seen.
void onDisplayCanvasLeftDown(int x, int y);
// Pointer moved, with or without a button held: carries on the gesture the press began.
void onDisplayCanvasMouseMove(int x, int y);
// Left release: ends the gesture; a dropped wire end goes onto a terminal or stays free.
void onDisplayCanvasLeftUp(int x, int y);
// Right press: cancels the wire being drawn, or switches to the select tool.
void onDisplayCanvasRightDown(int x, int y);
// Right release with the select tool: opens the instrument window of the component under the
// point, or shows or hides a heating flask's thermometer.
void onDisplayCanvasRightUp(int x, int y);
// Double-click with the select tool operates the component under the point; with the delete
// tool on an empty place it asks kConfirmClearTable (Yes/No, No the default) and on Yes clears
// all wires, annotations and arrows.
void onDisplayCanvasDoubleClick(int x, int y);
inline constexpr const char* kConfirmClearTable = "确定要删除所有导线、注释文字和箭头吗？";

// The select tool's press (part of the left press).
void selectToolPress(int x, int y);
// The wire tool's press (part of the left press).
void wireToolPress(int x, int y);
