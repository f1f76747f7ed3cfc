/*
 * Draws one board component from the look that boardSymbolLook decides: the picture, then the
 * circle letter, then the name, then the white polarity covers, then the lead stubs. The white
 * lines come after the picture so that they lie over its marks. drawBoardLeads ends by setting a
 * black 2-pixel pen, and the canvas keeps it for whatever is drawn next. The index overload checks
 * the index and reads the habits from the board globals.
 */
#include "board/render/drawBoardSymbol.h"

#include "area/render/drawComponentLabel.h"
#include "board/model/boardState.h"
#include "board/render/boardPictureTables.h"
#include "model/globals.h"

#include <algorithm>

namespace {

// Keeps the current font's colour and other fields, replaces the face, size and boldness, and
// always clears italic, underline and strike-out.
void setFace(Canvas& canvas, std::string_view face, int size, int bold) {
    FontRecord font = canvas.currentFont();
    font.face = std::string(face);
    font.size = size;
    font.bold = bold;
    font.italic = 0;
    font.underline = 0;
    font.strikeOut = 0;
    canvas.setFont(font);
}

void drawLine(Canvas& canvas, const BoardLine& l, int x, int y) {
    canvas.line(x + l.from.x, y + l.from.y, x + l.to.x, y + l.to.y);
}

} // namespace

BoardHabits currentBoardHabits() {
    return {g_boardShowNames, g_boardNamesInCircle, g_boardShowPolarity};
}

void drawBoardSymbol(Canvas& canvas, const ComponentRecord& c, int x, int y, const BoardHabits& habits) {
    const BoardSymbolLook look = boardSymbolLook(c.pictureNumber, c.label, c.labelFlag, habits);
    if (look.picture > 0)
        canvas.picture(PictureRef{std::string(kBoardSymbolTable), look.picture}, x + kBoardPictureOffset.x,
                       y + kBoardPictureOffset.y, kBoardSymbolSize, kBoardSymbolSize);
    if (!look.letter.empty()) {
        // The letter is drawn at a fixed size and not bold, whatever the canvas font was.
        setFace(canvas, kBoardLetterFace, kBoardCircleLetterSize, 0);
        canvas.setTextColour(0);
        canvas.text(x + kBoardCircleLetterOffset.x, y + kBoardCircleLetterOffset.y, look.letter);
    }
    if (look.writeName) drawBoardComponentName(canvas, c, x, y, habits);
    if (!look.whiteLines.empty()) {
        canvas.setPen(0xFFFFFF, 1, PenStyle::Solid);
        for (const BoardLine& l : look.whiteLines)
            drawLine(canvas, l, x, y);
    }
    drawBoardLeads(canvas, c, x, y);
}

void drawBoardComponentName(Canvas& canvas, const ComponentRecord& c, int x, int y,
                            const BoardHabits& habits) {
    // The name keeps the canvas's current size and boldness and changes only the face. The width
    // is then measured in the same font that drawComponentLabel writes with, and boardNamePlace
    // uses that width to centre or shift the name.
    FontRecord font = canvas.currentFont();
    setFace(canvas, kBoardNameFace, font.size, font.bold);
    const int width = componentLabelWidth(canvas, c.label, c.labelFlag);
    const auto place = boardNamePlace(c.pictureNumber, c.label, c.labelFlag, habits.namesInCircle, width);
    if (!place) return;
    canvas.setTextColour(0);
    // A name above a box in the grid's top row may stand higher than the margin over the grid
    // reaches: it comes down to the board's top edge as the board lies at rest, whole.
    const int top = std::max(y + place->y, g_boardPanY);
    drawComponentLabel(canvas, c.label, c.labelFlag, x + place->x, top);
}

void drawBoardLeads(Canvas& canvas, const ComponentRecord& c, int x, int y) {
    canvas.setPen(0, 2, PenStyle::Solid);
    for (const BoardLine& stub : boardLeadStubs(c.pictureNumber))
        drawLine(canvas, stub, x, y);
}

// An index that g_boardComponents does not hold returns before anything is drawn. Every caller of
// this overload draws with currentBoardHabits.
void drawBoardSymbol(Canvas& canvas, int index, int x, int y) {
    if (!g_boardComponents.valid(index)) return;
    drawBoardSymbol(canvas, g_boardComponents.at(index), x, y, currentBoardHabits());
}
