#include "area/render/tableCanvasSize.h"

#include "model/documentLimits.h"

#include <algorithm>

namespace {

int sized(TableFit fit, int extent, int viewOrigin, int viewSize, int current) {
    int size = std::max(viewSize, extent + kTableScrollMargin);
    if (fit != TableFit::Contents) size = std::max(size, viewOrigin + viewSize);
    if (fit == TableFit::GrowOnly) size = std::max(size, current);
    // Never past the size whose places a document may hold, so the table stays one it can open.
    return std::min(size, kMaxTableCanvasSize);
}

} // namespace

Point tableCanvasSize(TableFit fit, Point extent, Point viewOrigin, Point viewSize, Point current) {
    return {sized(fit, extent.x, viewOrigin.x, viewSize.x, current.x),
            sized(fit, extent.y, viewOrigin.y, viewSize.y, current.y)};
}
