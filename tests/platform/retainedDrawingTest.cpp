// A drawing kept on its canvas is drawn again only where it changed: the calls that came, went or
// changed mark rectangles, and everything touching a rectangle is drawn again there, in order and
// in its own pen, brush and font.
#include "platform/retainedDrawing.h"
#include "platform/recordingCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records the clip rectangles too, as "clip x y w h" calls.
class ClipRecordingCanvas : public RecordingCanvas {
  public:
    using RecordingCanvas::RecordingCanvas;
    void clipTo(int x, int y, int w, int h) override { calls.push_back({"clip", {x, y, w, h}, {}, {}}); }
    void unclip() override {}
};

struct Scene {
    Point picture{300, 200};
    int textColour = 0x0000FF;
    bool farLine = true;
    void draw(Canvas& c) const {
        c.clear(0xFFFFFF);
        c.setPen(0x204080, 2);
        c.line(100, 240, 700, 240); // under the picture
        c.picture({"component", 7}, picture.x, picture.y, 80, 80);
        c.setFont(FontRecord{0, 1, 0, 0, 0, 10, "宋体"});
        c.setTextColour(textColour);
        c.text(picture.x, picture.y + 30, "L1"); // over the picture
        c.setPen(0x00FF00, 1);
        if (farLine) c.line(1200, 800, 1500, 850);
    }
};

// What was drawn on the canvas: the calls from the first clip or clear on (before them, the
// recording has only handed the canvas the fonts it measures with).
std::vector<std::string> drawnAfter(ClipRecordingCanvas& canvas, RetainedDrawing& kept, const Scene& scene,
                                    RetainedDrawing::Result* result = nullptr) {
    canvas.reset();
    const auto r = kept.draw(canvas, 1, [&](Canvas& c) { scene.draw(c); });
    if (result) *result = r;
    std::vector<std::string> out;
    for (const auto& call : canvas.calls)
        if (!out.empty() || call.op == "clip" || call.op == "clear") out.push_back(call.describe());
    return out;
}

TEST(RetainedDrawing, DrawsAgainOnlyAroundWhatChangedWithEverythingThereInOrder) {
    ClipRecordingCanvas canvas(1600, 900);
    RetainedDrawing kept;
    Scene scene;
    RetainedDrawing::Result result;
    drawnAfter(canvas, kept, scene, &result);
    EXPECT_TRUE(result.whole);

    EXPECT_TRUE(drawnAfter(canvas, kept, scene, &result).empty()) << "nothing changed, nothing drawn";
    EXPECT_FALSE(result.whole);

    scene.picture = {310, 204};
    const auto drawn = drawnAfter(canvas, kept, scene, &result);
    ASSERT_FALSE(result.whole);
    ASSERT_FALSE(result.changed.empty());
    for (const PixelRect& r : result.changed) {
        EXPECT_EQ(r.x % RetainedDrawing::kGrid, 0);
        EXPECT_EQ(r.w % RetainedDrawing::kGrid, 0);
        EXPECT_LT(r.area(), 200 * 200);
    }
    // Cleared, then the line under it in its pen, the picture at its new place, the text over it
    // in its font and colour; the far line is left alone.
    const std::vector<std::string> expected = {
        "clear 16777215",       "pen 2113664 2 0",
        "line 100 240 700 240", "picture 7 310 204 80 80 \"component\"",
        "textColour 255",       "font 10 1 0 0 \"宋体\"",
        "text 310 234 \"L1\""};
    std::vector<std::string> firstPass(drawn.begin() + 1,
                                       drawn.begin() + 1 + static_cast<long>(expected.size()));
    EXPECT_EQ(drawn.front().rfind("clip ", 0), 0u);
    EXPECT_EQ(firstPass, expected);
    for (const auto& call : drawn)
        EXPECT_EQ(call.find("line 1200"), std::string::npos);
}

TEST(RetainedDrawing, ChangesOfStateCountOnlyForCallsDrawnWithIt) {
    ClipRecordingCanvas canvas(1600, 900);
    RetainedDrawing kept;
    Scene scene;
    drawnAfter(canvas, kept, scene);
    // The text colour changes the text only; the far line drawn after it is the same line.
    scene.textColour = 0x00FF00;
    RetainedDrawing::Result result;
    drawnAfter(canvas, kept, scene, &result);
    ASSERT_FALSE(result.whole);
    for (const PixelRect& r : result.changed)
        EXPECT_FALSE(r.intersects({1200, 800, 300, 50}));
    // A call gone leaves the rest matched.
    scene.farLine = false;
    drawnAfter(canvas, kept, scene, &result);
    ASSERT_FALSE(result.whole);
    long long area = 0;
    for (const PixelRect& r : result.changed) {
        EXPECT_TRUE(r.intersects({1200, 800, 301, 51}));
        area += r.area();
    }
    EXPECT_LT(area, 320 * 80);
}

TEST(RetainedDrawing, DrawsWholeOnANewSurfaceOrWhenForgotten) {
    ClipRecordingCanvas canvas(1600, 900);
    RetainedDrawing kept;
    const Scene scene;
    auto draw = [&](std::uint64_t surface) {
        canvas.reset();
        return kept.draw(canvas, surface, [&](Canvas& c) { scene.draw(c); });
    };
    draw(1);
    EXPECT_TRUE(draw(2).whole);
    EXPECT_FALSE(draw(2).whole);
    kept.forget();
    const auto result = draw(2);
    EXPECT_TRUE(result.whole);
    EXPECT_EQ(canvas.callsOf("clip").size(), 0u);
    ASSERT_EQ(result.changed.size(), 1u);
    EXPECT_EQ(result.changed[0], (PixelRect{0, 0, 1600, 900}));
}

// A long slanted line that moves marks the strip along it, not its whole box.
TEST(RetainedDrawing, AMovedSlantedLineMarksOnlyItsPath) {
    ClipRecordingCanvas canvas(1600, 900);
    RetainedDrawing kept;
    int shift = 0;
    auto draw = [&] {
        canvas.reset();
        return kept.draw(canvas, 1, [&](Canvas& c) {
            c.clear(0xFFFFFF);
            c.setPen(0, 2);
            c.line(100 + shift, 100, 900 + shift, 700);
        });
    };
    draw();
    shift = 3;
    const auto result = draw();
    ASSERT_FALSE(result.whole);
    long long area = 0;
    for (const PixelRect& r : result.changed)
        area += r.area();
    EXPECT_LT(area, 800LL * 600 / 4);
}

} // namespace
