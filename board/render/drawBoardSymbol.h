#pragma once
// Drawing of the board's components: symbol picture, circle letter, name, polarity cover and
// lead stubs, at the top-left (x, y) of the component's box. A name starts no higher than the
// board's top edge as the board lies at rest (the pan undone).
#include "board/render/boardSymbolLook.h"
#include "model/records.h"
#include "platform/canvas.h"

// The habits as the board window holds them.
BoardHabits currentBoardHabits();

void drawBoardSymbol(Canvas& canvas, const ComponentRecord& component, int x, int y,
                     const BoardHabits& habits);
void drawBoardComponentName(Canvas& canvas, const ComponentRecord& component, int x, int y,
                            const BoardHabits& habits);
void drawBoardLeads(Canvas& canvas, const ComponentRecord& component, int x, int y);

// The same for component `index` of g_boardComponents (1-based), with the current habits; an
// index that names no component draws nothing.
void drawBoardSymbol(Canvas& canvas, int index, int x, int y);
