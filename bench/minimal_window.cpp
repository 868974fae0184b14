// The yardstick for whole-program figures: a main window with a menu bar, from the same toolchain.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"), &app, &QApplication::quit);
    window.resize(640, 480);
    window.show();
    return app.exec();
}
