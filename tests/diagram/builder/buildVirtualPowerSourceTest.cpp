/*
 * Checks buildVirtualPowerSource. Each case starts with an empty table and counter 0, and must
 * always end with one record, 拟电源1, with marker "*" and height 1, and with 电源1 renamed to 拟电源1 in
 * the nodes. A plain 开关 wired alone in series with a supply terminal is absorbed. The node it
 * shared with the supply becomes empty, and the supply terminal takes the switch's far end's
 * place. Double-throw switches, and switches in a node of three, stay.
 */
#include "diagram/builder/buildVirtualPowerSource.h"

#include "diagram/builder/builderFixture.h"

namespace {

TEST(BuildVirtualPowerSource, AbsorbsPlainSwitchesWiredDirectlyToTheSupply) {
    struct Case {
        const char* name;
        NodeList in;
        // There are three slots: the far terminal of a switch absorbed on the ∧ side, the supply's
        // ∧ terminal, and the far terminal of one absorbed on the ∨ side. An empty text marks a
        // side with no switch.
        TextList members;
        // This is one plus one per absorbed switch: 2 with a single switch, and 3 with one on each
        // side.
        double width;
        NodeList out;
    };
    const Case cases[] = {
        {"unwired supply", {}, {"", "电源1∧", ""}, 1, {}},
        {"no switch",
         {{"电源1∧", "L∧"}, {"L∨", "电源1∨"}},
         {"", "电源1∧", ""},
         1,
         {{"拟电源1∧", "L∧"}, {"L∨", "拟电源1∨"}}},
        {"switch on the ∧ side",
         {{"电源1∧", "开关1∧"}, {"开关1∨", "L∧"}, {"L∨", "电源1∨"}},
         {"开关1∨", "电源1∧", ""},
         2,
         {{}, {"拟电源1∧", "L∧"}, {"L∨", "拟电源1∨"}}},
        {"switch on the ∨ side",
         {{"电源1∧", "L∧"}, {"L∨", "开关1∧"}, {"开关1∨", "电源1∨"}},
         {"", "电源1∧", "开关1∨"},
         2,
         {{"拟电源1∧", "L∧"}, {"L∨", "拟电源1∨"}, {}}},
        {"switches on both sides",
         {{"开关1∨", "电源1∧"}, {"开关1∧", "L∧"}, {"L∨", "开关2∧"}, {"开关2∨", "电源1∨"}},
         {"开关1∧", "电源1∧", "开关2∨"},
         3,
         {{}, {"拟电源1∧", "L∧"}, {"L∨", "拟电源1∨"}, {}}},
        {"switch across the supply, taken once",
         {{"电源1∧", "开关1∧"}, {"开关1∨", "电源1∨"}},
         {"开关1∨", "电源1∧", ""},
         2,
         {{}, {"拟电源1∧", "拟电源1∨"}}},
        {"a double-throw switch is never absorbed",
         {{"电源1∧", "双掷开关1∧"}, {"双掷开关1∨", "电源1∨"}},
         {"", "电源1∧", ""},
         1,
         {{"拟电源1∧", "双掷开关1∧"}, {"双掷开关1∨", "拟电源1∨"}}},
        {"a switch in a node of three is not in series",
         {{"电源1∧", "开关1∧", "L∧"}, {"开关1∨", "L∨", "电源1∨"}},
         {"", "电源1∧", ""},
         1,
         {{"拟电源1∧", "开关1∧", "L∧"}, {"开关1∨", "L∨", "拟电源1∨"}}},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        VirtualElementTable table;
        int counter = 0;
        buildVirtualPowerSource(nodes, table, counter);
        // ASSERT ends the case before at(1) is read when no record was made.
        ASSERT_EQ(table.count(), 1) << c.name;
        const VirtualElement& v = table.at(1);
        EXPECT_EQ(v.id, "拟电源1") << c.name;
        EXPECT_EQ(v.marker, "*") << c.name;
        EXPECT_EQ(v.members, c.members) << c.name;
        EXPECT_DOUBLE_EQ(v.width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(v.height, 1.0) << c.name;
        EXPECT_EQ(nodes, c.out) << c.name;
        EXPECT_TRUE(tableAndNodesAreSound(nodes, table, counter)) << c.name;
    }
}

} // namespace
