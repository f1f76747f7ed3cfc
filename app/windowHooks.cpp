/*
 * Holds one set of canvas hooks; each call to set replaces them all.
 */
#include "app/windowHooks.h"

namespace {
CanvasHooks g_hooks;
}

void setCanvasHooks(CanvasHooks hooks) {
    g_hooks = std::move(hooks);
}
const CanvasHooks& canvasHooks() {
    return g_hooks;
}
