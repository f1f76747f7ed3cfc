#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Varistell V5.5"));
    window.resize(850, 655);
    window.showMaximized();
    return app.exec();
}
