#include "properties/clipWires.h"

#include "model/globals.h"
#include "model/kinds.h"

#include <cmath>
#include <vector>

namespace {

// Shifts the points of a polyline so that its first point moves by dx and its last stays, each
// point in between by dx times its share of the length still to go.
void stretchFromFirst(std::vector<Point>& points, int dx) {
    if (points.empty()) return;
    std::vector<double> along(points.size(), 0.0);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    const double total = along.back();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double share = total > 0.0 ? 1.0 - along[i] / total : (i == 0 ? 1.0 : 0.0);
        points[i].x += static_cast<int>(std::lround(dx * share));
    }
}

void stretchFromLast(std::vector<Point>& points, int dx) {
    std::vector<Point> reversed(points.rbegin(), points.rend());
    stretchFromFirst(reversed, dx);
    points.assign(reversed.rbegin(), reversed.rend());
}

bool isProbeEnd(const std::string& end) {
    return end == std::string(kMultimeterId) + "∧" || end == std::string(kMultimeterId) + "∨";
}

void moveProbeTip(const std::string& probeEnd, int dx) {
    if (!g_components.valid(g_multimeterIndex)) return;
    ComponentRecord& meter = g_components.at(g_multimeterIndex);
    Point& tip = probeEnd == std::string(kMultimeterId) + "∧" ? meter.redProbe : meter.blackProbe;
    tip.x += dx;
}

} // namespace

void moveWiresAtTerminal(const std::string& terminal, int dx) {
    if (dx == 0) return;
    for (auto& wire : g_wires) {
        const bool atStart = wire.start == terminal, atEnd = wire.end == terminal;
        if (!atStart && !atEnd) continue;
        if (wire.points.empty()) { // a probe lead: its tip rests on the terminal
            const std::string& other = atStart ? wire.end : wire.start;
            if (isProbeEnd(other)) moveProbeTip(other, dx);
            continue;
        }
        const std::string& other = atStart ? wire.end : wire.start;
        if (other.empty() || other == terminal) {
            for (auto& p : wire.points)
                p.x += dx;
        } else if (atStart) {
            stretchFromFirst(wire.points, dx);
        } else {
            stretchFromLast(wire.points, dx);
        }
    }
}
