#pragma once
// The changes of the random check of the kept redraw: every kind of change a lesson brings to the
// experiment table and its instrument windows, by the model or by the mouse through the canvas
// handlers. A change is made from its own seed and acts on whatever the table holds then, so
// any sequence of changes, or any part of one, can be made again.
#include <QRect>
#include <QSize>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using Rng = std::mt19937_64;

// The table's canvas, which may be far larger than the window, and the part of it in view.
struct TableWindow {
    QSize canvas;
    QRect view;
};

struct TableChange {
    const char* name;
    int weight;
    // Makes the change (the mouse redraws as it goes); may resize the canvas or scroll or resize
    // the view; says what it did.
    std::string (*apply)(Rng& rng, TableWindow& window);
};

const std::vector<TableChange>& tableChanges();
// A change's index, by weight.
int pickTableChange(Rng& rng);

// The table the check starts from: the full table of the tests, its circuit wired and solved,
// annotations in many faces, the instrument windows showing its meters.
void setUpCheckedTable();
