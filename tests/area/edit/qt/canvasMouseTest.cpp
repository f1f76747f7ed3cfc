// The experiment editor on the real main window: tools chosen with their buttons, the mouse
// driven on the canvas "显示画板" at canvas coordinates.
#include "app/componentBox.h"
#include "platform/qt/hintBox.h"
#include "app/qt/mainWindowFixture.h"
#include "app/tableCanvas.h"
#include "area/edit/hitTests.h"
#include "area/edit/terminalHitTest.h"
#include "area/geometry/componentGeometry.h"
#include "area/render/renderArea.h"
#include "support/kindPrinting.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Drives the real main window: kinds and tools are picked through their radio buttons, and every
// gesture is sent to the canvas with QTest at canvas coordinates, so the window's own event
// handling is what gets tested.
class EditorWindow : public MainWindowTest {
  protected:
    QWidget* canvas() const { return window->canvas(); }

    // Only a visible button whose tag maps to the place entry for the kind counts. An ASSERT or
    // FAIL here ends only this helper, not the calling test.
    void chooseKind(Kind kind) {
        for (auto* b : window->componentBox()->findChildren<QRadioButton*>(QStringLiteral("实物父按钮")))
            if (window->componentBox()->entryOfTag(b->property("tag").toInt()) == Tool::place(kind) &&
                b->isVisible()) {
                clickButton(b);
                ASSERT_EQ(g_currentTool, Tool::place(kind));
                return;
            }
        FAIL() << "no button for " << kind;
    }
    // Names other than the wire and delete buttons are expected to leave the select tool active.
    void chooseTool(const char* name) {
        clickButton(child<QRadioButton>(name));
        const std::string_view n = name;
        ASSERT_EQ(g_currentTool, Tool::of(n == "实物_导线"   ? ToolType::Wire
                                          : n == "实物_删除" ? ToolType::Delete
                                                             : ToolType::Select));
    }
    // On the indicator, where a radio button takes clicks.
    static void clickButton(QWidget* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // The large size and the event pass let the layout settle, so canvas coordinates such as (650,
    // 150) fall on the table before any gesture is sent.
    void SetUp() override {
        MainWindowTest::SetUp();
        window->resize(1800, 1000);
        QApplication::processEvents();
    }

    void press(Point p) { QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(p.x, p.y)); }
    void move(Point p) { QTest::mouseMove(canvas(), QPoint(p.x, p.y)); }
    void release(Point p) { QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(p.x, p.y)); }
    void click(Point p) { QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(p.x, p.y)); }
    void doubleClick(Point p) { QTest::mouseDClick(canvas(), Qt::LeftButton, {}, QPoint(p.x, p.y)); }
    void rightClick(Point p) { QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(p.x, p.y)); }
    // Sends four moves at quarter steps with integer division, e.g. from (0, 0) to (100, 40)
    // through (25, 10), (50, 20), (75, 30) and (100, 40), then releases.
    void drag(Point from, Point to) {
        press(from);
        for (int i = 1; i <= 4; ++i)
            move({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
        release(to);
    }

    // The component is found from the terminal's name, then its placed terminals are searched. A
    // nonzero positive also picks among terminals sharing one name, as on the double ammeter. If
    // nothing matches, a failure is recorded and the origin is returned.
    Point anchor(const std::string& terminal, int positive = 0) const {
        const std::string id = componentNameOfTerminal(terminal);
        for (const auto& c : g_components)
            if (c.id == id)
                for (const auto& t : placedTerminals(c))
                    if (t.text == terminal && (positive == 0 || t.positive == positive)) return t.anchor;
        ADD_FAILURE() << "no terminal " << terminal;
        return {};
    }
    // The move between the clicks passes 40 pixels below the midpoint, so the wire gets a point
    // off the straight line between its ends.
    void drawWire(const std::string& from, const std::string& to) {
        chooseTool("实物_导线");
        const Point a = anchor(from), b = anchor(to);
        click(a);
        move({(a.x + b.x) / 2, (a.y + b.y) / 2 + 40});
        click(b);
    }
    // Throws with the id when no part has it, so a misspelt id fails the test instead of returning
    // a bad reference.
    ComponentRecord& part(const char* id) {
        for (auto& c : g_components)
            if (c.id == id) return c;
        throw std::runtime_error(id);
    }
    // Centre of the part's geometry box: top-left plus half its width and height.
    Point body(const char* id) {
        const ComponentRecord& c = part(id);
        return {c.x + geometryOf(c)->width / 2, c.y + geometryOf(c)->height / 2};
    }
    int solvedWireCount() const { return g_wires.count(); }
};

} // namespace

TEST_F(EditorWindow, ACircuitBuiltByMouseLightsItsLampWhenTheSwitchCloses) {
    chooseKind(Kind::PowerSupply);
    click({150, 150});
    chooseKind(Kind::Switch);
    click({400, 150});
    chooseKind(Kind::Lamp);
    click({650, 150});
    ASSERT_EQ(g_components.count(), 3);
    // The wires close a loop through the switch, but it starts open, so the hint reports no
    // circuit until the double click.
    drawWire("电源1∧", "开关1∧");
    drawWire("开关1∨", "电灯1∧");
    drawWire("电灯1∨", "电源1∨");
    ASSERT_EQ(g_wires.count(), 3);
    EXPECT_EQ(window->hintBox()->text(), "提示：电源没有形成回路。");

    chooseTool("实物_选择");
    // A double click with the select tool toggles the switch. Its state1 becomes 1, the solver
    // relights the lamp to state 3, and the switch becomes the part shown in the settings panel.
    doubleClick(body("开关1"));
    EXPECT_EQ(part("开关1").state1, 1);
    EXPECT_EQ(part("电灯1").state1, 3);
    EXPECT_EQ(window->hintBox()->text(), "提示：电路畅通。");
    EXPECT_EQ(child<QLineEdit>("名称编辑框")->text(), QStringLiteral("S1"))
        << "the switch is shown in the panel";
}

TEST_F(EditorWindow, DraggingAComponentTakesItsWiresAndTheDragEndsOnTheToolbar) {
    chooseKind(Kind::PowerSupply);
    click({150, 150});
    chooseKind(Kind::Lamp);
    click({450, 150});
    drawWire("电源1∧", "电灯1∧");
    chooseTool("实物_选择");
    const Point from = body("电灯1");
    press(from);
    move({from.x + 30, from.y + 40});
    move({from.x + 60, from.y + 80});
    // While the lamp is dragged, the wire's last point follows the lamp's ∧ anchor.
    EXPECT_EQ(g_wires.at(1).points.back(), anchor("电灯1∧"));
    const int x = part("电灯1").x;
    // Moving onto the toolbar ends the drag; the later release on the canvas finds no gesture.
    QTest::mouseMove(child<QWidget>("实物工具条"), QPoint(20, 10));
    release({from.x + 200, from.y + 200});
    // The lamp's x is read after the moves, so equality shows the release far off did not move it
    // again.
    EXPECT_EQ(part("电灯1").x, x);
    EXPECT_EQ(g_draggingComponent, 0);
}

// A part dragged past the canvas's right or bottom edge stays within reach: the pointer is held
// to the canvas while it drags, and the canvas grows (the table scrolls) to the part.
TEST_F(EditorWindow, APartDraggedPastTheCanvasEdgeStaysWithinReach) {
    chooseKind(Kind::Lamp);
    click({400, 300});
    chooseTool("实物_选择");
    // Round 0 drags 80 pixels below the bottom edge and round 1 80 pixels past the right edge.
    // Each time the lamp must end wholly inside the canvas and still be the top part under its
    // centre.
    for (int round = 0; round < 2; ++round) {
        const QSize before = canvas()->size();
        const Point beyond = round == 0 ? Point{before.width() / 2, before.height() + 80}
                                        : Point{before.width() + 80, before.height() / 2};
        drag(body("电灯1"), beyond);
        const ComponentRecord& lamp = part("电灯1");
        EXPECT_LE(lamp.x + geometryOf(lamp)->width, canvas()->width());
        EXPECT_LE(lamp.y + geometryOf(lamp)->height, canvas()->height());
        EXPECT_EQ(topComponentAt(body("电灯1").x, body("电灯1").y), 1);
    }
}

// A table laid out in a large window and shown in a small one scrolls to everything it holds.
TEST_F(EditorWindow, TheTableScrollsToPartsBeyondTheWindow) {
    chooseKind(Kind::Lamp);
    click({400, 300});
    // The position is set directly in the model, and renderArea(0) resizes the canvas to it, so
    // the canvas must reach the lamp's far corner and both scroll bars get a range.
    part("电灯1").x = 2400;
    part("电灯1").y = 1500;
    renderArea(0);
    EXPECT_GE(canvas()->width(), 2400 + geometryOf(part("电灯1"))->width);
    EXPECT_GE(canvas()->height(), 1500 + geometryOf(part("电灯1"))->height);
    auto* scroll = child<QScrollArea>("实物滚动区");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontalScrollBar()->maximum() > 0 && scroll->verticalScrollBar()->maximum() > 0);

    // Brought back, the table shrinks to the window again.
    part("电灯1").x = 100;
    part("电灯1").y = 100;
    renderArea(0);
    EXPECT_EQ(canvas()->size(), scroll->viewport()->size());
}

TEST_F(EditorWindow, AWireEndTakenOffATerminalIsDroppedOnAnother) {
    chooseKind(Kind::PowerSupply);
    click({150, 150});
    chooseKind(Kind::Lamp);
    click({450, 150});
    chooseKind(Kind::Resistor);
    click({450, 400});
    drawWire("电源1∧", "电灯1∧");
    chooseTool("实物_选择");
    const Point end = anchor("电灯1∧");
    // A click 2 pixels off the wire's end selects the wire rather than the lamp, which is what
    // lets the next drag take the end.
    click({end.x - 2, end.y + 2});
    ASSERT_EQ(g_selectedWire, 1);
    // Dropping the end on the resistor's ∧ anchor changes both the terminal the wire ends on and
    // its last point.
    drag(end, anchor("电阻1∧"));
    EXPECT_EQ(g_wires.at(1).end, "电阻1∧");
    EXPECT_EQ(g_wires.at(1).points.back(), anchor("电阻1∧"));
}

TEST_F(EditorWindow, TheRheostatSliderChangesTheReadingAtEveryStep) {
    chooseKind(Kind::PowerSupply);
    click({100, 400});
    chooseKind(Kind::DoubleAmmeter);
    click({400, 450});
    chooseKind(Kind::Rheostat);
    click({450, 150});
    drawWire("电源1∧", "理想电流表1∨");
    chooseTool("实物_导线");
    // The double ammeter has two ∧ terminals; positive 2 picks the second for the rheostat side.
    click(anchor("理想电流表1∧", 2));
    click(anchor("变阻器1左∧"));
    drawWire("变阻器1左∨", "电源1∨");
    ASSERT_EQ(g_wires.count(), 3);
    chooseTool("实物_选择");
    const ComponentRecord& r = part("变阻器1");
    // The press lands on the slider at its current position, 20 pixels below the part's top.
    Point at{r.x + rheostatSliderX(r.state1), r.y + 20};
    press(at);
    std::vector<std::string> hints{window->hintBox()->text()};
    // Each 12-pixel step left must change the hint, so the circuit is solved during the drag and
    // not only on release.
    for (int step = 0; step < 3; ++step) {
        at.x -= 12;
        move(at);
        hints.push_back(window->hintBox()->text());
        EXPECT_NE(hints.back(), hints[hints.size() - 2]) << "the reading follows the slider, step " << step;
    }
    release(at);
    EXPECT_LT(part("变阻器1").state1, 50);
}

TEST_F(EditorWindow, MultimeterProbesMeasureAResistor) {
    chooseKind(Kind::Resistor);
    click({200, 450});
    chooseKind(Kind::Multimeter);
    click({600, 200});
    ComponentRecord& meter = part("多用表1");
    meter.state1 = 6; // ×1 ohm range
    chooseTool("实物_选择");
    // A click 40 pixels from each stored probe position picks up that probe, and the click on a
    // resistor terminal attaches it. Each attached probe counts as an entry in g_wires, hence two.
    click({meter.redProbe.x + 40, meter.redProbe.y - 40});
    move({300, 300});
    click(anchor("电阻1∧"));
    click({meter.blackProbe.x - 40, meter.blackProbe.y - 40});
    click(anchor("电阻1∨"));
    EXPECT_NEAR(part("多用表1").resistance, 10.0, 1e-6);
    EXPECT_EQ(g_wires.count(), 2);
}

TEST_F(EditorWindow, RightClicksOpenTheInstrumentWindowsAndDeletingAMeterClosesItsDial) {
    chooseKind(Kind::DoubleAmmeter);
    click({200, 200});
    chooseKind(Kind::Multimeter);
    click({600, 200});
    chooseTool("实物_选择");
    rightClick(body("理想电流表1"));
    rightClick(body("多用表1"));
    QApplication::processEvents();
    QWidget* dial = nullptr;
    QWidget* multimeter = nullptr;
    // The instrument windows are top-level widgets found by object name, after the event pass lets
    // them show.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("MeterDialWindow1")) dial = w;
        if (w->objectName() == QStringLiteral("MultimeterWindow")) multimeter = w;
    }
    ASSERT_NE(dial, nullptr);
    ASSERT_NE(multimeter, nullptr);
    EXPECT_EQ(multimeter->windowTitle(), QStringLiteral("MM1设置面板"));
    EXPECT_EQ(g_dialWindow1Open, 1);

    // Deleting the ammeter closes its dial window and leaves the multimeter as the only part, with
    // its index moved from 2 to 1.
    chooseTool("实物_删除");
    click(body("理想电流表1"));
    QApplication::processEvents();
    EXPECT_EQ(g_dialWindow1Open, 0);
    EXPECT_EQ(g_components.count(), 1);
    EXPECT_EQ(g_multimeterIndex, 1);
}

TEST_F(EditorWindow, TheContactBoxAndTheTimerWork) {
    chooseKind(Kind::Lamp);
    click({200, 200});
    chooseKind(Kind::Motor);
    click({500, 200});
    chooseTool("实物_选择");
    click(body("电灯1"));
    // The click goes to the line edit after the lamp is selected, and it alone sets the lamp's
    // state1 to 5.
    QTest::mouseClick(child<QLineEdit>("触点位编辑框"), Qt::LeftButton);
    EXPECT_EQ(part("电灯1").state1, 5);

    ComponentRecord& motor = part("电动机1"); // as the solver leaves a motor turning fast
    motor.state1 = 1;
    motor.state2 = 1;
    const int frame = motor.pictureNumber;
    // The timer "电机时钟" turns it a frame every 100 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return part("电动机1").pictureNumber != frame; }, 1000));
}
