/*
 * Asks the user for a file name, forces a .bmp ending, writes the picture as BMP and on success
 * offers to open it.
 */
#include "diagram/qt/diagramPictureExport.h"

#include "platform/qt/qtString.h"
#include "platform/services.h"

#include <QBuffer>
#include <QSaveFile>

bool saveDiagramPicture(const QImage& picture) {
    auto path = services().files->saveFile("保存简化电路图", "*.bmp");
    // A cancelled or empty choice returns false without any message.
    if (!path || path->empty()) return false;
    std::string name = *path;
    // The last four characters are compared case-insensitively: "plan.BMP" is kept, while "plan"
    // becomes "plan.bmp".
    if (name.size() < 4 ||
        QString::fromStdString(name.substr(name.size() - 4)).toLower() != QStringLiteral(".bmp"))
        name += ".bmp";
    // Written through a temporary file, so a failed save leaves no half-written picture.
    QSaveFile file(toQ(name));
    bool ok = file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && file.commit();
    if (!ok) {
        services().messages->inform("提示：", "图片保存失败，请检查文件名和保存位置。");
        return false;
    }
    if (services().messages->askYesNo("提示：", "成功保存简化电路图，是否查看？")) openFileOrShowWhere(name);
    return true;
}
