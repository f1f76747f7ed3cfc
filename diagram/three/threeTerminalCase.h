#pragma once
// The connection shapes around one three-terminal element that the three-terminal folding pass
// recognises. The shapes are kept as rows of text (threeTerminalCaseRows.cpp), in the notation of
// the case table, and parsed once into the structures below, which one interpreter reads.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A text a row names; each is resolved afresh for the element X and the node k under test.
enum class ShapeText : unsigned char {
    XOpen,      // X○
    XCommon,    // X◎, the pole or slider
    XFilled,    // X●
    HangOpen,   // e○: near end of the two-terminal element hanging alone on X○
    HangCommon, // e◎
    HangFilled, // e●
    FarOpen,    // f○: the far end of e○
    FarCommon,  // f◎
    FarFilled,  // f●
    T1,         // the two entries of a guarded node k besides its pivot, in node order
    T2,
    FarT1, // fT1
    FarT2, // fT2
    NewUp, // N∧, N∨: the terminals of the element a fold makes
    NewDown,
    Nothing, // ∅: a rewrite to it deletes the entry
    Element, // X itself, as named in a size
};
inline constexpr int kShapeTextCount = static_cast<int>(ShapeText::Element) + 1;

// The notation of a text in the rows ("X○", "fT1", "∅", ...).
std::string_view shapeTextName(ShapeText text);

// One step of a size written in postfix: sums and maxima keep the order of their terms.
struct SizeStep {
    enum class Op : unsigned char { Width, Height, Constant, Add, Max };
    Op op = Op::Constant;
    ShapeText text = ShapeText::Nothing; // Width, Height: of the element of this text
    double value = 0.0;                  // Constant
    friend bool operator==(const SizeStep&, const SizeStep&) = default;
};

using ShapeTextPair = std::pair<ShapeText, ShapeText>;

struct ThreeTerminalCase {
    int number = 0;
    int group = 0; // 0: a test on node k alone; 1..6: a guarded group (see groupPivot)
    std::string marker;
    // Plain: node k holds both texts of the one pair. Guarded: each pair meets in some node.
    std::vector<ShapeTextPair> condition;
    std::vector<ShapeText> members;
    std::string side;
    std::vector<SizeStep> width;
    std::vector<SizeStep> height;
    // Brace groups in order, each one replacement pass over every node: old -> new.
    std::vector<std::vector<ShapeTextPair>> rewrite;
};

// A row as written: the table's columns as text.
struct ThreeTerminalCaseRow {
    int number;
    const char* group; // "plain" or "G1".."G6"
    const char* marker;
    const char* condition; // "k holds s and t" or "meet(s, t) and meet(u, v)"
    const char* members;   // "[s, t, ...]"
    const char* side;      // "左" or "右"
    const char* width;
    const char* height;
    const char* rewrite; // "{s→N∧, t→∅} {...}", "R0" standing for the guarded nodes' removal
};

struct ThreeTerminalGroupRow {
    const char* name;  // "G1".."G6"
    const char* pivot; // the text node k must hold besides T1 and T2
};

std::span<const ThreeTerminalCaseRow> threeTerminalCaseRows();
std::span<const ThreeTerminalGroupRow> threeTerminalGroupRows();

// The pivot of guarded group 1..6.
ShapeText groupPivot(int group);

// Parses one row; nullopt when any column does not read.
std::optional<ThreeTerminalCase> parseThreeTerminalCase(const ThreeTerminalCaseRow& row);

// Every row parsed, in testing order; parsed on first use. A row that does not read is a
// programming error (asserted); in a release build the table is then empty and nothing folds.
const std::vector<ThreeTerminalCase>& threeTerminalCases();
