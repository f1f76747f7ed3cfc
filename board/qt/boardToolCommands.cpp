// Choosing the board's tools and colour, and the annotation box with its font.
#include "board/edit/boardAnnotations.h"
#include "board/edit/boardTools.h"
#include "board/model/boardState.h"
#include "board/model/boxEntries.h"
#include "board/qt/boardCanvasWidget.h"
#include "board/qt/boardPanel.h"
#include "board/qt/boardWindowCommands.h"
#include "board/qt/drawingBoardWindow.h"
#include "board/render/renderBoard.h"
#include "platform/qt/annotationEditBox.h"
#include "platform/qt/colourBar.h"
#include "resources/qt/pictureCursors.h"

// Takes the typed text with the board's current colour. The board is redrawn only when the box had
// an edit and storeBoardAnnotation accepted it.
void commitBoardAnnotation() {
    DrawingBoardWindow* w = drawingBoardWindow();
    if (!w) return;
    const std::optional<AnnotationEdit> edit = w->annotationBox()->take(g_boardColour);
    if (edit && storeBoardAnnotation(*edit)) renderBoard();
}

// Reads the look of g_boardTool, so the caller sets the tool first. The commit comes before the
// page changes. A page without a colour bar skips the bar's pointer, and a look without a hint
// leaves the old hint shown.
void setBoardTool() {
    const BoardToolLook look = boardToolLook(g_boardTool);
    if (look.commitsAnnotation) commitBoardAnnotation();
    DrawingBoardWindow* w = drawingBoardWindow();
    if (!w) return;
    w->panel()->setCurrentIndex(look.page);
    w->canvas()->setCursor(toolCursor(look.canvasCursor));
    if (ColourBar* bar = w->panel()->colourBar(look.page)) bar->setCursor(toolCursor(look.barCursor));
    if (look.hint) w->showHint(std::string(*look.hint));
    if (g_boardTool.is(ToolType::Arrow)) w->panel()->arrowPreview()->update();
}

namespace {

// The tool is stored before setBoardTool reads it, and the checks are shown last so they match it.
void chooseTool(Tool tool) {
    g_boardTool = tool;
    setBoardTool();
    if (DrawingBoardWindow* w = drawingBoardWindow()) w->showToolChecks();
}

} // namespace

void switchBoardToSelectTool() {
    chooseTool(Tool::select());
}

void onBoardSelectToolClick() {
    chooseTool(Tool::select());
}

void onBoardWireToolClick() {
    chooseTool(Tool::of(ToolType::Wire));
}

void onBoardDeleteToolClick() {
    chooseTool(Tool::of(ToolType::Delete));
}

// The window's event filter routes presses on the colour strip here.
void onBoardWireColourLabelLeftDown() {
    chooseTool(Tool::of(ToolType::Wire));
}

// An entry that boardBoxEntry does not resolve leaves the tool as it was.
void onBoardComponentButtonClick(int entry) {
    if (const BoardBoxEntry* e = boardBoxEntry(entry)) chooseTool(e->tool);
}

// pickBoardColour reports whether the brush was chosen. The strip and the annotation colour change
// either way, and no setBoardTool runs, so the page and the hint stay.
void pickBoardBarColour(int colour) {
    const bool brush = pickBoardColour(colour);
    DrawingBoardWindow* w = drawingBoardWindow();
    if (!w) return;
    w->showColour(colour);
    if (brush) {
        // The brush keeps the hint and the page of the tool before it.
        commitBoardAnnotation();
        w->canvas()->setCursor(toolCursor(ToolCursor::Brush));
        w->showToolChecks();
    }
    w->panel()->arrowPreview()->update();
}

void onBoardComponentColourBarMouseMove() {
    if (DrawingBoardWindow* w = drawingBoardWindow())
        w->showHint(std::string(boardColourBarHint(g_boardTool)));
}

namespace {

// Changes the annotation font and shows it in the panel; a shown box is refitted to it.
template <class Change> void changeAnnotationFont(Change change) {
    DrawingBoardWindow* w = drawingBoardWindow();
    if (!w) return;
    // The annotation box holds the font; the panel only shows what was set on it.
    FontRecord font = w->annotationBox()->font();
    change(font);
    w->annotationBox()->setFont(font);
    w->panel()->showFont(font);
}

} // namespace

void toggleBoardAnnotationBold() {
    // Any nonzero flag counts as set and becomes 0; a clear flag becomes 1.
    changeAnnotationFont([](FontRecord& f) { f.bold = f.bold ? 0 : 1; });
}

void toggleBoardAnnotationItalic() {
    changeAnnotationFont([](FontRecord& f) { f.italic = f.italic ? 0 : 1; });
}

void toggleBoardAnnotationUnderline() {
    changeAnnotationFont([](FontRecord& f) { f.underline = f.underline ? 0 : 1; });
}

void onBoardFontNameListItemSelected(const std::string& face) {
    changeAnnotationFont([&](FontRecord& f) { f.face = face; });
    if (DrawingBoardWindow* w = drawingBoardWindow()) w->panel()->hideFontLists();
}

void onBoardFontSizeListItemSelected(int size) {
    changeAnnotationFont([&](FontRecord& f) { f.size = size; });
    if (DrawingBoardWindow* w = drawingBoardWindow()) w->panel()->hideFontLists();
}
