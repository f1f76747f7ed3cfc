/*
 * Creates the Qt host, points its redraw, hint and drawing hooks at the renderer, and installs it
 * together with the editor host. When the main window is destroyed, each host is uninstalled only
 * if it is still the installed one, and then the Qt host is deleted.
 */
#include "properties/qt/propertiesUi.h"

#include "area/render/instrumentDrawing.h"
#include "area/render/renderArea.h"
#include "area/render/renderTargets.h"
#include "platform/qt/qtString.h"
#include "properties/propertiesEditorHost.h"
#include "properties/qt/qtPropertiesHost.h"

#include <QObject>
#include <QWidget>

namespace {
PropertiesEditorHost g_editorHost;
}

QtPropertiesHost* installPropertiesUi(QWidget* mainWindow, QWidget* panelRoot) {
    auto* host = new QtPropertiesHost(mainWindow, panelRoot);
    host->redraw = [](int updateReadings) { renderArea(updateReadings); };
    host->hint = [](const std::string& text) { showHint(text); };
    host->paintDial = [](Canvas& canvas, int slot) { drawEnlargedDialOn(canvas, slot); };
    host->paintMultimeter = [](Canvas& canvas) { drawMultimeterWindowOn(canvas); };
    // which is Dial1, Dial2 or Multimeter here. A window that opens hands over a draw, and its
    // target gets that draw plus a caption setter; a closing window passes null, and its target is
    // replaced by an empty one.
    host->canvasRegistered = [host](InstrumentWindow which, QtPropertiesHost::BufferedDraw draw) {
        CanvasTarget target;
        if (draw) {
            target.draw = std::move(draw);
            target.setCaption = [host, which](const std::string& caption) {
                // The window is looked up on each call, so the setter does nothing once the window
                // is gone.
                if (QWidget* w = host->window(which)) w->setWindowTitle(toQ(caption));
            };
        }
        if (which == InstrumentWindow::Multimeter)
            setMultimeterTarget(std::move(target));
        else
            setDialTarget(which == InstrumentWindow::Dial1 ? 1 : 2, std::move(target));
    };
    installPropertiesHost(host);
    installEditorHost(&g_editorHost);
    QObject::connect(mainWindow, &QObject::destroyed, [host] {
        if (&propertiesHost() == host) installPropertiesHost(nullptr);
        if (&editorHost() == &g_editorHost) installEditorHost(nullptr);
        delete host;
    });
    return host;
}
