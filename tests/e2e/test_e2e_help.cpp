/*
 * Drives the running program from outside with xdotool to check the help window that F1 opens. It
 * must become the active window when the advice dialog has focus, and in an English start it must
 * also sit over the main window and close on Escape. Each test starts its own Tokalo and waits for
 * windows by title pattern. It ends by closing the main window through the window manager and
 * waiting for the process to exit.
 */
#include "e2e/E2eSupport.h"

#include <QTest>

using e2e::Tokalo;

// The help opens in front, usable, also from a dialog that holds the main window.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void f1InTheAdviceOpensTheHelpInFront();
    void f1InEnglishOpensOverTheWindowAndEscapeCloses();
};

void TestHelp::f1InTheAdviceOpensTheHelpInFront()
{
    Tokalo tokalo;
    const auto [app, advice, window] = tokalo.startGreeted();
    QVERIFY(!advice.isEmpty());
    QVERIFY(!window.isEmpty());
    // F1 goes to the window that has focus, so the advice is activated first; the help must still
    // come up in front of that dialog.
    Tokalo::activate(advice);
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("F1")});
    const QString help = Tokalo::waitForWindow(QStringLiteral("^Tokalo Help$"), 20000);
    QVERIFY(!help.isEmpty());
    QVERIFY(e2e::waitFor([&] { return Tokalo::activeWindow() == help; }, 10000));

    // Closing the help must leave the advice open, so that it can still be dismissed before the
    // main window is closed.
    Tokalo::closeThroughWindowManager(help);
    QVERIFY(e2e::waitFor([] { return Tokalo::findWindow(QStringLiteral("^Tokalo Help$")).isEmpty(); }));
    QVERIFY(!Tokalo::findWindow(QStringLiteral("アドバイス")).isEmpty());
    QVERIFY(Tokalo::dismissAdvice());
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

void TestHelp::f1InEnglishOpensOverTheWindowAndEscapeCloses()
{
    Tokalo tokalo;
    // Storing Language=True before the start gives the English start, which shows no advice, so
    // startReady is used instead of startGreeted.
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Language"), QStringLiteral("True"));
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(!window.isEmpty());
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("F1")});
    const QString help = Tokalo::waitForWindow(QStringLiteral("^Tokalo Help$"), 20000);
    QVERIFY(!help.isEmpty());
    QVERIFY(e2e::waitFor([&] { return Tokalo::activeWindow() == help; }, 10000));
    const QStringList screenSize =
        e2e::run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}).split(QLatin1Char(' '));
    QCOMPARE(screenSize.size(), 2);
    const QRect screen(0, 0, screenSize[0].toInt(), screenSize[1].toInt());
    const QRect helpArea = Tokalo::geometry(help);
    const QRect mainArea = Tokalo::geometry(window);
    // The help's centre must fall inside the main window and the whole help must lie on the
    // screen.
    QVERIFY2(mainArea.contains(helpArea.center()),
             qPrintable(QStringLiteral("help at %1,%2").arg(helpArea.x()).arg(helpArea.y())));
    QVERIFY(screen.contains(helpArea));

    // Escape is sent to the active window, which the wait above made the help, so it is the help
    // that must close.
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(e2e::waitFor([] { return Tokalo::findWindow(QStringLiteral("^Tokalo Help$")).isEmpty(); }));
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

QTEST_GUILESS_MAIN(TestHelp)
#include "test_e2e_help.moc"
