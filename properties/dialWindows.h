#pragma once
// The two enlarged meter-dial windows (slots 1 and 2, MeterDialWindow1 and MeterDialWindow2):
// their placement side by side at the top of the screen, their sizes with and without manual
// zeroing, and the zero screw turned by clicking its halves. The dial itself is drawn by the
// renderer (drawEnlargedDial).

#include <string>

inline constexpr int kDialWindowWidth = 456;
inline constexpr int kDialScrewX = 221;
inline constexpr int kDialScrewY = 275;
inline constexpr double kDialNominalZero = 230.8;
inline constexpr double kDialZeroLow = 224.8;
inline constexpr double kDialZeroHigh = 236.8;
inline constexpr double kDialZeroStep = 0.6;

// Front canvas height (310 with manual zeroing, else 232) and the matching window height
// (350 or 272, less the frame correction).
int dialCanvasHeight();
int dialWindowHeight();

// Shows a meter in its slot as a right click on the table does: a meter no window shows takes
// the slot other than the last used one (opening it or replacing its meter); a meter already
// shown only brings its window to the left of the pair. caption is the meter's label.
void showMeterDial(const std::string& meterId, const std::string& caption);
// Places slot s and the other open window: side by side (s on the left) or s centred.
void placeDialWindows(int slot);
// Closes the slot's window when it is open (its destroying handler clears the slot).
void closeDialWindow(int slot);
// Closes the window that shows the meter, slot 1 tested first.
void closeDialWindowOfMeter(const std::string& meterId);
// After the manual-zeroing setting changed: resizes and redraws the open windows.
void applyManualZeroingToDialWindows();

void onMeterDialWindowCreated(int slot);
void onMeterDialWindowDestroying(int slot);
void updateDialHover(int slot, int x, int y);
void adjustDialZero(int slot);

// The handlers of each window: created, destroying, a left press and a move on its front canvas.
void onMeterDialWindow1Created();
void onMeterDialWindow2Created();
void onMeterDialWindow1Destroying();
void onMeterDialWindow2Destroying();
void onDial1CanvasLeftDown();
void onDial2CanvasLeftDown();
void onDial1CanvasMouseMove(int x, int y);
void onDial2CanvasMouseMove(int x, int y);

// Closes the resistance-box, both dial and the multimeter windows, as clearing or opening an
// experiment does (their destroying handlers clear their flags and ids).
void closeAllInstrumentWindows();
