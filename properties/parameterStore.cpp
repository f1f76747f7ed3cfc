/*
 * Applies the parameter dialog's confirm for the title in g_paramOperation. onParamOkButtonClick
 * picks the record from the hand-drawn board or the table and handles list titles and the meters'
 * default choice directly. It then strips spaces from the typed text and sends it to rename,
 * storeZero or storePositive. storePositive looks the title up in kValueRows, writes fields
 * through storeValue, then updates the panel before re-solving or redrawing. Every path returns
 * closed() or a refusal from refuse(), which has already shown its message.
 */
#include "properties/parameterStore.h"

#include "area/edit/attachedWires.h"
#include "area/geometry/testBenchGeometry.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "platform/services.h"
#include "properties/meterIdentity.h"
#include "properties/propertiesHost.h"
#include "properties/settingsPanel.h"
#include "properties/settingsPanelState.h"
#include "text/gbk.h"
#include "text/numberText.h"
#include "text/numeric.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kEmptyName = "元件名称不能为空，请重新输入。";
constexpr const char* kBadInput = "输入内容不正确，请重新输入。";
constexpr const char* kZeroValue = "参数值不能为零，请重新输入。";

// What follows a stored value: re-solve, only redraw the table, or rebuild the settings panel and
// then re-solve.
enum class Then { Solve, RedrawOnly, RefreshAndSolve };

// Storing a positive value: which record fields, which panel box, then what.
enum class Store {
    DryCells,
    StorageCells,
    WireLength,
    WireDiameter,
    MeterResistance,
    SupplyResistance,
    SupplyVoltage,
    Resistance,
    RatedVoltage,
    RatedCurrent,
    RatedPower,
    LampBaseResistance,
};

// One row per numeric title; storePositive finds it by exact title, and a title with no row is
// refused as bad input.
struct ValueRow {
    std::string_view title;
    Store store;
    double bound; // refused when the value exceeds it by more than 1e-7 (0: none)
    const char* boundMessage;
    std::optional<PanelBox> box; // shows the input as typed
    bool red;                    // the resistance box turns red
    Then then;
};

// clang-format off
constexpr std::array<ValueRow, 14> kValueRows = {{
    {"修改干电池数", Store::DryCells, 4, "电池数不能大于4，请重新输入。", PanelBox::Voltage, false, Then::RedrawOnly},
    {"修改蓄电池数", Store::StorageCells, 3, "电池数不能大于3，请重新输入。", PanelBox::Voltage, false, Then::RedrawOnly},
    {"修改金属丝长度", Store::WireLength, kBenchMaxLength, "测试台不支持长度大于82.4cm的金属丝，请重新输入。", std::nullopt, false, Then::RefreshAndSolve},
    {"修改金属丝直径", Store::WireDiameter, kBenchMaxDiameter, "测试台不支持直径大于6mm的金属丝，请重新输入。", std::nullopt, false, Then::RefreshAndSolve},
    {"修改电流计内阻", Store::MeterResistance, 0, nullptr, PanelBox::Resistance, true, Then::Solve},
    {"修改电流表内阻", Store::MeterResistance, 0, nullptr, PanelBox::Resistance, true, Then::Solve},
    {"修改电压表内阻", Store::MeterResistance, 0, nullptr, PanelBox::Resistance, true, Then::Solve},
    {"修改电源内阻", Store::SupplyResistance, 0, nullptr, PanelBox::Resistance, true, Then::Solve},
    {"修改电源电压", Store::SupplyVoltage, 0, nullptr, PanelBox::Voltage, false, Then::Solve},
    {"修改电阻值", Store::Resistance, 0, nullptr, PanelBox::Resistance, false, Then::Solve},
    {"修改额定电压", Store::RatedVoltage, 0, nullptr, PanelBox::RatedVoltage, false, Then::Solve},
    {"修改额定电流", Store::RatedCurrent, 0, nullptr, PanelBox::RatedCurrent, false, Then::Solve},
    {"修改额定功率", Store::RatedPower, 0, nullptr, PanelBox::RatedCurrent, false, Then::Solve},
    {"修改变阻电灯基础阻值", Store::LampBaseResistance, 0, nullptr, PanelBox::Resistance, false, Then::Solve},
}};
// clang-format on

const ValueRow* valueRowFor(std::string_view title) {
    for (const auto& row : kValueRows)
        if (row.title == title) return &row;
    return nullptr;
}

// Shows the message at once and returns close=false; the default title "提示：" differs from the "提示"
// used for bad-input refusals.
ParameterOutcome refuse(const char* message, const char* title = "提示：") {
    services().messages->inform(title, message, MessageIcon::Information);
    return {false, message, title};
}

ParameterOutcome closed() {
    return {};
}

void panelChanged() {
    propertiesHost().settingsPanelChanged();
}

void setResistanceBox(const std::string& text, int colour) {
    g_settingsPanel.text(PanelBox::Resistance) = text;
    g_settingsPanel.resistanceColour = colour;
    panelChanged();
}

// The ∨ clip follows a new length; past the bench's end it stops there and the ∧ clip moves left.
void moveClipsForLength(ComponentRecord& bench, bool boundAtEnd) {
    // The length is truncated to whole centimetres before placing the clip, so 50.7 cm is placed
    // as 50.
    const int length = static_cast<int>(wireLengthCm(bench));
    int second = clipXFromLength(length, firstClipX(bench));
    if (boundAtEnd && second > kBenchWireEndX) {
        second = kBenchWireEndX;
        const int first = baseXFromClip(length, kBenchWireEndX);
        // The wires move by the difference from the old clip x, so this must run before firstClipX
        // is overwritten; the same holds for the ∨ clip below.
        carryWiresAtTerminal(bench.id + "∧", first - firstClipX(bench));
        firstClipX(bench) = first;
    }
    carryWiresAtTerminal(bench.id + "∨", second - secondClipX(bench));
    secondClipX(bench) = second;
}

void recomputeWireResistance(ComponentRecord& bench) {
    resistanceOhms(bench) =
        metalWireResistance(static_cast<int>(benchMetal(bench)), wireLengthCm(bench), wireDiameterMm(bench));
}

// The motor's resistance follows both of its ratings.
void recomputeMotorResistance(ComponentRecord& r) {
    // Only motors with a rated power above kTolerance, which keeps the division away from zero;
    // for example 12 V and 6 W give 24 Ω.
    if (r.kind == Kind::Motor && ratedWatts(r) > kTolerance)
        resistanceOhms(r) = ratedVolts(r) * ratedVolts(r) / ratedWatts(r);
}

void storeValue(ComponentRecord& r, Store store, double v) {
    switch (store) {
    // Dry cells store the count itself as the variant at 1.5 V each, so 3 cells give variant 3 and
    // 4.5 V.
    case Store::DryCells:
        supplyVariant(r) = static_cast<int>(v);
        supplySetVolts(r) = 1.5 * supplyVariant(r);
        break;
    case Store::StorageCells:
        // Storage cells are offset by 4 in the variant at 2 V each, so 2 cells give variant 6 and
        // 4 V, which editVoltageField reads back as a storage-cell supply.
        supplyVariant(r) = static_cast<int>(v) + 4;
        supplySetVolts(r) = 2.0 * (supplyVariant(r) - 4);
        break;
    case Store::WireLength:
        wireLengthCm(r) = v;
        moveClipsForLength(r, true);
        recomputeWireResistance(r);
        break;
    case Store::WireDiameter:
        wireDiameterMm(r) = v;
        recomputeWireResistance(r);
        break;
    case Store::MeterResistance:
        // A typed internal resistance takes the meter out of its ideal state before the value is
        // stored.
        makeMeterNonIdeal(r);
        resistanceOhms(r) = v;
        break;
    case Store::SupplyResistance:
    case Store::Resistance:
        resistanceOhms(r) = v;
        break;
    case Store::SupplyVoltage:
        supplySetVolts(r) = v;
        break;
    case Store::RatedVoltage:
        (isVoltmeterKind(r.kind) ? voltageRange(r) : ratedVolts(r)) = v;
        recomputeMotorResistance(r);
        break;
    case Store::RatedCurrent:
        currentRange(r) = v;
        break;
    case Store::RatedPower:
        ratedWatts(r) = v;
        recomputeMotorResistance(r);
        break;
    case Store::LampBaseResistance:
        lampBaseOhms(r) = v;
        resistanceOhms(r) = v;
        break;
    }
}

bool isCellCount(Store store) {
    return store == Store::DryCells || store == Store::StorageCells;
}

ParameterOutcome storePositive(ComponentRecord& r, const std::string& title, const std::string& input,
                               double v) {
    const ValueRow* row = valueRowFor(title);
    if (!row) return refuse(kBadInput, "提示");
    // A bound of 0 skips this check; otherwise, for example, 5 dry cells exceed the bound of 4 and
    // are refused.
    if (row->bound > 0 && v - row->bound > kTolerance) return refuse(row->boundMessage);
    // A count of cells is a whole number of at least one; 0.5 would make a high-energy battery.
    if (isCellCount(row->store) && (v < 1.0 || !nearlyEqual(v, std::trunc(v))))
        return refuse(kBadInput, "提示");

    storeValue(r, row->store, v);
    // The box shows the text as typed rather than the stored number; the internal-resistance rows
    // also turn the resistance box red.
    if (row->box) {
        g_settingsPanel.text(*row->box) = input;
        if (row->red) g_settingsPanel.resistanceColour = kRed;
        panelChanged();
    }
    switch (row->then) {
    case Then::RedrawOnly:
        propertiesHost().redrawTable(0);
        break;
    case Then::Solve:
        propertiesHost().solveCircuit();
        break;
    case Then::RefreshAndSolve:
        // Wire rows have no panel box of their own, so the whole panel is rebuilt from the record
        // before solving.
        refreshSettingsPanel(1, g_selectedComponent);
        propertiesHost().solveCircuit();
        break;
    }
    return closed();
}

// Zero is accepted only for the supply, galvanometer and ammeter internal resistances and for wire
// length; every other title, the voltmeter's included, is refused. The supply shows "0", while the
// meters become ideal and show "≈0".
ParameterOutcome storeZero(ComponentRecord& r, const std::string& title) {
    if (title == "修改电源内阻" || title == "修改电流计内阻" || title == "修改电流表内阻") {
        const bool supply = title == "修改电源内阻";
        if (!supply) makeMeterIdeal(r);
        resistanceOhms(r) = 0.0;
        setResistanceBox(supply ? "0" : "≈0", kBlack);
        propertiesHost().solveCircuit();
        return closed();
    }
    if (title == "修改金属丝长度") {
        wireLengthCm(r) = 0.0;
        // boundAtEnd is false here, so the ∧ clip is never moved for a zero length.
        moveClipsForLength(r, false);
        resistanceOhms(r) = 0.0;
        refreshSettingsPanel(1, g_selectedComponent);
        propertiesHost().solveCircuit();
        return closed();
    }
    return refuse(kZeroValue);
}

// Shared by the default choice and a typed "∞": marks the meter ideal, zeroes its resistance and
// shows the given text in black.
ParameterOutcome makeIdeal(ComponentRecord& r, const char* shown) {
    makeMeterIdeal(r);
    resistanceOhms(r) = 0.0;
    setResistanceBox(shown, kBlack);
    propertiesHost().solveCircuit();
    return closed();
}

ParameterOutcome rename(ComponentRecord& r, const std::string& input, bool board) {
    // The label is upper-cased and labelFlag records whether it is all single-byte; the board and
    // the table panel each get their own update and redraw.
    r.label = asciiUpper(input);
    r.labelFlag = isSingleByteText(r.label);
    if (board) {
        g_boardPanel.name = r.label;
        propertiesHost().boardPanelChanged();
        propertiesHost().redrawBoard();
    } else {
        g_settingsPanel.text(PanelBox::Name) = r.label;
        panelChanged();
        propertiesHost().redrawTable(1);
    }
    return closed();
}

} // namespace

std::string withoutSpaces(const std::string& text) {
    std::string out;
    // Walks UTF-8 characters so the full-width space is dropped whole and multibyte characters
    // stay intact.
    for (std::string_view c : utf8Characters(text))
        if (c != " " && c != "　") out += c;
    return out;
}

ParameterOutcome onParamOkButtonClick(const ParameterInput& in) {
    const std::string& title = g_paramOperation;
    const bool board = title == "修改手绘元件名称";
    OneBased<ComponentRecord>& records = board ? g_boardComponents : g_components;
    const int index = board ? g_boardSelected : g_selectedComponent;
    if (!records.valid(index)) return closed();
    ComponentRecord& r = records.at(index);

    if (title == "修改金属丝类别") {
        // The list is zero-based while the metal index starts at 1; the resistance box is only
        // rewritten, rounded to 6 places, when the record's values are not hidden.
        benchMetal(r) = in.listIndex + 1;
        recomputeWireResistance(r);
        if (r.hiddenValues == 0)
            g_settingsPanel.text(PanelBox::Resistance) = formatNumber(roundHalfAway(resistanceOhms(r), 6));
        g_settingsPanel.text(PanelBox::Voltage) = std::string(metalName(in.listIndex + 1));
        panelChanged();
        propertiesHost().solveCircuit();
        return closed();
    }
    if (title == "修改二极管颜色") {
        static constexpr std::array<const char*, 3> kColours = {"红色", "黄色", "蓝色"};
        diodeColour(r) = in.listIndex;
        g_settingsPanel.text(PanelBox::Voltage) =
            in.listIndex >= 0 && in.listIndex < 3 ? kColours[in.listIndex] : "";
        panelChanged();
        propertiesHost().redrawTable(0);
        return closed();
    }
    if (title == "修改元件类别") {
        changeCategory(in.listIndex);
        return closed();
    }
    // A checked default choice wins over any typed text, and only the three meter titles act on
    // it.
    if (in.defaultChoiceVisible && in.defaultChoiceChecked) {
        if (title == "修改电流计内阻" || title == "修改电流表内阻") return makeIdeal(r, "≈0");
        if (title == "修改电压表内阻") return makeIdeal(r, "∞");
    }
    if (!in.inputChecked || in.editText.empty()) return closed();

    const std::string input = withoutSpaces(in.editText);
    const bool naming = title == "修改元件名称" || board;
    // Text of only spaces counts as empty: names get the empty-name message, other titles the
    // bad-input one.
    if (input.empty()) return naming ? refuse(kEmptyName) : refuse(kBadInput, "提示");
    if (naming) return rename(r, input, board);
    if (input == "0" || input == "≈0") return storeZero(r, title);

    const double v = parseNumber(input);
    if (v > kTolerance) return storePositive(r, title, input, v);
    // Infinity is accepted only for the voltmeter title, as the ideal voltmeter.
    if ((input == "∞" || input == "无穷大") && title == "修改电压表内阻") return makeIdeal(r, "∞");
    return refuse(kBadInput, "提示");
}
