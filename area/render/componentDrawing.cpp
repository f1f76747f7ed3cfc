/*
 * Draws one component: its body picture from componentLook, then per-kind extras on top, such as
 * the needle, the selector pointer, the rheostat slider and letters, the bench clips, the flask
 * columns and callout, and the supply's fire. Positions come from the table-drawing helpers, while
 * this file picks the pens, fonts and colours. Every picture goes through drawPictureOrFrame, so a
 * picture that cannot be sized still shows its box as a dashed grey frame with its table name and
 * number.
 */
#include "area/geometry/componentGeometry.h"
#include "area/render/needleAngle.h"
#include "area/render/tableDrawing.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "text/numeric.h"

void drawPictureOrFrame(Canvas& canvas, const PlacedPicture& p) {
    int pw = 0, ph = 0;
    if (canvas.pictureSize(p.picture, pw, ph)) {
        canvas.picture(p.picture, p.x, p.y, p.width, p.height);
        return;
    }
    canvas.setPen(0x808080, 1, PenStyle::Dash);
    canvas.setBrush(0xF4F4F4);
    // The far corner is width - 1 and height - 1 from the origin, so a 10-pixel-wide picture at x
    // 0 is framed from 0 to 9.
    canvas.rectangle(p.x, p.y, p.x + p.width - 1, p.y + p.height - 1);
    canvas.setTextColour(0x808080);
    canvas.setFont(FontRecord{0, 0, 0, 0, 0, 8, {}});
    canvas.text(p.x + 3, p.y + 3, p.picture.table + " " + std::to_string(p.picture.number));
}

namespace {

void drawSegment(Canvas& canvas, const Segment& s, int colour, int width) {
    canvas.setPen(colour, width);
    canvas.line(s.from.x, s.from.y, s.to.x, s.to.y);
}

void drawNeedle(Canvas& canvas, const ComponentRecord& c, double angleDeg) {
    // When tableNeedle gives no segment, nothing is drawn.
    if (auto needle = tableNeedle(c, angleDeg)) drawSegment(canvas, *needle, 0x101010, 2);
}

void drawRheostatExtras(Canvas& canvas, const ComponentRecord& c) {
    drawPictureOrFrame(canvas, rheostatSlider(c));
    // The slider is always drawn, but the letters appear only when the flag is exactly 1.
    if (g_showRheostatLabels != 1) return;
    canvas.setFont(FontRecord{0, 1, 0, 0, 0, 10, g_defaultFont.face});
    canvas.setTextColour(0x800000);
    for (const auto& letter : rheostatLetters(c))
        canvas.text(letter.at.x, letter.at.y, letter.letter);
}

void drawColumn(Canvas& canvas, const Column& column) {
    drawSegment(canvas, column.line, 0x1818D0, column.width);
}

void drawFlaskExtras(Canvas& canvas, const ComponentRecord& c) {
    drawColumn(canvas, flaskColumn(c));
    canvas.setFont(FontRecord{0, 0, 0, 0, 0, 8, g_defaultFont.face});
    canvas.setTextColour(0x202020);
    const std::string text = flaskHeaterText(c);
    // This centres the text in the heater box: left 30, right 90 and a text 20 wide give (120 -
    // 20) / 2 = 50, so the text spans 50..70 around the box's centre at 60.
    const int x = c.x + (kFlaskHeaterLeft + kFlaskHeaterRight - canvas.textWidth(text)) / 2;
    const int y = c.y + (kFlaskHeaterTop + kFlaskHeaterBottom - canvas.textHeight(text)) / 2;
    canvas.text(x, y, text);
    // The leader is drawn before the callout picture, so the picture covers the leader's end at
    // its pointer.
    if (calloutShown(c) != 1) return;
    drawSegment(canvas, calloutLeader(c), 0x6A6A70, 1);
    drawPictureOrFrame(canvas, flaskCallout(c));
    drawColumn(canvas, calloutColumn(c));
}

} // namespace

void drawComponent(Canvas& canvas, const ComponentRecord& c) {
    auto body = componentLook(c);
    if (!body) return; // unknown kind or supply variant: nothing to show
    drawPictureOrFrame(canvas, *body);
    switch (c.kind) {
    case Kind::Galvanometer:
    case Kind::Ammeter:
    case Kind::DoubleAmmeter:
    case Kind::Voltmeter:
    case Kind::DoubleVoltmeter:
        // All five meter kinds share one angle computation in degrees.
        drawNeedle(canvas, c, meterNeedleAngleDeg(c));
        break;
    case Kind::Multimeter:
        // The selector pointer goes down before the needle, so the needle stays on top where the
        // two cross.
        drawSegment(canvas, selectorPointer(c), 0xF0F0F0, 3);
        // The multimeter's needle value is divided by kDegToRad because drawNeedle takes degrees.
        drawNeedle(canvas, c, multimeterNeedle(c) / kDegToRad);
        break;
    case Kind::Rheostat:
        drawRheostatExtras(canvas, c);
        break;
    case Kind::TestBench:
        drawPictureOrFrame(canvas, benchClip(c, 1));
        drawPictureOrFrame(canvas, benchClip(c, 2));
        break;
    case Kind::HeatingFlask:
        drawFlaskExtras(canvas, c);
        break;
    case Kind::PowerSupply:
        // The fire needs both a short circuit and the show-fire setting, each exactly 1.
        if (g_shortCircuit == 1 && g_showShortFire == 1) drawPictureOrFrame(canvas, supplyFire(c));
        break;
    case Kind::Switch:
    case Kind::DoubleThrow:
    case Kind::Lamp:
    case Kind::TemperatureLamp:
    case Kind::Bell:
    case Kind::Resistor:
    case Kind::ResistanceBox:
    case Kind::Motor:
    case Kind::Diode:
    case Kind::BindingPost: // the picture shows everything
        break;
    }
}
