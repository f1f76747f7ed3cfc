// The 57 connection shapes of the three-terminal folding pass, in testing order. Notation:
// X○ X◎ X● the element's terminals (◎ the pole or slider); e○ e◎ e● the near end of the
// two-terminal element hanging alone on that terminal, f○ f◎ f● its far end; T1 T2 the two other
// entries of a guarded node k and fT1 fT2 their far ends; meet(s, t): some node holds both;
// W() H() the size of the element of a text; max keeps the first of two values within 1e-7;
// N∧ N∨ the new element's terminals; ∅ deletes; R0 = {X○→∅, X●→∅, X◎→∅, T1→∅, T2→∅}.
#include "diagram/three/threeTerminalCase.h"

namespace {

// clang-format off
const ThreeTerminalGroupRow kGroups[] = {
    {"G1", "X◎"},
    {"G2", "f◎"},
    {"G3", "X○"},
    {"G4", "f○"},
    {"G5", "X●"},
    {"G6", "f●"},
};

// parseThreeTerminalCase reads each row, and the rows are tried top to bottom with the first that
// holds winning, so moving a row changes which fold a layout gets. Size columns become postfix
// steps: case 1's width "W(e○) + W(X) + 0.75" becomes Width e○, Width X, Add, Constant 0.75, Add.
// With W(e○)=1 and W(X)=2, the block is 3.75 wide. Case 10's rewrite expands to two passes: first
// R0's five deletions, then {fT1→N∧, fT2→N∨}. One row that does not read leaves the parsed table
// empty in a release build, and then nothing folds.
const ThreeTerminalCaseRow kRows[] = {
    // case, group, marker, condition, members, side, W, H, rewrite
    {1, "plain", "α", "k holds f○ and X●", "[X◎, e○]", "右", "W(e○) + W(X) + 0.75", "max(H(e○), H(X)) + 0.25", "{X◎→N∧, X●→N∨, X○→∅, e○→∅, f○→∅}"},
    {2, "plain", "α", "k holds f● and X○", "[X◎, e●]", "左", "W(e●) + W(X) + 0.75", "max(H(e●), H(X)) + 0.25", "{X◎→N∧, X○→N∨, X●→∅, e●→∅, f●→∅}"},
    {3, "plain", "ε", "k holds f◎ and X●", "[X○, e◎]", "左", "W(e◎) + W(X) + 0.5", "H(e◎) + H(X)", "{X○→N∧, X●→N∨, X◎→∅, e◎→∅, f◎→∅}"},
    {4, "plain", "ε", "k holds f◎ and X○", "[X●, e◎]", "右", "W(e◎) + W(X) + 0.5", "H(e◎) + H(X)", "{X●→N∧, X○→N∨, X◎→∅, e◎→∅, f◎→∅}"},
    {5, "plain", "γ", "k holds f○ and X◎", "[X●, e○]", "右", "W(e○) + W(X) + 0.25", "max(H(e○), H(X)) + 0.25", "{X●→N∧, X◎→N∨, X○→∅, e○→∅, f○→∅}"},
    {6, "plain", "γ", "k holds f● and X◎", "[X○, e●]", "左", "W(e●) + W(X) + 0.25", "max(H(e●), H(X)) + 0.25", "{X○→N∧, X◎→N∨, X●→∅, e●→∅, f●→∅}"},
    {7, "plain", "β", "k holds f○ and f●", "[X◎, f○, e●]", "左", "W(X) + W(e○) + W(e●) + 0.75", "max(H(X), max(H(e○), H(e●))) + 0.25", "{X◎→N∧, X○→∅, X●→∅} {e○→∅, f○→N∨, e●→∅, f●→∅}"},
    {8, "plain", "ζ", "k holds f○ and f◎", "[X●, e○, e◎]", "右", "max(W(e○), W(e◎)) + W(X) + 0.5", "max(H(e○), H(X)) + H(e◎)", "{X●→N∧, X○→∅, X◎→∅, e◎→∅, f◎→N∨} {e○→∅, f○→∅}"},
    {9, "plain", "ζ", "k holds f● and f◎", "[X○, e●, e◎]", "左", "max(W(e●), W(e◎)) + W(X) + 0.5", "max(H(e●), H(X)) + H(e◎)", "{X○→N∧, X●→∅, X◎→∅, e◎→∅, f◎→N∨} {e●→∅, f●→∅}"},
    {10, "G1", "☆", "meet(fT1, X○) and meet(fT2, X●)", "[X○, fT1, T2]", "左", "W(T1) + W(T2) + W(X) + 0.5", "max(H(T1), H(T2)) + H(X)", "R0 {fT1→N∧, fT2→N∨}"},
    {11, "G1", "☆", "meet(fT2, X○) and meet(fT1, X●)", "[X○, fT2, T1]", "左", "W(T1) + W(T2) + W(X) + 0.5", "max(H(T1), H(T2)) + H(X)", "R0 {fT1→N∨, fT2→N∧}"},
    {12, "G1", "△", "meet(fT1, f○) and meet(fT2, X●)", "[X○, f○, fT1, T2]", "左", "max(W(T1), W(e○)) + W(T2) + W(X) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e○))", "R0 {fT1→N∧, fT2→N∨, e○→∅, f○→∅}"},
    {13, "G1", "△", "meet(fT2, f○) and meet(fT1, X●)", "[X○, f○, fT2, T1]", "左", "max(W(T2), W(e○)) + W(T1) + W(X) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e○))", "R0 {fT1→N∨, fT2→N∧, e○→∅, f○→∅}"},
    {14, "G1", "△", "meet(fT1, f●) and meet(fT2, X○)", "[X●, f●, fT1, T2]", "右", "max(W(T1), W(e●)) + W(T2) + W(X) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e●))", "R0 {fT1→N∧, fT2→N∨, e●→∅, f●→∅}"},
    {15, "G1", "△", "meet(fT2, f●) and meet(fT1, X○)", "[X●, f●, fT2, T1]", "右", "max(W(T2), W(e●)) + W(T1) + W(X) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e●))", "R0 {fT1→N∨, fT2→N∧, e●→∅, f●→∅}"},
    {16, "G1", "◇", "meet(fT1, f○) and meet(fT2, f●)", "[X○, f○, e●, fT1, T2]", "左", "max(W(T1), W(e○)) + max(W(T2), W(e●)) + W(X) + 0.5", "max(H(T1), H(T2)) + max(max(H(X), H(e○)), H(e●))", "R0 {fT1→N∧, fT2→N∨} {e○→∅, f○→∅, e●→∅, f●→∅}"},
    {17, "G1", "◇", "meet(fT2, f○) and meet(fT1, f●)", "[X○, f○, e●, fT2, T1]", "左", "max(W(T2), W(e○)) + max(W(T1), W(e●)) + W(X) + 0.5", "max(H(T2), H(T1)) + max(max(H(X), H(e○)), H(e●))", "R0 {fT1→N∨, fT2→N∧} {e○→∅, f○→∅, e●→∅, f●→∅}"},
    {18, "G2", "★", "meet(fT1, X○) and meet(fT2, X●)", "[X○, f◎, fT1, T2]", "左", "W(T1) + W(T2) + W(X) + W(e◎) + 0.5", "max(H(T1), H(T2)) + H(X) + H(e◎)", "R0 {fT1→N∧, fT2→N∨, e◎→∅, f◎→∅}"},
    {19, "G2", "★", "meet(fT2, X○) and meet(fT1, X●)", "[X○, f◎, fT2, T1]", "左", "W(T1) + W(T2) + W(X) + W(e◎) + 0.5", "max(H(T1), H(T2)) + H(X) + H(e◎)", "R0 {fT1→N∨, fT2→N∧, e◎→∅, f◎→∅}"},
    {20, "G2", "▲", "meet(fT1, f○) and meet(fT2, X●)", "[X○, f◎, f○, fT1, T2]", "左", "max(W(T1), W(e○)) + W(T2) + W(X) + W(e◎) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e○)) + H(e◎)", "R0 {fT1→N∧, fT2→N∨, e◎→∅, f◎→∅} {e○→∅, f○→∅}"},
    {21, "G2", "▲", "meet(fT2, f○) and meet(fT1, X●)", "[X○, f◎, f○, fT2, T1]", "左", "max(W(T2), W(e○)) + W(T1) + W(X) + W(e◎) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e○)) + H(e◎)", "R0 {fT1→N∨, fT2→N∧, e◎→∅, f◎→∅} {e○→∅, f○→∅}"},
    {22, "G2", "▲", "meet(fT1, f●) and meet(fT2, X○)", "[X●, f◎, f●, fT1, T2]", "右", "max(W(T1), W(e●)) + W(T2) + W(X) + W(e◎) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e●)) + H(e◎)", "R0 {fT1→N∧, fT2→N∨, e◎→∅, f◎→∅} {e●→∅, f●→∅}"},
    {23, "G2", "▲", "meet(fT2, f●) and meet(fT1, X○)", "[X●, f◎, f●, fT2, T1]", "右", "max(W(T2), W(e●)) + W(T1) + W(X) + W(e◎) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e●)) + H(e◎)", "R0 {fT1→N∨, fT2→N∧, e◎→∅, f◎→∅} {e●→∅, f●→∅}"},
    {24, "G2", "◆", "meet(fT1, f○) and meet(fT2, f●)", "[X○, f◎, f○, e●, fT1, T2]", "左", "max(W(T1), W(e○)) + max(W(T2), W(e●)) + W(X) + W(e◎) + 0.5", "max(H(T1), H(T2)) + max(max(H(X), H(e○)), H(e●)) + H(e◎)", "R0 {fT1→N∧, fT2→N∨, e◎→∅, f◎→∅} {e○→∅, f○→∅, e●→∅, f●→∅}"},
    {25, "G2", "◆", "meet(fT2, f○) and meet(fT1, f●)", "[X○, f◎, f○, e●, fT2, T1]", "左", "max(W(T2), W(e○)) + max(W(T1), W(e●)) + W(X) + W(e◎) + 0.5", "max(H(T2), H(T1)) + max(max(H(X), H(e○)), H(e●)) + H(e◎)", "R0 {fT1→N∨, fT2→N∧, e◎→∅, f◎→∅} {e○→∅, f○→∅, e●→∅, f●→∅}"},
    {26, "G3", "≮", "meet(fT1, X◎) and meet(fT2, X●)", "[X●, fT2, T1]", "右", "W(T1) + max(W(T2), W(X)) + 0.5", "max(H(T1), H(T2)) + H(X) + 0.125", "R0 {fT1→N∨, fT2→N∧}"},
    {27, "G3", "≮", "meet(fT2, X◎) and meet(fT1, X●)", "[X●, fT1, T2]", "右", "W(T2) + max(W(T1), W(X)) + 0.5", "max(H(T1), H(T2)) + H(X) + 0.125", "R0 {fT1→N∧, fT2→N∨}"},
    {28, "G3", "∝", "meet(fT1, f◎) and meet(fT2, X●)", "[X●, e◎, fT2, T1]", "右", "max(W(T1), W(e◎)) + max(W(T2), W(X)) + 0.5", "max(H(T1), H(T2)) + H(X) + H(e◎)", "R0 {fT1→N∨, fT2→N∧, e◎→∅, f◎→∅}"},
    {29, "G3", "∝", "meet(fT2, f◎) and meet(fT1, X●)", "[X●, e◎, fT1, T2]", "右", "max(W(T2), W(e◎)) + max(W(T1), W(X)) + 0.5", "max(H(T2), H(T1)) + H(X) + H(e◎)", "R0 {fT1→N∧, fT2→N∨, e◎→∅, f◎→∅}"},
    {30, "G3", "∪", "meet(fT1, f●) and meet(fT2, X◎)", "[X●, f●, fT1, T2]", "右", "max(W(T1), W(e●)) + W(T2) + W(X) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e●)) + 0.125", "R0 {fT1→N∧, fT2→N∨, e●→∅, f●→∅}"},
    {31, "G3", "∪", "meet(fT2, f●) and meet(fT1, X◎)", "[X●, f●, fT2, T1]", "右", "max(W(T2), W(e●)) + W(T1) + W(X) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e●)) + 0.125", "R0 {fT1→N∨, fT2→N∧, e●→∅, f●→∅}"},
    {32, "G3", "≌", "meet(fT1, f◎) and meet(fT2, f●)", "[X●, f●, e◎, fT2, T1]", "右", "max(W(T1), W(e◎)) + max(W(T2), W(e●)) + W(X) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e●)) + H(e◎)", "R0 {fT1→N∨, fT2→N∧, e◎→∅, f◎→∅} {e●→∅, f●→∅}"},
    {33, "G3", "≌", "meet(fT2, f◎) and meet(fT1, f●)", "[X●, f●, e◎, fT1, T2]", "右", "max(W(T2), W(e◎)) + max(W(T1), W(e●)) + W(X) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e●)) + H(e◎)", "R0 {fT1→N∧, fT2→N∨, e◎→∅, f◎→∅} {e●→∅, f●→∅}"},
    {34, "G4", "≯", "meet(fT1, X◎) and meet(fT2, X●)", "[X●, f○, fT2, T1]", "右", "W(T1) + W(T2) + max(W(X), W(e○)) + 0.5", "max(H(T1), H(T2)) + H(X) + H(e○) + 0.125", "R0 {fT1→N∨, fT2→N∧, e○→∅, f○→∅}"},
    {35, "G4", "≯", "meet(fT2, X◎) and meet(fT1, X●)", "[X●, f○, fT1, T2]", "右", "W(T1) + W(T2) + max(W(X), W(e○)) + 0.5", "max(H(T1), H(T2)) + H(X) + H(e○) + 0.125", "R0 {fT1→N∧, fT2→N∨, e○→∅, f○→∅}"},
    {36, "G4", "∞", "meet(fT1, f◎) and meet(fT2, X●)", "[X●, f○, e◎, fT2, T1]", "右", "max(W(T1), W(e◎)) + W(T2) + max(W(X), W(e○)) + 0.5", "max(H(T1), H(T2)) + H(X) + H(e◎) + H(e○)", "R0 {fT1→N∨, fT2→N∧, e○→∅, f○→∅} {e◎→∅, f◎→∅}"},
    {37, "G4", "∞", "meet(fT2, f◎) and meet(fT1, X●)", "[X●, f○, e◎, fT1, T2]", "右", "max(W(T2), W(e◎)) + W(T1) + max(W(X), W(e○)) + 0.5", "max(H(T2), H(T1)) + H(X) + H(e◎) + H(e○)", "R0 {fT1→N∧, fT2→N∨, e○→∅, f○→∅} {e◎→∅, f◎→∅}"},
    {38, "G4", "∩", "meet(fT1, f●) and meet(fT2, X◎)", "[X●, f○, f●, fT1, T2]", "右", "max(W(T1), W(e●)) + W(T2) + max(W(X), W(e○)) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e●)) + H(e○) + 0.125", "R0 {fT1→N∧, fT2→N∨, e○→∅, f○→∅} {e●→∅, f●→∅}"},
    {39, "G4", "∩", "meet(fT2, f●) and meet(fT1, X◎)", "[X●, f○, f●, fT2, T1]", "右", "max(W(T2), W(e●)) + W(T1) + max(W(X), W(e○)) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e●)) + H(e○) + 0.125", "R0 {fT1→N∨, fT2→N∧, e○→∅, f○→∅} {e●→∅, f●→∅}"},
    {40, "G4", "∽", "meet(fT1, f◎) and meet(fT2, f●)", "[X●, f○, f●, e◎, fT2, T1]", "右", "max(W(T1), W(e◎)) + max(W(T2), W(e●)) + max(W(X), W(e○)) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e●)) + H(e○) + H(e◎)", "R0 {fT1→N∨, fT2→N∧, e○→∅, f○→∅} {e●→∅, f●→∅, e◎→∅, f◎→∅}"},
    {41, "G4", "∽", "meet(fT2, f◎) and meet(fT1, f●)", "[X●, f○, f●, e◎, fT1, T2]", "右", "max(W(T2), W(e◎)) + max(W(T1), W(e●)) + max(W(X), W(e○)) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e●)) + H(e○) + H(e◎)", "R0 {fT1→N∧, fT2→N∨, e○→∅, f○→∅} {e●→∅, f●→∅, e◎→∅, f◎→∅}"},
    {42, "G5", "≮", "meet(fT1, X◎) and meet(fT2, X○)", "[X○, fT2, T1]", "左", "W(T1) + max(W(T2), W(X)) + 0.5", "max(H(T1), H(T2)) + H(X) + 0.125", "R0 {fT1→N∨, fT2→N∧}"},
    {43, "G5", "≮", "meet(fT2, X◎) and meet(fT1, X○)", "[X○, fT1, T2]", "左", "W(T2) + max(W(T1), W(X)) + 0.5", "max(H(T1), H(T2)) + H(X) + 0.125", "R0 {fT1→N∧, fT2→N∨}"},
    {44, "G5", "∝", "meet(fT1, f◎) and meet(fT2, X○)", "[X○, e◎, fT2, T1]", "左", "max(W(T1), W(e◎)) + max(W(T2), W(X)) + 0.5", "max(H(T1), H(T2)) + H(X) + H(e◎)", "R0 {fT1→N∨, fT2→N∧, e◎→∅, f◎→∅}"},
    {45, "G5", "∝", "meet(fT2, f◎) and meet(fT1, X○)", "[X○, e◎, fT1, T2]", "左", "max(W(T2), W(e◎)) + max(W(T1), W(X)) + 0.5", "max(H(T2), H(T1)) + H(X) + H(e◎)", "R0 {fT1→N∧, fT2→N∨, e◎→∅, f◎→∅}"},
    {46, "G5", "∪", "meet(fT1, f○) and meet(fT2, X◎)", "[X○, f○, fT1, T2]", "左", "max(W(T1), W(e○)) + W(T2) + W(X) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e○)) + 0.125", "R0 {fT1→N∧, fT2→N∨, e○→∅, f○→∅}"},
    {47, "G5", "∪", "meet(fT2, f○) and meet(fT1, X◎)", "[X○, f○, fT2, T1]", "左", "max(W(T2), W(e○)) + W(T1) + W(X) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e○)) + 0.125", "R0 {fT1→N∨, fT2→N∧, e○→∅, f○→∅}"},
    {48, "G5", "≌", "meet(fT1, f◎) and meet(fT2, f○)", "[X○, f○, e◎, fT2, T1]", "左", "max(W(T1), W(e◎)) + max(W(T2), W(e○)) + W(X) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e○)) + H(e◎)", "R0 {fT1→N∨, fT2→N∧, e○→∅, f○→∅} {e◎→∅, f◎→∅}"},
    {49, "G5", "≌", "meet(fT2, f◎) and meet(fT1, f○)", "[X○, f○, e◎, fT1, T2]", "左", "max(W(T2), W(e◎)) + max(W(T1), W(e○)) + W(X) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e○)) + H(e◎)", "R0 {fT1→N∧, fT2→N∨, e○→∅, f○→∅} {e◎→∅, f◎→∅}"},
    {50, "G6", "≯", "meet(fT1, X◎) and meet(fT2, X○)", "[X○, f●, fT2, T1]", "左", "W(T1) + W(T2) + max(W(X), W(e●)) + 0.5", "max(H(T1), H(T2)) + H(X) + H(e●) + 0.125", "R0 {fT1→N∨, fT2→N∧, e●→∅, f●→∅}"},
    {51, "G6", "≯", "meet(fT2, X◎) and meet(fT1, X○)", "[X○, f●, fT1, T2]", "左", "W(T1) + W(T2) + max(W(X), W(e●)) + 0.5", "max(H(T1), H(T2)) + H(X) + H(e●) + 0.125", "R0 {fT1→N∧, fT2→N∨, e●→∅, f●→∅}"},
    {52, "G6", "∞", "meet(fT1, f◎) and meet(fT2, X○)", "[X○, f●, e◎, fT2, T1]", "左", "max(W(T1), W(e◎)) + W(T2) + max(W(X), W(e●)) + 0.5", "max(H(T1), H(T2)) + H(X) + H(e◎) + H(e●)", "R0 {fT1→N∨, fT2→N∧, e●→∅, f●→∅} {e◎→∅, f◎→∅}"},
    {53, "G6", "∞", "meet(fT2, f◎) and meet(fT1, X○)", "[X○, f●, e◎, fT1, T2]", "左", "max(W(T2), W(e◎)) + W(T1) + max(W(X), W(e●)) + 0.5", "max(H(T2), H(T1)) + H(X) + H(e◎) + H(e●)", "R0 {fT1→N∧, fT2→N∨, e●→∅, f●→∅} {e◎→∅, f◎→∅}"},
    {54, "G6", "∩", "meet(fT1, f○) and meet(fT2, X◎)", "[X○, f●, f○, fT1, T2]", "左", "max(W(T1), W(e○)) + W(T2) + max(W(X), W(e●)) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e○)) + H(e●) + 0.125", "R0 {fT1→N∧, fT2→N∨, e●→∅, f●→∅} {e○→∅, f○→∅}"},
    {55, "G6", "∩", "meet(fT2, f○) and meet(fT1, X◎)", "[X○, f●, f○, fT2, T1]", "左", "max(W(T2), W(e○)) + W(T1) + max(W(X), W(e●)) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e○)) + H(e●) + 0.125", "R0 {fT1→N∨, fT2→N∧, e●→∅, f●→∅} {e○→∅, f○→∅}"},
    {56, "G6", "∽", "meet(fT1, f◎) and meet(fT2, f○)", "[X○, f●, f○, e◎, fT2, T1]", "左", "max(W(T1), W(e◎)) + max(W(T2), W(e○)) + max(W(X), W(e●)) + 0.5", "max(H(T1), H(T2)) + max(H(X), H(e○)) + H(e●) + H(e◎)", "R0 {fT1→N∨, fT2→N∧, e●→∅, f●→∅} {e◎→∅, f◎→∅, e○→∅, f○→∅}"},
    {57, "G6", "∽", "meet(fT2, f◎) and meet(fT1, f○)", "[X○, f●, f○, e◎, fT1, T2]", "左", "max(W(T2), W(e◎)) + max(W(T1), W(e○)) + max(W(X), W(e●)) + 0.5", "max(H(T2), H(T1)) + max(H(X), H(e○)) + H(e●) + H(e◎)", "R0 {fT1→N∧, fT2→N∨, e●→∅, f●→∅} {e◎→∅, f◎→∅, e○→∅, f○→∅}"},
};
// clang-format on

} // namespace

// Every row handed out here must keep within what the parser accepts. That means a marker of one
// character, side 左 or 右, one "k holds" pair for plain rows and two meet pairs for guarded ones,
// one to seven members, and at most five pairs in each brace group. The last limit is why case 7
// splits its rewrite into {X◎→N∧, X○→∅, X●→∅} and {e○→∅, f○→N∨, e●→∅, f●→∅}: three plus four would
// make seven pairs in one group. R0 alone already fills a group.
std::span<const ThreeTerminalCaseRow> threeTerminalCaseRows() {
    // The span views a namespace-scope array with static storage, so it stays valid for the whole
    // run. Guarded rows come in pairs that swap fT1 with fT2 and N∧ with N∨, as cases 10 and 11
    // do. T1 and T2 are taken in the order they stand in node k, so either order may be the one
    // that meets X's terminals.
    return kRows;
}
// A group's number is its position here plus one, so G1 is 1, and both readGroup and groupPivot
// count it that way; reordering these rows renumbers every guarded case. The pivot is the text
// that a three-entry node k must hold. resolveGuardedNode takes k's other two entries as T1 and
// T2.
std::span<const ThreeTerminalGroupRow> threeTerminalGroupRows() {
    // firstCaseAt resolves a guard again whenever the group changes from one case to the next.
    // Keeping each group's rows together, as kRows does from G1 to G6, means each guard is checked
    // once per node tried.
    return kGroups;
}
