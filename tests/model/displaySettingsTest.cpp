/*
 * Tests how display settings move between the fake settings store and the model's globals. Covered
 * are the defaults when nothing is stored, the parsing and range limits of stored text, immediate
 * writes on every change, and a failed write that still changes the global. Each test begins and
 * ends with resetModel, and the store lives in the fixture's FakeServices.
 */
#include "model/displaySettings.h"
#include "model/globals.h"
#include "support/fakeServices.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The field order follows current(), so every expected value below reads zeroing, thickness,
// labels, fire, hints, arrow type, blade, shaft.
struct Globals {
    int zeroing, thickness, labels, fire, hideHints, type, blade, shaft;
    bool operator==(const Globals&) const = default;
};
Globals current() {
    return {g_manualZeroing,    g_wireThickness, g_showRheostatLabels, g_showShortFire,
            g_hideCircuitHints, g_arrowType,     g_arrowBlade,         g_arrowShaft};
}

class DisplaySettings : public ::testing::Test {
  protected:
    void SetUp() override { resetModel(); }
    void TearDown() override { resetModel(); }
    FakeServices fake;
};

} // namespace

TEST_F(DisplaySettings, AnEmptyStoreGivesTheDefaults) {
    // These non-default values can only become the defaults if readDisplaySettings overwrites
    // them.
    g_wireThickness = 4;
    g_showShortFire = 0;
    g_arrowShaft = 9;
    readDisplaySettings();
    EXPECT_EQ(current(), (Globals{0, 2, 1, 1, 0, 0, 15, 3}));
}

TEST_F(DisplaySettings, StoredValuesAreReadWithinTheirRanges) {
    struct Case {
        std::map<std::string, std::string, std::less<>> stored;
        Globals expected;
    };
    const Case cases[] = {
        {{{"V5.5SDTL", "Z"},
          {"V5.5DXCX", "3"},
          {"V5.5XSBZQBS", ""},
          {"V5.5XSDLHY", ""},
          {"V5.5YCDLTS", "Z"},
          {"SWJLX", "1"},
          {"SWJRC", "30"},
          {"SWJBC", "12"}},
         {1, 3, 0, 0, 1, 1, 30, 12}},
        // Any text but the empty one is on; numbers are truncated; full-width digits count.
        {{{"V5.5SDTL", "yes"}, {"V5.5DXCX", "3.9"}, {"SWJRC", "２０"}, {"SWJBC", "7"}},
         {1, 3, 1, 1, 0, 0, 20, 7}},
        // Out of range or no number: the default.
        {{{"V5.5DXCX", "5"}, {"SWJLX", "2"}, {"SWJRC", "9"}, {"SWJBC", "0"}}, {0, 2, 1, 1, 0, 0, 15, 3}},
        {{{"V5.5DXCX", "abc"}, {"SWJLX", "-1"}, {"SWJRC", "31"}, {"SWJBC", "abc"}},
         {0, 2, 1, 1, 0, 0, 15, 3}},
        // The shaft is limited by the blade: floor(15 / 2) - 3 = 4, floor(10 / 2) - 3 = 2.
        {{{"SWJRC", "15"}, {"SWJBC", "5"}}, {0, 2, 1, 1, 0, 0, 15, 3}},
        {{{"SWJRC", "10"}, {"SWJBC", "3"}}, {0, 2, 1, 1, 0, 0, 10, 2}},
        {{{"SWJRC", "10"}}, {0, 2, 1, 1, 0, 0, 10, 2}},
    };
    for (const Case& c : cases) {
        // The whole store is replaced for each case, so keys from an earlier case never carry
        // over.
        fake.settings.values = c.stored;
        readDisplaySettings();
        EXPECT_EQ(current(), c.expected) << "case " << (&c - cases);
    }
}

TEST_F(DisplaySettings, ChangesAreWrittenAtOnceAndReadBack) {
    EXPECT_TRUE(changeDisplaySetting(DisplaySetting::ManualZeroing, 1));
    EXPECT_TRUE(changeDisplaySetting(DisplaySetting::WireThickness, 9)); // brought into range
    EXPECT_TRUE(changeDisplaySetting(DisplaySetting::ShortFire, 0));
    EXPECT_TRUE(changeDisplaySetting(DisplaySetting::ArrowShaft, 4));
    // An on setting is stored as "Z" and an off one as the empty text.
    EXPECT_EQ(fake.settings.values["V5.5SDTL"], "Z");
    EXPECT_EQ(fake.settings.values["V5.5DXCX"], "4");
    EXPECT_EQ(fake.settings.values["V5.5XSDLHY"], "");
    EXPECT_EQ(fake.settings.values["SWJBC"], "4");

    // A shorter blade thins the shaft, and both are kept.
    EXPECT_TRUE(changeDisplaySetting(DisplaySetting::ArrowBlade, 11));
    // floor(11 / 2) - 3 = 2, so the shaft of 4 drops to 2, and the lowered shaft is written too.
    EXPECT_EQ(g_arrowShaft, 2);
    EXPECT_EQ(fake.settings.values["SWJRC"], "11");
    EXPECT_EQ(fake.settings.values["SWJBC"], "2");

    const Globals changed = current();
    // After resetModel, only the store can bring the changed values back.
    resetModel();
    readDisplaySettings();
    EXPECT_EQ(current(), changed);

    g_hideCircuitHints = 1;
    // Writes the global's current value without changing it.
    EXPECT_TRUE(writeDisplaySetting(DisplaySetting::HideCircuitHints));
    EXPECT_EQ(fake.settings.values["V5.5YCDLTS"], "Z");
}

TEST_F(DisplaySettings, AFailedWriteIsReportedButTheSettingStillApplies) {
    fake.settings.failWrites = true;
    EXPECT_FALSE(changeDisplaySetting(DisplaySetting::RheostatLabels, 0));
    EXPECT_EQ(g_showRheostatLabels, 0);
    EXPECT_FALSE(writeDisplaySetting(DisplaySetting::WireThickness));
    // Nothing reached the store, not even the setting that was applied.
    EXPECT_TRUE(fake.settings.values.empty());
}
