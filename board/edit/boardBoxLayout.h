#pragma once
// The board's component box: how many of its 15 buttons fit beside a canvas of a given height,
// and which entries they show when the box is paged.
struct BoardBoxLayout {
    int buttons = 1;          // shown, at least 1: the first button is the one the others copy
    int backgroundHeight = 0; // of "元件箱底标签"
    bool pagerShown = false;  // "手绘上下标签", while not every entry has a button
    bool pagedDown = false;   // the pager shows the up arrow: the box shows the last entries
    int scroll = 0;           // entry of button 1, less 1
};

// The box beside a canvas that high, paged down or not (a box that shows every entry is not).
BoardBoxLayout boardBoxLayout(int canvasHeight, bool pagedDown);
