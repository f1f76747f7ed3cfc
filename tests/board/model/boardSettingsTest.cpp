/*
 * Checks how the board's display habits and arrow settings move between the settings store and the
 * board globals. readBoardSettings fills six globals from stored text, using defaults or limits
 * where a value falls outside its range. setBoardHabit, restoreBoardHabits and the three step
 * functions change the globals and write to the store at once. The fixture's FakeServices supplies
 * the store whose values and writes the tests inspect. TearDown resets the model so globals set by
 * one test do not leak into the next.
 */
#include "board/model/boardSettings.h"

#include "board/model/boardState.h"
#include "model/globals.h"
#include "support/fakeServices.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class BoardSettings : public ::testing::Test {
  protected:
    void TearDown() override { resetModel(); }
    FakeServices fake;
    // The order matches every expected array: names, names in circle, polarity, arrow type, blade,
    // shaft.
    std::array<int, 6> values() const {
        return {g_boardShowNames, g_boardNamesInCircle, g_boardShowPolarity,
                g_boardArrowType, g_boardArrowBlade,    g_boardArrowShaft};
    }
};

TEST_F(BoardSettings, AnEmptyStoreGivesNamesInCirclesPolarityAndASolidArrow) {
    // These are zeroed first, so the ones expected after the read can only come from defaults that
    // readBoardSettings applies.
    g_boardShowNames = g_boardNamesInCircle = g_boardShowPolarity = 0;
    readBoardSettings();
    EXPECT_EQ(values(), (std::array{1, 1, 1, 0, 15, 3}));
}

TEST_F(BoardSettings, StoredValuesAreReadAndNothingOutOfRangeGetsThrough) {
    struct Case {
        const char* what;
        std::map<std::string, std::string, std::less<>> stored;
        std::array<int, 6> read;
    };
    // The last case shows the shaft cap: a stored blade of 10 allows a shaft of at most 2, so the
    // stored 3 reads as 2 while the blade is kept.
    const Case cases[] = {
        {"any text but the empty one is on",
         {{"V5.5XSSHM", ""}, {"V5.5XSDBDJ", "Z"}, {"V5.5XSZFJ", "否"}},
         {0, 1, 1, 0, 15, 3}},
        {"numbers within their ranges, truncated",
         {{"SHJLX", "1"}, {"SHJRC", "30.9"}, {"SHJBC", "12"}},
         {1, 1, 1, 1, 30, 12}},
        {"a type other than 0 and 1", {{"SHJLX", "7"}}, {1, 1, 1, 0, 15, 3}},
        {"a blade of nothing, a negative shaft", {{"SHJRC", "abc"}, {"SHJBC", "-4"}}, {1, 1, 1, 0, 15, 3}},
        {"a huge blade", {{"SHJRC", "1e9"}}, {1, 1, 1, 0, 15, 3}},
        {"a shaft too thick for its blade", {{"SHJRC", "10"}, {"SHJBC", "3"}}, {1, 1, 1, 0, 10, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case replaces the whole store, so any key a case leaves out reads as its default.
        fake.settings.values = c.stored;
        readBoardSettings();
        EXPECT_EQ(values(), c.read);
    }
}

TEST_F(BoardSettings, HabitsAreWrittenAtOnceAndReadBack) {
    setBoardHabit(BoardHabit::ShowNames, 0);
    setBoardHabit(BoardHabit::ShowPolarity, 0);
    EXPECT_EQ(fake.settings.values["V5.5XSSHM"], "");
    EXPECT_EQ(fake.settings.values["V5.5XSZFJ"], "");
    restoreBoardHabits();
    // The last three writes are those of restoreBoardHabits, made after the two setBoardHabit
    // writes.
    const std::vector<std::pair<std::string, std::string>> restored(fake.settings.writes.end() - 3,
                                                                    fake.settings.writes.end());
    EXPECT_EQ(restored, (std::vector<std::pair<std::string, std::string>>{
                            {"V5.5XSDBDJ", "Z"}, {"V5.5XSZFJ", "Z"}, {"V5.5XSSHM", "Z"}}));
    g_boardShowNames = 0;
    readBoardSettings();
    EXPECT_EQ(g_boardShowNames, 1);
}

TEST_F(BoardSettings, TheTypeSpinnerCyclesAndTheOthersStayWithinTheirLimits) {
    readBoardSettings();
    std::vector<int> types;
    // The type has only the values 0 and 1, so a step past either end wraps: 0+1 gives 1, 1+1
    // gives 0, and -1 from 0 gives 1.
    for (int step : {1, 1, -1, -1}) {
        stepBoardArrowType(step);
        types.push_back(g_boardArrowType);
    }
    EXPECT_EQ(types, (std::vector{1, 0, 1, 0}));
    EXPECT_EQ(fake.settings.values["SHJLX"], "0");

    // The blade stays within 10 to 30, and the shaft stays within 1 and the blade's limit, which
    // is 12 at blade 30. A step beyond an end leaves the value where it was.
    g_boardArrowBlade = 10;
    stepBoardArrowBlade(-1);
    EXPECT_EQ(g_boardArrowBlade, 10);
    g_boardArrowBlade = 30;
    stepBoardArrowBlade(1);
    EXPECT_EQ(g_boardArrowBlade, 30);
    EXPECT_EQ(fake.settings.values["SHJRC"], "30");

    g_boardArrowShaft = 1;
    stepBoardArrowShaft(-1);
    EXPECT_EQ(g_boardArrowShaft, 1);
    g_boardArrowShaft = 12;
    stepBoardArrowShaft(1);
    EXPECT_EQ(g_boardArrowShaft, 12);
    EXPECT_EQ(boardShaftLimitHint(), "当前箭刃长对应的箭柄粗上限值为12。");
}

TEST_F(BoardSettings, ABladeThatNoLongerAllowsTheShaftThinsItAndStoresBoth) {
    g_boardArrowBlade = 16; // limit 5
    g_boardArrowShaft = 5;
    stepBoardArrowBlade(-1); // 15, limit 4
    EXPECT_EQ(g_boardArrowShaft, 4);
    EXPECT_EQ(fake.settings.values["SHJBC"], "4");
    // Read back, the stored pair is the one shown.
    readBoardSettings();
    EXPECT_EQ((std::array{g_boardArrowBlade, g_boardArrowShaft}), (std::array{15, 4}));
    fake.settings.writes.clear();
    // The writes are cleared so this step is seen to store only the blade when the shaft still
    // fits.
    stepBoardArrowBlade(-1); // 14, limit 4: the shaft stays
    EXPECT_EQ(g_boardArrowShaft, 4);
    EXPECT_EQ(fake.settings.writes, (std::vector<std::pair<std::string, std::string>>{{"SHJRC", "14"}}));
}

} // namespace
