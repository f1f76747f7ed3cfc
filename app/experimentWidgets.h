#pragma once
// The parts of the main window that the experiment's commands work on. The main window registers
// them while it exists; without them the commands change only the model. The commands see these
// parts, never the window class, so the window calls the commands without an include circle.
class AnnotationEditBox;
class ComponentBox;
class HintBox;
class QWidget;
class SettingsPanel;
class TableCanvas;
class ToolBox;
struct MenuActions;

struct ExperimentWidgets {
    QWidget* window = nullptr;
    TableCanvas* canvas = nullptr;
    HintBox* hint = nullptr;
    SettingsPanel* settings = nullptr;
    ComponentBox* box = nullptr;
    ToolBox* tools = nullptr;
    AnnotationEditBox* annotations = nullptr;
    MenuActions* menu = nullptr;
};

// The registered parts, null while no main window exists.
const ExperimentWidgets* experimentWidgets();
void setExperimentWidgets(const ExperimentWidgets* widgets);
