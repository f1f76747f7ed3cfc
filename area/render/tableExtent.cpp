/*
 * Finds how far right and down the table's contents reach by folding far points into one running
 * maximum. The points are each part's box, the room for its label, a shown flask callout,
 * multimeter probes, every wire point, annotation boxes and both ends of each arrow.
 */
#include "area/render/tableExtent.h"

#include "area/geometry/componentGeometry.h"
#include "model/componentFields.h"
#include "model/globals.h"

#include <algorithm>

namespace {

// Room for a label beside a part (drawComponentLabel writes it at the part's label point).
constexpr int kLabelReach = 40;

// Each axis grows on its own, so the result pairs the largest x with the largest y, which may come
// from different records. Negative coordinates never pull it below (0, 0).
void reach(Point& extent, int x, int y) {
    extent.x = std::max(extent.x, x);
    extent.y = std::max(extent.y, y);
}

} // namespace

Point tableExtent() {
    Point extent{0, 0};
    for (const ComponentRecord& c : g_components) {
        const KindGeometry* g = geometryOf(c);
        // A record whose kind has no geometry adds nothing, not even its label or probes.
        if (!g) continue;
        reach(extent, c.x + g->width, c.y + g->height);
        reach(extent, c.x + g->label.x + kLabelReach, c.y + g->label.y + kLabelReach);
        // The callout counts only when calloutShown returns exactly 1.
        if (c.kind == Kind::HeatingFlask && calloutShown(c) == 1)
            reach(extent, c.x + kFlaskCalloutOffset.x + kFlaskCalloutWidth,
                  c.y + kFlaskCalloutOffset.y + kFlaskCalloutHeight);
        if (c.kind == Kind::Multimeter) {
            // the probes hang from their tips, up and to the side
            reach(extent, c.redProbe.x + kProbePictureSize, c.redProbe.y + kProbePictureSize / 10);
            reach(extent, c.blackProbe.x + kProbePictureSize / 10, c.blackProbe.y + kProbePictureSize / 10);
        }
    }
    for (const WireRecord& w : g_wires)
        for (Point p : w.points)
            reach(extent, p.x, p.y);
    for (const AnnotationRecord& a : g_annotations)
        reach(extent, a.x + a.width, a.y + a.height);
    for (const ArrowRecord& a : g_arrows) {
        reach(extent, a.tailX, a.tailY);
        // Both ends are checked because dx and dy may be negative, which puts the head left of or
        // above the tail.
        reach(extent, a.tailX + a.dx, a.tailY + a.dy);
    }
    return extent;
}
