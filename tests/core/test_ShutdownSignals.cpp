/*
 * Checks ShutdownSignals, which takes the signals that would otherwise end the process and turns
 * them into one shutdownRequested Qt signal. Each test raises real signals in the test process and
 * waits on a QSignalSpy, whose wait() spins the event loop. A signal that was not taken therefore
 * ends the whole run. endingSignals() lists the numbers handled. Faults, SIGPIPE and SIGCHLD must
 * stay out of that list, and a signal already set to be ignored must keep that setting while the
 * object lives.
 */
#include "core/ShutdownSignals.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <csignal>

namespace {
// Tells whether a signal number is in the list from endingSignals().
bool contains(const std::vector<int> &signalNumbers, int signalNumber)
{
    return std::find(signalNumbers.cbegin(), signalNumbers.cend(), signalNumber) != signalNumbers.cend();
}
}

class TestShutdownSignals : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everySignalThatWouldEndTheProcessAsksForTheClose_data();
    void everySignalThatWouldEndTheProcessAsksForTheClose();
    void signalsComingTogetherAskOnceAWakeUp();
    void faultsAndSignalsHandledElsewhereAreLeftAlone();
};

// QtTest catches some of them to print a stack; the program starts with none taken.
void TestShutdownSignals::initTestCase()
{
    for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU})
        std::signal(s, SIG_DFL);
}

void TestShutdownSignals::everySignalThatWouldEndTheProcessAsksForTheClose_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("HUP") << SIGHUP;
    QTest::newRow("INT") << SIGINT;
    QTest::newRow("QUIT") << SIGQUIT;
    QTest::newRow("TERM") << SIGTERM;
    QTest::newRow("USR1") << SIGUSR1;
    QTest::newRow("USR2") << SIGUSR2;
    QTest::newRow("ALRM") << SIGALRM;
    QTest::newRow("XCPU") << SIGXCPU;
    // Both ends of the real-time range are covered as well as the named signals.
    QTest::newRow("first real-time") << SIGRTMIN;
    QTest::newRow("last real-time") << SIGRTMAX;
}

// Raised in this very process: had it not been taken, the test would have ended here.
void TestShutdownSignals::everySignalThatWouldEndTheProcessAsksForTheClose()
{
    QFETCH(int, signalNumber);
    // The handlers are in place once the object is built. The spy is connected before raise() so
    // the emission is recorded, and wait() allows up to five seconds for it.
    ShutdownSignals signals_;
    QSignalSpy requested(&signals_, &ShutdownSignals::shutdownRequested);
    QCOMPARE(::raise(signalNumber), 0);
    QVERIFY(requested.wait(5000));
}

// TERM and then USR1 within a moment, as a session manager and an impatient user may send them.
void TestShutdownSignals::signalsComingTogetherAskOnceAWakeUp()
{
    ShutdownSignals signals_;
    QSignalSpy requested(&signals_, &ShutdownSignals::shutdownRequested);
    ::raise(SIGTERM);
    ::raise(SIGUSR1);
    QVERIFY(requested.wait(5000));
    // Fifty more milliseconds of events must bring no second emission from the USR1 that followed
    // TERM.
    QTest::qWait(50);
    QCOMPARE(requested.count(), 1);
}

void TestShutdownSignals::faultsAndSignalsHandledElsewhereAreLeftAlone()
{
    // SIGHUP is ignored before the object is built, and inside the block its handler must still be
    // SIG_IGN.
    std::signal(SIGHUP, SIG_IGN);
    {
        ShutdownSignals signals_;
        const std::vector<int> handled = ShutdownSignals::endingSignals();
        for (int fault : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS, SIGPIPE, SIGCHLD})
            QVERIFY2(!contains(handled, fault), qPrintable(QString::number(fault)));
        struct sigaction hangUp {};
        ::sigaction(SIGHUP, nullptr, &hangUp);
        QVERIFY(hangUp.sa_handler == SIG_IGN);
    }
    std::signal(SIGHUP, SIG_DFL);
    // With SIGHUP back at its default, endingSignals() must list it.
    QVERIFY(contains(ShutdownSignals::endingSignals(), SIGHUP));
}

// Creates a QCoreApplication, which gives QSignalSpy::wait() an event loop without any widgets.
QTEST_GUILESS_MAIN(TestShutdownSignals)
#include "test_ShutdownSignals.moc"
