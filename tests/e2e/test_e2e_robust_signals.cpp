/*
 * Sends signals that would end a process by default to a running copy that has popped three
 * bubbles, and expects exit status 0 with the count and the first row saved. The rows with several
 * signals send them back to back, so later ones land while the first one's close is under way. A
 * second test closes the read end of the program's standard error and sends SIGPIPE, then expects
 * it to keep running and save on a later close.
 */
#include "e2e/E2eSupport.h"

#include <QTest>
#include <csignal>

using e2e::Tokalo;

namespace {
constexpr int Pops = 3;
}

class TestRobustSignals : public QObject {
    Q_OBJECT
private slots:
    void aSignalThatWouldEndTheProgramSavesThePops_data();
    void aSignalThatWouldEndTheProgramSavesThePops();
    void aBrokenPipeEndsNothing();
};

void TestRobustSignals::aSignalThatWouldEndTheProgramSavesThePops_data()
{
    QTest::addColumn<QList<int>>("signalNumbers");
    QTest::newRow("HUP") << QList<int>{SIGHUP};
    QTest::newRow("INT") << QList<int>{SIGINT};
    QTest::newRow("QUIT") << QList<int>{SIGQUIT};
    QTest::newRow("TERM") << QList<int>{SIGTERM};
    QTest::newRow("USR1") << QList<int>{SIGUSR1};
    QTest::newRow("USR2") << QList<int>{SIGUSR2};
    QTest::newRow("ALRM") << QList<int>{SIGALRM};
    // SIGRTMIN is worked out at run time, so the row adds 2 to it rather than naming a signal.
    QTest::newRow("a real-time signal") << QList<int>{SIGRTMIN + 2};
    QTest::newRow("TERM, then USR1 at once") << QList<int>{SIGTERM, SIGUSR1};
    QTest::newRow("TERM three times") << QList<int>{SIGTERM, SIGTERM, SIGTERM};
}

void TestRobustSignals::aSignalThatWouldEndTheProgramSavesThePops()
{
    QFETCH(QList<int>, signalNumbers);
    Tokalo tokalo;
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);
    QVERIFY(e2e::popFirstBubbles(origin, Pops));
    for (int signalNumber : signalNumbers)
        ::kill(pid_t(app->processId()), signalNumber);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(app->exitCode(), 0);
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QString::number(Pops));
    // The first row's saved string must begin with three '1' characters, one for each popped
    // bubble.
    QVERIFY(tokalo.setting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0001"))
                .toString()
                .startsWith(QString(Pops, QLatin1Char('1'))));
}

// Standard error piped into a program that has ended, and a stray SIGPIPE: the program goes on
// and a later close still saves.
void TestRobustSignals::aBrokenPipeEndsNothing()
{
    Tokalo tokalo;
    tokalo.keepErrorOutput();
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);
    // With this end closed, later writes the program makes to standard error have no reader.
    app->closeReadChannel(QProcess::StandardError);
    ::kill(pid_t(app->processId()), SIGPIPE);
    QVERIFY(e2e::popFirstBubbles(origin, Pops));
    // Checked after the pops, so the program has had time to act on SIGPIPE before this.
    QCOMPARE(app->state(), QProcess::Running);
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(app->exitCode(), 0);
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QString::number(Pops));
}

QTEST_GUILESS_MAIN(TestRobustSignals)
#include "test_e2e_robust_signals.moc"
