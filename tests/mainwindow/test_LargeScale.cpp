/*
 * Opens the main window at a scale factor of 7, starting from stored geometries that are ordinary,
 * far too large or tiny. Each time it checks that the frame lands wholly inside the primary
 * screen's available area. Each row builds its own temporary configuration, context and window, so
 * rows share no state.
 */
#include "MainWindowFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
// The whole test runs at seven times: the offscreen screen of 800 x 800 is 114 x 114 logical
// pixels, narrower than the toolbar.
const bool scaled = [] {
    qputenv("QT_SCALE_FACTOR", "7");
    return true;
}();
}

class TestLargeScale : public QObject {
    Q_OBJECT
private slots:
    void theWindowOpensWithinTheScreen_data();
    void theWindowOpensWithinTheScreen();
};

void TestLargeScale::theWindowOpensWithinTheScreen_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::newRow("the size it had at scale one") << QRect(0, 0, 9000, 6000);
    QTest::newRow("larger than the screen") << QRect(0, 0, 90000, 60000);
    QTest::newRow("a sliver") << QRect(0, 0, 15, 15);
}

void TestLargeScale::theWindowOpensWithinTheScreen()
{
    QFETCH(QRect, stored);
    QVERIFY(scaled);
    const TempConfig config;
    TestContext context;
    AppState &state = context.appState();
    // Written into the state before the window is built and loaded, so the window opens from these
    // values.
    state.left = stored.left();
    state.top = stored.top();
    state.width = stored.width();
    state.height = stored.height();
    MainWindow window(context);
    window.load();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(window.devicePixelRatio(), 7.0);
    // On failure, prints the frame's size and position next to the screen's available size.
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4 on a screen of %5 x %6")
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())
                            .arg(window.frameGeometry().left())
                            .arg(window.frameGeometry().top())
                            .arg(available.width())
                            .arg(available.height())));
}

QTEST_MAIN(TestLargeScale)
#include "test_LargeScale.moc"
