/*
 * Defines the shared diagram settings with their starting values.
 */
#include "diagram/common/diagramState.h"
#include "diagram/common/threeTerminalClass.h"

std::vector<ThreeTerminalClass> g_threeTerminalInfo;
int g_powerPolarity = 0;
int g_diagramSource = 1;
int g_diagramCellWidth = 96;
int g_diagramCellHeight = 56;
