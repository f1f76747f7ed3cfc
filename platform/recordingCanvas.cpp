/*
 * Implements RecordingCanvas. Each drawing call appends a CanvasCall holding its op name, integer
 * arguments in call order, any arc angles and any text. The pen, text-colour and font setters also
 * update the current-state fields. Text metrics are fixed: a width is GBK length times charWidth
 * and a height is lineHeight. callsOf filters by op, and dump prints one described call per line.
 */
#include "platform/recordingCanvas.h"

#include "text/gbk.h"
#include "text/numberText.h"

std::string CanvasCall::describe() const {
    std::string s = op;
    // Integers come first, then reals, then any text in quotes. A text call at (5, 9) reads: text
    // 5 9 followed by the quoted text.
    for (int a : args) s += " " + std::to_string(a);
    for (double r : reals) s += " " + formatNumber(r);
    if (!text.empty()) s += " \"" + text + "\"";
    return s;
}

std::vector<CanvasCall> RecordingCanvas::callsOf(std::string_view op) const {
    std::vector<CanvasCall> out;
    for (const auto& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

std::string RecordingCanvas::dump() const {
    std::string s;
    for (const auto& c : calls) s += c.describe() + "\n";
    return s;
}

void RecordingCanvas::add(std::string op, std::vector<int> args, std::string text, std::vector<double> reals) {
    calls.push_back({std::move(op), std::move(args), std::move(reals), std::move(text)});
}

void RecordingCanvas::setPen(int colour, int width, PenStyle style) {
    penColour = colour;
    penWidth = width;
    penStyle = style;
    add("pen", {colour, width, static_cast<int>(style)});
}
void RecordingCanvas::setBrush(int colour) { add("brush", {colour}); }
void RecordingCanvas::setNoBrush() { add("noBrush", {}); }
void RecordingCanvas::setTextColour(int colour) {
    textColour = colour;
    add("textColour", {colour});
}
void RecordingCanvas::setFont(const FontRecord& f) {
    font = f;
    // Size and the three style flags go into args as numbers, and the face goes into text.
    add("font", {f.size, f.bold, f.italic, f.underline}, f.face);
}
void RecordingCanvas::clear(int colour) { add("clear", {colour}); }
void RecordingCanvas::line(int x1, int y1, int x2, int y2) { add("line", {x1, y1, x2, y2}); }
void RecordingCanvas::point(int x, int y) { add("point", {x, y}); }
void RecordingCanvas::polyline(const std::vector<Point>& points) {
    std::vector<int> a;
    // Points are flattened into x, y pairs: (1,2),(3,4) gives args 1 2 3 4.
    for (auto p : points) a.insert(a.end(), {p.x, p.y});
    add("polyline", a);
}
void RecordingCanvas::polygon(const std::vector<Point>& points) {
    std::vector<int> a;
    for (auto p : points) a.insert(a.end(), {p.x, p.y});
    add("polygon", a);
}
void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) { add("rectangle", {x1, y1, x2, y2}); }
void RecordingCanvas::roundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
    add("roundRect", {x1, y1, x2, y2, rx, ry});
}
void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) { add("ellipse", {x1, y1, x2, y2}); }
void RecordingCanvas::arc(int x1, int y1, int x2, int y2, double startDeg, double spanDeg) {
    add("arc", {x1, y1, x2, y2}, {}, {startDeg, spanDeg});
}
void RecordingCanvas::text(int x, int y, std::string_view t) { add("text", {x, y}, std::string(t)); }
// Two ASCII characters and one two-byte GBK character make 4 bytes, which is 28 pixels at the
// default width of 7.
int RecordingCanvas::textWidth(std::string_view t) { return gbkLength(t) * charWidth; }
int RecordingCanvas::textHeight(std::string_view) { return lineHeight; }
void RecordingCanvas::picture(const PictureRef& p, int x, int y, int w, int h) {
    add("picture", {p.number, x, y, w, h}, p.table);
}
bool RecordingCanvas::pictureSize(const PictureRef& p, int& w, int& h) {
    // The key is the table, a slash and the number. An unlisted picture returns false and leaves w
    // and h untouched.
    auto it = pictureSizes.find(p.table + "/" + std::to_string(p.number));
    if (it == pictureSizes.end()) return false;
    w = it->second.first;
    h = it->second.second;
    return true;
}
