/*
 * Builds the properties test fixture: each test starts and ends with model, settings panel and
 * resistance-box state reset, and a RecordingHost installed for its lifetime. The previous host is
 * restored afterwards. The host logs window opens and destroys and runs the windows' created and
 * destroying handlers. place numbers records from the kind's counter through the component
 * factory; wire appends a wire record.
 */
#include "propertiesFixture.h"
#include "properties/instrumentWindowEvents.h"

#include "model/kinds.h"
#include "properties/dialWindows.h"
#include "properties/multimeterWindow.h"

std::string RecordingHost::name(InstrumentWindow w) {
    return instrumentWindowName(w);
}

// Like the real windows: creation runs the created handler, destruction the destroying one.
void RecordingHost::openWindow(InstrumentWindow w) {
    events.push_back("open " + name(w));
    runInstrumentWindowCreated(w);
}

void RecordingHost::destroyWindow(InstrumentWindow w) {
    events.push_back("destroy " + name(w));
    runInstrumentWindowDestroying(w);
    // A destroyed window loses its height, so windowHeight reports 0 until one is set again.
    heights.erase(w);
}

int RecordingHost::windowWidth(InstrumentWindow w) {
    switch (w) {
    case InstrumentWindow::ResistanceBox:
        return kResBoxWindowWidth;
    case InstrumentWindow::Multimeter:
        return kMultimeterWindowWidth;
    default:
        return kDialWindowWidth;
    }
}

PropertiesTest::PropertiesTest() {
    resetModel();
    resetSettingsPanelState();
    g_resBoxDrawn = 0;
    g_resBoxPressedKnob.clear();
    g_resBoxPressedSlot = -1;
    previous_ = installPropertiesHost(&host);
}

PropertiesTest::~PropertiesTest() {
    installPropertiesHost(previous_);
    setResistanceBoxFace(nullptr);
    resetModel();
    resetSettingsPanelState();
}

int PropertiesTest::place(Kind kind, int x, int y) {
    const int slot = kindCounterSlot(kind);
    // The counter is raised first, so the first component of a kind is number 1.
    const int number = ++g_kindCounters[static_cast<std::size_t>(slot)];
    ComponentRecord record;
    initComponentRecord(kind, g_components, kFactoryTableMode, number, x, y, record);
    const int index = g_components.append(record);
    // place also keeps g_multimeterIndex and g_temperatureLampPresent in step with the new record,
    // as tests reading those globals need.
    if (kind == Kind::Multimeter) g_multimeterIndex = index;
    if (kind == Kind::TemperatureLamp) g_temperatureLampPresent = 1;
    return index;
}

void PropertiesTest::wire(const std::string& start, const std::string& end, std::vector<Point> points) {
    WireRecord w;
    w.start = start;
    w.end = end;
    w.points = std::move(points);
    g_wires.append(w);
}
