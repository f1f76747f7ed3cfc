/*
 * Anchors the buttons to the right and bottom edges by fixed margins; the canvas grows with the
 * window.
 */
#include "diagram/render/diagramWindowLayout.h"

DiagramWindowLayout diagramWindowLayout(int ww, int wh) {
    DiagramWindowLayout l;
    l.canvas = {4, 4, ww - 15, wh - 77};
    l.refreshButton = {ww - 179, wh - 65, 64, 27};
    l.saveButton = {ww - 97, wh - 65, 64, 27};
    l.polarityLabel = {8, wh - 63, 80, 24};
    l.polarityCombo = {88, wh - 61, 56, 20};
    return l;
}
