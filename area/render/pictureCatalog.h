#pragma once
// The picture tables of the program and the number of every picture in them. One table per
// family; a picture is asked for by table name and 1-based number (PictureRef of canvas.h).
//
// The renderers only name pictures; resources/ above them makes the pictures and registers the
// tables by name with the platform: loadMainWindowPictures (resources/qt/pictureLoader.h) fills
// the component, dial, icon and cursor tables at start; the multimeter and resistance-box
// windows load their own tables when they open and release them when they close.
#include "model/records.h"

#include <string_view>

// ---- Table names ----
inline constexpr std::string_view kComponentTable = "component";           // the experiment table's apparatus
inline constexpr std::string_view kDialFaceTable = "dialFace";             // enlarged dials 1..3
inline constexpr std::string_view kDialScrewTable = "dialScrew";           // zero-screw frames 1..10
inline constexpr std::string_view kScrewdriverTable = "screwdriver";       // 1 left half, 2 right half
inline constexpr std::string_view kMultimeterFaceTable = "multimeterFace"; // 1
inline constexpr std::string_view kMultimeterSelectorTable = "multimeterSelector"; // positions 1..20
inline constexpr std::string_view kMultimeterScrewTable = "multimeterScrew";       // frames 1..10
inline constexpr std::string_view kResistanceBoxFaceTable = "resistanceBoxFace";   // 1
inline constexpr std::string_view kResistanceBoxKnobTable = "resistanceBoxKnob";   // digit + 1
inline constexpr std::string_view kIconTable = "icon";
inline constexpr std::string_view kCursorTable = "cursor";

// ---- The component table ----
namespace pic {
inline constexpr int kBattery = 1;  // high-energy battery, 1 polarity 0, 2 polarity 1
inline constexpr int kDryCells = 3; // 3 + 2 (n - 1) + polarity, n = 1..4 cells
inline constexpr int kSwitchOpen = 11;
inline constexpr int kSwitchClosed = 12;
inline constexpr int kBindingPost = 13;
inline constexpr int kMotorFirstFrame = 14; // 14..17, fixed: the motor's picture number
inline constexpr int kMotorLastFrame = 17;
inline constexpr int kStorageCells = 18;    // 18 + 2 (n - 1) + polarity, n = 1..3 cells
inline constexpr int kDoubleThrow = 24;     // 24 + state, state 0..3
inline constexpr int kLamp = 28;            // 28 + state: dark, red filament, low, bright, dazzling, burnt
inline constexpr int kTemperatureLamp = 34; // 34 + state, the same six
inline constexpr int kBellStill = 40;
inline constexpr int kBellRinging = 41;
inline constexpr int kResistorIntact = 42;
inline constexpr int kResistorBroken = 43;
inline constexpr int kResistanceBox = 44;
inline constexpr int kRheostat = 45;
inline constexpr int kRheostatSlider = 46; // drawn over the rheostat at its position
inline constexpr int kGalvanometer = 47;
inline constexpr int kAmmeterSingle = 48;
inline constexpr int kAmmeterDouble = 49;
inline constexpr int kVoltmeterSingle = 50;
inline constexpr int kVoltmeterDouble = 51;
inline constexpr int kMultimeter = 52;
inline constexpr int kRedProbe = 53;
inline constexpr int kBlackProbe = 54;
inline constexpr int kDiode = 55;      // 55 + 4 colour + 2 lit + polarity, colour 0 red, 1 yellow, 2 blue
inline constexpr int kTestBench = 67;  // 67 + metal - 1, metal 1..5
inline constexpr int kFirstClip = 72;  // the ∧ clip of the test bench
inline constexpr int kSecondClip = 73; // the ∨ clip
inline constexpr int kFlask = 74;
inline constexpr int kFlaskHeating = 75;
inline constexpr int kThermometerCallout = 76;
inline constexpr int kFire = 77;
inline constexpr int kComponentCount = 77;

// ---- Other tables ----
inline constexpr int kGalvanometerDial = 1; // dialFace
inline constexpr int kAmmeterDial = 2;
inline constexpr int kVoltmeterDial = 3;
inline constexpr int kScrewdriverLeft = 1; // screwdriver: tip on the screw's left half
inline constexpr int kScrewdriverRight = 2;
inline constexpr int kCheckMark = 1; // icon, 12 x 12
inline constexpr int kQuestionMark = 2;
inline constexpr int kBrushCursor = 1; // cursor, 32 x 32
inline constexpr int kEraserCursor = 2;
} // namespace pic

// Hot spots of the cursors (pixels in their 32 x 32 pictures).
inline constexpr int kBrushHotX = 3, kBrushHotY = 28;
inline constexpr int kEraserHotX = 6, kEraserHotY = 26;

// Picture numbers of the component table by kind and state; out-of-range states fall back to
// the nearest sensible picture (a lamp of unknown brightness is dark, an unknown metal nichrome).
int supplyPicture(int variant, int polarity); // 0 for a variant outside 0..7
int lampPicture(int state, bool temperatureLamp);
int diodePicture(int colour, bool lit, int polarity);
int benchPicture(int metal);
int meterPicture(Kind kind); // 0 for a kind that is not a pointer meter
// The main picture of a component in its present state (the motor: its frame); 0 for an
// unknown kind. Sliders, clips, probes, callouts and fire are drawn on top by the renderer.
// The diode is lit while its first state integer is not 0.
int componentPicture(const ComponentRecord& component);
