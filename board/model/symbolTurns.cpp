#include "board/model/symbolTurns.h"

#include "model/symbolCodes.h"

#include <array>

namespace {

struct Turns {
    int cw, ccw, lr, tb;
};

// The names of a double-throw switch's contacts and of a rheostat's ends are fixed by position,
// so a turn can change which state a thrown switch shows. A one-end rheostat becomes the full one
// on any rotation and on the flip along its resistor.
constexpr std::array<Turns, kSymbolCodeCount> kTurns = {{
    {3, 4, 2, 1},     {4, 3, 1, 2},     {2, 1, 3, 4},     {1, 2, 4, 3},     // 1..4 cell
    {7, 7, 5, 5},     {8, 8, 6, 6},     {5, 5, 7, 7},     {6, 6, 8, 8},     // 5..8 switch
    {18, 15, 9, 12},  {19, 17, 11, 13}, {20, 16, 10, 14},                   // 9..11
    {15, 18, 12, 9},  {16, 20, 14, 10}, {17, 19, 13, 11},                   // 12..14
    {9, 12, 18, 15},  {11, 13, 19, 17}, {10, 14, 20, 16},                   // 15..17
    {12, 9, 15, 18},  {14, 10, 16, 20}, {13, 11, 17, 19},                   // 18..20
    {22, 22, 21, 21}, {21, 21, 22, 22}, {24, 24, 23, 23}, {23, 23, 24, 24}, // 21..24 lamp, bell
    {26, 26, 25, 25}, {25, 25, 26, 26}, {28, 28, 27, 27}, {27, 27, 28, 28}, // 25..28 resistor, box
    {32, 31, 29, 30}, {31, 32, 30, 29}, {29, 30, 32, 31}, {30, 29, 31, 32}, // 29..32 rheostat
    {34, 34, 33, 33}, {33, 33, 34, 34},                                     // 33..34 motor
    {37, 38, 36, 35}, {38, 37, 35, 36}, {36, 35, 37, 38}, {35, 36, 38, 37}, // 35..38 galvanometer
    {41, 42, 40, 39}, {42, 41, 39, 40}, {40, 39, 41, 42}, {39, 40, 42, 41}, // 39..42 ammeter
    {45, 46, 44, 43}, {46, 45, 43, 44}, {44, 43, 45, 46}, {43, 44, 46, 45}, // 43..46 voltmeter
    {49, 50, 48, 47}, {50, 49, 47, 48}, {48, 47, 49, 50}, {47, 48, 50, 49}, // 47..50 diode
    {32, 31, 29, 53}, {32, 31, 29, 54}, {31, 32, 30, 51}, {31, 32, 30, 52}, // 51..54
    {29, 30, 57, 31}, {29, 30, 58, 31}, {30, 29, 55, 32}, {30, 29, 56, 32}, // 55..58
    {60, 60, 59, 59}, {59, 59, 60, 60},                                     // 59..60 empty circle
    {63, 64, 62, 61}, {64, 63, 61, 62}, {62, 61, 63, 64}, {61, 62, 64, 63}, // 61..64
}};

const Turns* turnsOf(int code) {
    if (code < 1 || code > kSymbolCodeCount) return nullptr;
    return &kTurns[static_cast<std::size_t>(code - 1)];
}

} // namespace

int rotateSymbolCw(int code) {
    return turnSymbol(code, SymbolTurn::Cw);
}
int rotateSymbolCcw(int code) {
    return turnSymbol(code, SymbolTurn::Ccw);
}
int flipSymbolHorizontal(int code) {
    return turnSymbol(code, SymbolTurn::FlipHorizontal);
}
int flipSymbolVertical(int code) {
    return turnSymbol(code, SymbolTurn::FlipVertical);
}

int turnSymbol(int code, SymbolTurn turn) {
    const Turns* t = turnsOf(code);
    if (!t) return 0;
    switch (turn) {
    case SymbolTurn::Cw:
        return t->cw;
    case SymbolTurn::Ccw:
        return t->ccw;
    case SymbolTurn::FlipHorizontal:
        return t->lr;
    case SymbolTurn::FlipVertical:
        return t->tb;
    }
    return 0;
}

int switchStateForSymbol(int code) {
    const SymbolCodeInfo* info = symbolCodeInfo(code);
    return info ? info->state : 0;
}
