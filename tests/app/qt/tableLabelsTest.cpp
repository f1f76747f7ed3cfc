// Every label on the experiment table stands clear of its picture: between the box of the label's
// ink and any pixel its picture draws lies at least one blank pixel, for every row of the
// geometry table (each supply variant, each diode polarity), with one- and two-digit numbers.
#include "area/edit/componentFactory.h"
#include "area/geometry/componentGeometry.h"
#include "area/render/drawComponentLabel.h"
#include "area/render/tableDrawing.h"
#include "area/render/tableLook.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "platform/qt/qtCanvas.h"
#include "resources/qt/pictureLoader.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr int kAt = 40; // the picture's top-left on the test canvas, room for labels around it
constexpr int kClearance = 1;

QImage blank() {
    QImage image(700, 560, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The box of every pixel that is not the white background.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
    return box;
}

int blankPixelsBetween(const QRect& box, const QImage& picture) {
    int fewest = 1 << 20;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
            const int dx = x < box.left() ? box.left() - x : x > box.right() ? x - box.right() : 0;
            const int dy = y < box.top() ? box.top() - y : y > box.bottom() ? y - box.bottom() : 0;
            fewest = std::min(fewest, std::max(dx, dy) - 1);
        }
    return fewest;
}

} // namespace

TEST(TableLabels, ClearOfTheirPictures) {
    ASSERT_TRUE(loadMainWindowPictures(1.0));
    resetModel();
    g_defaultFont.face = "WenQuanYi Micro Hei"; // the program's face, as the window sets it
    for (const KindGeometry& row : allKindGeometry()) {
        ComponentRecord c;
        initComponentRecord(row.kind, g_components, kFactoryTableMode, 1, kAt, kAt, c);
        if (row.kind == Kind::PowerSupply) supplyVariant(c) = row.variant;
        if (row.polarity >= 0) polarity(c) = row.polarity;
        QImage picture = blank();
        {
            QtCanvas canvas(picture);
            drawComponent(canvas, c);
        }
        // The labels the factory gives: the first of its kind and a two-digit one.
        const std::string prefix(kindRow(row.kind).labelPrefix);
        for (const std::string& label : {c.label, prefix.empty() ? c.label : prefix + "12"}) {
            SCOPED_TRACE(std::string(kindText(row.kind)) + " variant " + std::to_string(row.variant) +
                         " polarity " + std::to_string(row.polarity) + " label " + label);
            const int flag = label.front() & 0x80 ? 0 : 1;
            QImage written = blank();
            {
                QtCanvas canvas(written);
                FontRecord font;
                font.face = g_defaultFont.face;
                canvas.setFont(font);
                const Point at = labelPosition(c);
                drawComponentLabel(canvas, label, flag, at.x, at.y);
            }
            const QRect box = inkBox(written);
            ASSERT_FALSE(box.isEmpty());
            EXPECT_GE(blankPixelsBetween(box, picture), kClearance)
                << "label box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        }
    }
    resetModel();
}
