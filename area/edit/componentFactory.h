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

// The collection is only read; the caller appends the record. (x, y) is the picture's
// top-left on the table, the box's top-left grid point on the board.
void initComponentRecord(Kind kind, const OneBased<ComponentRecord>& components, int mode, int number, int x,
                         int y, ComponentRecord& record);
