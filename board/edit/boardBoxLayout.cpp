/*
 * Derives the component box's size and paging from the canvas height.
 */
#include "board/edit/boardBoxLayout.h"

#include "board/model/boxEntries.h"

#include <algorithm>

BoardBoxLayout boardBoxLayout(int canvasHeight, bool pagedDown) {
    BoardBoxLayout box;
    // For example, height 400 gives (400 - 160) / 24 = 10 buttons; the clamp keeps at least one.
    box.buttons = std::clamp((canvasHeight - 160) / 24, 1, kBoardBoxEntryCount);
    box.backgroundHeight = 24 * box.buttons + 36;
    box.pagerShown = box.buttons < kBoardBoxEntryCount;
    box.pagedDown = box.pagerShown && pagedDown;
    box.scroll = box.pagedDown ? kBoardBoxEntryCount - box.buttons : 0;
    return box;
}
