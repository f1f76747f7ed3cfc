#include "app/boxIcons.h"

#include "area/edit/componentFactory.h"
#include "area/render/drawArrow.h"
#include "area/render/tableLook.h"
#include "platform/qt/pictureTables.h"
#include "platform/qt/qtCanvas.h"

#include <QPainter>

#include <array>
#include <utility>

std::string boxEntryCaption(const std::string& entry) {
    static const std::array<std::pair<const char*, const char*>, 6> renamed = {{
        {"双掷", "双掷开关"},
        {"流计单", "电流计"},
        {"流表双", "电流表"},
        {"压表双", "电压表"},
        {"温变电灯", "变阻电灯"},
        {"电阻测试", "电阻测试台"},
    }};
    for (const auto& [kind, caption] : renamed)
        if (entry == kind) return caption;
    return entry;
}

QIcon boxEntryIcon(const std::string& entry) {
    QImage icon(kBoxIconWidth * 2, kBoxIconHeight * 2, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    if (entry == "注释" || entry == "箭头") {
        QtCanvas canvas(icon);
        canvas.painter().setRenderHint(QPainter::Antialiasing);
        canvas.painter().scale(2, 2);
        if (entry == "箭头") {
            drawArrow(canvas, 0, 0xFFFFFF, 9, 2, 3, 10, 24, 0);
        } else {
            FontRecord f;
            f.size = 11;
            f.bold = 1;
            canvas.setFont(f);
            canvas.setTextColour(0xFFFFFF);
            canvas.text(8, 0, "A");
        }
    } else if (auto kind = parseKind(entry)) {
        ComponentRecord record;
        initComponentRecord(*kind, {}, kFactoryTableMode, 1, 0, 0, record);
        auto look = componentLook(record);
        const QImage& picture =
            look ? transparentPictureFromTable(look->picture.table, look->picture.number) : QImage();
        if (!picture.isNull()) {
            QPainter p(&icon);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            QImage scaled = picture.scaled(icon.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage((icon.width() - scaled.width()) / 2, (icon.height() - scaled.height()) / 2, scaled);
        }
    }
    icon.setDevicePixelRatio(2);
    return QIcon(QPixmap::fromImage(icon));
}
