/*
 * Checks the banded BMP writer and the canvas picture export. writeBmpInBands asks a callback to
 * draw successive horizontal bands, passing each band's top row, and writes them to a device. The
 * results are read back with Qt and compared pixel by pixel against colourAt. The export tests
 * check two things: a picture too large for a BMP is refused with its size before any file dialog,
 * and a save whose final name is taken reports the path and leaves no file.
 */
#include "platform/qt/bmpWriter.h"
#include "platform/qt/pictureExport.h"
#include "support/fakeServices.h"
#include "support/tempDir.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A picture whose every pixel tells where it is.
QRgb colourAt(int x, int y) {
    // Each channel is a different function of x and y masked to 8 bits, so a row or column written
    // in the wrong place shows a wrong colour.
    return qRgb(x * 7 & 0xFF, y * 5 & 0xFF, (x + y) & 0xFF);
}
// Colours a band by the rows it covers in the whole picture, with top as the offset, so a band
// written out of order is caught.
void drawPlaces(QImage& band, int top) {
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x)
            band.setPixel(x, y, colourAt(x, top + y));
}

// A file that takes only so many bytes.
class ShortDevice : public QIODevice {
  public:
    // Opens itself for writing at once and accepts room bytes in total.
    explicit ShortDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A write larger than the room left fails whole with -1 instead of taking part of the bytes.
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
            // The file size must equal bmpFileBytes, row padding included.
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
    // The room is one byte short of a 100×10 file. After the first band of ten rows, the header
    // and those rows already need that many bytes, so the first write fails and no second band is
    // drawn.
    ShortDevice full(bmpFileBytes(QSize(100, 10)) - 1);
    EXPECT_FALSE(writeBmpInBands(full, QSize(100, 20), 10, [&](QImage& band, int top) {
        ++bands;
        drawPlaces(band, top);
    }));
    EXPECT_EQ(bands, 1);
}

TEST(PictureTooLargeForAFile, RefusedWithItsSizeBeforeTheDialog) {
    FakeServices fake;
    // tallestBmpPicture gives the largest height at this width that stays within
    // kMostBmpFileBytes; one more row goes over it.
    const int tallest = tallestBmpPicture(50000);
    EXPECT_LE(bmpFileBytes(QSize(50000, tallest)), kMostBmpFileBytes);
    EXPECT_GT(bmpFileBytes(QSize(50000, tallest + 1)), kMostBmpFileBytes);
    // The drawing callback fails the test if called, so the refusal must come before any drawing.
    // No file dialog request may be made either.
    EXPECT_FALSE(saveCanvasPicture(1, QSize(50000, tallest + 1), [](QImage&, int) { FAIL(); }));
    EXPECT_TRUE(fake.files.requests.empty());
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].title, "提示：");
    EXPECT_EQ(fake.messages.shown[0].text,
              "实物图大小为50000×14317像素，超出了BMP图片文件2GB的上限（宽50000像素时最多高14316像素），"
              "未能保存。\r\n请把器材、导线和标注移近实验台的左上方后再保存。");
}

TEST(PictureExportFailure, NamesThePathAndLeavesNoFile) {
    FakeServices fake;
    TempDir dir;
    // Written whole, then it cannot take the name: a folder has it.
    const std::string taken = dir.file("图.bmp");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(taken)));
    // The fake save dialog answers with the path the folder holds.
    fake.files.saveAnswers.push_back(taken);
    EXPECT_FALSE(saveCanvasPicture(1, QSize(300, 200), drawPlaces));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "图片未能保存到“" + taken + "”，请检查保存位置是否可写。");
    // Neither the picture nor a temporary file may be left as a file in the folder.
    EXPECT_EQ(QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files), QStringList());
}
