#pragma once
// The builder's classification of rheostats and double-throw switches, read by the renderer.
#include <string>
#include <vector>

struct ThreeTerminalClass {
    std::string name;    // element id, e.g. "变阻器1"
    int cls = 0;         // 0..6
    int endFlag = 0;     // classes 2 and 4
    int openEndFlag = 0; // class 5
    friend bool operator==(const ThreeTerminalClass&, const ThreeTerminalClass&) = default;
};

extern std::vector<ThreeTerminalClass> g_threeTerminalInfo;
// 0: the virtual supply's members drawn left to right; 1: right to left.
extern int g_powerPolarity;
