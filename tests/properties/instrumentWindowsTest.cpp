// The resistance box's knobs, the dial windows' placement and zero screw, and the multimeter
// window's controls.
#include "platform/recordingCanvas.h"
#include "properties/dialWindows.h"
#include "properties/multimeterWindow.h"
#include "properties/resistanceBox.h"
#include "properties/settingsPanel.h"
#include "propertiesFixture.h"

#include <cmath>

namespace {
// A face that records each knob call as text and keeps the last status, so the tests can compare
// exactly what was drawn.
class RecordingFace : public ResistanceBoxFace {
  public:
    std::vector<std::string> calls;
    void clearKnob(int x, int y) override {
        calls.push_back("clear " + std::to_string(x) + "," + std::to_string(y));
    }
    void drawKnob(int digit, int x, int y) override {
        calls.push_back("knob " + std::to_string(digit) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void setStatus(const std::string& text) override { status = text; }
    std::string status;
};
} // namespace

// Each knob is a ring around its centre, with 小数钮 at (165,238), 个位钮 at (331,238), and 十位钮, 百位钮 and
// 千位钮 at (82,74), (248,74) and (416,74). Slot 0 is straight down, and the slots go round through
// right (2), up (5) and left (8).
TEST(ResistanceBoxKnobs, HitTestRingsAndSlots) {
    struct Case {
        int x, y;
        const char* knob;
        int slot;
    } cases[] = {
        {165, 238 + 33, "小数钮", 0},
        {165, 238 + 56, "小数钮", 0}, // both radii included
        {165, 238 + 32, "", -1},
        {165, 238 + 57, "", -1},
        {331, 238 - 40, "个位钮", 5}, // straight up
        {82 + 40, 74, "十位钮", 2},   // straight right
        {248 - 40, 74, "百位钮", 8},  // straight left
        {416 + 30, 74 + 30, "千位钮", 1},
        {416 + 40, 74 - 10, "千位钮", 3},
        {416 + 20, 74 - 35, "千位钮", 4},
        {416 - 20, 74 - 35, "千位钮", 6},
        {416 - 40, 74 - 10, "千位钮", 7},
        {416 - 30, 74 + 30, "千位钮", 9},
        {5, 5, "", -1},
    };
    for (const auto& c : cases) {
        // The outputs are preset to stale values, which shows that a miss still writes an empty
        // name and slot -1.
        std::string knob = "stale";
        int slot = 99;
        hitTestKnob(c.x, c.y, knob, slot);
        EXPECT_EQ(knob, c.knob) << c.x << "," << c.y;
        EXPECT_EQ(slot, c.slot) << c.x << "," << c.y;
    }
}

TEST(ResistanceBoxKnobs, DigitsAndRotation) {
    // The digits run from tenths up to thousands.
    EXPECT_EQ(knobDigitsOf(1234.5), (KnobDigits{5, 4, 3, 2, 1}));
    EXPECT_EQ(knobDigitsOf(0), (KnobDigits{0, 0, 0, 0, 0}));
    // The ten-thousands digit and the hundredths are dropped.
    EXPECT_EQ(knobDigitsOf(12345.67), (KnobDigits{6, 5, 4, 3, 2})); // last four integer digits, first decimal
    EXPECT_DOUBLE_EQ(valueOfKnobDigits({5, 4, 3, 2, 1}), 1234.5);
    // The new digit is the old digit plus the press slot minus the release slot, modulo 10. For
    // example, 9 + 0 - 9 gives 0 and 0 + 9 - 0 gives 9.
    EXPECT_EQ(rotateKnobDigit(4, 0, 1), 3);
    EXPECT_EQ(rotateKnobDigit(4, 1, 0), 5);
    EXPECT_EQ(rotateKnobDigit(9, 0, 9), 0);
    EXPECT_EQ(rotateKnobDigit(0, 9, 0), 9);
}

class ResistanceBoxWindowTest : public PropertiesTest {};

TEST_F(ResistanceBoxWindowTest, TurningAKnobStoresAndSolves) {
    RecordingFace face;
    setResistanceBoxFace(&face);
    const int box = place(Kind::ResistanceBox);
    at(box).d2 = 1234.5;
    // Opening the panel with the box selected is needed before the resistance edit can open the
    // knob window.
    refreshSettingsPanel(1, box);
    onResistanceEditLeftDown();
    // The knobs are drawn from thousands down to tenths, each at its own place on the face.
    EXPECT_EQ(face.calls, (std::vector<std::string>{"knob 1 367,23", "knob 2 199,23", "knob 3 33,23",
                                                    "knob 4 282,186", "knob 5 116,186"}));
    EXPECT_EQ(face.status, "当前阻值为：1234.5Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
    face.calls.clear();

    onResBoxCanvasLeftDown(331, 238 + 40);    // ones knob, slot 0
    onResBoxCanvasLeftUp(331 + 30, 238 + 30); // slot 1
    // Moving the ones digit 4 from slot 0 to slot 1 gives 3, so the value becomes 1233.5.
    EXPECT_DOUBLE_EQ(at(box).d2, 1233.5);
    // Only the turned knob is cleared and drawn again.
    EXPECT_EQ(face.calls, (std::vector<std::string>{"clear 282,186", "knob 3 282,186"}));
    EXPECT_EQ(g_settingsPanel.text(PanelBox::Resistance), "1233.5");
    EXPECT_EQ(host.solves, 1);

    // from one knob to another, to the press slot, or outside: nothing
    onResBoxCanvasLeftDown(331, 238 + 40);
    onResBoxCanvasLeftUp(165, 238 + 40);
    onResBoxCanvasLeftUp(331, 238 + 40);
    onResBoxCanvasLeftUp(0, 0);
    // None of these three releases stores a value or starts a solve.
    EXPECT_EQ(host.solves, 1);

    // the tenths of 9999.9 turned clockwise do not carry
    at(box).d2 = 9999.9;
    refreshSettingsPanel(1, box);
    onResistanceEditLeftDown();
    onResBoxCanvasLeftDown(165, 238 + 40);
    onResBoxCanvasLeftUp(165 - 30, 238 + 30); // slot 9
    // Tenths 9 moved from slot 0 to slot 9 becomes 0, and the ones digit is left as it was.
    EXPECT_DOUBLE_EQ(at(box).d2, 9999.0);
}

TEST_F(ResistanceBoxWindowTest, ATurnForAVanishedBoxStoresNothing) {
    RecordingFace face;
    setResistanceBoxFace(&face);
    refreshSettingsPanel(1, place(Kind::ResistanceBox));
    onResistanceEditLeftDown();
    // The id now names a box that is not placed, so the turn has no box to store into.
    g_resBoxId = "电阻箱9";
    onResBoxCanvasLeftDown(331, 238 + 40);
    onResBoxCanvasLeftUp(331 + 30, 238 + 30);
    EXPECT_EQ(host.solves, 0);
    EXPECT_DOUBLE_EQ(at(1).d2, 10.0);
    // The knobs still show the turn: ones 0 moved from slot 0 to slot 1 becomes 9, giving 19 Ω,
    // while the box itself keeps 10.
    EXPECT_EQ(face.status, "当前阻值为：19Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
    closeResistanceBoxWindow();
    EXPECT_EQ(g_resBoxWindowOpen, 0);
    EXPECT_EQ(g_resBoxId, "");
}

class DialWindowsTest : public PropertiesTest {};

TEST_F(DialWindowsTest, PlacementSideBySideAndCentred) {
    // The frame height difference is taken off the dial window's height, giving 272 - 8.
    g_frameDeltaH = 8;
    showMeterDial("理想电流计1", "G1");
    EXPECT_EQ(g_dialLayout, 1);
    // A single dial window is at x 800 - 228. Two windows stand side by side at 800 - 462 and 800
    // + 6.
    EXPECT_EQ(host.positions[InstrumentWindow::Dial1], (std::pair{800 - 228, 0}));
    EXPECT_EQ(host.heights[InstrumentWindow::Dial1], 272 - 8);
    EXPECT_EQ(host.captions[InstrumentWindow::Dial1], "G1");

    showMeterDial("理想电流表1", "A1");
    EXPECT_EQ(g_dialLayout, 2);
    EXPECT_EQ(host.positions[InstrumentWindow::Dial2], (std::pair{800 - 462, 0}));
    EXPECT_EQ(host.positions[InstrumentWindow::Dial1], (std::pair{800 + 6, 0}));

    // Showing the meter already in window 1 moves that window to the left position. It sets layout
    // 1 and does not draw the dial again.
    showMeterDial("理想电流计1", "G1"); // already shown: to the left, no redraw
    EXPECT_EQ(g_dialLayout, 1);
    EXPECT_EQ(host.positions[InstrumentWindow::Dial1], (std::pair{800 - 462, 0}));
    EXPECT_EQ(host.dialDraws, (std::vector<int>{1, 2}));

    // With both windows in use, a new meter goes into window 2.
    showMeterDial("理想电压表1", "V1"); // a third meter replaces slot 2
    EXPECT_EQ(g_dialWindow2Meter, "理想电压表1");
    EXPECT_EQ(g_dialLayout, 2);

    // Closing window 2 puts window 1 back at the single-window position. Closing window 1 as well
    // also clears its meter name.
    closeDialWindow(2);
    EXPECT_EQ(g_dialLayout, 1);
    EXPECT_EQ(host.positions[InstrumentWindow::Dial1], (std::pair{800 - 228, 0}));
    closeDialWindow(1);
    EXPECT_EQ(g_dialLayout, 0);
    EXPECT_EQ(g_dialWindow1Meter, "");
}

TEST_F(DialWindowsTest, ZeroScrewHoverAndTurns) {
    const int meter = place(Kind::Galvanometer);
    g_manualZeroing = 1;
    showMeterDial("理想电流计1", "G1");
    // With manual zeroing on, the dial window is 350 high.
    EXPECT_EQ(host.heights[InstrumentWindow::Dial1], 350);
    host.dialDraws.clear();

    // Hover 2 means the right half of the screw and hover 1 the left half. The point (221,251),
    // one pixel farther out than this point, is off the screw and gives 0.
    updateDialHover(1, 221, 252); // distance 23: right half
    EXPECT_EQ(g_dialWindow1Hover, 2);
    updateDialHover(1, 222, 253); // same half: no redraw
    updateDialHover(1, 220, 275);
    EXPECT_EQ(g_dialWindow1Hover, 1);
    updateDialHover(1, 221, 251);
    EXPECT_EQ(g_dialWindow1Hover, 0);
    // One draw is made for each change of hover value, and none for the move within the same half.
    EXPECT_EQ(host.dialDraws, (std::vector<int>{1, 1, 1}));

    updateDialHover(1, 215, 275);
    for (int i = 0; i < 10; ++i)
        adjustDialZero(1);
    // After ten left turns the value is 224.8, and another left turn neither changes it nor asks
    // for a redraw.
    EXPECT_NEAR(at(meter).d1, 224.8, 1e-9);
    EXPECT_EQ(at(meter).state2, 1); // one full turn of the screw picture
    const std::size_t redraws = host.redraws.size();
    adjustDialZero(1);
    EXPECT_NEAR(at(meter).d1, 224.8, 1e-9);
    EXPECT_EQ(host.redraws.size(), redraws);

    at(meter).d1 = 225.0;
    at(meter).state2 = 4;
    adjustDialZero(1);
    // A left turn from 225.0 stops at 224.8 and leaves the screw frame at 4.
    EXPECT_DOUBLE_EQ(at(meter).d1, 224.8);
    EXPECT_EQ(at(meter).state2, 4);

    updateDialHover(1, 230, 275);
    adjustDialZero(1);
    // A right turn adds 0.6 and advances the screw frame by one.
    EXPECT_NEAR(at(meter).d1, 225.4, 1e-9);
    EXPECT_EQ(at(meter).state2, 5);

    // With manual zeroing off, the hover is cleared and turns are ignored.
    g_manualZeroing = 0;
    updateDialHover(1, 230, 275);
    EXPECT_EQ(g_dialWindow1Hover, 0);
    adjustDialZero(1);
    EXPECT_NEAR(at(meter).d1, 225.4, 1e-9);
}

class MultimeterWindowTest : public PropertiesTest {
  protected:
    void open() {
        meter = place(Kind::Multimeter);
        showMultimeterWindow();
    }
    // Index of the placed multimeter, set by open().
    int meter = 0;
};

TEST_F(MultimeterWindowTest, ControlCircles) {
    bool upper = false;
    // The out value tells whether the point is in the upper or lower half of the control.
    EXPECT_EQ(multimeterControlAt(210, 476, upper), MultimeterControl::Selector);
    EXPECT_TRUE(upper);
    EXPECT_EQ(multimeterControlAt(335, 371, upper), MultimeterControl::OhmKnob);
    EXPECT_FALSE(upper);
    // The screw reaches 23 pixels to the right of (207,287) but not 24.
    EXPECT_EQ(multimeterControlAt(207 + 23, 287, upper), MultimeterControl::ZeroScrew);
    EXPECT_EQ(multimeterControlAt(207 + 24, 287, upper), MultimeterControl::None);
}

TEST_F(MultimeterWindowTest, SelectorWrapsAndDetunesTheOhmKnob) {
    open();
    EXPECT_EQ(host.captions[InstrumentWindow::Multimeter], "MM1设置面板");
    EXPECT_EQ(host.positions[InstrumentWindow::Multimeter], (std::pair{1300 - 427, 20}));
    // Presses in the lower half step the selector down, and presses in the upper half step it up.
    // Both wrap between 1 and 20, and each press starts a solve.
    onMultimeterCanvasLeftDown(210, 550); // lower half: 1 -> 20
    EXPECT_EQ(at(meter).state1, 20);
    onMultimeterCanvasLeftDown(210, 400); // upper half: 20 -> 1
    EXPECT_EQ(at(meter).state1, 1);
    EXPECT_EQ(host.solves, 2);

    // Each move onto a resistance range draws a new value from between(1,8), which sets the ohm
    // knob's value: 87.0 with 2, and 90.6 with 8.
    fake.random.sequence = {2, 8};
    onMultimeterCanvasLeftDown(210, 400); // onto 2, a resistance range
    EXPECT_NEAR(at(meter).d2, 87.0, 1e-9);
    onMultimeterCanvasLeftDown(210, 400); // 3: a new error
    EXPECT_NEAR(at(meter).d2, 90.6, 1e-9);
    EXPECT_EQ(fake.random.requests.back(), (std::pair{1, 8}));
    EXPECT_EQ(g_multimeterSelectorHover, 1);
    EXPECT_EQ(g_multimeterSelectorUpper, 1);
}

TEST_F(MultimeterWindowTest, KnobAndScrewWrapWithoutSolving) {
    open();
    at(meter).d2 = 96.0;
    g_multimeterWindowOhmKnob = 96.0;
    onMultimeterCanvasLeftDown(335, 360);
    // The upper half adds to the knob value and the lower half takes 0.6 away. Both wrap within 84
    // to 96, so 96 goes up to 84 and 84 goes down to 96.
    EXPECT_DOUBLE_EQ(at(meter).d2, 84.0);
    onMultimeterCanvasLeftDown(335, 380);
    EXPECT_DOUBLE_EQ(at(meter).d2, 96.0);
    onMultimeterCanvasLeftDown(335, 380);
    EXPECT_NEAR(at(meter).d2, 95.4, 1e-9);

    g_multimeterWindowZero = 231.0;
    g_multimeterWindowScrewFrame = 10;
    onMultimeterCanvasLeftDown(207, 280);
    // The screw wraps in the same way: zero 231 goes to 219 with frame 10 going to 1, and back
    // again.
    EXPECT_DOUBLE_EQ(at(meter).d1, 219.0);
    EXPECT_EQ(at(meter).state2, 1);
    onMultimeterCanvasLeftDown(207, 290);
    EXPECT_DOUBLE_EQ(at(meter).d1, 231.0);
    EXPECT_EQ(at(meter).state2, 10);
    EXPECT_EQ(host.solves, 0);
    // Knob and screw presses never solve, and each of the five presses records one redraw.
    EXPECT_EQ(host.redraws, (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(MultimeterWindowTest, HoverDrawsArrowsOncePerHalf) {
    open();
    RecordingCanvas canvas(420, 612);
    // The canvas is a local, so the paint hook is cleared at the end to keep later tests from
    // painting into it.
    setMultimeterFrontCanvas([&](const std::function<void(Canvas&)>& paint) { paint(canvas); });
    const int before = host.multimeterDraws;
    onMultimeterCanvasMouseMove(210, 450);
    onMultimeterCanvasMouseMove(215, 455); // same half: nothing
    EXPECT_EQ(host.multimeterDraws, before + 1);
    onMultimeterCanvasMouseMove(335, 360); // onto the knob
    EXPECT_EQ(host.multimeterDraws, before + 2);
    EXPECT_EQ(g_multimeterSelectorHover, 0);
    EXPECT_EQ(g_multimeterKnobHover, 1);
    onMultimeterCanvasMouseMove(10, 10); // off every control: the arrows are wiped
    EXPECT_EQ(host.multimeterDraws, before + 3);
    onMultimeterCanvasMouseMove(11, 10);
    EXPECT_EQ(host.multimeterDraws, before + 3);
    // The two halves entered, selector and knob, gave two arrows each. Wiping the arrows adds no
    // arc.
    EXPECT_EQ(canvas.callsOf("arc").size(), 4u); // two arrows for each half entered
    setMultimeterFrontCanvas(nullptr);
}
