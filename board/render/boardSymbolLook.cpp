#include "board/render/boardSymbolLook.h"

#include "model/symbolCodes.h"
#include "text/gbk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace {

// Where a name goes, by the code's group.
enum class NamePlace { None, TopRight, Below, Above, Right, Left };

constexpr NamePlace N = NamePlace::None, TR = NamePlace::TopRight, BE = NamePlace::Below,
                    AB = NamePlace::Above, RI = NamePlace::Right, LE = NamePlace::Left;

// Codes 1..64. Horizontal and vertical two-terminal symbols write it at the top right; the
// three-terminal ones and the bell, resistor and resistance box on their free side.
constexpr std::array<NamePlace, 64> kNamePlaces = {{
    N,  N,  N,  N,  TR, TR, TR, TR, BE, BE, BE, AB, AB, AB, RI, RI, // 1..16
    RI, LE, LE, LE, TR, TR, BE, LE, AB, RI, AB, RI, BE, AB, RI, LE, // 17..32
    TR, TR, TR, TR, TR, TR, TR, TR, TR, TR, TR, TR, TR, TR, TR, TR, // 33..48
    TR, TR, BE, BE, AB, AB, RI, RI, LE, LE, N,  N,  N,  N,  N,  N,  // 49..64
}};

Point namePoint(NamePlace place) {
    switch (place) {
    case NamePlace::TopRight:
        return {41, 1};
    case NamePlace::Below:
        return {20, 40};
    case NamePlace::Above:
        return {20, 1};
    case NamePlace::Right:
        return {40, 20};
    case NamePlace::Left:
        return {0, 20};
    case NamePlace::None:
        break;
    }
    return {};
}

bool isMeterOrMotor(int code) {
    return code >= 33 && code <= 46;
}

constexpr std::uint64_t codeSet(std::initializer_list<int> codes) {
    std::uint64_t set = 0;
    for (int code : codes)
        set |= std::uint64_t{1} << (code - 1);
    return set;
}

// Where our drawing of a symbol reaches into its name's place, the name moves just clear of it:
// to another point, left until it ends by a column (a long name beside the symbol), or centred
// on the point's column. The circles of the meters and the motor are larger than the place was
// laid out for: above a horizontal circle the name stands centred, between the columns that
// wires from its terminals run up and down, in the cell above the box, midway between the box's
// top grid line and the one above (a wire bridging the meter or passing over it runs along
// either); it steps right of an upright one; the resistance box's arrow runs up through the
// places above and right of it.
struct NameShift {
    std::uint64_t codes;
    std::optional<Point> at;
    std::optional<int> endsBy;
    bool centred = false;
};
const NameShift kNameShifts[] = {
    {codeSet({33, 35, 36, 39, 40, 43, 44}), Point{30, -27}, std::nullopt, true},
    {codeSet({34, 37, 38, 41, 42, 45, 46}), Point{48, 1}, std::nullopt},
    {codeSet({27}), std::nullopt, 32},
    {codeSet({28}), Point{40, 14}, std::nullopt},
    {codeSet({18, 19, 20, 24, 32, 57, 58}), std::nullopt, 23},
};

Point shifted(int code, Point at, int nameWidth) {
    for (const NameShift& s : kNameShifts) {
        if (!((s.codes >> (code - 1)) & 1)) continue;
        if (s.at) at = *s.at;
        if (s.centred) at.x -= nameWidth / 2;
        if (s.endsBy) at.x = std::min(at.x, *s.endsBy - nameWidth);
    }
    return at;
}

// Polarity marks by the side of the "+": left, right, top, bottom.
const std::array<std::vector<BoardLine>, 4> kPolarityLines = {{
    {{{7, 23}, {12, 23}}, {{47, 23}, {53, 23}}, {{9, 21}, {9, 26}}},
    {{{7, 23}, {12, 23}}, {{47, 23}, {53, 23}}, {{50, 21}, {50, 26}}},
    {{{36, 7}, {36, 12}}, {{36, 48}, {36, 53}}, {{34, 9}, {39, 9}}},
    {{{36, 7}, {36, 12}}, {{36, 48}, {36, 53}}, {{34, 50}, {39, 50}}},
}};

} // namespace

int boardCircleCode(int code) {
    if (code == 33 || code == 34) return code + 26;
    if (code >= 35 && code <= 46) return 61 + (code - 35) % 4;
    return 0;
}

std::string_view boardSymbolLetter(int code) {
    if (code == 33 || code == 34) return "M";
    if (code >= 35 && code <= 46) return std::array<std::string_view, 3>{"G", "A", "V"}[(code - 35) / 4];
    return {};
}

const std::vector<BoardLine>& boardPolarityLines(int code) {
    static const std::vector<BoardLine> none;
    if (code >= 35 && code <= 46) return kPolarityLines[static_cast<std::size_t>((code - 35) % 4)];
    if (code >= 61 && code <= 64) return kPolarityLines[static_cast<std::size_t>(code - 61)];
    return none;
}

std::vector<BoardLine> boardLeadStubs(int code) {
    constexpr std::array<BoardLine, 4> kStubs = {{
        {{-1, 30}, {1, 30}}, // left, right, top, bottom as Side counts them
        {{58, 30}, {60, 30}},
        {{30, -1}, {30, 1}},
        {{30, 58}, {30, 60}},
    }};
    std::vector<BoardLine> stubs;
    const SymbolCodeInfo* info = isStoredSymbolCode(code) ? symbolCodeInfo(code) : nullptr;
    if (!info) return stubs;
    for (Side side : kSides)
        if (info->hasSide(side)) stubs.push_back(kStubs[static_cast<std::size_t>(side)]);
    return stubs;
}

std::optional<Point> boardNamePlace(int code, std::string_view label, int labelFlag, int namesInCircle,
                                    int nameWidth) {
    if (code < 1 || code > 64) return std::nullopt;
    const NamePlace place = kNamePlaces[static_cast<std::size_t>(code - 1)];
    if (place == NamePlace::None) return std::nullopt;
    if (namesInCircle == 1 && labelFlag == 1 && gbkLength(label) <= 2 && isMeterOrMotor(code))
        return kBoardCircleNameOffset;
    return shifted(code, namePoint(place), nameWidth);
}

BoardSymbolLook boardSymbolLook(int code, std::string_view label, int labelFlag, const BoardHabits& habits) {
    BoardSymbolLook look;
    if (!symbolCodeInfo(code)) return look;
    look.picture = code;
    look.writeName = true;
    const int n = gbkLength(label);
    const bool circleMode = habits.showNames == 1 && habits.namesInCircle == 1 && labelFlag == 1 &&
                            (n == 1 || n == 2) && isMeterOrMotor(code);
    if (circleMode && n == 2) look.picture = boardCircleCode(code);
    if (circleMode && n == 1) {
        look.writeName = false;
        if (label != boardSymbolLetter(code)) {
            look.picture = boardCircleCode(code);
            look.letter = std::string(label);
        }
    }
    look.writeName = look.writeName && habits.showNames == 1;
    if (habits.showPolarity == 0) look.whiteLines = boardPolarityLines(code);
    return look;
}
