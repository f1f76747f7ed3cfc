#include "platform/retainedDrawing.h"

#include "platform/dirtyTiles.h"
#include "platform/drawingDifference.h"
#include "platform/redrawCost.h"

namespace {

// Drawing again must cost less than this share of drawing everything to be worth it: close to
// the whole cost, drawing everything is as quick and leaves nothing to chance in the estimate.
constexpr double kWorthShare = 0.75;

// The calls to draw again, and whether drawing just them is cheaper than drawing everything.
struct Plan {
    bool whole = false;
    std::vector<char> chosen;
    std::vector<PixelRect> rects;
};

Plan planOf(const DrawingRecord& before, const DrawingRecord& after, const DrawingDifference& d,
            const PixelRect& device, double ratio) {
    Plan plan;
    DirtyTiles tiles(device, ratio);
    for (int i : d.gone)
        tiles.mark(before.calls[static_cast<std::size_t>(i)]);
    for (int j : d.come)
        tiles.mark(after.calls[static_cast<std::size_t>(j)]);
    tiles.finish();
    if (!tiles.any()) return plan;
    const std::size_t n = after.calls.size();
    std::vector<PixelRect> boxes(n);
    double whole = kCostPerImagePixel * static_cast<double>(device.area());
    for (std::size_t i = 0; i < n; ++i) {
        const DrawnCall& c = after.calls[i];
        boxes[i] = tiles.deviceBox(c.bounds);
        whole += costOf(c, after.states[static_cast<std::size_t>(c.state)], ratio, boxes[i].area(),
                        boxes[i].area());
    }
    const double most = kWorthShare * whole;
    double kept = kCostPerRedrawnPixel * static_cast<double>(tiles.area()) +
                  kCostPerCallLookup * static_cast<double>(n);
    plan.chosen.assign(n, 0);
    for (std::size_t i = 0; i < n && kept <= most; ++i) {
        const DrawnCall& c = after.calls[i];
        if (!tiles.touches(c, boxes[i])) continue;
        plan.chosen[i] = 1;
        kept += costOf(c, after.states[static_cast<std::size_t>(c.state)], ratio, boxes[i].area(),
                       tiles.markedWithin(boxes[i]));
    }
    plan.whole = kept > most;
    if (!plan.whole) plan.rects = tiles.rects();
    return plan;
}

// The calls whose boxes reach the image: on a table far larger than the window, only what is in
// view is drawn.
std::vector<char> callsInView(const DrawingRecord& record, const PixelRect& device, double ratio) {
    std::vector<char> chosen(record.calls.size());
    for (std::size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = !deviceBoxOf(record.calls[i].bounds, device, ratio).empty();
    return chosen;
}

} // namespace

RetainedDrawing::Result RetainedDrawing::draw(Canvas& canvas, std::uint64_t surface,
                                              const std::function<void(Canvas&)>& draw) {
    DrawingRecorder recorder(canvas, last_.calls.size());
    draw(recorder);
    DrawingRecord now = recorder.take();

    const PixelRect device = canvas.devicePixels();
    Result result;
    result.whole = !held_ || surface != surface_;
    Plan plan;
    if (!result.whole) {
        const DrawingDifference difference = differenceOf(last_, now);
        if (!difference.empty()) plan = planOf(last_, now, difference, device, canvas.pixelRatio());
        result.whole = plan.whole;
    }
    canvas.unclip();
    if (result.whole) {
        const std::vector<char> inView = callsInView(now, device, canvas.pixelRatio());
        now.replay(canvas, &inView);
        result.changed = {device};
    } else if (!plan.rects.empty()) {
        canvas.clipToDevice(plan.rects);
        now.replay(canvas, &plan.chosen);
        canvas.unclip();
        result.changed = std::move(plan.rects);
    }
    last_ = std::move(now);
    surface_ = surface;
    held_ = true;
    return result;
}
