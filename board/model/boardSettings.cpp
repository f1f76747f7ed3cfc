/*
 * Ties the board's habits and arrow settings to named values of the settings store. Each
 * StoredSetting record names the value, its global, its default and its range. readBoardSettings
 * loads them all, and each toggle or spinner writes its change at once through
 * changeStoredSetting, or changeArrowBlade for the blade.
 */
#include "board/model/boardSettings.h"

#include "board/model/boardState.h"
#include "model/storedSettings.h"

namespace {

const StoredSetting kShowNames{"V5.5XSSHM", &g_boardShowNames, true, 1, 0, 1};
const StoredSetting kNamesInCircle{"V5.5XSDBDJ", &g_boardNamesInCircle, true, 1, 0, 1};
const StoredSetting kShowPolarity{"V5.5XSZFJ", &g_boardShowPolarity, true, 1, 0, 1};
const StoredSetting kArrowType{"SHJLX", &g_boardArrowType, false, 0, 0, 1};
const StoredSetting kArrowBlade{"SHJRC", &g_boardArrowBlade, false, 15, kMinArrowBlade, kMaxArrowBlade};
// The shaft's upper bound is the limit at the largest blade, and the record also refers to
// g_boardArrowBlade.
const StoredSetting kArrowShaft{
    "SHJBC", &g_boardArrowShaft, false, 3, 1, arrowShaftLimit(kMaxArrowBlade), &g_boardArrowBlade};

// Any value other than the two named cases maps to the ShowNames setting.
const StoredSetting& habitSetting(BoardHabit habit) {
    switch (habit) {
    case BoardHabit::NamesInCircle:
        return kNamesInCircle;
    case BoardHabit::ShowPolarity:
        return kShowPolarity;
    case BoardHabit::ShowNames:
        break;
    }
    return kShowNames;
}

} // namespace

void readBoardSettings() {
    // The blade before the shaft that it limits.
    for (const StoredSetting* s :
         {&kNamesInCircle, &kShowPolarity, &kShowNames, &kArrowType, &kArrowBlade, &kArrowShaft})
        readStoredSetting(*s);
}

bool setBoardHabit(BoardHabit habit, int on) {
    // Only 1 turns a habit on; for example, 2 writes 0.
    return changeStoredSetting(habitSetting(habit), on == 1 ? 1 : 0);
}

void restoreBoardHabits() {
    for (BoardHabit h : {BoardHabit::NamesInCircle, BoardHabit::ShowPolarity, BoardHabit::ShowNames})
        setBoardHabit(h, 1);
}

void stepBoardArrowType(int step) {
    int type = g_boardArrowType + step;
    // The type wraps at both ends: 1 plus 1 gives 0, and 0 minus 1 gives 1.
    if (type > 1) type = 0;
    if (type < 0) type = 1;
    changeStoredSetting(kArrowType, type);
}

void stepBoardArrowBlade(int step) {
    // Both records go to changeArrowBlade so the shaft can be adjusted together with the blade.
    changeArrowBlade(kArrowBlade, kArrowShaft, g_boardArrowBlade + step);
}

void stepBoardArrowShaft(int step) {
    changeStoredSetting(kArrowShaft, g_boardArrowShaft + step);
}

std::string boardShaftLimitHint() {
    // The limit is computed from the blade as it stands, so the hint must be fetched again after
    // each blade step.
    return "当前箭刃长对应的箭柄粗上限值为" + std::to_string(arrowShaftLimit(g_boardArrowBlade)) + "。";
}
