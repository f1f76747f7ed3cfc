// The main window's start-up, in the order the program has always followed.
#include "app/mainWindow.h"
#include "app/menuCommands.h"
#include "app/settingsPanel.h"
#include "app/shellCommands.h"
#include "app/toolHints.h"
#include "area/render/renderArea.h"
#include "model/displaySettings.h"
#include "model/documentLimits.h"
#include "model/globals.h"
#include "model/startupFile.h"
#include "platform/qt/annotationEditBox.h"
#include "platform/qt/colourBarBitmap.h"
#include "platform/qt/hintBox.h"
#include "platform/qt/qtString.h"
#include "properties/qt/propertiesUi.h"
#include "properties/settingsPanel.h"
#include "resources/qt/pictureLoader.h"
#include "solver/analyzeCircuit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

void installExperimentDocumentHooks();

void MainWindow::start(const std::string& commandLinePath) {
    // 1. Frame corrections, measured before the window is shown.
    recordFrameCorrections();
    // 2. The program's folder is where the help document goes (see openUserManual).
    // 3. The installed font families for annotations.
    settings_->fillFontFamilies();
    // 4. The hint box's font is the default annotation font, in a size a document can hold.
    QFont hintFont = hint_->font();
    g_defaultFont = FontRecord{};
    g_defaultFont.face = fromQ(hintFont.family());
    g_defaultFont.size = hintFont.pointSize() > 0 ? heldToFontSizeLimit(hintFont.pointSize()) : 9;
    g_defaultFont.bold = hintFont.bold() ? 1 : 0;
    g_defaultFont.italic = hintFont.italic() ? 1 : 0;
    g_defaultFont.underline = hintFont.underline() ? 1 : 0;
    annotations_->setFont(g_defaultFont);
    settings_->showAnnotationFont(g_defaultFont);
    // 5. The display settings, with their menu marks.
    readDisplaySettings();
    showDisplaySettingChecks();
    settings_->onArrowSettingsChanged = [this](const std::string& hint) {
        storeArrowSettings();
        hint_->showText(hint);
    };
    // 6. Caption and usage hint.
    setWindowTitle(QStringLiteral("Varistell V5.5"));
    // 7. The pictures of the main window and of the dial windows.
    if (g_colourBarBitmap.isNull()) createColourBarBitmap();
    loadMainWindowPictures();
    // 8. The component box with the power supply as the tool.
    selectPowerTool();
    hint_->showText(std::string(usageHint()));
    installExperimentDocumentHooks();
    installPropertiesUi(this, settings_);
    // Every solve ends in a redraw with readings, and the panel tells what the solve changed.
    setCircuitRedraw([] {
        refreshSelectedSettingsPanel();
        renderArea(1);
    });
    timer_->start();
    // 9. Maximised (the whole screen also where no window manager maximises).
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    showMaximized();
    renderArea(0);
    // 10. A document named on the command line, once the window is up.
    if (commandLinePath.empty()) return;
    QTimer::singleShot(0, this, [path = commandLinePath] {
        openStartupFile(decideStartupFile({path}), [] { onMenuDrawingBoard(); });
    });
}
