#include "platform/qt/qtCanvas.h"

#include "platform/qt/pictureTables.h"
#include "platform/qt/qtString.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPolygon>

#include <cmath>
#include <map>
#include <unordered_map>

QColor toQColor(int colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int fromQColor(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

namespace {
// Faces a drawing names that this machine lacks are drawn in the program's own: "宋体" and
// "新宋体", whose Latin letters are half as wide as their Chinese ones, in the same family's
// monospaced face, so names laid out for them keep their width; any other ("华文中宋") in the
// proportional one. Otherwise the font matcher would pick a face per script.
QString installedFace(const std::string& face) {
    static std::map<std::string, QString> known;
    auto it = known.find(face);
    if (it != known.end()) return it->second;
    const QString name = toQ(face);
    QString chosen = name;
    if (face.empty() || !QFontDatabase::hasFamily(name))
        chosen = face == "宋体" || face == "新宋体" ? QStringLiteral("WenQuanYi Micro Hei Mono")
                                                    : QStringLiteral("WenQuanYi Micro Hei");
    return known[face] = chosen;
}
} // namespace

QFont toQFont(const FontRecord& f) {
    QFont font(installedFace(f.face));
    font.setPointSize(f.size > 0 ? f.size : 9);
    font.setBold(f.bold != 0);
    font.setItalic(f.italic != 0);
    font.setUnderline(f.underline != 0);
    font.setStrikeOut(f.strikeOut != 0);
    return font;
}

namespace {
Qt::PenStyle toQtPenStyle(PenStyle s) {
    switch (s) {
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::None:
        return Qt::NoPen;
    case PenStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

QPolygon toPolygon(const std::vector<Point>& points) {
    QPolygon poly;
    for (auto p : points)
        poly << QPoint(p.x, p.y);
    return poly;
}
} // namespace

namespace {
// Text measures by font and text. Shaping a text costs far more than looking its width up, and
// a redraw measures the same labels again and again; the measures of one font never change.
struct TextMeasures {
    std::unordered_map<std::string, int> widths;
    std::unordered_map<std::string, std::pair<int, int>> lines; // ascent and height by font
};
TextMeasures& textMeasures() {
    static TextMeasures m;
    return m;
}
constexpr std::size_t kMostMeasures = 8192;

std::string fontKey(const FontRecord& f, int dpi) {
    return f.face + '\x1f' + std::to_string(f.size) + ' ' + std::to_string(f.bold) +
           std::to_string(f.italic) + std::to_string(f.underline) + std::to_string(f.strikeOut) + ' ' +
           std::to_string(dpi);
}
} // namespace

QtCanvas::QtCanvas(QImage& image) : image_(image), painter_(std::make_unique<QPainter>(&image)) {
    defaultFont_ = painter_->font();
    restoreDefaults();
}

void QtCanvas::restoreDefaults() {
    pen_ = QPen(Qt::black, 1);
    painter_->setPen(pen_);
    painter_->setBrush(Qt::NoBrush);
    textColour_ = Qt::black;
    font_ = FontRecord{};
    fontKey_.clear();
    painter_->setFont(defaultFont_);
}

std::pair<int, int> QtCanvas::lineMeasures() {
    auto measure = [this] {
        const QFontMetrics fm(painter_->font());
        return std::pair<int, int>(fm.ascent(), fm.height());
    };
    if (fontKey_.empty()) return measure();
    auto& lines = textMeasures().lines;
    auto it = lines.find(fontKey_);
    if (it == lines.end()) {
        if (lines.size() > kMostMeasures) lines.clear();
        it = lines.emplace(fontKey_, measure()).first;
    }
    return it->second;
}

// The painter's line path places a line by the clip's bounding box: a line drawn with a clip
// rectangle differs in its antialiased edge from the same line drawn whole. A clip whose box
// covers the whole image (the rectangle and two squares over the image's far corners) draws
// exactly as no clip does; the corner pixels outside the rectangle are kept aside and put back.
void QtCanvas::clipTo(int x, int y, int w, int h) {
    unclip();
    const QRect area(x, y, w, h), first(-1, -1, 2, 2), last(width() - 1, height() - 1, 2, 2);
    const qreal ratio = image_.devicePixelRatio();
    auto devicePixels = [ratio](const QRect& r) {
        return QRect(QPoint(static_cast<int>(std::floor(r.left() * ratio)),
                            static_cast<int>(std::floor(r.top() * ratio))),
                     QPoint(static_cast<int>(std::ceil((r.right() + 1) * ratio)) - 1,
                            static_cast<int>(std::ceil((r.bottom() + 1) * ratio)) - 1));
    };
    const QRect inside = devicePixels(area);
    for (const QRect& corner : {first, last}) {
        const QRect pixels = devicePixels(corner) & image_.rect();
        for (int py = pixels.top(); py <= pixels.bottom(); ++py)
            for (int px = pixels.left(); px <= pixels.right(); ++px)
                if (!inside.contains(px, py)) keptCorners_.push_back({QPoint(px, py), image_.pixel(px, py)});
    }
    painter_->setClipRegion(QRegion(area) + first + last);
    clipped_ = true;
}

// Not setClipping(false): a clip region set after it has no effect on this painter.
void QtCanvas::unclip() {
    if (!clipped_) return;
    painter_->setClipRegion(QRegion(), Qt::NoClip);
    clipped_ = false;
    for (const auto& [at, pixel] : keptCorners_)
        image_.setPixel(at, pixel);
    keptCorners_.clear();
}

QtCanvas::~QtCanvas() {
    unclip();
}

// In the image's own pixels, which for a picture of a denser screen are fewer than its device pixels.
int QtCanvas::width() const {
    return static_cast<int>(image_.deviceIndependentSize().width());
}
int QtCanvas::height() const {
    return static_cast<int>(image_.deviceIndependentSize().height());
}

void QtCanvas::setPen(int colour, int width, PenStyle style) {
    pen_ = QPen(toQColor(colour), width, toQtPenStyle(style), Qt::RoundCap, Qt::RoundJoin);
    painter_->setPen(pen_);
}
void QtCanvas::setPenCap(PenCap cap) {
    pen_.setCapStyle(cap == PenCap::Square ? Qt::SquareCap
                     : cap == PenCap::Flat ? Qt::FlatCap
                                           : Qt::RoundCap);
    painter_->setPen(pen_);
}
void QtCanvas::setBrush(int colour) {
    painter_->setBrush(toQColor(colour));
}
void QtCanvas::setNoBrush() {
    painter_->setBrush(Qt::NoBrush);
}
void QtCanvas::setTextColour(int colour) {
    textColour_ = toQColor(colour);
}
void QtCanvas::setFont(const FontRecord& font) {
    if (!fontKey_.empty() && font == font_) return;
    font_ = font;
    fontKey_ = fontKey(font, painter_->device()->logicalDpiY());
    painter_->setFont(toQFont(font));
}
void QtCanvas::clear(int colour) {
    if (!clipped_) {
        image_.fill(toQColor(colour));
        return;
    }
    // Past every edge, so no pixel inside the clip is only partly covered.
    painter_->fillRect(QRect(-1, -1, width() + 2, height() + 2), toQColor(colour));
}
void QtCanvas::line(int x1, int y1, int x2, int y2) {
    painter_->drawLine(x1, y1, x2, y2);
}
void QtCanvas::point(int x, int y) {
    painter_->drawPoint(x, y);
}
void QtCanvas::polyline(const std::vector<Point>& points) {
    painter_->drawPolyline(toPolygon(points));
}
void QtCanvas::polygon(const std::vector<Point>& points) {
    painter_->drawPolygon(toPolygon(points));
}
void QtCanvas::rectangle(int x1, int y1, int x2, int y2) {
    painter_->drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}
void QtCanvas::roundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
    painter_->drawRoundedRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), rx, ry);
}
void QtCanvas::ellipse(int x1, int y1, int x2, int y2) {
    painter_->drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}
void QtCanvas::arc(int x1, int y1, int x2, int y2, double startDeg, double spanDeg) {
    painter_->drawArc(QRect(QPoint(x1, y1), QPoint(x2, y2)), static_cast<int>(startDeg * 16),
                      static_cast<int>(spanDeg * 16));
}
void QtCanvas::text(int x, int y, std::string_view t) {
    painter_->save();
    painter_->setPen(textColour_);
    painter_->drawText(x, y + lineMeasures().first, toQ(t));
    painter_->restore();
}
int QtCanvas::textWidth(std::string_view t) {
    auto measure = [&] { return QFontMetrics(painter_->font()).horizontalAdvance(toQ(t)); };
    if (fontKey_.empty()) return measure();
    auto& widths = textMeasures().widths;
    std::string key = fontKey_;
    key += '\x1e';
    key += t;
    auto it = widths.find(key);
    if (it == widths.end()) {
        if (widths.size() > kMostMeasures) widths.clear();
        it = widths.emplace(std::move(key), measure()).first;
    }
    return it->second;
}
int QtCanvas::textHeight(std::string_view) {
    return lineMeasures().second;
}
// A picture rendered for its box at the canvas's density is blended pixel for pixel, from the
// device pixel nearest its corner (at 150 % a box may start half a device pixel in): sharper than
// resampling it, and the same pixels whether the table is drawn whole or in parts, which a
// resampled picture under a clip is not. It goes in strips of a few lines: the painter hands a
// blend of many lines to worker threads and waits for them, which costs more than the blend itself
// for pictures as small as the table's, and far more when the cores are busy.
void QtCanvas::picture(const PictureRef& p, int x, int y, int w, int h) {
    const QImage& img = transparentPictureFromTable(p.table, p.number);
    if (img.isNull()) return;
    const qreal ratio = image_.devicePixelRatio();
    if (img.devicePixelRatio() != ratio || img.size() != QSize(qRound(w * ratio), qRound(h * ratio)) ||
        !painter_->worldTransform().isIdentity()) {
        painter_->drawImage(QRect(x, y, w, h), img);
        return;
    }
    constexpr int kStrip = 64;
    const QImage pixels(img.constBits(), img.width(), img.height(), img.bytesPerLine(), img.format());
    const QPoint at(qRound(x * ratio), qRound(y * ratio));
    if (ratio != 1) painter_->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (int top = 0; top < pixels.height(); top += kStrip)
        painter_->drawImage(at + QPoint(0, top), pixels,
                            QRect(0, top, pixels.width(), std::min(kStrip, pixels.height() - top)));
    if (ratio != 1) painter_->resetTransform();
}

bool QtCanvas::pictureSize(const PictureRef& p, int& w, int& h) {
    const QImage& img = pictureFromTable(p.table, p.number);
    if (img.isNull()) return false;
    // Pictures rendered for a high-density screen carry their ratio; report picture pixels.
    const QSize size = img.deviceIndependentSize().toSize();
    w = size.width();
    h = size.height();
    return true;
}
