#pragma once
// The resistance-box window's logic: five knobs (tenths, ones, tens, hundreds, thousands of an
// ohm) turned by dragging a digit from one slot to another. The Qt window forwards its events
// here and draws through a ResistanceBoxFace.
#include "model/records.h"

#include <array>
#include <string>

// The canvas "电阻箱画板" and status bar "电阻箱状态条" of the open window.
class ResistanceBoxFace {
  public:
    virtual ~ResistanceBoxFace() = default;
    // Shows the face again in the 100 x 100 square at (x, y).
    virtual void clearKnob(int x, int y) = 0;
    // Draws the knob picture of a digit (0..9) in the 100 x 100 square at (x, y).
    virtual void drawKnob(int digit, int x, int y) = 0;
    virtual void setStatus(const std::string& text) = 0;
};
// The face of the open window, nullptr while it is closed.
void setResistanceBoxFace(ResistanceBoxFace* face);

struct KnobPlace {
    const char* name;
    int centreX, centreY; // hit-test centre
    int pictureX, pictureY;
};
// Table order: 1 tenths, 2 ones, 3 tens, 4 hundreds, 5 thousands.
inline constexpr std::array<KnobPlace, 5> kKnobs = {{{"小数钮", 165, 238, 116, 186},
                                                     {"个位钮", 331, 238, 282, 186},
                                                     {"十位钮", 82, 74, 33, 23},
                                                     {"百位钮", 248, 74, 199, 23},
                                                     {"千位钮", 416, 74, 367, 23}}};

// Digits in table order: tenths, ones, tens, hundreds, thousands.
using KnobDigits = std::array<int, 5>;

// The digits a value shows: its text's first decimal and its last four integer digits.
KnobDigits knobDigitsOf(double value);
// thousands × 1000 + hundreds × 100 + tens × 10 + ones + tenths ÷ 10.
double valueOfKnobDigits(const KnobDigits& digits);
// The knob and slot (0..9, counter-clockwise from straight down) under a point, or "" and -1.
void hitTestKnob(int x, int y, std::string& knob, int& slot);
// The knob's new digit when the digit under the press slot is carried to the release slot.
int rotateKnobDigit(int digit, int pressedSlot, int releasedSlot);

extern int g_resBoxDrawn;               // 0 until the first drawing after the window opened
extern KnobDigits g_resBoxDigits;       // the digits last drawn
extern std::string g_resBoxPressedKnob; // knob under the last press, "" none
extern int g_resBoxPressedSlot;         // slot under the last press, -1 none

// Draws the knobs for a value (all of them the first time, then only those that changed) and
// writes the status bar.
void drawResistanceBox(double value);

void onResistanceBoxWindowCreated();
void onResistanceBoxWindowDestroying();
void onResBoxCanvasLeftDown(int x, int y);
void onResBoxCanvasLeftUp(int x, int y);

// The panel's way in: the selected resistance box is shown in the window (opened when closed),
// captioned "<label>设置面板" and put in the bottom-right corner of the table canvas.
void openResistanceBoxFromPanel();
// A right click on a resistance box of the table: a second click on the box the window shows
// closes it; another box takes the window, captioned "电阻箱设置面板—<label>".
void toggleResistanceBoxWindow(const ComponentRecord& box);
// Puts the window in the bottom-right corner of the experiment canvas.
void placeResistanceBoxWindow();
// Destroys the window when it is open (its destroying handler clears the id).
void closeResistanceBoxWindow();

inline constexpr int kResBoxWindowWidth = 506;
inline constexpr int kResBoxWindowHeight = 380;
