/*
 * Checks the drawing helpers against a RecordingCanvas, which stores each call's name, integer
 * arguments and text so that tests can compare exact calls. The helpers covered are arrows,
 * component labels, annotation box measuring and committing, and the wired-component check on
 * g_wires.
 */
#include "area/render/annotationBox.h"
#include "area/render/drawArrow.h"
#include "area/render/drawComponentLabel.h"
#include "area/render/isComponentWired.h"
#include "model/globals.h"
#include "platform/recordingCanvas.h"

#include <gtest/gtest.h>

TEST(DrawArrow, SolidAndOpenHeads) {
    RecordingCanvas canvas;
    // From tail 0,16 with offset 48,0, the tip is at 48,16. The blades reach back about 13 to x 35
    // and out 7.5 to y 9 and 24.
    drawArrow(canvas, 0, 255, 15, 3, 0, 16, 48, 0);
    auto polygons = canvas.callsOf("polygon");
    ASSERT_EQ(polygons.size(), 1u);
    // The head's tip is the arrow's end; the blades reach back 15 * cos 30 and out 15 * sin 30.
    EXPECT_EQ(polygons[0].args, (std::vector<int>{48, 16, 35, 9, 35, 24}));
    auto lines = canvas.callsOf("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].args[0], 0);
    EXPECT_LT(lines[0].args[2], 48); // the shaft stops inside the head
    EXPECT_EQ(canvas.callsOf("pen")[0].args, (std::vector<int>{255, 3, 0}));

    canvas.reset();
    // With the other style, the head is drawn as open lines: the shaft and both blades are three
    // lines, each ending at the tip 10,10 + (0,-40) = 10,-30.
    drawArrow(canvas, 1, 0, 20, 2, 10, 10, 0, -40);
    EXPECT_TRUE(canvas.callsOf("polygon").empty());
    EXPECT_EQ(canvas.callsOf("line").size(), 3u);
    for (const auto& l : canvas.callsOf("line"))
        EXPECT_EQ((std::vector<int>{l.args[2], l.args[3]}), (std::vector<int>{10, -30}));

    canvas.reset();
    // A zero offset draws nothing, not even the pen.
    drawArrow(canvas, 0, 0, 15, 3, 5, 5, 0, 0);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(DrawComponentLabel, SizesAndSubscript) {
    RecordingCanvas canvas;
    canvas.charWidth = 10;
    FontRecord face;
    face.face = "宋体";
    canvas.setFont(face);
    // The reset drops the setFont call, so only the label's own calls are counted.
    canvas.reset();
    // The first letter is drawn at size 14, then the digits at size 10, 10 pixels further on (one
    // char width) and 3 lower. A label with no ASCII letter lead goes out as one text at size 11.
    drawComponentLabel(canvas, "R12", 1, 100, 50);
    auto texts = canvas.callsOf("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "R");
    EXPECT_EQ(texts[0].args, (std::vector<int>{100, 50}));
    EXPECT_EQ(texts[1].text, "12");
    EXPECT_EQ(texts[1].args, (std::vector<int>{110, 53})); // after "R", a little lower
    auto fonts = canvas.callsOf("font");
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].args[0], 14);
    EXPECT_EQ(fonts[0].args[1], 1);
    EXPECT_EQ(fonts[0].text, "宋体"); // the canvas's face is kept
    EXPECT_EQ(fonts[1].args[0], 10);

    canvas.reset();
    drawComponentLabel(canvas, "电灯", 0, 0, 0);
    ASSERT_EQ(canvas.callsOf("text").size(), 1u);
    EXPECT_EQ(canvas.callsOf("font")[0].args[0], 11);
    EXPECT_EQ(canvas.callsOf("font")[0].args[1], 0);
}

// Width is the longest line's byte count times 7 plus the pad of 21. Height is 8 plus 14 per line:
// 22 for one line, 36 for two, 50 for three.
TEST(AnnotationBox, MeasuresLinesByTheLongestInBytes) {
    RecordingCanvas canvas; // 7 pixels per GBK byte, 14 pixels a line
    struct Case {
        const char* text;
        int width, height;
    };
    const Case cases[] = {
        {"", 21, 22},
        {"ab", 14 + 21, 22},
        {"ab\r\n电灯", 28 + 21, 36},   // the Chinese line has more bytes
        {"abcd\r\n电灯", 28 + 21, 36}, // equal bytes: the first wins
        {"ab\r\n", 14 + 21, 36},       // a final line break counts a line
        {"\r\n", 21, 36},
        {"a\r\n\r\nb", 7 + 21, 50},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0, pad = 0, line = 0;
        measureAnnotationBox(c.text, canvas, FontRecord{}, &w, &h, &pad, &line);
        EXPECT_EQ(w, c.width) << c.text;
        EXPECT_EQ(h, c.height) << c.text;
        EXPECT_EQ(pad, 21);
        EXPECT_EQ(line, 14);
    }
}

// The record's place is the box corner plus the caret offset: 102,43. Its width is the box width
// less the pad plus 2, and its height is the box height less 8. Text that is empty or only spaces
// and line breaks yields no record.
TEST(AnnotationBox, CommitStoresOnlyRealText) {
    AnnotationEdit edit;
    edit.left = 100;
    edit.top = 40;
    edit.width = 80;
    edit.height = 36;
    edit.caretX = 2;
    edit.caretY = 3;
    edit.padWidth = 21;
    edit.lineHeight = 14;
    edit.colour = 255;
    edit.text = " a b\r\nc";
    auto record = annotationFromEdit(edit);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->x, 102);
    EXPECT_EQ(record->y, 43);
    EXPECT_EQ(record->width, 80 - 21 + 2);
    EXPECT_EQ(record->height, 28);
    EXPECT_EQ(record->text, " a b\r\nc"); // spaces kept as typed
    EXPECT_EQ(record->colour, 255);
    for (const char* blank : {"", "   ", " \r\n "}) {
        edit.text = blank;
        EXPECT_FALSE(annotationFromEdit(edit)) << blank;
    }
}

// A wire end counts only when it is the whole id followed by the mark, so a shorter prefix or a
// longer id does not match.
TEST(IsComponentWired, MatchesTheIdWithoutTheMark) {
    resetModel();
    WireRecord w;
    w.start = "电阻1∧";
    w.end = "变阻器1左∨";
    g_wires.append(w);
    EXPECT_EQ(isComponentWired("电阻1"), 1);
    EXPECT_EQ(isComponentWired("电阻"), 0);
    EXPECT_EQ(isComponentWired("电阻12"), 0);
    // Rheostat halves keep their side before the mark, so the rheostat itself never matches.
    EXPECT_EQ(isComponentWired("变阻器1"), 0);
    EXPECT_EQ(isComponentWired("变阻器1左"), 1);
    resetModel();
}
