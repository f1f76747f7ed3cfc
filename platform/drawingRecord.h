#pragma once
// A drawing kept as the list of its calls, each with the pen, brush, text colour and font it is
// drawn in and the rectangle it can touch, so that two drawings can be compared call by call and
// any part of one drawn again exactly as the whole drawing draws it.
#include "platform/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

// What the setters left in force. A part never set is the canvas's own default, which no setter
// gives back: restoreDefaults does.
struct DrawState {
    enum class Brush : std::uint8_t { Default, None, Colour };
    bool penSet = false;
    int penColour = 0;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    bool capSet = false; // setPenCap since the last setPen
    PenCap penCap = PenCap::Round;
    Brush brush = Brush::Default;
    int brushColour = 0;
    bool textColourSet = false;
    int textColour = 0;
    bool fontSet = false;
    FontRecord font;
    friend bool operator==(const DrawState&, const DrawState&) = default;
};

enum class DrawOp : std::uint8_t {
    Clear,
    Line,
    Point,
    Polyline,
    Polygon,
    Rectangle,
    RoundRect,
    Ellipse,
    Arc,
    Text,
    Picture
};

struct DrawnCall {
    DrawOp op = DrawOp::Clear;
    int state = 0;         // index into DrawingRecord::states
    int args[6] = {};      // coordinates, the clear colour, the picture's number and box, in call order
    double angles[2] = {}; // of an arc
    std::string text;      // the text drawn, or the picture's table
    std::vector<Point> points;
    PixelRect bounds;       // every canvas pixel the call can change
    std::uint64_t hash = 0; // of the call and the parts of its state it is drawn with
};

struct DrawingRecord {
    std::vector<DrawState> states;
    std::vector<DrawnCall> calls;

    // Whether a call of this record and one of another draw the same pixels alike: the same call
    // with the same pen, brush or lettering, as far as it draws with them.
    bool same(const DrawnCall& mine, const DrawingRecord& other, const DrawnCall& theirs) const;
    // Draws the calls `chosen` marks (all of them when null), in order and each in its state.
    void replay(Canvas& canvas, const std::vector<char>* chosen = nullptr) const;
};

// A canvas that records instead of drawing. What a drawing asks of its canvas (the size, text
// widths, pictures' sizes, the current font) is answered by the canvas the record will be drawn
// on, which is therefore given every font the drawing sets.
class DrawingRecorder : public Canvas {
  public:
    // `expectedCalls` reserves room (the size of the last record of the same drawing).
    explicit DrawingRecorder(Canvas& target, std::size_t expectedCalls = 0);
    DrawingRecord take();

    int width() const override { return target_.width(); }
    int height() const override { return target_.height(); }
    double pixelRatio() const override { return target_.pixelRatio(); }
    PixelRect devicePixels() const override { return target_.devicePixels(); }
    void setPen(int colour, int width, PenStyle style) override;
    void setPenCap(PenCap cap) override;
    void setBrush(int colour) override;
    void setNoBrush() override;
    void setTextColour(int colour) override;
    void setFont(const FontRecord& font) override;
    FontRecord currentFont() const override { return target_.currentFont(); }
    void clear(int colour) override;
    void line(int x1, int y1, int x2, int y2) override;
    void point(int x, int y) override;
    void polyline(const std::vector<Point>& points) override;
    void polygon(const std::vector<Point>& points) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void roundRect(int x1, int y1, int x2, int y2, int rx, int ry) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void arc(int x1, int y1, int x2, int y2, double startDeg, double spanDeg) override;
    void text(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) override { return target_.textWidth(text); }
    int textHeight(std::string_view text) override { return target_.textHeight(text); }
    PixelRect textInk(std::string_view text) override { return target_.textInk(text); }
    void picture(const PictureRef& picture, int x, int y, int w, int h) override;
    bool pictureSize(const PictureRef& picture, int& w, int& h) override {
        return target_.pictureSize(picture, w, h);
    }

  private:
    DrawnCall& add(DrawOp op, std::initializer_list<int> args);
    void finish(DrawnCall& call, PixelRect bounds);
    // Pixels a pen's line reaches beyond its path, antialiasing and square ends included.
    int penReach() const;
    PixelRect around(const std::vector<Point>& points) const;

    Canvas& target_;
    DrawingRecord record_;
    DrawState state_;
    bool stateRecorded_ = false;
};
