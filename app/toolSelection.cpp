// Choosing tools and colours, and the annotation box's commit, for the main window.
#include "app/annotationEditor.h"
#include "app/componentBox.h"
#include "app/hintBox.h"
#include "app/mainWindow.h"
#include "app/menuCommands.h"
#include "app/settingsPanel.h"
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "app/toolBox.h"
#include "app/toolCursors.h"
#include "app/toolHints.h"
#include "area/render/hintText.h"
#include "area/render/renderArea.h"
#include "model/globals.h"

void commitExperimentAnnotation() {
    if (MainWindow* w = mainWindow()) w->annotationEditor()->commit();
}

void openExperimentAnnotation(int x, int y) {
    if (MainWindow* w = mainWindow()) w->annotationEditor()->open(x, y);
}

void MainWindow::showToolChecks() {
    tools_->showTool(g_currentTool);
    box_->showTool(g_currentTool);
    tools_->showColour(g_currentColour);
}

namespace {

// The circuit hint while some wire exists, else the select tool's own hint.
std::string circuitHint() {
    if (!g_wires.empty() && !g_lastHint.empty()) return applyHiddenHints(g_lastHint, g_hideCircuitHints);
    return toolLook("").hint;
}

void showTool(MainWindow* w) {
    ToolLook look = toolLook(g_currentTool);
    w->settingsPanel()->setCurrentIndex(look.page);
    w->canvas()->setCursor(toolCursor(look.cursor));
    if (g_currentTool.empty())
        w->hintBox()->showText(circuitHint());
    else if (!look.hint.empty())
        w->hintBox()->showText(look.hint);
    if (g_currentTool == "箭头") w->settingsPanel()->arrowPreview()->update();
    w->showToolChecks();
}

} // namespace

void setExperimentTool(const std::string& tool) {
    if (tool != "注释") commitExperimentAnnotation();
    g_currentTool = tool;
    if (MainWindow* w = mainWindow()) showTool(w);
}

void switchToSelectTool() {
    setExperimentTool("");
}

void selectPowerTool() {
    setExperimentTool("电源");
}

void pickExperimentColour(int colour) {
    g_currentColour = colour;
    MainWindow* w = mainWindow();
    if (w) w->annotationEditor()->setColour(colour);
    if (g_currentTool != "导线" && g_currentTool != "注释" && g_currentTool != "箭头") {
        commitExperimentAnnotation();
        g_currentTool = "染色";
        if (w) w->canvas()->setCursor(toolCursor(ToolCursor::Brush));
    }
    if (!w) return;
    w->showToolChecks();
    w->settingsPanel()->arrowPreview()->update();
}

void onHintBoxDoubleClick() {
    g_hideCircuitHints = g_hideCircuitHints == 1 ? 0 : 1;
    storeHiddenHintsSetting();
    MainWindow* w = mainWindow();
    if (!w) return;
    if (!g_wires.empty() && !g_lastHint.empty())
        w->hintBox()->showText(applyHiddenHints(g_lastHint, g_hideCircuitHints));
}
