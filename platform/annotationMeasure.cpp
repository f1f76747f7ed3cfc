/*
 * Measures the floating annotation edit box from its text and the edit font, and tests for text
 * that holds nothing visible.
 */
#include "platform/annotationMeasure.h"

#include "text/gbk.h"

#include <algorithm>

std::vector<std::string_view> annotationLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        // Only "\r\n" splits lines, so a lone "\n" stays inside a line. An empty text gives one
        // empty line.
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

AnnotationBoxSize measureAnnotationBox(std::string_view text, Canvas& canvas, const FontRecord& editFont) {
    canvas.setFont(editFont);
    AnnotationBoxSize size;
    size.padWidth = canvas.textWidth("aaa");
    size.lineHeight = canvas.textHeight("f");
    if (text.empty()) {
        size.width = size.padWidth;
        size.height = size.lineHeight + 8;
        return size;
    }
    auto lines = annotationLines(text);
    std::string_view longest = lines.front();
    for (auto line : lines)
        if (gbkLength(line) > gbkLength(longest)) longest = line;
    size.height = size.lineHeight * static_cast<int>(lines.size()) + 8;
    size.width = canvas.textWidth(longest) + size.padWidth;
    return size;
}

void measureAnnotationBox(std::string_view text, Canvas& canvas, const FontRecord& editFont, int* boxWidth,
                          int* boxHeight, int* padWidth, int* lineHeight) {
    AnnotationBoxSize size = measureAnnotationBox(text, canvas, editFont);
    // A null output pointer is skipped.
    if (boxWidth) *boxWidth = size.width;
    if (boxHeight) *boxHeight = size.height;
    if (padWidth) *padWidth = size.padWidth;
    if (lineHeight) *lineHeight = size.lineHeight;
}

bool isBlankAnnotationText(std::string_view text) {
    // all_of is true on an empty range, so "" counts as blank.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
}
