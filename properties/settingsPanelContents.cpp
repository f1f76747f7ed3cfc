/*
 * Builds the settings panel's texts, colours, enabled states, captions and picture for one
 * component from the table kRows. rowFor picks a row by kind, and for the power supply also by
 * variant range. showValue turns each box's Show code into text and an optional colour. isLocked
 * turns its Lock code into a disabled box, given whether the part is wired and whether a
 * temperature lamp is present. fillSettingsPanel applies these in order: reset, row values, then
 * the hidden-values mask, which overrides what the row wrote.
 */
#include "properties/settingsPanelContents.h"

#include "area/geometry/testBenchGeometry.h"
#include "model/componentFields.h"
#include "properties/descriptionTexts.h"
#include "text/numberText.h"
#include "text/numeric.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

// What a box shows.
enum class Show {
    Empty,
    Zero, // "0"
    SupplyVolts,
    Resistance,
    ResistanceRounded6, // rounded to 6 decimals
    RatedVolts,
    RatedWatts,
    LampBaseOhms,
    CurrentRange,
    VoltageRange,
    WireLength,
    WireDiameter,
    DryCells,
    StorageCells,        // the variant less 4
    SliderPercent,       // rounded to a whole number
    Polarity,            // "┼" for polarity 0, else "─"
    LampState,           // "损坏" at state 5, else "正常"
    ResistorState,       // "正常" at state 0, else "损坏"
    SupplyResistance,    // red when above 1e-7
    AmmeterResistance,   // in red, or "≈0" in black for an ideal meter
    VoltmeterResistance, // the same with "∞"
    DiodeColour,         // "红色", "黄色", "蓝色"
    MetalName,           // "镍铬合金丝" ... "铜丝"
};

// When a box (or the category) is locked.
enum class Lock { Never, Always, WhenWired, WhileTemperatureLamp };

struct BoxRule {
    Show show = Show::Empty;
    Lock lock = Lock::Always;
    const char* caption = nullptr; // replaces the reset caption when given
};

// Bits of the boxes that show "未知" while the values are hidden.
constexpr unsigned bit(PanelBox box) {
    return 1u << static_cast<unsigned>(box);
}
// Marks rows whose kind ignores the record's hiddenValues flag; their picture is always the check
// mark.
constexpr unsigned kNotConsulted = 1u << 31;

struct PanelRow {
    Kind kind;
    // Supply rows cover variants 0, 1..4 and 5..7, both bounds inclusive.
    int variantLow; // the supply's variants, -1 for the other kinds
    int variantHigh;
    const char* category;
    Lock categoryLock;
    // Rule i fills kValueBoxes[i], and its caption, when given, replaces panel.captions[i].
    std::array<BoxRule, 5> boxes; // voltage, resistance, contact, rated voltage, rated current
    unsigned hidden;              // boxes hidden by the flag, or kNotConsulted
};

// A default BoxRule shows nothing and stays locked.
constexpr BoxRule off{};
constexpr BoxRule on(Show s, const char* caption = nullptr) {
    return {s, Lock::Never, caption};
}
constexpr BoxRule locked(Show s, const char* caption = nullptr) {
    return {s, Lock::Always, caption};
}
constexpr BoxRule wiredLock(Show s, const char* caption = nullptr) {
    return {s, Lock::WhenWired, caption};
}

// One-bit masks joined with | in each row's hidden column; the lamp's R | RV hides resistance and
// rated voltage.
constexpr unsigned R = bit(PanelBox::Resistance), V = bit(PanelBox::Voltage), C = bit(PanelBox::Contact),
                   RV = bit(PanelBox::RatedVoltage), RC = bit(PanelBox::RatedCurrent);

// clang-format off
constexpr std::array<PanelRow, 22> kRows = {{
    {Kind::PowerSupply, 0, 0, "高能电池", Lock::WhenWired,
     {on(Show::SupplyVolts), on(Show::SupplyResistance), wiredLock(Show::Polarity, "左侧极性(L)："), off, off}, V | R},
    {Kind::PowerSupply, 1, 4, "干电池", Lock::WhenWired,
     {wiredLock(Show::DryCells, "节数(Ν)："), on(Show::SupplyResistance), wiredLock(Show::Polarity, "左侧极性(L)："), off, off}, R},
    {Kind::PowerSupply, 5, 7, "蓄电池", Lock::WhenWired,
     {wiredLock(Show::StorageCells, "节数(Ν)："), on(Show::SupplyResistance), wiredLock(Show::Polarity, "前方电极(F)："), off, off}, R},
    {Kind::Switch, -1, -1, "开关", Lock::Always, {off, locked(Show::Zero), off, off, off}, kNotConsulted},
    {Kind::DoubleThrow, -1, -1, "双掷开关", Lock::Always, {off, locked(Show::Zero), off, off, off}, kNotConsulted},
    {Kind::Lamp, -1, -1, "常规电灯", Lock::WhileTemperatureLamp,
     {off, on(Show::Resistance), on(Show::LampState, "元件状态(C)："), on(Show::RatedVolts), off}, R | RV},
    {Kind::TemperatureLamp, -1, -1, "变阻电灯", Lock::Never,
     {off, on(Show::LampBaseOhms), on(Show::LampState, "元件状态(C)："), on(Show::RatedVolts), off}, R | RV},
    {Kind::Bell, -1, -1, "内击式直流电铃", Lock::Always, {off, on(Show::Resistance), off, on(Show::RatedVolts), off}, R | RV},
    {Kind::Resistor, -1, -1, "教学电阻", Lock::Always,
     {off, on(Show::Resistance), on(Show::ResistorState, "元件状态(C)："), off, off}, R | C},
    {Kind::ResistanceBox, -1, -1, "电阻箱", Lock::Always, {off, on(Show::Resistance), off, off, off}, kNotConsulted},
    {Kind::Rheostat, -1, -1, "变阻器", Lock::Always, {off, on(Show::Resistance), locked(Show::SliderPercent), off, off}, R},
    {Kind::Motor, -1, -1, "电动机", Lock::Always,
     {off, off, off, on(Show::RatedVolts), on(Show::RatedWatts, "额定功率(W)：")}, RV | RC},
    {Kind::Galvanometer, -1, -1, "灵敏电流计", Lock::Always, {off, on(Show::AmmeterResistance), off, off, on(Show::CurrentRange)}, R | RC},
    {Kind::Ammeter, -1, -1, "通用电流表", Lock::WhenWired,
     {off, on(Show::AmmeterResistance), off, off, on(Show::CurrentRange)}, R | RC},
    {Kind::DoubleAmmeter, -1, -1, "双量程电流表", Lock::WhenWired,
     {off, on(Show::AmmeterResistance), off, off, locked(Show::CurrentRange)}, R},
    {Kind::Voltmeter, -1, -1, "通用电压表", Lock::WhenWired,
     {off, on(Show::VoltmeterResistance), off, on(Show::VoltageRange), off}, R | RV},
    {Kind::DoubleVoltmeter, -1, -1, "双量程电压表", Lock::WhenWired,
     {off, on(Show::VoltmeterResistance), off, locked(Show::VoltageRange), off}, R},
    {Kind::Multimeter, -1, -1, "多用表", Lock::Always, {off, off, off, off, off}, kNotConsulted},
    {Kind::Diode, -1, -1, "发光二极管", Lock::Always,
     {on(Show::DiodeColour, "颜色(C)："), off, wiredLock(Show::Polarity, "左侧极性(L)："), off, off}, kNotConsulted},
    {Kind::BindingPost, -1, -1, "接线柱", Lock::Always, {off, off, off, off, off}, kNotConsulted},
    {Kind::TestBench, -1, -1, "电阻测试台", Lock::Always,
     {on(Show::MetalName, "金属丝："), locked(Show::ResistanceRounded6), off, on(Show::WireLength, "长度（cm)："),
      on(Show::WireDiameter, "直径（mm)：")}, R},
    {Kind::HeatingFlask, -1, -1, "电热烧瓶", Lock::Always, {off, on(Show::ResistanceRounded6), off, off, off}, kNotConsulted},
}};
// clang-format on
static_assert(namesEveryKind(kRows));

constexpr std::array<PanelBox, 5> kValueBoxes = {PanelBox::Voltage, PanelBox::Resistance, PanelBox::Contact,
                                                 PanelBox::RatedVoltage, PanelBox::RatedCurrent};

// The first matching row wins. Only supply rows have variantLow ≥ 0, so other kinds match on kind
// alone; a supply of variant 3 skips the 0..0 row and takes the 1..4 row.
const PanelRow* rowFor(const ComponentRecord& r) {
    for (const auto& row : kRows) {
        if (row.kind != r.kind) continue;
        if (row.variantLow < 0 || (supplyVariant(r) >= row.variantLow && supplyVariant(r) <= row.variantHigh))
            return &row;
    }
    return nullptr; // an unknown kind, or a supply variant outside the table
}

const char* pick(int index, std::initializer_list<const char*> names) {
    // An index out of range, including codeOf's -1, gives the empty text.
    return index >= 0 && index < static_cast<int>(names.size()) ? names.begin()[index] : "";
}

// Whole-number index of a code stored in a double, -1 when it is not within 1e-7 of one.
int codeOf(double value) {
    // Example: 2.00000001 rounds to 2 and lies within tolerance, so 2; 1.5 rounds to 2 but is 0.5
    // away, so -1.
    double whole = std::round(value);
    return nearlyEqual(value, whole) ? static_cast<int>(whole) : -1;
}

struct Shown {
    std::string text;
    int colour = -1; // -1 keeps the colour
};

Shown showValue(Show show, const ComponentRecord& r) {
    switch (show) {
    case Show::Empty:
        return {""};
    case Show::Zero:
        return {"0"};
    case Show::SupplyVolts:
        return {formatNumber(supplySetVolts(r))};
    case Show::Resistance:
        return {formatNumber(resistanceOhms(r))};
    case Show::ResistanceRounded6:
        return {formatNumber(roundHalfAway(resistanceOhms(r), 6))};
    case Show::RatedVolts:
        return {formatNumber(ratedVolts(r))};
    case Show::RatedWatts:
        return {formatNumber(ratedWatts(r))};
    case Show::LampBaseOhms:
        return {formatNumber(lampBaseOhms(r))};
    case Show::CurrentRange:
        return {formatNumber(currentRange(r))};
    case Show::VoltageRange:
        return {formatNumber(voltageRange(r))};
    case Show::WireLength:
        return {formatNumber(wireLengthCm(r))};
    case Show::WireDiameter:
        return {formatNumber(wireDiameterMm(r))};
    case Show::DryCells:
        return {std::to_string(supplyVariant(r))};
    case Show::StorageCells:
        // Variants 5..7 of the storage-cell row show 1..3 cells.
        return {std::to_string(supplyVariant(r) - 4)};
    case Show::SliderPercent:
        return {formatNumber(roundHalfAway(sliderPercent(r), 0))};
    case Show::Polarity:
        return {polarity(r) == 0 ? "┼" : "─"};
    case Show::LampState:
        return {lampState(r) == 5 ? "损坏" : "正常"};
    case Show::ResistorState:
        return {resistorBroken(r) == 0 ? "正常" : "损坏"};
    case Show::SupplyResistance:
        // This case compares the signed value; the two meter cases below compare its absolute
        // value.
        return {formatNumber(resistanceOhms(r)), resistanceOhms(r) > kTolerance ? kRed : kBlack};
    case Show::AmmeterResistance:
        // A resistance within kTolerance of zero shows the ideal symbol in black; any other value
        // is shown in red.
        return std::fabs(resistanceOhms(r)) > kTolerance ? Shown{formatNumber(resistanceOhms(r)), kRed}
                                                         : Shown{"≈0", kBlack};
    case Show::VoltmeterResistance:
        return std::fabs(resistanceOhms(r)) > kTolerance ? Shown{formatNumber(resistanceOhms(r)), kRed}
                                                         : Shown{"∞", kBlack};
    case Show::DiodeColour:
        return {pick(codeOf(diodeColour(r)), {"红色", "黄色", "蓝色"})};
    case Show::MetalName:
        return {std::string(metalName(codeOf(benchMetal(r))))};
    }
    return {""};
}

bool isLocked(Lock lock, bool wired, bool temperatureLampPresent) {
    switch (lock) {
    case Lock::Never:
        return false;
    case Lock::Always:
        return true;
    case Lock::WhenWired:
        return wired;
    case Lock::WhileTemperatureLamp:
        return temperatureLampPresent;
    }
    return false;
}

} // namespace

// False for a record without a row and for rows marked kNotConsulted.
bool kindHasHideableValues(const ComponentRecord& record) {
    const PanelRow* row = rowFor(record);
    return row && row->hidden != kNotConsulted;
}

void fillSettingsPanel(SettingsPanelState& panel, const ComponentRecord& record, bool wired,
                       bool temperatureLampPresent) {
    // Resetting first keeps captions, enabled flags and colour from carrying over from the
    // previous component.
    for (int i = 0; i < kPanelCaptionCount; ++i)
        panel.captions[i] = kDefaultCaptions[i];
    panel.text(PanelBox::Name) = record.label;
    panel.enabled.fill(true);
    panel.resistanceColour = kBlack;

    const PanelRow* row = rowFor(record);
    if (!row) {
        // A code outside the tables writes nothing; the value boxes are emptied rather than left
        // showing the previous component's values.
        for (PanelBox box : kValueBoxes)
            panel.text(box).clear();
        panel.text(PanelBox::Category).clear();
        panel.picture = PanelPicture::CheckMark;
        return;
    }
    // Descriptions are keyed by the supply variant for power supplies and by positiveInUse for
    // other kinds. When descriptionText has none, panel.description keeps its previous text.
    const int describedState =
        record.kind == Kind::PowerSupply ? supplyVariant(record) : positiveInUse(record);
    if (auto description = descriptionText(record.kind, describedState)) panel.description = *description;
    panel.text(PanelBox::Category) = row->category;
    // For example, Lock::WhenWired on an ammeter row makes the category read-only once the meter
    // is wired.
    panel.enable(PanelBox::Category, !isLocked(row->categoryLock, wired, temperatureLampPresent));
    for (int i = 0; i < 5; ++i) {
        const BoxRule& rule = row->boxes[i];
        PanelBox box = kValueBoxes[i];
        Shown shown = showValue(rule.show, record);
        panel.text(box) = shown.text;
        // Only the resistance box takes a colour; any other box's colour is ignored, and -1 keeps
        // the black set by the reset.
        if (shown.colour >= 0 && box == PanelBox::Resistance) panel.resistanceColour = shown.colour;
        panel.enable(box, !isLocked(rule.lock, wired, temperatureLampPresent));
        if (rule.caption) panel.captions[i] = rule.caption;
    }

    // The flag counts only for rows with a mask; a hidden flag on a switch still gives the check
    // mark.
    const bool hidden = row->hidden != kNotConsulted && record.hiddenValues != 0;
    panel.picture = hidden ? PanelPicture::QuestionMark : PanelPicture::CheckMark;
    if (!hidden) return;
    // Masked boxes show "未知" and are disabled whatever their lock. Example: a lamp with hidden
    // values masks resistance and rated voltage, while its state box still shows.
    for (PanelBox box : kValueBoxes) {
        if (!(row->hidden & bit(box))) continue;
        panel.text(box) = "未知";
        panel.enable(box, false);
        // An unknown resistance must not give away by its colour whether the part is ideal.
        if (box == PanelBox::Resistance) panel.resistanceColour = kBlack;
    }
}
