/*
 * Draws the board's icon pictures in code: the component box's entry icons, its two paging arrows
 * and the grid icon's two states. Every picture goes through picture(), which sizes an RGB32 image
 * by the scale, gives it that device pixel ratio, fills it and lets a callback paint in picture
 * pixels. A box icon is a small symbol from the entry's initial code on the left and its caption
 * on the right. The last entry also gets a board arrow, and the one before it a bold letter and a
 * caret, painted over that image afterwards.
 */
#include "area/render/drawArrow.h"
#include "board/model/boxEntries.h"
#include "board/qt/boardPictures.h"
#include "board/qt/boardSymbolDrawing.h"
#include "board/render/boardPictureTables.h"
#include "platform/qt/qtCanvas.h"
#include "area/render/pictureCatalog.h"
#include "resources/qt/pictureLoader.h"

#include <QPainterPath>

#include <array>
#include <functional>

namespace {

// The box entries' captions; the double-throw switch is "开关" as well.
constexpr std::array<const char*, kBoardBoxIconCount> kCaptions = {
    "电源",   "开关",   "开关",   "电灯",   "电铃",   "电阻", "电阻箱", "变阻器",
    "电动机", "电流计", "电流表", "电压表", "二极管", "注释", "箭头"};

QImage picture(int width, int height, qreal scale, const QColor& background,
               const std::function<void(QPainter&)>& draw) {
    // The image is in device pixels but the painter works in picture pixels because of the ratio:
    // a 24-pixel width at scale 1.5 gives 36 device pixels.
    QImage image(qRound(width * scale), qRound(height * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// The small symbol of a box entry, in the icon's left square, with strokes of about a pixel.
void smallSymbol(QPainter& p, int entry) {
    // The symbol is drawn at 0.42 of its size, centred on x = 14 and centred in the icon's height;
    // its pen is 1.25 / zoom so it comes out at about 1.25 pixels after the scale.
    constexpr qreal zoom = 0.42;
    const BoardBoxEntry* e = boardBoxEntry(entry);
    // An entry that has no box entry, or whose initial code is not positive, gets no symbol, only
    // its caption.
    if (!e || e->initialCode <= 0) return;
    p.save();
    p.translate(14 - kBoardSymbolSize * zoom / 2, (kBoardBoxIconHeight - kBoardSymbolSize * zoom) / 2);
    p.scale(zoom, zoom);
    drawBoardSymbolPicture(p, e->initialCode, {1.25 / zoom, false});
    p.restore();
}

// The caption starts at x = 29, right of the symbol's square; kCaptions is indexed from entry 1,
// so entry must lie in 1..kBoardBoxIconCount.
void caption(QPainter& p, int entry) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(29, 0, kBoardBoxIconWidth - 29, kBoardBoxIconHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(kCaptions[static_cast<std::size_t>(entry - 1)]));
}

} // namespace

// Icons come back in entry order, entry n at index n - 1.
std::vector<QImage> makeBoardBoxIcons(qreal scale) {
    std::vector<QImage> icons;
    for (int entry = 1; entry <= kBoardBoxIconCount; ++entry) {
        QImage icon = picture(kBoardBoxIconWidth, kBoardBoxIconHeight, scale, Qt::white, [&](QPainter& p) {
            smallSymbol(p, entry);
            caption(p, entry);
        });
        if (entry == kBoardBoxIconCount) { // the arrow tool: an arrow as the board draws them
            // The arrow is drawn through a QtCanvas on the finished image, so it uses the same
            // arrow routine as the board.
            QtCanvas canvas(icon);
            canvas.painter().setRenderHint(QPainter::Antialiasing);
            drawArrow(canvas, 0, 0, 8, 2, 4, 17, 19, -11);
        } else if (entry == kBoardBoxIconCount - 1) { // the annotation tool: a letter and a caret
            // A second painter opens on the icon once picture()'s painter has gone out of scope.
            QPainter p(&icon);
            p.setRenderHint(QPainter::Antialiasing);
            QFont font(QStringLiteral("WenQuanYi Micro Hei"));
            font.setPixelSize(17);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QRectF(3, 0, 16, kBoardBoxIconHeight), Qt::AlignCenter, QStringLiteral("A"));
            p.setPen(QPen(Qt::black, 1.2));
            p.drawLine(QPointF(22.5, 4), QPointF(22.5, 19));
        }
        icons.push_back(icon);
    }
    return icons;
}

// Returns the downward arrow first and the upward one second. For the downward arrow the base is
// at y = 8 and the tip at y = 16; the upward one swaps them.
std::vector<QImage> makeBoardPagingArrows(qreal scale) {
    auto arrow = [scale](bool down) {
        return picture(kBoardPagingArrowWidth, kBoardPagingArrowHeight, scale, QColor(38, 92, 190),
                       [down](QPainter& p) {
                           const qreal top = down ? 8 : 16, tip = down ? 16 : 8;
                           p.setPen(Qt::NoPen);
                           p.setBrush(Qt::white);
                           p.drawPolygon(QPolygonF({QPointF(5, top), QPointF(18, top), QPointF(11.5, tip)}));
                       });
    };
    return {arrow(true), arrow(false)};
}

// Returns the check picture first and the question mark second.
std::vector<QImage> makeBoardGridIcons(qreal scale) {
    // The check mark is the program's own; the question mark is the board's, in yellow.
    const auto sources = pictureSourcesOf(kIconTable);
    QImage check = picture(kBoardGridIconSize, kBoardGridIconSize, scale, Qt::white, [&](QPainter& p) {
        // The table is indexed from 1, so kCheckMark sits at index kCheckMark - 1; if the table is
        // shorter, the check picture stays a plain white square.
        if (sources.size() >= static_cast<std::size_t>(pic::kCheckMark))
            p.drawImage(QRectF(0, 0, kBoardGridIconSize, kBoardGridIconSize),
                        renderPicture(*sources[static_cast<std::size_t>(pic::kCheckMark - 1)], scale));
    });
    QImage question = picture(kBoardGridIconSize, kBoardGridIconSize, scale, Qt::white, [](QPainter& p) {
        QPainterPath hook;
        hook.moveTo(3.5, 4);
        hook.cubicTo(3.5, 1.2, 8.5, 1.2, 8.5, 4);
        hook.cubicTo(8.5, 6, 6, 6, 6, 8);
        // The hook and the dot are drawn twice: first wide in the dark colour, then narrower in
        // yellow on top, which leaves a dark outline. The dot radius is width / 2.4, so 1.33 for
        // the first pass and 0.75 for the second.
        for (auto [colour, width] :
             {std::pair{QColor(150, 105, 0), 3.2}, std::pair{QColor(250, 200, 20), 1.8}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(hook);
            p.setPen(QPen(colour, width - 1.6 > 0 ? 1.0 : 0.4));
            p.setBrush(colour);
            p.drawEllipse(QPointF(6, 10.5), width / 2.4, width / 2.4);
        }
    });
    return {check, question};
}
