#include "e2e/E2eSupport.h"

#include <QTest>

using e2e::Tokalo;

namespace {
QString row(const Tokalo &tokalo, int i)
{
    return tokalo.setting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo%1").arg(i, 4, 10, QLatin1Char('0')))
        .toString();
}

QString count(const Tokalo &tokalo)
{
    return tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString();
}

// The toolbar's About button: after a separator, Exit, a separator, New, Wring, a separator,
// Properties and a separator, 30 pixels a button and 8 a separator.
constexpr QPoint AboutButton(4 * 8 + 4 * 30 + 15, 19);

// The sheet as the screen shows it, well below the menu bar and the toolbar.
QImage sheetOnScreen(const QString &window)
{
    return e2e::screenshot().copy(Tokalo::geometry(window).adjusted(4, 120, -4, -6));
}

}

class TestSheet : public QObject {
    Q_OBJECT
private slots:
    void spaceClickAndDragPop();
    void newAndWringFromTheKeyboard();
    void toolBarExitRunsTheCloseSequence();
    void spaceAfterWringPops();
    void aboutOpenedDuringNewIsUncoveredAndTheSheetCompletes();
};

void TestSheet::spaceClickAndDragPop()
{
    Tokalo tokalo;
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);

    e2e::xdotool({QStringLiteral("key"), QStringLiteral("space"), QStringLiteral("space")});
    // The left half cell of row 2 holds that row's first bubble.
    e2e::mouse(QStringLiteral("click"), origin + QPoint(4, 38 + 20 + 10));
    // Drag along row 5 from its first to its tenth bubble.
    e2e::mouse(QStringLiteral("mousedown"), origin + QPoint(5, 38 + 4 * 20 + 10));
    for (int x = 5; x <= 9 * 32 + 5; x += 8)
        e2e::mouse(QString(), origin + QPoint(x, 38 + 4 * 20 + 10));
    e2e::mouse(QStringLiteral("mouseup"), origin + QPoint(9 * 32 + 5, 38 + 4 * 20 + 10));

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QVERIFY(row(tokalo, 1).startsWith(QStringLiteral("110")));
    QVERIFY(row(tokalo, 2).startsWith(QStringLiteral("10")));
    QVERIFY(row(tokalo, 5).startsWith(QString(10, QLatin1Char('1')) + QLatin1Char('0')));
    QCOMPARE(count(tokalo), QString::number(2 + 1 + 10));
}

void TestSheet::newAndWringFromTheKeyboard()
{
    Tokalo tokalo;
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    Tokalo::activate(window);
    const QImage whole = sheetOnScreen(window);
    QVERIFY(!whole.isNull());
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+w")});
    // The wring's pops show on the sheet; Ctrl+N then draws a fresh sheet while the gauge comes
    // and goes.
    QVERIFY(e2e::waitFor([&] { return sheetOnScreen(window) != whole; }));
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")});
    QVERIFY(e2e::waitFor([] { return !Tokalo::findGauge().isEmpty(); }));
    QVERIFY(e2e::waitFor([] { return Tokalo::findGauge().isEmpty(); }));
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QVERIFY(count(tokalo).toInt() > 500);
    QCOMPARE(row(tokalo, 1), QString(32, QLatin1Char('0')));
}

void TestSheet::toolBarExitRunsTheCloseSequence()
{
    Tokalo tokalo;
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    Tokalo::activate(window);
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("space")});
    e2e::click(Tokalo::clientOrigin(window) + QPoint(8 + 15, 19));
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(count(tokalo), QStringLiteral("1"));
    QVERIFY(row(tokalo, 1).startsWith(QStringLiteral("10")));
}

void TestSheet::spaceAfterWringPops()
{
    Tokalo tokalo;
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    Tokalo::activate(window);
    // The wring leaves about a third of the first three rows' 96 bubbles whole; Space pops the
    // first whole bubble in reading order, so 100 presses after it clear those rows, while the
    // wring alone practically never does.
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+w")});
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("5"), QStringLiteral("--repeat"),
                  QStringLiteral("100"), QStringLiteral("space")});
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(row(tokalo, i).size() >= 32);
        QVERIFY2(!row(tokalo, i).contains(QLatin1Char('0')), qPrintable(row(tokalo, i)));
    }
}

// The gauge used to stop and stay over About until it closed. Now About comes first, and the
// sheet goes on being drawn behind it: its left edge, beside About, becomes whole again.
void TestSheet::aboutOpenedDuringNewIsUncoveredAndTheSheetCompletes()
{
    Tokalo tokalo;
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);
    const QRect leftEdge = Tokalo::geometry(window).adjusted(2, 120, 0, -6);
    const auto edgeOnScreen = [&] {
        return e2e::screenshot().copy(leftEdge.left(), leftEdge.top(), 24, leftEdge.height());
    };
    const QImage whole = edgeOnScreen();
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")});
    QVERIFY(e2e::waitFor([] { return !Tokalo::findGauge().isEmpty(); }));
    e2e::click(origin + AboutButton);
    const QString about = Tokalo::waitForWindow(QStringLiteral("のバージョン情報$"));
    QVERIFY(!about.isEmpty());
    QVERIFY(Tokalo::findGauge().isEmpty());
    QVERIFY(Tokalo::geometry(about).left() > leftEdge.left() + 24);
    QVERIFY(e2e::waitFor([&] { return edgeOnScreen() == whole; }));
    QVERIFY(Tokalo::findGauge().isEmpty());
    // A search that meets the gauge's window as it is destroyed finds nothing: asked again.
    QVERIFY(e2e::waitFor([] { return !Tokalo::findWindow(QStringLiteral("のバージョン情報$")).isEmpty(); }));
    Tokalo::activate(about);
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(e2e::waitFor([] { return Tokalo::findWindow(QStringLiteral("のバージョン情報$")).isEmpty(); }));
    QVERIFY(Tokalo::findGauge().isEmpty());
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

QTEST_GUILESS_MAIN(TestSheet)
#include "test_e2e_sheet.moc"
