#include "e2e/E2eSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using e2e::Tokalo;

namespace {
constexpr int IdleClients = 200;

// Clients that connect to the socket and never say a word; fewer when the socket takes no more.
std::vector<int> connectIdleClients(const QString &socketPath, int count)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    std::vector<int> clients;
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            ::close(fd);
            break;
        }
        clients.push_back(fd);
    }
    return clients;
}

bool hungUp(int client)
{
    char c = 0;
    return ::recv(client, &c, 1, MSG_DONTWAIT) == 0;
}

void closeAll(const std::vector<int> &clients)
{
    for (const int fd : clients)
        ::close(fd);
}

bool isRunning(QProcess *process)
{
    return process->state() == QProcess::Running;
}

// A second start that hands over: it ends at once with status 0 and shows no window of its own.
bool handsOver(Tokalo &tokalo)
{
    QProcess *second = tokalo.start();
    return Tokalo::waitForExit(second, 10000) && second->exitCode() == 0
        && e2e::run(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(second->processId())})
               .isEmpty();
}
}

class TestRobustInstance : public QObject {
    Q_OBJECT
private slots:
    void aStoppedCopyIsToldNotJoined();
    void idleClientsBlockNeitherTheCloseNorLaterStarts();
    void anotherUsersTemporaryFolderIsPassedOver();
    void twoCopiesOnOneFileKeepEachOthersPops();
};

void TestRobustInstance::aStoppedCopyIsToldNotJoined()
{
    Tokalo tokalo;
    const auto [first, window, origin] = tokalo.startReady();
    QVERIFY(!window.isEmpty());
    const pid_t pid = pid_t(first->processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);

    tokalo.keepErrorOutput();
    QElapsedTimer clock;
    clock.start();
    QProcess *second = tokalo.start();
    QVERIFY(Tokalo::waitForExit(second, 10000));
    const qint64 elapsed = clock.elapsed();
    const QString said = QString::fromLocal8Bit(second->readAllStandardError());
    ::kill(pid, SIGCONT);
    QVERIFY(second->exitCode() != 0);
    QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
    QVERIFY2(said.startsWith(QLatin1String("tokalo: "))
                 && said.contains(QLatin1String("running Tokalo does not answer"))
                 && said.count(QLatin1Char('\n')) == 1,
             qPrintable(said));

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(first));
    QCOMPARE(first->exitCode(), 0);
}

// Clients that hold connections open and silent: the copy hangs up on them a few at a time,
// a later start hands over once they are gone, and the window manager's close still saves.
void TestRobustInstance::idleClientsBlockNeitherTheCloseNorLaterStarts()
{
    Tokalo tokalo;
    const auto [first, window, origin] = tokalo.startReady();
    QVERIFY(!window.isEmpty());
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("space")});
    const QString socket = tokalo.runtimePath() + QStringLiteral("/tokalo.socket");

    const std::vector<int> idle = connectIdleClients(socket, IdleClients);
    QCOMPARE(int(idle.size()), IdleClients);
    QVERIFY(e2e::waitFor([&] { return std::all_of(idle.cbegin(), idle.cend(), hungUp); }, 120000));
    closeAll(idle);
    QVERIFY(handsOver(tokalo));
    QVERIFY(isRunning(first));
    QCOMPARE(Tokalo::findMainWindow(), window);

    const std::vector<int> waiting = connectIdleClients(socket, IdleClients);
    QCOMPARE(int(waiting.size()), IdleClients);
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(first));
    closeAll(waiting);
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QStringLiteral("1"));
}

// With no runtime folder, and the temporary folder's name for ours taken by another user, the
// socket goes to the cache folder, where both starts find it.
void TestRobustInstance::anotherUsersTemporaryFolderIsPassedOver()
{
    if (::geteuid() != 0)
        QSKIP("only root can give a folder to another user");
    Tokalo tokalo;
    QTemporaryDir temporary;
    QTemporaryDir cache;
    const QString taken = temporary.path() + QStringLiteral("/tokalo-%1").arg(::getuid());
    QVERIFY(QDir().mkdir(taken));
    QCOMPARE(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);
    tokalo.removeEnv(QStringLiteral("XDG_RUNTIME_DIR"));
    tokalo.setEnv(QStringLiteral("TMPDIR"), temporary.path());
    tokalo.setEnv(QStringLiteral("XDG_CACHE_HOME"), cache.path());

    const auto [first, window, origin] = tokalo.startReady();
    QVERIFY(!window.isEmpty());
    QVERIFY(QFile::exists(cache.path() + QStringLiteral("/tokalo/tokalo.socket")));
    QVERIFY(handsOver(tokalo));
    QVERIFY(isRunning(first));

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(first));
    QCOMPARE(first->exitCode(), 0);
}

// Where single instance cannot hold (each copy has a runtime folder of its own here), the copy
// that closes last adds its pops to the file's count instead of writing back what it read.
void TestRobustInstance::twoCopiesOnOneFileKeepEachOthersPops()
{
    constexpr int Pops = 5;
    Tokalo tokalo;
    const auto [first, firstWindow, firstOrigin] = tokalo.startReady();
    QVERIFY(!firstWindow.isEmpty());
    QTemporaryDir otherRuntime;
    QFile::setPermissions(otherRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    tokalo.setEnv(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
    QProcess *second = tokalo.start();
    QString secondWindow;
    QVERIFY(e2e::waitFor([&] {
        const QStringList ids = e2e::run(QStringLiteral("xdotool"),
                                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"), QString::number(second->processId())})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            if (Tokalo::geometry(id).width() > 400)
                secondWindow = id;
        }
        return !secondWindow.isEmpty();
    }));
    Tokalo::activate(secondWindow);
    const QPoint origin = Tokalo::clientOrigin(secondWindow);
    QVERIFY(origin.y() >= 0);
    QVERIFY(e2e::popFirstBubbles(origin, Pops));

    Tokalo::closeThroughWindowManager(secondWindow);
    QVERIFY(Tokalo::waitForExit(second));
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QString::number(Pops));
    Tokalo::closeThroughWindowManager(firstWindow);
    QVERIFY(Tokalo::waitForExit(first));
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QString::number(Pops));
}

QTEST_GUILESS_MAIN(TestRobustInstance)
#include "test_e2e_robust_instance.moc"
