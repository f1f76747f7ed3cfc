/*
 * Turns a parameter-dialog operation title into its layout by scanning a fixed table for the exact
 * title, then fills in what that layout needs. Choice-or-entry rows get the taller 158 height and
 * a default-choice caption. List rows get their items from the title or, for the category list,
 * from the selected component's kind.
 */
#include "properties/parameterLayout.h"

#include <array>
#include <string_view>

namespace {

// One dialog layout per title; titles not in kLayouts fall back to the defaults set in
// parameterDialogLayout.
struct LayoutRow {
    std::string_view title;
    ParamLayout layout;
    const char* prompt;
    ParamInputMode mode;
};

// clang-format off
constexpr std::array<LayoutRow, 19> kLayouts = {{
    {"修改电流计内阻", ParamLayout::ChoiceOrEntry, "请选择或输入参数值：", ParamInputMode::Decimal},
    {"修改电流表内阻", ParamLayout::ChoiceOrEntry, "请选择或输入参数值：", ParamInputMode::Decimal},
    {"修改电压表内阻", ParamLayout::ChoiceOrEntry, "请选择或输入参数值：", ParamInputMode::Decimal},
    {"修改二极管颜色", ParamLayout::List, "请任选一种颜色：", ParamInputMode::FreeText},
    {"修改金属丝类别", ParamLayout::List, "请选择一种金属丝：", ParamInputMode::FreeText},
    {"修改元件类别", ParamLayout::List, "请选择一种元件类别：", ParamInputMode::FreeText},
    {"修改干电池数", ParamLayout::Entry, "请输入干电池数：", ParamInputMode::Integer},
    {"修改蓄电池数", ParamLayout::Entry, "请输入参数值：", ParamInputMode::Integer},
    {"修改元件名称", ParamLayout::Entry, "请输入元件新名称：", ParamInputMode::FreeText},
    {"修改手绘元件名称", ParamLayout::Entry, "请输入元件新名称：", ParamInputMode::FreeText},
    {"修改电源电压", ParamLayout::Entry, "请输入参数值：", ParamInputMode::Decimal},
    {"修改电源内阻", ParamLayout::Entry, "请输入参数值：", ParamInputMode::Decimal},
    {"修改电阻值", ParamLayout::Entry, "请输入参数值：", ParamInputMode::Decimal},
    {"修改变阻电灯基础阻值", ParamLayout::Entry, "请输入参数值：", ParamInputMode::Decimal},
    {"修改额定电压", ParamLayout::Entry, "请输入参数值：", ParamInputMode::Decimal},
    {"修改额定电流", ParamLayout::Entry, "请输入参数值：", ParamInputMode::Decimal},
    {"修改额定功率", ParamLayout::Entry, "请输入参数值：", ParamInputMode::Decimal},
    {"修改金属丝长度", ParamLayout::Entry, "请输入参数值：", ParamInputMode::Decimal},
    {"修改金属丝直径", ParamLayout::Entry, "请输入参数值：", ParamInputMode::Decimal},
}};
// clang-format on

std::vector<std::string> listItems(std::string_view title, std::optional<Kind> kind) {
    // Title-specific lists win over kind; otherwise the kind gives the category list, e.g.
    // "修改元件类别" with Kind::Ammeter yields two items. An absent kind or any other kind yields an
    // empty list.
    if (title == "修改二极管颜色") return {"红色", "黄色", "蓝色"};
    if (title == "修改金属丝类别") return {"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"};
    if (kind == Kind::PowerSupply) return {"干电池", "蓄电池", "高能电池"};
    if (kind == Kind::Ammeter || kind == Kind::DoubleAmmeter) return {"双量程电流表", "通用电流表"};
    if (kind == Kind::Voltmeter || kind == Kind::DoubleVoltmeter) return {"双量程电压表", "通用电压表"};
    if (kind == Kind::Lamp || kind == Kind::TemperatureLamp) return {"常规电灯", "变阻电灯"};
    return {};
}

} // namespace

ParameterDialogLayout parameterDialogLayout(const std::string& title, std::optional<Kind> kind) {
    ParameterDialogLayout result;
    // Set before the scan so an unknown title keeps this prompt along with the struct's Entry and
    // Decimal defaults.
    result.prompt = "请输入参数值：";
    for (const auto& row : kLayouts) {
        if (row.title != title) continue;
        result.layout = row.layout;
        result.prompt = row.prompt;
        result.mode = row.mode;
        break;
    }
    switch (result.layout) {
    case ParamLayout::ChoiceOrEntry:
        result.height = 158;
        // Only the voltmeter title defaults to "无穷大"; the galvanometer and ammeter titles get
        // "约等于零".
        result.defaultChoice = title == "修改电压表内阻" ? "无穷大" : "约等于零";
        break;
    case ParamLayout::List:
        result.items = listItems(title, kind);
        break;
    case ParamLayout::Entry:
        break;
    }
    return result;
}
