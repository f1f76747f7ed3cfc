#include "board/qt/boardSymbolDrawing.h"

#include "board/render/boardPictureTables.h"
#include "board/render/boardSymbolLook.h"

#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cmath>

namespace {

constexpr qreal kSize = kBoardSymbolSize;
constexpr qreal kMid = kSize / 2;  // between pixels 28 and 29, where a 2-pixel lead lies
constexpr qreal kContact = 2.5;    // radius of a switch contact
constexpr qreal kMeterRadius = 17; // room inside for a name, outside for the polarity marks

enum class Base {
    Cell,
    SwitchOpen,
    SwitchClosed,
    ThrowMiddle,
    ThrowLeft,
    ThrowRight,
    Lamp,
    Bell,
    Resistor,
    ResistanceBox,
    Rheostat,
    RheostatNoRight,
    RheostatNoLeft,
    Diode,
    Circle,
};

// How a variant is made from its base drawing, about the picture's centre.
enum class Turn { None, MirrorX, MirrorY, ClockWise, CounterClockwise, Transpose };

struct Recipe {
    Base base;
    Turn turn;
};

constexpr Turn O = Turn::None, MX = Turn::MirrorX, MY = Turn::MirrorY, CW = Turn::ClockWise,
               CCW = Turn::CounterClockwise, TR = Turn::Transpose;

// Codes 1..64. A clockwise turn takes the left lead to the top, the transpose takes the left
// lead to the top and the top to the left (the pole of 15..17, the slider of 31 and 55, 56).
// clang-format off
constexpr std::array<Recipe, kBoardSymbolCount> kRecipes = {{
    {Base::Cell, O},             {Base::Cell, MX},            {Base::Cell, CW},             {Base::Cell, CCW},
    {Base::SwitchOpen, O},       {Base::SwitchClosed, O},     {Base::SwitchOpen, CW},       {Base::SwitchClosed, CW},
    {Base::ThrowMiddle, O},      {Base::ThrowLeft, O},        {Base::ThrowRight, O},        // 9..11
    {Base::ThrowMiddle, MY},     {Base::ThrowLeft, MY},       {Base::ThrowRight, MY},       // 12..14
    {Base::ThrowMiddle, TR},     {Base::ThrowLeft, TR},       {Base::ThrowRight, TR},       // 15..17
    {Base::ThrowMiddle, CW},     {Base::ThrowLeft, CW},       {Base::ThrowRight, CW},       // 18..20
    {Base::Lamp, O},             {Base::Lamp, CW},            {Base::Bell, O},              {Base::Bell, CW},
    {Base::Resistor, O},         {Base::Resistor, CW},        {Base::ResistanceBox, O},     {Base::ResistanceBox, CW},
    {Base::Rheostat, O},         {Base::Rheostat, MY},        {Base::Rheostat, TR},         {Base::Rheostat, CW},
    {Base::Circle, O},           {Base::Circle, CW},          // 33, 34: the motor
    {Base::Circle, O},           {Base::Circle, MX},          {Base::Circle, CW},           {Base::Circle, CCW},
    {Base::Circle, O},           {Base::Circle, MX},          {Base::Circle, CW},           {Base::Circle, CCW},
    {Base::Circle, O},           {Base::Circle, MX},          {Base::Circle, CW},           {Base::Circle, CCW},
    {Base::Diode, O},            {Base::Diode, MX},           {Base::Diode, CW},            {Base::Diode, CCW},
    {Base::RheostatNoRight, O},  {Base::RheostatNoLeft, O},   {Base::RheostatNoRight, MY},  {Base::RheostatNoLeft, MY},
    {Base::RheostatNoRight, TR}, {Base::RheostatNoLeft, TR},  {Base::RheostatNoRight, CW},  {Base::RheostatNoLeft, CW},
    {Base::Circle, O},           {Base::Circle, CW},          // 59, 60
    {Base::Circle, O},           {Base::Circle, MX},          {Base::Circle, CW},           {Base::Circle, CCW},
}};
// clang-format on

QTransform transformOf(Turn turn) {
    switch (turn) {
    case Turn::MirrorX:
        return QTransform(-1, 0, 0, 1, kSize, 0);
    case Turn::MirrorY:
        return QTransform(1, 0, 0, -1, 0, kSize);
    case Turn::ClockWise:
        return QTransform(0, 1, -1, 0, kSize, 0);
    case Turn::CounterClockwise:
        return QTransform(0, -1, 1, 0, 0, kSize);
    case Turn::Transpose:
        return QTransform(0, 1, 1, 0, 0, 0);
    case Turn::None:
        break;
    }
    return {};
}

class Strokes {
  public:
    Strokes(QPainter& p, const SymbolStyle& s) : p_(p), w_(s.line) {
        p_.setPen(QPen(Qt::black, w_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p_.setBrush(Qt::NoBrush);
    }
    void line(qreal x1, qreal y1, qreal x2, qreal y2) { p_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    // The leads from the left edge to x1 and from x2 to the right edge, along the middle.
    void leads(qreal x1, qreal x2, bool left = true, bool right = true) {
        if (left) line(0, kMid, x1, kMid);
        if (right) line(x2, kMid, kSize, kMid);
    }
    void circle(qreal cx, qreal cy, qreal r) { p_.drawEllipse(QPointF(cx, cy), r, r); }
    void contact(qreal cx, qreal cy) {
        p_.save();
        p_.setPen(QPen(Qt::black, w_ * 0.75));
        circle(cx, cy, kContact);
        p_.restore();
    }
    // A blade from the edge of one contact towards a point, stopping `short` before it.
    void blade(QPointF from, QPointF to, qreal shortOfEnd) {
        QPointF d = to - from;
        d /= std::hypot(d.x(), d.y());
        p_.save();
        p_.setPen(QPen(Qt::black, w_, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(from + d * kContact, to - d * shortOfEnd);
        p_.restore();
    }
    void rect(qreal x, qreal y, qreal w, qreal h) { p_.drawRect(QRectF(x, y, w, h)); }
    void filled(std::initializer_list<QPointF> points) {
        p_.save();
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawPolygon(QPolygonF(QList<QPointF>(points)));
        p_.restore();
    }
    // A filled arrow head with its tip at `tip`, pointing along `dir`.
    void head(QPointF tip, QPointF dir, qreal length = 7, qreal half = 3.2) {
        dir /= std::hypot(dir.x(), dir.y());
        const QPointF side(-dir.y(), dir.x());
        const QPointF base = tip - dir * length;
        filled({tip, base + side * half, base - side * half});
    }

  private:
    QPainter& p_;
    qreal w_;
};

// Horizontal resistor body, shared by the resistor, the resistance box and the rheostat.
void resistorBody(Strokes& s) {
    s.rect(16, 24, 26, 10);
}

void doubleThrow(Strokes& s, int thrown) {
    const QPointF pole(kMid, 11), left(15, kMid), right(43, kMid);
    s.line(kMid, 0, kMid, pole.y() - kContact);
    s.contact(pole.x(), pole.y());
    s.leads(left.x() - kContact, right.x() + kContact);
    s.contact(left.x(), left.y());
    s.contact(right.x(), right.y());
    if (thrown < 0)
        s.blade(pole, left, kContact);
    else if (thrown > 0)
        s.blade(pole, right, kContact);
    else
        s.blade(pole, QPointF(kMid, kMid - 3), 0); // short of the contacts' line
}

void drawBase(QPainter& p, Base base, const SymbolStyle& style) {
    Strokes s(p, style);
    switch (base) {
    case Base::Cell:
        // The long thin plate is the positive one.
        s.leads(25, 35);
        s.line(25, 13, 25, 45);
        s.filled({{30, 21}, {35, 21}, {35, 37}, {30, 37}});
        break;
    case Base::SwitchOpen:
    case Base::SwitchClosed: {
        const QPointF pivot(18, kMid), contact(40, kMid);
        s.leads(pivot.x() - kContact, contact.x() + kContact);
        s.contact(pivot.x(), pivot.y());
        s.contact(contact.x(), contact.y());
        if (base == Base::SwitchClosed)
            s.blade(pivot, contact, kContact);
        else
            s.blade(pivot, pivot + QPointF(23 * std::cos(0.52), -23 * std::sin(0.52)), 0);
        break;
    }
    case Base::ThrowMiddle:
        doubleThrow(s, 0);
        break;
    case Base::ThrowLeft:
        doubleThrow(s, -1);
        break;
    case Base::ThrowRight:
        doubleThrow(s, 1);
        break;
    case Base::Lamp: {
        const qreal r = 12, d = r * std::sqrt(0.5);
        s.leads(kMid - r, kMid + r);
        s.circle(kMid, kMid, r);
        s.line(kMid - d, kMid - d, kMid + d, kMid + d);
        s.line(kMid - d, kMid + d, kMid + d, kMid - d);
        break;
    }
    case Base::Bell:
        // A dome on a base plate, standing on two legs over the leads.
        s.leads(23, 35);
        s.line(22, 20, 22, 30);
        s.line(36, 20, 36, 30);
        s.line(14, 20, 44, 20);
        p.drawArc(QRectF(16, 7, 26, 26), 0, 180 * 16);
        break;
    case Base::Resistor:
        s.leads(16, 42);
        resistorBody(s);
        break;
    case Base::ResistanceBox:
        s.leads(16, 42);
        resistorBody(s);
        s.line(13, 45, 41, 15);
        s.head(QPointF(45, 11), QPointF(1, -1));
        break;
    case Base::Rheostat:
    case Base::RheostatNoRight:
    case Base::RheostatNoLeft:
        // The slider comes down from the top terminal onto the resistor.
        s.leads(16, 42, base != Base::RheostatNoLeft, base != Base::RheostatNoRight);
        resistorBody(s);
        s.line(kMid, 0, kMid, 17);
        s.head(QPointF(kMid, 24), QPointF(0, 1));
        break;
    case Base::Diode:
        s.leads(21, 36);
        s.filled({{21, 18}, {21, 40}, {36, kMid}});
        s.line(37, 18, 37, 40);
        break;
    case Base::Circle:
        s.leads(kMid - kMeterRadius, kMid + kMeterRadius);
        s.circle(kMid, kMid, kMeterRadius);
        break;
    }
}

// Upright letters of the meters and the motor, as strokes in a 13 x 16 box at the centre.
QPainterPath letterPath(std::string_view letter) {
    const qreal l = 22.5, r = 35.5, t = 21, b = 37, m = kMid;
    QPainterPath path;
    if (letter == "M") {
        path.moveTo(l, b);
        path.lineTo(l, t);
        path.lineTo(m, b - 5);
        path.lineTo(r, t);
        path.lineTo(r, b);
    } else if (letter == "A") {
        path.moveTo(l, b);
        path.lineTo(m, t);
        path.lineTo(r, b);
        path.moveTo(l + 3, b - 5);
        path.lineTo(r - 3, b - 5);
    } else if (letter == "V") {
        path.moveTo(l, t);
        path.lineTo(m, b);
        path.lineTo(r, t);
    } else if (letter == "G") {
        path.arcMoveTo(QRectF(l, t, r - l, b - t), 40);
        path.arcTo(QRectF(l, t, r - l, b - t), 40, 290);
        path.lineTo(r, m + 1);
        path.lineTo(m + 1, m + 1);
    }
    return path;
}

// A mark is the five pixels before the end of its covering line; the line is in box pixels,
// one more than the picture's.
void drawMark(QPainter& p, const BoardLine& cover) {
    const int dx = cover.to.x > cover.from.x ? 1 : 0, dy = cover.to.y > cover.from.y ? 1 : 0;
    const QPoint end(cover.to.x - dx - kBoardPictureOffset.x, cover.to.y - dy - kBoardPictureOffset.y);
    p.drawLine(end - QPoint(4 * dx, 4 * dy), end);
}

} // namespace

void drawBoardSymbolPicture(QPainter& p, int code, const SymbolStyle& style) {
    if (code < 1 || code > kBoardSymbolCount) return;
    const Recipe& recipe = kRecipes[static_cast<std::size_t>(code - 1)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(transformOf(recipe.turn), true);
    drawBase(p, recipe.base, style);
    p.restore();

    const std::string_view letter = boardSymbolLetter(code);
    if (!letter.empty()) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, style.line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(letterPath(letter));
        p.restore();
    }
    if (!style.marks) return;
    // Aliased, like the renderer's covering lines, so both fall on the same device pixels.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    for (const BoardLine& cover : boardPolarityLines(code))
        drawMark(p, cover);
    p.restore();
}
