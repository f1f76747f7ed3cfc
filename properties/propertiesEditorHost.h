#pragma once
// The table editor's way to the settings panel, the parameter dialog and the instrument windows.
// Installed wherever the editor runs beside them: the program's properties UI and the editor's
// tests. Redraws go through the installed PropertiesHost.
#include "area/edit/editorHost.h"

class PropertiesEditorHost : public EditorHost {
  public:
    void redrawTable() override;
    void refreshSettingsPanel(int index) override;
    void clearSettingsPanel() override;
    void showContactText(const std::string& text) override;
    void lockWiredSettings() override;
    void openParameterDialog(const std::string& title) override;
    void showMeterDial(const ComponentRecord& meter) override;
    void closeDialWindow(int slot) override;
    void closeDialWindowOfMeter(const std::string& meterId) override;
    void toggleResistanceBoxWindow(const ComponentRecord& box) override;
    void closeResistanceBoxWindow() override;
    void showMultimeterWindow() override;
    void closeMultimeterWindow() override;
};
