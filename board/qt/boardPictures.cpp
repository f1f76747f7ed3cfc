/*
 * Draws every board symbol picture at the given scale into a white RGB32 image that carries that
 * device pixel ratio. loadBoardPictures builds these and the three icon sets, keeps the symbols
 * and box icons in globals and registers all four tables under their table names. The paging
 * arrows and grid icons are handed straight to registerPictureTable. releaseBoardPictures empties
 * the globals and drops the same four tables.
 */
#include "board/qt/boardPictures.h"

#include "board/qt/boardSymbolDrawing.h"
#include "board/render/boardPictureTables.h"
#include "platform/qt/pictureTables.h"
#include "resources/qt/pictureLoader.h"

#include <string>

std::vector<QImage> makeBoardSymbolPictures(qreal scale) {
    std::vector<QImage> pictures;
    // Code n is stored at index n - 1.
    for (int code = 1; code <= kBoardSymbolCount; ++code) {
        QImage image(qRound(kBoardSymbolSize * scale), qRound(kBoardSymbolSize * scale),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter p(&image);
        drawBoardSymbolPicture(p, code);
        pictures.push_back(image);
    }
    return pictures;
}

std::vector<QImage> g_boardSymbolPictures;
std::vector<QImage> g_boardBoxIcons;

void loadBoardPictures(qreal scale) {
    // A scale of zero or below falls back to the screens' ratio.
    if (scale <= 0) scale = screensPictureScale();
    g_boardSymbolPictures = makeBoardSymbolPictures(scale);
    g_boardBoxIcons = makeBoardBoxIcons(scale);
    registerPictureTable(std::string(kBoardSymbolTable), g_boardSymbolPictures);
    registerPictureTable(std::string(kBoardBoxIconTable), g_boardBoxIcons);
    registerPictureTable(std::string(kBoardPagingArrowTable), makeBoardPagingArrows(scale));
    registerPictureTable(std::string(kBoardGridIconTable), makeBoardGridIcons(scale));
}

void releaseBoardPictures() {
    g_boardSymbolPictures.clear();
    g_boardBoxIcons.clear();
    for (auto table : {kBoardSymbolTable, kBoardBoxIconTable, kBoardPagingArrowTable, kBoardGridIconTable})
        releasePictureTable(std::string(table));
}
