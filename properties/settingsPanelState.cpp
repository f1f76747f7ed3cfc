/*
 * Holds the shared panel state and resets both panels to a fresh start.
 */
#include "properties/settingsPanelState.h"

SettingsPanelState g_settingsPanel;
BoardPanelState g_boardPanel;
std::string g_boardHelpText;

void resetSettingsPanelState() {
    g_settingsPanel = SettingsPanelState{};
    g_boardPanel = BoardPanelState{};
}
