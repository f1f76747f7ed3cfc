/*
 * Turns a component record into the pictures, segments and columns the renderer draws. Each is
 * placed from the record's top-left (c.x, c.y) plus constants from the geometry table, except the
 * fire and the probe tips, which use absolute points. Every picture comes from the component table
 * through componentRef, by a catalog number. The functions keep no state between calls, so the
 * renderer may call them in any order.
 */
#include "area/render/tableLook.h"

#include "area/geometry/componentGeometry.h"
#include "area/render/pictureCatalog.h"
#include "model/componentFields.h"
#include "text/numberText.h"
#include "text/numeric.h"

#include <cmath>

namespace {
PictureRef componentRef(int number) {
    return {std::string(kComponentTable), number};
}

// The column is a vertical line at scale.columnX, from the scale's base up to the level that
// thermometerLevelY gives for the flask's temperature. The origin is either the flask's corner or
// the callout's, so one scale routine serves both thermometers.
Column column(const ComponentRecord& c, Point origin, const ThermometerScale& scale) {
    int x = origin.x + scale.columnX;
    return {{{x, origin.y + scale.baseY}, {x, origin.y + thermometerLevelY(scale, flaskCelsius(c))}},
            scale.columnWidth};
}
} // namespace

std::optional<PlacedPicture> componentLook(const ComponentRecord& c) {
    const KindGeometry* g = geometryOf(c);
    int number = componentPicture(c);
    // A kind without geometry, or a picture number of 0, gets no picture.
    if (!g || number == 0) return std::nullopt;
    return PlacedPicture{componentRef(number), c.x, c.y, g->width, g->height};
}

Point labelPosition(const ComponentRecord& c) {
    const KindGeometry* g = geometryOf(c);
    // Without geometry the label falls back to the record's own corner.
    return g ? Point{c.x + g->label.x, c.y + g->label.y} : Point{c.x, c.y};
}

std::optional<Segment> tableNeedle(const ComponentRecord& c, double angleDeg) {
    // Every kind other than the multimeter uses the small meter's needle geometry.
    const NeedleGeometry& n = c.kind == Kind::Multimeter ? kMultimeterNeedle : kSmallMeterNeedle;
    Point from, to;
    // visibleNeedle fills from and to relative to the component; when it reports false, nothing is
    // drawn.
    if (!visibleNeedle(n, angleDeg, from, to)) return std::nullopt;
    return Segment{{c.x + from.x, c.y + from.y}, {c.x + to.x, c.y + to.y}};
}

Segment selectorPointer(const ComponentRecord& m) {
    // A selector position outside 1..20 is drawn as position 1. The angle in degrees is converted
    // to radians for cos and sin.
    double a = multimeterSelectorAngleDeg(
                   selectorPosition(m) >= 1 && selectorPosition(m) <= 20 ? selectorPosition(m) : 1) *
               3.14159265358979 / 180.0;
    Point centre{m.x + kMultimeterSelectorCentre.x, m.y + kMultimeterSelectorCentre.y};
    // The end is centre + length·(cos a, sin a), rounded to the nearest pixel. For example, at a =
    // 0 it lies kMultimeterSelectorPointer pixels to the right of the centre.
    return {centre,
            {centre.x + static_cast<int>(std::lround(kMultimeterSelectorPointer * std::cos(a))),
             centre.y + static_cast<int>(std::lround(kMultimeterSelectorPointer * std::sin(a)))}};
}

PlacedPicture rheostatSlider(const ComponentRecord& c) {
    const auto& s = kRheostatSlider;
    // Half the picture width is subtracted, so the slider picture is centred on the x that
    // rheostatSliderX gives for the slider's percent.
    return {componentRef(pic::kRheostatSlider), c.x + rheostatSliderX(sliderPercent(c)) - s.pictureWidth / 2,
            c.y + s.pictureTop, s.pictureWidth, s.pictureHeight};
}

std::vector<TerminalLetter> rheostatLetters(const ComponentRecord& c) {
    std::vector<TerminalLetter> letters;
    if (const KindGeometry* g = geometryOf(c))
        for (const auto& t : g->terminals)
            if (!t.tag.empty()) letters.push_back({std::string(t.tag), {c.x + t.tagAt.x, c.y + t.tagAt.y}});
    return letters;
}

PlacedPicture benchClip(const ComponentRecord& c, int which) {
    const auto& k = kBenchClips;
    // Any which other than 1 draws the second clip.
    return {componentRef(which == 1 ? pic::kFirstClip : pic::kSecondClip),
            c.x + (which == 1 ? firstClipX(c) : secondClipX(c)), c.y + k.pictureTop, k.pictureWidth,
            k.pictureHeight};
}

Column flaskColumn(const ComponentRecord& c) {
    return column(c, {c.x, c.y}, kFlaskThermometer);
}

PlacedPicture flaskCallout(const ComponentRecord& c) {
    return {componentRef(pic::kThermometerCallout), c.x + kFlaskCalloutOffset.x, c.y + kFlaskCalloutOffset.y,
            kFlaskCalloutWidth, kFlaskCalloutHeight};
}

Column calloutColumn(const ComponentRecord& c) {
    return column(c, {c.x + kFlaskCalloutOffset.x, c.y + kFlaskCalloutOffset.y}, kCalloutThermometer);
}

Segment calloutLeader(const ComponentRecord& c) {
    // The leader runs from a point on the flask to the pointer point inside the callout; both ends
    // are offset from the record.
    return {{c.x + kFlaskCalloutLeaderFrom.x, c.y + kFlaskCalloutLeaderFrom.y},
            {c.x + kFlaskCalloutOffset.x + kFlaskCalloutPointer.x,
             c.y + kFlaskCalloutOffset.y + kFlaskCalloutPointer.y}};
}

std::string flaskHeaterText(const ComponentRecord& c) {
    // The resistance is rounded half away from zero with precision 6, formatted, and given the ohm
    // sign.
    return formatNumber(roundHalfAway(resistanceOhms(c), 6)) + "Ω";
}

PlacedPicture supplyFire(const ComponentRecord& supply) {
    // firePosition yields an absolute canvas point, so it is used without adding the record's
    // corner.
    Point at = firePosition(supply);
    return {componentRef(pic::kFire), at.x, at.y, kFireWidth, kFireHeight};
}

ProbeLook probeLook(const ComponentRecord& m, int which) {
    const bool red = which == 1;
    Point tip = red ? m.redProbe : m.blackProbe;
    Point offset = red ? kRedProbeTipOffset : kBlackProbeTipOffset;
    Point cable = red ? kRedProbeCable : kBlackProbeCable;
    Point socket = red ? kRedProbeSocket : kBlackProbeSocket;
    ProbeLook p;
    // The picture's top-left is the tip minus the tip offset, so the drawn tip lands on the
    // record's tip point. The tips are absolute, whereas the socket is offset from the meter.
    p.picture = {componentRef(red ? pic::kRedProbe : pic::kBlackProbe), tip.x - offset.x, tip.y - offset.y,
                 kProbePictureSize, kProbePictureSize};
    p.socket = {m.x + socket.x, m.y + socket.y};
    p.cableEnd = {tip.x + cable.x, tip.y + cable.y};
    // Any which other than 1 gives the black probe and its dark lead.
    p.leadColour = red ? 0x1C1CC8 : 0x202020;
    return p;
}
