#include "platform/qt/bmpWriter.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// A picture whose every pixel tells where it is.
QRgb colourAt(int x, int y) {
    return qRgb(x * 7 & 0xFF, y * 5 & 0xFF, (x + y) & 0xFF);
}
void drawPlaces(QImage& band, int top) {
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x)
            band.setPixel(x, y, colourAt(x, top + y));
}

// A file that takes only so many bytes.
class ShortDevice : public QIODevice {
  public:
    explicit ShortDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 bytes) override {
        if (bytes > room_) return -1;
        room_ -= bytes;
        return bytes;
    }

  private:
    qint64 room_;
};

} // namespace

TEST(BmpWriter, RowsOfAnyWidthComeBackInPlace) {
    // Widths of every row padding; bands that divide the height, that do not, and one band.
    for (QSize size : {QSize(1, 1), QSize(5, 9), QSize(6, 10), QSize(7, 3), QSize(130, 41)})
        for (int rows : {1, 4, 1000}) {
            QBuffer file;
            file.open(QIODevice::WriteOnly);
            ASSERT_TRUE(writeBmpInBands(file, size, rows, drawPlaces));
            EXPECT_EQ(file.size(), bmpFileBytes(size));
            const QImage read = QImage::fromData(file.data(), "BMP");
            ASSERT_EQ(read.size(), size) << rows;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, colourAt(x, y) & 0xFFFFFF)
                        << size.width() << "x" << size.height() << " in bands of " << rows << " at " << x
                        << "," << y;
        }
}

TEST(BmpWriter, AFailedWriteStopsDrawing) {
    int bands = 0;
    ShortDevice full(bmpFileBytes(QSize(100, 10)) - 1);
    EXPECT_FALSE(writeBmpInBands(full, QSize(100, 20), 10, [&](QImage& band, int top) {
        ++bands;
        drawPlaces(band, top);
    }));
    EXPECT_EQ(bands, 1);
}
