#pragma once
// The multimeter window's logic: the selector, the ohm-zero knob and the zero screw turned by
// clicking their upper or lower halves, and the hover arrows around them. The window forwards
// its canvas events here; the face is drawn by the renderer (drawMultimeterWindow) and the
// arrows on the window's front canvas.
#include "platform/canvas.h"

#include <functional>

enum class MultimeterControl { None, Selector, OhmKnob, ZeroScrew };

// The window's copies of the values it shows (the selector position and screw frame are the
// model's g_multimeterWindowSelector and g_multimeterWindowScrewFrame).
extern double g_multimeterWindowZero;
extern double g_multimeterWindowOhmKnob;
// Hover state: the control under the pointer and whether it is its upper half.
extern int g_multimeterSelectorHover, g_multimeterKnobHover, g_multimeterScrewHover;
extern int g_multimeterSelectorUpper, g_multimeterKnobUpper, g_multimeterScrewUpper;

inline constexpr int kMultimeterWindowWidth = 427;
inline constexpr int kMultimeterWindowHeight = 664;
// The ohm-zero errors a turn onto a resistance range leaves, picked by a random 1..8.
inline constexpr double kOhmKnobErrors[8] = {1.8, -3.0, 1.2, -2.4, 2.4, -1.8, -1.2, 0.6};

// The control whose circle holds the point (selector, knob, screw in this order) and its half.
MultimeterControl multimeterControlAt(int x, int y, bool& upper);

// The front canvas "多用表面画板" of the open window, for the arrows: calls the function with
// it. Unset while the window is closed.
void setMultimeterFrontCanvas(std::function<void(const std::function<void(Canvas&)>&)> draw);

void onMultimeterWindowCreated();
void onMultimeterWindowDestroying();
void onMultimeterCanvasLeftDown(int x, int y);
void onMultimeterCanvasMouseMove(int x, int y);

// The two curved arrows around a control, the one of the given half highlighted.
void drawSelectorArrows(int upper);
void drawOhmKnobArrows(int upper);
void drawZeroScrewArrows(int upper);
void drawControlArrows(Canvas& canvas, MultimeterControl control, int upper);

// Opens the window (or brings it to the front), captions it "<label>设置面板" and puts it at the
// right edge of the table canvas, level with the main window's top.
void showMultimeterWindow();
// Destroys the window when it is open.
void closeMultimeterWindow();
