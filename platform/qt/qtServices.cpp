#include "platform/qt/qtServices.h"

#include "platform/qt/qtDialogs.h"
#include "platform/qt/qtSettingsStore.h"
#include "platform/qt/qtSound.h"
#include "platform/qt/qtString.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>

QtRandom::QtRandom() : engine_(std::random_device{}()) {}

int QtRandom::between(int low, int high) {
    if (low > high) std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

namespace {

struct QtServices {
    QtMessageBoxes messages;
    QtFileDialogs files;
    QtShell shell;
    QtSound sound;
    QtRandom random;
    QtSettingsStore settings;
    QTranslator translator;
};
QtServices* g_qtServices = nullptr;

// Runs while the application object is being destroyed, before Qt itself is torn down, so the
// sound and the settings are released while Qt still works.
void releaseQtServices() {
    installServices({});
    delete g_qtServices;
    g_qtServices = nullptr;
}

} // namespace

void installQtServices() {
    if (!g_qtServices) {
        g_qtServices = new QtServices;
        // Buttons of Qt's message boxes and file dialogs in Chinese ("确定", "是", "否").
        if (g_qtServices->translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                                          QStringLiteral("_"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&g_qtServices->translator);
        qAddPostRoutine(releaseQtServices);
    }
    QtServices& s = *g_qtServices;
    installServices({&s.messages, &s.files, &s.shell, &s.sound, &s.random, &s.settings});
}
