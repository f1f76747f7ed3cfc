/*
 * Holds the registered canvas targets and the hint sink in file-scope globals; each setter
 * replaces what was there, so registering an empty target clears it. The getters return references
 * the renderer tests before drawing.
 */
#include "area/render/renderTargets.h"

namespace {
CanvasTarget g_table;
CanvasTarget g_dials[2];
CanvasTarget g_multimeter;
std::function<void(const std::string&)> g_hint;
} // namespace

void setTableTarget(CanvasTarget target) {
    g_table = std::move(target);
}
void setHintSink(std::function<void(const std::string&)> showHint) {
    g_hint = std::move(showHint);
}
void setDialTarget(int slot, CanvasTarget target) {
    // Other slots are ignored, leaving both targets unchanged.
    if (slot == 1 || slot == 2) g_dials[slot - 1] = std::move(target);
}
void setMultimeterTarget(CanvasTarget target) {
    g_multimeter = std::move(target);
}

const CanvasTarget& tableTarget() {
    return g_table;
}
const CanvasTarget& dialTarget(int slot) {
    // Returned for a bad slot; it has no draw function, so it tests false and is skipped.
    static const CanvasTarget none;
    return slot == 1 || slot == 2 ? g_dials[slot - 1] : none;
}
const CanvasTarget& multimeterTarget() {
    return g_multimeter;
}
void showHint(const std::string& text) {
    // With no sink registered the text is dropped.
    if (g_hint) g_hint(text);
}
