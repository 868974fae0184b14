/*
 * Checks that the first copy of the program listens on a Unix socket in a private runtime folder,
 * and that later starts hand over to it and make it activate its window. startAnother runs the
 * later start on a thread of its own while the test thread keeps its event loop turning in
 * qWaitFor, because the listening copy answers from that loop. connectAndSend is a raw client that
 * sends wrong, silent or overlong messages. The descriptor tests count the entries in
 * /proc/self/fd to see how many connections the listener holds at once. Most tests first make
 * TempConfig's runtime folder owner-only, which socketPath requires before it will use that
 * folder.
 */
#include "TestSupport.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void firstStartListensInThePrivateFolder();
    void secondStartHandsOverAndActivates_data();
    void secondStartHandsOverAndActivates();
    void socketLeftByACrashDoesNotBlock_data();
    void socketLeftByACrashDoesNotBlock();
    void otherTalkNeitherActivatesNorBlocks_data();
    void otherTalkNeitherActivatesNorBlocks();
    void socketIsPrivateAndGoesWithTheCopy();
    void sharedRuntimeFolderIsNotUsed();
    void silentConnectionsAreHungUpAFewAtATime();
    void outOfFileDescriptorsTheListenerRestsInsteadOfSpinning();
};

namespace {
// A later start, from a thread of its own: the running copy answers from this thread's event loop.
HandOver::Result startAnother()
{
    // std::launch::async forces a separate thread; a deferred call would run inside get on the
    // blocked test thread.
    auto result = std::async(std::launch::async, [] { return SingleInstance().handOverToRunningInstance(); });
    const bool ended =
        QTest::qWaitFor([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000);
    // On a timeout this returns NoAnswer, and the future's destructor then blocks until the thread
    // ends.
    return ended ? result.get() : HandOver::Result::NoAnswer;
}
}

void TestSingleInstance::firstStartListensInThePrivateFolder()
{
    TempConfig config;
    // Mode 0700: only the owner can enter the folder, so it is used for the socket.
    QFile::setPermissions(config.runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SingleInstance first;
    // With nothing listening, the first call reports NoneRunning and starts listening; the lines
    // below find the socket at its name.
    QCOMPARE(first.handOverToRunningInstance(), HandOver::Result::NoneRunning);
    QCOMPARE(SingleInstance::socketPath(), config.runtimePath() + QStringLiteral("/tokalo.socket"));
    QVERIFY(QFile::exists(SingleInstance::socketPath()));
}

void TestSingleInstance::secondStartHandsOverAndActivates_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

void TestSingleInstance::secondStartHandsOverAndActivates()
{
    QFETCH(bool, maximised);
    TempConfig config;
    QFile::setPermissions(config.runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SingleInstance first;
    QWidget window;
    if (maximised)
        window.showMaximized();
    else
        window.show();
    // The window is minimised after it is shown, so the activation must restore it and keep its
    // maximised state, as checked below.
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QVERIFY(window.isMinimized());
    first.setActivationTarget(&window);
    QCOMPARE(first.handOverToRunningInstance(), HandOver::Result::NoneRunning);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);

    QCOMPARE(startAnother(), HandOver::Result::HandedOver);
    // QTRY_COMPARE is used because the signal arrives through the event loop after the handover
    // returns.
    QTRY_COMPARE(activated.count(), 1);
    QVERIFY(!window.isMinimized());
    QCOMPARE(window.isMaximized(), maximised);
}

void TestSingleInstance::socketLeftByACrashDoesNotBlock_data()
{
    QTest::addColumn<QString>("left");
    QTest::newRow("a file") << QStringLiteral("file");
    QTest::newRow("an empty folder") << QStringLiteral("folder");
    QTest::newRow("a folder with a file in it") << QStringLiteral("folder/file");
}

// Whatever sits at the socket's name, one copy listens and the next hands over to it.
void TestSingleInstance::socketLeftByACrashDoesNotBlock()
{
    QFETCH(QString, left);
    TempConfig config;
    QFile::setPermissions(config.runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString name = config.runtimePath() + QStringLiteral("/tokalo.socket");
    // "folder" and "folder/file" put a directory at the socket's name; "file" puts an empty file
    // there, and "folder/file" puts one inside the directory.
    if (left.startsWith(QLatin1String("folder")))
        QVERIFY(QDir().mkpath(name));
    if (left.endsWith(QLatin1String("file"))) {
        QFile stale(left == QLatin1String("file") ? name : name + QStringLiteral("/file"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance first;
    QCOMPARE(first.handOverToRunningInstance(), HandOver::Result::NoneRunning);
    QCOMPARE(startAnother(), HandOver::Result::HandedOver);
}

namespace {
// A client of our own that says what it is given and hangs up, or stays connected and silent.
int connectAndSend(const QByteArray &text, bool hangUp)
{
    // Returns -1 if connecting or sending fails, 0 after hanging up, and otherwise the open
    // descriptor, which the caller must close.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(SingleInstance::socketPath());
    // address{} leaves sun_path zeroed, and the zeros after the copied bytes end the name.
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // For empty text, send returns 0, which matches the size, so the silent row still counts as
    // sent.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::send(fd, text.constData(), size_t(text.size()), 0) != text.size()) {
        ::close(fd);
        return -1;
    }
    if (hangUp) {
        ::close(fd);
        return 0;
    }
    return fd;
}
}

void TestSingleInstance::otherTalkNeitherActivatesNorBlocks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("hangUp");
    // Rows: a word other than activate, activate with no line end, a connection that stays open
    // and silent, and a 310-byte line starting with "activate".
    QTest::newRow("another word") << QByteArray("quit\n") << true;
    QTest::newRow("no line end") << QByteArray("activate") << true;
    QTest::newRow("nothing, connection held") << QByteArray() << false;
    QTest::newRow("line too long") << QByteArray("activate ") + QByteArray(300, 'x') + '\n' << true;
}

void TestSingleInstance::otherTalkNeitherActivatesNorBlocks()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, hangUp);
    TempConfig config;
    QFile::setPermissions(config.runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SingleInstance first;
    QCOMPARE(first.handOverToRunningInstance(), HandOver::Result::NoneRunning);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);

    const int held = connectAndSend(text, hangUp);
    // held is 0 for the rows that hung up and a descriptor for the row that holds the connection.
    QVERIFY(held >= 0);
    // A real start afterwards is still heard, and is the only one that activates.
    QCOMPARE(startAnother(), HandOver::Result::HandedOver);
    QTRY_COMPARE(activated.count(), 1);
    // The extra 50 ms gives a late activation from the raw client time to appear before the count
    // is checked again.
    QTest::qWait(50);
    QCOMPARE(activated.count(), 1);
    if (held > 0)
        ::close(held);
}

void TestSingleInstance::socketIsPrivateAndGoesWithTheCopy()
{
    TempConfig config;
    QFile::setPermissions(config.runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        SingleInstance first;
        QCOMPARE(first.handOverToRunningInstance(), HandOver::Result::NoneRunning);
        struct stat info {};
        // The name must be a socket with mode exactly 0600, readable and writable by the owner
        // only.
        QCOMPARE(::stat(QFile::encodeName(SingleInstance::socketPath()).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(int(info.st_mode & 0777), 0600);
    }
    // Destroying the copy removes the socket, so the next copy finds nothing running and listens
    // itself.
    QVERIFY(!QFile::exists(SingleInstance::socketPath()));
    SingleInstance next;
    QCOMPARE(next.handOverToRunningInstance(), HandOver::Result::NoneRunning);
}

void TestSingleInstance::sharedRuntimeFolderIsNotUsed()
{
    TempConfig config;
    // A runtime folder others can enter is not private: the socket goes elsewhere.
    ::chmod(QFile::encodeName(config.runtimePath()).constData(), 0777);
    const QString path = SingleInstance::socketPath();
    QVERIFY(!path.isEmpty());
    QVERIFY(!path.startsWith(config.runtimePath()));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(SingleInstance::privateRuntimeFolder()).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 077), 0);
}

namespace {
qsizetype openFileCount()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

bool hungUp(int client)
{
    char c = 0;
    // recv returns 0 only once the other end has closed; MSG_DONTWAIT makes a connection that is
    // still open return -1 at once instead of blocking.
    return ::recv(client, &c, 1, MSG_DONTWAIT) == 0;
}

double processSeconds()
{
    // This is CPU time, not wall time, so time spent sleeping in the event loop does not count but
    // busy looping does.
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
}

// Clients that connect and say nothing cannot take the copy's file descriptors: a few are served
// at once, each hung up on after a second, and a real start still gets through afterwards.
void TestSingleInstance::silentConnectionsAreHungUpAFewAtATime()
{
    constexpr int Clients = 20;
    TempConfig config;
    SingleInstance first;
    QCOMPARE(first.handOverToRunningInstance(), HandOver::Result::NoneRunning);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    const qsizetype before = openFileCount();
    std::vector<int> clients;
    for (int i = 0; i < Clients; ++i)
        clients.push_back(connectAndSend({}, false));
    QVERIFY(std::all_of(clients.cbegin(), clients.cend(), [](int fd) { return fd > 0; }));
    QElapsedTimer clock;
    clock.start();

    // Expected descriptors: those already open, one per client, and one per connection the
    // listener accepts, up to MaxConnections.
    const qsizetype served = before + Clients + SingleInstance::MaxConnections;
    QVERIFY(QTest::qWaitFor([&] { return openFileCount() == served; }, 2000));
    // For half the answer timeout the count must not pass that level, so no more than
    // MaxConnections connections are accepted at once.
    QVERIFY(QTest::qWaitFor([&] { return openFileCount() > served; }, HandOver::AnswerTimeoutMs / 2) == false);
    QVERIFY(QTest::qWaitFor([&] { return std::all_of(clients.cbegin(), clients.cend(), hungUp); }, 10000));
    // Batches needed, rounded up: if MaxConnections were 4, 20 clients would take 5 rounds.
    const int rounds = (Clients + SingleInstance::MaxConnections - 1) / SingleInstance::MaxConnections;
    // Each batch is accepted only after the one before is hung up, one timeout later, so the last
    // batch cannot start before rounds − 1 timeouts have passed.
    QVERIFY2(clock.elapsed() >= (rounds - 1) * HandOver::AnswerTimeoutMs, qPrintable(QString::number(clock.elapsed())));
    for (const int fd : clients)
        ::close(fd);
    // Silent clients never count as an activation.
    QCOMPARE(activated.count(), 0);
    QCOMPARE(startAnother(), HandOver::Result::HandedOver);
    QTRY_COMPARE(activated.count(), 1);
}

// With no descriptor left, the listener stays readable while accepting fails: the copy rests
// and tries again, and serves the waiting start once descriptors are free.
void TestSingleInstance::outOfFileDescriptorsTheListenerRestsInsteadOfSpinning()
{
    TempConfig config;
    SingleInstance first;
    QCOMPARE(first.handOverToRunningInstance(), HandOver::Result::NoneRunning);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    // The request is sent before any events run, so the connection waits unaccepted until the
    // listener gets its turn.
    const int client = connectAndSend("activate \n", false);
    QVERIFY(client > 0);
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Lowers only the soft limit, to the current count plus 16, and keeps the hard limit so the
    // old limit can be restored.
    const rlimit lowered{rlim_t(openFileCount() + 16), limit.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> spent;
    // Duplicates the client until dup fails, which uses up every descriptor below the lowered
    // limit, so accept must fail too.
    for (int fd = ::dup(client); fd >= 0; fd = ::dup(client))
        spent.push_back(fd);

    // QtTest's own wait: a sanitizer checking a type it has not met yet would need a descriptor.
    const double start = processSeconds();
    QTest::qWait(1000);
    const double busy = processSeconds() - start;
    // Descriptors and the limit are restored before any check can fail, so a failure does not
    // leave the process without descriptors.
    for (const int fd : spent)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    // Less than 0.3 CPU seconds in a one-second wait shows the listener paused between attempts
    // instead of spinning.
    QVERIFY2(busy < 0.3, qPrintable(QString::number(busy)));
    QCOMPARE(activated.count(), 0);
    // Once descriptors are free again, the waiting request is accepted and activates exactly once.
    QTRY_COMPARE(activated.count(), 1);
    ::close(client);
}

QTEST_MAIN(TestSingleInstance)
#include "test_SingleInstance.moc"
