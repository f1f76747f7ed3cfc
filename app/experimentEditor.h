#pragma once
// Plugs the experiment editor into the main window: the canvas's mouse events and the timer
// "电机时钟" go to the editor's handlers, pointer moves over the controls around the canvas end
// the gesture in progress, a release on the contact box toggles the selected component, and the
// editor's tool changes go through the shell.
class QWidget;

void installExperimentEditor(QWidget* mainWindow);
