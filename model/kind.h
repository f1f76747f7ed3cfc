#pragma once
// The kind of an apparatus as a typed value. Its Chinese text is read only where text comes in
// (documents, the component boxes) and written only where text goes out.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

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

// Every kind, in the order of the enum.
inline constexpr std::array<Kind, kKindCount> kAllKinds = {
    Kind::PowerSupply, Kind::Switch,        Kind::DoubleThrow,   Kind::Lamp,
    Kind::Bell,        Kind::Resistor,      Kind::ResistanceBox, Kind::Rheostat,
    Kind::Motor,       Kind::Galvanometer,  Kind::Ammeter,       Kind::DoubleAmmeter,
    Kind::Voltmeter,   Kind::DoubleVoltmeter, Kind::Multimeter,  Kind::Diode,
    Kind::BindingPost, Kind::TemperatureLamp, Kind::TestBench,   Kind::HeatingFlask};

// The kind's text as documents and the component boxes carry it ("电源", "流表双", ...).
std::string_view kindText(Kind kind);
// The kind a text names; nothing for any other text.
std::optional<Kind> parseKind(std::string_view text);
