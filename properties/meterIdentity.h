#pragma once
// Changes of what a component is: meters made ideal (id prefix "理想") or not, and the category
// switches of the power supply, the meters and the lamps. Wire ends and open dial windows
// follow a new id.
#include "model/records.h"

#include <string>

// Gives the component a new id everywhere: wire ends first (while the record still holds the
// old id), then the dial window that shows it, then the record.
void changeComponentId(ComponentRecord& record, const std::string& newId);
// Adds "理想" to the id unless it already holds it.
void makeMeterIdeal(ComponentRecord& record);
// Removes every "理想" from the id.
void makeMeterNonIdeal(ComponentRecord& record);
// Applies the category chosen in the dialog's list (index of the items shown for the kind) to
// the selected component, then re-solves (lamps) or redraws and refreshes the panel.
void changeCategory(int choice);
