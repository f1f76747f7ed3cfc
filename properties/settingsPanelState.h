#pragma once
// What the settings panel of the main window ("元件设置分组框") and the drawing board's small
// panel show. The core writes this state; the Qt panel copies it into its widgets whenever the
// host is told that it changed, and reads nothing back from them.
#include <array>
#include <string>

// The panel's edit boxes, in the order of their controls.
enum class PanelBox { Name, Category, Voltage, Resistance, Contact, RatedVoltage, RatedCurrent };
inline constexpr int kPanelBoxCount = 7;
// The captions above the five value boxes.
enum class PanelCaption { Voltage, Resistance, Contact, RatedVoltage, RatedCurrent };
inline constexpr int kPanelCaptionCount = 5;
// The picture of "实物问对框": empty at start and after clearing, else a check or question mark.
enum class PanelPicture { None, CheckMark, QuestionMark };

// Object names of the controls, for the Qt panel and the tests.
inline constexpr std::array<const char*, kPanelBoxCount> kPanelBoxNames = {
    "名称编辑框", "类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框", "额压编辑框", "额流编辑框"};
inline constexpr std::array<const char*, kPanelCaptionCount> kPanelCaptionNames = {
    "电压标签", "电阻标签", "触点位标签", "额压标签", "额流标签"};
inline constexpr const char* kDescriptionLabelName = "元件说明标签";
inline constexpr const char* kHiddenValueIconName = "实物问对框";

// The captions as a refresh resets them.
inline constexpr std::array<const char*, kPanelCaptionCount> kDefaultCaptions = {
    "电压(Ⅴ)：", "电阻(Ω)：", "触点位置(%)：", "额定电压(V)：", "额定电流(A)："};

inline constexpr int kBlack = 0;
inline constexpr int kRed = 255;

struct SettingsPanelState {
    std::array<std::string, kPanelBoxCount> texts;
    std::array<bool, kPanelBoxCount> enabled{true, true, true, true, true, true, true};
    std::array<std::string, kPanelCaptionCount> captions{kDefaultCaptions[0], kDefaultCaptions[1],
                                                         kDefaultCaptions[2], kDefaultCaptions[3],
                                                         kDefaultCaptions[4]};
    int resistanceColour = kBlack; // text colour of "电阻值编辑框", 0x00BBGGRR
    std::string description;
    PanelPicture picture = PanelPicture::None;

    std::string& text(PanelBox box) { return texts[static_cast<int>(box)]; }
    const std::string& text(PanelBox box) const { return texts[static_cast<int>(box)]; }
    bool isEnabled(PanelBox box) const { return enabled[static_cast<int>(box)]; }
    void enable(PanelBox box, bool on) { enabled[static_cast<int>(box)] = on; }
    std::string& caption(PanelCaption c) { return captions[static_cast<int>(c)]; }
    const std::string& caption(PanelCaption c) const { return captions[static_cast<int>(c)]; }
    friend bool operator==(const SettingsPanelState&, const SettingsPanelState&) = default;
};

// The drawing board's panel: "类别编辑框", "名称编辑框" and "手绘元说明标签".
struct BoardPanelState {
    std::string category;
    std::string name;
    std::string help;
    friend bool operator==(const BoardPanelState&, const BoardPanelState&) = default;
};

extern SettingsPanelState g_settingsPanel;
extern BoardPanelState g_boardPanel;
// The drawing board's general help text (set by the board window).
extern std::string g_boardHelpText;

// Back to the state of a fresh start: no texts, default captions, no picture, every box enabled.
void resetSettingsPanelState();
