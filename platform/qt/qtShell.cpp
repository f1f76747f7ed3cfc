#include "platform/qt/qtServices.h"
#include "platform/qt/qtString.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// How long the opener may take to fail. One still running by then has started the viewer in its
// own foreground, as it does on some desktops: the file is open.
constexpr int kOpenerVerdictMs = 2000;

QString desktopOpener() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#else
    return {};
#endif
}

bool runOpener(const QString& opener, const QString& path) {
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (process->waitForFinished(kOpenerVerdictMs)) {
        const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    // Left to end on its own; it has no parent, so closing the program never kills the viewer.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

} // namespace

bool QtShell::openPath(const std::string& path) {
    const QString opener = desktopOpener();
    if (!opener.isEmpty()) return runOpener(opener, toQ(path));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(toQ(path)));
}
