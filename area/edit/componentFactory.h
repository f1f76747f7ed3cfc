#pragma once
// Fills a fresh component record of a kind with its defaults, for the experiment table
// (mode 1) or the drawing board (mode 0).
#include "model/collection.h"
#include "model/records.h"

#include <string>
#include <string_view>

inline constexpr int kFactoryBoardMode = 0;
inline constexpr int kFactoryTableMode = 1;

// The next label of a kind: the prefix followed by one more than the largest number that a
// label with that prefix carries in the collection.
std::string nextLabelForKind(Kind kind, const OneBased<ComponentRecord>& components);

// The number of a new part of the kind, numbered by `counter` (its slot of the table's or the
// board's counters): one above the counter, which then holds it; once the counter has reached the
// largest number an id may carry, the lowest number no part of that counter carries, the counter
// staying where it is. So no id ever runs past what a document may hold.
int takePartNumber(Kind kind, int& counter, const OneBased<ComponentRecord>& parts);

// The collection is only read; the caller appends the record. (x, y) is the picture's
// top-left on the table, the box's top-left grid point on the board.
void initComponentRecord(Kind kind, const OneBased<ComponentRecord>& components, int mode, int number, int x,
                         int y, ComponentRecord& record);
