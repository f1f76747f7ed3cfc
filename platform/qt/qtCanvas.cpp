#include "platform/qt/qtCanvas.h"

#include "platform/qt/pictureTables.h"
#include "platform/qt/qtString.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPolygon>

#include <map>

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

QtCanvas::QtCanvas(QImage& image) : image_(image), painter_(std::make_unique<QPainter>(&image)) {
    pen_ = QPen(Qt::black, 1);
    painter_->setPen(pen_);
    painter_->setBrush(Qt::NoBrush);
    textColour_ = Qt::black;
}

QtCanvas::~QtCanvas() = default;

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
    font_ = font;
    painter_->setFont(toQFont(font));
}
void QtCanvas::clear(int colour) {
    image_.fill(toQColor(colour));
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
    QFontMetrics fm(painter_->font());
    painter_->drawText(x, y + fm.ascent(), toQ(t));
    painter_->restore();
}
int QtCanvas::textWidth(std::string_view t) {
    return QFontMetrics(painter_->font()).horizontalAdvance(toQ(t));
}
int QtCanvas::textHeight(std::string_view) {
    return QFontMetrics(painter_->font()).height();
}
void QtCanvas::picture(const PictureRef& p, int x, int y, int w, int h) {
    const QImage& img = transparentPictureFromTable(p.table, p.number);
    if (img.isNull()) return;
    painter_->drawImage(QRect(x, y, w, h), img);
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
