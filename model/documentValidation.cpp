#include "model/documentValidation.h"

#include "model/kinds.h"
#include "text/gbk.h"
#include "text/numberText.h"

#include <cmath>
#include <map>
#include <set>

namespace {

// Values that choose an entry of a fixed table (a picture, a metal, a selector position).
enum class Field { State1, WholeD1 };
struct Range {
    Kind kind;
    Field field;
    int low;
    int high;
    std::string_view name;
};

constexpr Range kExperimentRanges[] = {
    {Kind::PowerSupply, Field::State1, 0, 7, "电源类型"},
    {Kind::Switch, Field::State1, 0, 1, "开关状态"},
    {Kind::DoubleThrow, Field::State1, 0, 3, "开关状态"},
    {Kind::Rheostat, Field::State1, 0, 100, "触点位置"},
    {Kind::DoubleAmmeter, Field::State1, 0, 2, "接线量程"},
    {Kind::DoubleVoltmeter, Field::State1, 0, 2, "接线量程"},
    {Kind::Multimeter, Field::State1, 1, 20, "选择开关档位"},
    {Kind::Diode, Field::WholeD1, 0, 2, "颜色"},
    {Kind::TestBench, Field::WholeD1, 1, 5, "金属丝类别"},
};

constexpr Range kDrawingRanges[] = {
    {Kind::Switch, Field::State1, 0, 1, "开关状态"},
    {Kind::DoubleThrow, Field::State1, 0, 3, "开关状态"},
    {Kind::Rheostat, Field::State1, 0, 100, "触点位置"},
};

// Symbol codes of the drawing board by kind (codes 51..58 are the rheostat with one lead left out).
struct CodeSpan {
    int first;
    int last;
    Kind kind;
};
constexpr CodeSpan kSymbolCodes[] = {
    {1, 4, Kind::PowerSupply},     {5, 8, Kind::Switch},          {9, 20, Kind::DoubleThrow},
    {21, 22, Kind::Lamp},          {23, 24, Kind::Bell},          {25, 26, Kind::Resistor},
    {27, 28, Kind::ResistanceBox}, {29, 32, Kind::Rheostat},      {33, 34, Kind::Motor},
    {35, 38, Kind::Galvanometer},  {39, 42, Kind::DoubleAmmeter}, {43, 46, Kind::DoubleVoltmeter},
    {47, 50, Kind::Diode},         {51, 58, Kind::Rheostat},
};

std::string quoted(std::string_view s) {
    return "“" + std::string(s) + "”";
}

double fieldValue(const ComponentRecord& c, Field f) {
    switch (f) {
    case Field::State1:
        return c.state1;
    case Field::WholeD1:
        return std::trunc(c.d1);
    }
    return 0;
}

std::string checkRanges(const ComponentRecord& c, bool drawing) {
    auto check = [&](const Range& r) -> std::string {
        const double v = fieldValue(c, r.field);
        if (v >= r.low && v <= r.high) return {};
        return "元件" + quoted(c.id) + "的" + std::string(r.name) + "值" + formatNumber(v) + "超出范围" +
               std::to_string(r.low) + "～" + std::to_string(r.high) + "。";
    };
    const auto* begin = drawing ? std::begin(kDrawingRanges) : std::begin(kExperimentRanges);
    const auto* end = drawing ? std::end(kDrawingRanges) : std::end(kExperimentRanges);
    for (const Range* r = begin; r != end; ++r)
        if (r->kind == c.kind)
            if (std::string problem = check(*r); !problem.empty()) return problem;
    if (drawing) {
        for (const CodeSpan& span : kSymbolCodes)
            if (c.pictureNumber >= span.first && c.pictureNumber <= span.last) {
                if (span.kind == c.kind) return {};
                break;
            }
        return "元件" + quoted(c.id) + "的符号代码" + std::to_string(c.pictureNumber) + "与类型" +
               quoted(kindText(c.kind)) + "不符。";
    }
    return {};
}

// The id must be the kind's base followed by a number from 1, written without leading zeros.
bool idMatchesKind(const ComponentRecord& c, bool drawing) {
    const int n = idNumber(c.id);
    if (n < 1 || c.id != idBase(c.id) + std::to_string(n)) return false;
    const std::string base = idBase(c.id);
    if (drawing) return base == boardIdBase(c.kind);
    return base == experimentIdBase(c.kind, true) || base == experimentIdBase(c.kind, false);
}

std::string checkComponents(const Document& d, std::map<std::string, Kind, std::less<>>& kindOfId) {
    const bool drawing = d.kind == DocumentKind::Drawing;
    std::map<Kind, int> singletons;
    for (const ComponentRecord& c : d.components) {
        const std::string_view kind = kindText(c.kind);
        if (drawing && !isBoardKind(c.kind))
            return "元件" + quoted(c.id) + "的类型" + quoted(kind) + "无法识别。";
        if (!idMatchesKind(c, drawing))
            return "元件编号" + quoted(c.id) + "与它的类型" + quoted(kind) + "不符。";
        if (!kindOfId.emplace(c.id, c.kind).second) return "元件编号" + quoted(c.id) + "重复出现。";
        const bool single = drawing ? c.kind == Kind::PowerSupply : isSingletonKind(c.kind);
        if (single) {
            if (++singletons[c.kind] > 1) return "文件中有不止一个" + quoted(kind) + "，只能有一个。";
            if (c.id != experimentIdBase(c.kind, false) + "1")
                return "元件编号" + quoted(c.id) + "不对：" + quoted(kind) + "只能是" +
                       quoted(experimentIdBase(c.kind, false) + "1") + "。";
        }
        if ((c.labelFlag != 0 && c.labelFlag != 1) || (c.hiddenValues != 0 && c.hiddenValues != 1))
            return "元件" + quoted(c.id) + "的标志值无效。";
        if (std::string problem = checkRanges(c, drawing); !problem.empty()) return problem;
    }
    return {};
}

// A terminal text is a component id, "左" or "右" for the halves of a rheostat or a double-throw
// switch, and the mark "∧" or "∨". Gives the problem, or "" when it names an existing terminal.
std::string checkTerminal(std::string_view terminal,
                          const std::map<std::string, Kind, std::less<>>& kindOfId) {
    const std::string_view mark = lastCharacter(terminal);
    if (mark != "∧" && mark != "∨") return "端点" + quoted(terminal) + "的写法不对。";
    const std::string_view element = terminal.substr(0, terminal.size() - mark.size());
    if (kindOfId.contains(element)) return {};
    const std::string_view half = lastCharacter(element);
    if (half == "左" || half == "右") {
        auto it = kindOfId.find(element.substr(0, element.size() - half.size()));
        if (it != kindOfId.end() && (it->second == Kind::Rheostat || it->second == Kind::DoubleThrow))
            return {};
    }
    return "端点" + quoted(terminal) + "所连接的元件不存在。";
}

std::string checkWires(const Document& d, const std::map<std::string, Kind, std::less<>>& kindOfId,
                       std::set<int>& wireIds) {
    const bool drawing = d.kind == DocumentKind::Drawing;
    for (int i = 1; i <= d.wires.count(); ++i) {
        const WireRecord& w = d.wires.at(i);
        for (const std::string* end : {&w.start, &w.end})
            if (!end->empty())
                if (std::string problem = checkTerminal(*end, kindOfId); !problem.empty())
                    return "导线" + std::to_string(i) + "：" + problem;
        if (!drawing) continue;
        if (w.id < 1 || !wireIds.insert(w.id).second)
            return "手绘导线的编号" + std::to_string(w.id) + "无效或重复出现。";
        if (w.points.size() < 2) return "手绘导线" + std::to_string(w.id) + "的点数不足两个。";
    }
    return {};
}

// Wire ids naming no wire are not refused: a drawing saved while a wire was being drawn has one,
// and reading drops them (installDocument).
std::string checkJunctions(const Document& d, const std::map<std::string, Kind, std::less<>>& kindOfId) {
    for (int i = 1; i <= d.junctions.count(); ++i) {
        const JunctionRecord& j = d.junctions.at(i);
        const std::string where = "连接点" + std::to_string(i) + "：";
        if (j.dot != 0 && j.dot != 1) return where + "圆点标志无效。";
        for (const std::string& t : j.terminals)
            if (std::string problem = checkTerminal(t, kindOfId); !problem.empty()) return where + problem;
    }
    return {};
}

} // namespace

std::string validateDocument(const Document& d) {
    std::map<std::string, Kind, std::less<>> kindOfId;
    std::set<int> wireIds;
    if (std::string p = checkComponents(d, kindOfId); !p.empty()) return p;
    if (std::string p = checkWires(d, kindOfId, wireIds); !p.empty()) return p;
    if (d.kind == DocumentKind::Drawing)
        if (std::string p = checkJunctions(d, kindOfId); !p.empty()) return p;
    for (int i = 1; i <= d.arrows.count(); ++i)
        if (d.arrows.at(i).type != 0 && d.arrows.at(i).type != 1)
            return "箭头" + std::to_string(i) + "的类型值无效。";
    return {};
}
