/*
 * Holds a single pointer to the registered parts without owning them; the main window's destructor
 * sets it back to null.
 */
#include "app/experimentWidgets.h"

namespace {
const ExperimentWidgets* g_widgets = nullptr;
}

const ExperimentWidgets* experimentWidgets() {
    return g_widgets;
}

void setExperimentWidgets(const ExperimentWidgets* widgets) {
    g_widgets = widgets;
}
