#pragma once
// What the table's editor asks of the settings panel, the parameter dialog and the instrument
// windows. Those sit above the editor and install the real host (PropertiesEditorHost of
// properties/); the default host does nothing, so the editor runs and tests on its own.
#include "model/records.h"

#include <string>

class EditorHost {
  public:
    virtual ~EditorHost() = default;

    // renderArea(0): the table redrawn without readings.
    virtual void redrawTable() {}

    // The main window's panel shows g_components[index], which becomes the selected component.
    virtual void refreshSettingsPanel(int /*index*/) {}
    virtual void clearSettingsPanel() {}
    // The text of the panel's contact box changed without a full refresh (a polarity switch).
    virtual void showContactText(const std::string& /*text*/) {}
    // After every change of the wiring.
    virtual void lockWiredSettings() {}
    // Runs the modal parameter dialog for an operation title.
    virtual void openParameterDialog(const std::string& /*title*/) {}

    virtual void showMeterDial(const ComponentRecord& /*meter*/) {}
    virtual void closeDialWindow(int /*slot*/) {}
    virtual void closeDialWindowOfMeter(const std::string& /*meterId*/) {}
    // A right click on a resistance box: opens its window, hands it to this box, or closes it.
    virtual void toggleResistanceBoxWindow(const ComponentRecord& /*box*/) {}
    virtual void closeResistanceBoxWindow() {}
    virtual void showMultimeterWindow() {}
    virtual void closeMultimeterWindow() {}
};

// The installed host (an inert one until something is installed).
EditorHost& editorHost();
// Installs a host (nullptr puts the inert one back) and returns the previous one.
EditorHost* installEditorHost(EditorHost* host);
