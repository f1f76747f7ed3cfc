#pragma once
// What choosing a board tool shows, and the board's one colour taken from a colour bar. The
// window applies these to its panel page, pointers and hint box.
#include "model/tool.h"
#include "platform/toolCursor.h"

#include <optional>
#include <string_view>

struct BoardToolLook {
    bool commitsAnnotation = true; // every tool but the annotation tool ends the text being typed
    int page = 0;                  // page of "手绘选择夹"
    ToolCursor canvasCursor = ToolCursor::Arrow;
    ToolCursor barCursor = ToolCursor::Brush; // over the colour bar of that page
    std::optional<std::string_view> hint;     // the hint box's text ("" empties it); none keeps it
};

BoardToolLook boardToolLook(Tool tool);

// The hint shown while the pointer is over the component page's colour bar, by tool.
std::string_view boardColourBarHint(Tool tool);

// Takes a colour from a colour bar as the board's colour. With a tool other than the wire,
// annotation and arrow tools the brush becomes the tool: true then.
bool pickBoardColour(int colour);

// The board's general help, shown under the selected part's own help in the panel.
inline constexpr std::string_view kBoardHelpText =
    "  翻转、旋转元件：用选择工具单击绘图区某元件，再点击当前元件设置栏中相应操作项。\r\n"
    "  移动元件：用选择工具拖动绘图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。\r\n"
    "  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。\r\n"
    "  （右击绘图区可快速切换到选择工具）";

// Shown while the pointer is over the grid icon "手绘问对框".
inline constexpr std::string_view kBoardGridIconHint =
    "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n？图标代表隐藏虚线网格，双击可显示虚线网格并"
    "切换成√图标";
