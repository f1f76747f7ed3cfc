// The help document: written beside the program (or into the user's data folder when the
// program's folder is not writable) whenever it is missing or differs, then opened.
#include "app/shellCommands.h"
#include "app/userManualFile.h"
#include "platform/qt/qtString.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

// The resource lives in a static library: naming it here keeps the linker from dropping it.
static void initHelpResource() {
    Q_INIT_RESOURCE(app);
}

namespace {

QByteArray embeddedManual() {
    initHelpResource();
    QFile resource(QStringLiteral(":/help/userManual.html"));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

QByteArray md5(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

bool sameFile(const QString& path, const QByteArray& digest) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && md5(file.readAll()) == digest;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

std::string userManualPath(const std::string& programDirectory, const std::string& dataDirectory) {
    const QByteArray manual = embeddedManual();
    const QByteArray digest = md5(manual);
    for (const std::string& folder : {programDirectory, dataDirectory}) {
        if (folder.empty()) continue;
        const QString path = QDir(toQ(folder)).filePath(toQ(kUserManualFileName));
        if (sameFile(path, digest) || writeFile(path, manual)) return fromQ(path);
    }
    return {};
}

void openUserManual() {
    const std::string program = fromQ(QCoreApplication::applicationDirPath());
    const std::string data = fromQ(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const std::string path = userManualPath(program, data);
    if (!path.empty()) {
        openFileOrShowWhere(path);
        return;
    }
    services().messages->inform("提示：",
                                "无法写出使用帮助文件“" + std::string(kUserManualFileName) + "”：文件夹“" +
                                    program + "”和“" + data + "”都无法写入。",
                                MessageIcon::Information);
}
