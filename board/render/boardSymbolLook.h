#pragma once
// What the board draws for one component, decided before anything is drawn: the picture, a
// letter written large into an empty circle, whether and where its name goes, the white lines
// that hide polarity marks and the lead stubs. Offsets are from the top-left of the component's
// 60 x 60 box; drawBoardSymbol draws what this decides.
#include "board/model/boardGrid.h"
#include "model/point.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct BoardHabits {
    int showNames = 1;
    int namesInCircle = 1;
    int showPolarity = 1;
};

struct BoardLine {
    Point from;
    Point to;
};

// Where the picture lies in the box, and where a letter or a name goes inside a circle.
inline constexpr Point kBoardPictureOffset{1, 1};
inline constexpr Point kBoardCircleLetterOffset{22, 17};
inline constexpr int kBoardCircleLetterSize = 17;
inline constexpr Point kBoardCircleNameOffset{22, 20};
inline constexpr std::string_view kBoardNameFace = "宋体";
inline constexpr std::string_view kBoardLetterFace = "华文中宋";

struct BoardSymbolLook {
    int picture = 0;    // code of the symbol picture; 0 draws none
    std::string letter; // written in kBoardLetterFace inside the circle; "" for none
    bool writeName = false;
    std::vector<BoardLine> whiteLines; // over the polarity marks
};

// The look of a component with that symbol code, label and label flag. A code outside 1..64
// draws nothing.
BoardSymbolLook boardSymbolLook(int code, std::string_view label, int labelFlag, const BoardHabits& habits);

// Where the name of a component is written (offset from its box), by the code's group; inside
// the circle for a short name of a meter or motor when names go into circles. Where the group's
// place would put the name (nameWidth pixels wide) over the symbol, elsewhere: just clear of it,
// of the grid lines that wires leave its terminals along and, above a horizontal circle, of those
// that wires pass over it along. None for the power supply and codes that stand in no record.
std::optional<Point> boardNamePlace(int code, std::string_view label, int labelFlag, int namesInCircle,
                                    int nameWidth);

// The one-pixel lines that cover the "+" and "-" of the meter codes 35..46 and of the empty
// circles 61..64; none for other codes. The pictures put their marks under these lines, short of
// their end points, so the marks are covered whether a canvas draws a line's last pixel or not.
const std::vector<BoardLine>& boardPolarityLines(int code);

// The empty circle drawn in place of a meter or motor code when a name is written inside it,
// and the letter its own picture shows ("M", "G", "A", "V"); 0 and "" for other codes.
int boardCircleCode(int code);
std::string_view boardSymbolLetter(int code);

// The lead stubs of a code: one from the middle of each side that carries a terminal, two pixels
// right or down, joining the picture's lead to the grid point. None outside 1..58.
std::vector<BoardLine> boardLeadStubs(int code);
