#include "model/terminalMarks.h"

#include <algorithm>
#include <array>

namespace {

// Two-terminal parts: ∧ is the positive side. A double-range meter's two positive terminals share
// ∧; the multimeter's are its red and black probes, the test bench's its two clips.
constexpr std::array<std::string_view, 2> kTwoEnds{"∧", "∨"};
// The rheostat and the double-throw switch are two halves, 左 and 右; 左∨ and 右∧ are one point,
// the slider or the pole. On the table the rheostat shows all four terminals, the switch its two
// throws and its pole; on the board both draw the ends and the common point.
constexpr std::array<std::string_view, 4> kTableRheostat{"左∧", "左∨", "右∧", "右∨"};
constexpr std::array<std::string_view, 3> kTableDoubleThrow{"左∧", "左∨", "右∨"};
constexpr std::array<std::string_view, 3> kBoardThreeEnds{"左∧", "右∧", "右∨"};
constexpr std::span<const std::string_view> kNone{};

struct Row {
    Kind kind;
    std::span<const std::string_view> table;
    std::span<const std::string_view> board;
};

constexpr Row kRows[] = {
    {Kind::PowerSupply, kTwoEnds, kTwoEnds},
    {Kind::Switch, kTwoEnds, kTwoEnds},
    {Kind::DoubleThrow, kTableDoubleThrow, kBoardThreeEnds},
    {Kind::Lamp, kTwoEnds, kTwoEnds},
    {Kind::Bell, kTwoEnds, kTwoEnds},
    {Kind::Resistor, kTwoEnds, kTwoEnds},
    {Kind::ResistanceBox, kTwoEnds, kTwoEnds},
    {Kind::Rheostat, kTableRheostat, kBoardThreeEnds},
    {Kind::Motor, kTwoEnds, kTwoEnds},
    {Kind::Galvanometer, kTwoEnds, kTwoEnds},
    {Kind::Ammeter, kTwoEnds, kNone},
    {Kind::DoubleAmmeter, kTwoEnds, kTwoEnds},
    {Kind::Voltmeter, kTwoEnds, kNone},
    {Kind::DoubleVoltmeter, kTwoEnds, kTwoEnds},
    {Kind::Multimeter, kTwoEnds, kNone},
    {Kind::Diode, kTwoEnds, kTwoEnds},
    {Kind::BindingPost, kTwoEnds, kNone},
    {Kind::TemperatureLamp, kTwoEnds, kNone},
    {Kind::TestBench, kTwoEnds, kNone},
    {Kind::HeatingFlask, kTwoEnds, kNone},
};
static_assert(namesEveryKind(kRows));

} // namespace

std::span<const std::string_view> terminalMarks(Kind kind, TerminalPlace place) {
    for (const Row& row : kRows)
        if (row.kind == kind) return place == TerminalPlace::Table ? row.table : row.board;
    return {};
}

bool offersTerminal(Kind kind, TerminalPlace place, std::string_view mark) {
    const auto marks = terminalMarks(kind, place);
    return std::find(marks.begin(), marks.end(), mark) != marks.end();
}
