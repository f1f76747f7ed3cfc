// The parameter dialog's "确定": every limit at, just inside and just outside, every refusal,
// and every stored field with its panel box and what follows (solve or redraw).
#include "properties/parameterStore.h"

#include "area/geometry/testBenchGeometry.h"
#include "properties/settingsPanel.h"
#include "propertiesFixture.h"

#include <functional>

namespace {

// Input from the edit box: the input radio checked and the text to parse, with the list index left
// at its default.
ParameterInput typed(const char* text) {
    ParameterInput in;
    in.inputChecked = true;
    in.editText = text;
    return in;
}

// Input from the dialog's list, for titles that choose among items; only the index is set.
ParameterInput listed(int index) {
    ParameterInput in;
    in.listIndex = index;
    return in;
}

// The default radio is visible and checked while 12 is still typed in the unchecked edit box, so
// an accepted row proves the default, not the 12, was stored.
ParameterInput defaultChoice() {
    ParameterInput in;
    in.defaultChoiceVisible = true;
    in.defaultChoiceChecked = true;
    in.inputChecked = false;
    in.editText = "12";
    return in;
}

// What an accepted row must ask of the host: nothing, one solveCircuit, one redrawTable(0) or one
// redrawTable(1).
enum class After { Nothing, Solve, Redraw, RedrawWithReadings };

// One table row holds the component kind placed, the dialog title put in g_paramOperation, and the
// input pressed with OK. It also holds either the refusal text or the checks on the stored record
// and panel.
struct StoreCase {
    Kind kind;
    const char* title;
    ParameterInput input;
    const char* message; // nullptr: accepted
    // Run on the record after acceptance; null for refused rows.
    std::function<void(const ComponentRecord&)> stored;
    // Only read when boxText is set.
    PanelBox box = PanelBox::Name;
    const char* boxText = nullptr; // nullptr: not checked
    After after = After::Nothing;
};

// The plain refusal; the loop expects it under the title 提示, while every other refusal text comes
// under 提示：.
constexpr const char* kBad = "输入内容不正确，请重新输入。";
// Refusal for a value that parses to exactly zero; the row typing "0.0" gets kBad instead.
constexpr const char* kZero = "参数值不能为零，请重新输入。";

// clang-format off
const StoreCase kCases[] = {
    // cell counts: at, just inside (within 1e-7), just outside the bound
    {Kind::PowerSupply, "修改干电池数", typed("4"), nullptr, [](auto& r) { EXPECT_EQ(r.state1, 4); EXPECT_DOUBLE_EQ(r.d1, 6.0); }, PanelBox::Voltage, "4", After::Redraw},
    {Kind::PowerSupply, "修改干电池数", typed("4.00000005"), nullptr, [](auto& r) { EXPECT_EQ(r.state1, 4); }, PanelBox::Voltage, "4.00000005", After::Redraw},
    {Kind::PowerSupply, "修改干电池数", typed("5"), "电池数不能大于4，请重新输入。", nullptr},
    {Kind::PowerSupply, "修改干电池数", typed("4.0000002"), "电池数不能大于4，请重新输入。", nullptr},
    {Kind::PowerSupply, "修改干电池数", typed(" 2 "), nullptr, [](auto& r) { EXPECT_EQ(r.state1, 2); EXPECT_DOUBLE_EQ(r.d1, 3.0); }, PanelBox::Voltage, "2", After::Redraw},
    {Kind::PowerSupply, "修改干电池数", typed("0.5"), kBad, nullptr}, // would make a high-energy battery
    {Kind::PowerSupply, "修改干电池数", typed("0"), kZero, nullptr},
    {Kind::PowerSupply, "修改蓄电池数", typed("3"), nullptr, [](auto& r) { EXPECT_EQ(r.state1, 7); EXPECT_DOUBLE_EQ(r.d1, 6.0); }, PanelBox::Voltage, "3", After::Redraw},
    {Kind::PowerSupply, "修改蓄电池数", typed("3.00000005"), nullptr, [](auto& r) { EXPECT_EQ(r.state1, 7); }, PanelBox::Voltage, nullptr, After::Redraw},
    {Kind::PowerSupply, "修改蓄电池数", typed("4"), "电池数不能大于3，请重新输入。", nullptr},
    {Kind::PowerSupply, "修改蓄电池数", typed("１"), nullptr, [](auto& r) { EXPECT_EQ(r.state1, 5); EXPECT_DOUBLE_EQ(r.d1, 2.0); }, PanelBox::Voltage, "１", After::Redraw},
    // supply voltage and internal resistance
    {Kind::PowerSupply, "修改电源电压", typed("0"), kZero, nullptr},
    {Kind::PowerSupply, "修改电源电压", typed("0.0"), kBad, nullptr},
    {Kind::PowerSupply, "修改电源电压", typed("-3"), kBad, nullptr},
    {Kind::PowerSupply, "修改电源电压", typed("abc"), kBad, nullptr},
    {Kind::PowerSupply, "修改电源电压", typed("   "), kBad, nullptr},
    {Kind::PowerSupply, "修改电源电压", typed("1e-7"), kBad, nullptr}, // not above the tolerance
    {Kind::PowerSupply, "修改电源电压", typed("12V"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d1, 12.0); }, PanelBox::Voltage, "12V", After::Solve},
    {Kind::PowerSupply, "修改电源内阻", typed("0"), nullptr, [](auto& r) { EXPECT_EQ(r.d2, 0.0); }, PanelBox::Resistance, "0", After::Solve},
    {Kind::PowerSupply, "修改电源内阻", typed("≈0"), nullptr, [](auto& r) { EXPECT_EQ(r.d2, 0.0); }, PanelBox::Resistance, "0", After::Solve},
    {Kind::PowerSupply, "修改电源内阻", typed("0.5"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d2, 0.5); }, PanelBox::Resistance, "0.5", After::Solve},
    // test bench: length and diameter bounds
    {Kind::TestBench, "修改金属丝长度", typed("82.4"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d4, 82.4); }, PanelBox::RatedVoltage, "82.4", After::Solve},
    {Kind::TestBench, "修改金属丝长度", typed("82.40000005"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d4, 82.40000005); }, PanelBox::Name, nullptr, After::Solve},
    {Kind::TestBench, "修改金属丝长度", typed("82.5"), "测试台不支持长度大于82.4cm的金属丝，请重新输入。", nullptr},
    {Kind::TestBench, "修改金属丝长度", typed("82.4000002"), "测试台不支持长度大于82.4cm的金属丝，请重新输入。", nullptr},
    {Kind::TestBench, "修改金属丝直径", typed("6"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d3, 6.0); EXPECT_NEAR(r.d2, 1e-6 * 0.5 / (0.006 * 0.006 * 3.1415926535 / 4), 1e-12); }, PanelBox::RatedCurrent, "6", After::Solve},
    {Kind::TestBench, "修改金属丝直径", typed("6.00000005"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d3, 6.00000005); }, PanelBox::Name, nullptr, After::Solve},
    {Kind::TestBench, "修改金属丝直径", typed("6.1"), "测试台不支持直径大于6mm的金属丝，请重新输入。", nullptr},
    {Kind::TestBench, "修改金属丝直径", typed("0"), kZero, nullptr},
    {Kind::TestBench, "修改金属丝类别", listed(4), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d1, 5.0); EXPECT_NEAR(r.d2, 0.0445633840657, 1e-9); }, PanelBox::Voltage, "铜丝", After::Solve},
    // meters: ideal and non-ideal
    {Kind::Galvanometer, "修改电流计内阻", defaultChoice(), nullptr, [](auto& r) { EXPECT_EQ(r.id, "理想电流计1"); EXPECT_EQ(r.d2, 0.0); }, PanelBox::Resistance, "≈0", After::Solve},
    {Kind::Galvanometer, "修改电流计内阻", typed("50"), nullptr, [](auto& r) { EXPECT_EQ(r.id, "电流计1"); EXPECT_DOUBLE_EQ(r.d2, 50); }, PanelBox::Resistance, "50", After::Solve},
    {Kind::Galvanometer, "修改电流计内阻", typed("∞"), kBad, nullptr},
    {Kind::Galvanometer, "修改电流计内阻", typed("0"), nullptr, [](auto& r) { EXPECT_EQ(r.id, "理想电流计1"); }, PanelBox::Resistance, "≈0", After::Solve},
    {Kind::DoubleAmmeter, "修改电流表内阻", typed("0.2"), nullptr, [](auto& r) { EXPECT_EQ(r.id, "电流表1"); EXPECT_DOUBLE_EQ(r.d2, 0.2); }, PanelBox::Resistance, "0.2", After::Solve},
    {Kind::DoubleVoltmeter, "修改电压表内阻", defaultChoice(), nullptr, [](auto& r) { EXPECT_EQ(r.id, "理想电压表1"); EXPECT_EQ(r.d2, 0.0); }, PanelBox::Resistance, "∞", After::Solve},
    {Kind::Voltmeter, "修改电压表内阻", typed("无穷大"), nullptr, [](auto& r) { EXPECT_EQ(r.id, "理想电压表1"); EXPECT_EQ(r.d2, 0.0); }, PanelBox::Resistance, "∞", After::Solve},
    {Kind::Voltmeter, "修改电压表内阻", typed("0"), kZero, nullptr},
    {Kind::Voltmeter, "修改电压表内阻", typed("15000"), nullptr, [](auto& r) { EXPECT_EQ(r.id, "电压表1"); EXPECT_DOUBLE_EQ(r.d2, 15000); }, PanelBox::Resistance, "15000", After::Solve},
    {Kind::Voltmeter, "修改额定电压", typed("3"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d4, 3.0); }, PanelBox::RatedVoltage, "3", After::Solve},
    {Kind::Galvanometer, "修改额定电流", typed("0.05"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d3, 0.05); }, PanelBox::RatedCurrent, "0.05", After::Solve},
    {Kind::Galvanometer, "修改额定电流", typed("0"), kZero, nullptr},
    // resistances and ratings
    {Kind::Resistor, "修改电阻值", typed("4 7"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d2, 47); }, PanelBox::Resistance, "47", After::Solve},
    {Kind::Resistor, "修改电阻值", typed("0"), kZero, nullptr},
    {Kind::HeatingFlask, "修改电阻值", typed("8"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d2, 8); }, PanelBox::Resistance, "8", After::Solve},
    {Kind::TemperatureLamp, "修改变阻电灯基础阻值", typed("15"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d5, 15); EXPECT_DOUBLE_EQ(r.d2, 15); }, PanelBox::Resistance, "15", After::Solve},
    {Kind::TemperatureLamp, "修改变阻电灯基础阻值", typed("0"), kZero, nullptr},
    {Kind::Lamp, "修改额定电压", typed("2.5"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d4, 2.5); EXPECT_DOUBLE_EQ(r.d2, 10); }, PanelBox::RatedVoltage, "2.5", After::Solve},
    {Kind::Lamp, "修改额定电压", typed("0"), kZero, nullptr},
    // the motor's resistance follows either rating
    {Kind::Motor, "修改额定功率", typed("6"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d5, 6); EXPECT_DOUBLE_EQ(r.d2, 6.0); }, PanelBox::RatedCurrent, "6", After::Solve},
    {Kind::Motor, "修改额定电压", typed("12"), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d4, 12); EXPECT_DOUBLE_EQ(r.d2, 48.0); }, PanelBox::RatedVoltage, "12", After::Solve},
    {Kind::Motor, "修改额定功率", typed("0"), kZero, nullptr},
    // diode colour and names
    {Kind::Diode, "修改二极管颜色", listed(2), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d1, 2); }, PanelBox::Voltage, "蓝色", After::Redraw},
    {Kind::Switch, "修改元件名称", typed(" r 1 "), nullptr, [](auto& r) { EXPECT_EQ(r.label, "R1"); EXPECT_EQ(r.labelFlag, 1); }, PanelBox::Name, "R1", After::RedrawWithReadings},
    {Kind::Switch, "修改元件名称", typed("开关k"), nullptr, [](auto& r) { EXPECT_EQ(r.label, "开关K"); EXPECT_EQ(r.labelFlag, 0); }, PanelBox::Name, "开关K", After::RedrawWithReadings},
    {Kind::Switch, "修改元件名称", typed(" 　 "), "元件名称不能为空，请重新输入。", nullptr},
    // an empty edit box closes without change
    {Kind::Resistor, "修改电阻值", typed(""), nullptr, [](auto& r) { EXPECT_DOUBLE_EQ(r.d2, 10); }, PanelBox::Name, nullptr, After::Nothing},
};
// clang-format on

} // namespace

class ParameterStoreTest : public PropertiesTest {};

// Each row runs against a fresh model, panel and host record. One component is placed with its
// values shown, the panel is refreshed on it, the title is set and OK is pressed. Then either the
// refusal or the acceptance is checked.
TEST_F(ParameterStoreTest, LimitsRefusalsAndStoredFields) {
    for (const auto& c : kCases) {
        // The trace names kind, title and raw input so a failing row can be told apart from its
        // neighbours.
        SCOPED_TRACE(std::string(kindText(c.kind)) + " " + c.title + " [" + c.input.editText + "]");
        resetModel();
        resetSettingsPanelState();
        host.solves = 0;
        host.redraws.clear();
        fake.messages.shown.clear();
        const int index = place(c.kind);
        // A hidden record shows 未知 instead of values, as the bench test below shows, so values are
        // made visible before the panel is filled.
        at(index).hiddenValues = 0;
        // A galvanometer about to store 0 starts from the non-ideal id, so the change to 理想电流计1 is
        // a real rename.
        if (c.kind == Kind::Galvanometer && c.input.editText == "0") at(index).id = "电流计1";
        // The row storing 50 starts ideal, so the prefix has to come off to give 电流计1.
        if (std::string(c.title) == "修改电流计内阻" && c.input.editText == "50")
            at(index).id = "理想电流计1";
        refreshSettingsPanel(1, index);
        // Both copies are taken after the refresh, so a refusal must leave record and panel
        // exactly as the panel showed them.
        const ComponentRecord before = at(index);
        const SettingsPanelState panelBefore = g_settingsPanel;
        // The handler chooses what to parse, check and store from this title alone.
        g_paramOperation = c.title;

        const ParameterOutcome outcome = onParamOkButtonClick(c.input);

        // A refusal keeps the dialog open and shows exactly one information message. It changes
        // neither the record, the panel nor the host's counts.
        if (c.message) {
            EXPECT_FALSE(outcome.close);
            ASSERT_EQ(fake.messages.shown.size(), 1u);
            EXPECT_EQ(fake.messages.shown[0].text, c.message);
            const bool plainTitle = c.message == std::string(kBad);
            EXPECT_EQ(fake.messages.shown[0].title, plainTitle ? "提示" : "提示：");
            EXPECT_EQ(fake.messages.shown[0].icon, MessageIcon::Information);
            EXPECT_EQ(at(index), before);
            EXPECT_EQ(g_settingsPanel, panelBefore);
            EXPECT_EQ(host.solves, 0);
            EXPECT_TRUE(host.redraws.empty());
            continue;
        }
        // An accepted input closes the dialog without any message.
        EXPECT_TRUE(outcome.close);
        EXPECT_TRUE(fake.messages.shown.empty());
        if (c.stored) c.stored(at(index));
        // Rows with a null box text skip the panel check, as for inputs whose displayed form is
        // not asserted.
        if (c.boxText) {
            EXPECT_EQ(g_settingsPanel.text(c.box), c.boxText);
        }
        EXPECT_EQ(host.solves, c.after == After::Solve ? 1 : 0);
        // Redraw expects one call with updateReadings 0 and RedrawWithReadings one call with 1;
        // every other row expects none.
        const std::vector<int> redraws = c.after == After::Redraw               ? std::vector<int>{0}
                                         : c.after == After::RedrawWithReadings ? std::vector<int>{1}
                                                                                : std::vector<int>{};
        EXPECT_EQ(host.redraws, redraws);
    }
}

// Storing a typed resistance of 0.5 colours the panel's resistance box kRed. The default choice,
// which makes the meter ideal, turns it kBlack, with no panel refresh in between.
TEST_F(ParameterStoreTest, ResistanceColourFollowsWhatWasStored) {
    const int meter = place(Kind::Ammeter);
    refreshSettingsPanel(1, meter);
    g_paramOperation = "修改电流表内阻";
    onParamOkButtonClick(typed("0.5"));
    EXPECT_EQ(g_settingsPanel.resistanceColour, kRed);
    g_paramOperation = "修改电流表内阻";
    onParamOkButtonClick(defaultChoice());
    EXPECT_EQ(g_settingsPanel.resistanceColour, kBlack);
}

// A freshly placed bench keeps its values hidden, so after a metal change the resistance box still
// reads 未知 while the voltage box names the chosen metal.
TEST_F(ParameterStoreTest, MetalChangeOfHiddenBenchKeepsUnknown) {
    const int bench = place(Kind::TestBench);
    refreshSettingsPanel(1, bench);
    g_paramOperation = "修改金属丝类别";
    onParamOkButtonClick(listed(0));
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Resistance), "未知");
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Voltage), "镍铬合金丝");
}

// Changing the wire length moves the bench's two clips, state1 for ∧ and state2 for ∨, and the
// wire points on them. It then recomputes d2 and refreshes the panel.
TEST_F(ParameterStoreTest, LengthMovesTheClipsAndTheirWires) {
    const int bench = place(Kind::TestBench, 0, 0);
    ComponentRecord& b = at(bench);
    b.state1 = 300;
    // With the ∧ clip at 300, clipXFromLength places the ∨ clip for 10 cm at 388.
    b.state2 = clipXFromLength(10, 300);
    wire("电阻测试1∧", "", {{300, 40}, {300, 200}});                      // free end: moves whole
    const int clip = b.state2;                                            // 388
    wire("电阻测试1∨", "电源1∧", {{clip, 40}, {clip, 140}, {clip, 240}}); // stretches
    refreshSettingsPanel(1, bench);

    g_paramOperation = "修改金属丝长度";
    onParamOkButtonClick(typed("50"));
    // 300 + 293 + 29 = 622 passes 525: the ∨ clip stops there and the ∧ clip moves left
    EXPECT_EQ(b.state2, 525);
    // The clips keep their 322 gap for 50 cm (525 - 203), so the ∧ clip moves 97 to the left and
    // the wire with a free end moves 97 with it.
    EXPECT_EQ(b.state1, 203);
    EXPECT_EQ(g_wires.at(1).points, (std::vector<Point>{{203, 40}, {203, 200}}));
    // the end on the clip moves by 137, the middle point by half of it, the far end stays
    EXPECT_EQ(g_wires.at(2).points, (std::vector<Point>{{525, 40}, {clip + 69, 140}, {clip, 240}}));
    // d2 is recomputed from the new length by the same metalWireResistance call the test uses.
    EXPECT_NEAR(b.d2, metalWireResistance(1, 50, 0.5), 1e-12);
    EXPECT_EQ(g_settingsPanel.text(PanelBox::RatedVoltage), "50"); // the panel was refreshed

    g_paramOperation = "修改金属丝长度";
    // 10.9 is accepted: the clips follow the whole 10 cm from the ∧ clip at 203, while d2 uses the
    // full 10.9.
    onParamOkButtonClick(typed("10.9"));
    EXPECT_EQ(b.state1, 203); // whole centimetres place the clips
    EXPECT_EQ(b.state2, clipXFromLength(10, 203));
    EXPECT_NEAR(b.d2, metalWireResistance(1, 10.9, 0.5), 1e-12);

    g_paramOperation = "修改金属丝长度";
    // Length 0 is stored, not refused: the ∨ clip sits 29 right of the ∧ clip, and d2 and d4 drop
    // to zero.
    onParamOkButtonClick(typed("0"));
    EXPECT_EQ(b.state2, 203 + 29);
    EXPECT_EQ(b.d2, 0.0);
    EXPECT_EQ(b.d4, 0.0);
}

// The 修改手绘元件名称 title stores to the board record picked by g_boardSelected, not to g_components. "r
// 2" becomes R2 in both that record and g_boardPanel, and the board is redrawn once. A blank name
// is refused with the dialog left open.
TEST_F(ParameterStoreTest, BoardNameGoesToTheBoardRecord) {
    ComponentRecord r;
    r.kind = Kind::Resistor;
    r.label = "R1";
    g_boardSelected = g_boardComponents.append(r);
    g_paramOperation = "修改手绘元件名称";
    EXPECT_TRUE(onParamOkButtonClick(typed("r 2")).close);
    EXPECT_EQ(g_boardComponents.at(1).label, "R2");
    EXPECT_EQ(g_boardPanel.name, "R2");
    EXPECT_EQ(host.boardRedraws, 1);
    EXPECT_FALSE(onParamOkButtonClick(typed("  ")).close);
    EXPECT_EQ(fake.messages.lastText(), "元件名称不能为空，请重新输入。");
}
