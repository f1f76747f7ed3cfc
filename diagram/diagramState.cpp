/*
 * Defines the three-terminal classification list and supply polarity, starting at zero.
 */
#include "diagram/threeTerminalClass.h"

std::vector<ThreeTerminalClass> g_threeTerminalInfo;
int g_powerPolarity = 0;
