#pragma once
// What the settings panel, the parameter dialog and the instrument windows need from the rest of
// the program: the solver and the table's redraw, the hint box, the modal parameter dialog and
// the four modeless instrument windows. The Qt layer installs the real host; tests install a
// recording one. The default host does nothing, so core code can always call through it.
#include <string>

enum class InstrumentWindow { ResistanceBox, Dial1, Dial2, Multimeter };

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class PropertiesHost {
  public:
    virtual ~PropertiesHost() = default;

    // analyzeCircuit: re-solves and ends with a redraw with readings.
    virtual void solveCircuit();
    // renderArea: redraws the table, with or without readings.
    virtual void redrawTable(int /*updateReadings*/) {}
    // renderBoard: redraws the drawing board.
    virtual void redrawBoard() {}
    virtual void showHint(const std::string& /*text*/) {}
    // drawEnlargedDial (slot 1 or 2) and drawMultimeterWindow of the renderer.
    virtual void drawEnlargedDial(int /*slot*/) {}
    virtual void drawMultimeterWindow() {}

    // The settings panel's state (g_settingsPanel, g_boardPanel) changed: the widgets follow it.
    virtual void settingsPanelChanged() {}
    virtual void boardPanelChanged() {}

    // Loads ParameterDialog modally for g_paramOperation and returns when it is closed.
    virtual void runParameterDialog() {}

    // Instrument windows. open loads the window modelessly (its created handler runs before
    // open returns); destroy runs its destroying handler and removes it.
    virtual void openWindow(InstrumentWindow) {}
    virtual void destroyWindow(InstrumentWindow) {}
    virtual void bringToFront(InstrumentWindow) {}
    virtual void setWindowCaption(InstrumentWindow, const std::string& /*caption*/) {}
    virtual void moveWindow(InstrumentWindow, int /*left*/, int /*top*/) {}
    // Window size, frame included; 0 x 0 when the window is not open.
    virtual int windowWidth(InstrumentWindow) { return 0; }
    virtual int windowHeight(InstrumentWindow) { return 0; }
    // Sets the designed client height of the window (the frame correction already subtracted).
    virtual void setWindowHeight(InstrumentWindow, int /*height*/) {}
    // The dial window's front canvas height (310 with manual zeroing, else 232).
    virtual void setDialCanvasHeight(InstrumentWindow, int /*height*/) {}

    // The experiment canvas "显示画板" on the screen, the main window's top and the screen width.
    virtual ScreenRect tableCanvasOnScreen() { return {}; }
    virtual int mainWindowTop() { return 0; }
    virtual int screenWidth() { return 1024; }
};

// The installed host (an inert one until something is installed).
PropertiesHost& propertiesHost();
// Installs a host (nullptr puts the inert one back) and returns the previous one.
PropertiesHost* installPropertiesHost(PropertiesHost* host);
