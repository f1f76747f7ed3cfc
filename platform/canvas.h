#pragma once
// The drawing surface every renderer draws on. QtCanvas paints into a QImage; the
// RecordingCanvas of the tests records the calls.
#include "platform/font.h"
#include "platform/pixelRect.h"
#include "platform/point.h"

#include <string>
#include <string_view>
#include <vector>

enum class PenStyle { Solid, Dash, Dot, DashDot, None };
// Ends of lines: round (the default of every setPen), square (a square reaching half the pen's
// width past each end; the joints of a polyline drawn as lines then close like mitres) or flat
// (ending at the end points: the dots of a dotted line are then squares).
enum class PenCap { Round, Square, Flat };

// A picture of one of the program's picture tables, by table name and 1-based number.
struct PictureRef {
    std::string table;
    int number = 0;
    friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

// Text this many device pixels high and more is filled from kept outlines rather than through
// the painter's glyph cache (which stops at 64, QT_MAX_CACHED_GLYPH_SIZE; a little below, so that
// no text near that limit is left to it): slower to draw, the same at every redraw.
inline constexpr double kLargestCachedGlyphPixels = 60;

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Device pixels per canvas pixel, and the image's device pixels, which the canvas covers.
    virtual double pixelRatio() const { return 1.0; }
    virtual PixelRect devicePixels() const { return {0, 0, width(), height()}; }

    // Colours are 0x00BBGGRR.
    virtual void setPen(int colour, int width = 1, PenStyle style = PenStyle::Solid) = 0;
    // Changes the ends of the current pen's lines until the next setPen.
    virtual void setPenCap(PenCap) {}
    virtual void setBrush(int colour) = 0; // fills polygons, ellipses and rectangles
    virtual void setNoBrush() = 0;
    virtual void setTextColour(int colour) = 0;
    virtual void setFont(const FontRecord& font) = 0;
    // The font the last setFont gave (a default record before any).
    virtual FontRecord currentFont() const { return {}; }

    virtual void clear(int colour) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void point(int x, int y) = 0; // a dot as wide as the pen
    virtual void polyline(const std::vector<Point>& points) = 0;
    virtual void polygon(const std::vector<Point>& points) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void roundRect(int x1, int y1, int x2, int y2, int rx, int ry) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // Arc of the ellipse in the box, angles in degrees counter-clockwise from 3 o'clock.
    virtual void arc(int x1, int y1, int x2, int y2, double startDeg, double spanDeg) = 0;
    virtual void text(int x, int y, std::string_view text) = 0; // top-left of the text box
    virtual int textWidth(std::string_view text) = 0;
    virtual int textHeight(std::string_view text) = 0;
    // Every canvas pixel the text can ink, relative to the top-left it is drawn at. Glyphs reach
    // past their advance and their line (italics, stacked accents, a taller fallback face); this
    // guess of a line's height on every side is for canvases that cannot look.
    virtual PixelRect textInk(std::string_view text) {
        const int w = textWidth(text), h = textHeight(text) > 0 ? textHeight(text) : 1;
        return {-h, -h, w + 2 * h, 3 * h};
    }
    // Stretched into the box; white pixels of the picture are transparent.
    virtual void picture(const PictureRef& picture, int x, int y, int w, int h) = 0;
    // Whether the table holds that picture, and its natural size.
    virtual bool pictureSize(const PictureRef& picture, int& w, int& h) = 0;

    // Confines every drawing, clear included, to these rectangles of device pixels until unclip().
    virtual void clipToDevice(const std::vector<PixelRect>& /*rects*/) {}
    virtual void unclip() {}
    // Pen, brush, text colour and font as a new canvas starts with them.
    virtual void restoreDefaults() {}
};
