/*
 * Checks tableCanvasSize against a table of cases that covers the three TableFit modes and the
 * size limit. Each case gives the content extent, the view's origin and size, the current canvas
 * size and the size expected back. The loop runs every case under SCOPED_TRACE, so a failure names
 * its case by its text.
 */
#include "area/render/tableCanvasSize.h"

#include "model/documentLimits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// In each row, `what` labels the case in failure output, `extent` is the far corner the contents
// reach, `current` is the canvas size before the call and `want` is the size expected. The rows
// show a margin of 20: an extent of 3000 x 2000 asks for 3020 x 2020. KeepView also keeps
// viewOrigin + viewSize, so 300 + 1000 = 1300 and 100 + 600 = 700.
struct Case {
    const char* what;
    TableFit fit;
    Point extent, viewOrigin, viewSize, current;
    Point want;
};

// A 1000 x 600 view; a part that reached to (3000, 2000) came back in to (500, 400).
const Case kCases[] = {
    {"contents: the view's size for little content",
     TableFit::Contents,
     {500, 400},
     {0, 0},
     {1000, 600},
     {1000, 600},
     {1000, 600}},
    {"contents: the contents and the margin",
     TableFit::Contents,
     {3000, 2000},
     {0, 0},
     {1000, 600},
     {1000, 600},
     {3020, 2020}},
    {"contents: shrinks under a view at the far end",
     TableFit::Contents,
     {500, 400},
     {2020, 1420},
     {1000, 600},
     {3020, 2020},
     {1000, 600}},
    {"keep view: the view at the far end stays",
     TableFit::KeepView,
     {500, 400},
     {2020, 1420},
     {1000, 600},
     {3020, 2020},
     {3020, 2020}},
    {"keep view: room beyond the view goes",
     TableFit::KeepView,
     {500, 400},
     {300, 100},
     {1000, 600},
     {3020, 2020},
     {1300, 700}},
    {"keep view: one side at a time",
     TableFit::KeepView,
     {500, 2500},
     {2020, 0},
     {1000, 600},
     {3020, 2020},
     {3020, 2520}},
    {"keep view: grows with the contents",
     TableFit::KeepView,
     {4000, 400},
     {0, 0},
     {1000, 600},
     {1000, 600},
     {4020, 600}},
    {"grow only: keeps the room beyond the view",
     TableFit::GrowOnly,
     {500, 400},
     {300, 100},
     {1000, 600},
     {3020, 2020},
     {3020, 2020}},
    {"grow only: grows with a part dragged out",
     TableFit::GrowOnly,
     {3500, 400},
     {300, 100},
     {1000, 600},
     {3020, 2020},
     {3520, 2020}},
    {"never past the largest table",
     TableFit::GrowOnly,
     {kMaxTableCanvasSize + 500, 10},
     {0, 0},
     {1000, 600},
     {1000, 600},
     {kMaxTableCanvasSize, 600}},
};

} // namespace

TEST(TableCanvasSize, FollowsTheContentsWithoutMovingTheView) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const Point got = tableCanvasSize(c.fit, c.extent, c.viewOrigin, c.viewSize, c.current);
        // x and y are checked apart, so a failure shows which side is wrong.
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
    }
}
