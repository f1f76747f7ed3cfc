#include "platform/qt/qtCanvas.h"

#include "platform/qt/canvasText.h"
#include "platform/qt/pictureTables.h"
#include "platform/qt/qtString.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstring>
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
    std::unordered_map<std::string, PixelRect> inks;            // by font, pixel ratio and text
};
TextMeasures& textMeasures() {
    static TextMeasures m;
    return m;
}
constexpr std::size_t kMostMeasures = 8192;

// The cache's value under `key`, measured on first use; a full cache starts afresh.
template <class Cache, class Measure>
const typename Cache::mapped_type& measuredOnce(Cache& cache, std::string key, Measure measure) {
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > kMostMeasures) cache.clear();
        it = cache.emplace(std::move(key), measure()).first;
    }
    return it->second;
}

std::string textKey(const std::string& fontKey, std::string_view text) {
    std::string key = fontKey;
    key += '\x1e';
    key += text;
    return key;
}

// The pixel ratio counts for the ink only, but costs nothing to keep apart.
std::string fontKey(const FontRecord& f, int dpi, qreal ratio) {
    return f.face + '\x1f' + std::to_string(f.size) + ' ' + std::to_string(f.bold) +
           std::to_string(f.italic) + std::to_string(f.underline) + std::to_string(f.strikeOut) + ' ' +
           std::to_string(dpi) + ' ' + std::to_string(std::llround(ratio * 1024));
}
} // namespace

// The origin moves the drawing by whole device pixels: the painter's transform maps a canvas
// pixel to its device pixel in the drawing, less the origin.
QtCanvas::QtCanvas(QImage& image, QPoint deviceOrigin)
    : image_(image), origin_(deviceOrigin), target_(&image), painter_(std::make_unique<QPainter>(&image)) {
    if (!origin_.isNull()) {
        const qreal ratio = image_.devicePixelRatio();
        placement_ = QTransform::fromTranslate(-origin_.x() / ratio, -origin_.y() / ratio);
        painter_->setWorldTransform(placement_);
    }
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
    return measuredOnce(textMeasures().lines, fontKey_, measure);
}

// Drawing again goes onto a scratch image of the same size and density, unclipped, after its
// rectangles were cleared there, and only they are copied back. Under a clip the painter would
// place an antialiased line by the clip's box, not the image's, and so draw its edge differently
// from the whole drawing; and a clip of many rectangles slows every call (a picture threefold).
// Unclipped, each pixel of a rectangle is what drawing everything gives it, whatever Qt's clips do.
void QtCanvas::clipToDevice(const std::vector<PixelRect>& rects) {
    unclip();
    QImage& scratch = scratch_ ? *scratch_ : ownScratch_;
    if (scratch.size() != image_.size() || scratch.format() != image_.format() ||
        scratch.devicePixelRatio() != image_.devicePixelRatio()) {
        scratch = QImage(image_.size(), image_.format());
        scratch.setDevicePixelRatio(image_.devicePixelRatio());
    }
    for (const PixelRect& r : rects)
        if (const QRect part = QRect(r.x, r.y, r.w, r.h).translated(-origin_) & image_.rect();
            !part.isEmpty()) {
            redrawn_.push_back(part);
            tallest_ = std::max(tallest_, part.height());
        }
    std::sort(redrawn_.begin(), redrawn_.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    devicePainter_.reset();
    auto drawer = std::make_unique<QPainter>(&scratch);
    drawer->setRenderHints(painter_->renderHints());
    drawer->setWorldTransform(placement_);
    imagePainter_ = std::exchange(painter_, std::move(drawer));
    target_ = &scratch;
    restoreDefaults();
}

void QtCanvas::unclip() {
    if (!imagePainter_) return;
    devicePainter_.reset();
    painter_ = std::move(imagePainter_); // ends the painting on the scratch image
    const int bytes = image_.depth() / 8;
    for (const QRect& r : redrawn_)
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(image_.scanLine(y) + r.left() * bytes, target_->constScanLine(y) + r.left() * bytes,
                        static_cast<std::size_t>(r.width() * bytes));
    target_ = &image_;
    redrawn_.clear();
    tallest_ = 0;
    restoreDefaults();
}

QtCanvas::~QtCanvas() {
    unclip();
    devicePainter_.reset();
}

// Through a transform undoing the pixel ratio the painter places a blend a device pixel off at
// some ratios (110 %, 133 %, 260 %), and off by a different pixel for a part of a picture than for
// the whole: pictures go through a painter of their own on the same pixels, without a ratio.
QPainter& QtCanvas::devicePainter() {
    if (!devicePainter_) {
        deviceView_ = QImage(target_->bits(), target_->width(), target_->height(), target_->bytesPerLine(),
                             target_->format());
        devicePainter_ = std::make_unique<QPainter>(&deviceView_);
    }
    return *devicePainter_;
}

// In the image's own pixels, which for a picture of a denser screen are fewer than its device
// pixels; rounded up, so that every device pixel lies on the canvas (1631 device pixels at 125 %
// are 1305 canvas pixels, the last one partly).
namespace {
int canvasPixels(int devicePixels, qreal ratio) {
    return static_cast<int>(std::ceil(devicePixels / ratio - 1e-9));
}
} // namespace
int QtCanvas::width() const {
    return canvasPixels(image_.width(), image_.devicePixelRatio());
}
int QtCanvas::height() const {
    return canvasPixels(image_.height(), image_.devicePixelRatio());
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
    fontKey_ = fontKey(font, painter_->device()->logicalDpiY(), image_.devicePixelRatio());
    painter_->setFont(toQFont(font));
}
void QtCanvas::clear(int colour) {
    if (!imagePainter_) {
        image_.fill(toQColor(colour));
        return;
    }
    // The rectangles drawn again; the rest of the scratch image is never copied.
    const QColor fill = toQColor(colour);
    for (const QRect& r : redrawn_) {
        if (target_->depth() != 32) {
            const qreal ratio = image_.devicePixelRatio();
            painter_->save();
            painter_->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
            painter_->fillRect(r, fill);
            painter_->restore();
            continue;
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(target_->scanLine(y)) + r.left();
            std::fill(line, line + r.width(), fill.rgb());
        }
    }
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
    drawCanvasText(*painter_, image_.devicePixelRatio(), x, y + lineMeasures().first, toQ(t), textColour_);
}
int QtCanvas::textWidth(std::string_view t) {
    auto measure = [&] { return QFontMetrics(painter_->font()).horizontalAdvance(toQ(t)); };
    if (fontKey_.empty()) return measure();
    return measuredOnce(textMeasures().widths, textKey(fontKey_, t), measure);
}
int QtCanvas::textHeight(std::string_view) {
    return lineMeasures().second;
}

PixelRect QtCanvas::textInk(std::string_view t) {
    auto measure = [&] { return measureTextInk(*painter_, image_.devicePixelRatio(), toQ(t)); };
    if (fontKey_.empty()) return measure();
    return measuredOnce(textMeasures().inks, textKey(fontKey_, t), measure);
}

// A picture is blended pixel for pixel at the canvas's density, from the device pixel nearest
// its box's corner (at 150 % a box may start half a device pixel in); one made for another size
// or density is resampled to the box once and kept (pictureTables.h). Resampled at every draw,
// it would come out differently under a clip than whole, and cost more. It goes in strips of a
// few lines: the painter hands a blend of many lines to worker threads and waits for them, which
// costs more than the blend itself for pictures as small as the table's, and far more when the
// cores are busy.
void QtCanvas::picture(const PictureRef& p, int x, int y, int w, int h) {
    const qreal ratio = image_.devicePixelRatio();
    if (w <= 0 || h <= 0 || painter_->worldTransform() != placement_) {
        const QImage& img = transparentPictureFromTable(p.table, p.number);
        if (!img.isNull()) painter_->drawImage(QRect(x, y, w, h), img);
        return;
    }
    const QImage& img =
        transparentPictureAtSize(p.table, p.number, QSize(qRound(w * ratio), qRound(h * ratio)));
    if (img.isNull()) return;
    constexpr int kStrip = 64;
    const QImage pixels(img.constBits(), img.width(), img.height(), img.bytesPerLine(), img.format());
    const QPoint at = QPoint(qRound(x * ratio), qRound(y * ratio)) - origin_;
    QPainter& blender = devicePainter();
    const std::vector<QRect> parts = partsRedrawn(QRect(at, pixels.size()));
    if (!parts.empty()) {
        for (const QRect& part : parts)
            blender.drawImage(part.topLeft(), pixels, part.translated(-at));
    } else {
        for (int top = 0; top < pixels.height(); top += kStrip)
            blender.drawImage(at + QPoint(0, top), pixels,
                              QRect(0, top, pixels.width(), std::min(kStrip, pixels.height() - top)));
    }
}

// Blended pixel for pixel, a picture gives the same pixels in parts as whole: drawing again, only
// its parts in the rectangles drawn again are blended, unless they are most of it.
std::vector<QRect> QtCanvas::partsRedrawn(const QRect& device) const {
    std::vector<QRect> parts;
    if (!imagePainter_) return parts;
    long long inside = 0;
    // The rectangles go from the top: the first that can reach the picture, by halving.
    auto it = std::partition_point(redrawn_.begin(), redrawn_.end(),
                                   [&](const QRect& r) { return r.top() + tallest_ <= device.top(); });
    for (; it != redrawn_.end() && it->top() <= device.bottom(); ++it)
        if (const QRect part = *it & device; !part.isEmpty()) {
            parts.push_back(part);
            inside += static_cast<long long>(part.width()) * part.height();
        }
    if (inside * 2 > static_cast<long long>(device.width()) * device.height()) parts.clear();
    return parts;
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
