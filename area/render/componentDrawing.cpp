#include "area/render/needleAngle.h"
#include "area/render/tableDrawing.h"
#include "area/render/tableLook.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "text/numeric.h"

#include <cmath>

void drawPictureOrFrame(Canvas& canvas, const PictureRef& picture, const std::string& name, int x, int y, int w,
                        int h) {
    int pw = 0, ph = 0;
    if (canvas.pictureSize(picture, pw, ph)) {
        canvas.picture(picture, x, y, w, h);
        return;
    }
    canvas.setPen(0x808080, 1, PenStyle::Dash);
    canvas.setBrush(0xF4F4F4);
    canvas.rectangle(x, y, x + w - 1, y + h - 1);
    canvas.setTextColour(0x808080);
    canvas.setFont(FontRecord{0, 0, 0, 0, 0, 8, {}});
    canvas.text(x + 3, y + 3, name);
}

namespace {

void drawNeedle(Canvas& canvas, const NeedleLook& needle, double angleRad) {
    canvas.setPen(needle.colour, 1);
    canvas.line(needle.pivot.x, needle.pivot.y,
                needle.pivot.x + static_cast<int>(std::lround(needle.length * std::cos(angleRad))),
                needle.pivot.y + static_cast<int>(std::lround(needle.length * std::sin(angleRad))));
}

void drawOverlay(Canvas& canvas, const OverlayPicture& o) {
    drawPictureOrFrame(canvas, o.picture, o.name, o.x, o.y, o.width, o.height);
}

void drawRheostatExtras(Canvas& canvas, const ComponentRecord& c) {
    drawOverlay(canvas, rheostatSlider(c));
    if (g_showRheostatLabels != 1) return;
    canvas.setFont(FontRecord{0, 1, 0, 0, 0, 9, g_defaultFont.face});
    canvas.setTextColour(0x800000);
    for (const auto& letter : rheostatLetters(c)) canvas.text(letter.at.x, letter.at.y, letter.letter);
}

void drawBenchExtras(Canvas& canvas, const ComponentRecord& c) {
    Segment wire = benchWire(c);
    canvas.setPen(benchWireColour(static_cast<int>(std::lround(c.d1))), 2);
    canvas.line(wire.from.x, wire.from.y, wire.to.x, wire.to.y);
    drawOverlay(canvas, benchClip(c, 1));
    drawOverlay(canvas, benchClip(c, 2));
}

void drawFlaskCallout(Canvas& canvas, const ComponentRecord& c) {
    drawOverlay(canvas, flaskCallout(c));
    // A sentinel or runaway temperature is held to the thermometer's scale.
    double t = std::isfinite(c.d5) && !isSentinel(c.d5) ? c.d5 : 80.0;
    Segment column = thermometerColumn(c, t);
    canvas.setPen(0x1010D0, 4);
    canvas.line(column.from.x, column.from.y, column.to.x, column.to.y);
}

} // namespace

void drawComponent(Canvas& canvas, const ComponentRecord& c) {
    ComponentPicture body = componentPicture(c);
    if (body.width == 0) return; // unknown kind or supply variant: nothing to show
    drawPictureOrFrame(canvas, body.picture, body.name, c.x, c.y, body.width, body.height);
    const std::string& k = c.kind;
    if (isMeterKind(k)) {
        drawNeedle(canvas, tableNeedle(c), meterNeedleAngleDeg(c) * kDegToRad);
    } else if (k == "多用表") {
        drawNeedle(canvas, tableNeedle(c), c.d5);
    } else if (k == "变阻器") {
        drawRheostatExtras(canvas, c);
    } else if (k == "电阻测试") {
        drawBenchExtras(canvas, c);
    } else if (k == "电热烧瓶" && c.state2 == 1) {
        drawFlaskCallout(canvas, c);
    } else if (k == "电源" && g_shortCircuit == 1 && g_showShortFire == 1) {
        drawOverlay(canvas, supplyFire(c));
    }
}
