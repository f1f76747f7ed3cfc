#pragma once
// How far what a document holds may reach. The program itself stays inside these limits, so a
// file it writes always reads back; the reader refuses a file beyond them, so no sum of
// coordinates, no counter and no id of a document it opens can ever step past an int.

// Places in pixels (table positions, wire points and probe tips, annotation boxes, arrow tails and
// heads, the test bench's clips): within plus or minus this. Three times the widest desktop a
// screen server shows, yet a line across the whole range keeps every sum and product the drawing
// code takes of it far inside an int.
inline constexpr int kMaxPixelCoordinate = 100'000;
// The table's canvas grows to what the table holds, never past this: a part put down at its far
// edge, the probes hanging below a multimeter included, stays within the pixel limit.
inline constexpr int kMaxTableCanvasSize = 50'000;
// Drawing-board grid points (symbol boxes with their side points, wire points, junctions): within
// plus or minus this many cells. 3000 cells of 30 pixels lie inside the pixel limit, so a pan
// that keeps the grid points inside keeps the annotations and arrows beside them inside too.
inline constexpr int kMaxGridCoordinate = 3'000;
// An annotation's width and height, and the reach of its lines (line height times lines).
inline constexpr int kMaxAnnotationExtent = 1'000'000'000;
// Text measured in a font (an annotation's pad width and line height).
inline constexpr int kMaxTextMeasure = 10'000;
// Annotation font sizes in points: up to the largest the font lists offer. A desktop's hint font,
// which the annotation font starts as, may be smaller than the lists' least.
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 36;
// Colours are 0x00BBGGRR.
inline constexpr int kMaxColour = 0xFFFFFF;
// The number a component id ends in, and a drawing-board wire id: from 1 to this. A counter or
// the highest wire id that reaches it hands out the lowest free number instead.
inline constexpr int kMaxIdNumber = 99'999'999;
inline constexpr int kMaxWireId = 99'999'999;

constexpr bool withinPixelLimit(long long v) {
    return v >= -kMaxPixelCoordinate && v <= kMaxPixelCoordinate;
}
constexpr bool withinGridLimit(long long v) {
    return v >= -kMaxGridCoordinate && v <= kMaxGridCoordinate;
}
// A font size brought within the limits (a desktop with big fonts has a hint font beyond them).
constexpr int heldToFontSizeLimit(int points) {
    return points < kMinFontSize ? kMinFontSize : (points > kMaxFontSize ? kMaxFontSize : points);
}
// The value brought into the pixel limit.
constexpr int heldToPixelLimit(long long v) {
    return static_cast<int>(v < -kMaxPixelCoordinate ? -kMaxPixelCoordinate
                                                     : (v > kMaxPixelCoordinate ? kMaxPixelCoordinate : v));
}
