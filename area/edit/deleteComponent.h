#pragma once
// Deleting a component with its wires, its probe leads and its instrument windows.

// Deletes g_components[index] and everything that hangs on it, then locks and re-solves; the
// last component gone, the table is cleared of what depends on components (annotations and
// arrows stay) and the power supply becomes the tool.
void deleteComponent(int index);

// What clearing leaves when the last component goes: no wires, counters, selection, windows,
// bell, gesture or status; the annotations and arrows are kept.
void clearComponentsOfExperiment();
