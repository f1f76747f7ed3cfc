/*
 * Builds, at compile time, one SymbolCodeInfo per code 1..64 from two tables. kLayouts gives each
 * of the eight layouts' marks per side. kRows gives each code's kind, layout, implied state and
 * the side a one-end rheostat drops. infoOf combines them into the side bits, the plain code and
 * the horizontal flag. The lookups then index the finished array, giving null or empty outside
 * their ranges.
 */
#include "model/symbolCodes.h"

#include <array>

namespace {

// Marks on the left, right, top and bottom points, per layout.
constexpr std::array<std::array<std::string_view, 4>, 8> kLayouts = {{
    {"∧", "∨", "", ""},
    {"∨", "∧", "", ""},
    {"", "", "∧", "∨"},
    {"", "", "∨", "∧"},
    {"左∧", "右∨", "右∧", ""},
    {"左∧", "右∨", "", "右∧"},
    {"右∧", "", "左∧", "右∨"},
    {"", "右∧", "左∧", "右∨"},
}};

// Code n is kRows[n - 1].
struct Row {
    std::optional<Kind> kind;
    int layout;
    int state;
    int missing; // the side a one-end rheostat leaves out, -1 none
};

// These indices follow Side's order, which is also the column order of kLayouts.
constexpr int L = static_cast<int>(Side::Left);
constexpr int R = static_cast<int>(Side::Right);
constexpr int T = static_cast<int>(Side::Top);
constexpr int B = static_cast<int>(Side::Bottom);

constexpr Kind PS = Kind::PowerSupply, SW = Kind::Switch, DT = Kind::DoubleThrow, LA = Kind::Lamp,
               BE = Kind::Bell, RE = Kind::Resistor, RB = Kind::ResistanceBox, RH = Kind::Rheostat,
               MO = Kind::Motor, GA = Kind::Galvanometer, AM = Kind::DoubleAmmeter,
               VM = Kind::DoubleVoltmeter, DI = Kind::Diode;

// Each code's state is the first state integer the picture shows: switches come as 0 and 1,
// double-throws as 0, 1 and 3.
constexpr std::array<Row, kSymbolCodeCount> kRows = {{
    {PS, 1, 0, -1},
    {PS, 2, 0, -1},
    {PS, 3, 0, -1},
    {PS, 4, 0, -1}, // 1..4
    {SW, 1, 0, -1},
    {SW, 1, 1, -1},
    {SW, 3, 0, -1},
    {SW, 3, 1, -1}, // 5..8
    {DT, 5, 0, -1},
    {DT, 5, 1, -1},
    {DT, 5, 3, -1}, // 9..11
    {DT, 6, 0, -1},
    {DT, 6, 1, -1},
    {DT, 6, 3, -1}, // 12..14
    {DT, 7, 0, -1},
    {DT, 7, 1, -1},
    {DT, 7, 3, -1}, // 15..17
    {DT, 8, 0, -1},
    {DT, 8, 1, -1},
    {DT, 8, 3, -1}, // 18..20
    {LA, 1, 0, -1},
    {LA, 3, 0, -1},
    {BE, 1, 0, -1},
    {BE, 3, 0, -1}, // 21..24
    {RE, 1, 0, -1},
    {RE, 3, 0, -1},
    {RB, 1, 0, -1},
    {RB, 3, 0, -1}, // 25..28
    {RH, 5, 0, -1},
    {RH, 6, 0, -1},
    {RH, 7, 0, -1},
    {RH, 8, 0, -1}, // 29..32
    {MO, 1, 0, -1},
    {MO, 3, 0, -1}, // 33..34
    {GA, 1, 0, -1},
    {GA, 2, 0, -1},
    {GA, 3, 0, -1},
    {GA, 4, 0, -1}, // 35..38
    {AM, 1, 0, -1},
    {AM, 2, 0, -1},
    {AM, 3, 0, -1},
    {AM, 4, 0, -1}, // 39..42
    {VM, 1, 0, -1},
    {VM, 2, 0, -1},
    {VM, 3, 0, -1},
    {VM, 4, 0, -1}, // 43..46
    {DI, 1, 0, -1},
    {DI, 2, 0, -1},
    {DI, 3, 0, -1},
    {DI, 4, 0, -1}, // 47..50
    {RH, 5, 0, R},
    {RH, 5, 0, L},
    {RH, 6, 0, R},
    {RH, 6, 0, L}, // 51..54
    {RH, 7, 0, B},
    {RH, 7, 0, T},
    {RH, 8, 0, B},
    {RH, 8, 0, T}, // 55..58
    {std::nullopt, 0, 0, -1},
    {std::nullopt, 0, 0, -1},
    {std::nullopt, 0, 0, -1}, // 59..61
    {std::nullopt, 0, 0, -1},
    {std::nullopt, 0, 0, -1},
    {std::nullopt, 0, 0, -1}, // 62..64
}};

constexpr SymbolCodeInfo infoOf(int code) {
    // Expects code in 1..64; only makeInfos calls it.
    const Row& row = kRows[static_cast<std::size_t>(code - 1)];
    SymbolCodeInfo info;
    info.kind = row.kind;
    info.layout = row.layout;
    info.state = row.state;
    // A side gets a bit when its layout mark is non-empty and it is not the missing side. Code 51
    // is layout 5, whose Left, Right and Top marks are set; Right is missing, so sides = 1 | 4 =
    // 5.
    if (row.layout > 0)
        for (int s = 0; s < 4; ++s)
            if (!kLayouts[static_cast<std::size_t>(row.layout - 1)][static_cast<std::size_t>(s)].empty() &&
                s != row.missing)
                info.sides = static_cast<std::uint8_t>(info.sides | (1 << s));
    // One-end rheostats 51..58 come in pairs from 29..32.
    info.plainCode = code >= 51 && code <= 58 ? 29 + (code - 51) / 2 : code;
    // Layouts 1, 2, 5 and 6 lead left and right (the rheostat's resistor lies that way); the
    // picture-only circles 59, 61 and 62 are horizontal too.
    info.horizontal = row.layout == 1 || row.layout == 2 || row.layout == 5 || row.layout == 6 ||
                      code == 59 || code == 61 || code == 62;
    return info;
}

constexpr std::array<SymbolCodeInfo, kSymbolCodeCount> makeInfos() {
    // The value-initialised array is completely overwritten by the loop.
    std::array<SymbolCodeInfo, kSymbolCodeCount> infos{};
    for (int code = 1; code <= kSymbolCodeCount; ++code)
        infos[static_cast<std::size_t>(code - 1)] = infoOf(code);
    return infos;
}

// Being constexpr, the table is computed at compile time, so lookups do no work at start-up.
constexpr std::array<SymbolCodeInfo, kSymbolCodeCount> kInfos = makeInfos();

} // namespace

const SymbolCodeInfo* symbolCodeInfo(int code) {
    if (code < 1 || code > kSymbolCodeCount) return nullptr;
    return &kInfos[static_cast<std::size_t>(code - 1)];
}

bool isStoredSymbolCode(int code) {
    // 59..64 are pictures only and never stand in a record.
    return code >= 1 && code <= kLastStoredSymbolCode;
}

std::string_view layoutSuffix(int layout, Side side) {
    // Layout 0, used by the picture-only codes, and any other value out of range yields "".
    if (layout < 1 || layout > 8) return {};
    return kLayouts[static_cast<std::size_t>(layout - 1)][static_cast<std::size_t>(side)];
}

std::string_view terminalSuffix(int code, Side side) {
    const SymbolCodeInfo* info = symbolCodeInfo(code);
    // Checking the side bit first makes a one-end rheostat's dropped side read "". Code 51 on
    // Right gives "", while layoutSuffix(5, Right) gives "右∨".
    if (!info || !info->hasSide(side)) return {};
    return layoutSuffix(info->layout, side);
}
