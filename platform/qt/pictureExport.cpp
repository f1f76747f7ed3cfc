#include "platform/qt/pictureExport.h"

#include "platform/qt/qtString.h"
#include "platform/services.h"

#include <QImage>
#include <QSaveFile>

#include <array>

namespace {

struct CanvasPictureTexts {
    const char* dialogTitle;
    const char* savedOffer;
};
constexpr std::array<CanvasPictureTexts, 3> kTexts = {{
    {"保存当前实物图", "成功保存实物图，是否查看？"},
    {"保存当前手绘图", "成功保存手绘图，是否查看？"},
    {"保存简化电路图", "成功保存简化电路图，是否查看？"},
}};

// A name typed without the extension gets ".bmp", so the file opens with a picture viewer.
std::string withBmpExtension(std::string path) {
    QString lower = toQ(path).toLower();
    if (!lower.endsWith(QStringLiteral(".bmp"))) path += ".bmp";
    return path;
}

} // namespace

bool saveCanvasPicture(int canvasNumber, const QImage& picture) {
    if (canvasNumber < 1 || canvasNumber > 3 || picture.isNull()) return false;
    const CanvasPictureTexts& texts = kTexts[static_cast<std::size_t>(canvasNumber - 1)];
    auto chosen = services().files->saveFile(texts.dialogTitle, "*.bmp", "");
    if (!chosen || chosen->empty()) return false;
    std::string path = withBmpExtension(*chosen);
    // Written to a temporary file and renamed, so a failed save leaves no half picture behind.
    QSaveFile file(toQ(path));
    bool saved = file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && file.commit();
    if (!saved) {
        services().messages->inform("提示：", "图片未能保存到“" + path + "”，请检查保存位置是否可写。",
                                    MessageIcon::Information);
        return false;
    }
    if (services().messages->askYesNo("提示：", texts.savedOffer)) openFileOrShowWhere(path);
    return true;
}
