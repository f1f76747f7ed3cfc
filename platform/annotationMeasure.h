#pragma once
// The floating annotation edit box of the experiment table and of the drawing board: how large it
// is for its text, and what it holds when it is committed.
#include "platform/canvas.h"

#include <string>
#include <string_view>
#include <vector>

// The lines of an annotation text, split at "\r\n" (a text ending in "\r\n" has an empty last line).
std::vector<std::string_view> annotationLines(std::string_view text);

struct AnnotationBoxSize {
    int width = 0;
    int height = 0;
    int padWidth = 0;   // width of "aaa"
    int lineHeight = 0; // height of "f"
};

// Sets the canvas font to the edit box's font and measures: height = line height x lines + 8,
// width = width of the first of the longest lines (by GBK bytes) + pad; an empty text gives
// pad x (line height + 8).
AnnotationBoxSize measureAnnotationBox(std::string_view text, Canvas& canvas, const FontRecord& editFont);
// The same with the four optional outputs of the original interface.
void measureAnnotationBox(std::string_view text, Canvas& canvas, const FontRecord& editFont, int* boxWidth,
                          int* boxHeight, int* padWidth, int* lineHeight);

// A text of nothing but spaces and line breaks, which a commit does not store: a box of empty
// lines would be an invisible annotation.
bool isBlankAnnotationText(std::string_view text);

// What the floating edit box holds when it is committed (canvas pixels).
struct AnnotationEdit {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int caretX = 0; // where the text starts inside the box
    int caretY = 0;
    int padWidth = 0;
    int lineHeight = 0;
    FontRecord font;
    int colour = 0;
    std::string text; // lines separated by "\r\n"
};
