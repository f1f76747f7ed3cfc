#include "model/kinds.h"

#include <algorithm>

namespace {
template <std::size_t N> bool contains(const std::array<std::string_view, N>& list, std::string_view v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}
} // namespace

bool isBoardKind(std::string_view kind) {
    return contains(kBoardBoxKinds, kind) && kind != "注释" && kind != "箭头";
}

bool isComponentKind(std::string_view kind) { return contains(kComponentKinds, kind); }

int kindCounterSlot(std::string_view kind) {
    std::string_view name = kind;
    if (kind == "流计单") name = "电流计";
    else if (kind == "流表单" || kind == "流表双") name = "电流表";
    else if (kind == "压表单" || kind == "压表双") name = "电压表";
    auto it = std::find(kCounterNames.begin(), kCounterNames.end(), name);
    return it == kCounterNames.end() ? -1 : static_cast<int>(it - kCounterNames.begin());
}

std::string experimentIdBase(std::string_view kind, bool idealMeter) {
    std::string prefix = idealMeter ? "理想" : "";
    if (kind == "流计单") return prefix + "电流计";
    if (kind == "流表单" || kind == "流表双") return prefix + "电流表";
    if (kind == "压表单" || kind == "压表双") return prefix + "电压表";
    if (kind == "双掷") return "双掷开关";
    return std::string(kind);
}

std::string boardIdBase(std::string_view kind) { return experimentIdBase(kind, true); }

bool isSingletonKind(std::string_view kind) {
    return kind == "电源" || kind == "多用表" || kind == "二极管" || kind == "温变电灯";
}

bool isAmmeterKind(std::string_view kind) { return kind == "流计单" || kind == "流表单" || kind == "流表双"; }
bool isVoltmeterKind(std::string_view kind) { return kind == "压表单" || kind == "压表双"; }
bool isMeterKind(std::string_view kind) { return isAmmeterKind(kind) || isVoltmeterKind(kind); }

int idNumber(std::string_view id) {
    std::size_t end = id.size(), start = end;
    while (start > 0 && id[start - 1] >= '0' && id[start - 1] <= '9') --start;
    if (start == end || end - start > 9) return 0;
    int n = 0;
    for (std::size_t i = start; i < end; ++i) n = n * 10 + (id[i] - '0');
    return n;
}

std::string idBase(std::string_view id) {
    std::size_t start = id.size();
    while (start > 0 && id[start - 1] >= '0' && id[start - 1] <= '9') --start;
    return std::string(id.substr(0, start));
}
