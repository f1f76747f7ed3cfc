#include "area/render/drawComponentLabel.h"

#include <algorithm>

void drawComponentLabel(Canvas& canvas, std::string_view label, int labelFlag, int x, int y) {
    FontRecord font = canvas.currentFont();
    font.bold = labelFlag == 1 ? 1 : 0;
    font.size = labelFlag == 1 ? 14 : 11;
    auto digit = std::find_if(label.begin(), label.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::string_view main = label.substr(0, static_cast<std::size_t>(digit - label.begin()));
    std::string_view sub = label.substr(main.size());
    canvas.setFont(font);
    if (!main.empty()) canvas.text(x, y, main);
    if (sub.empty()) return;
    int mainWidth = main.empty() ? 0 : canvas.textWidth(main);
    int mainHeight = canvas.textHeight(main.empty() ? std::string_view("M") : main);
    font.size = 10;
    canvas.setFont(font);
    int subHeight = canvas.textHeight(sub);
    // The subscript's baseline sits a few pixels below the main text's.
    canvas.text(x + mainWidth, y + mainHeight - subHeight + 3, sub);
}
