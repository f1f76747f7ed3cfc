/*
 * Records each canvas call together with the index of the state it was made in and the rectangle
 * it can touch, then compares and redraws those calls. The recorder's setters only change state_
 * and mark it unrecorded. add pushes one copy of state_ for each run of draw calls that follows a
 * change, so calls in a run share one state index. finish stores the bounds and hashes the op, the
 * state parts that op draws with, and the call's arguments. same rejects on hash and then compares
 * every field, and replay walks the calls, bringing the canvas to each call's state with few
 * setter calls before drawing it.
 */
#include "platform/drawingRecord.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The hash only sorts out calls that surely differ; equal hashes are compared in full.
struct Hasher {
    std::uint64_t value = 0x9E3779B97F4A7C15ull;
    // Folds one integer into the running value by xor, multiply and shift-xor, so both the values
    // hashed and their order shape the result.
    void number(long long n) {
        value = (value ^ static_cast<std::uint64_t>(n)) * 0xFF51AFD7ED558CCDull;
        value ^= value >> 29;
    }
    // Hashes the bit pattern, so 0.0 and -0.0 hash apart, just as same()'s memcmp of the angles
    // tells them apart.
    void real(double d) {
        long long bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        number(bits);
    }
    // The length goes in first and then the bytes eight at a time, with the last chunk
    // zero-padded. For example, 11 bytes give a chunk of 8 and a chunk of 3, and the length keeps
    // "ab" apart from "ab" followed by a zero byte.
    void text(const std::string& s) {
        number(static_cast<long long>(s.size()));
        for (std::size_t i = 0; i < s.size(); i += 8) {
            long long chunk = 0;
            std::memcpy(&chunk, s.data() + i, std::min<std::size_t>(8, s.size() - i));
            number(chunk);
        }
    }
};

// The parts of the state a call's pixels depend on: a picture drawn after some text is the same
// picture whatever font the text left in force.
enum StatePart : unsigned { kPen = 1, kBrush = 2, kLettering = 4 };

// Clear and Picture use no part, so no setter affects their hash or comparison. Anything not
// listed falls through to all three parts, which compares the most.
unsigned partsUsedBy(DrawOp op) {
    switch (op) {
    case DrawOp::Clear:
    case DrawOp::Picture:
        return 0;
    case DrawOp::Line:
    case DrawOp::Point:
    case DrawOp::Polyline:
    case DrawOp::Arc:
        return kPen;
    case DrawOp::Polygon:
    case DrawOp::Rectangle:
    case DrawOp::RoundRect:
    case DrawOp::Ellipse:
        return kPen | kBrush;
    case DrawOp::Text:
        return kLettering;
    }
    return kPen | kBrush | kLettering;
}

// Only the parts in the mask are compared; with a mask of 0, any two states match.
bool sameParts(const DrawState& a, const DrawState& b, unsigned parts) {
    if ((parts & kPen) && !(a.penSet == b.penSet && a.penColour == b.penColour && a.penWidth == b.penWidth &&
                            a.penStyle == b.penStyle && a.capSet == b.capSet && a.penCap == b.penCap))
        return false;
    if ((parts & kBrush) && !(a.brush == b.brush && a.brushColour == b.brushColour)) return false;
    if ((parts & kLettering) && !(a.textColourSet == b.textColourSet && a.textColour == b.textColour &&
                                  a.fontSet == b.fontSet && a.font == b.font))
        return false;
    return true;
}

// Must hash exactly the fields sameParts compares for the same mask. Otherwise two calls that
// same() finds equal could hash apart and never reach the full comparison.
void hashParts(Hasher& h, const DrawState& s, unsigned parts) {
    if (parts & kPen)
        for (long long n : {static_cast<long long>(s.penSet), static_cast<long long>(s.penColour),
                            static_cast<long long>(s.penWidth), static_cast<long long>(s.penStyle),
                            static_cast<long long>(s.capSet), static_cast<long long>(s.penCap)})
            h.number(n);
    if (parts & kBrush) {
        h.number(static_cast<long long>(s.brush));
        h.number(s.brushColour);
    }
    if (parts & kLettering) {
        for (long long n : {static_cast<long long>(s.textColourSet), static_cast<long long>(s.textColour),
                            static_cast<long long>(s.fontSet), static_cast<long long>(s.font.angle),
                            static_cast<long long>(s.font.bold), static_cast<long long>(s.font.italic),
                            static_cast<long long>(s.font.strikeOut),
                            static_cast<long long>(s.font.underline), static_cast<long long>(s.font.size)})
            h.number(n);
        h.text(s.font.face);
    }
}

// A clear covers the whole canvas, whatever its size.
constexpr PixelRect kEverywhere{INT_MIN / 4, INT_MIN / 4, INT_MAX / 2, INT_MAX / 2};

// Brings the canvas from the state `applied` to `want` with as few setter calls as possible.
void applyState(Canvas& canvas, DrawState& applied, const DrawState& want) {
    if (applied == want) return;
    // A part can only go back to the canvas default through restoreDefaults. So if want drops a
    // part that applied has set (including a cap left with neither pen nor cap wanted), everything
    // is reset and applied becomes the default state, and the setters below rebuild the rest.
    const bool unset =
        (!want.penSet && applied.penSet) || (!want.penSet && !want.capSet && applied.capSet) ||
        (want.brush == DrawState::Brush::Default && applied.brush != DrawState::Brush::Default) ||
        (!want.textColourSet && applied.textColourSet) || (!want.fontSet && applied.fontSet);
    if (unset) {
        canvas.restoreDefaults();
        applied = DrawState{};
    }
    // setPen drops any cap, so a cap that applied has and want lacks or sets differently is
    // cleared by setting the pen again; the wanted cap is then set below.
    const bool penDiffers = applied.penSet != want.penSet || applied.penColour != want.penColour ||
                            applied.penWidth != want.penWidth || applied.penStyle != want.penStyle ||
                            (applied.capSet && !(want.capSet && want.penCap == applied.penCap));
    if (want.penSet && penDiffers) {
        canvas.setPen(want.penColour, want.penWidth, want.penStyle);
        applied.penSet = true;
        applied.penColour = want.penColour;
        applied.penWidth = want.penWidth;
        applied.penStyle = want.penStyle;
        // Mirrors the recorder's setPen, which leaves the cap unset and Round, so later
        // comparisons of applied with a recorded state agree.
        applied.capSet = false;
        applied.penCap = PenCap::Round;
    }
    // Comes after the pen because setPen above would drop it.
    if (want.capSet && !(applied.capSet && applied.penCap == want.penCap)) canvas.setPenCap(want.penCap);
    // A Default brush needs nothing here: the unset branch above has already restored it.
    if (want.brush == DrawState::Brush::Colour &&
        (applied.brush != want.brush || applied.brushColour != want.brushColour))
        canvas.setBrush(want.brushColour);
    else if (want.brush == DrawState::Brush::None && applied.brush != want.brush)
        canvas.setNoBrush();
    if (want.textColourSet && (!applied.textColourSet || applied.textColour != want.textColour))
        canvas.setTextColour(want.textColour);
    if (want.fontSet && (!applied.fontSet || !(applied.font == want.font))) canvas.setFont(want.font);
    // Every part that differed has now been set on the canvas, so applied can take want whole.
    applied = want;
}

// The meaning of args depends on op and matches the recorder's methods below; for example, Picture
// keeps its table in text, its number in args[0] and its box in args[1..4].
void execute(Canvas& canvas, const DrawnCall& c) {
    const int* a = c.args;
    switch (c.op) {
    case DrawOp::Clear:
        canvas.clear(a[0]);
        break;
    case DrawOp::Line:
        canvas.line(a[0], a[1], a[2], a[3]);
        break;
    case DrawOp::Point:
        canvas.point(a[0], a[1]);
        break;
    case DrawOp::Polyline:
        canvas.polyline(c.points);
        break;
    case DrawOp::Polygon:
        canvas.polygon(c.points);
        break;
    case DrawOp::Rectangle:
        canvas.rectangle(a[0], a[1], a[2], a[3]);
        break;
    case DrawOp::RoundRect:
        canvas.roundRect(a[0], a[1], a[2], a[3], a[4], a[5]);
        break;
    case DrawOp::Ellipse:
        canvas.ellipse(a[0], a[1], a[2], a[3]);
        break;
    case DrawOp::Arc:
        canvas.arc(a[0], a[1], a[2], a[3], c.angles[0], c.angles[1]);
        break;
    case DrawOp::Text:
        canvas.text(a[0], a[1], c.text);
        break;
    case DrawOp::Picture:
        canvas.picture(PictureRef{c.text, a[0]}, a[1], a[2], a[3], a[4]);
        break;
    }
}

} // namespace

// The hash is a cheap first reject, and equal hashes still get the full comparison. Each call's
// state is looked up in its own record's states, and only the parts its op draws with are
// compared.
bool DrawingRecord::same(const DrawnCall& mine, const DrawingRecord& other, const DrawnCall& theirs) const {
    return mine.hash == theirs.hash && mine.op == theirs.op &&
           std::memcmp(mine.args, theirs.args, sizeof mine.args) == 0 &&
           std::memcmp(mine.angles, theirs.angles, sizeof mine.angles) == 0 && mine.text == theirs.text &&
           mine.points == theirs.points && mine.bounds == theirs.bounds &&
           sameParts(states[static_cast<std::size_t>(mine.state)],
                     other.states[static_cast<std::size_t>(theirs.state)], partsUsedBy(mine.op));
}

// Starts from restoreDefaults and a default applied state so that the tracking matches the canvas.
// A skipped call leaves applied unchanged, so the next chosen call gets just the setters its own
// state needs. chosen must have an entry for each call.
void DrawingRecord::replay(Canvas& canvas, const std::vector<char>* chosen) const {
    canvas.restoreDefaults();
    DrawState applied;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (chosen && !(*chosen)[i]) continue;
        const DrawnCall& c = calls[i];
        // Clear draws with none of the state, so no setter is issued for it.
        if (c.op != DrawOp::Clear) applyState(canvas, applied, states[static_cast<std::size_t>(c.state)]);
        execute(canvas, c);
    }
}

// Restores the target's defaults so that its font, which answers text metrics, matches a state
// with no font set until the first setFont.
DrawingRecorder::DrawingRecorder(Canvas& target, std::size_t expectedCalls) : target_(target) {
    target_.restoreDefaults();
    record_.calls.reserve(expectedCalls);
}

DrawingRecord DrawingRecorder::take() {
    return std::move(record_);
}

// Clears the cap as applyState expects after setPen, so the recorded state and the replayed canvas
// agree.
void DrawingRecorder::setPen(int colour, int width, PenStyle style) {
    state_.penSet = true;
    state_.penColour = colour;
    state_.penWidth = width;
    state_.penStyle = style;
    state_.capSet = false;
    state_.penCap = PenCap::Round;
    // The state is only pushed by the next draw call, so several setters in a row cost one entry.
    stateRecorded_ = false;
}
void DrawingRecorder::setPenCap(PenCap cap) {
    state_.capSet = true;
    state_.penCap = cap;
    stateRecorded_ = false;
}
void DrawingRecorder::setBrush(int colour) {
    state_.brush = DrawState::Brush::Colour;
    state_.brushColour = colour;
    stateRecorded_ = false;
}
void DrawingRecorder::setNoBrush() {
    state_.brush = DrawState::Brush::None;
    // Zeroing the colour makes any two no-brush states equal under both operator== and sameParts.
    state_.brushColour = 0;
    stateRecorded_ = false;
}
void DrawingRecorder::setTextColour(int colour) {
    state_.textColourSet = true;
    state_.textColour = colour;
    stateRecorded_ = false;
}
void DrawingRecorder::setFont(const FontRecord& font) {
    state_.fontSet = true;
    state_.font = font;
    stateRecorded_ = false;
    // text() measures its ink on the target, so the target must carry the font the text is drawn
    // in.
    target_.setFont(font); // its text metrics are the ones that count
}

// c.state indexes the most recently pushed state. args fill the first slots, and the rest stay
// zero, which keeps same()'s memcmp of args consistent; the lists passed here hold at most six
// values.
DrawnCall& DrawingRecorder::add(DrawOp op, std::initializer_list<int> args) {
    if (!stateRecorded_) {
        record_.states.push_back(state_);
        stateRecorded_ = true;
    }
    // The returned reference points into calls and is only valid until the next emplace_back; each
    // caller finishes the call before adding another.
    DrawnCall& c = record_.calls.emplace_back();
    c.op = op;
    c.state = static_cast<int>(record_.states.size()) - 1;
    std::copy(args.begin(), args.end(), c.args);
    return c;
}

// Hashes the finished call, so callers set points, text and angles before calling it.
void DrawingRecorder::finish(DrawnCall& c, PixelRect bounds) {
    c.bounds = bounds;
    Hasher h;
    h.number(static_cast<long long>(c.op));
    hashParts(h, record_.states[static_cast<std::size_t>(c.state)], partsUsedBy(c.op));
    for (int a : c.args)
        h.number(a);
    h.real(c.angles[0]);
    h.real(c.angles[1]);
    h.text(c.text);
    for (const Point& p : c.points) {
        h.number(p.x);
        h.number(p.y);
    }
    c.hash = h.value;
}

// Example: a pen of width 3 gives 5, and no pen or width 0 gives 1 + 2 = 3.
int DrawingRecorder::penReach() const {
    return (state_.penSet ? std::max(state_.penWidth, 1) : 1) + 2;
}

// Example: (10,20) and (30,25) with reach 3 give {7, 17, 27, 12}, both ends counted and the reach
// added on each side. No points give an empty rectangle.
PixelRect DrawingRecorder::around(const std::vector<Point>& points) const {
    if (points.empty()) return {};
    int l = points[0].x, r = l, t = points[0].y, b = t;
    for (const Point& p : points) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    const int m = penReach();
    return {l - m, t - m, r - l + 1 + 2 * m, b - t + 1 + 2 * m};
}

// kEverywhere makes a clear overlap every other call's bounds.
void DrawingRecorder::clear(int colour) {
    finish(add(DrawOp::Clear, {colour}), kEverywhere);
}
void DrawingRecorder::line(int x1, int y1, int x2, int y2) {
    finish(add(DrawOp::Line, {x1, y1, x2, y2}), around({{x1, y1}, {x2, y2}}));
}
void DrawingRecorder::point(int x, int y) {
    finish(add(DrawOp::Point, {x, y}), around({{x, y}}));
}
void DrawingRecorder::polyline(const std::vector<Point>& points) {
    DrawnCall& c = add(DrawOp::Polyline, {});
    c.points = points;
    finish(c, around(points));
}
void DrawingRecorder::polygon(const std::vector<Point>& points) {
    DrawnCall& c = add(DrawOp::Polygon, {});
    c.points = points;
    finish(c, around(points));
}
void DrawingRecorder::rectangle(int x1, int y1, int x2, int y2) {
    finish(add(DrawOp::Rectangle, {x1, y1, x2, y2}), around({{x1, y1}, {x2, y2}}));
}
void DrawingRecorder::roundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
    // Bounds come from the corners only; the radii keep the shape inside them.
    finish(add(DrawOp::RoundRect, {x1, y1, x2, y2, rx, ry}), around({{x1, y1}, {x2, y2}}));
}
void DrawingRecorder::ellipse(int x1, int y1, int x2, int y2) {
    finish(add(DrawOp::Ellipse, {x1, y1, x2, y2}), around({{x1, y1}, {x2, y2}}));
}
void DrawingRecorder::arc(int x1, int y1, int x2, int y2, double startDeg, double spanDeg) {
    DrawnCall& c = add(DrawOp::Arc, {x1, y1, x2, y2});
    c.angles[0] = startDeg;
    c.angles[1] = spanDeg;
    finish(c, around({{x1, y1}, {x2, y2}}));
}
// The ink rectangle is relative to the text's origin and is measured in the target's current font,
// which setFont has passed on.
void DrawingRecorder::text(int x, int y, std::string_view t) {
    const PixelRect ink = target_.textInk(t);
    DrawnCall& c = add(DrawOp::Text, {x, y});
    c.text = std::string(t);
    finish(c, {x + ink.x, y + ink.y, ink.w, ink.h});
}
void DrawingRecorder::picture(const PictureRef& p, int x, int y, int w, int h) {
    DrawnCall& c = add(DrawOp::Picture, {p.number, x, y, w, h});
    c.text = p.table;
    // w or h may be negative, which flips the box: x = 10, w = -4 gives l = 6 and a width of 4 + 4
    // = 8 with the margin of 2 on each side.
    const int l = std::min(x, x + w), t = std::min(y, y + h);
    finish(c, {l - 2, t - 2, std::abs(w) + 4, std::abs(h) + 4});
}
