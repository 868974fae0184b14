/*
 * Checks four placement helpers. clampPlacement fits a saved window rectangle in twips onto a
 * screen, and roundHalfEven rounds halves to the even neighbour. HelpFile::pathBeside names the
 * HTML help file beside an executable. WindowCentring::centredPosition centres a dialog on the
 * main window and keeps it on the screen.
 */
#include "core/HelpFile.h"
#include "core/Placement.h"
#include "core/Rounding.h"
#include "platform/WindowCentring.h"

#include <QTest>

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void clamp_data();
    void clamp();
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void helpFilePath_data();
    void helpFilePath();
    void childWindowPos_data();
    void childWindowPos();
};

void TestPlacement::clamp_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("inside stays") << QRect(150, 300, 9000, 6000) << QRect(150, 300, 9000, 6000);
    QTest::newRow("negative left") << QRect(-300, 300, 9000, 6000) << QRect(0, 300, 9000, 6000);
    QTest::newRow("left past the screen") << QRect(16000, 300, 9000, 6000) << QRect(0, 300, 9000, 6000);
    QTest::newRow("negative top") << QRect(150, -15, 9000, 6000) << QRect(150, 0, 9000, 6000);
    QTest::newRow("too wide") << QRect(0, 0, 20000, 6000) << QRect(0, 0, 15360, 6000);
    QTest::newRow("too high") << QRect(0, 0, 9000, 12000) << QRect(0, 0, 9000, 11520);
    QTest::newRow("too small is the default") << QRect(0, 0, 15, 15) << QRect(0, 0, 15360, 11520);
    QTest::newRow("zero width") << QRect(0, 0, 0, 6000) << QRect(0, 0, 15360, 6000);
    QTest::newRow("negative height") << QRect(0, 0, 9000, -100) << QRect(0, 0, 9000, 11520);
    // Both dimensions under their minimum are replaced; at exactly 2730 x 1200 nothing changes.
    QTest::newRow("a sliver just under the minimum") << QRect(0, 0, 2729, 1199) << QRect(0, 0, 15360, 11520);
    QTest::newRow("the minimum is kept") << QRect(0, 0, 2730, 1200) << QRect(0, 0, 2730, 1200);
    QTest::newRow("wide screen beyond 16 bits") << QRect(40000, 0, 57600, 6000) << QRect(40000, 0, 57600, 6000);
}

void TestPlacement::clamp()
{
    QFETCH(QRect, saved);
    QFETCH(QRect, placed);
    // A saved left beyond 32767 switches to a screen wide enough to hold it, showing that
    // positions past 16 bits survive the clamp.
    const bool wide = saved.left() > 32767;
    AppState s;
    s.left = saved.left();
    s.top = saved.top();
    s.width = saved.width();
    s.height = saved.height();
    // A bar of 182 pixels and a window 80 pixels high, at 15 twips to the pixel.
    clampPlacement(s, wide ? 57600 : 15360, 11520, 2730, 1200);
    QCOMPARE(QRect(s.left, s.top, s.width, s.height), placed);
}

void TestPlacement::roundsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // Halves go to the even integer, so 0.5 gives 0 and 2.5 gives 2; other fractions round to the
    // nearest.
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("2.6") << 2.6 << 3;
    // Negative halves also go to even: -0.5 gives 0 and -1.5 gives -2.
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.4") << -2.4 << -2;
}

void TestPlacement::roundsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void TestPlacement::helpFilePath_data()
{
    // clang-format off
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("help");
    QTest::newRow("plain") << "/usr/lib/tokalo/tokalo" << "/usr/lib/tokalo/tokalo.html";
    QTest::newRow("root folder has no doubled slash") << "/tokalo" << "/tokalo.html";
    // The executable's extension is replaced by .html; with no extension, .html is appended.
    QTest::newRow("extension dropped") << "/opt/t/Tokalo.bin" << "/opt/t/Tokalo.html";
    // clang-format on
}

void TestPlacement::helpFilePath()
{
    QFETCH(QString, executable);
    QFETCH(QString, help);
    QCOMPARE(HelpFile::pathBeside(executable), help);
}

void TestPlacement::childWindowPos_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("placed");
    const QSize dialog(3000, 2000);
    // The dialog's top left is the main window's centre less half the dialog: (3000 + 4500 - 1500,
    // 3000 + 3000 - 1000) = (6000, 5000).
    QTest::newRow("centred") << QRect(3000, 3000, 9000, 6000) << dialog << QPoint(6000, 5000);
    QTest::newRow("main partly off the left and top") << QRect(-9000, -6000, 9000, 6000) << dialog << QPoint(0, 0);
    QTest::newRow("main near the right and bottom")
        << QRect(14000, 10000, 9000, 6000) << dialog << QPoint(15360 - 3000, 11520 - 2000);
    QTest::newRow("dialog wider than the screen")
        << QRect(5000, 0, 15360, 11520) << QSize(20000, 2000) << QPoint(15360 - 20000, 4760);
}

void TestPlacement::childWindowPos()
{
    QFETCH(QRect, main);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, placed);
    QCOMPARE(WindowCentring::centredPosition(main, dialog, QSize(15360, 11520)), placed);
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "test_Placement.moc"
