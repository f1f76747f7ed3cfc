#pragma once
// The lock of settings that may change only while no wire touches the component, applied to the
// selected component after every change of the wiring; double-range meters whose positive side
// lost its wires fall back to their large range.

// Walks every component: resets free double-range meters and locks or unlocks the selected
// component's category, cell count and polarity boxes. Neither solves nor redraws.
void lockWiredSettings();

inline constexpr const char* kFreeDoubleAmmeterDescription =
    "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n  "
    "双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  "
    "鼠标右击双量程电流表可显示放大的表盘。\r\n  电流表未连接导线时，用选择工具双击可随意切换电流表类型。";
inline constexpr const char* kFreeDoubleVoltmeterDescription =
    "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n  "
    "双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  "
    "鼠标右击双量程电压表可显示放大的表盘。\r\n  电压表未连接导线时，用选择工具双击可随意切换电压表类型。";
