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

long long areaOf(const std::vector<PixelRect>& rects) {
    long long area = 0;
    for (const PixelRect& r : rects)
        area += r.area();
    return area;
}

// Records the clips too, as "clip" calls with their rectangles' numbers; of a pixel ratio.
class ClipRecordingCanvas : public RecordingCanvas {
  public:
    using RecordingCanvas::RecordingCanvas;
    void clipToDevice(const std::vector<PixelRect>& rects) override {
        CanvasCall call{"clip", {}, {}, {}};
        for (const PixelRect& r : rects)
            call.args.insert(call.args.end(), {r.x, r.y, r.w, r.h});
        calls.push_back(call);
    }
    void unclip() override {}
    double pixelRatio() const override { return ratio; }
    PixelRect devicePixels() const override {
        return device.empty() ? PixelRect{0, 0, width(), height()} : device;
    }
    double ratio = 1;
    PixelRect device;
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
    EXPECT_LT(areaOf(result.changed), 200 * 200);
    // One clip, then once each: cleared, the line under it in its pen, the picture at its new
    // place, the text over it in its font and colour; the far line is left alone.
    const std::vector<std::string> expected = {
        "clear 16777215",       "pen 2113664 2 0",
        "line 100 240 700 240", "picture 7 310 204 80 80 \"component\"",
        "textColour 255",       "font 10 1 0 0 \"宋体\"",
        "text 310 234 \"L1\""};
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().rfind("clip ", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(drawn.begin() + 1, drawn.end()), expected);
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
        EXPECT_TRUE(r.intersects({1197, 797, 307, 57})) << "the line's box, its pen's reach included";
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
    EXPECT_LT(areaOf(result.changed), 800LL * 600 / 4);
}

// At any pixel ratio the rectangles drawn again are device pixels: rows of rectangles held to the
// image, reaching its last column when a change does (1305 canvas pixels at 125 % are 1631 device
// pixels, the last one partly on the canvas), never past it.
TEST(RetainedDrawing, DrawsAgainInDevicePixelsUpToTheImagesLastPixel) {
    for (const double ratio : {1.0, 1.1, 1.25, 1.33, 1.5, 1.75, 2.25, 2.6}) {
        SCOPED_TRACE(ratio);
        ClipRecordingCanvas canvas(1305, 900);
        canvas.ratio = ratio;
        canvas.device = {0, 0, static_cast<int>(1305 * ratio + 0.5), static_cast<int>(900 * ratio + 0.5)};
        RetainedDrawing kept;
        int end = 1320;
        auto draw = [&] {
            canvas.reset();
            return kept.draw(canvas, 1, [&](Canvas& c) {
                c.clear(0xFFFFFF);
                c.setPen(0, 1);
                c.line(1290, 100, end, 500);
            });
        };
        draw();
        end = 1330;
        const auto result = draw();
        ASSERT_FALSE(result.whole);
        int right = 0;
        for (std::size_t k = 0; k < result.changed.size(); ++k) {
            const PixelRect& r = result.changed[k];
            EXPECT_EQ(r.intersected(canvas.device), r);
            right = std::max(right, r.right());
            if (k == 0) continue;
            const PixelRect& before = result.changed[k - 1];
            const bool sameRow = r.y == before.y && r.h == before.h;
            EXPECT_TRUE(sameRow ? r.x > before.right() : r.y >= before.bottom()) << "rows, left to right";
        }
        EXPECT_EQ(right, canvas.device.w);
    }
}

// A canvas may hold a part of the drawing (the view of a table far larger than the window): drawn
// whole, it gets only the calls whose boxes reach its device pixels, one reaching it by a pixel
// included; a change is marked where it lies in the drawing, within the part.
TEST(RetainedDrawing, DrawsOnlyTheCallsThatReachAPartOfTheDrawing) {
    for (const double ratio : {1.0, 1.25, 2.0}) {
        SCOPED_TRACE(ratio);
        ClipRecordingCanvas canvas(800, 600);
        canvas.ratio = ratio;
        // The part from canvas pixel (4000, 3000) on.
        canvas.device = {static_cast<int>(4000 * ratio), static_cast<int>(3000 * ratio),
                         static_cast<int>(800 * ratio), static_cast<int>(600 * ratio)};
        RetainedDrawing kept;
        int moved = 4100;
        auto draw = [&](RetainedDrawing::Result* result = nullptr) {
            canvas.reset();
            const auto r = kept.draw(canvas, 1, [&](Canvas& c) {
                c.clear(0xFFFFFF);
                c.setPen(0, 1); // reaching 3 pixels beyond its points
                c.line(100, 100, 300, 100);
                c.line(3990, 3100, 3996, 3100); // its box ends just left of the part
                c.line(3990, 3200, 3997, 3200); // its box reaches the part's first column
                c.line(3000, 3300, 6000, 3300);
                c.line(moved, 3400, moved + 50, 3400);
                c.line(4900, 3500, 5000, 3500);
            });
            if (result) *result = r;
            std::vector<std::string> lines;
            for (const auto& call : canvas.callsOf("line"))
                lines.push_back(call.describe());
            return lines;
        };
        EXPECT_EQ(draw(), (std::vector<std::string>{"line 3990 3200 3997 3200", "line 3000 3300 6000 3300",
                                                    "line 4100 3400 4150 3400"}));
        moved = 4120;
        RetainedDrawing::Result result;
        EXPECT_EQ(draw(&result), std::vector<std::string>{"line 4120 3400 4170 3400"});
        ASSERT_FALSE(result.whole);
        for (const PixelRect& r : result.changed) {
            EXPECT_EQ(r.intersected(canvas.device), r);
            EXPECT_TRUE(r.intersects({static_cast<int>(4090 * ratio), static_cast<int>(3390 * ratio),
                                      static_cast<int>(100 * ratio), static_cast<int>(20 * ratio)}));
        }
    }
}

// However many places change, each call is drawn at most once, under one clip.
TEST(RetainedDrawing, DrawsEachCallAtMostOnceUnderOneClip) {
    ClipRecordingCanvas canvas(1600, 900);
    RetainedDrawing kept;
    int shift = 0;
    auto scene = [&](Canvas& c) {
        c.clear(0xFFFFFF);
        c.text(100, 100, std::string(180, 'x')); // over every dot below
        c.setPen(0xFF0000, 1);
        for (int k = 0; k < 30; ++k)
            c.point(100 + k * 40 + shift, 110);
    };
    kept.draw(canvas, 1, scene);
    shift = 2;
    canvas.reset();
    const auto result = kept.draw(canvas, 1, scene);
    ASSERT_FALSE(result.whole);
    EXPECT_GT(result.changed.size(), 1u);
    EXPECT_EQ(canvas.callsOf("clip").size(), 1u);
    EXPECT_EQ(canvas.callsOf("text").size(), 1u);
    EXPECT_EQ(canvas.callsOf("point").size(), 30u);
}

// A change over most of the canvas draws everything: drawing it piecemeal would cost as much.
TEST(RetainedDrawing, DrawsEverythingWhenMostOfItChanged) {
    ClipRecordingCanvas canvas(1600, 900);
    RetainedDrawing kept;
    int colour = 0;
    auto scene = [&](Canvas& c) {
        c.clear(0xFFFFFF);
        c.setPen(0, 1);
        for (int k = 0; k < 60; ++k)
            c.line(k * 27, 0, 1600 - k * 27, 900);
        c.setBrush(colour);
        c.rectangle(100, 50, 1500, 850);
    };
    kept.draw(canvas, 1, scene);
    colour = 0xFF;
    canvas.reset();
    const auto result = kept.draw(canvas, 1, scene);
    EXPECT_TRUE(result.whole);
    EXPECT_TRUE(canvas.callsOf("clip").empty());
}

// A wire of many segments added among the others shifts every call after it: the calls after it
// are still found again, so only the wire is drawn again.
TEST(RetainedDrawing, FindsTheDrawingsAgainAfterManyCallsComeOrGo) {
    ClipRecordingCanvas canvas(1600, 900);
    RetainedDrawing kept;
    bool wire = false;
    auto scene = [&](Canvas& c) {
        c.clear(0xFFFFFF);
        c.setPen(0, 1);
        for (int k = 0; k < 50; ++k)
            c.line(10 + k * 30, 10, 10 + k * 30, 880);
        if (wire)
            for (int k = 0; k < 40; ++k)
                c.line(600 + k * 5, 400, 605 + k * 5, 420);
        c.setPen(0x0000FF, 2);
        for (int k = 0; k < 50; ++k)
            c.line(10, 15 + k * 17, 1590, 15 + k * 17);
    };
    kept.draw(canvas, 1, scene);
    wire = true;
    const auto result = kept.draw(canvas, 1, scene);
    ASSERT_FALSE(result.whole);
    EXPECT_LT(areaOf(result.changed), 260LL * 60);
}

} // namespace
