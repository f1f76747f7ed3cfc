/*
 * Rebuilds a circuit from a RecordingCanvas's recorded calls alone. parse walks the calls once,
 * carrying pen, brush and text state from call to call, and sorts them into black lines, thick
 * points as dots, pictures as named symbols, and ellipses as either numbered marks or list dots.
 * readDrawing then places named terminal points around each symbol and runs a union-find over
 * lines and points to form the nets. From the same lines it also reports loose ends, lines through
 * symbols, missing and stray junction dots, and marks without a listed part. The order of calls
 * matters: a symbol's label is the text gathered since the last textColour call or picture, and a
 * mark's number is the text that directly follows its ellipse.
 */
#include "diagram/endToEnd/drawingReader.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <sstream>

namespace {

// Only lines drawn with pen colour 0 count as wires; a line in any other colour is treated as a
// mark's tick.
constexpr int kBlack = 0;

// A segment with equal y values is horizontal; lo and hi give its extent along its own axis.
struct Segment {
    int x1, y1, x2, y2;
    bool horizontal() const { return y1 == y2; }
    int lo() const { return horizontal() ? std::min(x1, x2) : std::min(y1, y2); }
    int hi() const { return horizontal() ? std::max(x1, x2) : std::max(y1, y2); }
};

struct At {
    int x, y;
};

struct Symbol {
    std::string name;
    int picture;
    int cx, cy;
};

struct NamedPoint {
    std::string name; // empty for a mark's anchor or a list dot
    At at;
};

bool same(At a, At b) {
    return a.x == b.x && a.y == b.y;
}

// Both ends are included, so a point at a segment's end lies on it.
bool onSegment(const Segment& s, At p) {
    if (s.horizontal()) return p.y == s.y1 && p.x >= s.lo() && p.x <= s.hi();
    return p.x == s.x1 && p.y >= s.lo() && p.y <= s.hi();
}

std::string text(At p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

bool isNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The directions (left, right, up, down) in which black lines leave a point.
int waysAt(const std::vector<Segment>& lines, At p) {
    bool way[4] = {false, false, false, false};
    for (const auto& s : lines) {
        if (!onSegment(s, p)) continue;
        const int along = s.horizontal() ? p.x : p.y;
        const int base = s.horizontal() ? 0 : 2;
        if (s.lo() < along) way[base] = true;
        if (s.hi() > along) way[base + 1] = true;
    }
    return way[0] + way[1] + way[2] + way[3];
}

struct Parsed {
    std::vector<Segment> lines;
    std::vector<At> dots;
    std::vector<Symbol> symbols;
    std::map<int, At> marks;    // number -> the terminal it stands on
    std::map<int, At> listDots; // number -> the listed part's entry
    std::vector<std::string> problems;
};

Parsed parse(const RecordingCanvas& canvas) {
    Parsed p;
    int penColour = 0, penWidth = 1;
    std::string label, lastText;
    bool tick = false, brush = false, markOpen = false;
    At tickAt{0, 0}, markAt{0, 0};
    for (const CanvasCall& c : canvas.calls) {
        // The tick and brush flags survive only to the very next call, because they are cleared
        // before each call is handled.
        const bool afterTick = tick, afterBrush = brush;
        tick = brush = false;
        if (c.op == "pen") {
            penColour = c.args[0];
            penWidth = c.args[1];
        } else if (c.op == "brush") {
            brush = true;
        } else if (c.op == "textColour") {
            label.clear();
        } else if (c.op == "text") {
            if (markOpen) {
                // A mark takes the first text after its ellipse; non-numeric text closes the mark
                // without recording it.
                if (isNumber(c.text)) p.marks[std::stoi(c.text)] = markAt;
                markOpen = false;
            } else {
                label += c.text;
            }
            lastText = c.text;
        } else if (c.op == "line") {
            if (penColour == kBlack)
                p.lines.push_back({c.args[0], c.args[1], c.args[2], c.args[3]});
            else {
                // A tick's start is kept as the anchor for an ellipse that follows it directly.
                tick = true;
                tickAt = {c.args[0], c.args[1]};
            }
        } else if (c.op == "point") {
            // Only points drawn with a pen at least 2 wide are junction dots.
            if (penWidth >= 2) p.dots.push_back({c.args[0], c.args[1]});
        } else if (c.op == "ellipse") {
            if (afterBrush) {
                // The list's dot, after its number: the listed part starts at x 40 on its row.
                if (isNumber(lastText)) p.listDots[std::stoi(lastText)] = {c.args[2] - 1, c.args[1] + 2};
            } else {
                markOpen = true;
                // A mark right after a tick stands on the tick's start; otherwise it stands on the
                // ellipse's centre.
                markAt = afterTick ? tickAt : At{(c.args[0] + c.args[2]) / 2, (c.args[1] + c.args[3]) / 2};
            }
        } else if (c.op == "picture" && c.text == "diagram") {
            const int picture = c.args[0];
            // Pictures numbered 2 or less are named as the supply. The symbol's centre lies 17 and
            // 12 from the picture's origin, and the label gathered so far names any other picture.
            p.symbols.push_back({picture <= 2 ? "电源" : label, picture, c.args[1] + 17, c.args[2] + 12});
            label.clear();
        }
    }
    return p;
}

// A stub is a vertical black line at the symbol's centre x with one end at the given y.
bool hasStub(const std::vector<Segment>& lines, int cx, int end) {
    return std::any_of(lines.begin(), lines.end(), [&](const Segment& s) {
        return !s.horizontal() && s.x1 == cx && (s.y1 == end || s.y2 == end);
    });
}

// The names of a symbol's lead ends, left and right.
void leadNames(const Symbol& s, bool stub, std::string& left, std::string& right) {
    // The picture number alone decides polarity: pictures in plusLeft put "+" on the left lead,
    // and those in plusRight put it on the right.
    static const std::set<int> plusLeft = {1, 46, 48, 50, 52, 54, 56, 58};
    static const std::set<int> plusRight = {2, 47, 49, 51, 53, 55, 57, 59};
    left = right = s.name;
    if (plusLeft.count(s.picture)) {
        left += "+";
        right += "-";
    } else if (plusRight.count(s.picture)) {
        left += "-";
        right += "+";
    } else if (s.picture == 6 || (stub && s.picture == 9)) {
        left += "*";
    } else if (s.picture == 7 || (stub && s.picture == 10)) {
        right += "*";
    }
}

} // namespace

DrawingReading readDrawing(const RecordingCanvas& canvas) {
    Parsed p = parse(canvas);
    DrawingReading r;

    std::vector<NamedPoint> points;
    for (const Symbol& s : p.symbols) {
        ++r.drawn[s.name];
        std::string left, right;
        // Stub ends are looked for 10 above and below the centre; either one makes the symbol
        // three-terminal.
        const bool up = hasStub(p.lines, s.cx, s.cy - 10), down = hasStub(p.lines, s.cx, s.cy + 10);
        leadNames(s, up || down, left, right);
        points.push_back({left, {s.cx - 15, s.cy}});
        points.push_back({right, {s.cx + 15, s.cy}});
        if (up) points.push_back({s.name + "◎", {s.cx, s.cy - 10}});
        if (down) points.push_back({s.name + "◎", {s.cx, s.cy + 10}});
        // A line counts as crossing only if it enters the open 30 by 20 box around the centre. A
        // lead running left from cx - 15 has hi equal to cx - 15, so it does not count.
        for (const Segment& l : p.lines) {
            const bool crosses =
                l.horizontal()
                    ? l.y1 > s.cy - 10 && l.y1 < s.cy + 10 && l.hi() > s.cx - 15 && l.lo() < s.cx + 15
                    : l.x1 > s.cx - 15 && l.x1 < s.cx + 15 && l.hi() > s.cy - 10 && l.lo() < s.cy + 10;
            if (crosses)
                r.linesThroughParts.push_back(s.name + ": " + text({l.x1, l.y1}) + "-" + text({l.x2, l.y2}));
        }
    }
    // Points below this index are named terminals; after them come the marks, then the list dots,
    // each in ascending number order, which the index arithmetic further down relies on.
    const std::size_t terminalCount = points.size();
    for (auto& [number, at] : p.marks) {
        points.push_back({"", at});
        auto dot = p.listDots.find(number);
        if (dot == p.listDots.end())
            r.unreadMarks.push_back("mark " + std::to_string(number) + " lists nothing");
    }
    for (auto& [number, at] : p.listDots) {
        points.push_back({"", at});
        if (!p.marks.count(number))
            r.unreadMarks.push_back("listed part " + std::to_string(number) + " has no mark");
    }

    // Union-find over lines first, then points.
    const std::size_t n = p.lines.size() + points.size();
    std::vector<std::size_t> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    // Path halving keeps the trees shallow.
    auto find = [&](std::size_t a) {
        while (parent[a] != a)
            a = parent[a] = parent[parent[a]];
        return a;
    };
    auto join = [&](std::size_t a, std::size_t b) { parent[find(a)] = find(b); };
    auto dotted = [&](At at) {
        return std::any_of(p.dots.begin(), p.dots.end(), [&](At d) { return same(d, at); });
    };
    // Where four ways meet without a dot the lines cross: only lines along one axis join there.
    auto crossing = [&](At at) { return waysAt(p.lines, at) == 4 && !dotted(at); };
    // Two lines join when an end of one lies on the other, unless they are perpendicular and meet
    // at an undotted four-way point.
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        const Segment& a = p.lines[i];
        for (std::size_t j = 0; j < p.lines.size(); ++j) {
            if (i == j) continue;
            const bool across = a.horizontal() != p.lines[j].horizontal();
            for (At end : {At{a.x1, a.y1}, At{a.x2, a.y2}})
                if (onSegment(p.lines[j], end) && !(across && crossing(end))) join(i, j);
        }
    }
    for (std::size_t k = 0; k < points.size(); ++k)
        for (std::size_t i = 0; i < p.lines.size(); ++i)
            if (onSegment(p.lines[i], points[k].at)) join(p.lines.size() + k, i);
    // A dot joins every line through it, also two that cross there.
    for (At d : p.dots) {
        std::size_t first = p.lines.size();
        for (std::size_t i = 0; i < p.lines.size(); ++i)
            if (onSegment(p.lines[i], d)) {
                if (first != p.lines.size()) join(i, first);
                first = i;
            }
    }
    // A mark and its listed part's dot are one net.
    std::size_t k = terminalCount;
    std::map<int, std::size_t> markIndex;
    for (auto& [number, at] : p.marks)
        markIndex[number] = p.lines.size() + k++;
    for (auto& [number, at] : p.listDots) {
        auto m = markIndex.find(number);
        if (m != markIndex.end()) join(p.lines.size() + k, m->second);
        ++k;
    }

    // Nets are built from terminals only, so marks and list dots add no names of their own.
    std::map<std::size_t, NetNames> groups;
    for (std::size_t t = 0; t < terminalCount; ++t)
        groups[find(p.lines.size() + t)].insert(points[t].name);
    for (auto& [root, names] : groups)
        r.nets.insert(names);
    // A line reaching no terminal yields an empty net.
    auto netOfLine = [&](std::size_t i) {
        auto g = groups.find(find(i));
        return g == groups.end() ? NetNames{} : g->second;
    };

    // Line ends that meet no other line, no terminal, no mark and no listed part's dot.
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        const Segment& a = p.lines[i];
        for (At end : {At{a.x1, a.y1}, At{a.x2, a.y2}}) {
            bool met = false;
            for (std::size_t j = 0; j < p.lines.size() && !met; ++j)
                met = i != j && onSegment(p.lines[j], end);
            for (std::size_t q = 0; q < points.size() && !met; ++q)
                met = same(points[q].at, end);
            if (!met) r.looseEnds.emplace_back(text(end), netOfLine(i));
        }
    }

    // Junction dots: wherever three ways meet at a line's end (four without a dot cross), and
    // nowhere else.
    std::set<std::pair<int, int>> checked;
    // Only line ends are examined, so an undotted four-way crossing is never reported, and checked
    // keeps a shared end from being reported twice.
    for (const Segment& a : p.lines)
        for (At end : {At{a.x1, a.y1}, At{a.x2, a.y2}}) {
            if (!checked.insert({end.x, end.y}).second || waysAt(p.lines, end) != 3) continue;
            if (!dotted(end)) r.missingDots.push_back(text(end));
        }
    for (At d : p.dots)
        if (waysAt(p.lines, d) < 3) r.strayDots.push_back(text(d));
    return r;
}

// Prints each net as "{A B} " in multiset order, so two equal Nets always give the same string.
std::string describe(const Nets& nets) {
    std::ostringstream os;
    for (const auto& net : nets) {
        os << "{";
        bool first = true;
        for (const auto& name : net) {
            os << (first ? "" : " ") << name;
            first = false;
        }
        os << "} ";
    }
    return os.str();
}
