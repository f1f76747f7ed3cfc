/*
 * Checks a parsed Document against what the program itself can hold and returns the first problem,
 * together with the file line of its record. findDocumentProblem checks components first, filling
 * a map from id to kind. The wire and junction checks then use that map to resolve terminal texts;
 * annotations and arrows follow, and drawings alone get the junction check. RecordLines turns a
 * record's index back into a line of the text, and validateDocument wraps the problem into the
 * message shown to the user.
 */
#include "model/documentValidation.h"

#include "model/documentChecks.h"
#include "model/documentLimits.h"
#include "model/kinds.h"
#include "model/storedSettings.h"
#include "model/terminalMarks.h"
#include "text/gbk.h"
#include "text/numberText.h"

#include <cmath>

namespace {

// Values that choose an entry of a fixed table (a picture, a metal, a selector position), and the
// test bench's clips, which stand in pixels from its left edge.
enum class Field { State1, State2, WholeD1 };
// One bound for one kind: the chosen field must lie within low..high, both ends included.
struct Range {
    Kind kind;
    Field field;
    int low;
    int high;
    std::string_view name;
};

// A kind may have several entries; the test bench checks its metal and both clips.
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
    {Kind::TestBench, Field::State1, -kMaxPixelCoordinate, kMaxPixelCoordinate, "夹子位置"},
    {Kind::TestBench, Field::State2, -kMaxPixelCoordinate, kMaxPixelCoordinate, "夹子位置"},
};

// Drawings check only the switch positions and the rheostat's contact.
constexpr Range kDrawingRanges[] = {
    {Kind::Switch, Field::State1, 0, 1, "开关状态"},
    {Kind::DoubleThrow, Field::State1, 0, 3, "开关状态"},
    {Kind::Rheostat, Field::State1, 0, 100, "触点位置"},
};

double fieldValue(const ComponentRecord& c, Field f) {
    switch (f) {
    case Field::State1:
        return c.state1;
    case Field::State2:
        return c.state2;
    case Field::WholeD1:
        return std::trunc(c.d1);
    }
    return 0;
}

// Each table entry for the part's kind is tried in order, and the first value out of range gives
// the message.
std::string rangeProblem(const ComponentRecord& c, bool drawing) {
    const auto* begin = drawing ? std::begin(kDrawingRanges) : std::begin(kExperimentRanges);
    const auto* end = drawing ? std::end(kDrawingRanges) : std::end(kExperimentRanges);
    for (const Range* r = begin; r != end; ++r) {
        if (r->kind != c.kind) continue;
        const double v = fieldValue(c, r->field);
        if (v < r->low || v > r->high)
            return "元件" + inQuotes(c.id) + "的" + std::string(r->name) + "值" + formatNumber(v) +
                   "超出范围" + std::to_string(r->low) + "～" + std::to_string(r->high);
    }
    return {};
}

// The id must be the kind's base followed by a number from 1, written without leading zeros.
bool idMatchesKind(const ComponentRecord& c, bool drawing) {
    // Rebuilding the id from its base and std::to_string of its number refuses any spelling
    // std::to_string would not write, such as a leading zero.
    const int n = idNumber(c.id);
    if (n < 1 || c.id != idBase(c.id) + std::to_string(n)) return false;
    const std::string base = idBase(c.id);
    if (drawing) return base == boardIdBase(c.kind);
    // An experiment id may use either of the two bases experimentIdBase gives for the kind.
    return base == experimentIdBase(c.kind, true) || base == experimentIdBase(c.kind, false);
}

bool isFlag(int v) {
    return v == 0 || v == 1;
}

bool isColour(int v) {
    return v >= 0 && v <= kMaxColour;
}

bool placeWithinLimits(Point p) {
    return withinPixelLimit(p.x) && withinPixelLimit(p.y);
}

std::string pointText(Point p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

// What the parts read so far hold: their kinds by id, the one-only kinds met, and the numbers each
// counter has handed out (the meters of a family share one, ideal or not, so a number is theirs once).
struct PartsSeen {
    // A reference to the caller's map, so the wire and junction checks later see every id read
    // here.
    KindOfId& kindOfId;
    std::map<Kind, int> singletons;
    // Keyed by counter slot, so meters sharing one counter may not end in the same number.
    std::map<std::pair<int, int>, std::string> idOfNumber; // (counter slot, number) -> id
};

std::string componentProblem(const ComponentRecord& c, bool drawing, PartsSeen& seen) {
    KindOfId& kindOfId = seen.kindOfId;
    const std::string_view kind = kindText(c.kind);
    if (drawing && !isBoardKind(c.kind))
        return "元件" + inQuotes(c.id) + "的类型" + inQuotes(kind) + "无法识别";
    if (!idMatchesKind(c, drawing))
        return "元件编号" + inQuotes(c.id) + "与它的类型" + inQuotes(kind) + "不符";
    if (idNumber(c.id) > kMaxIdNumber)
        return "元件编号" + inQuotes(c.id) + "的数字超出范围1～" + std::to_string(kMaxIdNumber);
    // emplace fails on an id already seen, which catches duplicates.
    if (!kindOfId.emplace(c.id, c.kind).second) return "元件编号" + inQuotes(c.id) + "重复出现";
    // Two parts from one counter slot with the same number are refused, since installDocument
    // keeps only the largest number per slot and each number must have been handed out once.
    const auto [other, fresh] =
        seen.idOfNumber.emplace(std::pair{kindCounterSlot(c.kind), idNumber(c.id)}, c.id);
    if (!fresh) return "元件编号" + inQuotes(c.id) + "与" + inQuotes(other->second) + "用了同一个数字";
    // On drawings only the power supply is one-only; experiments ask isSingletonKind.
    const bool single = drawing ? c.kind == Kind::PowerSupply : isSingletonKind(c.kind);
    if (single) {
        if (++seen.singletons[c.kind] > 1) return "文件中有不止一个" + inQuotes(kind) + "，只能有一个";
        // A one-only part must be named with the base experimentIdBase(kind, false) followed by
        // "1".
        if (c.id != experimentIdBase(c.kind, false) + "1")
            return "元件编号" + inQuotes(c.id) + "不对：" + inQuotes(kind) + "只能是" +
                   inQuotes(experimentIdBase(c.kind, false) + "1");
    }
    if (!isFlag(c.labelFlag) || !isFlag(c.hiddenValues)) return "元件" + inQuotes(c.id) + "的标志值无效";
    if (std::string problem = rangeProblem(c, drawing); !problem.empty()) return problem;
    if (!placeWithinLimits(c.redProbe) || !placeWithinLimits(c.blackProbe))
        return "元件" + inQuotes(c.id) + "的表笔位置超出范围";
    // Table places of drawing parts are not checked against the pixel limit; drawingPartProblem
    // checks those parts instead.
    if (drawing) return drawingPartProblem(c);
    if (!placeWithinLimits(Point{c.x, c.y}))
        return "元件" + inQuotes(c.id) + "的位置" + pointText({c.x, c.y}) + "超出范围";
    return {};
}

// Parts are checked in file order and the first problem is reported with its line. kindOfId is
// filled as a side effect of the checks.
DocumentProblem componentsProblem(const Document& d, const RecordLines& lines, KindOfId& kindOfId) {
    PartsSeen seen{kindOfId, {}, {}};
    for (int i = 1; i <= d.components.count(); ++i)
        if (std::string what = componentProblem(d.components.at(i), d.kind == DocumentKind::Drawing, seen);
            !what.empty())
            return {lines.component(i), what};
    return {};
}

// The table's wires: ends on existing terminals (or free), points within the canvas's limits; a
// probe's lead has no points.
DocumentProblem tableWiresProblem(const Document& d, const RecordLines& lines, const KindOfId& kindOfId) {
    for (int i = 1; i <= d.wires.count(); ++i) {
        const WireRecord& w = d.wires.at(i);
        const std::string where = "导线" + std::to_string(i);
        auto problem = [&](std::string what) { return DocumentProblem{lines.wire(i), where + what}; };
        // Table wires carry no id, so anything but 0 is refused.
        if (w.id != 0) return problem("的编号" + std::to_string(w.id) + "无效");
        if (!isColour(w.colour)) return problem("的颜色值无效");
        // An empty end is a free end; any other end must name a terminal a part on the table
        // offers.
        for (const std::string* end : {&w.start, &w.end})
            if (!end->empty())
                if (std::string what = terminalProblem(*end, kindOfId, TerminalPlace::Table); !what.empty())
                    return problem("：" + what);
        for (Point p : w.points)
            if (!placeWithinLimits(p)) return problem("的点" + pointText(p) + "超出范围");
    }
    return {};
}

// Counts CRLF pairs plus one: "a\r\nb" gives 2, while a bare "\n" is not counted. The search
// resumes two bytes on, so "\r\n\r\n" gives 3.
int lineCount(std::string_view text) {
    int n = 1;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++n;
    return n;
}

std::string annotationProblem(const AnnotationRecord& a) {
    if (!placeWithinLimits(Point{a.x, a.y})) return "的位置" + pointText({a.x, a.y}) + "超出范围";
    const auto within = [](int v, int high) { return v >= 0 && v <= high; };
    if (!within(a.width, kMaxAnnotationExtent) || !within(a.height, kMaxAnnotationExtent) ||
        !within(a.padWidth, kMaxTextMeasure) || !within(a.lineHeight, kMaxTextMeasure) ||
        static_cast<long long>(a.lineHeight) * (lineCount(a.text) - 1) > kMaxAnnotationExtent)
        return "的大小超出范围";
    const FontRecord& f = a.font;
    // Only unrotated fonts are accepted, each style is a 0/1 flag, and the size stays within the
    // font limits.
    if (f.angle != 0 || !isFlag(f.bold) || !isFlag(f.italic) || !isFlag(f.strikeOut) ||
        !isFlag(f.underline) || f.size < kMinFontSize || f.size > kMaxFontSize)
        return "的字体无效";
    if (!isColour(a.colour)) return "的颜色值无效";
    return {};
}

// Arrows as the arrow settings make them, both ends within the canvas's limits.
std::string arrowProblem(const ArrowRecord& a) {
    if (a.type != 0 && a.type != 1) return "的类型值无效";
    if (!isColour(a.colour)) return "的颜色值无效";
    if (a.blade < kMinArrowBlade || a.blade > kMaxArrowBlade)
        return "的箭刃长度值" + std::to_string(a.blade) + "超出范围" + std::to_string(kMinArrowBlade) + "～" +
               std::to_string(kMaxArrowBlade);
    // The thickest shaft allowed depends on the blade length.
    if (a.shaft < 1 || a.shaft > arrowShaftLimit(a.blade))
        return "的箭柄粗细值" + std::to_string(a.shaft) + "超出范围1～" +
               std::to_string(arrowShaftLimit(a.blade));
    // The head is tail plus offset, summed in long long. A tail of 90000 with dx 20000 puts the
    // head at 110000, which is refused.
    const auto within = [](long long tail, long long d) {
        return withinPixelLimit(tail) && withinPixelLimit(tail + d);
    };
    if (!within(a.tailX, a.dx) || !within(a.tailY, a.dy)) return "的位置超出范围";
    return {};
}

// The member pointer picks the RecordLines lookup for this record type, and the message starts
// with the type's name and its one-based index.
template <class Record, class Check>
DocumentProblem eachRecord(const OneBased<Record>& records, std::string_view name,
                           int (RecordLines::*line)(int) const, const RecordLines& lines, Check check) {
    for (int i = 1; i <= records.count(); ++i)
        if (std::string what = check(records.at(i)); !what.empty())
            return {(lines.*line)(i), std::string(name) + std::to_string(i) + what};
    return {};
}

} // namespace

RecordLines::RecordLines(const Document& d) {
    components_ = 2;
    wires_ = components_ + d.components.count() + 1;
    junctions_ = wires_ + d.wires.count() + 1;
    annotations_ = d.kind == DocumentKind::Drawing ? junctions_ + d.junctions.count() + 1 : junctions_;
    arrows_ = annotations_ + d.annotations.count() + 1;
}

// Wraps the text in Chinese curly quotes for messages.
std::string inQuotes(std::string_view s) {
    return "“" + std::string(s) + "”";
}

// A terminal text ends in a mark, ∧ or ∨. The part's id is first tried without the mark, then also
// without a trailing 左 or 右. For "K1左∧", "K1左" is tried first, then "K1", and "左∧" is what
// offersTerminal is asked about.
std::string terminalProblem(std::string_view terminal, const KindOfId& kindOfId, TerminalPlace place) {
    const std::string_view mark = lastCharacter(terminal);
    if (mark != "∧" && mark != "∨") return "端点" + inQuotes(terminal) + "的写法不对";
    // The part is the text without its mark, or without its half and the mark.
    std::string_view id = terminal.substr(0, terminal.size() - mark.size());
    auto part = kindOfId.find(id);
    if (part == kindOfId.end()) {
        const std::string_view half = lastCharacter(id);
        if (half == "左" || half == "右") {
            id.remove_suffix(half.size());
            part = kindOfId.find(id);
        }
    }
    if (part == kindOfId.end()) return "端点" + inQuotes(terminal) + "所连接的元件不存在";
    // What follows the id, a half and mark or just the mark, must be a terminal this part's kind
    // offers at this place.
    if (!offersTerminal(part->second, place, terminal.substr(id.size())))
        return "端点" + inQuotes(terminal) + "不是元件" + inQuotes(id) + "的端点";
    return {};
}

DocumentProblem findDocumentProblem(const Document& d) {
    const RecordLines lines(d);
    const bool drawing = d.kind == DocumentKind::Drawing;
    KindOfId kindOfId;
    // Components go first because the later checks need kindOfId filled.
    if (DocumentProblem p = componentsProblem(d, lines, kindOfId); !p.what.empty()) return p;
    if (DocumentProblem p = drawing ? drawingWiresProblem(d, lines) : tableWiresProblem(d, lines, kindOfId);
        !p.what.empty())
        return p;
    if (drawing)
        if (DocumentProblem p = junctionsProblem(d, lines, kindOfId); !p.what.empty()) return p;
    if (DocumentProblem p =
            eachRecord(d.annotations, "注释", &RecordLines::annotation, lines, annotationProblem);
        !p.what.empty())
        return p;
    return eachRecord(d.arrows, "箭头", &RecordLines::arrow, lines, arrowProblem);
}

std::string validateDocument(const Document& d) {
    const DocumentProblem p = findDocumentProblem(d);
    if (p.what.empty()) return {};
    // p.line is already the one-based line RecordLines gives, so it goes into the message
    // unchanged.
    return "文件内容有误（第" + std::to_string(p.line) + "行：" + p.what + "）。";
}
