/*
 * Holds the fixed geometry of each component kind: its picture box, a second point per row and its
 * terminal anchors. It turns these into positions for one placed component. geometryOf picks the
 * table row by kind, supply variant and polarity. placedTerminals shifts that row's terminals by
 * the component's position and names each with the id plus its suffix, and terminalAt picks the
 * nearest one within its radius. The remaining functions map rheostat percents, needle angles,
 * thermometer temperatures, selector positions and the fire picture into picture coordinates.
 */
#include "area/geometry/componentGeometry.h"

#include "model/componentFields.h"
#include "text/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A constexpr builder so the tables below can be constexpr. positive tells the two range terminals
// of a double meter apart (1 and 2), clip ties the anchor to a bench clip, and tag and tagAt give
// a label text and its offset.
constexpr TerminalGeometry T(std::string_view suffix, Point anchor, int radius, int positive = 0,
                             int clip = 0, std::string_view tag = {}, Point tagAt = {}) {
    TerminalGeometry t;
    t.suffix = suffix;
    t.anchor = anchor;
    t.radius = radius;
    t.positive = positive;
    t.clip = clip;
    t.tag = tag;
    t.tagAt = tagAt;
    return t;
}

// ---- Terminals, kind by kind (the pictures under resources/pictures are drawn to match) ----
// Supply: the left (or front) terminal carries ∧ at polarity 0.
constexpr std::array kBatteryTerminals{T("∧", {20, 10}, 9), T("∨", {55, 10}, 9)};
// The dry cells share the left anchor. Each added cell moves the right terminal 72 pixels further
// (65, 137, 209, 281), matching the 72-pixel steps in the rows' widths.
constexpr std::array kDryCell1Terminals{T("∧", {7, 17}, 8), T("∨", {65, 17}, 8)};
constexpr std::array kDryCell2Terminals{T("∧", {7, 17}, 8), T("∨", {137, 17}, 8)};
constexpr std::array kDryCell3Terminals{T("∧", {7, 17}, 8), T("∨", {209, 17}, 8)};
constexpr std::array kDryCell4Terminals{T("∧", {7, 17}, 8), T("∨", {281, 17}, 8)};
constexpr std::array kStorage1Terminals{T("∧", {39, 47}, 9), T("∨", {111, 35}, 9)};
constexpr std::array kStorage2Terminals{T("∧", {44, 37}, 9), T("∨", {127, 25}, 9)};
constexpr std::array kStorage3Terminals{T("∧", {50, 17}, 9), T("∨", {150, 5}, 9)};
constexpr std::array kSwitchTerminals{T("∧", {15, 42}, 10), T("∨", {138, 42}, 10)};
// Its suffixes carry "左" or "右" before the mark, so "左∨" and "右∨" share a mark yet stay distinct
// texts.
constexpr std::array kDoubleThrowTerminals{T("左∧", {14, 42}, 10), T("左∨", {103, 70}, 10),
                                           T("右∨", {192, 42}, 10)};
constexpr std::array kLampTerminals{T("∧", {17, 77}, 10), T("∨", {136, 77}, 10)};
constexpr std::array kBellTerminals{T("∧", {16, 85}, 10), T("∨", {138, 85}, 10)};
constexpr std::array kResistorTerminals{T("∧", {13, 31}, 9), T("∨", {137, 31}, 9)};
constexpr std::array kResistanceBoxTerminals{T("∧", {117, 33}, 10), T("∨", {145, 33}, 10)};
// Two terminals per side. Each tag offset lies outside the picture: at negative x on the left, and
// beyond the 210-pixel width on the right.
constexpr std::array kRheostatTerminals{
    T("左∧", {9, 60}, 9, 0, 0, "A", {-13, 52}), T("左∨", {9, 12}, 9, 0, 0, "C", {-13, 4}),
    T("右∧", {201, 12}, 9, 0, 0, "D", {213, 4}), T("右∨", {201, 60}, 9, 0, 0, "B", {213, 52})};
constexpr std::array kMotorTerminals{T("∧", {18, 81}, 10), T("∨", {147, 81}, 10)};
// The single meters list "∨" first. The double meters add a second "∧": both give the same
// terminal text, so only positive 1 or 2 tells them apart.
constexpr std::array kSingleMeterTerminals{T("∨", {48, 150}, 11), T("∧", {101, 150}, 11)};
constexpr std::array kDoubleMeterTerminals{T("∨", {44, 150}, 11), T("∧", {75, 150}, 11, 1),
                                           T("∧", {106, 150}, 11, 2)};
// The diode's long pin is its anode; polarity 1 puts it on the right.
constexpr std::array kDiodeLeftAnode{T("∧", {30, 152}, 9), T("∨", {70, 128}, 9)};
constexpr std::array kDiodeRightAnode{T("∧", {70, 152}, 9), T("∨", {30, 128}, 9)};
constexpr std::array kPostTerminals{T("∧", {22, 15}, 11), T("∨", {77, 15}, 11)};
// Clip 1 and clip 2 make these anchors relative to the clips' current positions, which
// placedTerminals adds.
constexpr std::array kBenchTerminals{T("∧", {12, 7}, 8, 0, 1), T("∨", {17, 7}, 8, 0, 2)};
constexpr std::array kFlaskTerminals{T("∧", {36, 148}, 10), T("∨", {84, 148}, 10)};

// Picture boxes: the sizes of the hit boxes, the pictures drawn at the same size.
constexpr std::array<KindGeometry, 28> kTable{{
    {Kind::PowerSupply, 0, -1, 75, 110, 0, {2, 112}, true, kBatteryTerminals},
    {Kind::PowerSupply, 1, -1, 72, 34, 0, {2, 36}, true, kDryCell1Terminals},
    {Kind::PowerSupply, 2, -1, 144, 34, 0, {2, 36}, true, kDryCell2Terminals},
    {Kind::PowerSupply, 3, -1, 216, 34, 0, {2, 36}, true, kDryCell3Terminals},
    {Kind::PowerSupply, 4, -1, 288, 34, 0, {2, 36}, true, kDryCell4Terminals},
    // The storage batteries' boxes fill their corners: the label stands below, as the cells' do.
    {Kind::PowerSupply, 5, -1, 150, 200, 30, {2, 202}, true, kStorage1Terminals},
    {Kind::PowerSupply, 6, -1, 171, 200, 20, {2, 202}, true, kStorage2Terminals},
    {Kind::PowerSupply, 7, -1, 200, 200, 0, {2, 202}, true, kStorage3Terminals},
    {Kind::Switch, -1, -1, 153, 80, 0, {4, 4}, false, kSwitchTerminals},
    {Kind::DoubleThrow, -1, -1, 206, 80, 0, {2, 82}, false, kDoubleThrowTerminals},
    {Kind::Lamp, -1, -1, 153, 113, 0, {4, 4}, false, kLampTerminals},
    {Kind::TemperatureLamp, -1, -1, 153, 113, 0, {4, 4}, false, kLampTerminals},
    {Kind::Bell, -1, -1, 154, 121, 0, {112, 4}, false, kBellTerminals},
    {Kind::Resistor, -1, -1, 150, 45, 0, {2, 47}, false, kResistorTerminals},
    {Kind::ResistanceBox, -1, -1, 175, 112, 0, {2, 114}, false, kResistanceBoxTerminals},
    {Kind::Rheostat, -1, -1, 210, 74, 0, {2, 76}, false, kRheostatTerminals},
    {Kind::Motor, -1, -1, 165, 118, 0, {4, 4}, false, kMotorTerminals},
    {Kind::Galvanometer, -1, -1, 149, 180, 0, {2, 182}, false, kSingleMeterTerminals},
    {Kind::Ammeter, -1, -1, 149, 180, 0, {2, 182}, false, kSingleMeterTerminals},
    {Kind::DoubleAmmeter, -1, -1, 149, 180, 0, {2, 182}, false, kDoubleMeterTerminals},
    {Kind::Voltmeter, -1, -1, 149, 180, 0, {2, 182}, false, kSingleMeterTerminals},
    {Kind::DoubleVoltmeter, -1, -1, 149, 180, 0, {2, 182}, false, kDoubleMeterTerminals},
    {Kind::Multimeter, -1, -1, 140, 251, 0, {2, 253}, false, {}},
    {Kind::Diode, -1, 0, 100, 158, 0, {4, 4}, false, kDiodeLeftAnode},
    {Kind::Diode, -1, 1, 100, 158, 0, {4, 4}, false, kDiodeRightAnode},
    {Kind::BindingPost, -1, -1, 99, 44, 0, {2, 46}, false, kPostTerminals},
    {Kind::TestBench, -1, -1, 578, 48, 0, {2, 50}, false, kBenchTerminals},
    {Kind::HeatingFlask, -1, -1, 120, 416, 0, {2, 4}, false, kFlaskTerminals},
}};

static_assert(namesEveryKind(kTable));

// A negative variant or polarity in a row accepts any value. A switch row (-1, -1) matches every
// component of its kind, while the two diode rows accept only polarity 0 and only polarity 1.
bool rowMatches(const KindGeometry& row, Kind kind, int variant, int polarity) {
    if (row.kind != kind) return false;
    if (row.variant >= 0 && row.variant != variant) return false;
    return row.polarity < 0 || row.polarity == polarity;
}

// Any nonzero polarity counts as 1.
bool polarityOf(const ComponentRecord& c) {
    return polarity(c) != 0;
}

// Only the plain marks swap and any other suffix comes back unchanged; only the supply rows ask
// for swapping, and their suffixes are plain marks.
std::string_view swappedMark(std::string_view suffix) {
    if (suffix == "∧") return "∨";
    if (suffix == "∨") return "∧";
    return suffix;
}

// Squared, so it compares with the squared radius without a square root.
long squaredDistance(Point a, int x, int y) {
    long dx = a.x - x, dy = a.y - y;
    return dx * dx + dy * dy;
}

} // namespace

std::span<const KindGeometry> allKindGeometry() {
    return kTable;
}

const KindGeometry* kindGeometry(Kind kind, int variant, int polarity) {
    // Supply rows exist for variants 0 to 7 only, so any other variant gets null at once.
    if (kind == Kind::PowerSupply && (variant < 0 || variant > 7)) return nullptr;
    for (const auto& row : allKindGeometry())
        if (rowMatches(row, kind, variant, polarity)) return &row;
    return nullptr;
}

const KindGeometry* geometryOf(const ComponentRecord& c) {
    // Only supplies pass a variant; the others pass -1, which the rows for those kinds accept.
    // Polarity is reduced to 0 or 1 so that the diode rows can match.
    return kindGeometry(c.kind, c.kind == Kind::PowerSupply ? supplyVariant(c) : -1, polarityOf(c) ? 1 : 0);
}

bool pictureBoxContains(const ComponentRecord& c, int x, int y) {
    const KindGeometry* g = geometryOf(c);
    if (!g) return false;
    // The box runs from x to x + width, and from y + top to y + height. height is therefore the
    // bottom edge measured from c.y, and top trims the upper part. Example: storage variant 5 at
    // (100, 100) spans x 100 to 250 and y 130 to 300.
    return lessOrEqualTol(c.x, x) && lessOrEqualTol(x, c.x + g->width) && lessOrEqualTol(c.y + g->top, y) &&
           lessOrEqualTol(y, c.y + g->height);
}

std::vector<PlacedTerminal> placedTerminals(const ComponentRecord& c) {
    std::vector<PlacedTerminal> out;
    const KindGeometry* g = geometryOf(c);
    if (!g) return out;
    // Only rows that set polaritySwapsMarks swap their marks; a diode's polarity picks a different
    // row instead.
    const bool swap = g->polaritySwapsMarks && polarityOf(c);
    for (const auto& t : g->terminals) {
        Point anchor{c.x + t.anchor.x, c.y + t.anchor.y};
        // The clip anchors ride on the clip positions; clip 1's anchor x is c.x + 12 +
        // firstClipX(c).
        if (t.clip == 1) anchor.x += firstClipX(c);
        if (t.clip == 2) anchor.x += secondClipX(c);
        out.push_back(
            {c.id + std::string(swap ? swappedMark(t.suffix) : t.suffix), anchor, t.radius, t.positive});
    }
    return out;
}

// Keeps the terminal nearest the point among those whose anchor lies within their radius. On a tie
// the earlier one stays, because only a strictly smaller distance replaces it. The multimeter row
// lists no terminals, so it never gives a hit.
std::optional<PlacedTerminal> terminalAt(const ComponentRecord& c, int x, int y) {
    std::optional<PlacedTerminal> best;
    long bestDistance = 0;
    for (auto& t : placedTerminals(c)) {
        long d = squaredDistance(t.anchor, x, y);
        if (d > static_cast<long>(t.radius) * t.radius) continue;
        if (!best || d < bestDistance) {
            bestDistance = d;
            best = std::move(t);
        }
    }
    return best;
}

// The tip comes from the pivot, the length and the angle. A tip at or below hiddenBelowY makes the
// whole needle hidden. When the pivot lies below that line, the start slides along the needle to
// where it crosses it. Example: pivot y 100, line at 80, tip at 40 gives t = 20 / 60, so the start
// sits a third of the way out.
bool visibleNeedle(const NeedleGeometry& n, double angleDeg, Point& from, Point& to) {
    const double a = angleDeg * kDegToRad;
    const double tipX = n.pivotX + n.length * std::cos(a);
    const double tipY = n.pivotY + n.length * std::sin(a);
    if (tipY >= n.hiddenBelowY) return false;
    double fromX = n.pivotX, fromY = n.pivotY;
    if (n.pivotY > n.hiddenBelowY) {
        const double t = (n.pivotY - n.hiddenBelowY) / (n.pivotY - tipY);
        fromX = n.pivotX + t * (tipX - n.pivotX);
        fromY = n.hiddenBelowY;
    }
    from = {static_cast<int>(std::lround(fromX)), static_cast<int>(std::lround(fromY))};
    to = {static_cast<int>(std::lround(tipX)), static_cast<int>(std::lround(tipY))};
    return true;
}

// NaN counts as 0, and the percent is clamped to 0..100 before it is mapped linearly from x0 to
// x100; 50 gives x0 plus half the span, rounded.
int rheostatSliderX(double percent) {
    const auto& s = kRheostatSlider;
    if (std::isnan(percent)) percent = 0;
    percent = std::clamp(percent, 0.0, 100.0);
    return s.x0 + static_cast<int>(std::lround((s.x100 - s.x0) * percent / 100.0));
}

// The inverse of rheostatSliderX, without rounding. The clamp makes a drag past either end stop at
// 0 or 100.
double rheostatPercentFromX(int pictureX) {
    const auto& s = kRheostatSlider;
    return std::clamp(100.0 * (pictureX - s.x0) / (s.x100 - s.x0), 0.0, 100.0);
}

// The slider is grabbed within grabHalfWidth of its drawn x and within the picture's vertical
// span.
bool rheostatSliderContains(const ComponentRecord& r, int x, int y) {
    if (r.kind != Kind::Rheostat) return false;
    const auto& s = kRheostatSlider;
    const int cx = r.x + rheostatSliderX(sliderPercent(r));
    const int top = r.y + s.pictureTop;
    return std::abs(x - cx) <= s.grabHalfWidth && y >= top && y <= top + s.pictureHeight;
}

// Gives 1 or 2 for the clip under the point, and 0 when the point is outside the clip strip's
// height or misses both clips.
int benchClipAt(const ComponentRecord& b, int x, int y) {
    if (b.kind != Kind::TestBench) return 0;
    const auto& k = kBenchClips;
    const int top = b.y + k.pictureTop;
    if (y < top || y > top + k.pictureHeight) return 0;
    // The second clip is drawn over the first, so it is tried first.
    const int second = b.x + secondClipX(b);
    if (x >= second && x <= second + k.pictureWidth) return 2;
    const int first = b.x + firstClipX(b);
    if (x >= first && x <= first + k.pictureWidth) return 1;
    return 0;
}

// Position 1 is at -90 degrees, and each step adds 18; position 6 gives 0.
double multimeterSelectorAngleDeg(int position) {
    return -90.0 + 18.0 * (position - 1);
}

// NaN or a sentinel value counts as 0, and the temperature is clamped to 0..80. It is then mapped
// linearly from zeroY to eightyY, so 40 gives the point halfway between them, rounded.
int thermometerLevelY(const ThermometerScale& s, double temperature) {
    if (std::isnan(temperature) || isSentinel(temperature)) temperature = 0;
    temperature = std::clamp(temperature, 0.0, 80.0);
    return s.zeroY - static_cast<int>(std::lround((s.zeroY - s.eightyY) * temperature / 80.0));
}

// Centres on the supply's box, halfway across the width and halfway between top and height. It
// then shifts so that the fire picture is centred across and two thirds of its height above that
// point. Example: the battery at (0, 0) centres on (37, 55). Without a geometry row, the
// component's own origin is used.
Point firePosition(const ComponentRecord& supply) {
    const KindGeometry* g = geometryOf(supply);
    if (!g) return {supply.x, supply.y};
    const int cx = supply.x + g->width / 2;
    const int cy = supply.y + (g->top + g->height) / 2;
    return {cx - kFireWidth / 2, cy - kFireHeight * 2 / 3};
}
