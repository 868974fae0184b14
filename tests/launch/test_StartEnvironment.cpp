/*
 * Checks two effects that StartEnvironment::prepare has on the running process. HOME is filled in
 * from the password database when it is unset or empty and kept when set. SIGPIPE gets a handler,
 * so a write to a pipe with no reader fails with EPIPE instead of ending the process.
 */
#include "launch/StartEnvironment.h"

#include <QTest>
#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

class TestStartEnvironment : public QObject {
    Q_OBJECT
private slots:
    void homeComesFromThePasswordDatabaseWhenMissing_data();
    void homeComesFromThePasswordDatabaseWhenMissing();
    void aClosedPipeIsAnErrorNotTheEnd();
};

void TestStartEnvironment::homeComesFromThePasswordDatabaseWhenMissing_data()
{
    // The expected home for the unset and empty rows is the database entry for the current real
    // user id.
    const QByteArray fromDatabase = ::getpwuid(::getuid())->pw_dir;
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("unset") << QByteArray() << fromDatabase;
    QTest::newRow("empty") << QByteArray("") << fromDatabase;
    QTest::newRow("set") << QByteArray("/srv/elsewhere") << QByteArray("/srv/elsewhere");
}

void TestStartEnvironment::homeComesFromThePasswordDatabaseWhenMissing()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, expected);
    const QByteArray old = qgetenv("HOME");
    // A null array unsets HOME, while the empty row sets HOME to an empty value, so prepare sees
    // both cases.
    home.isNull() ? qunsetenv("HOME") : qputenv("HOME", home);
    StartEnvironment::prepare();
    const QByteArray prepared = qgetenv("HOME");
    // HOME is restored before the compare because a failing QCOMPARE returns at once and would
    // leave HOME changed for later rows.
    qputenv("HOME", old);
    QCOMPARE(prepared, expected);
}

// Standard error piped into a program that has ended: the write fails and the process goes on.
void TestStartEnvironment::aClosedPipeIsAnErrorNotTheEnd()
{
    StartEnvironment::prepare();
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    ::close(ends[0]);
    errno = 0;
    // With the read end closed this write fails, and if SIGPIPE still had its default action the
    // test process would end here instead.
    QCOMPARE(::write(ends[1], "x", 1), ssize_t(-1));
    QCOMPARE(errno, EPIPE);
    ::close(ends[1]);
    struct sigaction current {};
    // Passing a null new action only reads the current disposition and leaves it unchanged.
    QCOMPARE(::sigaction(SIGPIPE, nullptr, &current), 0);
    // A handler, not SIG_IGN: a program started from here gets the default back.
    QVERIFY(current.sa_handler != SIG_IGN && current.sa_handler != SIG_DFL);
}

QTEST_APPLESS_MAIN(TestStartEnvironment)
#include "test_StartEnvironment.moc"
