/*
 * Checks drawBoardSymbol and drawBoardLeads by running them against a RecordingCanvas and reading
 * back the recorded calls. The draw helper replays the call list in order and keeps the latest
 * font call, so each text is paired with the size, boldness and face in force when it was written.
 * It also checks that every picture comes from kBoardSymbolTable in a 58 by 58 square one pixel
 * inside the box. One test sets the global g_boardPanY and puts it back to 0 at the end, so later
 * tests see an unpanned board.
 */
#include "board/render/drawBoardSymbol.h"

#include "board/model/boardState.h"
#include "board/render/boardPictureTables.h"
#include "platform/recordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// Only the picture number, label and label flag are set; every other field keeps its default.
ComponentRecord part(int code, std::string label, int flag) {
    ComponentRecord c;
    c.pictureNumber = code;
    c.label = std::move(label);
    c.labelFlag = flag;
    return c;
}

// One text call as draw saw it: the text, its position, and the font size, bold flag and face
// current at that moment. The defaulted == lets a whole expected vector be compared at once.
struct Written {
    std::string text;
    int x, y, size, bold;
    std::string face;
    friend bool operator==(const Written&, const Written&) = default;
};

// The pictures drawn and the texts written, each text with the font it was written in.
struct Drawn {
    std::vector<int> pictures;
    std::vector<Written> texts;
};

// The box defaults to (100, 200), so the position offsets in the tests below are the written x and
// y minus these two numbers.
Drawn draw(const ComponentRecord& c, BoardHabits habits, int x = 100, int y = 200) {
    RecordingCanvas canvas;
    drawBoardSymbol(canvas, c, x, y, habits);
    Drawn d;
    // Starts default-built, so a text written before any font call carries the defaults rather
    // than stale values.
    FontRecord font;
    for (const auto& call : canvas.calls) {
        // Each font call replaces the whole record, so a text always takes the values of the most
        // recent font call only.
        if (call.op == "font")
            font = {0, call.args[1], call.args[2], 0, call.args[3], call.args[0], call.text};
        if (call.op == "text")
            d.texts.push_back({call.text, call.args[0], call.args[1], font.size, font.bold, font.face});
        // The first argument is the picture number; the rest must be the box origin plus one and
        // the 58 by 58 size, e.g. (101, 201, 58, 58) for the default box.
        if (call.op == "picture") {
            EXPECT_EQ(call.text, kBoardSymbolTable);
            EXPECT_EQ((std::vector<int>(call.args.begin() + 1, call.args.end())),
                      (std::vector<int>{x + 1, y + 1, 58, 58}));
            d.pictures.push_back(call.args[0]);
        }
    }
    return d;
}

} // namespace

// The three habit sets differ only in their first two fields. The cases show that a first field of
// 0 hides every label and a second field of 0 keeps names out of the circle.
TEST(DrawBoardSymbol, ShortMeterNamesGoIntoTheCircle) {
    const BoardHabits inCircle{1, 1, 1}, outside{1, 0, 1}, hidden{0, 1, 1};
    struct Case {
        const char* what;
        int code;
        const char* label;
        int flag;
        BoardHabits habits;
        int picture;
        std::vector<Written> texts;
    };
    // Worked case: code 43 with "V1" inside switches to picture 61 and writes "V" at (122, 220) in
    // size 14, then "1" at (129, 223) in size 10, one 7-pixel byte to the right and 3 pixels
    // lower. A three-byte name keeps picture 39 and goes above the box, at y 173 = 200 - 27.
    const Case cases[] = {
        {"the meter's own letter: its picture already shows it", 43, "V", 1, inCircle, 43, {}},
        {"two bytes: the empty circle, the name inside",
         43,
         "V1",
         1,
         inCircle,
         61,
         {{"V", 122, 220, 14, 1, "宋体"}, {"1", 129, 223, 10, 1, "宋体"}}},
        {"another letter: the empty circle and the letter, large",
         43,
         "W",
         1,
         inCircle,
         61,
         {{"W", 122, 217, 17, 0, "华文中宋"}}},
        {"upright voltmeter",
         45,
         "V2",
         1,
         inCircle,
         63,
         {{"V", 122, 220, 14, 1, "宋体"}, {"2", 129, 223, 10, 1, "宋体"}}},
        {"motor", 34, "M", 1, inCircle, 34, {}},
        {"motor, other letter", 33, "D", 1, inCircle, 59, {{"D", 122, 217, 17, 0, "华文中宋"}}},
        {"a double-byte name is never inside", 39, "安", 0, inCircle, 39, {{"安", 123, 173, 11, 0, "宋体"}}},
        {"three bytes are too long",
         39,
         "A12",
         1,
         inCircle,
         39,
         {{"A", 120, 173, 14, 1, "宋体"}, {"12", 127, 176, 10, 1, "宋体"}}},
        {"names written outside",
         43,
         "V1",
         1,
         outside,
         43,
         {{"V", 123, 173, 14, 1, "宋体"}, {"1", 130, 176, 10, 1, "宋体"}}},
        {"names hidden: no label at all", 43, "W", 1, hidden, 43, {}},
        {"names hidden, two bytes", 43, "V1", 1, hidden, 43, {}},
        {"a lamp's name is never inside", 21, "L", 1, inCircle, 21, {{"L", 141, 201, 14, 1, "宋体"}}},
    };
    // Each case must give exactly one picture and exactly the listed texts, in order and with
    // their fonts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawn d = draw(part(c.code, c.label, c.flag), c.habits);
        EXPECT_EQ(d.pictures, std::vector<int>{c.picture});
        EXPECT_EQ(d.texts, c.texts);
    }
}

// Offsets are measured from the box corner. With long names, "K1234" on code 27 moves from 20 to
// -3 and on code 18 from 0 to -12.
TEST(DrawBoardSymbol, NamesByPlaceAndNeverForTheSupply) {
    // The recording canvas writes 7 pixels a byte: "K" is 7 wide, "K1234" 35. In the last eight rows
    // the names stand clear of our drawing: centred above a horizontal circle, right of an upright
    // one, above the resistance box's arrow, and long names end before the symbol.
    const struct {
        int code;
        const char* label;
        Point at;
    } places[] = {
        {5, "K", {41, 1}},      {8, "K", {41, 1}},        {47, "K", {41, 1}},       {9, "K", {20, 40}},
        {23, "K", {20, 40}},    {12, "K", {20, 1}},       {25, "K", {20, 1}},       {15, "K", {40, 20}},
        {18, "K", {0, 20}},     {24, "K", {0, 20}},       {58, "K", {0, 20}},       {27, "K", {20, 1}},
        {36, "K", {27, -27}},   {33, "K", {27, -27}},     {45, "K", {48, 1}},       {28, "K", {40, 14}},
        {27, "K1234", {-3, 1}}, {18, "K1234", {-12, 20}}, {32, "K1234", {-12, 20}}, {43, "K1234", {13, -27}}};
    for (const auto& p : places) {
        SCOPED_TRACE(std::to_string(p.code) + " " + p.label);
        Drawn d = draw(part(p.code, p.label, 1), {1, 0, 1});
        ASSERT_FALSE(d.texts.empty());
        EXPECT_EQ(d.texts[0].x - 100, p.at.x);
        EXPECT_EQ(d.texts[0].y - 200, p.at.y);
    }
    // Codes 1 to 4 draw only their own picture. They write no text even with a label and names
    // shown in the circle.
    for (int code = 1; code <= 4; ++code) {
        Drawn d = draw(part(code, "E", 1), {1, 1, 1});
        EXPECT_EQ(d.pictures, std::vector<int>{code});
        EXPECT_TRUE(d.texts.empty());
    }
}

// All five cases fit nameY = max(boxY - 27, panY). For example, a box at 20 would put the name at
// -7 but gets 0, and a box at 70 panned by 50 would give 43 but gets 50.
TEST(DrawBoardSymbol, ANameAboveItsBoxStartsNoHigherThanTheBoardsTopEdgeAtRest) {
    // A horizontal meter's name stands 27 pixels above its box; in the grid's top row the margin
    // over the grid may be as short as 20.
    const struct {
        int boxY, panY, nameY;
    } cases[] = {{200, 0, 173}, {27, 0, 0}, {20, 0, 0}, {-30, -50, -50}, {70, 50, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE("box at " + std::to_string(c.boxY) + ", panned " + std::to_string(c.panY));
        g_boardPanY = c.panY;
        Drawn d = draw(part(39, "A1", 1), {1, 0, 1}, 100, c.boxY);
        ASSERT_EQ(d.texts.size(), 2u);
        EXPECT_EQ(d.texts[0].y, c.nameY);
        EXPECT_EQ(d.texts[1].y, c.nameY + 3); // the number keeps its drop
    }
    // Resets the global so no later test inherits a pan.
    g_boardPanY = 0;
}

// For each code, both habit values and both labels are tried. With polarity shown there must be no
// white line; with it hidden there are exactly three, the third covering the "+" post shifted by
// the box origin (10, 20). Either way there is still a single picture.
TEST(DrawBoardSymbol, HiddenPolarityIsCoveredByWhiteLinesOfTheCode) {
    // The "+" post tells the orientation apart.
    const std::pair<int, BoardLine> posts[] = {{35, {{9, 21}, {9, 26}}},
                                               {40, {{50, 21}, {50, 26}}},
                                               {37, {{34, 9}, {39, 9}}},
                                               {46, {{34, 50}, {39, 50}}}};
    for (auto [code, post] : posts) {
        SCOPED_TRACE(code);
        for (int show : {0, 1}) {
            for (const char* label : {"", "X1"}) { // plain picture, and the empty circle
                RecordingCanvas canvas;
                drawBoardSymbol(canvas, part(code, label, 1), 10, 20, {1, 1, show});
                std::vector<std::vector<int>> white;
                // Starts at -1, so lines drawn before any pen call are never counted as white.
                int pen = -1;
                for (const auto& call : canvas.calls) {
                    // Only a pen call with 0xFFFFFF and 1 as its first two arguments counts as the
                    // white pen; any other pen call ends the white run.
                    if (call.op == "pen") pen = call.args[0] == 0xFFFFFF && call.args[1] == 1 ? 1 : 0;
                    if (call.op == "line" && pen == 1) white.push_back(call.args);
                }
                if (show == 1) {
                    EXPECT_TRUE(white.empty());
                    continue;
                }
                ASSERT_EQ(white.size(), 3u);
                EXPECT_EQ(white[2], (std::vector<int>{10 + post.from.x, 20 + post.from.y, 10 + post.to.x,
                                                      20 + post.to.y}));
                EXPECT_EQ(canvas.callsOf("picture").size(), 1u);
            }
        }
    }
    // Code 25 with polarity hidden must never switch to a 0xFFFFFF pen.
    RecordingCanvas canvas;
    drawBoardSymbol(canvas, part(25, "R", 1), 0, 0, {1, 1, 0});
    for (const auto& call : canvas.callsOf("pen"))
        EXPECT_NE(call.args[0], 0xFFFFFF);
}

// Each stub is a 2-pixel line straddling a box edge at its middle. Left is x 99 to 101 at y 230 =
// 200 + 30, and bottom is y 258 to 260 at x 130. The first pen must be {0, 2, 0}, and the stubs
// come in the order left, right, top, bottom.
TEST(DrawBoardSymbol, LeadStubsOnTheTerminalSidesOnly) {
    auto stubs = [](int code) {
        RecordingCanvas canvas;
        drawBoardLeads(canvas, part(code, "", 1), 100, 200);
        std::vector<std::vector<int>> lines;
        for (const auto& l : canvas.callsOf("line"))
            lines.push_back(l.args);
        EXPECT_EQ(canvas.callsOf("pen").at(0).args, (std::vector<int>{0, 2, 0}));
        return lines;
    };
    const std::vector<int> left{99, 230, 101, 230}, right{158, 230, 160, 230}, top{130, 199, 130, 201},
        bottom{130, 258, 130, 260};
    EXPECT_EQ(stubs(1), (std::vector<std::vector<int>>{left, right}));
    EXPECT_EQ(stubs(26), (std::vector<std::vector<int>>{top, bottom}));
    EXPECT_EQ(stubs(29), (std::vector<std::vector<int>>{left, right, top}));
    EXPECT_EQ(stubs(51), (std::vector<std::vector<int>>{left, top}));
    EXPECT_EQ(stubs(56), (std::vector<std::vector<int>>{left, bottom}));
    EXPECT_EQ(stubs(32), (std::vector<std::vector<int>>{right, top, bottom}));
}

TEST(DrawBoardSymbol, ACodeOutOfRangeDrawsNothing) {
    // Covers zero, negatives down to one above the smallest int, and 65 and beyond.
    for (int code : {0, -1, 65, 1000, -2147483647}) {
        SCOPED_TRACE(code);
        RecordingCanvas canvas;
        drawBoardSymbol(canvas, part(code, "V1", 1), 0, 0, {1, 1, 0});
        EXPECT_TRUE(canvas.callsOf("picture").empty());
        EXPECT_TRUE(canvas.callsOf("text").empty());
        EXPECT_TRUE(canvas.callsOf("line").empty());
    }
}
