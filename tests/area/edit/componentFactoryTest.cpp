/*
 * Tests `initComponentRecord` and `takePartNumber`: ids, labels and picture numbers per kind and
 * mode, how label numbers follow existing labels, default values that agree with the geometry and
 * resistance helpers, and how part numbers come from per-family counters. The helper fixes the
 * position at (40, 60) so every record can be checked against it.
 */
#include "area/edit/componentFactory.h"
#include "area/geometry/testBenchGeometry.h"
#include "model/documentLimits.h"
#include "model/kinds.h"

#include "support/kindPrinting.h"

#include <gtest/gtest.h>

namespace {
// Builds one record in table mode with part number 1 by default, against the given existing
// records.
ComponentRecord make(Kind kind, const OneBased<ComponentRecord>& existing, int mode = kFactoryTableMode,
                     int number = 1) {
    ComponentRecord r;
    initComponentRecord(kind, existing, mode, number, 40, 60, r);
    return r;
}
} // namespace

TEST(ComponentFactory, IdsAndLabelsPerKind) {
    OneBased<ComponentRecord> none;
    struct Case {
        Kind kind;
        int mode;
        const char* id;
        const char* label;
        int labelFlag;
        int picture;
    } cases[] = {
        {Kind::PowerSupply, kFactoryTableMode, "电源1", "电源", 0, 0},
        {Kind::DoubleThrow, kFactoryTableMode, "双掷开关1", "S1", 1, 0},
        {Kind::DoubleAmmeter, kFactoryTableMode, "理想电流表1", "A1", 1, 0},
        {Kind::DoubleVoltmeter, kFactoryTableMode, "理想电压表1", "V1", 1, 0},
        {Kind::Galvanometer, kFactoryTableMode, "理想电流计1", "G1", 1, 0},
        {Kind::Motor, kFactoryTableMode, "电动机1", "M1", 1, 14},
        {Kind::Multimeter, kFactoryTableMode, "多用表1", "MM1", 1, 0},
        {Kind::TestBench, kFactoryTableMode, "电阻测试1", "R1", 1, 0},
        {Kind::DoubleThrow, kFactoryBoardMode, "双掷开关1", "S1", 1, 9},
        {Kind::DoubleAmmeter, kFactoryBoardMode, "理想电流表1", "A1", 1, 39},
        {Kind::Diode, kFactoryBoardMode, "二极管1", "D1", 1, 47},
    };
    // In table mode only the motor starts on a nonzero picture; board mode gives these kinds
    // nonzero pictures.
    for (const auto& c : cases) {
        auto r = make(c.kind, none, c.mode);
        EXPECT_EQ(r.id, c.id) << c.kind;
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.label, c.label) << c.kind;
        EXPECT_EQ(r.labelFlag, c.labelFlag) << c.kind;
        EXPECT_EQ(r.pictureNumber, c.picture) << c.kind;
        EXPECT_EQ(r.x, 40);
        EXPECT_EQ(r.y, 60);
    }
    // Every kind a record may carry has defaults and a consistent id base.
    for (Kind kind : kAllKinds) {
        auto r = make(kind, none, kFactoryTableMode, 7);
        EXPECT_EQ(idNumber(r.id), 7) << kind;
        EXPECT_FALSE(r.label.empty()) << kind;
    }
}

TEST(ComponentFactory, LabelNumberFollowsTheLargestOfItsPrefix) {
    OneBased<ComponentRecord> existing;
    // Labels ending in anything but digits ("RX", "R12a") and labels of other prefixes ("MM2" for
    // M) do not count.
    for (const char* label : {"R1", "R7", "RX", "L3", "R12a", "MM2"}) {
        ComponentRecord c;
        c.label = label;
        existing.append(c);
    }
    // R1 and R7 are the numeric R labels, so the next is R8.
    EXPECT_EQ(make(Kind::Resistor, existing).label, "R8");
    EXPECT_EQ(make(Kind::Rheostat, existing).label, "R8"); // prefixes shared by kinds number together
    EXPECT_EQ(make(Kind::Lamp, existing).label, "L4");
    EXPECT_EQ(make(Kind::Motor, existing).label, "M1"); // "MM2" is not an M label
    EXPECT_EQ(make(Kind::Multimeter, existing).label, "MM3");
}

TEST(ComponentFactory, DefaultsMakeAConsistentWorkingCircuit) {
    OneBased<ComponentRecord> none;
    auto supply = make(Kind::PowerSupply, none);
    auto lamp = make(Kind::Lamp, none);
    EXPECT_DOUBLE_EQ(supply.d1, 6.0);
    EXPECT_DOUBLE_EQ(supply.d2, 0.0);
    // 6 V on a 6 V lamp: the brightness band just above three quarters of the rating.
    EXPECT_DOUBLE_EQ(lamp.d4, 6.0);
    EXPECT_GT(lamp.d2, 0.0);

    auto motor = make(Kind::Motor, none);
    // The motor's d2 is derived from its other defaults, as d4 squared over d5.
    EXPECT_DOUBLE_EQ(motor.d2, motor.d4 * motor.d4 / motor.d5);

    auto bench = make(Kind::TestBench, none);
    // The bench's clip x and d2 come from the same helpers the geometry and solver use, and the
    // clip stays within the wire's end.
    EXPECT_EQ(bench.hiddenValues, 1);
    EXPECT_EQ(bench.state2, clipXFromLength(static_cast<int>(bench.d4), bench.state1));
    EXPECT_LE(bench.state2, kBenchWireEndX);
    EXPECT_DOUBLE_EQ(bench.d2, metalWireResistance(static_cast<int>(bench.d1), bench.d4, bench.d3));

    auto meter = make(Kind::DoubleAmmeter, none);
    EXPECT_DOUBLE_EQ(meter.d3, 3.0); // unwired double-range meters show their large range
    EXPECT_EQ(meter.state1, 0);
    EXPECT_EQ(meter.state2, 1);

    auto multimeter = make(Kind::Multimeter, none);
    EXPECT_EQ(multimeter.state1, 1);
    // Both probe tips start at different points.
    EXPECT_NE(multimeter.redProbe, multimeter.blackProbe);
    EXPECT_EQ(make(Kind::Rheostat, none).state1, 50);
    EXPECT_DOUBLE_EQ(make(Kind::HeatingFlask, none).d5, 20.0);
}

TEST(ComponentFactory, NumbersFollowTheCounterAndAtItsTopTakeTheLowestFree) {
    OneBased<ComponentRecord> parts;
    // Each part is made against the parts so far, then given the id under test.
    auto put = [&](Kind kind, const char* id) {
        ComponentRecord r = make(kind, parts);
        r.id = id;
        parts.append(r);
    };
    put(Kind::DoubleAmmeter, "理想电流表1");
    put(Kind::Ammeter, "电流表2"); // the meters of one family share their counter
    // An id number far above the rest, which does not keep the search from the bottom.
    put(Kind::DoubleAmmeter, "电流表99999999");
    put(Kind::Voltmeter, "电压表3"); // another counter
    int counter = 7;
    // Below the top, the counter is bumped and its new value returned: 7 gives 8.
    EXPECT_EQ(takePartNumber(Kind::Ammeter, counter, parts), 8);
    EXPECT_EQ(counter, 8);
    counter = kMaxIdNumber;
    // At the top, the lowest number the ammeter family does not use is taken: 1 and 2 are used,
    // and the voltmeter's 3 belongs to another family.
    EXPECT_EQ(takePartNumber(Kind::Ammeter, counter, parts), 3);
    EXPECT_EQ(counter, kMaxIdNumber) << "the counter stays at the top";
    put(Kind::Ammeter, "理想电流表3");
    // With 3 now used in the family, the double-range ammeter gets 4.
    EXPECT_EQ(takePartNumber(Kind::DoubleAmmeter, counter, parts), 4);
}
