#pragma once
// The terminals each kind offers, as the marks that follow a part's id in a terminal text: what a
// wire end on the table, or a junction entry on the board, may name. The table's geometry and the
// board's symbol codes place exactly these (a test holds them to it).
#include "model/kind.h"

#include <span>
#include <string_view>

enum class TerminalPlace { Table, Board };

// The marks of a kind, in no particular order; none for a kind the board does not hold.
std::span<const std::string_view> terminalMarks(Kind kind, TerminalPlace place);
// Whether the kind offers the mark there.
bool offersTerminal(Kind kind, TerminalPlace place, std::string_view mark);
