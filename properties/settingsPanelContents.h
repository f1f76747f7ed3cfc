#pragma once
// What the settings panel shows for one component: captions, box texts, locked boxes, the
// description and the hidden-values picture, by kind and state (one table, one interpreter).
#include "model/records.h"
#include "properties/settingsPanelState.h"

// Resets the captions, shows the label, unlocks every box and fills the rest by kind.
// wired: some wire end belongs to the component; temperatureLampPresent: the experiment holds
// the temperature-dependent lamp (an ordinary lamp then cannot change its category).
void fillSettingsPanel(SettingsPanelState& panel, const ComponentRecord& record, bool wired,
                       bool temperatureLampPresent);

// 1 when the kind has values the hidden-value flag hides (the flag is consulted for it).
bool kindHasHideableValues(const ComponentRecord& record);
