/*
 * Draws the two enlarged dial windows and the multimeter window onto whatever canvas their window
 * hands in, and supplies those windows' captions. A dial window finds its meter by the id its slot
 * global holds, and the multimeter is found by its global index; both lookups are shared by the
 * drawing and caption functions. Pictures come from the instrument look functions and needle
 * angles from the needle-angle functions. Each drawing clears the canvas to white first, so a slot
 * or index with no meter leaves a blank white window.
 */
#include "area/render/instrumentDrawing.h"

#include "area/render/instrumentLook.h"
#include "area/render/needleAngle.h"
#include "area/render/tableDrawing.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "text/numeric.h"

#include <cmath>

namespace {

// Linear search over all components; the first record whose id matches wins.
const ComponentRecord* componentById(const std::string& id) {
    // An unset slot holds an empty id, which matches nothing rather than a component with an empty
    // id.
    if (id.empty()) return nullptr;
    for (const auto& c : g_components)
        if (c.id == id) return &c;
    return nullptr;
}

const ComponentRecord* multimeter() {
    return g_components.valid(g_multimeterIndex) ? &g_components.at(g_multimeterIndex) : nullptr;
}

void drawOverlay(Canvas& canvas, const PlacedPicture& p) {
    drawPictureOrFrame(canvas, p);
}

} // namespace

void drawEnlargedDialOn(Canvas& canvas, int slot) {
    canvas.clear(0xFFFFFF);
    // Slot 1 reads window 1's meter; any other slot reads window 2's.
    const ComponentRecord* meter = componentById(slot == 1 ? g_dialWindow1Meter : g_dialWindow2Meter);
    if (!meter) return;
    drawOverlay(canvas, dialFace(*meter));
    // Only a manualZeroing value of exactly 1 shows the screw and, below, the screwdriver.
    if (g_manualZeroing == 1) drawOverlay(canvas, dialScrew(zeroScrewFrame(*meter)));
    // No line is drawn when the needle at this angle has no visible part.
    if (auto needle = dialNeedle(meterNeedleAngleDeg(*meter))) {
        canvas.setPen(0x101010, 2);
        canvas.line(needle->from.x, needle->from.y, needle->to.x, needle->to.y);
    }
    int hover = slot == 1 ? g_dialWindow1Hover : g_dialWindow2Hover;
    // The screwdriver is drawn last so it lies over the needle and the screw.
    if (g_manualZeroing == 1 && (hover == 1 || hover == 2)) drawOverlay(canvas, screwdriver(hover));
}

std::string dialWindowCaption(int slot) {
    const ComponentRecord* meter = componentById(slot == 1 ? g_dialWindow1Meter : g_dialWindow2Meter);
    return meter ? meter->label : std::string();
}

std::string multimeterWindowCaption() {
    const ComponentRecord* m = multimeter();
    // With no multimeter the caption is the suffix alone.
    return (m ? m->label : std::string()) + "设置面板";
}

void drawMultimeterWindowOn(Canvas& canvas) {
    canvas.clear(0xFFFFFF);
    drawOverlay(canvas, multimeterFace());
    drawOverlay(canvas, multimeterScrew(g_multimeterWindowScrewFrame));
    drawOverlay(canvas, multimeterSelector(g_multimeterWindowSelector));
    const ComponentRecord* m = multimeter();
    if (!m) return;
    // The angle is in radians, as stored by the table redraw; the pivot is at (209, 256) and the
    // needle is 200 pixels long.
    double a = multimeterNeedle(*m);
    // The needle shows from where it leaves the cover of its pivot, 38 pixels above the pivot.
    double t = std::tan(a);
    // The needle line crosses y = 218 where x = 209 − 38/tan a; for a = 225° (tan 1) that is 171,
    // with the tip at (68, 115). A near-horizontal needle would divide by almost zero, so it
    // starts above the pivot instead.
    double startX = std::fabs(t) < 1e-9 ? 209.0 : 209.0 - 38.0 / t;
    canvas.setPen(255, 1);
    canvas.line(static_cast<int>(std::lround(startX)), 218,
                209 + static_cast<int>(std::lround(200 * std::cos(a))),
                256 + static_cast<int>(std::lround(200 * std::sin(a))));
}
