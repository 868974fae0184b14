/*
 * Checks where the main window and the advice are placed and what placement is saved. The
 * placement is stored in twips, and the tests expect 15 twips a pixel applied to the outer frame.
 * storePlacement and savedPlacement write and read the four Left, Top, Width and Height keys.
 * outerGeometry and frameExtents check the window as the window manager framed it. Each test waits
 * for the frame to exist before it compares geometry, since the outer and inner rectangles differ
 * only once it does.
 */
#include "e2e/E2eSupport.h"

#include <QTest>

using e2e::Tokalo;

namespace {
void storePlacement(const Tokalo &tokalo, const QRect &twips)
{
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Left"), QString::number(twips.left()));
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Top"), QString::number(twips.top()));
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Width"), QString::number(twips.width()));
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Height"), QString::number(twips.height()));
}

QRect savedPlacement(const Tokalo &tokalo)
{
    // A missing key reads as 0, so a file with no placement gives an all-zero rectangle.
    const auto value = [&](const char *key) {
        return tokalo.setting(QStringLiteral("Tokalo Tokalo/") + QLatin1String(key)).toInt();
    };
    return QRect(value("Left"), value("Top"), value("Width"), value("Height"));
}
}

// The saved placement is the outer window's, frame included, at 15 twips a pixel here.
class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void outerWindowTakesTheSavedPlacement_data();
    void outerWindowTakesTheSavedPlacement();
    void maximisedCloseSavesTheRestoredPlacement();
    void adviceIsCentredByTheOuterWindows();
    void theWindowShrinksNoNarrowerThanItsToolBar();
};

void TestPlacement::outerWindowTakesTheSavedPlacement_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("frame");
    // A null rectangle stands for no stored placement, which the test checks before it writes
    // anything.
    QTest::newRow("first start: the whole screen") << QRect() << QRect(0, 0, 1024, 768);
    // Stored twips divided by 15 give the frame: 1500,1500,9000,6000 is 100,100,600,400 pixels.
    QTest::newRow("stored") << QRect(1500, 1500, 9000, 6000) << QRect(100, 100, 600, 400);
    // Left -300 twips is -20 pixels and lands at 0, while top 750 is 50 pixels; the size stays
    // 600×400.
    QTest::newRow("off screen to the left") << QRect(-300, 750, 9000, 6000) << QRect(0, 50, 600, 400);
}

void TestPlacement::outerWindowTakesTheSavedPlacement()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, frame);
    Tokalo tokalo;
    if (!stored.isNull())
        storePlacement(tokalo, stored);
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    // Until the window manager has set the frame extents, the outer geometry still equals the
    // inner one.
    QVERIFY(e2e::waitFor([&] { return !Tokalo::frameExtents(window).isNull(); }));
    QTRY_COMPARE_WITH_TIMEOUT(Tokalo::outerGeometry(window), frame, 10000);
    // A top extent above zero shows that the window got a title bar.
    QVERIFY(Tokalo::frameExtents(window).top() > 0);

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    // Closing saves the frame in twips, e.g. a frame of 100,100,600,400 saves 1500,1500,9000,6000.
    QCOMPARE(savedPlacement(tokalo),
             QRect(frame.left() * 15, frame.top() * 15, frame.width() * 15, frame.height() * 15));
}

void TestPlacement::maximisedCloseSavesTheRestoredPlacement()
{
    Tokalo tokalo;
    const QRect stored(1500, 1500, 9000, 6000);
    storePlacement(tokalo, stored);
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(Tokalo::outerGeometry(window), QRect(100, 100, 600, 400), 10000);
    // wmctrl asks the window manager to maximise the window in both directions at once.
    e2e::run(QStringLiteral("wmctrl"),
             {QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-b"),
              QStringLiteral("add,maximized_vert,maximized_horz")});
    QVERIFY(e2e::waitFor([&] { return Tokalo::geometry(window).width() > 600; }));
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/WindowState")).toString(), QStringLiteral("2"));
    // Even after a maximised close the saved placement is the restored one, not the maximised
    // size.
    QCOMPARE(savedPlacement(tokalo), stored);
}

void TestPlacement::adviceIsCentredByTheOuterWindows()
{
    Tokalo tokalo;
    storePlacement(tokalo, QRect(1500, 1500, 9000, 6000));
    const auto [app, advice, window] = tokalo.startGreeted();
    QVERIFY(!advice.isEmpty());
    QVERIFY(!window.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(Tokalo::outerGeometry(window), QRect(100, 100, 600, 400), 10000);
    const auto offCentre = [&] {
        const QPoint d = Tokalo::outerGeometry(advice).center() - Tokalo::outerGeometry(window).center();
        // The largest of the x and y distances between the two centres is used, and a slack of 1
        // pixel is allowed.
        return qMax(qAbs(d.x()), qAbs(d.y()));
    };
    QVERIFY(e2e::waitFor([&] { return !Tokalo::frameExtents(advice).isNull() && offCentre() <= 1; }, 10000));
    QVERIFY(Tokalo::dismissAdvice());
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

namespace {
// The toolbar's last button ends where the face colour runs on to the window's right edge.
int toolBarRight(const QString &window, const QPoint &origin)
{
    const QImage shot = e2e::screenshot();
    const QRect area = Tokalo::geometry(window);
    // The row is scanned 20 pixels below the origin that startReady returned.
    const int y = origin.y() + 20;
    // The colour 2 pixels in from the right edge is taken as the face colour that runs out to the
    // edge.
    const QRgb face = shot.pixel(area.right() - 2, y);
    for (int x = area.right() - 2; x > area.left(); --x) {
        // The first differing pixel is the toolbar's end, giving a width counted from the left
        // edge: left 100 and end at x=350 give 251.
        if (shot.pixel(x, y) != face)
            return x - area.left() + 1;
    }
    // If the row is face colour all the way across, the width is 0, which fails the check above
    // 100 pixels.
    return 0;
}
}

void TestPlacement::theWindowShrinksNoNarrowerThanItsToolBar()
{
    Tokalo tokalo;
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(!window.isEmpty());
    QVERIFY(origin.x() >= 0);
    const int toolBarWidth = toolBarRight(window, origin);
    QVERIFY2(toolBarWidth > 100, qPrintable(QString::number(toolBarWidth)));
    const QSize before = Tokalo::geometry(window).size();
    // A 50×50 request is far below the toolbar's width, so the window's own minimum has to win.
    e2e::xdotool({QStringLiteral("windowsize"), window, QStringLiteral("50"), QStringLiteral("50")});
    QVERIFY(e2e::waitFor([&] { return Tokalo::geometry(window).size() != before; }));
    QVERIFY2(Tokalo::geometry(window).width() >= toolBarWidth,
             qPrintable(QStringLiteral("%1 < %2").arg(Tokalo::geometry(window).width()).arg(toolBarWidth)));
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "test_e2e_placement.moc"
