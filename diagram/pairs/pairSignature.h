#pragma once
// How the terminals of two three-terminal elements A and B, and the two-terminal elements hanging
// alone on them, meet in a node list: the facts every pair-shape case is tested against.
#include "netlist/netlist.h"

#include <array>
#include <string>
#include <string_view>

// Terminal marks of a three-terminal element, used as indices.
enum PairMark : int { kOpenMark = 0, kFilledMark = 1, kCommonMark = 2 };
inline constexpr int kPairMarkCount = 3;

// The mark's text: "○", "●" or "◎".
std::string_view pairMarkText(int mark);

// Third-entry texts by the two texts whose three-entry node they come from.
enum PairTeeFamily : int {
    kTeeTerminals = 0, // tee(Ax, By)
    kTeeFarB = 1,      // tee(Ax, ~eBy)
    kTeeFarA = 2,      // tee(~eAx, By)
    kTeeFarBoth = 3,   // tee(~eAx, ~eBy)
};
inline constexpr int kTeeFamilyCount = 4;

struct PairSignature {
    // Flags indexed [mark of A][mark of B].
    using Flags = std::array<std::array<bool, kPairMarkCount>, kPairMarkCount>;
    using Texts = std::array<std::array<std::string, kPairMarkCount>, kPairMarkCount>;

    Flags meet{};        // some node holds Ax and By
    Flags wire{};        // some node of exactly two entries holds Ax and By
    Flags farMeetBoth{}; // mf(eAx, eBy): the far ends of both hanging elements share a node
    Flags farMeetB{};    // lk(Ax, eBy): the far end of the element on By shares a node with Ax
    Flags farMeetA{};    // lk(eAx, By): the far end of the element on Ax shares a node with By
    // eAx and eBy: the near end of the two-terminal element hanging alone on that terminal, or "".
    std::array<std::string, kPairMarkCount> attachedA, attachedB;
    // The third entry of a node of exactly three entries that holds the family's two texts, or "".
    std::array<Texts, kTeeFamilyCount> tee;
};

// Computes the signature of the ordered pair (a, b) over the whole node list; the last qualifying
// node gives each text.
void computePairSignature(const NodeList& nodes, std::string_view a, std::string_view b,
                          PairSignature& signature);
