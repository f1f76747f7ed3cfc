/*
 * Tells what choosing each tool shows (whether typing an annotation ends, the panel page, the
 * pointers over the canvas and the colour bar, and the hint box text) and what taking a colour
 * from a colour bar does. boardToolLook and boardColourBarHint only read the tool they are given.
 * pickBoardColour writes g_boardColour and may replace g_boardTool with the brush, so a look read
 * afterwards is the brush's.
 */
#include "board/edit/boardTools.h"

#include "board/edit/boardCommands.h"
#include "board/model/boardState.h"

// Place leaves the switch and takes the shared return at the end, so every kind being placed gets
// the same look and hint.
BoardToolLook boardToolLook(Tool tool) {
    switch (tool.type) {
    case ToolType::Arrow:
        return {true, kBoardArrowPage, ToolCursor::Arrow, ToolCursor::Arrow, ""};
    case ToolType::Annotation:
        // This is the only case that returns false for commitsAnnotation, so text being typed
        // stays open; its empty hint clears the box.
        return {false, kBoardAnnotationPage, ToolCursor::TextBeam, ToolCursor::Arrow, ""};
    case ToolType::Select:
        return {true, kBoardComponentPage, ToolCursor::Hand, ToolCursor::Brush,
                "选择工具用于选择元件、移动元件、移动注释文字、移动箭头、移动绘图区、操作开关开合等。"
                "右击绘图区可快速切换到选择工具。"};
    case ToolType::Wire:
        return {true, kBoardComponentPage, ToolCursor::Arrow, ToolCursor::Arrow,
                "绘制导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确"
                "认，不单击连接点视为跨过，右击鼠标结束画线。\r\n"
                "停止画线：画线结束右击绘图区可取消导线工具，切换到选择工具。   "
                "导线颜色：画线前点击右下角彩条可预设导线颜色。"};
    case ToolType::Delete:
        return {true, kBoardComponentPage, ToolCursor::Eraser, ToolCursor::Brush,
                "删除工具用法：单击某元件、导线、注释、箭头，可将其删除。双击空白处可删除所有导线、注释文字、"
                "箭头。\r\n"
                "取消删除工具：在绘图区空白处右击鼠标可切换到选择工具。"};
    case ToolType::Paint: // chosen by a colour bar, which keeps the hint of the tool before it
        // nullopt leaves the hint box as it is, unlike "", which empties it.
        return {true, kBoardComponentPage, ToolCursor::Brush, ToolCursor::Brush, std::nullopt};
    case ToolType::Place:
        break;
    }
    return {true, kBoardComponentPage, ToolCursor::Arrow, ToolCursor::Brush,
            "放置元件：点击元件按钮，移动鼠标到绘图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操"
            "作项可翻转、旋转元件。\r\n"
            "停止放置：右击绘图区可停止放置，并切换到选择工具。"};
}

std::string_view boardColourBarHint(Tool tool) {
    // The checks run in the order arrow, annotation, wire. Every other tool (select, delete,
    // brush, placing) falls through to the brush's usage text.
    if (tool.is(ToolType::Arrow)) return "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。";
    if (tool.is(ToolType::Annotation))
        return "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。";
    if (tool.is(ToolType::Wire)) return "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。";
    return "颜料刷子用法： "
           "导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头"
           "可更改其颜色。\r\n取消颜料刷子： 在绘图区右击鼠标可切换到选择工具。";
}

bool pickBoardColour(int colour) {
    // The colour is stored before the tool check. Wire, annotation and arrow keep their tool and
    // use the new colour, and the call returns false. For example, with the select tool,
    // pickBoardColour(255) stores 255, switches to the brush and returns true.
    g_boardColour = colour;
    if (g_boardTool.is(ToolType::Wire) || g_boardTool.is(ToolType::Annotation) ||
        g_boardTool.is(ToolType::Arrow))
        return false;
    g_boardTool = Tool::of(ToolType::Paint);
    return true;
}
