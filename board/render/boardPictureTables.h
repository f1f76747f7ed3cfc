#pragma once
// The drawing board's picture tables, by name (PictureRef of canvas.h). The board window loads
// them when it opens and releases them when it closes (board/qt/boardPictures.h).
#include <string_view>

// The 64 symbols by code, 58 x 58, black on white (white is transparent).
inline constexpr std::string_view kBoardSymbolTable = "boardSymbol";
inline constexpr int kBoardSymbolCount = 64;
inline constexpr int kBoardSymbolSize = 58;

// The 15 component-box buttons in the box's order, 71 x 23.
inline constexpr std::string_view kBoardBoxIconTable = "boardBoxIcon";
inline constexpr int kBoardBoxIconCount = 15;
inline constexpr int kBoardBoxIconWidth = 71;
inline constexpr int kBoardBoxIconHeight = 23;

// The box's paging arrow, 23 x 24: 1 down (more entries below), 2 up.
inline constexpr std::string_view kBoardPagingArrowTable = "boardPagingArrow";
inline constexpr int kBoardPagingDown = 1;
inline constexpr int kBoardPagingUp = 2;
inline constexpr int kBoardPagingArrowWidth = 23;
inline constexpr int kBoardPagingArrowHeight = 24;

// The grid icon, 12 x 12: 1 check mark (grid shown), 2 question mark (grid hidden).
inline constexpr std::string_view kBoardGridIconTable = "boardGridIcon";
inline constexpr int kBoardGridShownIcon = 1;
inline constexpr int kBoardGridHiddenIcon = 2;
inline constexpr int kBoardGridIconSize = 12;
