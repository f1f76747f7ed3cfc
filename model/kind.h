#pragma once
// The kind of an apparatus as a typed value, and its row of the kind table: everything about a
// kind that the model knows. Its Chinese text is read only where text comes in (documents, the
// component boxes) and written only where text goes out. Tables of higher floors (geometry,
// pictures, the settings panel) are keyed by Kind as well, so a new kind is a compile error
// wherever it still lacks a row.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The order is the order of the component boxes.
enum class Kind : std::uint8_t {
    PowerSupply,     // 电源
    Switch,          // 开关
    DoubleThrow,     // 双掷
    Lamp,            // 电灯
    Bell,            // 电铃
    Resistor,        // 电阻
    ResistanceBox,   // 电阻箱
    Rheostat,        // 变阻器
    Motor,           // 电动机
    Galvanometer,    // 流计单
    Ammeter,         // 流表单 (single range)
    DoubleAmmeter,   // 流表双
    Voltmeter,       // 压表单 (single range)
    DoubleVoltmeter, // 压表双
    Multimeter,      // 多用表
    Diode,           // 二极管
    BindingPost,     // 接线柱
    TemperatureLamp, // 温变电灯
    TestBench,       // 电阻测试
    HeatingFlask,    // 电热烧瓶
};

inline constexpr std::size_t kKindCount = 20;
static_assert(static_cast<std::size_t>(Kind::HeatingFlask) + 1 == kKindCount, "the last kind ends the count");

// Every kind, in the order of the enum.
inline constexpr std::array<Kind, kKindCount> kAllKinds = {
    Kind::PowerSupply, Kind::Switch,        Kind::DoubleThrow,   Kind::Lamp,
    Kind::Bell,        Kind::Resistor,      Kind::ResistanceBox, Kind::Rheostat,
    Kind::Motor,       Kind::Galvanometer,  Kind::Ammeter,       Kind::DoubleAmmeter,
    Kind::Voltmeter,   Kind::DoubleVoltmeter, Kind::Multimeter,  Kind::Diode,
    Kind::BindingPost, Kind::TemperatureLamp, Kind::TestBench,   Kind::HeatingFlask};

constexpr std::size_t kindIndex(Kind kind) {
    return static_cast<std::size_t>(kind);
}

// Name counters of the table and of the board (the board uses the first slots).
inline constexpr int kExperimentCounterCount = 18;
inline constexpr int kBoardCounterCount = 15;

// What a pointer meter measures; a meter's id carries "理想" while it has no internal resistance.
enum class MeterFamily : std::uint8_t { None, Current, Voltage };

// The values a fresh record of the kind carries (the factory derives a few more from them).
struct KindDefaults {
    int state1 = 0;
    int state2 = 0;
    double d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
    int hiddenValues = 0;
    int picture = 0; // the table's picture number (the motor's first frame)
};

struct KindRow {
    Kind kind;
    std::string_view text;       // documents and boxes ("电源", "流表双", ...)
    std::string_view boxCaption; // the name a pupil reads on the box's button
    std::string_view idBase;     // the id without its number (a meter's without "理想")
    MeterFamily meter;
    int counterSlot;              // slot of g_kindCounters / g_boardKindCounters
    std::string_view labelPrefix; // "" for the supply, whose label is its kind text
    bool oneOnly;                 // at most one on the table, always numbered 1
    bool inBox;                   // offered by the experiment's component box
    int boardSymbol;              // initial symbol code on the board; 0: not on the board
    KindDefaults defaults;
};

const KindRow& kindRow(Kind kind);

// Whether rows with a `kind` member name every kind at least once: tables of higher floors keyed
// by Kind assert it, so a new kind cannot go without its row.
template <class Rows> constexpr bool namesEveryKind(const Rows& rows) {
    std::array<bool, kKindCount> named{};
    for (const auto& row : rows)
        named[kindIndex(row.kind)] = true;
    for (bool n : named)
        if (!n) return false;
    return true;
}

// The kind's text as documents and the component boxes carry it ("电源", "流表双", ...).
std::string_view kindText(Kind kind);
// The kind a text names; nothing for any other text.
std::optional<Kind> parseKind(std::string_view text);
