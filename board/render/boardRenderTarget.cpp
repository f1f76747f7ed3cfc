/*
 * Holds the one board target, which setBoardTarget replaces and boardTarget returns.
 */
#include "board/render/boardRenderTarget.h"

namespace {
CanvasTarget g_board;
} // namespace

void setBoardTarget(CanvasTarget target) {
    g_board = std::move(target);
}
const CanvasTarget& boardTarget() {
    return g_board;
}
