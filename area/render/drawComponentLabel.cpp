#include "area/render/drawComponentLabel.h"

#include <algorithm>

namespace {

// The label's letters and, from its first digit on, its number; the canvas set to the letters'
// font (the current face).
struct LabelLayout {
    std::string_view main, sub;
    FontRecord font;
};
LabelLayout layOut(Canvas& canvas, std::string_view label, int labelFlag) {
    LabelLayout l;
    l.font = canvas.currentFont();
    l.font.bold = labelFlag == 1 ? 1 : 0;
    l.font.size = labelFlag == 1 ? 14 : 11;
    auto digit = std::find_if(label.begin(), label.end(), [](char c) { return c >= '0' && c <= '9'; });
    l.main = label.substr(0, static_cast<std::size_t>(digit - label.begin()));
    l.sub = label.substr(l.main.size());
    canvas.setFont(l.font);
    return l;
}

void setNumberFont(Canvas& canvas, FontRecord font) {
    font.size = 10;
    canvas.setFont(font);
}

} // namespace

void drawComponentLabel(Canvas& canvas, std::string_view label, int labelFlag, int x, int y) {
    const LabelLayout l = layOut(canvas, label, labelFlag);
    if (!l.main.empty()) canvas.text(x, y, l.main);
    if (l.sub.empty()) return;
    int mainWidth = l.main.empty() ? 0 : canvas.textWidth(l.main);
    int mainHeight = canvas.textHeight(l.main.empty() ? std::string_view("M") : l.main);
    setNumberFont(canvas, l.font);
    int subHeight = canvas.textHeight(l.sub);
    // The subscript's baseline sits a few pixels below the main text's.
    canvas.text(x + mainWidth, y + mainHeight - subHeight + 3, l.sub);
}

int componentLabelWidth(Canvas& canvas, std::string_view label, int labelFlag) {
    const LabelLayout l = layOut(canvas, label, labelFlag);
    const int mainWidth = l.main.empty() ? 0 : canvas.textWidth(l.main);
    if (l.sub.empty()) return mainWidth;
    setNumberFont(canvas, l.font);
    return mainWidth + canvas.textWidth(l.sub);
}
