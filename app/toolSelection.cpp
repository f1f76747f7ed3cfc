// Choosing tools and colours, and the annotation box's commit, for the main window.
#include "app/componentBox.h"
#include "app/experimentWidgets.h"
#include "app/menuCommands.h"
#include "app/settingsPanel.h"
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "app/toolBox.h"
#include "app/toolHints.h"
#include "area/render/annotationBox.h"
#include "area/render/hintText.h"
#include "area/render/renderArea.h"
#include "model/globals.h"
#include "platform/qt/annotationEditBox.h"
#include "platform/qt/hintBox.h"
#include "resources/qt/pictureCursors.h"

// Takes the annotation box's text in the current colour and appends it as a record, then redraws.
// It does nothing when there are no widgets, no open edit, or no record can be made from the edit.
void commitExperimentAnnotation() {
    const ExperimentWidgets* w = experimentWidgets();
    if (!w) return;
    // take ends the edit, so the same text is not committed twice.
    const std::optional<AnnotationEdit> edit = w->annotations->take(g_currentColour);
    if (!edit) return;
    if (auto record = annotationFromEdit(*edit)) {
        g_annotations.append(*record);
        renderArea(0);
    }
}

void openExperimentAnnotation(int x, int y) {
    if (const ExperimentWidgets* w = experimentWidgets()) w->annotations->open(x, y, g_currentColour);
}

namespace {

// Checks the tool and component buttons and the colour strip after a change.
void showToolChecks(const ExperimentWidgets& w) {
    w.tools->showTool(g_currentTool);
    w.box->showTool(g_currentTool);
    w.tools->showColour(g_currentColour);
}

// The circuit hint while some wire exists, else the select tool's own hint.
std::string circuitHint() {
    if (!g_wires.empty() && !g_lastHint.empty()) return applyHiddenHints(g_lastHint, g_hideCircuitHints);
    return toolLook(Tool::select()).hint;
}

void showTool(const ExperimentWidgets& w) {
    ToolLook look = toolLook(g_currentTool);
    w.settings->setCurrentIndex(look.page);
    w.canvas->setCursor(toolCursor(look.cursor));
    // The select tool shows the circuit's hint instead of its own text. Other tools replace the
    // hint only when they have one.
    if (g_currentTool.is(ToolType::Select))
        w.hint->showText(circuitHint());
    else if (!look.hint.empty())
        w.hint->showText(look.hint);
    // Repaints the arrow preview so it is current whenever the arrow tool is chosen.
    if (g_currentTool.is(ToolType::Arrow)) w.settings->arrowPreview()->update();
    showToolChecks(w);
}

} // namespace

void setExperimentTool(Tool tool) {
    // A pending annotation is committed whenever the new tool is not the annotation tool. Choosing
    // the annotation tool again leaves the box open.
    if (!tool.is(ToolType::Annotation)) commitExperimentAnnotation();
    // The tool is stored before the widgets are touched, so it holds even while no widgets exist
    // yet.
    g_currentTool = tool;
    if (const ExperimentWidgets* w = experimentWidgets()) showTool(*w);
}

void switchToSelectTool() {
    setExperimentTool(Tool::select());
}

void selectPowerTool() {
    setExperimentTool(Tool::place(Kind::PowerSupply));
}

void pickExperimentColour(int colour) {
    g_currentColour = colour;
    const ExperimentWidgets* w = experimentWidgets();
    // An open annotation box takes the new colour as well.
    if (w) w->annotations->setColour(colour);
    // With a tool that does not draw in colour, picking a colour turns the tool into the paint
    // brush. Any pending annotation is committed first.
    if (!g_currentTool.is(ToolType::Wire) && !g_currentTool.is(ToolType::Annotation) &&
        !g_currentTool.is(ToolType::Arrow)) {
        commitExperimentAnnotation();
        g_currentTool = Tool::of(ToolType::Paint);
        if (w) w->canvas->setCursor(toolCursor(ToolCursor::Brush));
    }
    if (!w) return;
    showToolChecks(*w);
    w->settings->arrowPreview()->update();
}

void onHintBoxDoubleClick() {
    // Toggles between 0 and 1; any value other than 1 becomes 1.
    g_hideCircuitHints = g_hideCircuitHints == 1 ? 0 : 1;
    storeHiddenHintsSetting();
    const ExperimentWidgets* w = experimentWidgets();
    if (!w) return;
    // Refreshes the hint only when a circuit hint exists to show, that is, when some wire exists
    // and a hint is stored.
    if (!g_wires.empty() && !g_lastHint.empty())
        w->hint->showText(applyHiddenHints(g_lastHint, g_hideCircuitHints));
}
