#pragma once
// Where things are on each apparatus picture of the experiment table: the picture and its hit
// box, the terminals with the points where wires end, the label, the needles, the rheostat's
// slider, the test bench's clips, the multimeter's probes and the flask's thermometer. The
// renderer and the hit tests read this one table. Coordinates are pixels from the picture's
// top-left corner (y down) unless a name says otherwise.
#include "model/point.h"
#include "model/records.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TerminalGeometry {
    std::string_view suffix; // what follows the id in the terminal text: "∧", "∨", "左∧", ...
    Point anchor;            // where a wire ends
    int radius = 0;          // a point within this distance of the anchor is on the terminal
    int positive = 0;        // double-range meters: 1 first (low range), 2 second; else 0
    int clip = 0;            // test bench: 1 or 2 when the terminal rides on that clip (x from the clip)
    std::string_view tag;    // letter written beside it while the rheostat labels are shown
    Point tagAt;             // top-left of that letter
};

struct KindGeometry {
    Kind kind;
    int variant = -1;  // power supply variant 0..7; -1 for every other kind
    int polarity = -1; // 0 or 1 for a row of one polarity (diode); -1 for both
    int width = 0;     // picture size; the hit box is x in [0, width], y in [top, height]
    int height = 0;
    int top = 0;
    Point label;                     // top-left of the component's label (drawComponentLabel)
    bool polaritySwapsMarks = false; // supply: with polarity 1 the two marks change places
    std::span<const TerminalGeometry> terminals;
};

// Every row of the table (for checks and tools).
std::span<const KindGeometry> allKindGeometry();
// The row of a kind; the power supply needs its variant 0..7, the diode its polarity.
// nullptr for an unknown kind or a variant outside 0..7.
const KindGeometry* kindGeometry(Kind kind, int variant = -1, int polarity = 0);
// The row that applies to a record (its variant and polarity taken from its state integers).
const KindGeometry* geometryOf(const ComponentRecord& component);

// Whether a canvas point lies in the component's hit box (bounds inclusive, with the program's
// tolerance); unknown kinds and supply variants outside 0..7 are never hit.
bool pictureBoxContains(const ComponentRecord& component, int x, int y);

// A terminal of one component on the canvas.
struct PlacedTerminal {
    std::string text; // id + suffix, the polarity of a supply applied
    Point anchor;     // canvas pixels
    int radius = 0;
    int positive = 0;
};
// The terminals a wire can end on, in table order, anchors in canvas pixels.
std::vector<PlacedTerminal> placedTerminals(const ComponentRecord& component);
// The terminal under a canvas point (the nearest when circles touch), if any.
std::optional<PlacedTerminal> terminalAt(const ComponentRecord& component, int x, int y);

// ---- Pointer meters ----
struct NeedleGeometry {
    double pivotX = 0;
    double pivotY = 0;
    double length = 0;       // pivot to tip
    double hiddenBelowY = 0; // the dial's cover hides the needle below this line
};
// Galvanometer, ammeters and voltmeters on the table (one dial for the five kinds).
inline constexpr NeedleGeometry kSmallMeterNeedle{74.5, 112.0, 86.0, 99.0};
// The needle's zero angle is the record's first double (nominally 230.8°); full scale lies
// kMeterScaleSweepDeg clockwise from it, so the printed scales run from 230.8° to 309.2°.
inline constexpr double kMeterScaleZeroDeg = 230.8;
inline constexpr double kMeterScaleSweepDeg = 78.4;
// The multimeter's printed scales run from its nominal mechanical zero 225° to 315°.
inline constexpr double kMultimeterScaleZeroDeg = 225.0;
inline constexpr double kMultimeterScaleSweepDeg = 90.0;
// Where a needle at an angle (degrees, screen coordinates) shows: from where it leaves the
// cover to its tip, in picture pixels. Nothing shows (false) when the tip is under the cover.
bool visibleNeedle(const NeedleGeometry& needle, double angleDeg, Point& from, Point& to);

// ---- Rheostat ----
struct RheostatSliderGeometry {
    int x0 = 0;           // contact x at 0 % (the 左 end of the coil)
    int x100 = 0;         // contact x at 100 %
    int pictureWidth = 0; // the slider's own picture, drawn centred on the contact x
    int pictureHeight = 0;
    int pictureTop = 0;
    int grabHalfWidth = 0; // the slider is grabbed within this of its contact x, over its picture's height
};
inline constexpr RheostatSliderGeometry kRheostatSlider{30, 180, 26, 40, 2, 13};
// Contact x on the picture for a position in percent (held to 0..100), and back.
int rheostatSliderX(double percent);
double rheostatPercentFromX(int pictureX);
// Whether a canvas point grabs the slider of a rheostat.
bool rheostatSliderContains(const ComponentRecord& rheostat, int x, int y);

// ---- Test bench (the clip x of the record is measured from the bench's left edge) ----
struct BenchClipGeometry {
    int pictureWidth = 0; // both clips; a clip's picture starts at its x
    int pictureHeight = 0;
    int pictureTop = 0;
    int firstContactDx = 0;  // the ∧ clip touches the wire this far right of its x
    int secondContactDx = 0; // the ∨ clip touches the wire at its x
    int wireY = 0;
    int wireLeftX = 0;  // where the wire, and the ruler's 0 cm, begin
    int wireRightX = 0; // the wire's end, the ∨ clip's right limit
    int firstClipMinX = 0;
};
inline constexpr BenchClipGeometry kBenchClips{29, 44, 0, 29, 0, 28, 44, 525, 15};
// Whether a canvas point grabs the first (1) or second (2) clip of a bench; 0 for neither.
int benchClipAt(const ComponentRecord& bench, int x, int y);

// ---- Multimeter and its probes ----
inline constexpr NeedleGeometry kMultimeterNeedle{70.0, 104.0, 74.0, 92.0};
inline constexpr Point kMultimeterSelectorCentre{70, 172};
inline constexpr int kMultimeterSelectorPointer = 26; // length of the pointer drawn on the knob
inline constexpr Point kRedProbeSocket{106, 229};     // where the red lead leaves the meter
inline constexpr Point kBlackProbeSocket{34, 229};
// The probe pictures (100 x 100) are drawn so that the tip falls on the record's tip point:
// picture top-left = tip - tip offset. The lead joins the probe at tip + cable offset.
inline constexpr int kProbePictureSize = 100;
inline constexpr Point kRedProbeTipOffset{4, 96};
inline constexpr Point kBlackProbeTipOffset{96, 96};
inline constexpr Point kRedProbeCable{90, -90};
inline constexpr Point kBlackProbeCable{-90, -90};
// Screen angle in degrees (clockwise from 3 o'clock) of the selector's pointer at position
// 1..20: position 1 points straight up and each step turns 18° clockwise.
double multimeterSelectorAngleDeg(int position);

// ---- Heating flask ----
struct ThermometerScale {
    int columnX = 0; // centre of the liquid column
    int columnWidth = 0;
    int zeroY = 0;   // the 0 °C mark
    int eightyY = 0; // the 80 °C mark
    int baseY = 0;   // the column is drawn from here up to the level
};
inline constexpr ThermometerScale kFlaskThermometer{60, 2, 132, 20, 150};
// The callout (a magnified piece of the thermometer) is drawn at the flask's top-left plus
// this offset while the flask's second state integer is 1: right of the ∨ terminal, so the
// terminal and its wires stay in sight, with a leader from the thermometer's 40 °C mark to the
// callout's pointer.
inline constexpr Point kFlaskCalloutOffset{100, 6};
inline constexpr Point kFlaskCalloutLeaderFrom{64, 76}; // on the flask's thermometer
inline constexpr Point kFlaskCalloutPointer{0, 70};     // the pointer's tip on the callout picture
inline constexpr int kFlaskCalloutWidth = 92;
inline constexpr int kFlaskCalloutHeight = 190;
inline constexpr ThermometerScale kCalloutThermometer{36, 5, 170, 22, 180};
// The heater's resistance is written in this box of the flask's base (a double-click there edits it).
inline constexpr int kFlaskHeaterLeft = 30, kFlaskHeaterTop = 383, kFlaskHeaterRight = 90,
                     kFlaskHeaterBottom = 400;
// y of a temperature on a scale, held to 0..80 °C (a sentinel or NaN reads as 0).
int thermometerLevelY(const ThermometerScale& scale, double temperature);

// ---- Fire of a shorted supply ----
inline constexpr int kFireWidth = 72;
inline constexpr int kFireHeight = 88;
// Canvas top-left of the fire picture over the supply (centred on its hit box).
Point firePosition(const ComponentRecord& supply);

// ---- Enlarged dial windows (front canvas pixels) ----
inline constexpr int kDialFaceWidth = 441;
inline constexpr int kDialFaceHeight = 310;
inline constexpr NeedleGeometry kDialNeedle{220.5, 262.0, 215.0, 222.0};
inline constexpr Point kDialScrewCentre{221, 275};
inline constexpr int kDialScrewFrameSize = 50; // frame drawn centred on the screw
// The screwdriver picture: its tip is at (tipX, tipY) of the picture; the renderer puts the tip
// on the left or right half of the screw, the picture for that half chosen from the table.
inline constexpr int kScrewdriverWidth = 124;
inline constexpr int kScrewdriverHeight = 48;
inline constexpr Point kScrewdriverLeftTip{120, 6}; // picture 1: handle to the lower left
inline constexpr Point kScrewdriverRightTip{4, 6};  // picture 2: handle to the lower right
inline constexpr Point kDialScrewLeftHalf{212, 275};
inline constexpr Point kDialScrewRightHalf{230, 275};

// ---- Multimeter window (face pixels) ----
inline constexpr int kMultimeterFaceWidth = 420;
inline constexpr int kMultimeterFaceHeight = 612;
inline constexpr NeedleGeometry kMultimeterWindowNeedle{209.0, 256.0, 200.0, 218.0};
inline constexpr Point kMultimeterWindowSelectorCentre{210, 477};
inline constexpr int kMultimeterSelectorPictureSize = 186;
inline constexpr int kMultimeterScrewPictureSize = 50;

// ---- Resistance-box window ----
inline constexpr int kResistanceBoxFaceWidth = 500;
inline constexpr int kResistanceBoxFaceHeight = 330;
inline constexpr int kResistanceBoxKnobSize = 100;
inline constexpr Point kResistanceBoxKnobCentre{49, 52}; // the disc's centre in a knob picture
