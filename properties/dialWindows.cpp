/*
 * Manages the two enlarged meter-dial windows through per-slot globals (open flag, meter id, hover
 * state) and g_dialLayout, the slot used last. showMeterDial picks or reuses a slot and asks the
 * host to open, caption and place its window. The created and destroying handlers then set or
 * clear that slot's globals, and closeDialWindow relies on the destroying handler having run.
 * Mouse moves over a front canvas record which half of the zero screw lies under the pointer. A
 * left press turns the needle rest of the meter shown in that slot.
 */
#include "properties/dialWindows.h"

#include "model/componentFields.h"
#include "model/globals.h"
#include "properties/multimeterWindow.h"
#include "properties/propertiesHost.h"
#include "properties/resistanceBox.h"
#include "text/numeric.h"

namespace {

InstrumentWindow windowOf(int slot) {
    return slot == 1 ? InstrumentWindow::Dial1 : InstrumentWindow::Dial2;
}
int& openFlag(int slot) {
    return slot == 1 ? g_dialWindow1Open : g_dialWindow2Open;
}
std::string& meterOf(int slot) {
    return slot == 1 ? g_dialWindow1Meter : g_dialWindow2Meter;
}
int& hoverOf(int slot) {
    return slot == 1 ? g_dialWindow1Hover : g_dialWindow2Hover;
}
int otherSlot(int slot) {
    return slot == 1 ? 2 : 1;
}
int halfScreen() {
    return propertiesHost().screenWidth() / 2;
}

// Searches linearly by the id the slot holds and returns nullptr when no component carries it.
ComponentRecord* meterRecord(int slot) {
    for (auto& record : g_components)
        if (record.id == meterOf(slot)) return &record;
    return nullptr;
}

} // namespace

int dialCanvasHeight() {
    return g_manualZeroing == 1 ? 310 : 232;
}

int dialWindowHeight() {
    return (g_manualZeroing == 1 ? 350 : 272) - g_frameDeltaH;
}

void placeDialWindows(int slot) {
    PropertiesHost& host = propertiesHost();
    const int half = halfScreen();
    // With the other window open, the pair sits around the centre: this slot at half−462 on the
    // left, the other at half+6. Alone, a window starts at half−228, which exactly centres the
    // 456-pixel width. For a 1920 screen that gives 498 and 966 for the pair, or 732 alone.
    if (openFlag(otherSlot(slot)) == 1) {
        host.moveWindow(windowOf(slot), half - 462, 0);
        host.moveWindow(windowOf(otherSlot(slot)), half + 6, 0);
    } else {
        host.moveWindow(windowOf(slot), half - 228, 0);
    }
}

void showMeterDial(const std::string& meterId, const std::string& caption) {
    PropertiesHost& host = propertiesHost();
    for (int slot : {1, 2}) {
        // For a meter that is already shown, its slot becomes the last used and moves to the left
        // of the pair. The hover is reset so the screw is not drawn lit.
        if (openFlag(slot) == 1 && meterOf(slot) == meterId) {
            g_dialLayout = slot;
            placeDialWindows(slot);
            hoverOf(slot) = 0;
            return;
        }
    }
    // Otherwise the slot not used last takes the meter: layout 0 or 2 gives slot 1, and layout 1
    // gives slot 2. Two meters shown in turn fill both windows, and a third replaces the older of
    // the two.
    const int slot = g_dialLayout == 1 ? 2 : 1;
    g_dialLayout = slot;
    meterOf(slot) = meterId;
    if (openFlag(slot) == 1) {
        host.setWindowCaption(windowOf(slot), caption);
        placeDialWindows(slot);
        host.bringToFront(windowOf(slot));
    } else {
        // Unlike the branch for an open window, no placement follows here;
        // onMeterDialWindowCreated places and sizes the slot.
        host.openWindow(windowOf(slot));
        host.setWindowCaption(windowOf(slot), caption);
    }
    host.drawEnlargedDial(slot);
}

void closeDialWindow(int slot) {
    if (openFlag(slot) == 1) propertiesHost().destroyWindow(windowOf(slot));
    // The destroying handler has cleared the slot; a host without windows leaves it to us.
    if (openFlag(slot) == 1 || !meterOf(slot).empty()) onMeterDialWindowDestroying(slot);
}

void closeDialWindowOfMeter(const std::string& meterId) {
    for (int slot : {1, 2}) {
        if (openFlag(slot) == 1 && meterOf(slot) == meterId) {
            closeDialWindow(slot);
            return;
        }
    }
}

void applyManualZeroingToDialWindows() {
    PropertiesHost& host = propertiesHost();
    for (int slot : {1, 2}) {
        if (openFlag(slot) != 1) continue;
        host.setDialCanvasHeight(windowOf(slot), dialCanvasHeight());
        host.setWindowHeight(windowOf(slot), dialWindowHeight());
        host.drawEnlargedDial(slot);
    }
}

void onMeterDialWindowCreated(int slot) {
    PropertiesHost& host = propertiesHost();
    placeDialWindows(slot);
    host.setDialCanvasHeight(windowOf(slot), dialCanvasHeight());
    host.setWindowHeight(windowOf(slot), dialWindowHeight());
    hoverOf(slot) = 0;
    openFlag(slot) = 1;
}

void onMeterDialWindowDestroying(int slot) {
    openFlag(slot) = 0;
    meterOf(slot).clear();
    hoverOf(slot) = 0;
    const int other = otherSlot(slot);
    if (openFlag(other) == 1) {
        // The surviving window is centred alone. If the closed slot was the last used, the
        // survivor takes over as last used. With no window left, the layout returns to 0, so the
        // next meter takes slot 1.
        propertiesHost().moveWindow(windowOf(other), halfScreen() - 228, 0);
        if (g_dialLayout == slot) g_dialLayout = other;
    } else {
        g_dialLayout = 0;
    }
}

void updateDialHover(int slot, int x, int y) {
    if (g_manualZeroing != 1) {
        hoverOf(slot) = 0;
        return;
    }
    const double dx = x - kDialScrewX, dy = y - kDialScrewY;
    int state = 0;
    // The screw is a disc of radius 23 (23² = 529) around (221, 275). A point inside it counts as
    // the left half (1) when x < 221, otherwise the right half (2); outside it the state is 0.
    if (dx * dx + dy * dy - 529.0 <= kTolerance) state = x < kDialScrewX ? 1 : 2;
    // Redraws only when the state changes, so moving within one half does not repaint.
    if (state == hoverOf(slot)) return;
    hoverOf(slot) = state;
    propertiesHost().drawEnlargedDial(slot);
}

void adjustDialZero(int slot) {
    const int hover = hoverOf(slot);
    if (g_manualZeroing != 1 || (hover != 1 && hover != 2)) return;
    ComponentRecord* meter = meterRecord(slot);
    if (!meter) return; // the slot always shows an existing meter; nothing to turn otherwise
    int frame = zeroScrewFrame(*meter);
    if (hover == 1) {
        // The left half lowers the rest by 0.6. A step that lands below 224.8 is clamped there and
        // returns early, leaving the frame unchanged and redrawing nothing. For example, 225.0 −
        // 0.6 = 224.4 is clamped to 224.8.
        needleRest(*meter) -= kDialZeroStep;
        if (needleRest(*meter) < kDialZeroLow - kTolerance) {
            needleRest(*meter) = kDialZeroLow;
            return;
        }
        // Frames cycle through 1..10 and wrap both ways, so the screw picture turns once with each
        // accepted step.
        frame = frame == 1 ? 10 : frame - 1;
    } else {
        needleRest(*meter) += kDialZeroStep;
        if (needleRest(*meter) > kDialZeroHigh + kTolerance) {
            needleRest(*meter) = kDialZeroHigh;
            return;
        }
        frame = frame == 10 ? 1 : frame + 1;
    }
    zeroScrewFrame(*meter) = frame;
    // Both the table and the enlarged dial are redrawn from the changed record.
    propertiesHost().redrawTable(0);
    propertiesHost().drawEnlargedDial(slot);
}

void onMeterDialWindow1Created() {
    onMeterDialWindowCreated(1);
}
void onMeterDialWindow2Created() {
    onMeterDialWindowCreated(2);
}
void onMeterDialWindow1Destroying() {
    onMeterDialWindowDestroying(1);
}
void onMeterDialWindow2Destroying() {
    onMeterDialWindowDestroying(2);
}
void onDial1CanvasLeftDown() {
    adjustDialZero(1);
}
void onDial2CanvasLeftDown() {
    adjustDialZero(2);
}
void onDial1CanvasMouseMove(int x, int y) {
    updateDialHover(1, x, y);
}
void onDial2CanvasMouseMove(int x, int y) {
    updateDialHover(2, x, y);
}

// Slot 1 closes first. Its destroying handler re-centres slot 2 if it is open, just before slot 2
// is closed as well.
void closeAllInstrumentWindows() {
    closeDialWindow(1);
    closeDialWindow(2);
    closeResistanceBoxWindow();
    closeMultimeterWindow();
}
