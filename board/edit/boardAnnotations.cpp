/*
 * Turns what the edit box held into a board annotation placed from the grid origin and appends it.
 */
#include "board/edit/boardAnnotations.h"

#include "area/render/annotationBox.h"
#include "board/model/boardState.h"
#include "model/documentLimits.h"
#include "model/globals.h"

bool storeBoardAnnotation(const AnnotationEdit& edit) {
    AnnotationEdit fromOrigin = edit;
    fromOrigin.left -= g_boardOriginX;
    fromOrigin.top -= g_boardOriginY;
    auto record = annotationFromEdit(fromOrigin);
    if (!record) return false;
    // Held within the pixel limits a document may hold.
    record->x = heldToPixelLimit(record->x);
    record->y = heldToPixelLimit(record->y);
    g_boardAnnotations.append(*record);
    return true;
}
