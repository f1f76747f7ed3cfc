/*
 * Maps each of the four InstrumentWindow values to its created and destroying handlers in the
 * dial, resistance-box and multimeter code, so the host can report window events by value alone.
 * Every switch here covers all four enumerators.
 */
#include "properties/instrumentWindowEvents.h"

#include "properties/dialWindows.h"
#include "properties/multimeterWindow.h"
#include "properties/resistanceBox.h"

void runInstrumentWindowCreated(InstrumentWindow window) {
    switch (window) {
    case InstrumentWindow::ResistanceBox:
        onResistanceBoxWindowCreated();
        break;
    case InstrumentWindow::Dial1:
        onMeterDialWindow1Created();
        break;
    case InstrumentWindow::Dial2:
        onMeterDialWindow2Created();
        break;
    case InstrumentWindow::Multimeter:
        onMultimeterWindowCreated();
        break;
    }
}

void runInstrumentWindowDestroying(InstrumentWindow window) {
    switch (window) {
    case InstrumentWindow::ResistanceBox:
        onResistanceBoxWindowDestroying();
        break;
    // Dial1 and Dial2 reach the same slot handler, with slot 1 or slot 2.
    case InstrumentWindow::Dial1:
        onMeterDialWindow1Destroying();
        break;
    case InstrumentWindow::Dial2:
        onMeterDialWindow2Destroying();
        break;
    case InstrumentWindow::Multimeter:
        onMultimeterWindowDestroying();
        break;
    }
}

std::string instrumentWindowName(InstrumentWindow window) {
    switch (window) {
    case InstrumentWindow::ResistanceBox:
        return "ResistanceBox";
    case InstrumentWindow::Dial1:
        return "Dial1";
    case InstrumentWindow::Dial2:
        return "Dial2";
    case InstrumentWindow::Multimeter:
        return "Multimeter";
    }
    // Reached only for a value outside the four enumerators, and yields an empty name.
    return "";
}
