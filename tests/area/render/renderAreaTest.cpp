/*
 * Checks renderArea by filling the model globals (components, wires, annotations, arrows and
 * display flags), rendering onto the fixture's recording canvases, and reading back the recorded
 * calls. Most tests look at the "picture", "text", "line", "pen", "polygon" and "rectangle" calls,
 * the hints sent and the window captions. kStates drives the check of each kind's picture at its
 * hit-box size. loadEveryPicture makes the table canvas report each component picture as loaded;
 * without it, a picture is drawn as a frame with its number as text. Calling renderArea(1) rather
 * than renderArea(0) also sends the hint and draws the multimeter window.
 */
#include "area/render/renderArea.h"
#include "area/geometry/componentGeometry.h"
#include "area/render/pictureCatalog.h"
#include "area/render/tableLook.h"
#include "renderFixture.h"
#include "support/kindPrinting.h"
#include "text/numeric.h"

#include <algorithm>
#include <cmath>

namespace {
// One row of kStates: a part of this kind with these states and d1, and the picture number, width
// and height its first picture call must carry.
struct StateCase {
    Kind kind;
    int state1;
    int state2;
    double d1;
    // Copied into the part's pictureNumber; only the Motor rows set it, and their expected picture
    // equals it.
    int pictureNumber;
    int picture; // number in the component table
    int width, height;
};

// Every kind in every state it shows: which picture, at the hit-box size.
const StateCase kStates[] = {
    {Kind::PowerSupply, 0, 0, 6, 0, pic::kBattery, 75, 110},
    {Kind::PowerSupply, 0, 1, 6, 0, pic::kBattery + 1, 75, 110},
    {Kind::PowerSupply, 1, 0, 1.5, 0, pic::kDryCells, 72, 34},
    {Kind::PowerSupply, 3, 0, 4.5, 0, pic::kDryCells + 4, 216, 34},
    {Kind::PowerSupply, 4, 1, 6, 0, pic::kDryCells + 7, 288, 34},
    {Kind::PowerSupply, 5, 0, 2, 0, pic::kStorageCells, 150, 200},
    {Kind::PowerSupply, 6, 1, 4, 0, pic::kStorageCells + 3, 171, 200},
    {Kind::PowerSupply, 7, 0, 6, 0, pic::kStorageCells + 4, 200, 200},
    {Kind::Switch, 0, 0, 0, 0, pic::kSwitchOpen, 153, 80},
    {Kind::Switch, 1, 0, 0, 0, pic::kSwitchClosed, 153, 80},
    {Kind::DoubleThrow, 0, 0, 0, 0, pic::kDoubleThrow, 206, 80},
    {Kind::DoubleThrow, 1, 0, 0, 0, pic::kDoubleThrow + 1, 206, 80},
    {Kind::DoubleThrow, 2, 0, 0, 0, pic::kDoubleThrow + 2, 206, 80},
    {Kind::DoubleThrow, 3, 0, 0, 0, pic::kDoubleThrow + 3, 206, 80},
    {Kind::Lamp, 0, 0, 0, 0, pic::kLamp, 153, 113},
    {Kind::Lamp, 1, 0, 0, 0, pic::kLamp + 1, 153, 113},
    {Kind::Lamp, 2, 0, 0, 0, pic::kLamp + 2, 153, 113},
    {Kind::Lamp, 3, 0, 0, 0, pic::kLamp + 3, 153, 113},
    {Kind::Lamp, 4, 0, 0, 0, pic::kLamp + 4, 153, 113},
    {Kind::Lamp, 5, 0, 0, 0, pic::kLamp + 5, 153, 113},
    {Kind::TemperatureLamp, 3, 0, 0, 0, pic::kTemperatureLamp + 3, 153, 113},
    {Kind::TemperatureLamp, 5, 0, 0, 0, pic::kTemperatureLamp + 5, 153, 113},
    {Kind::Bell, 0, 0, 0, 0, pic::kBellStill, 154, 121},
    {Kind::Bell, 1, 0, 0, 0, pic::kBellRinging, 154, 121},
    {Kind::Resistor, 0, 0, 0, 0, pic::kResistorIntact, 150, 45},
    {Kind::Resistor, 1, 0, 0, 0, pic::kResistorBroken, 150, 45},
    {Kind::ResistanceBox, 0, 0, 0, 0, pic::kResistanceBox, 175, 112},
    {Kind::Rheostat, 50, 0, 0, 0, pic::kRheostat, 210, 74},
    {Kind::Motor, 0, 1, 0, 14, 14, 165, 118},
    {Kind::Motor, 1, 2, 0, 17, 17, 165, 118},
    {Kind::Galvanometer, 0, 1, 230.8, 0, pic::kGalvanometer, 149, 180},
    {Kind::Ammeter, 0, 1, 230.8, 0, pic::kAmmeterSingle, 149, 180},
    {Kind::DoubleAmmeter, 1, 1, 230.8, 0, pic::kAmmeterDouble, 149, 180},
    {Kind::Voltmeter, 0, 1, 230.8, 0, pic::kVoltmeterSingle, 149, 180},
    {Kind::DoubleVoltmeter, 2, 1, 230.8, 0, pic::kVoltmeterDouble, 149, 180},
    {Kind::Multimeter, 1, 1, 225, 0, pic::kMultimeter, 140, 251},
    {Kind::Diode, 0, 0, 0, 0, pic::kDiode, 100, 158},
    {Kind::Diode, 1, 0, 1, 0, pic::kDiode + 4 + 2, 100, 158},
    {Kind::Diode, 1, 1, 2, 0, pic::kDiode + 8 + 2 + 1, 100, 158},
    {Kind::BindingPost, 0, 0, 0, 0, pic::kBindingPost, 99, 44},
    {Kind::TestBench, 15, 338, 1, 0, pic::kTestBench, 578, 48},
    {Kind::TestBench, 15, 338, 5, 0, pic::kTestBench + 4, 578, 48},
    {Kind::HeatingFlask, 0, 0, 0, 0, pic::kFlask, 120, 416},
    {Kind::HeatingFlask, 1, 1, 0, 0, pic::kFlaskHeating, 120, 416},
};

// Pretends every picture of the tables is loaded.
void loadEveryPicture(RecordingCanvas& canvas) {
    // Gives the names "component/1" to "component/kComponentCount" a 1×1 size, so the canvas takes
    // every component picture as present and records "picture" calls instead of frames.
    for (int n = 1; n <= pic::kComponentCount; ++n)
        canvas.pictureSizes["component/" + std::to_string(n)] = {1, 1};
}

// Returns the picture numbers (the first argument of each "picture" call) in draw order.
std::vector<int> picturesDrawn(const RecordingCanvas& canvas) {
    std::vector<int> numbers;
    for (const auto& c : canvas.callsOf("picture"))
        numbers.push_back(c.args[0]);
    return numbers;
}
} // namespace

using RenderArea = RenderFixture;

// Each row renders alone at (40, 60), so the first picture call must be that part's body.
TEST_F(RenderArea, DrawsEveryKindInEveryStateAtItsBox) {
    loadEveryPicture(table);
    for (const auto& s : kStates) {
        // Clearing first keeps the earlier rows' parts from being drawn before this one.
        g_components.clear();
        ComponentRecord c = part(s.kind, "X1", 40, 60);
        c.state1 = s.state1;
        c.state2 = s.state2;
        c.d1 = s.d1;
        c.pictureNumber = s.pictureNumber;
        g_components.append(c);
        // g_components is indexed from 1, so 1 points at the only part when it is a multimeter and
        // 0 leaves no multimeter.
        g_multimeterIndex = c.kind == Kind::Multimeter ? 1 : 0;
        renderArea(0);
        auto pictures = table.callsOf("picture");
        ASSERT_FALSE(pictures.empty()) << s.kind << " " << s.state1;
        // The expected args are the picture number, the part's x and y, then the box width and
        // height.
        EXPECT_EQ(pictures[0].args, (std::vector<int>{s.picture, 40, 60, s.width, s.height}))
            << s.kind << " " << s.state1;
        EXPECT_EQ(pictures[0].text, "component");
    }
}

// Checks that each part's extra pictures (slider, clips, probes) come right after its body, in
// append order.
TEST_F(RenderArea, PartsDrawnOverTheirPictures) {
    loadEveryPicture(table);
    ComponentRecord rheostat = part(Kind::Rheostat, "变阻器1", 0, 0);
    rheostat.state1 = 0;
    ComponentRecord bench = part(Kind::TestBench, "电阻测试1", 0, 200);
    bench.state1 = 15;
    bench.state2 = 338;
    ComponentRecord flask = part(Kind::HeatingFlask, "电热烧瓶1", 600, 0);
    flask.d2 = 12.5;
    ComponentRecord meter = part(Kind::Multimeter, "多用表1", 800, 0);
    meter.state1 = 1;
    meter.redProbe = {900, 400};
    meter.blackProbe = {820, 400};
    for (const auto& c : {rheostat, bench, flask, meter})
        g_components.append(c);
    // The meter is the fourth part appended, and g_components is indexed from 1.
    g_multimeterIndex = 4;
    renderArea(0);
    EXPECT_EQ(picturesDrawn(table), (std::vector<int>{pic::kRheostat, pic::kRheostatSlider, pic::kTestBench,
                                                      pic::kFirstClip, pic::kSecondClip, pic::kFlask,
                                                      pic::kMultimeter, pic::kBlackProbe, pic::kRedProbe}));
    auto pictures = table.callsOf("picture");
    // The slider's centre x, its left edge plus half its width, is 30 when the rheostat sits at x
    // 0 and its setting is 0.
    EXPECT_EQ(pictures[1].args[1] + pictures[1].args[3] / 2, 30); // the slider centred on 0 %
    // The bench's state1 (15) and state2 (338) become the x of the first and second clip.
    EXPECT_EQ(pictures[3].args[1], 15);                           // clips at their x on the bench
    EXPECT_EQ(pictures[4].args[1], 338);
    // The red probe picture sits so that its left plus 4 is the probe's x (900) and its top plus
    // 96 is the probe's y (400).
    EXPECT_EQ(pictures[8].args[1] + 4, 900); // the red probe's tip on its tip point
    EXPECT_EQ(pictures[8].args[2] + 96, 400);

    // the heater's resistance is written on the plaque of the base, where a double-click edits it
    auto texts = table.callsOf("text");
    // The flask's d2 of 12.5 is written as "12.5Ω".
    auto heater =
        std::find_if(texts.begin(), texts.end(), [](const CanvasCall& t) { return t.text == "12.5Ω"; });
    ASSERT_NE(heater, texts.end());
    // The text must start between x 630 and 690 and sit between y 373 and 400, measured from the
    // flask at (600, 0).
    EXPECT_GE(heater->args[0], 600 + 30);
    EXPECT_LE(heater->args[0], 600 + 90);
    EXPECT_GE(heater->args[1], 383 - 10);
    EXPECT_LE(heater->args[1], 400);

    // at(3) is the flask, the third part appended; state2 of 1 makes the callout picture appear.
    g_components.at(3).state2 = 1; // the flask's callout shows
    renderArea(0);
    pictures = table.callsOf("picture");
    auto callout = std::find_if(pictures.begin(), pictures.end(),
                                [](const CanvasCall& p) { return p.args[0] == pic::kThermometerCallout; });
    ASSERT_NE(callout, pictures.end());
    // it leaves the flask's terminals, and the wires ending on them, in sight
    const int left = callout->args[1], top = callout->args[2];
    const int right = left + callout->args[3], bottom = top + callout->args[4];
    // Each terminal's circle, its anchor plus or minus its radius, must lie wholly left of, right
    // of, above or below the callout's rectangle.
    for (const auto& t : placedTerminals(g_components.at(3)))
        EXPECT_TRUE(t.anchor.x + t.radius < left || t.anchor.x - t.radius > right ||
                    t.anchor.y + t.radius < top || t.anchor.y - t.radius > bottom)
            << t.text;
}

// The letters follow g_showRheostatLabels, which starts on after resetModel: one of each letter,
// then none once it is 0.
TEST_F(RenderArea, RheostatLettersFollowTheSetting) {
    g_components.append(part(Kind::Rheostat, "变阻器1", 100, 100));
    renderArea(0);
    for (const char* letter : {"A", "B", "C", "D"})
        EXPECT_EQ(withText(table, "text", letter).size(), 1u) << letter;
    g_showRheostatLabels = 0;
    renderArea(0);
    EXPECT_TRUE(withText(table, "text", "A").empty());
}

// No pictures are loaded here, so the switch is drawn as a rectangle plus the text "component N"
// in place of its picture.
TEST_F(RenderArea, AMissingPictureShowsAFrameWithItsNumber) {
    g_components.append(part(Kind::Switch, "开关1", 10, 20));
    renderArea(0);
    EXPECT_TRUE(table.callsOf("picture").empty());
    EXPECT_EQ(withText(table, "text", "component " + std::to_string(pic::kSwitchOpen)).size(), 1u);
    auto frames = table.callsOf("rectangle");
    ASSERT_FALSE(frames.empty());
    // The frame is at the part's (10, 20) and measures 162 by 99, not the 153 by 80 box listed in
    // kStates.
    EXPECT_EQ(frames[0].args, (std::vector<int>{10, 20, 162, 99}));
}

// A state1 of 8 lies past the supply variants in kStates (0 to 7); with the label also cleared,
// nothing but the clear is recorded.
TEST_F(RenderArea, UnknownSupplyVariantsDrawNothing) {
    ComponentRecord supply = part(Kind::PowerSupply, "电源1");
    supply.state1 = 8;
    supply.label.clear();
    g_components.append(supply);
    renderArea(0);
    EXPECT_EQ(table.calls.size(), 1u) << table.dump(); // the clear
}

// Only the case with both g_shortCircuit and g_showShortFire at 1 must draw the fire picture
// exactly once.
TEST_F(RenderArea, FireOnlyWhenShortedAndEnabled) {
    loadEveryPicture(table);
    g_components.append(part(Kind::PowerSupply, "电源1"));
    struct Case {
        int shorted, enabled;
        bool fire;
    };
    for (Case c : {Case{0, 1, false}, Case{1, 0, false}, Case{1, 1, true}}) {
        g_shortCircuit = c.shorted;
        g_showShortFire = c.enabled;
        renderArea(0);
        auto drawn = picturesDrawn(table);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), pic::kFire), c.fire ? 1 : 0)
            << c.shorted << c.enabled;
    }
}

// A hint is sent only by renderArea(1), and only once g_wires holds a wire.
TEST_F(RenderArea, HintOnlyWithReadingsAndWhileSomeWireExists) {
    g_circuitStatus = "提示：电路畅通。";
    ComponentRecord ammeter = part(Kind::DoubleAmmeter, "理想电流表1");
    ammeter.label = "A1";
    ammeter.current = 0.6;
    g_components.append(ammeter);
    renderArea(1);
    EXPECT_TRUE(hints.empty()); // no wire: the hint box keeps its text

    // Any wire will do; after it, renderArea(0) still sends no hint, and renderArea(1) joins the
    // status text and the label's reading "A1示数：0.6A" with two spaces.
    g_wires.append(wire("电源1∧", "理想电流表1∧"));
    renderArea(0);
    EXPECT_TRUE(hints.empty());
    renderArea(1);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], "提示：电路畅通。  A1示数：0.6A");
    EXPECT_EQ(g_lastHint, hints[0]);

    // With hints hidden, the box gets the fixed restore message, while g_lastHint keeps the full
    // hint.
    g_hideCircuitHints = 1;
    renderArea(1);
    EXPECT_EQ(hints.back(), "已隐藏电路提示，双击提示栏恢复显示。");
    EXPECT_EQ(g_lastHint, hints[0]); // kept whole for when hints are shown again
}

// With d4 at 15, a voltage of 7.5 is half scale and 15 is full scale; the needle is the only line
// drawn.
TEST_F(RenderArea, MeterNeedlesFollowTheirReadings) {
    ComponentRecord v = part(Kind::DoubleVoltmeter, "理想电压表1", 0, 0);
    v.d1 = 230.8;
    v.d4 = 15;
    v.voltage = 7.5;
    g_components.append(v);
    renderArea(0);
    auto lines = table.callsOf("line");
    ASSERT_EQ(lines.size(), 1u);
    // Half scale points straight up from the pivot.
    EXPECT_EQ(lines[0].args[0], lines[0].args[2]);
    EXPECT_LT(lines[0].args[3], lines[0].args[1]);
    g_components.at(1).voltage = 15;
    renderArea(0);
    auto full = table.callsOf("line")[0].args;
    EXPECT_GT(full[2], lines[0].args[2]); // full scale leans right
}

// at(1) is the multimeter and at(2) the galvanometer; only dial window 2 is open, and it shows the
// galvanometer.
TEST_F(RenderArea, MultimeterAngleStoredAndWindowsRedrawn) {
    ComponentRecord m = part(Kind::Multimeter, "多用表1", 0, 0);
    m.label = "MM1";
    m.state1 = 15; // 10 V
    m.d1 = 225;
    m.d2 = 90;
    m.voltage = 10;
    m.redProbe = {200, 300};
    m.blackProbe = {100, 300};
    g_components.append(m);
    g_multimeterIndex = 1;
    ComponentRecord g = part(Kind::Galvanometer, "理想电流计1");
    g.d1 = 230.8;
    g.d3 = 0.003;
    g_components.append(g);
    g_dialWindow2Open = 1;
    g_dialWindow2Meter = "理想电流计1";
    g_multimeterWindowOpen = 1;

    renderArea(0);
    // The multimeter's needle angle of 315 degrees, in radians, is stored in d5 by renderArea(0).
    EXPECT_NEAR(g_components.at(1).d5, 315 * kDegToRad, 1e-12);
    // Dial window 1 is closed, so its canvas stays empty.
    EXPECT_TRUE(dial[0].calls.empty());
    EXPECT_FALSE(dial[1].calls.empty());    // every redraw redraws the open dials
    EXPECT_TRUE(meterWindow.calls.empty()); // the multimeter window only with readings
    EXPECT_EQ(dialCaption[1], g_components.at(2).label);
    g_components.at(2).label = "GX"; // renamed: its window follows
    renderArea(0);
    EXPECT_EQ(dialCaption[1], "GX");

    // renderArea(1) draws the multimeter window and sets its caption to the label followed by
    // "设置面板".
    renderArea(1);
    EXPECT_EQ(caption, "MM1设置面板");
    auto needle = meterWindow.callsOf("line");
    ASSERT_EQ(needle.size(), 1u);
    double a = 315 * kDegToRad;
    // With a = 315 degrees, tan a = -1, so the start is (209 + 38, 218) = (247, 218). cos a ≈
    // 0.7071 and sin a ≈ -0.7071, so the end is (209 + 141, 256 - 141) = (350, 115).
    EXPECT_EQ(needle[0].args, (std::vector<int>{static_cast<int>(std::lround(209 - 38 / std::tan(a))), 218,
                                                209 + static_cast<int>(std::lround(200 * std::cos(a))),
                                                256 + static_cast<int>(std::lround(200 * std::sin(a)))}));
    // The last pen set in the window must have first argument 255 and width 1.
    auto pen = meterWindow.callsOf("pen").back();
    EXPECT_EQ(pen.args[0], 255);
    EXPECT_EQ(pen.args[1], 1);
}

// Face 1, screw frame 7 and selector frame 12 are the only pictures given sizes, so exactly these
// three are drawn, each at its loaded size.
TEST_F(RenderArea, MultimeterWindowPicturesAtTheirPlaces) {
    ComponentRecord m = part(Kind::Multimeter, "多用表1", 0, 0);
    m.d1 = 225;
    g_components.append(m);
    g_multimeterIndex = 1;
    g_multimeterWindowSelector = 12;
    g_multimeterWindowScrewFrame = 7;
    meterWindow.pictureSizes = {{"multimeterFace/1", {420, 612}},
                                {"multimeterScrew/7", {50, 50}},
                                {"multimeterSelector/12", {186, 186}}};
    g_multimeterWindowOpen = 1;
    renderArea(1);
    auto pictures = meterWindow.callsOf("picture");
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].args, (std::vector<int>{1, 0, 0, 420, 612}));
    // The screw is drawn at (182, 262) and the selector at (117, 384).
    EXPECT_EQ(pictures[1].args, (std::vector<int>{7, 182, 262, 50, 50}));
    EXPECT_EQ(pictures[2].args, (std::vector<int>{12, 117, 384, 186, 186}));
}

// The dial canvas has no picture sizes, so each picture appears as its placeholder text: face,
// screw frame and screwdriver numbers.
TEST_F(RenderArea, DialShowsScrewAndScrewdriverOnlyWithManualZeroing) {
    ComponentRecord a = part(Kind::DoubleAmmeter, "理想电流表1");
    a.state2 = 4;
    a.d1 = 230.8;
    a.d3 = 3;
    g_components.append(a);
    g_dialWindow1Open = 1;
    g_dialWindow1Meter = "理想电流表1";
    // The screwdriver's number follows g_dialWindow1Hover: 2 shows "screwdriver 2", and 0 shows no
    // screwdriver.
    g_dialWindow1Hover = 2;
    renderArea(0);
    EXPECT_EQ(withText(dial[0], "text", "dialFace 2").size(), 1u);
    EXPECT_TRUE(withText(dial[0], "text", "dialScrew 4").empty());
    EXPECT_TRUE(withText(dial[0], "text", "screwdriver 2").empty());
    // Screw and screwdriver appear only while g_manualZeroing is 1.
    g_manualZeroing = 1;
    renderArea(0);
    EXPECT_EQ(withText(dial[0], "text", "dialScrew 4").size(), 1u);
    EXPECT_EQ(withText(dial[0], "text", "screwdriver 2").size(), 1u);
    g_dialWindow1Hover = 0;
    renderArea(0);
    EXPECT_TRUE(withText(dial[0], "text", "screwdriver 2").empty());
}

TEST_F(RenderArea, WiresProbesAnnotationsAndArrowsInTheirStyle) {
    g_wireThickness = 3;
    // A wire with an empty end and three points gives two segments, drawn in its own colour at
    // g_wireThickness.
    WireRecord w = wire("电阻1∧", "", {{10, 10}, {50, 10}, {50, 60}});
    w.colour = 0x00FF00;
    g_wires.append(w);
    g_wires.append(wire("多用表1∧", "电阻1∨", {})); // a probe lead has no points of its own
    AnnotationRecord note;
    note.x = 300;
    note.y = 40;
    note.lineHeight = 20;
    note.colour = 255;
    // The note is split at CRLF; each line is drawn at x 300, the second lineHeight (20) below the
    // first.
    note.text = "串联\r\n电路";
    g_annotations.append(note);
    ArrowRecord arrow;
    arrow.tailX = 5;
    arrow.tailY = 5;
    arrow.dx = 40;
    g_arrows.append(arrow);
    renderArea(0);
    auto lines = table.callsOf("line");
    ASSERT_EQ(lines.size(), 3u); // the wire segment by segment, the arrow's shaft; the probe lead draws none
    EXPECT_EQ(lines[0].args, (std::vector<int>{10, 10, 50, 10}));
    EXPECT_EQ(lines[1].args, (std::vector<int>{50, 10, 50, 60}));
    EXPECT_EQ(withText(table, "text", "串联")[0].args, (std::vector<int>{300, 40}));
    EXPECT_EQ(withText(table, "text", "电路")[0].args, (std::vector<int>{300, 60}));
    EXPECT_EQ(table.callsOf("polygon").size(), 1u); // the arrow head

    std::string dump = table.dump();
    // 65280 is 0x00FF00; the pen with that colour and width 3 must be set just before the wire's
    // first segment.
    EXPECT_NE(dump.find("pen 65280 3 0\nline 10 10 50 10"), std::string::npos) << dump;
}

// A wire and an arrow being drawn show together: the wire uses g_currentColour at width 2, and the
// arrow runs from the press point to (160, 100).
TEST_F(RenderArea, WireAndArrowInProgress) {
    g_drawingWire = 1;
    g_currentColour = 0xFF0000;
    g_wireInProgressPoints = {{1, 2}, {3, 4}};
    g_drawingArrow = 1;
    g_pressX = 100;
    g_pressY = 100;
    g_arrowEndX = 160;
    g_arrowEndY = 100;
    renderArea(0);
    std::string dump = table.dump();
    // 16711680 is 0xFF0000, g_currentColour.
    EXPECT_NE(dump.find("pen 16711680 2 0\nline 1 2 3 4"), std::string::npos) << dump;
    ASSERT_EQ(table.callsOf("polygon").size(), 1u);
    // The arrow head's first argument is the arrow end's x.
    EXPECT_EQ(table.callsOf("polygon")[0].args[0], 160);
}
