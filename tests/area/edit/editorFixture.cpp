/*
 * Provides the shared setup for editor tests: a host that records window requests, and helpers
 * that build circuits and drive the mouse through the display canvas handlers.
 * `EditorRecordingHost` logs each open, destroy and front request as text, and keeps every caption
 * it is given. It also sets or clears the global open flags that the real window handlers would
 * set. `EditorTest` clears the model, gesture and panel state, installs both hosts and counts
 * solves through the circuit redraw hook; its destructor undoes this in reverse order. `put`,
 * `anchor` and `wire` build circuits, and `press`, `move`, `release` and the composed gestures
 * call the canvas handlers in the order the platform delivers mouse events.
 */
#include "editorFixture.h"
#include "properties/instrumentWindowEvents.h"

#include "area/edit/canvasHandlers.h"
#include "area/edit/componentFactory.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/probes.h"
#include "area/edit/terminalHitTest.h"
#include "area/geometry/componentGeometry.h"
#include "model/kinds.h"
#include "properties/settingsPanelState.h"
#include "solver/analyzeCircuit.h"

void EditorRecordingHost::redrawTable(int updateReadings) {
    // Only redraws without readings are counted, so a redraw that also updates readings leaves
    // `redraws` unchanged.
    if (updateReadings == 0) ++redraws;
}

std::string EditorRecordingHost::name(InstrumentWindow w) {
    return instrumentWindowName(w);
}

void EditorRecordingHost::openWindow(InstrumentWindow w) {
    events.push_back("open " + name(w));
    // The windows' created handlers set their open flags.
    if (w == InstrumentWindow::Dial1) g_dialWindow1Open = 1;
    if (w == InstrumentWindow::Dial2) g_dialWindow2Open = 1;
    if (w == InstrumentWindow::Multimeter) g_multimeterWindowOpen = 1;
    if (w == InstrumentWindow::ResistanceBox) g_resBoxWindowOpen = 1;
}

void EditorRecordingHost::destroyWindow(InstrumentWindow w) {
    events.push_back("destroy " + name(w));
    // The comma operator clears the window's meter along with its open flag under one `if`, so a
    // later open starts with no meter attached.
    if (w == InstrumentWindow::Dial1) g_dialWindow1Open = 0, g_dialWindow1Meter.clear();
    if (w == InstrumentWindow::Dial2) g_dialWindow2Open = 0, g_dialWindow2Meter.clear();
    if (w == InstrumentWindow::Multimeter) g_multimeterWindowOpen = 0;
    // Clears the resistance-box id together with the open flag, in the same way as the dial
    // windows.
    if (w == InstrumentWindow::ResistanceBox) g_resBoxWindowOpen = 0, g_resBoxId.clear();
}

void EditorRecordingHost::bringToFront(InstrumentWindow w) {
    events.push_back("front " + name(w));
}

void EditorRecordingHost::setWindowCaption(InstrumentWindow w, const std::string& caption) {
    // Captions are appended rather than replaced, so the full history is kept and `caption` reads
    // the newest one.
    captions_.emplace_back(w, caption);
}

std::string EditorRecordingHost::caption(InstrumentWindow w) const {
    // Scans from the back so the most recent caption for `w` wins; a window that never got a
    // caption yields an empty string.
    for (auto it = captions_.rbegin(); it != captions_.rend(); ++it)
        if (it->first == w) return it->second;
    return "";
}

EditorTest::EditorTest() {
    // Global state is cleared before the hosts are installed, so each test starts with an empty
    // model and no gesture in progress.
    resetModel();
    resetGestureState();
    forgetRidingTips();
    resetSettingsPanelState();
    setEditorShell({});
    // The previous hosts are kept so the destructor can put them back.
    previousHost_ = installPropertiesHost(&host);
    previousEditorHost_ = installEditorHost(&editorHost_);
    // Each solve the editor triggers calls this hook, so `solves` counts solves and tests compare
    // it before and after a gesture.
    setCircuitRedraw([this] { ++solves; });
}

EditorTest::~EditorTest() {
    // The hook captures `this`, so it is cleared first, before the fixture goes away; the hosts
    // are then restored in the reverse order of installation.
    setCircuitRedraw({});
    installEditorHost(previousEditorHost_);
    installPropertiesHost(previousHost_);
    setEditorShell({});
    resetGestureState();
    forgetRidingTips();
    resetModel();
}

int EditorTest::put(Kind kind, int x, int y) {
    const int slot = kindCounterSlot(kind);
    // A kind with no counter slot always gets number 1. Otherwise the counter is pre-incremented,
    // so a counter at 0 gives number 1 and a second lamp gets 2; this number ends up in the id the
    // terminal texts use.
    const int number = slot < 0 ? 1 : ++g_kindCounters[static_cast<std::size_t>(slot)];
    ComponentRecord record;
    initComponentRecord(kind, g_components, kFactoryTableMode, number, x, y, record);
    const int index = g_components.append(record);
    // The most recently placed multimeter becomes the global multimeter index.
    if (kind == Kind::Multimeter) g_multimeterIndex = index;
    if (kind == Kind::TemperatureLamp) g_temperatureLampPresent = 1;
    return index;
}

Point EditorTest::anchor(const std::string& terminal, int positive) const {
    // The terminal text is reduced to its component id, and then only components with that id are
    // searched. With `positive` at 0 the first terminal with matching text is taken; otherwise its
    // `positive` value must also match, which picks one of a double-range meter's two positive
    // terminals.
    const std::string id = componentNameOfTerminal(terminal);
    for (const auto& c : g_components) {
        if (c.id != id) continue;
        for (const auto& t : placedTerminals(c))
            if (t.text == terminal && (positive == 0 || t.positive == positive)) return t.anchor;
    }
    // A missing terminal is a non-fatal failure, so the test goes on with a default point.
    ADD_FAILURE() << "no terminal " << terminal;
    return {};
}

int EditorTest::wire(const std::string& start, const std::string& end, Point from, Point to) {
    WireRecord w;
    w.start = start;
    w.end = end;
    // The wire gets exactly two points. `anchor` is only called for a non-empty terminal name; an
    // empty name takes the given point instead.
    w.points = {start.empty() ? from : anchor(start), end.empty() ? to : anchor(end)};
    return g_wires.append(w);
}

int EditorTest::wireBetween(const std::string& a, const std::string& b) const {
    // Wire indices are 1-based, and 0 means no wire joins the two terminals in either direction.
    for (int i = 1; i <= g_wires.count(); ++i) {
        const auto& w = g_wires.at(i);
        if ((w.start == a && w.end == b) || (w.start == b && w.end == a)) return i;
    }
    return 0;
}

void EditorTest::press(Point p) {
    onDisplayCanvasLeftDown(p.x, p.y);
}
void EditorTest::move(Point p) {
    onDisplayCanvasMouseMove(p.x, p.y);
}
void EditorTest::release(Point p) {
    onDisplayCanvasLeftUp(p.x, p.y);
}

void EditorTest::click(Point p) {
    press(p);
    release(p);
}

void EditorTest::drag(Point from, Point to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i)
        move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    release(to);
}

void EditorTest::doubleClick(Point p) {
    // As the platform delivers it: press, release, double-click, release.
    click(p);
    // The double-click event comes after the first click's release and is followed by its own
    // release.
    onDisplayCanvasDoubleClick(p.x, p.y);
    release(p);
}

void EditorTest::drawWire(Point from, Point to) {
    // The wire tool works by clicks rather than a drag: the first click starts the wire, the move
    // lays it toward the midpoint, and the second click ends it.
    useTool(Tool::of(ToolType::Wire));
    click(from);
    move({(from.x + to.x) / 2, (from.y + to.y) / 2});
    click(to);
}
