#pragma once
// The board's symbol codes: for each of the 64 pictures, the kind it draws, which of the eight
// terminal layouts it has, the switch state it shows and which sides carry a terminal. Codes 1..58
// stand in component records; 59..64 are the empty circles drawn in place of 33..46 when a name
// is written inside.
#include "model/kind.h"
#include "model/symbolBox.h"

#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr int kSymbolCodeCount = 64;
inline constexpr int kLastStoredSymbolCode = 58;

struct SymbolCodeInfo {
    std::optional<Kind> kind; // none for the picture-only codes
    int layout = 0;           // 1..8, 0 for the picture-only codes
    int state = 0;            // the first state integer the code implies
    std::uint8_t sides = 0;   // bit per Side that carries a terminal (and a lead)
    int plainCode = 0;        // the full rheostat a one-end code comes from; the code itself otherwise
    bool horizontal = false;  // the symbol's leads, or its resistor, run left to right
    bool hasSide(Side s) const { return (sides >> static_cast<int>(s)) & 1; }
};

// Nothing outside 1..64.
const SymbolCodeInfo* symbolCodeInfo(int code);
// A code a component record may hold: 1..58.
bool isStoredSymbolCode(int code);

// The terminal mark a code carries on a side: "∧" or "∨", "左∧", "右∧" or "右∨" for the
// three-terminal kinds, "" where the side is no terminal (and for any code out of range).
std::string_view terminalSuffix(int code, Side side);
// The mark a layout (1..8) puts on a side, before a one-end rheostat leaves one out.
std::string_view layoutSuffix(int layout, Side side);
