/*
 * Holds the fixed texts of the hint box and chooses, for each tool, the settings page, canvas
 * pointer and hint shown with it. The annotation tool opens page 1 and the arrow tool page 2,
 * while every other tool uses page 0. The paint tool's hint is empty, so showing that tool leaves
 * the hint box's text as it was.
 */
#include "app/toolHints.h"

std::string_view usageHint() {
    return "欢迎使用Varistell虚拟电学实验室。放置元件：点击左侧元件箱中的元件按钮，再单击实验区即可放置；"
           "连接电路：点击导线工具，单击一个元件的接线柱，再单击另一个接线柱。电路每有变化即自动计算。\r\n"
           "右击实验区可快速切换到选择工具；选中元件后可在右侧设置面板中修改其参数。";
}

ToolLook toolLook(Tool tool) {
    switch (tool.type) {
    case ToolType::Select:
        return {0, ToolCursor::Hand,
                "选择工具用于选择元件、拖动元件、移动导线端头和转折点、拖动变阻器滑片和测试台夹子、移动注释文"
                "字和箭头、"
                "双击操作开关等。右击实验区可快速切换到选择工具。"};
    case ToolType::Wire:
        return {0, ToolCursor::Cross,
                "画导线：单击元件接线柱开始画线，移动鼠标画出导线走向，单击另一接线柱结束；在空白处单击则导线"
                "末端悬空。\r\n"
                "取消画线：右击实验区可取消正在画的导线，并切换到选择工具。   "
                "导线颜色：画线前点击右侧彩条可预设导线颜色。"};
    case ToolType::Delete:
        return {0, ToolCursor::Eraser,
                "删除工具用法：单击某元件、导线、注释、箭头，可将其删除。双击空白处可删除所有导线、注释文字、"
                "箭头。\r\n"
                "取消删除工具：在实验区空白处右击鼠标可切换到选择工具。"};
    case ToolType::Paint:
        // An empty hint makes the caller keep the hint box's current text.
        return {0, ToolCursor::Brush, ""};
    case ToolType::Annotation:
        return {1, ToolCursor::TextBeam,
                "输入注释：单击实验区某处，在出现的文字框中输入文字；单击实验区别处或选择其他工具即完成输入。"
                "字体在“注释字体”页中设置，颜色点击彩条选择。\r\n右击实验区可切换到选择工具。"};
    case ToolType::Arrow:
        return {2, ToolCursor::Cross,
                "画箭头：在实验区按下鼠标并拖动，松开处为箭头尖端。箭头样式在“箭头设置”页中设置，颜色点击彩条"
                "选择。\r\n"
                "右击实验区可切换到选择工具。"};
    // Place leaves the switch and shares the fallback below, with the stock arrow pointer and the
    // placing hint.
    case ToolType::Place:
        break;
    }
    return {0, ToolCursor::Arrow,
            "放置元件：点击元件箱中的元件按钮，再单击实验区，元件即放置在单击处；放置后可在右侧设置面板中修改"
            "参数。\r\n"
            "停止放置：右击实验区可停止放置，并切换到选择工具。"};
}

std::string_view colourBarHint(Tool tool) {
    // Only the wire, annotation and arrow tools draw in the picked colour; each gets its own text.
    if (tool.is(ToolType::Arrow)) return "当箭头按钮处于按下状态时，点击彩条可画相应色彩箭头。";
    if (tool.is(ToolType::Annotation)) return "当注释按钮处于按下状态时，点击彩条可输入相应色彩文字注释。";
    if (tool.is(ToolType::Wire)) return "当导线按钮处于按下状态时，点击彩条可画相应色彩导线。";
    // Every other tool, the paint brush included, gets the brush's usage text.
    return "颜料刷子用法： "
           "导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、"
           "箭头可更改其颜色。\r\n取消颜料刷子： 在实验区右击鼠标可切换到选择工具。";
}
