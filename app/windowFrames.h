#pragma once
// Frame corrections. The windows of the program were designed with outer sizes that include a
// title bar of 34 and borders of 8 pixels; Qt sizes a window by its client area. A window
// designed W x H outer therefore gets the client size below; the corrections g_frameDeltaW and
// g_frameDeltaH (designed minus real client size of the main window, measured at start) are
// taken off as well, so a platform that gives less room than asked still fits the content.
#include "model/globals.h"

inline constexpr int kDesignedTitleBar = 34;
inline constexpr int kDesignedBorders = 8;

inline int designedClientWidth(int designedOuterWidth) {
    return designedOuterWidth - kDesignedBorders - g_frameDeltaW;
}
inline int designedClientHeight(int designedOuterHeight) {
    return designedOuterHeight - kDesignedTitleBar - g_frameDeltaH;
}
