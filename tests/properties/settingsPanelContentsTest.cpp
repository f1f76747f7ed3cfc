/*
 * Builds one component record per table row, applies the row's tweak, fills a settings panel from
 * it and compares every box's text and enable state, the five captions, the resistance colour, the
 * hidden-values picture and the start of the description with that row. The panel starts out
 * holding a stale description and caption, so each row also checks that filling overwrites the
 * captions and, where a description is expected, rewrites it. A second test compares one full
 * description verbatim and checks that a fill which writes no description leaves the earlier text
 * in place.
 */
#include "properties/settingsPanelContents.h"

#include "area/edit/componentFactory.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Creates the record through the factory in table mode with fixed arguments, then sets the label
// so every row can expect "X1" in the name box. Setup lambdas run after this, so a row only states
// the fields it changes on top of the factory defaults.
ComponentRecord made(Kind kind) {
    ComponentRecord r;
    initComponentRecord(kind, {}, kFactoryTableMode, 1, 0, 0, r);
    r.label = "X1";
    return r;
}

// Reads the six boxes in the same order as PanelCase::texts and appends '1' for enabled, '0'
// otherwise; a battery with category, voltage, resistance and contact enabled gives "111100". The
// name box is left out because the test checks it separately.
std::string enabledMask(const SettingsPanelState& p) {
    std::string mask;
    for (PanelBox b : {PanelBox::Category, PanelBox::Voltage, PanelBox::Resistance, PanelBox::Contact,
                       PanelBox::RatedVoltage, PanelBox::RatedCurrent})
        mask += p.isEnabled(b) ? '1' : '0';
    return mask;
}

// One row of expectations; wired and temperatureLamp are passed unchanged as the last two
// arguments of fillSettingsPanel.
struct PanelCase {
    const char* name;
    Kind kind;
    // May be null, as in the double-throw and motor rows, in which case the factory record is used
    // as built; the test checks for null before calling it.
    std::function<void(ComponentRecord&)> setup;
    bool wired;
    bool temperatureLamp;
    // category, voltage, resistance, contact, rated voltage, rated current
    std::array<const char*, 6> texts;
    // Compared as a whole string with enabledMask, so its length must stay six and its order must
    // match texts.
    const char* enabled;                 // the same six boxes, '1' enabled
    // Five entries, compared index by index with panel.captions; a null entry is replaced by
    // kDefaultCaptions at the same index.
    std::array<const char*, 5> captions; // nullptr: the default caption
    // Compared with panel.resistanceColour; the rows use only kRed and kBlack.
    int resistanceColour;
    PanelPicture picture;
    // Only a prefix is checked, so a row can name the opening words of a long text; a null here
    // skips the description check entirely.
    const char* descriptionStart; // nullptr: the description is not written
};

// Value-initialised, so all five pointers are null and every caption is expected to be its
// default.
const std::array<const char*, 5> kDefault{};

// clang-format off
const PanelCase kPanelCases[] = {
    {"battery", Kind::PowerSupply, [](ComponentRecord& r) { r.d1 = 9; r.d2 = 0.1; }, false, false,
     {"高能电池", "9", "0.1", "┼", "", ""}, "111100", {nullptr, nullptr, "左侧极性(L)：", nullptr, nullptr}, kRed,
     PanelPicture::CheckMark, "  高能电池电压和内阻可在设置面板中随意设置。"},
    {"battery wired keeps voltage", Kind::PowerSupply, [](ComponentRecord& r) { r.d2 = 1e-8; r.state2 = 1; }, true, false,
     {"高能电池", "6", "0.00000001", "─", "", ""}, "011000", {nullptr, nullptr, "左侧极性(L)：", nullptr, nullptr}, kBlack,
     PanelPicture::CheckMark, nullptr},
    {"battery hidden", Kind::PowerSupply, [](ComponentRecord& r) { r.hiddenValues = 1; r.d2 = 2; }, false, false,
     {"高能电池", "未知", "未知", "┼", "", ""}, "100100", {nullptr, nullptr, "左侧极性(L)：", nullptr, nullptr}, kBlack,
     PanelPicture::QuestionMark, nullptr},
    {"three dry cells", Kind::PowerSupply, [](ComponentRecord& r) { r.state1 = 3; }, false, false,
     {"干电池", "3", "0", "┼", "", ""}, "111100", {"节数(Ν)：", nullptr, "左侧极性(L)：", nullptr, nullptr}, kBlack,
     PanelPicture::CheckMark, "  每节干电池电压为1.5伏"},
    {"dry cells wired", Kind::PowerSupply, [](ComponentRecord& r) { r.state1 = 2; }, true, false,
     {"干电池", "2", "0", "┼", "", ""}, "001000", {"节数(Ν)：", nullptr, "左侧极性(L)：", nullptr, nullptr}, kBlack,
     PanelPicture::CheckMark, nullptr},
    {"storage cells", Kind::PowerSupply, [](ComponentRecord& r) { r.state1 = 7; r.hiddenValues = 1; }, false, false,
     {"蓄电池", "3", "未知", "┼", "", ""}, "110100", {"节数(Ν)：", nullptr, "前方电极(F)：", nullptr, nullptr}, kBlack,
     PanelPicture::QuestionMark, "  每节蓄电池电压为2伏"},
    {"supply variant outside the table", Kind::PowerSupply, [](ComponentRecord& r) { r.state1 = 9; }, true, false,
     {"", "", "", "", "", ""}, "111111", kDefault, kBlack, PanelPicture::CheckMark, nullptr},
    {"switch", Kind::Switch, [](ComponentRecord& r) { r.hiddenValues = 1; }, false, false,
     {"开关", "", "0", "", "", ""}, "000000", kDefault, kBlack, PanelPicture::CheckMark, "  用选择工具双击可改变开关"},
    {"double-throw", Kind::DoubleThrow, nullptr, false, false,
     {"双掷开关", "", "0", "", "", ""}, "000000", kDefault, kBlack, PanelPicture::CheckMark, "  用选择工具双击双掷开关"},
    {"lamp", Kind::Lamp, [](ComponentRecord& r) { r.state1 = 5; }, true, false,
     {"常规电灯", "", "10", "损坏", "6", ""}, "101110", {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, kBlack,
     PanelPicture::CheckMark, "  软件默认常规电灯"},
    {"lamp beside a temperature lamp", Kind::Lamp, [](ComponentRecord& r) { r.hiddenValues = 1; }, false, true,
     {"常规电灯", "", "未知", "正常", "未知", ""}, "000100", {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, kBlack,
     PanelPicture::QuestionMark, nullptr},
    {"temperature lamp", Kind::TemperatureLamp, [](ComponentRecord& r) { r.d5 = 12; }, true, true,
     {"变阻电灯", "", "12", "正常", "6", ""}, "101110", {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, kBlack,
     PanelPicture::CheckMark, "  变阻电灯模拟"},
    {"bell hidden", Kind::Bell, [](ComponentRecord& r) { r.hiddenValues = 1; }, false, false,
     {"内击式直流电铃", "", "未知", "", "未知", ""}, "000000", kDefault, kBlack, PanelPicture::QuestionMark, "  此电铃不分正负极"},
    {"broken resistor", Kind::Resistor, [](ComponentRecord& r) { r.state1 = 1; r.d2 = 47; }, false, false,
     {"教学电阻", "", "47", "损坏", "", ""}, "001100", {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, kBlack,
     PanelPicture::CheckMark, "  教学电阻"},
    {"resistor hidden", Kind::Resistor, [](ComponentRecord& r) { r.hiddenValues = 1; }, false, false,
     {"教学电阻", "", "未知", "未知", "", ""}, "000000", {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, kBlack,
     PanelPicture::QuestionMark, nullptr},
    {"resistance box ignores the flag", Kind::ResistanceBox, [](ComponentRecord& r) { r.hiddenValues = 1; r.d2 = 1234.5; }, false, false,
     {"电阻箱", "", "1234.5", "", "", ""}, "001000", kDefault, kBlack, PanelPicture::CheckMark, "  电阻箱可调阻值范围"},
    {"rheostat", Kind::Rheostat, [](ComponentRecord& r) { r.state1 = 37; }, false, false,
     {"变阻器", "", "20", "37", "", ""}, "001000", kDefault, kBlack, PanelPicture::CheckMark, "  用选择工具拖动变阻器"},
    {"motor", Kind::Motor, nullptr, false, false,
     {"电动机", "", "", "", "6", "3"}, "000011", {nullptr, nullptr, nullptr, nullptr, "额定功率(W)："}, kBlack,
     PanelPicture::CheckMark, "  电动机内电流方向"},
    {"motor hidden", Kind::Motor, [](ComponentRecord& r) { r.hiddenValues = 1; }, false, false,
     {"电动机", "", "", "", "未知", "未知"}, "000000", {nullptr, nullptr, nullptr, nullptr, "额定功率(W)："}, kBlack,
     PanelPicture::QuestionMark, nullptr},
    {"ideal galvanometer", Kind::Galvanometer, nullptr, true, false,
     {"灵敏电流计", "", "≈0", "", "", "0.003"}, "001001", kDefault, kBlack, PanelPicture::CheckMark, "  量程值为电流计"},
    {"galvanometer with resistance", Kind::Galvanometer, [](ComponentRecord& r) { r.d2 = 0.5; }, false, false,
     {"灵敏电流计", "", "0.5", "", "", "0.003"}, "001001", kDefault, kRed, PanelPicture::CheckMark, nullptr},
    {"general ammeter unwired", Kind::Ammeter, [](ComponentRecord& r) { r.d2 = -0.5; }, false, false,
     {"通用电流表", "", "-0.5", "", "", "1"}, "101001", kDefault, kRed, PanelPicture::CheckMark, "  量程值为电流表的额定电流值，通用"},
    {"general ammeter wired", Kind::Ammeter, nullptr, true, false,
     {"通用电流表", "", "≈0", "", "", "1"}, "001001", kDefault, kBlack, PanelPicture::CheckMark, nullptr},
    {"double ammeter on 0.6 A", Kind::DoubleAmmeter, [](ComponentRecord& r) { r.state1 = 1; r.d3 = 0.6; }, true, false,
     {"双量程电流表", "", "≈0", "", "", "0.6"}, "001000", kDefault, kBlack, PanelPicture::CheckMark,
     "  量程值为电流表的额定电流值，当前额定电流为0.6A"},
    {"double ammeter odd state", Kind::DoubleAmmeter, [](ComponentRecord& r) { r.state1 = 4; r.hiddenValues = 1; r.d2 = 2; }, false, false,
     {"双量程电流表", "", "未知", "", "", "3"}, "100000", kDefault, kBlack, PanelPicture::QuestionMark, nullptr},
    {"ideal voltmeter", Kind::Voltmeter, nullptr, false, false,
     {"通用电压表", "", "∞", "", "10", ""}, "101010", kDefault, kBlack, PanelPicture::CheckMark, "  量程值为电压表的额定电压值，通用"},
    {"general voltmeter hidden", Kind::Voltmeter, [](ComponentRecord& r) { r.hiddenValues = 1; }, true, false,
     {"通用电压表", "", "未知", "", "未知", ""}, "000000", kDefault, kBlack, PanelPicture::QuestionMark, nullptr},
    {"double voltmeter", Kind::DoubleVoltmeter, [](ComponentRecord& r) { r.d2 = 15000; }, false, false,
     {"双量程电压表", "", "15000", "", "15", ""}, "101000", kDefault, kRed, PanelPicture::CheckMark,
     "  量程值为电压表的额定电压值，最大额定电压为15V"},
    {"multimeter", Kind::Multimeter, nullptr, false, false,
     {"多用表", "", "", "", "", ""}, "000000", kDefault, kBlack, PanelPicture::CheckMark, "  电流档内阻约等于0"},
    {"blue diode wired", Kind::Diode, [](ComponentRecord& r) { r.d1 = 2; r.state2 = 1; }, true, false,
     {"发光二极管", "蓝色", "", "─", "", ""}, "010000", {"颜色(C)：", nullptr, "左侧极性(L)：", nullptr, nullptr}, kBlack,
     PanelPicture::CheckMark, "  软件只模拟发光二极管"},
    {"diode of unknown colour", Kind::Diode, [](ComponentRecord& r) { r.d1 = 1.5; }, false, false,
     {"发光二极管", "", "", "┼", "", ""}, "010100", {"颜色(C)：", nullptr, "左侧极性(L)：", nullptr, nullptr}, kBlack,
     PanelPicture::CheckMark, nullptr},
    {"binding post", Kind::BindingPost, nullptr, false, false,
     {"接线柱", "", "", "", "", ""}, "000000", kDefault, kBlack, PanelPicture::CheckMark, "  接线柱用于连接导线"},
    {"new test bench is hidden", Kind::TestBench, nullptr, false, false,
     {"电阻测试台", "镍铬合金丝", "未知", "", "50", "0.5"}, "010011", {"金属丝：", nullptr, nullptr, "长度（cm)：", "直径（mm)："},
     kBlack, PanelPicture::QuestionMark, "  电阻测试台用于研究"},
    {"copper test bench shown", Kind::TestBench, [](ComponentRecord& r) { r.hiddenValues = 0; r.d1 = 5; r.d2 = 0.123456789; }, false, false,
     {"电阻测试台", "铜丝", "0.123457", "", "50", "0.5"}, "010011", {"金属丝：", nullptr, nullptr, "长度（cm)：", "直径（mm)："},
     kBlack, PanelPicture::CheckMark, nullptr},
    {"flask", Kind::HeatingFlask, [](ComponentRecord& r) { r.d2 = 2.0000004; r.hiddenValues = 1; }, false, false,
     {"电热烧瓶", "", "2", "", "", ""}, "001000", kDefault, kBlack, PanelPicture::CheckMark, "  电热烧瓶用于探究焦耳定律。"},
};
// clang-format on

} // namespace

// Runs every row against a fresh record and a fresh panel; SCOPED_TRACE adds the row name to any
// failure message.
TEST(SettingsPanelContents, EveryKindAndState) {
    for (const auto& c : kPanelCases) {
        SCOPED_TRACE(c.name);
        ComponentRecord r = made(c.kind);
        if (c.setup) c.setup(r);
        SettingsPanelState panel;
        // Preloading a description and caption 0 shows whether the fill overwrites them: caption 0
        // must end up either the row's caption or the default, never "stale".
        panel.description = "previous";
        panel.captions[0] = "stale";
        fillSettingsPanel(panel, r, c.wired, c.temperatureLamp);

        // The name box is expected to hold the label and to be enabled for every kind, wired or
        // not.
        EXPECT_EQ(panel.text(PanelBox::Name), "X1");
        EXPECT_TRUE(panel.isEnabled(PanelBox::Name));
        const PanelBox boxes[] = {PanelBox::Category, PanelBox::Voltage,      PanelBox::Resistance,
                                  PanelBox::Contact,  PanelBox::RatedVoltage, PanelBox::RatedCurrent};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(panel.text(boxes[i]), c.texts[i]) << "box " << i;
        EXPECT_EQ(enabledMask(panel), c.enabled);
        // Caption i falls back to kDefaultCaptions[i] when the row leaves it null.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(panel.captions[i], c.captions[i] ? c.captions[i] : kDefaultCaptions[i])
                << "caption " << i;
        EXPECT_EQ(panel.resistanceColour, c.resistanceColour);
        EXPECT_EQ(panel.picture, c.picture);
        if (c.descriptionStart) {
            // rfind with start position 0 can only match at the beginning, so a result of 0 means
            // the description starts with the expected prefix; the stream shows the whole text on
            // failure.
            EXPECT_EQ(panel.description.rfind(c.descriptionStart, 0), 0u) << panel.description;
        }
    }
}

// Checks one description in full, since the table only checks prefixes.
TEST(SettingsPanelContents, DescriptionsKeepTheirLineBreaksAndLeadingSpaces) {
    ComponentRecord r = made(Kind::Switch);
    SettingsPanelState panel;
    fillSettingsPanel(panel, r, false, false);
    // The expected text keeps the two leading spaces, the CRLF pair and the space before the
    // parenthesis exactly as written.
    EXPECT_EQ(panel.description,
              "  用选择工具双击可改变开关的开合状态。\r\n (鼠标右击实验区可快速切换到选择工具)");
    // Reuses the same panel. A double-range ammeter with state1 5 must leave the description
    // untouched, unlike the state1 1 row in the table, which writes one.
    r = made(Kind::DoubleAmmeter);
    r.state1 = 5;
    panel.description = "kept";
    fillSettingsPanel(panel, r, false, false);
    EXPECT_EQ(panel.description, "kept");
}
