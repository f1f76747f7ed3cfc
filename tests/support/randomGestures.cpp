/*
 * Plays one random gesture per call on the board's or the table's editor, with every choice drawn
 * from the caller's generator. Each play function first gathers pixel targets from the current
 * model. It then picks a gesture kind and feeds presses, moves and releases to that editor's
 * handlers. The board passes each returned effect through applyBoardEffects and ends by drawing
 * itself on a recording canvas. The table clamps its pointer to a canvas sized the way the main
 * window sizes it.
 */
#include "support/randomGestures.h"

#include "area/edit/canvasHandlers.h"
#include "area/edit/gestureAbort.h"
#include "area/geometry/componentGeometry.h"
#include "area/render/annotationBox.h"
#include "area/render/tableCanvasSize.h"
#include "area/render/tableExtent.h"
#include "board/edit/boardAnnotations.h"
#include "board/edit/boardCommands.h"
#include "board/edit/boardTools.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/boxEntries.h"
#include "board/render/renderBoard.h"
#include "model/documentLimits.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "model/storedSettings.h"
#include "platform/recordingCanvas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// Inclusive at both ends: between(rng, 0, 3) gives 0, 1, 2 or 3.
int between(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

// Passes on draws 1 to percent out of 100, so chance(rng, 30) is true three times in ten.
bool chance(std::mt19937& rng, int percent) {
    return between(rng, 1, 100) <= percent;
}

template <class T> const T& oneOf(std::mt19937& rng, const std::vector<T>& items) {
    return items[static_cast<std::size_t>(between(rng, 0, static_cast<int>(items.size()) - 1))];
}

// A place to press: mostly on or beside something the model holds, else anywhere on the canvas or
// a little beyond it.
Point aim(std::mt19937& rng, const std::vector<Point>& targets, int width, int height) {
    // Given targets, eight presses in ten aim at one of them; of those, six in ten land on it
    // exactly and the rest land up to 6 pixels off each way.
    if (!targets.empty() && chance(rng, 80)) {
        const Point t = oneOf(rng, targets);
        const int jitter = chance(rng, 60) ? 0 : 6;
        return {t.x + between(rng, -jitter, jitter), t.y + between(rng, -jitter, jitter)};
    }
    // The fallback reaches up to 40 pixels past each edge: on an 800-wide canvas, x runs from -40
    // to 840.
    return {between(rng, -40, width + 40), between(rng, -40, height + 40)};
}

// The texts include CRLF breaks, blanks only, a long line and a single letter, so measurement
// meets both one line and several lines.
const std::vector<std::string> kTexts = {"注释", "两行\r\n文字", "R1 = 10Ω", "很长的一行注释文字，写到边上",
                                         "  ",   "\r\n空行\r\n", "a"};

// What the floating annotation box holds when a text typed at (x, y) is committed.
AnnotationEdit typedAnnotation(std::mt19937& rng, int x, int y, const FontRecord& font, int colour) {
    RecordingCanvas measure;
    AnnotationEdit edit;
    edit.text = oneOf(rng, kTexts);
    const AnnotationBoxSize size = measureAnnotationBox(edit.text, measure, font);
    edit.left = x;
    edit.top = y;
    edit.width = size.width + 6;
    edit.height = size.height;
    edit.caretX = 3;
    edit.caretY = 2;
    edit.padWidth = size.padWidth;
    edit.lineHeight = size.lineHeight;
    edit.font = font;
    edit.colour = colour;
    return edit;
}

FontRecord someFont(std::mt19937& rng, int largest) {
    // Starts from the default font, so fields not set here keep their defaults; bold and underline
    // are coin flips, and half the fonts change face.
    FontRecord font = g_defaultFont;
    font.size = between(rng, 8, largest);
    font.bold = between(rng, 0, 1);
    font.underline = between(rng, 0, 1);
    if (chance(rng, 50)) font.face = "宋体";
    return font;
}

// A tool as a window's buttons choose it: a part to place (a kind of the box's entries, which end
// with the annotation and arrow tools) as often as all the others; nothing for the colour brush.
std::optional<Tool> someTool(std::mt19937& rng, std::span<const Tool> boxEntries) {
    // Fourteen equal draws: 0 is the colour brush, 1 to 6 are the listed tools (Select twice), and
    // 7 to 13 are a box entry. The entry index stops at size - 3, which leaves out the last two
    // entries.
    const int choice = between(rng, 0, 13);
    if (choice == 0) return std::nullopt;
    if (choice > 6)
        return boxEntries[static_cast<std::size_t>(between(rng, 0, static_cast<int>(boxEntries.size()) - 3))];
    constexpr std::array<ToolType, 6> kTools = {ToolType::Select, ToolType::Wire,       ToolType::Delete,
                                                ToolType::Arrow,  ToolType::Annotation, ToolType::Select};
    return Tool::of(kTools[static_cast<std::size_t>(choice - 1)]);
}

// Arrow settings as the spinners leave them.
void someArrowSettings(std::mt19937& rng, int& blade, int& shaft, int& type) {
    blade = between(rng, kMinArrowBlade, kMaxArrowBlade);
    // The shaft is drawn second because its upper limit depends on the blade.
    shaft = between(rng, 1, arrowShaftLimit(blade));
    type = between(rng, 0, 1);
}

// ---- The drawing board ----

std::vector<Point> boardTargets() {
    // Collects the pixels of each component's centre and side points, every wire point, each
    // junction, a point 4 pixels into each annotation, and each arrow's tail and midpoint, all
    // shifted by the board's origin.
    std::vector<Point> out;
    for (const ComponentRecord& c : g_boardComponents) {
        const SymbolBox box{c.x, c.y};
        out.push_back(boardPixelOf(box.centre()));
        for (Side side : kSides)
            out.push_back(boardPixelOf(box.at(side)));
    }
    for (const WireRecord& w : g_boardWires)
        for (Point p : w.points)
            out.push_back(boardPixelOf(toGridPoint(p)));
    for (const JunctionRecord& j : g_boardJunctions)
        out.push_back(boardPixelOf(j.point));
    for (const AnnotationRecord& a : g_boardAnnotations)
        out.push_back({g_boardOriginX + a.x + 4, g_boardOriginY + a.y + 4});
    for (const ArrowRecord& a : g_boardArrows) {
        out.push_back({g_boardOriginX + a.tailX, g_boardOriginY + a.tailY});
        out.push_back({g_boardOriginX + a.tailX + a.dx / 2, g_boardOriginY + a.tailY + a.dy / 2});
    }
    return out;
}

// What the board's window does with a command's effects, the questions answered at random.
void applyBoardEffects(std::mt19937& rng, const BoardEffects& fx) {
    if (fx.openAnnotationAt)
        storeBoardAnnotation(typedAnnotation(rng, fx.openAnnotationAt->x, fx.openAnnotationAt->y,
                                             someFont(rng, 11), g_boardColour));
    // Clearing is confirmed three times in ten, and the clear's own effects go back through this
    // same function.
    if (fx.confirmClearDrawing && chance(rng, 30)) applyBoardEffects(rng, clearBoardDrawing());
}

void chooseBoardTool(std::mt19937& rng) {
    // When no tool is drawn, the colour brush picks a colour instead, and g_boardTool is not
    // assigned here.
    if (const std::optional<Tool> tool = someTool(rng, boardBoxEntries()))
        g_boardTool = *tool;
    else
        pickBoardColour(between(rng, 0, kMaxColour));
    if (chance(rng, 30)) someArrowSettings(rng, g_boardArrowBlade, g_boardArrowShaft, g_boardArrowType);
}

// A grid point of the canvas, a cell or two beyond it now and then.
Point someGridPixel(std::mt19937& rng) {
    // Grid coordinates run from -2 to two past the last column and row, so some points fall off
    // the grid.
    return boardPixelOf({between(rng, -2, g_boardGridCols + 2), between(rng, -2, g_boardGridRows + 2)});
}

} // namespace

void playBoardGesture(std::mt19937& rng, int width, int height) {
    updateBoardGrid(width, height);
    // Targets are gathered once, before the gesture changes the model, so a later press in the
    // same gesture may aim where a moved or deleted item was.
    const std::vector<Point> targets = boardTargets();
    auto press = [&](Point p) { applyBoardEffects(rng, boardPress(p.x, p.y)); };
    auto move = [&](Point p) { applyBoardEffects(rng, boardMove(p.x, p.y, width, height)); };
    auto release = [&](Point p) { applyBoardEffects(rng, boardRelease(p.x, p.y)); };
    // Ten equal cases: tool (one), click (two), drag (two), double-click, right press, turn, focus
    // loss or wire finish, and wire drawing.
    switch (between(rng, 0, 9)) {
    case 0:
        chooseBoardTool(rng);
        break;
    case 1:
    case 2: { // a click; a part is mostly put down on an empty place
        // With the place tool, seven clicks in ten go to a random grid point rather than a target.
        const bool placing = g_boardTool.is(ToolType::Place) && chance(rng, 70);
        const Point p = placing ? someGridPixel(rng) : aim(rng, targets, width, height);
        press(p);
        release(p);
        break;
    }
    case 3:
    case 4: { // a drag, perhaps out of the canvas
        const Point from = aim(rng, targets, width, height);
        const Point to = chance(rng, 10)
                             ? Point{between(rng, -3000, width + 3000), between(rng, -3000, height + 3000)}
                             : aim(rng, targets, width, height);
        press(from);
        const int steps = between(rng, 1, 4);
        // Integer steps end exactly on the target: x going from 0 to 10 in 3 steps moves to 3, 6,
        // then 10.
        for (int k = 1; k <= steps; ++k)
            move({from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps});
        release(to);
        break;
    }
    case 5: { // a double-click: press, release, the double-click, release
        const Point p = aim(rng, targets, width, height);
        press(p);
        release(p);
        applyBoardEffects(rng, boardDoubleClick(p.x, p.y));
        release(p);
        break;
    }
    case 6:
        applyBoardEffects(rng, boardRightPress());
        break;
    case 7:
        applyBoardEffects(rng, boardTurnSelected(static_cast<SymbolTurn>(between(rng, 0, 3))));
        break;
    case 8:
        applyBoardEffects(rng, chance(rng, 50) ? boardLostFocus() : finishBoardWire());
        break;
    default: { // a wire from a connection over a few grid points to another, or left open
        // The wire tool is forced, whatever tool was chosen before.
        g_boardTool = Tool::of(ToolType::Wire);
        const int clicks = between(rng, 1, 5);
        // k runs from 0 to clicks, so there are clicks + 1 points: the first aims at a target, the
        // last does so seven times in ten, and the ones between are grid points.
        for (int k = 0; k <= clicks; ++k) {
            const Point p = k == 0 || (k == clicks && chance(rng, 70)) ? aim(rng, targets, width, height)
                                                                       : someGridPixel(rng);
            press(p);
            move({p.x + 3, p.y + 2});
            release(p);
        }
        if (chance(rng, 50)) applyBoardEffects(rng, boardRightPress());
        break;
    }
    }
    // Drawing after each gesture runs the board's drawing code on every state the gestures reach.
    RecordingCanvas canvas(width, height);
    drawBoard(canvas);
}

// ---- The experiment table ----

namespace {

std::vector<Point> tableTargets() {
    std::vector<Point> out;
    // Collects raw canvas pixels: a component's body centre when its kind has geometry, each
    // terminal anchor, a multimeter's two probes, wire points, a point 4 pixels into each
    // annotation, and each arrow's tail and midpoint.
    for (const ComponentRecord& c : g_components) {
        if (const KindGeometry* g = geometryOf(c))
            out.push_back({c.x + g->width / 2, c.y + (g->top + g->height) / 2});
        for (const PlacedTerminal& t : placedTerminals(c))
            out.push_back(t.anchor);
        if (c.kind == Kind::Multimeter) {
            out.push_back(c.redProbe);
            out.push_back(c.blackProbe);
        }
    }
    for (const WireRecord& w : g_wires)
        for (Point p : w.points)
            out.push_back(p);
    for (const AnnotationRecord& a : g_annotations)
        out.push_back({a.x + 4, a.y + 4});
    for (const ArrowRecord& a : g_arrows) {
        out.push_back({a.tailX, a.tailY});
        out.push_back({a.tailX + a.dx / 2, a.tailY + a.dy / 2});
    }
    return out;
}

void chooseTableTool(std::mt19937& rng) {
    abortCanvasGesture(); // the pointer crossed the controls to get to the tool
    if (const std::optional<Tool> tool = someTool(rng, experimentBoxEntries())) {
        g_currentTool = *tool;
    } else {
        g_currentColour = between(rng, 0, kMaxColour);
        g_currentTool = Tool::of(ToolType::Paint);
    }
    if (chance(rng, 30)) someArrowSettings(rng, g_arrowBlade, g_arrowShaft, g_arrowType);
}

} // namespace

void playTableGesture(std::mt19937& rng, int viewWidth, int viewHeight) {
    // The canvas is the viewport, or larger when the table's contents reach further.
    const Point size = tableCanvasSize(TableFit::Contents, tableExtent(), {}, {viewWidth, viewHeight}, {});
    const int width = size.x, height = size.y;
    const std::vector<Point> targets = tableTargets();
    // The canvas holds the pointer within it while a button is down.
    auto held = [&](Point p) { return Point{std::clamp(p.x, 0, width - 1), std::clamp(p.y, 0, height - 1)}; };
    // Nine equal cases: tool (one), click (two), drag (three), double-click, right click, and a
    // bare move.
    switch (between(rng, 0, 8)) {
    case 0:
        chooseTableTool(rng);
        break;
    case 1:
    case 2: { // a click, or the annotation box opened and a text typed; a part mostly goes anywhere
        const bool placing = g_currentTool.is(ToolType::Place) && chance(rng, 70);
        const Point p = held(placing ? Point{between(rng, 0, width), between(rng, 0, height)}
                                     : aim(rng, targets, width, height));
        // The annotation tool skips the handlers: the typed box is converted and appended
        // directly, and nothing is added when annotationFromEdit gives no record.
        if (g_currentTool.is(ToolType::Annotation)) {
            if (auto record =
                    annotationFromEdit(typedAnnotation(rng, p.x, p.y, someFont(rng, 36), g_currentColour)))
                g_annotations.append(*record);
            break;
        }
        onDisplayCanvasLeftDown(p.x, p.y);
        onDisplayCanvasLeftUp(p.x, p.y);
        break;
    }
    case 3:
    case 4:
    case 5: { // a drag, held to the canvas
        if (g_currentTool.is(ToolType::Annotation)) break;
        const Point from = held(aim(rng, targets, width, height));
        // Each move and the release are clamped, so a far target drags the pointer along the
        // canvas edge.
        const Point to = chance(rng, 10)
                             ? Point{between(rng, -3000, width + 3000), between(rng, -3000, height + 3000)}
                             : aim(rng, targets, width, height);
        onDisplayCanvasLeftDown(from.x, from.y);
        const int steps = between(rng, 1, 5);
        for (int k = 1; k <= steps; ++k) {
            const Point p =
                held({from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps});
            onDisplayCanvasMouseMove(p.x, p.y);
        }
        const Point end = held(to);
        onDisplayCanvasLeftUp(end.x, end.y);
        break;
    }
    case 6: { // a double-click
        if (g_currentTool.is(ToolType::Annotation)) break;
        const Point p = held(aim(rng, targets, width, height));
        onDisplayCanvasLeftDown(p.x, p.y);
        onDisplayCanvasLeftUp(p.x, p.y);
        onDisplayCanvasDoubleClick(p.x, p.y);
        onDisplayCanvasLeftUp(p.x, p.y);
        break;
    }
    case 7: { // a right click
        const Point p = held(aim(rng, targets, width, height));
        onDisplayCanvasRightDown(p.x, p.y);
        onDisplayCanvasRightUp(p.x, p.y);
        break;
    }
    default: { // the pointer wanders over the canvas, no button held
        const Point p = held(aim(rng, targets, width, height));
        onDisplayCanvasMouseMove(p.x, p.y);
        break;
    }
    }
}
