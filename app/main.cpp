/*
 * Starts the application: sets its name, organisation and default font, installs the Qt services,
 * then creates the main window and starts it with the first command-line argument, or an empty
 * string when there is none, before running the event loop.
 */
#include "app/mainWindow.h"
#include "platform/qt/qtServices.h"
#include "platform/qt/qtString.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quintarox"));
    QApplication::setOrganizationName(QStringLiteral("Quorbane"));
    QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
    installQtServices();
    MainWindow window;
    const QStringList arguments = QApplication::arguments();
    window.start(arguments.size() > 1 ? fromQ(arguments.at(1)) : std::string());
    return app.exec();
}
