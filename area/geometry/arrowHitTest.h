#pragma once
// Whether a press lands on an arrow, for the table's and the board's arrows alike.

// Whether the arrow from (tailX, tailY) along (dx, dy) passes within 10 pixels of (x, y): tested at
// its two ends and at about every 7 pixels between, each place taken to whole pixels toward zero.
// Only the places near the point are looked at, so a long arrow costs no more than a short one.
bool arrowPassesNear(int tailX, int tailY, int dx, int dy, int x, int y);
