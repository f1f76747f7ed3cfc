#pragma once
// What the experiment editor plugs into the main window: the canvas's mouse events, the abort of
// a canvas gesture when the pointer moves onto a control around the canvas, and the tick of the
// animation timer "电机时钟". Coordinates are canvas pixels. Before a left press reaches the
// hook the window has committed a pending annotation; a press with the annotation tool is the
// window's own (it opens the annotation box) and does not reach the hook.
#include <functional>

struct CanvasHooks {
    std::function<void(int x, int y)> leftPress;
    std::function<void(int x, int y)> move; // with or without a button held
    std::function<void(int x, int y)> leftRelease;
    std::function<void(int x, int y)> doubleClick;
    std::function<void(int x, int y)> rightPress;
    std::function<void(int x, int y)> rightRelease;
    std::function<void()> abortGesture;
    std::function<void()> timerTick;
};

void setCanvasHooks(CanvasHooks hooks);
const CanvasHooks& canvasHooks();
