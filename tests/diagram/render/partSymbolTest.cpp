// Choosing a part's symbol picture and label position, and writing labels with subscripts.
#include "diagram/render/partSymbol.h"

#include "platform/recordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// One chooseSymbol call: the terminal as entered, state1, the class fields, the stub direction,
// the side and the source, with the expected picture and label corner; labelY defaults to 74, 26
// above the centre's y of 100, and two cases expect 72.
struct SymbolCase {
    const char* terminal;
    int state;
    int cls;
    int endFlag;
    int openEndFlag;
    int stubDown;
    const char* side;
    int source;
    int picture;
    int labelX; // label of 4 bytes at centre (200, 100); kNoLabel: none
    int labelY = 74;
};

// Any value far from a label position near (200, 100) would do here; it means the case expects
// s.label false, and its position is not compared.
constexpr int kNoLabel = -999;

} // namespace

TEST(PartSymbol, PictureAndLabelFollowKindStateClassAndEntry) {
    // Standard label: x 200 - 14 = 186. A class-4 double-throw switch entered at ∨ is drawn turned
    // round, so its blade shows on the other side.
    const SymbolCase cases[] = {
        {"电源1∧", 0, 0, 0, 0, 0, "", 1, 1, kNoLabel},   {"电源1∨", 0, 0, 0, 0, 0, "", 1, 2, kNoLabel},
        {"开关1∧", 0, 0, 0, 0, 0, "", 1, 3, 186},        {"开关1∨", 1, 0, 0, 0, 0, "", 1, 4, 186},
        {"开关1∧", 5, 0, 0, 0, 0, "", 1, 0, 186},        {"双掷开关1○", 1, 0, 0, 0, 0, "左", 1, 6, 204},
        {"双掷开关1○", 1, 0, 0, 0, 0, "右", 1, 7, 204},  {"双掷开关1●", 3, 0, 0, 0, 0, "左", 1, 7, 204},
        {"双掷开关1◎", 2, 0, 0, 0, 1, "左", 1, 8, 176},  {"双掷开关1◎", 1, 0, 0, 0, 1, "左", 1, 9, 176},
        {"双掷开关1◎", 1, 0, 0, 0, 1, "", 1, 0, 176},    {"双掷开关1○", 1, 0, 0, 0, 2, "左", 1, 0, kNoLabel},
        {"双掷开关1∧", 3, 1, 0, 0, 0, "", 1, 13, 186},   {"双掷开关1∨", 1, 2, 1, 0, 0, "", 1, 18, 186},
        {"双掷开关1∧", 3, 2, 1, 0, 0, "", 1, 16, 186},   {"双掷开关1∨", 2, 3, 0, 0, 0, "", 1, 22, 186},
        {"双掷开关1∧", 1, 4, 0, 0, 0, "", 1, 7, 204},    {"双掷开关1∨", 1, 5, 0, 1, 0, "", 1, 29, 186},
        {"双掷开关1∧", 1, 4, 1, 0, 0, "", 1, 6, 204},    {"双掷开关1∨", 1, 4, 1, 0, 0, "", 1, 7, 204},
        {"双掷开关1∨", 3, 4, 1, 0, 0, "", 1, 6, 204},    {"双掷开关1∨", 1, 4, 0, 0, 0, "", 1, 6, 204},
        {"双掷开关1∨", 2, 4, 1, 0, 0, "", 1, 5, 204},    {"双掷开关1∧", 0, 4, 1, 0, 0, "", 1, 5, 204},
        {"双掷开关1∧", 3, 5, 0, 1, 0, "", 1, 25, 186},   {"双掷开关1∧", 1, 6, 0, 0, 0, "", 1, 31, 186},
        {"电灯2∨", 0, 0, 0, 0, 0, "", 1, 32, 186},       {"温变电灯1∧", 0, 0, 0, 0, 0, "", 1, 32, 186},
        {"电铃1∧", 0, 0, 0, 0, 0, "", 1, 33, 186},       {"电阻测试1∧", 0, 0, 0, 0, 0, "", 1, 34, 186},
        {"电热烧瓶1∧", 0, 0, 0, 0, 0, "", 1, 34, 186},   {"电阻箱1∧", 0, 0, 0, 0, 0, "", 1, 35, 186},
        {"变阻器1◎", 0, 0, 0, 0, 0, "左", 1, 36, 172},   {"变阻器1◎", 0, 0, 0, 0, 1, "左", 1, 37, 184},
        {"变阻器1∧", 0, 4, 0, 0, 0, "", 1, 36, 172},     {"变阻器1∨", 0, 2, 0, 0, 0, "", 1, 40, 186},
        {"变阻器1∧", 0, 3, 0, 0, 0, "", 1, 41, 186, 72}, {"变阻器1∨", 0, 6, 0, 0, 0, "", 1, 44, 186},
        {"电动机1∧", 0, 0, 0, 0, 0, "", 1, 45, 186},     {"理想电流计1∨", 0, 0, 0, 0, 0, "", 1, 47, 186},
        {"电流表1∧", 0, 0, 0, 0, 0, "", 1, 48, 186},     {"理想电压表1∨", 0, 0, 0, 0, 0, "", 1, 51, 186},
        {"多用表1∧", 9, 0, 0, 0, 0, "", 1, 50, 186},     {"多用表1∨", 1, 0, 0, 0, 0, "", 1, 53, 186},
        {"多用表1∧", 4, 0, 0, 0, 0, "", 1, 54, 186},     {"多用表1∧", 18, 0, 0, 0, 0, "", 1, 48, 186},
        {"多用表1∧", 0, 0, 0, 0, 0, "", 1, 0, 186},      {"二极管1∧", 0, 0, 0, 0, 0, "", 1, 56, 186, 72},
        {"二极管1∨", 0, 0, 0, 0, 0, "", 2, 59, 186},     {"接线柱1∧", 0, 0, 0, 0, 0, "", 1, 0, kNoLabel},
    };
    // Every case uses the same four-byte label "R12x", so only kind, state, class and entry change
    // the expected label position.
    for (const auto& c : cases) {
        ComponentRecord r;
        r.label = "R12x";
        r.state1 = c.state;
        // The class name is left empty; the picture depends on the class number together with its
        // end and open-end flags, as the class-4 cases with different flags show.
        ThreeTerminalClass cls{"", c.cls, c.endFlag, c.openEndFlag};
        SymbolChoice s = chooseSymbol(c.terminal, 200, 100, c.stubDown, c.side, &r, cls, c.source);
        EXPECT_EQ(s.picture, c.picture) << c.terminal << " state " << c.state << " class " << c.cls;
        // The label flag must match whether a position is expected; positions are compared only
        // when both agree, so one mismatch is reported once.
        EXPECT_EQ(s.label, c.labelX != kNoLabel) << c.terminal;
        if (s.label && c.labelX != kNoLabel) {
            EXPECT_EQ(s.labelX, c.labelX) << c.terminal;
            EXPECT_EQ(s.labelY, c.labelY) << c.terminal;
        }
    }
}

// The cases show a trailing number split off as an 8-point text: size 11 letters with the number 3
// pixels lower when large is 1 or 2, size 9 with 2 pixels when it is 0, and a label with no digits
// written whole.
TEST(PartSymbol, LabelsWriteTheirNumberAsASubscript) {
    struct Case {
        const char* label;
        int large;
        // In call order, one tuple per text call: the font size in force, x, y and the string.
        std::vector<std::tuple<int, int, int, std::string>> texts; // size, x, y, text
        int charWidth = 5; // per GBK byte: a face narrower than the fixed pitch
    };
    // The number's x is the larger of a fixed offset and the measured width before it: 灯 at 5 per
    // byte is 10 wide and the number stays at 12, at 7 per byte it is 14 and moves to 14.
    const Case cases[] = {
        {"R12", 1, {{11, 0, 0, "R"}, {8, 10, 3, "12"}}},
        {"L1", 1, {{11, 0, 0, "L"}, {8, 8, 3, "1"}}},
        {"灯1", 0, {{9, 0, 0, "灯"}, {8, 12, 2, "1"}}},
        {"电源", 0, {{9, 0, 0, "电源"}}},
        {"R1", 2, {{11, 0, 0, "R"}, {8, 10, 3, "1"}}},
        // A face wider than the pitch pushes the number clear of the letters.
        {"M1", 1, {{11, 0, 0, "M"}, {8, 13, 3, "1"}}, 13},
        {"灯1", 0, {{9, 0, 0, "灯"}, {8, 14, 2, "1"}}, 7},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        canvas.charWidth = c.charWidth;
        writePartLabel(canvas, c.label, c.large, 0, 0);
        std::vector<std::tuple<int, int, int, std::string>> got;
        // The size follows the latest font call, so each text is paired with the size it was
        // written in; it stays 0 if no font call came first.
        int size = 0;
        for (const auto& call : canvas.calls) {
            if (call.op == "font") size = call.args[0];
            if (call.op == "text") got.emplace_back(size, call.args[0], call.args[1], call.text);
        }
        // ASSERT rather than EXPECT, so the indexed comparisons below never read past either
        // vector.
        ASSERT_EQ(got.size(), c.texts.size()) << c.label;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(std::get<0>(got[i]), std::get<0>(c.texts[i])) << c.label;
            EXPECT_EQ(std::get<1>(got[i]), std::get<1>(c.texts[i])) << c.label;
            EXPECT_EQ(std::get<2>(got[i]), std::get<2>(c.texts[i])) << c.label;
            EXPECT_EQ(std::get<3>(got[i]), std::get<3>(c.texts[i])) << c.label;
        }
    }
}

TEST(PartSymbol, DrawnFromTheBuildsCopyAndCentredOnTheCell) {
    // The multimeter's picture follows the selector of the record handed in, not the live model.
    OneBased<ComponentRecord> parts;
    ComponentRecord meter;
    meter.id = "多用表1";
    meter.label = "多用表";
    meter.state1 = 18;
    parts.append(meter);
    ComponentRecord sw;
    sw.id = "开关1";
    sw.label = "S1ab";
    sw.labelFlag = 1;
    parts.append(sw);
    RecordingCanvas canvas;
    // A symbol is a 34 by 24 picture centred on the point given, so centre (100, 50) gives left 83
    // and top 38; picture 49 comes from state1 18 entered at ∨.
    drawPartSymbol(canvas, "多用表1∨", 100, 50, 0, "", parts);
    drawPartSymbol(canvas, "开关1∧", 200, 100, 0, "", parts);
    auto pictures = canvas.callsOf("picture");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].args, (std::vector<int>{49, 100 - 17, 50 - 12, 34, 24}));
    // Centre (200, 100) gives 200 - 17 = 183 and 100 - 12 = 88.
    EXPECT_EQ(pictures[1].args[1], 183);
    EXPECT_EQ(pictures[1].args[2], 88);
    auto texts = canvas.callsOf("text");
    ASSERT_FALSE(texts.empty());
    // The second-to-last text stands at the standard label corner for centre (200, 100): 200 - 14
    // and 100 - 26.
    EXPECT_EQ(texts[texts.size() - 2].args, (std::vector<int>{186, 74}));
}
