/*
 * Builds template drawings for the tests and reads them back. For a marker it works out which
 * members are three-terminal and the natural size, fills a TemplateDrawing with a table of plain
 * "-" members and a call at (16, 16) scaled by the given factor, then runs either the row template
 * or the coded one into the recording drawer. looseLineEnds and drawnNets then take the drawn
 * members and the element's own edges as named terminal points, and report line ends touching
 * nothing or the groups of points joined by lines. drawTemplate must fill the drawing before
 * either reader runs, as both use its members, call and drawer.
 */
#include "templateFixture.h"

#include <algorithm>

namespace {

// Markers whose members are all taken as three-terminal and are built at size 1 by 1 whatever
// sizes are given.
const char* const kCouples[] = {"≡", "\\", "/", "∴", "∵"};

bool isCouple(const std::string& m) {
    return std::find(std::begin(kCouples), std::end(kCouples), m) != std::end(kCouples);
}

// Guards are searched in both branches, so a member placed in either counts; a placement with side
// None does not, and a member number past the end of flags is skipped.
void markPlaced(const std::vector<TemplateItem>& items, std::vector<bool>& flags) {
    for (const auto& it : items) {
        if (it.kind == ItemKind::Place && it.place.side != SideOption::None &&
            it.place.member < static_cast<int>(flags.size()))
            flags[static_cast<std::size_t>(it.place.member)] = true;
        if (it.kind == ItemKind::Guard) {
            markPlaced(it.then, flags);
            markPlaced(it.otherwise, flags);
        }
    }
}

} // namespace

// Row templates give their own member count; every other marker gets 3.
int expectedMembers(const std::string& marker) {
    TemplateEntry e = findTemplate(marker);
    if (e.rows) return e.rows->members;
    if (marker == "*") return 3;
    return 3; // the loops: three members are typical and exercise inner members
}

// One slot more than count so a member's number indexes it directly; slot 0 stays false, and a
// couple marks 1 to count.
std::vector<bool> threeTerminalMembers(const std::string& marker, int count) {
    std::vector<bool> flags(static_cast<std::size_t>(count) + 1, false);
    TemplateEntry e = findTemplate(marker);
    if (e.rows) {
        markPlaced(e.rows->before, flags);
        markPlaced(e.rows->after, flags);
        for (const auto& b : e.rows->branches)
            markPlaced(b.items, flags);
    } else if (isCouple(marker)) {
        std::fill(flags.begin() + 1, flags.end(), true);
    }
    return flags;
}

// Row templates evaluate their width and height expressions over the member sizes; coded ones use
// a formula per marker, and false means the marker is neither. Two unit members under "-" give 2
// by 1; four under "|" give 1.5 by 4; two under "/" give 2.75 by 2.375; three under any other
// coded marker give 3.5 by 3.25.
bool naturalSize(const std::string& marker, const std::vector<MemberSize>& sizes, double& w, double& h) {
    TemplateEntry e = findTemplate(marker);
    double k = static_cast<double>(sizes.size());
    if (e.rows) {
        ExprScope s;
        for (auto& m : sizes) {
            s.memberW.push_back(m.w);
            s.memberH.push_back(m.h);
        }
        w = evaluate(e.rows->width, s);
        h = evaluate(e.rows->height, s);
        return true;
    }
    if (!e.code) return false;
    double sumW = 0, sumH = 0, maxW = 0, maxH = 0;
    for (auto& m : sizes) {
        sumW += m.w, sumH += m.h;
        maxW = std::max(maxW, m.w), maxH = std::max(maxH, m.h);
    }
    // Here k is the member count, so the width is one per member and the height always 1.
    if (marker == "*")
        w = k, h = 1; // three real members: two switches and the supply
    else if (marker == "-")
        w = sumW, h = maxH;
    else if (marker == "|")
        w = maxW + 0.5, h = sumH;
    else if (marker == "&")
        w = maxW + 0.25, h = sumH;
    else if (marker == "/" || marker == "∵")
        w = k + 0.75, h = k + 0.375;
    else
        w = k + 0.5, h = k + 0.25;
    return true;
}

// An unknown marker returns false before out is touched. Members become "拟组件i" with ○ for
// three-terminal members and ∧ otherwise, and "*" replaces them with a fixed switch-supply-switch
// list. The call points at out's own members, sides and table, so it is only valid with that same
// out; elementW and elementH keep the unscaled size while w and h are scaled.
bool drawTemplate(const std::string& marker, const std::vector<MemberSize>& sizes, const std::string& entry,
                  int stubDown, const std::string& side, double scale, TemplateDrawing& out) {
    TemplateEntry e = findTemplate(marker);
    if (!e.rows && !e.code) return false;
    double W = 0, H = 0;
    naturalSize(marker, sizes, W, H);
    auto three = threeTerminalMembers(marker, static_cast<int>(sizes.size()));
    // Both are reset so a TemplateDrawing can be reused without earlier members piling up.
    out.table = VirtualElementTable();
    out.members.clear();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        VirtualElement v;
        v.id = "拟组件" + std::to_string(i + 1);
        v.marker = "-";
        v.width = isCouple(marker) ? 1.0 : sizes[i].w;
        v.height = isCouple(marker) ? 1.0 : sizes[i].h;
        out.table.append(v);
        out.members.push_back(v.id + (three[i + 1] ? "○" : "∧"));
    }
    out.sides = {"左", "右"};
    if (marker == "*") out.members = {"开关1∨", "电源1∧", "开关2∧"};
    out.call = TemplateCall{};
    out.call.x = 16;
    out.call.y = 16;
    out.call.w = W * scale;
    out.call.h = H * scale;
    out.call.elementW = W;
    out.call.elementH = H;
    out.call.members = &out.members;
    out.call.sides = &out.sides;
    out.call.entry = entry;
    out.call.stubDown = stubDown;
    out.call.side = side;
    out.call.table = &out.table;
    if (e.rows)
        runShapeTemplate(*e.rows, out.call, out.drawer);
    else
        e.code(out.call, out.drawer);
    return true;
}

#include "diagram/render/realElementCell.h"

#include <cstdlib>
#include <map>
#include <numeric>
#include <set>

namespace {

struct NamedPoint {
    std::string name;
    int x, y;
};

// Exact pixels only: a segment whose x values differ is taken as horizontal at y1, so a sloped
// line only meets points on that row.
bool onSegment(const Segment& s, int x, int y) {
    if (s.x1 == s.x2) return x == s.x1 && y >= std::min(s.y1, s.y2) && y <= std::max(s.y1, s.y2);
    return y == s.y1 && x >= std::min(s.x1, s.x2) && x <= std::max(s.x1, s.x2);
}

// The first member with the same element id gives "m" and its one-based place; a terminal of no
// member keeps its bare id.
std::string memberName(const TemplateDrawing& d, const std::string& terminal) {
    std::string id = elementOfTerminal(terminal);
    for (std::size_t i = 0; i < d.members.size(); ++i)
        if (elementOfTerminal(d.members[i]) == id) return "m" + std::to_string(i + 1);
    return id;
}

// A three-terminal member gets ○ on the left when its side is 左 and ● otherwise, the other on the
// right, and ◎ at its horizontal centre on the bottom edge when stubDown is 1 or the top edge
// otherwise; a two-terminal member gets the terminal it was entered at on the left. The element's
// own terminals follow with bare names at mid-height of the call's edges.
std::vector<NamedPoint> terminalPoints(const TemplateDrawing& d, bool threeTerminalElement) {
    std::vector<NamedPoint> pts;
    for (const auto& m : d.drawer.members) {
        std::string name = memberName(d, m.terminal);
        int cy = cellCentre(m.y + m.h / 2);
        int right = toPixel(m.x + m.w);
        if (m.threeTerminal) {
            bool openLeft = m.side == "左";
            pts.push_back({name + (openLeft ? "○" : "●"), toPixel(m.x), cy});
            pts.push_back({name + (openLeft ? "●" : "○"), right, cy});
            int sx = cellCentre(m.x + m.w / 2);
            pts.push_back({name + "◎", sx, toPixel(m.stubDown == 1 ? m.y + m.h : m.y)});
        } else {
            // The terminal minus its element id, e.g. "∧" from "拟组件2∧"; anything other than ∧ is
            // paired with ∧.
            std::string entered = m.terminal.substr(elementOfTerminal(m.terminal).size());
            std::string other = entered == "∧" ? "∨" : "∧";
            pts.push_back({name + entered, toPixel(m.x), cy});
            pts.push_back({name + other, right, cy});
        }
    }
    const TemplateCall& c = d.call;
    int midY = toPixel(c.y + c.h / 2);
    if (threeTerminalElement) {
        bool openLeft = c.side == "左";
        pts.push_back({openLeft ? "○" : "●", toPixel(c.x), midY});
        pts.push_back({openLeft ? "●" : "○", toPixel(c.x + c.w), midY});
        int top = toPixel(c.stubDown == 1 ? c.y + c.h : c.y);
        pts.push_back({"◎", toPixel(c.x + c.w / 2), top});
    } else {
        // Any entry other than ∨ counts as ∧, so an empty entry puts ∧ on the left.
        bool up = c.entry != "∨";
        pts.push_back({up ? "∧" : "∨", toPixel(c.x), midY});
        pts.push_back({up ? "∨" : "∧", toPixel(c.x + c.w), midY});
    }
    return pts;
}

} // namespace

// Each end of each line is kept unless it sits on a terminal point or anywhere on another line,
// interior included; loose ends are listed as "x,y", once per end.
std::vector<std::string> looseLineEnds(const TemplateDrawing& d, bool threeTerminalElement) {
    std::vector<std::string> loose;
    auto pts = terminalPoints(d, threeTerminalElement);
    const auto& lines = d.drawer.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Segment& s = lines[i];
        for (auto [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
            bool met = std::any_of(pts.begin(), pts.end(), [&](auto& p) { return p.x == x && p.y == y; });
            for (std::size_t j = 0; j < lines.size() && !met; ++j)
                if (j != i && onSegment(lines[j], x, y)) met = true;
            if (!met) loose.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    }
    return loose;
}

// Union-find over lines first and terminal points after them, lines joined when either end of one
// lies on the other. Names are kept in a set, so a name repeated in a group counts once, and the
// nets are sorted so a comparison does not depend on drawing order.
std::vector<std::vector<std::string>> drawnNets(const TemplateDrawing& d, bool threeTerminalElement) {
    auto pts = terminalPoints(d, threeTerminalElement);
    const auto& lines = d.drawer.lines;
    std::size_t n = lines.size() + pts.size();
    std::vector<std::size_t> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    auto find = [&](std::size_t a) {
        while (parent[a] != a)
            a = parent[a] = parent[parent[a]];
        return a;
    };
    auto join = [&](std::size_t a, std::size_t b) { parent[find(a)] = find(b); };
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (i == j) continue;
            const Segment& s = lines[i];
            if (onSegment(lines[j], s.x1, s.y1) || onSegment(lines[j], s.x2, s.y2)) join(i, j);
        }
    for (std::size_t p = 0; p < pts.size(); ++p) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (onSegment(lines[i], pts[p].x, pts[p].y)) join(lines.size() + p, i);
        // Two points on the same pixel join with no line between them, as where two members' leads
        // meet directly.
        for (std::size_t q = 0; q < pts.size(); ++q)
            if (q != p && pts[p].x == pts[q].x && pts[p].y == pts[q].y)
                join(lines.size() + p, lines.size() + q);
    }
    std::map<std::size_t, std::set<std::string>> groups;
    for (std::size_t p = 0; p < pts.size(); ++p)
        groups[find(lines.size() + p)].insert(pts[p].name);
    std::vector<std::vector<std::string>> nets;
    for (auto& [root, names] : groups)
        if (names.size() > 1) nets.emplace_back(names.begin(), names.end());
    std::sort(nets.begin(), nets.end());
    return nets;
}
