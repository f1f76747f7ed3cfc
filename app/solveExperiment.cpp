#include "app/menuCommands.h"
#include "area/render/renderArea.h"

// Until the solver is in, a redraw with readings stands for the solve.
void solveExperiment() {
    renderArea(1);
}
