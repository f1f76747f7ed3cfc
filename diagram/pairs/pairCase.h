#pragma once
// One row of the pair-shape case table, as the interpreter holds it. Every text a row names is a
// slot of PairTexts, worked out from the pair and its signature before the row changes anything.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Slots of the texts a row can name (x, y: mark indices; f: tee family).
namespace pairSlot {
inline constexpr int kElementA = 0, kElementB = 1;
inline constexpr int kTerminal = 2;     // + side * 3 + x: Ax, By
inline constexpr int kAttached = 8;     // + side * 3 + x: eAx, eBy
inline constexpr int kFarAttached = 14; // + side * 3 + x: ~eAx, ~eBy
inline constexpr int kTee = 20;         // + f * 9 + x * 3 + y
inline constexpr int kFarTee = 56;      // + f * 9 + x * 3 + y: ~tee(...)
inline constexpr int kCount = 92;
} // namespace pairSlot

struct PairAtom {
    enum Kind : std::uint8_t {
        Meet,        // meet(Ax,By)
        Wire,        // wire(Ax,By), or !wire when negated
        FarMeetBoth, // mf(eAx,eBy)
        FarMeetB,    // lk(Ax,eBy)
        FarMeetA,    // lk(eAx,By)
        NotEmpty,    // t≠""
        Equal,       // p=q
    };
    Kind kind = Meet;
    bool negated = false;
    std::uint8_t first = 0;  // flags: x; texts: a slot
    std::uint8_t second = 0; // flags: y; Equal: the other slot
    friend bool operator==(const PairAtom&, const PairAtom&) = default;
};
using PairConjunction = std::vector<PairAtom>;

// Size expressions as postfix code.
struct PairSizeOp {
    enum Kind : std::uint8_t { Width, Height, Constant, Add, Max };
    Kind kind = Constant;
    std::uint8_t slot = 0;  // Width, Height: the slot whose element is measured
    std::uint8_t count = 0; // Max: number of operands
    double value = 0.0;     // Constant
    friend bool operator==(const PairSizeOp&, const PairSizeOp&) = default;
};
using PairSizeCode = std::vector<PairSizeOp>;

// A side list with the alternative that selects it; an empty guard always holds.
struct PairSideChoice {
    PairConjunction guard;
    std::array<std::string, 2> sides;
    friend bool operator==(const PairSideChoice&, const PairSideChoice&) = default;
};

struct PairRename {
    std::uint8_t slot = 0;
    std::string mark; // the new element's terminal mark: "∧", "∨", "○", "●" or "◎"
    friend bool operator==(const PairRename&, const PairRename&) = default;
};

struct PairCase {
    int number = 0;
    std::string marker; // one character
    std::vector<PairConjunction> alternatives;
    std::vector<std::uint8_t> members;
    std::vector<PairSideChoice> sides;
    PairSizeCode width, height;
    std::vector<PairRename> renames;
    std::vector<std::uint8_t> deleted;
    friend bool operator==(const PairCase&, const PairCase&) = default;
};
