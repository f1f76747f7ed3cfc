#pragma once
// The drawing board's habits and arrow settings in the settings store, read when the board window
// opens and written at once on every change:
//
//   setting                 value name    stored as          default  range
//   names shown             V5.5XSSHM     "Z" on, "" off     on
//   short names in circles  V5.5XSDBDJ    "Z" on, "" off     on
//   polarity marks shown    V5.5XSZFJ     "Z" on, "" off     on
//   arrow type              SHJLX         decimal text       0        0..1
//   arrow blade             SHJRC         decimal text       15       10..30
//   arrow shaft             SHJBC         decimal text       3        1..floor(blade / 2) - 3
//
// Values read out of range read as their defaults, so nothing out of range reaches the arrows.
#include <string>

enum class BoardHabit { ShowNames, NamesInCircle, ShowPolarity };

// Reads the habits and the arrow settings into their globals (boardState.h).
void readBoardSettings();

// Sets a habit (1 on, else off) and writes it; false when the store could not write it.
bool setBoardHabit(BoardHabit habit, int on);
// Every habit on, written in the order names in circles, polarity, names.
void restoreBoardHabits();

// The three spinners of the arrow page, one step up (1) or down (-1), each written at once:
// the type cycles 0, 1, 0; the blade stays within 10..30 and thins a shaft it no longer allows;
// the shaft stays within 1 and the blade's limit.
void stepBoardArrowType(int step);
void stepBoardArrowBlade(int step);
void stepBoardArrowShaft(int step);

// The hint the blade and shaft spinners show: the thickest shaft the current blade allows.
std::string boardShaftLimitHint();
