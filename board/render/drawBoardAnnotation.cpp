/*
 * Places an annotation for drawAnnotation: at the given pixel while it is dragged, otherwise at
 * its stored offset plus the grid origin and the pan.
 */
#include "board/render/drawBoardAnnotation.h"

#include "area/render/annotationBox.h"
#include "board/model/boardState.h"

void drawBoardAnnotation(Canvas& canvas, const AnnotationRecord& a, int atGivenPoint, int x, int y) {
    if (atGivenPoint == 1)
        drawAnnotation(canvas, a, x, y);
    else
        drawAnnotation(canvas, a, g_boardOriginX + a.x + g_boardPanX, g_boardOriginY + a.y + g_boardPanY);
}
