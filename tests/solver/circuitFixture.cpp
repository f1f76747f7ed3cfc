/*
 * Builds circuits for the solver's tests in the global model. Each test starts and ends on an
 * empty model, with a redraw hook that counts calls. Parts come from the factory, numbered per
 * kind, and wires join terminal texts.
 */
#include "circuitFixture.h"

#include "area/edit/componentFactory.h"
#include "model/kinds.h"

void CircuitTest::SetUp() {
    resetModel();
    setCircuitRedraw([this] {
        ++redraws;
        // Records whether analysis was still marked busy when the solver asked for the redraw.
        busyDuringRedraw = g_analysisBusy;
    });
}

void CircuitTest::TearDown() {
    // The hook captures this, so it is cleared before the fixture goes away.
    setCircuitRedraw({});
    resetModel();
}

std::string CircuitTest::place(Kind kind, const std::function<void(ComponentRecord&)>& adjust) {
    const std::string base = experimentIdBase(kind, true);
    int number = 1;
    // Both id bases of the kind share one count, so a meter made real by realMeter never takes a
    // number already held under the other base.
    for (const auto& c : g_components)
        if (idBase(c.id) == base || idBase(c.id) == experimentIdBase(kind, false)) ++number;
    ComponentRecord record;
    initComponentRecord(kind, g_components, kFactoryTableMode, number, 0, 0, record);
    if (adjust) adjust(record);
    g_components.append(record);
    return record.id;
}

std::string CircuitTest::supply(double volts, double internalOhms) {
    return place(Kind::PowerSupply, [&](ComponentRecord& c) {
        c.state1 = 0;
        c.d1 = volts;
        c.d2 = internalOhms;
    });
}

std::string CircuitTest::resistor(double ohms, Kind kind) {
    return place(kind, [&](ComponentRecord& c) { c.d2 = ohms; });
}

std::string CircuitTest::realMeter(Kind kind, double ohms) {
    return place(kind, [&](ComponentRecord& c) {
        // Keeps the number the factory gave but swaps in the kind's other id base.
        c.id = experimentIdBase(kind, false) + std::to_string(idNumber(c.id));
        c.d2 = ohms;
    });
}

void CircuitTest::wire(const std::string& from, const std::string& to) {
    WireRecord w;
    w.points = {{0, 0}, {10, 10}};
    w.start = from;
    w.end = to;
    g_wires.append(w);
}

void CircuitTest::series(const std::string& supplyId, const std::vector<std::string>& parts) {
    std::string previous = up(supplyId);
    for (const auto& id : parts) {
        wire(previous, up(id));
        previous = down(id);
    }
    wire(previous, down(supplyId));
}

void CircuitTest::across(const std::string& id, const std::string& high, const std::string& low) {
    wire(high, up(id));
    wire(down(id), low);
}

ComponentRecord& CircuitTest::part(const std::string& id) {
    for (auto& c : g_components)
        if (c.id == id) return c;
    // An unknown id fails the test but still returns a shared static record, so the caller can go
    // on without a dangling reference.
    ADD_FAILURE() << "no part " << id;
    static ComponentRecord none;
    return none;
}
