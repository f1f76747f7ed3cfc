#include "platform/qt/pictureExport.h"

#include "platform/qt/qtString.h"
#include "platform/services.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <array>

namespace {

struct CanvasPictureTexts {
    const char* dialogTitle;
    const char* savedOffer;
    const char* picture;
    const char* makeSmaller; // how to bring a picture too large for a file within it
};
constexpr std::array<CanvasPictureTexts, 3> kTexts = {{
    {"保存当前实物图", "成功保存实物图，是否查看？", "实物图",
     "请把器材、导线和标注移近实验台的左上方后再保存。"},
    {"保存当前手绘图", "成功保存手绘图，是否查看？", "手绘图", "请缩小手绘板窗口后再保存。"},
    {"保存简化电路图", "成功保存简化电路图，是否查看？", "简化电路图", "请缩小电路图窗口后再保存。"},
}};

// A name typed without the extension gets ".bmp", so the file opens with a picture viewer.
std::string withBmpExtension(std::string path) {
    QString lower = toQ(path).toLower();
    if (!lower.endsWith(QStringLiteral(".bmp"))) path += ".bmp";
    return path;
}

std::string tooLargeMessage(const CanvasPictureTexts& texts, QSize size) {
    const std::string w = std::to_string(size.width());
    return std::string(texts.picture) + "大小为" + w + "×" + std::to_string(size.height()) +
           "像素，超出了BMP图片文件2GB的上限（宽" + w + "像素时最多高" +
           std::to_string(tallestBmpPicture(size.width())) + "像素），未能保存。\r\n" + texts.makeSmaller;
}

// Writing a large picture takes a while.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

bool saveCanvasPicture(int canvasNumber, QSize size, const DrawBand& drawBand) {
    if (canvasNumber < 1 || canvasNumber > 3 || size.isEmpty()) return false;
    const CanvasPictureTexts& texts = kTexts[static_cast<std::size_t>(canvasNumber - 1)];
    if (bmpFileBytes(size) > kMostBmpFileBytes) {
        services().messages->inform("提示：", tooLargeMessage(texts, size), MessageIcon::Information);
        return false;
    }
    auto chosen = services().files->saveFile(texts.dialogTitle, "*.bmp", "");
    if (!chosen || chosen->empty()) return false;
    std::string path = withBmpExtension(*chosen);
    bool saved = false;
    {
        // Written to a temporary file and renamed, so a failed save leaves no half picture behind.
        const WaitCursor waiting;
        QSaveFile file(toQ(path));
        saved = file.open(QIODevice::WriteOnly) &&
                writeBmpInBands(file, size, bmpBandRows(size.width()), drawBand) && file.commit();
    }
    if (!saved) {
        services().messages->inform("提示：", "图片未能保存到“" + path + "”，请检查保存位置是否可写。",
                                    MessageIcon::Information);
        return false;
    }
    if (services().messages->askYesNo("提示：", texts.savedOffer)) openFileOrShowWhere(path);
    return true;
}

bool saveCanvasPicture(int canvasNumber, const QImage& picture) {
    if (picture.isNull()) return false;
    // In the picture's own pixels, whatever its density.
    return saveCanvasPicture(canvasNumber, picture.size(), [&picture](QImage& band, int top) {
        QPainter(&band).drawImage(QRect(QPoint(0, -top), picture.size()), picture, picture.rect());
    });
}
