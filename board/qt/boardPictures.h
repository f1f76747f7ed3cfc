#pragma once
// The drawing board's picture tables (board/render/boardPictureTables.h), drawn here in code:
// the 64 symbols, the 15 component-box icons, the box's two paging arrows and the grid icon's
// two states. The board window loads them when it opens and releases them when it closes; its
// brush and eraser pointers are the program's (resources/qt/pictureCursors.h).
//
// Pictures are drawn at `scale` device pixels per picture pixel and carry that device pixel
// ratio, so a canvas of the same ratio draws them sharp; a scale of 0 takes the screens' ratio.
#include <QImage>

#include <vector>

std::vector<QImage> makeBoardSymbolPictures(qreal scale);
std::vector<QImage> makeBoardBoxIcons(qreal scale);
std::vector<QImage> makeBoardPagingArrows(qreal scale);
std::vector<QImage> makeBoardGridIcons(qreal scale);

// The symbols by code (1..64 at 0..63) and the box icons in the box's order, as the board window
// holds them while it is open; loadBoardPictures fills them and registers every table,
// releaseBoardPictures empties them and drops the tables.
extern std::vector<QImage> g_boardSymbolPictures;
extern std::vector<QImage> g_boardBoxIcons;

void loadBoardPictures(qreal scale = 0);
void releaseBoardPictures();
