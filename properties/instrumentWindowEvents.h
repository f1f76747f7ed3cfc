#pragma once
// The created and destroying handlers of the four instrument windows, chosen by window.
#include "properties/propertiesHost.h"

#include <string>

void runInstrumentWindowCreated(InstrumentWindow window);
void runInstrumentWindowDestroying(InstrumentWindow window);
// A short name of the window, for logs of tests.
std::string instrumentWindowName(InstrumentWindow window);
