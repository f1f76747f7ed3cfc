// The component box's icons fill their buttons alike at every screen density.
#include "app/boxIcons.h"
#include "model/tool.h"
#include "resources/qt/pictureLoader.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {
// The box around the icon's opaque pixels, in the icon's device pixels.
QRect inkedBox(const QIcon& icon) {
    const QImage image = icon.pixmap(QSize(kBoxIconWidth, kBoxIconHeight), 2.0).toImage();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

TEST(BoxIcons, PicturesFillTheirIconAtEveryDensity) {
    // Pictures rendered for a dense screen carry its density; the icon must not draw them smaller.
    for (Kind kind : {Kind::Lamp, Kind::PowerSupply, Kind::Rheostat}) {
        ASSERT_TRUE(loadMainWindowPictures(1.0));
        const QRect atOne = inkedBox(boxEntryIcon(Tool::place(kind)));
        ASSERT_TRUE(loadMainWindowPictures(2.0));
        const QRect atTwo = inkedBox(boxEntryIcon(Tool::place(kind)));
        ASSERT_FALSE(atOne.isEmpty());
        EXPECT_NEAR(atTwo.width(), atOne.width(), 2) << static_cast<int>(kind);
        EXPECT_NEAR(atTwo.height(), atOne.height(), 2) << static_cast<int>(kind);
    }
    ASSERT_TRUE(loadMainWindowPictures(1.0));
}
