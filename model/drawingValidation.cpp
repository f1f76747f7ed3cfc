// The drawing board's own rules for a document: what the board's placing, turning, wiring and
// panning can make, and nothing else.
#include "model/documentChecks.h"
#include "model/documentLimits.h"
#include "model/kinds.h"
#include "model/symbolCodes.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

using GridKey = std::pair<int, int>;

GridKey keyOf(GridPoint p) {
    return {p.col, p.row};
}

std::string gridText(GridPoint p) {
    return "(" + std::to_string(p.col) + "," + std::to_string(p.row) + ")";
}

bool pointWithinLimits(GridPoint p) {
    return withinGridLimit(p.col) && withinGridLimit(p.row);
}

// The terminal texts lying on each grid point: every part's terminals at its box's side points.
std::multimap<GridKey, std::string> terminalsByPoint(const OneBased<ComponentRecord>& parts) {
    std::multimap<GridKey, std::string> out;
    for (const ComponentRecord& c : parts) {
        const SymbolBox box{c.x, c.y};
        for (Side side : kSides)
            if (const std::string_view mark = terminalSuffix(c.pictureNumber, side); !mark.empty())
                out.emplace(keyOf(box.at(side)), c.id + std::string(mark));
    }
    return out;
}

template <class T> bool holdsTwice(const std::vector<T>& list) {
    return std::set<T>(list.begin(), list.end()).size() != list.size();
}

struct WireEnds {
    GridPoint first;
    GridPoint last;
};

std::string junctionProblem(const JunctionRecord& j, const std::map<int, WireEnds>& wireEnds,
                            const std::multimap<GridKey, std::string>& terminals, const KindOfId& kindOfId) {
    if (!pointWithinLimits(j.point)) return "的位置" + gridText(j.point) + "超出范围";
    if (j.dot != 0 && j.dot != 1) return "的圆点标志无效";
    if (holdsTwice(j.wiresStarting) || holdsTwice(j.wiresEnding) || holdsTwice(j.terminals))
        return "中有重复出现的内容";
    for (const std::vector<int>* ids : {&j.wiresStarting, &j.wiresEnding})
        for (int id : *ids)
            if (id < 1 || id > kMaxWireId)
                return "中的导线编号" + std::to_string(id) + "超出范围1～" + std::to_string(kMaxWireId);
    // A wire id naming no wire is dropped on reading; one naming a wire must name one of its ends.
    for (int id : j.wiresStarting)
        if (auto it = wireEnds.find(id); it != wireEnds.end() && it->second.first != j.point)
            return "：手绘导线" + std::to_string(id) + "并不从" + gridText(j.point) + "开始";
    for (int id : j.wiresEnding)
        if (auto it = wireEnds.find(id); it != wireEnds.end() && it->second.last != j.point)
            return "：手绘导线" + std::to_string(id) + "并不在" + gridText(j.point) + "结束";
    for (const std::string& t : j.terminals) {
        if (std::string what = terminalProblem(t, kindOfId, TerminalPlace::Board); !what.empty())
            return "：" + what;
        const auto [from, to] = terminals.equal_range(keyOf(j.point));
        if (std::none_of(from, to, [&](const auto& entry) { return entry.second == t; }))
            return "：端点" + inQuotes(t) + "不在" + gridText(j.point) + "上";
    }
    return {};
}

} // namespace

std::string drawingPartProblem(const ComponentRecord& c) {
    const SymbolCodeInfo* info = symbolCodeInfo(c.pictureNumber);
    if (!info || !isStoredSymbolCode(c.pictureNumber) || info->kind != c.kind)
        return "元件" + inQuotes(c.id) + "的符号代码" + std::to_string(c.pictureNumber) + "与类型" +
               inQuotes(kindText(c.kind)) + "不符";
    // The switches show their state in their symbol; the other kinds' states are not drawn.
    if ((c.kind == Kind::Switch || c.kind == Kind::DoubleThrow) && c.state1 != info->state)
        return "元件" + inQuotes(c.id) + "的开关状态" + std::to_string(c.state1) + "与它的符号代码" +
               std::to_string(c.pictureNumber) + "不符";
    // The box with its side points on the grid's limits.
    if (c.x < -kMaxGridCoordinate || c.x > kMaxGridCoordinate - 2 || c.y < -kMaxGridCoordinate ||
        c.y > kMaxGridCoordinate - 2)
        return "元件" + inQuotes(c.id) + "的位置" + gridText({c.x, c.y}) + "超出范围";
    return {};
}

// Wires as the board draws them: a unique id, connections kept by the junctions alone, two or more
// points, every segment a step along a grid line.
DocumentProblem drawingWiresProblem(const Document& d, const RecordLines& lines) {
    std::set<int> ids;
    for (int i = 1; i <= d.wires.count(); ++i) {
        const WireRecord& w = d.wires.at(i);
        auto problem = [&](std::string what) { return DocumentProblem{lines.wire(i), std::move(what)}; };
        const std::string name = "手绘导线" + std::to_string(w.id);
        if (w.id < 1 || w.id > kMaxWireId)
            return problem("手绘导线的编号" + std::to_string(w.id) + "超出范围1～" +
                           std::to_string(kMaxWireId));
        if (!ids.insert(w.id).second) return problem("手绘导线的编号" + std::to_string(w.id) + "重复出现");
        if (w.colour < 0 || w.colour > kMaxColour) return problem(name + "的颜色值无效");
        if (!w.start.empty() || !w.end.empty()) return problem(name + "不应带有端点文字");
        if (w.points.size() < 2) return problem(name + "的点数不足两个");
        for (std::size_t k = 0; k < w.points.size(); ++k) {
            const Point p = w.points[k];
            if (!withinGridLimit(p.x) || !withinGridLimit(p.y))
                return problem(name + "的点" + gridText({p.x, p.y}) + "超出范围");
            if (k == 0) continue;
            const Point q = w.points[k - 1];
            if (p == q) return problem(name + "的第" + std::to_string(k) + "段长度为零");
            if (p.x != q.x && p.y != q.y)
                return problem(name + "的第" + std::to_string(k) + "段不是横平竖直的");
        }
    }
    return {};
}

// Junctions as the board keeps them: one per point, no entry twice, and every entry lying there.
DocumentProblem junctionsProblem(const Document& d, const RecordLines& lines, const KindOfId& kindOfId) {
    std::map<int, WireEnds> wireEnds;
    for (const WireRecord& w : d.wires)
        wireEnds[w.id] = {{w.points.front().x, w.points.front().y}, {w.points.back().x, w.points.back().y}};
    const auto terminals = terminalsByPoint(d.components);
    std::set<GridKey> points;
    for (int i = 1; i <= d.junctions.count(); ++i) {
        const JunctionRecord& j = d.junctions.at(i);
        std::string what = junctionProblem(j, wireEnds, terminals, kindOfId);
        if (what.empty() && !points.insert(keyOf(j.point)).second)
            what = "与另一个连接点在同一个点" + gridText(j.point) + "上";
        if (!what.empty()) return {lines.junction(i), "连接点" + std::to_string(i) + what};
    }
    return {};
}
