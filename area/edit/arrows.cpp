/*
 * Builds an arrow from the press point to (x, y), stored as tail plus offset, using the arrow
 * settings and colour, then clears the gesture points.
 */
#include "area/edit/arrows.h"

#include "area/edit/gestureState.h"
#include "model/globals.h"

void appendArrow(int x, int y) {
    ArrowRecord arrow;
    arrow.type = g_arrowType;
    arrow.colour = g_currentColour;
    arrow.blade = g_arrowBlade;
    arrow.shaft = g_arrowShaft;
    arrow.tailX = g_pressX;
    arrow.tailY = g_pressY;
    arrow.dx = x - g_pressX;
    arrow.dy = y - g_pressY;
    g_arrows.append(arrow);
    g_pressX = g_pressY = g_arrowEndX = g_arrowEndY = 0;
}
