#pragma once
// What the board canvas does with the mouse, as model operations. Each command changes the model
// and the board's gesture state and returns what the window must then do; none touches a widget.
// The window commits a pending annotation before every press, as before any other command.
#include "board/model/symbolTurns.h"
#include "model/point.h"

#include <optional>
#include <string>

// Pages of the board's panel tab control "手绘选择夹".
inline constexpr int kBoardComponentPage = 0;
inline constexpr int kBoardAnnotationPage = 1;
inline constexpr int kBoardArrowPage = 2;

struct BoardLine {
    Point from;
    Point to;
    int colour = 0;
    friend bool operator==(const BoardLine&, const BoardLine&) = default;
};

struct BoardEffects {
    bool redraw = false;
    int page = -1;           // show this page of "手绘选择夹"; -1 leaves it
    bool selectTool = false; // g_boardTool is now the select tool: switchBoardToSelectTool
    int showPanelFor = 0;    // show this component (1-based) in the board settings panel
    bool clearPanel = false; // the selected part is gone: empty "名称编辑框", "类别编辑框" and its help
    std::optional<Point> openAnnotationAt;   // open the annotation edit box at this press point
    std::optional<BoardLine> wireRubberBand; // after the redraw, straight on the visible canvas
    std::string message;                     // an information box titled "提示：" with this text
    // Ask "确定要删除所有导线、注释文字和箭头吗？" (Yes/No, No the default); on Yes call
    // clearBoardDrawing and apply what it gives.
    bool confirmClearDrawing = false;
    bool openNameDialog = false; // the parameter dialog, g_paramOperation being set

    friend bool operator==(const BoardEffects&, const BoardEffects&) = default;
};

inline constexpr const char* kOnePowerSupplyOnly = "手绘电路图目前只支持一个电源。";
inline constexpr const char* kConfirmClearDrawing = "确定要删除所有导线、注释文字和箭头吗？";

// Left press with the current board tool (placing, wire, delete, brush, annotation, arrow, select).
// A gesture still held ends first (finishBoardGesture).
BoardEffects boardPress(int x, int y);
// Pointer movement; the canvas size bounds the arrow's edge zone.
BoardEffects boardMove(int x, int y, int canvasWidth, int canvasHeight);
// Left release: stores a drawn arrow, drops what was dragged, or pans by whole cells.
BoardEffects boardRelease(int x, int y);
// Ends a press-and-drag gesture whose release never came (a modal box or a focus change can take
// it) as if the button had been released where the pointer was last seen: a dragged part is
// dropped and connected there, an arrow stored, a pan made. Nothing when no button is held.
BoardEffects finishBoardGesture();
// Right press: ends a wire in progress with the wire tool, else returns to the select tool.
BoardEffects boardRightPress();
// The canvas lost the focus: ends a wire in progress with the wire tool.
BoardEffects boardLostFocus();
// Double-click: operates a switch or rheostat with the select tool; with the delete tool on a
// place where the first click deleted nothing, asks to clear the drawing.
BoardEffects boardDoubleClick(int x, int y);
// A press on the board's name box: renames the selected part through the parameter dialog.
BoardEffects boardNameEditPress();
// The rotate and flip labels: the selected part takes the turned code and is connected anew.
BoardEffects boardTurnSelected(SymbolTurn turn);

// Ends the wire in progress: stored with a free end when it has two or more points, else
// dropped. Nothing when no wire is being drawn. The window calls it before saving a drawing and
// before building a diagram from it.
BoardEffects finishBoardWire();
// Stores an arrow from the press point to (x, y) with the board's arrow settings and colour.
void appendBoardArrow(int x, int y);
// Removes every wire, annotation and arrow and cancels a wire in progress; the parts and the
// connections between touching terminals stay.
BoardEffects clearBoardDrawing();
// Empties the board: parts, wires, junctions, annotations, arrows, counters, the highest wire id,
// the selection and every gesture. The tool, the colour, the habits and the grid setting stay.
BoardEffects clearBoardModel();

// For a rheostat: 1 when only its 右∨ end is connected, 2 when only its 左∧ end is, else 0.
int unconnectedRheostatEnd(int index);
