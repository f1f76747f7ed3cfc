#include "board/model/connectivity.h"

#include "board/model/junctions.h"
#include "model/documentLimits.h"
#include "model/globals.h"
#include "model/symbolCodes.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

bool strictlyBetween(int v, int a, int b) {
    return (a < v && v < b) || (b < v && v < a);
}

// Whether point g lies strictly inside the axis-parallel segment from a to b.
bool insideSegment(GridPoint g, Point a, Point b) {
    if (a.x == b.x && a.x == g.col) return strictlyBetween(g.row, a.y, b.y);
    if (a.y == b.y && a.y == g.row) return strictlyBetween(g.col, a.x, b.x);
    return false;
}

SymbolBox boxOf(const ComponentRecord& c) {
    return {c.x, c.y};
}

// A neighbour whose terminal on one side touches this one's terminal on another: the neighbour
// stands (dc, dr) cells away and the two meet at this one's point on thisSide.
struct Touch {
    Side otherSide;
    Side thisSide;
    int dc, dr;
    bool otherFirst; // the order of the two texts in the junction
};
constexpr Touch kTouches[] = {
    {Side::Right, Side::Left, -2, 0, true},  {Side::Left, Side::Right, 2, 0, false},
    {Side::Bottom, Side::Top, 0, -2, false}, {Side::Top, Side::Bottom, 0, 2, true},
    {Side::Top, Side::Left, -1, 1, true},    {Side::Bottom, Side::Left, -1, -1, true},
    {Side::Top, Side::Right, 1, 1, true},    {Side::Bottom, Side::Right, 1, -1, true},
    {Side::Left, Side::Top, 1, -1, true},    {Side::Right, Side::Top, -1, -1, true},
    {Side::Left, Side::Bottom, 1, 1, true},  {Side::Right, Side::Bottom, -1, 1, true},
};

// Wire pieces that the box of a part centred on k would cover: the three-point wire bent at its
// centre and two-point wires between any two of its centre and side points.
bool coveredByBox(const WireRecord& w, const SymbolBox& box) {
    if (w.points.size() > 3) return false;
    if (w.points.size() == 3) return toGridPoint(w.points[1]) == box.centre();
    const GridPoint k = box.centre(), l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
    const std::pair<GridPoint, GridPoint> pairs[] = {{k, l}, {k, r}, {k, t}, {k, b}, {l, r},
                                                     {l, t}, {l, b}, {r, t}, {r, b}, {t, b}};
    return std::any_of(std::begin(pairs), std::end(pairs),
                       [&](const auto& p) { return wireJoinsPoints(w.points, p.first, p.second); });
}

} // namespace

TerminalNames terminalNames(int index) {
    TerminalNames names;
    if (!g_boardComponents.valid(index)) return names;
    const ComponentRecord& c = g_boardComponents.at(index);
    for (Side side : kSides) {
        const std::string_view mark = terminalSuffix(c.pictureNumber, side);
        if (!mark.empty()) names.bySide[static_cast<std::size_t>(side)] = c.id + std::string(mark);
    }
    return names;
}

std::string terminalAtGridPoint(GridPoint point) {
    for (const ComponentRecord& c : g_boardComponents) {
        const SymbolBox box = boxOf(c);
        for (Side side : kSides) {
            if (box.at(side) != point) continue;
            const std::string_view mark = terminalSuffix(c.pictureNumber, side);
            if (!mark.empty()) return c.id + std::string(mark);
        }
    }
    return {};
}

WireAtPoint wireAtPoint(GridPoint point) {
    for (int i = 1; i <= g_boardWires.count(); ++i) {
        const std::vector<Point>& pts = g_boardWires.at(i).points;
        for (std::size_t j = 0; j < pts.size(); ++j) {
            if (toGridPoint(pts[j]) == point) return {i, static_cast<int>(j) + 1, 1};
            if (j > 0 && insideSegment(point, pts[j - 1], pts[j])) return {i, static_cast<int>(j) + 1, 0};
        }
    }
    return {};
}

void splitWirePoints(const std::vector<Point>& points, int k, std::vector<Point>& first,
                     std::vector<Point>& second) {
    const auto n = static_cast<int>(points.size());
    k = std::clamp(k, 1, std::max(n, 1));
    first.assign(points.begin(), points.begin() + std::min(k, n));
    second.assign(points.begin() + std::min(k - 1, n), points.end());
}

bool wireJoinsPoints(const std::vector<Point>& points, GridPoint p, GridPoint q) {
    if (points.size() < 2) return false;
    const GridPoint a = toGridPoint(points[0]), b = toGridPoint(points[1]);
    return (a == p && b == q) || (a == q && b == p);
}

int takeBoardWireId() {
    if (g_boardMaxWireId >= 0 && g_boardMaxWireId < kMaxWireId) return ++g_boardMaxWireId;
    std::set<int> used{g_boardWireInProgress.id};
    for (const WireRecord& w : g_boardWires)
        used.insert(w.id);
    for (const JunctionRecord& j : g_boardJunctions) {
        used.insert(j.wiresStarting.begin(), j.wiresStarting.end());
        used.insert(j.wiresEnding.begin(), j.wiresEnding.end());
    }
    int id = 1;
    for (auto it = used.lower_bound(1); it != used.end() && *it == id; ++it)
        ++id;
    return id;
}

void joinAtWirePoint(int startingId, int endingId, const std::string& text, int wire, GridPoint point,
                     int position, int isVertex) {
    if (!g_boardWires.valid(wire)) return;
    WireRecord& w = g_boardWires.at(wire);
    const int n = static_cast<int>(w.points.size());
    if (position == 1) {
        addToJunctionAtPoint(point, w.id, startingId, endingId, 0, text);
        return;
    }
    if (position == n && isVertex == 1) {
        addToJunctionAtPoint(point, startingId, 0, w.id, endingId, text);
        return;
    }
    if (position < 1 || position > n) return;
    if (isVertex == 0) w.points.insert(w.points.begin() + (position - 1), toWirePoint(point));
    WireRecord far;
    const std::vector<Point> whole = w.points;
    splitWirePoints(whole, position, w.points, far.points);
    far.id = takeBoardWireId();
    far.colour = w.colour;
    const int wId = w.id;
    g_boardWires.items().insert(g_boardWires.items().begin() + wire, far);
    // The junction at the old far end now names the new wire as the one ending there.
    removeJunctionRefs(0, 0, wId, far.id);
    addToJunctionAtPoint(point, far.id, startingId, wId, endingId, text);
}

bool isBoardThreeTerminal(const ComponentRecord& c) {
    return c.kind == Kind::Rheostat || c.kind == Kind::DoubleThrow;
}

void disconnectComponent(int index) {
    if (!g_boardComponents.valid(index)) return;
    const std::string id = g_boardComponents.at(index).id;
    if (isBoardThreeTerminal(g_boardComponents.at(index))) {
        for (const char* mark : {"左∧", "右∧", "右∨"})
            removeJunctionRefs(0, 0, 0, 0, id + mark);
    } else {
        for (const char* mark : {"∧", "∨"})
            removeJunctionRefs(0, 0, 0, 0, id + mark);
    }
}

void autoConnectComponent(int index) {
    if (!g_boardComponents.valid(index)) return;
    const SymbolBox box = boxOf(g_boardComponents.at(index));
    const TerminalNames names = terminalNames(index);

    // Wires through the terminal points are split there, also where the symbol has no terminal.
    // A wire that merely ends on a side without a terminal is left alone: joining it would make a
    // junction of one entry, or tie it to whatever else meets there through a bare box edge.
    for (Side side : kSides) {
        const GridPoint p = box.at(side);
        const WireAtPoint hit = wireAtPoint(p);
        if (hit.wire == 0) continue;
        const int n = static_cast<int>(g_boardWires.at(hit.wire).points.size());
        const bool wireEnd = hit.position == 1 || (hit.position == n && hit.isVertex == 1);
        if (names.at(side).empty() && wireEnd) continue;
        joinAtWirePoint(0, 0, names.at(side), hit.wire, p, hit.position, hit.isVertex);
    }

    // Wire pieces now under the box go.
    std::vector<int> removed;
    std::erase_if(g_boardWires.items(), [&](const WireRecord& w) {
        if (w.points.size() < 2) return true;
        if (!coveredByBox(w, box)) return false;
        removed.push_back(w.id);
        return true;
    });
    for (int id : removed)
        removeWireFromJunctions(id);

    // Terminals of neighbours that touch this one's terminals.
    const int col = box.col, row = box.row;
    for (int other = 1; other <= g_boardComponents.count(); ++other) {
        if (other == index) continue;
        const ComponentRecord& o = g_boardComponents.at(other);
        const int dc = o.x - col, dr = o.y - row;
        if (std::abs(dc) > 2 || std::abs(dr) > 2) continue;
        const TerminalNames theirs = terminalNames(other);
        for (const Touch& t : kTouches) {
            if (t.dc != dc || t.dr != dr) continue;
            const std::string& mine = names.at(t.thisSide);
            const std::string& their = theirs.at(t.otherSide);
            if (mine.empty() || their.empty()) continue;
            const GridPoint meet = boxOf(o).at(t.otherSide);
            if (t.otherFirst)
                addToJunctionAtPoint(meet, 0, 0, 0, 0, their, mine);
            else
                addToJunctionAtPoint(meet, 0, 0, 0, 0, mine, their);
        }
    }
}
