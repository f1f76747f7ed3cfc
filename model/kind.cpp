/*
 * Holds the fixed table of component kinds, one row per kind, and the lookups into it. A row gives
 * the kind's stored text, caption, id base, meter family and name-counter slot. It also gives the
 * label prefix, the one and box flags, the board symbol (0 for none) and the parameters a new part
 * starts with. Two static_asserts check at compile time that rows follow the enum order with
 * non-empty texts, and that every counter slot fits its counter arrays. kindRow indexes the table
 * directly, and parseKind scans it by text.
 */
#include "model/kind.h"

namespace {

using M = MeterFamily;

// Chosen so that a supply, a switch and a lamp placed straight from the box make a working,
// brightly lit circuit, and the meters' ranges suit it (6 V across 10 ohm is 0.6 A).
constexpr double kMeterRest = 230.8; // needle rest angle of the table's meters, degrees
// Stored as d1 of a new multimeter, where the table's other meters store kMeterRest;
// kOhmKnobZeroed is that row's d2.
constexpr double kMultimeterZero = 225.0;
constexpr double kOhmKnobZeroed = 90.0;
// These three fill the test bench row: the clip as s1, the diameter as d3 and the length as d4.
constexpr int kBenchFirstClip = 15;    // relative to the bench's left edge
constexpr double kBenchLength = 50.0;  // cm
constexpr double kBenchDiameter = 0.5; // mm

// clang-format off
constexpr std::array<KindRow, kKindCount> kRows = {{
 // kind                  text        caption      id base     meter       slot prefix one   box   board  s1  s2  d1               d2     d3              d4            d5    hide pic
 {Kind::PowerSupply,     "电源",     "电源",       "电源",     M::None,     0,  "",   true,  true,  1,  {0,  0,  6.0,             0.0,   0.0,            0.0,          0.0,  0, 0}},
 {Kind::Switch,          "开关",     "开关",       "开关",     M::None,     1,  "S",  false, true,  5,  {0,  0,  0.0,             0.0,   0.0,            0.0,          0.0,  0, 0}},
 {Kind::DoubleThrow,     "双掷",     "双掷开关",   "双掷开关", M::None,     11, "S",  false, true,  9,  {0,  0,  0.0,             0.0,   0.0,            0.0,          0.0,  0, 0}},
 {Kind::Lamp,            "电灯",     "电灯",       "电灯",     M::None,     2,  "L",  false, true,  21, {0,  0,  0.0,             10.0,  0.0,            6.0,          0.0,  0, 0}},
 {Kind::Bell,            "电铃",     "电铃",       "电铃",     M::None,     12, "B",  false, true,  23, {0,  0,  0.0,             10.0,  0.0,            6.0,          0.0,  0, 0}},
 {Kind::Resistor,        "电阻",     "电阻",       "电阻",     M::None,     3,  "R",  false, true,  25, {0,  0,  0.0,             10.0,  0.0,            0.0,          0.0,  0, 0}},
 {Kind::ResistanceBox,   "电阻箱",   "电阻箱",     "电阻箱",   M::None,     9,  "R",  false, true,  27, {0,  0,  0.0,             10.0,  0.0,            0.0,          0.0,  0, 0}},
 {Kind::Rheostat,        "变阻器",   "变阻器",     "变阻器",   M::None,     4,  "R",  false, true,  29, {50, 0,  0.0,             20.0,  0.0,            0.0,          0.0,  0, 0}},
 {Kind::Motor,           "电动机",   "电动机",     "电动机",   M::None,     5,  "M",  false, true,  33, {0,  1,  0.0,             12.0,  0.0,            6.0,          3.0,  0, 14}},
 {Kind::Galvanometer,    "流计单",   "电流计",     "电流计",   M::Current,  8,  "G",  false, true,  35, {0,  1,  kMeterRest,      0.0,   0.003,          0.0,          0.0,  0, 0}},
 {Kind::Ammeter,         "流表单",   "电流表",     "电流表",   M::Current,  6,  "A",  false, false, 0,  {0,  1,  kMeterRest,      0.0,   1.0,            0.0,          0.0,  0, 0}},
 {Kind::DoubleAmmeter,   "流表双",   "电流表",     "电流表",   M::Current,  6,  "A",  false, true,  39, {0,  1,  kMeterRest,      0.0,   3.0,            0.0,          0.0,  0, 0}},
 {Kind::Voltmeter,       "压表单",   "电压表",     "电压表",   M::Voltage,  7,  "V",  false, false, 0,  {0,  1,  kMeterRest,      0.0,   0.0,            10.0,         0.0,  0, 0}},
 {Kind::DoubleVoltmeter, "压表双",   "电压表",     "电压表",   M::Voltage,  7,  "V",  false, true,  43, {0,  1,  kMeterRest,      0.0,   0.0,            15.0,         0.0,  0, 0}},
 {Kind::Multimeter,      "多用表",   "多用表",     "多用表",   M::None,     10, "MM", true,  true,  0,  {1,  1,  kMultimeterZero, kOhmKnobZeroed, 0.0,   0.0,          0.0,  0, 0}},
 {Kind::Diode,           "二极管",   "二极管",     "二极管",   M::None,     13, "D",  true,  true,  47, {0,  0,  0.0,             0.0,   0.0,            0.0,          0.0,  0, 0}},
 {Kind::BindingPost,     "接线柱",   "接线柱",     "接线柱",   M::None,     14, "P",  false, true,  0,  {0,  0,  0.0,             0.0,   0.0,            0.0,          0.0,  0, 0}},
 {Kind::TemperatureLamp, "温变电灯", "变阻电灯",   "温变电灯", M::None,     15, "L",  true,  true,  0,  {0,  0,  0.0,             10.0,  0.0,            6.0,          10.0, 0, 0}},
 {Kind::TestBench,       "电阻测试", "电阻测试台", "电阻测试", M::None,     16, "R",  false, true,  0,  {kBenchFirstClip, 0, 1.0, 0.0,   kBenchDiameter, kBenchLength, 0.0,  1, 0}},
 {Kind::HeatingFlask,    "电热烧瓶", "电热烧瓶",   "电热烧瓶", M::None,     17, "R",  false, true,  0,  {0,  0,  0.0,             5.0,   0.0,            0.0,          20.0, 0, 0}},
}};
// clang-format on

constexpr bool rowsFollowTheEnum() {
    // Row i must hold the kind whose enum index is i, so that kindRow can index kRows directly. An
    // empty text would let parseKind match an empty field.
    for (std::size_t i = 0; i < kKindCount; ++i)
        if (kindIndex(kRows[i].kind) != i || kRows[i].text.empty()) return false;
    return true;
}
// Checked during compilation, so rows out of enum order stop the build.
static_assert(rowsFollowTheEnum(), "one row per kind, in the order of the enum");

constexpr bool countersFit() {
    for (const KindRow& row : kRows) {
        // A board symbol of 0 marks a kind the board does not place, so only kinds with a symbol
        // need a slot below kBoardCounterCount. For example, TestBench uses slot 16 with symbol 0.
        if (row.counterSlot < 0 || row.counterSlot >= kExperimentCounterCount) return false;
        if (row.boardSymbol != 0 && row.counterSlot >= kBoardCounterCount) return false;
    }
    return true;
}
static_assert(countersFit(), "every kind's counter slot exists, on the board too when it goes there");

} // namespace

const KindRow& kindRow(Kind kind) {
    return kRows[kindIndex(kind)];
}

std::string_view kindText(Kind kind) {
    return kindRow(kind).text;
}

// A linear scan with exact comparison: "电源" gives PowerSupply, and any unknown text gives nullopt.
// The text column is what is matched, not the caption; the caption 电流表 is shared by three rows,
// while their texts 流计单, 流表单 and 流表双 differ. All texts in the table are distinct, so the first
// match is the only one.
std::optional<Kind> parseKind(std::string_view text) {
    for (const KindRow& row : kRows)
        if (row.text == text) return row.kind;
    return std::nullopt;
}
