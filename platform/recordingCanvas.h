#pragma once
// A canvas that records what is drawn on it, for tests and for reading a drawing back.
#include "platform/canvas.h"

#include <map>
#include <string>
#include <vector>

struct CanvasCall {
    std::string op;        // "pen", "brush", "noBrush", "textColour", "font", "clear", "line", "point",
                           // "polyline", "polygon", "rectangle", "roundRect", "ellipse", "arc", "text",
                           // "picture"
    std::vector<int> args; // coordinates and colours in call order
    std::vector<double> reals; // arc angles
    std::string text;      // text drawn, font face, picture table
    std::string describe() const;
};

class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int width = 800, int height = 600) : width_(width), height_(height) {}

    std::vector<CanvasCall> calls;
    // Text metrics: per GBK byte width and a fixed height, so layouts are predictable.
    int charWidth = 7;
    int lineHeight = 14;
    std::map<std::string, std::pair<int, int>> pictureSizes; // "table/number" -> size

    // The calls of one kind, and all calls as lines of text.
    std::vector<CanvasCall> callsOf(std::string_view op) const;
    std::string dump() const;
    void reset() { calls.clear(); }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void setPen(int colour, int width, PenStyle style) override;
    void setBrush(int colour) override;
    void setNoBrush() override;
    void setTextColour(int colour) override;
    void setFont(const FontRecord& font) override;
    FontRecord currentFont() const override { return font; }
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
    int textWidth(std::string_view text) override;
    int textHeight(std::string_view text) override;
    void picture(const PictureRef& picture, int x, int y, int w, int h) override;
    bool pictureSize(const PictureRef& picture, int& w, int& h) override;

    // Current state, as the last set calls left it.
    int penColour = 0;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    int textColour = 0;
    FontRecord font;

private:
    void add(std::string op, std::vector<int> args, std::string text = {}, std::vector<double> reals = {});
    int width_;
    int height_;
};
