#include "platform/ClassicStyle.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

namespace {
// The whole test runs at a device pixel ratio of 1.5, as on a screen scaled to 150 %.
const bool scaled = [] {
    qputenv("QT_SCALE_FACTOR", "1.5");
    return true;
}();

constexpr int LineSpacing = 3;
constexpr QSize PictureSize(66, 12);

// White with a black line of one pixel every third column: at 1.5 the lines fall alternately on
// whole and on half device pixels.
QImage linedPicture(QImage::Format format)
{
    QImage picture(PictureSize, format);
    picture.fill(Qt::white);
    for (int x = LineSpacing; x + LineSpacing < PictureSize.width(); x += LineSpacing)
        for (int y = 0; y < PictureSize.height(); ++y)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    return picture;
}

// How much black a line of the picture leaves across the middle row of the shot, in device pixels.
double inkOfLine(const QImage &shot, int line, qreal ratio)
{
    const int from = qFloor((line - 1) * ratio) + 1;
    const int to = qCeil((line + 2) * ratio) - 1;
    const int row = shot.height() / 2;
    double ink = 0;
    for (int x = from; x <= to; ++x)
        ink += (255 - qGray(shot.pixel(x, row))) / 255.0;
    return ink;
}

// The colours down one column of a shot, from a device row on.
QList<QRgb> columnOf(const QImage &shot, int x, int fromRow)
{
    QList<QRgb> colours;
    for (int y = fromRow; y < shot.height(); ++y)
        colours << shot.pixel(x, y);
    return colours;
}

// The lengths of the runs of one colour down a column.
QList<int> runsOf(const QList<QRgb> &column, QRgb colour)
{
    QList<int> runs;
    for (qsizetype y = 0; y < column.size(); ++y) {
        if (column[y] != colour)
            continue;
        if (y == 0 || column[y - 1] != colour)
            runs << 0;
        ++runs.last();
    }
    return runs;
}
}

class TestFractionalScale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ClassicStyle::apply(); }

    void pictureLinesKeepOneWidth_data()
    {
        QTest::addColumn<bool>("transient");
        QTest::newRow("the picture") << false;
        QTest::newRow("the overlay over it") << true;
    }

    void pictureLinesKeepOneWidth()
    {
        QFETCH(bool, transient);
        PictureBox box;
        box.resize(PictureSize);
        box.setImageSize(PictureSize);
        if (transient)
            box.transient() = linedPicture(QImage::Format_ARGB32_Premultiplied);
        else
            box.image() = linedPicture(QImage::Format_RGB32);
        const QImage shot = box.grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), 1.5);
        double thinnest = 1e9;
        double thickest = 0;
        for (int x = LineSpacing; x + LineSpacing < PictureSize.width(); x += LineSpacing) {
            const double ink = inkOfLine(shot, x, 1.5);
            thinnest = qMin(thinnest, ink);
            thickest = qMax(thickest, ink);
        }
        QVERIFY2(thinnest > 1.2 && thickest < 1.8,
                 qPrintable(QStringLiteral("lines between %1 and %2 device pixels wide").arg(thinnest).arg(thickest)));
    }

    // The pop-up's two separators, each a dark line over a light one, alike in width.
    void menuSeparatorsAreAlike()
    {
        QMenu menu;
        for (const char *item : {"Smash", "-", "New", "Wring", "-", "Properties..."}) {
            if (QByteArray(item) == "-")
                menu.addSeparator();
            else
                menu.addAction(QString::fromLatin1(item));
        }
        menu.ensurePolished();
        menu.resize(menu.sizeHint());
        const QImage shot = menu.grab().toImage();
        // Inside the menu's frame, whose bottom edge is dark too.
        const QList<QRgb> column = columnOf(shot, qRound(6 * 1.5), 4).mid(0, shot.height() - 8);
        const QList<int> dark = runsOf(column, menu.palette().color(QPalette::Dark).rgb());
        const QList<int> light = runsOf(column, menu.palette().color(QPalette::Light).rgb());
        QCOMPARE(dark.size(), 2);
        QCOMPARE(dark[0], dark[1]);
        QCOMPARE(light.size(), 2);
        QCOMPARE(light[0], light[1]);
    }

    // Past the last menu the bar's bottom edge is the same as under the menus.
    void menuBarBottomEdgeIsOneLine()
    {
        QMainWindow window;
        for (const QString &title : {QStringLiteral("&File"), QStringLiteral("&Options"), QStringLiteral("&Help")})
            window.menuBar()->addMenu(title);
        window.resize(500, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMenuBar *bar = window.menuBar();
        const QImage shot = bar->grab().toImage();
        const int underFirstMenu = qRound((bar->actionGeometry(bar->actions().first()).left() + 2) * 1.5);
        const int pastLastMenu = shot.width() - 10;
        const int fromRow = shot.height() - 8;
        QCOMPARE(columnOf(shot, pastLastMenu, fromRow), columnOf(shot, underFirstMenu, fromRow));
    }
};

QTEST_MAIN(TestFractionalScale)
#include "test_FractionalScale.moc"
