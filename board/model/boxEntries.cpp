#include "board/model/boxEntries.h"

#include <array>

namespace {
// Slots 10 and 14 of the counters are used by no board kind.
constexpr std::array<BoardBoxEntry, kBoardBoxEntryCount> kEntries = {{
    {Tool::place(Kind::PowerSupply), 0, 1, "电源"},
    {Tool::place(Kind::Switch), 1, 5, "开关"},
    {Tool::place(Kind::DoubleThrow), 11, 9, "双掷开关"},
    {Tool::place(Kind::Lamp), 2, 21, "电灯"},
    {Tool::place(Kind::Bell), 12, 23, "电铃"},
    {Tool::place(Kind::Resistor), 3, 25, "电阻"},
    {Tool::place(Kind::ResistanceBox), 9, 27, "电阻箱"},
    {Tool::place(Kind::Rheostat), 4, 29, "变阻器"},
    {Tool::place(Kind::Motor), 5, 33, "电动机"},
    {Tool::place(Kind::Galvanometer), 8, 35, "理想电流计"},
    {Tool::place(Kind::DoubleAmmeter), 6, 39, "理想电流表"},
    {Tool::place(Kind::DoubleVoltmeter), 7, 43, "理想电压表"},
    {Tool::place(Kind::Diode), 13, 47, "二极管"},
    {Tool::of(ToolType::Annotation), -1, 0, ""},
    {Tool::of(ToolType::Arrow), -1, 0, ""},
}};
} // namespace

const BoardBoxEntry* boardBoxEntry(int entry) {
    if (entry < 1 || entry > kBoardBoxEntryCount) return nullptr;
    return &kEntries[static_cast<std::size_t>(entry - 1)];
}

int boardBoxEntryOfTool(Tool tool) {
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        if (kEntries[i].tool.type == tool.type &&
            (tool.type != ToolType::Place || kEntries[i].tool.kind == tool.kind))
            return static_cast<int>(i) + 1;
    return 0;
}

const BoardBoxEntry* boardEntryOfKind(Kind kind) {
    return boardBoxEntry(boardBoxEntryOfTool(Tool::place(kind)));
}
