#pragma once
// Puts the settings panel, the parameter dialog and the instrument windows to work in the main
// window: installs the program's PropertiesHost, with the renderer's redraws and dial drawings, and
// connects the table's editor to them (PropertiesEditorHost).
class QWidget;
class QtPropertiesHost;

// panelRoot: the widget holding the panel's controls and "元件说明标签" (the settings tab
// control). The host lives until the main window is destroyed.
QtPropertiesHost* installPropertiesUi(QWidget* mainWindow, QWidget* panelRoot);
