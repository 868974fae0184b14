// The yardstick of Tokalo's visible job at least cost, from the same toolchain: a main window as
// large as the screen with a menu bar in Japanese, and a screen-sized image drawn once and
// painted only where the window is exposed.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace {
class ImageView : public QWidget {
public:
    explicit ImageView(QSize size) : m_image(size, QImage::Format_RGB32)
    {
        QPainter painter(&m_image);
        painter.fillRect(m_image.rect(), QColor(0xc0, 0xc0, 0xc0));
        painter.setRenderHint(QPainter::Antialiasing);
        for (int y = 0; y < size.height(); y += 20)
            for (int x = 0; x < size.width(); x += 32)
                painter.drawEllipse(x + 4, y + 2, 24, 16);
    }

protected:
    void paintEvent(QPaintEvent *event) override { QPainter(this).drawImage(event->rect(), m_image, event->rect()); }

private:
    QImage m_image;
};
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Job"));
    for (const char *title : {"ファイル(&F)", "表示(&V)", "ヘルプ(&H)"})
        window.menuBar()->addMenu(QString::fromUtf8(title));
    const QSize screen = window.screen()->size();
    window.setCentralWidget(new ImageView(screen));
    window.resize(screen);
    window.show();
    return app.exec();
}
