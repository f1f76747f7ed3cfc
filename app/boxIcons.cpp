/*
 * Draws a component-box entry's icon into a transparent image at twice the icon size, then gives
 * the image a device pixel ratio of 2 so it shows at 30 x 20 with double detail. Arrow and
 * annotation tools get glyphs drawn through a canvas scaled by 2, so their coordinates stay in
 * icon units. A placement entry builds a default record of its kind and shrinks its table picture
 * to fit.
 */
#include "app/boxIcons.h"

#include "area/edit/componentFactory.h"
#include "area/render/drawArrow.h"
#include "area/render/tableLook.h"
#include "platform/qt/pictureTables.h"
#include "platform/qt/qtCanvas.h"

#include <QPainter>

QIcon boxEntryIcon(Tool entry) {
    QImage icon(kBoxIconWidth * 2, kBoxIconHeight * 2, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    if (entry.is(ToolType::Annotation) || entry.is(ToolType::Arrow)) {
        QtCanvas canvas(icon);
        canvas.painter().setRenderHint(QPainter::Antialiasing);
        canvas.painter().scale(2, 2);
        if (entry.is(ToolType::Arrow)) {
            drawArrow(canvas, 0, 0xFFFFFF, 9, 2, 3, 10, 24, 0);
        } else {
            FontRecord f;
            f.size = 11;
            f.bold = 1;
            canvas.setFont(f);
            canvas.setTextColour(0xFFFFFF);
            canvas.text(8, 0, "A");
        }
    } else if (entry.is(ToolType::Place)) {
        ComponentRecord record;
        initComponentRecord(entry.kind, {}, kFactoryTableMode, 1, 0, 0, record);
        auto look = componentLook(record);
        const QImage& picture =
            look ? transparentPictureFromTable(look->picture.table, look->picture.number) : QImage();
        if (!picture.isNull()) {
            QPainter p(&icon);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            QImage scaled = picture.scaled(icon.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // The table's picture carries the screen's density; here it fills the icon's pixels.
            scaled.setDevicePixelRatio(1);
            // Half the leftover size on each side centres the picture: a 60 x 30 picture in the 60
            // x 40 image is drawn at (0, 5).
            p.drawImage((icon.width() - scaled.width()) / 2, (icon.height() - scaled.height()) / 2, scaled);
        }
    }
    icon.setDevicePixelRatio(2);
    return QIcon(QPixmap::fromImage(icon));
}
