#pragma once
// Turning and mirroring a board symbol by replacing its code with another of the same kind; the
// box stays in its cell. Each gives 0 for a code outside 1..64.
int rotateSymbolCw(int code);
int rotateSymbolCcw(int code);
int flipSymbolHorizontal(int code); // mirrored left to right
int flipSymbolVertical(int code);   // mirrored top to bottom

// The first state integer a code implies: 1 closed or thrown toward 左∧, 3 thrown toward 右∨, 0
// otherwise (every code of a kind other than the two switches).
int switchStateForSymbol(int code);

enum class SymbolTurn { Cw, Ccw, FlipHorizontal, FlipVertical };
int turnSymbol(int code, SymbolTurn turn);
