#pragma once
// Where the experiment renderer draws. Each window registers its canvases when it is created
// and clears them when it goes: the main window the table ("后台画板" copied to "显示画板") and
// the hint box, the dial windows and the multimeter window their back canvases. Tests register
// recording canvases. A target that is not registered is skipped.
#include "platform/canvas.h"

#include <functional>
#include <string>

struct CanvasTarget {
    // Calls the function with the back canvas, then copies the back canvas to the visible one.
    std::function<void(const std::function<void(Canvas&)>&)> draw;
    // Window caption (the multimeter window's and the dial windows').
    std::function<void(const std::string&)> setCaption;
    explicit operator bool() const { return static_cast<bool>(draw); }
};

void setTableTarget(CanvasTarget target);
void setHintSink(std::function<void(const std::string&)> showHint);
// Slot 1 or 2.
void setDialTarget(int slot, CanvasTarget target);
void setMultimeterTarget(CanvasTarget target);

const CanvasTarget& tableTarget();
const CanvasTarget& dialTarget(int slot);
const CanvasTarget& multimeterTarget();
// Shows a text in the hint box, when one is registered.
void showHint(const std::string& text);
