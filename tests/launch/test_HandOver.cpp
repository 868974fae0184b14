/*
 * Tests HandOver, which decides whether a start should hand itself to a copy already running,
 * finds the folder for their local socket, and sends the hand-over line. ScopedVariable sets
 * environment variables and restores them when it is destroyed. FolderChain builds the runtime,
 * temporary and cache folders in chosen states and points XDG_RUNTIME_DIR, TMPDIR and
 * XDG_CACHE_HOME at them. StandInCopy plays the running copy on its own thread, at the listener
 * that HandOver::listen returns. StandardErrorCapture sends stderr into a temporary file, so tests
 * can compare what was printed.
 */
#include "TestSupport.h"
#include "launch/HandOver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

// How a folder of the socket's chain is found.
enum class FolderState { Private, Unset, OthersOwn, GroupReadable, OthersMayEnter, Link, TooLong, Full };
// Which folder of the chain serves.
enum class Chosen { Runtime, Temporary, Cache, None };
// What the copy at the socket does with a start's connection.
enum class CopyBehaviour { Replies, ReadsAndCloses, StaysSilent, NeverAccepts };
// These declarations let the enums and HandOver::Result be data columns read with QFETCH.
Q_DECLARE_METATYPE(FolderState)
Q_DECLARE_METATYPE(Chosen)
Q_DECLARE_METATYPE(CopyBehaviour)
Q_DECLARE_METATYPE(HandOver::Result)

class TestHandOver : public QObject {
    Q_OBJECT
private slots:
    void onlyAStartOnADisplayThatAnswersHandsOver_data();
    void onlyAStartOnADisplayThatAnswersHandsOver();
    void runningCopyGetsTheActivationToken_data();
    void runningCopyGetsTheActivationToken();
    void aCopyThatDoesNotAnswerIsToldWithinASecond_data();
    void aCopyThatDoesNotAnswerIsToldWithinASecond();
    void nobodyListeningIsNoHandOver();
    void bothEndsTakeTheFirstFolderThatServes_data();
    void bothEndsTakeTheFirstFolderThatServes();
};

namespace {
// Sets or clears one environment variable for the life of the object.
class ScopedVariable {
public:
    // The old value and whether the variable was set at all are both kept, so an unset variable
    // and an empty one are restored as they were. A null value unsets the variable; an empty but
    // non-null value sets it to an empty string.
    ScopedVariable(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name))
    {
        m_hadOld = qEnvironmentVariableIsSet(name);
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedVariable() { m_hadOld ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    // Only the pointer is kept, so name must outlive the object; every caller passes a string
    // literal.
    const char *m_name;
    QByteArray m_old;
    bool m_hadOld = false;
};

constexpr const char *WaylandName = "tokalo-test-wayland";

// A display number no X server of this machine uses, from this one on.
int unusedXDisplay(int from)
{
    // Counts up from the given number past every X<n> socket file that exists. For example, if
    // X4000 and X4001 exist, a call from 4000 returns 4002. There is no upper bound.
    int number = from;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return number;
}

// Where the test's own stand-in X server listens, in the abstract namespace as X servers do.
int servedXDisplay()
{
    return unusedXDisplay(4000);
}

void makePrivate(const QString &folder)
{
    // Sets mode 0700, which isPrivateFolder demands and which FolderChain::prepare then changes
    // where a state asks for it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A running copy played by the test on a thread of its own, at the listener HandOver::listen()
// made; it hears the start's line.
class StandInCopy {
public:
    StandInCopy(int listener, CopyBehaviour behaviour) : m_listener(listener)
    {
        // With no listener, or with NeverAccepts, no thread starts: nobody accepts the connection,
        // and received returns an empty line.
        if (listener >= 0 && behaviour != CopyBehaviour::NeverAccepts)
            m_thread = std::thread([this, behaviour] { serve(behaviour); });
    }
    ~StandInCopy()
    {
        // Joins the thread before closing, so the descriptors are never closed while serve still
        // uses them.
        received();
        // m_held is the connection a StaysSilent copy keeps open. It is closed only here, so the
        // start goes on waiting for an answer until it times out.
        for (const int fd : {m_held, m_listener}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    QByteArray received()
    {
        // m_line is read only after the join, so no lock is needed.
        if (m_thread.joinable())
            m_thread.join();
        return m_line;
    }

private:
    void serve(CopyBehaviour behaviour)
    {
        pollfd waiting{m_listener, POLLIN, 0};
        // Waits at most 5000 ms for a connection; without one the thread ends with an empty line.
        if (::poll(&waiting, 1, 5000) != 1)
            return;
        const int fd = ::accept(m_listener, nullptr, nullptr);
        char c = 0;
        // Reads one byte at a time until a newline, end of stream or an error, so nothing after
        // the line is taken; "activate \n" stops right after its newline.
        while (fd >= 0 && !m_line.endsWith('\n') && ::recv(fd, &c, 1, 0) == 1)
            m_line.append(c);
        if (behaviour == CopyBehaviour::Replies)
            ::send(fd, HandOver::Reply.data(), HandOver::Reply.size(), MSG_NOSIGNAL);
        if (behaviour == CopyBehaviour::StaysSilent)
            m_held = fd;
        else if (fd >= 0)
            ::close(fd);
    }

    int m_listener;
    int m_held = -1;
    QByteArray m_line;
    std::thread m_thread;
};

// What the process writes on stderr for the life of the object.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        m_file.open();
        // Flushing first sends text already buffered to the real stderr rather than into the file;
        // the saved descriptor lets text() undo the redirect.
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { text(); }
    QByteArray text()
    {
        // Only the first call restores stderr, so the destructor's call after an earlier text()
        // only rereads the file.
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        // Descriptor 2 shares its file offset with the temporary file after dup2, so the offset is
        // rewound before reading.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// The three folders of the socket's chain under one temporary folder, each set up as a row asks:
// the runtime folder, the temporary folder holding ours, the cache folder holding ours.
class FolderChain {
public:
    // A TooLong folder gets a 100-letter name, so its socket path cannot fit in sun_path. Members
    // are built in declaration order: m_base comes first because every path here uses it.
    FolderChain(FolderState runtime, FolderState temporary, FolderState cache)
        : m_runtime(runtime == FolderState::TooLong ? m_base.path() + QLatin1Char('/') + QString(100, QLatin1Char('r'))
                                                    : m_base.path() + QStringLiteral("/run")),
          m_temporaryRoot(temporary == FolderState::TooLong
                              ? m_base.path() + QLatin1Char('/') + QString(100, QLatin1Char('t'))
                              : m_base.path() + QStringLiteral("/tmp")),
          m_cacheRoot(m_base.path() + QStringLiteral("/cache")),
          m_runtimeVariable("XDG_RUNTIME_DIR",
                            runtime == FolderState::Unset ? QByteArray() : QFile::encodeName(m_runtime)),
          m_temporaryVariable("TMPDIR", QFile::encodeName(m_temporaryRoot)),
          m_cacheVariable("XDG_CACHE_HOME", QFile::encodeName(m_cacheRoot))
    {
        // The temporary root always exists. The cache root is made only when the cache state is
        // not Unset, so "cache missing" points XDG_CACHE_HOME at a folder that does not exist.
        QDir().mkpath(m_temporaryRoot);
        if (cache != FolderState::Unset)
            QDir().mkpath(m_cacheRoot);
        prepare(m_runtime, runtime);
        // The states apply to the folder that holds the socket: the runtime folder itself, but
        // tokalo-<uid> under the temporary root and tokalo under the cache root.
        prepare(temporaryFolder(), temporary);
        prepare(cacheFolder(), cache);
    }
    QString folder(Chosen chosen) const
    {
        switch (chosen) {
        case Chosen::Runtime:
            return m_runtime;
        case Chosen::Temporary:
            return temporaryFolder();
        case Chosen::Cache:
            return cacheFolder();
        case Chosen::None:
            break;
        }
        return {};
    }

private:
    // The temporary folder is per user, for example tokalo-1000 for uid 1000.
    QString temporaryFolder() const { return m_temporaryRoot + QStringLiteral("/tokalo-%1").arg(::getuid()); }
    QString cacheFolder() const { return m_cacheRoot + QStringLiteral("/tokalo"); }
    void prepare(const QString &folder, FolderState state) const
    {
        const QByteArray path = QFile::encodeName(folder);
        if (state == FolderState::Unset)
            return;
        // A Link folder is a symlink to a private directory, so it looks private through the link,
        // but lstat sees a link.
        if (state == FolderState::Link) {
            const QString target = folder + QStringLiteral(".target");
            QDir().mkpath(target);
            makePrivate(target);
            QFile::link(target, folder);
            return;
        }
        // chmod is applied after makePrivate to give the state's mode; unlike directory creation,
        // chmod is not affected by the umask.
        QDir().mkpath(folder);
        makePrivate(folder);
        ::chmod(path.constData(), modeOf(state));
        // Giving a folder to uid and gid 65534 needs root, and rows that ask for it are skipped
        // otherwise. A QCOMPARE failure here returns only from prepare.
        if (state == FolderState::OthersOwn)
            QCOMPARE(::chown(path.constData(), OtherUser, OtherUser), 0);
        // Full fills the folder with directories named tokalo.socket and tokalo-2.socket to
        // tokalo-9.socket, so none of those names is free for a socket.
        for (int number = 1; state == FolderState::Full && number <= 9; ++number)
            QDir(folder).mkdir(number == 1 ? QStringLiteral("tokalo.socket")
                                           : QStringLiteral("tokalo-%1.socket").arg(number));
    }

    static mode_t modeOf(FolderState state)
    {
        // GroupReadable gives 0750 and OthersMayEnter 0701; every other state keeps 0700.
        if (state == FolderState::GroupReadable)
            return 0750;
        return state == FolderState::OthersMayEnter ? 0701 : 0700;
    }

    static constexpr uid_t OtherUser = 65534;
    QTemporaryDir m_base;
    QString m_runtime;
    QString m_temporaryRoot;
    QString m_cacheRoot;
    // The variables are declared last, so they are destroyed first and restore the environment
    // before the temporary folders are removed.
    ScopedVariable m_runtimeVariable;
    ScopedVariable m_temporaryVariable;
    ScopedVariable m_cacheVariable;
};

bool isPrivateFolder(const QString &folder)
{
    struct stat info {};
    // lstat does not follow a symlink, so a link fails S_ISDIR. Private means a directory owned by
    // this uid with no group or other permission bits.
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}
}

void TestHandOver::onlyAStartOnADisplayThatAnswersHandsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("plain");
    const QByteArray none;
    const QByteArray served = ':' + QByteArray::number(servedXDisplay());
    const QByteArray silent = ':' + QByteArray::number(unusedXDisplay(servedXDisplay() + 1));
    const QByteArray wayland = WaylandName;
    QTest::newRow("X display") << QStringList{} << served << none << none << true;
    QTest::newRow("X display and screen") << QStringList{} << served + ".0" << none << none << true;
    QTest::newRow("X display by unix") << QStringList{} << "unix" + served << none << none << true;
    QTest::newRow("advice argument") << QStringList{"/MES:1005"} << served << none << none << true;
    QTest::newRow("X display nobody serves") << QStringList{} << silent << none << none << false;
    QTest::newRow("remote X display") << QStringList{} << "localhost" + served << none << none << false;
    QTest::newRow("Wayland display") << QStringList{} << none << wayland << none << true;
    QTest::newRow("Wayland display nobody serves")
        << QStringList{} << none << QByteArray("tokalo-none") << none << false;
    // With DISPLAY set, X is expected to be tried before Wayland, so a silent X display means no
    // hand-over even though Wayland answers. Choosing wayland through QT_QPA_PLATFORM or -platform
    // changes that.
    QTest::newRow("X before Wayland") << QStringList{} << silent << wayland << none << false;
    QTest::newRow("Wayland chosen") << QStringList{} << silent << wayland << QByteArray("wayland") << true;
    QTest::newRow("Wayland by argument") << QStringList{"-platform", "wayland"} << silent << wayland << none << true;
    QTest::newRow("other platform chosen") << QStringList{} << served << none << QByteArray("offscreen") << false;
    QTest::newRow("no display") << QStringList{} << none << none << none << false;
    // A non-null empty value sets DISPLAY to an empty string, unlike the "no display" row, which
    // unsets it.
    QTest::newRow("empty display") << QStringList{} << QByteArray("") << none << none << false;
    QTest::newRow("help") << QStringList{"--help"} << served << none << none << false;
    QTest::newRow("version after another") << QStringList{"/MES:1", "--version"} << served << none << none << false;
}

void TestHandOver::onlyAStartOnADisplayThatAnswersHandsOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, platform);
    QFETCH(bool, plain);
    TempConfig config;
    QLocalServer xServer;
    xServer.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QVERIFY(xServer.listen(QStringLiteral("/tmp/.X11-unix/X%1").arg(servedXDisplay())));
    QLocalServer waylandServer;
    QVERIFY(waylandServer.listen(config.runtimePath() + QLatin1Char('/') + QLatin1String(WaylandName)));
    const ScopedVariable x("DISPLAY", display);
    const ScopedVariable wayland("WAYLAND_DISPLAY", waylandDisplay);
    const ScopedVariable chosen("QT_QPA_PLATFORM", platform);
    // Builds a C argument vector the way main gets it: the program name first and a null at the
    // end. argv is filled only after texts is complete, so its pointers stay valid.
    std::vector<QByteArray> texts{"tokalo"};
    for (const QString &argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    // argc counts the texts but not the trailing null.
    QCOMPARE(HandOver::isPlainStart(int(texts.size()), argv.data()), plain);
}

void TestHandOver::runningCopyGetsTheActivationToken_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("no token") << QByteArray();
    QTest::newRow("Wayland token") << QByteArray("kwin-4711_TIME1234");
}

void TestHandOver::runningCopyGetsTheActivationToken()
{
    QFETCH(QByteArray, token);
    TempConfig config;
    // The runtime folder is made private, which the folder-chain rows below show is what lets it
    // serve.
    makePrivate(config.runtimePath());
    StandInCopy running(HandOver::listen(), CopyBehaviour::Replies);

    QCOMPARE(HandOver::toRunningInstance(token.toStdString()), HandOver::Result::HandedOver);
    // The line is "activate " plus the token and a newline; with no token it is "activate \n".
    QCOMPARE(running.received(), QByteArray("activate ") + token + '\n');
}

void TestHandOver::aCopyThatDoesNotAnswerIsToldWithinASecond_data()
{
    QTest::addColumn<CopyBehaviour>("behaviour");
    QTest::addColumn<HandOver::Result>("result");
    QTest::newRow("copy replies") << CopyBehaviour::Replies << HandOver::Result::HandedOver;
    // A copy that reads the line and closes without a reply still counts as a hand-over. Only a
    // connection held silent, or one never accepted, gives NoAnswer.
    QTest::newRow("older copy reads and closes") << CopyBehaviour::ReadsAndCloses << HandOver::Result::HandedOver;
    QTest::newRow("copy takes the line and stays silent") << CopyBehaviour::StaysSilent << HandOver::Result::NoAnswer;
    QTest::newRow("stopped copy never accepts") << CopyBehaviour::NeverAccepts << HandOver::Result::NoAnswer;
}

void TestHandOver::aCopyThatDoesNotAnswerIsToldWithinASecond()
{
    QFETCH(CopyBehaviour, behaviour);
    QFETCH(HandOver::Result, result);
    TempConfig config;
    makePrivate(config.runtimePath());
    StandInCopy running(HandOver::listen(), behaviour);
    StandardErrorCapture errors;
    QElapsedTimer clock;
    clock.start();

    QCOMPARE(HandOver::toRunningInstance(""), result);
    const qint64 elapsed = clock.elapsed();
    const QByteArray told = errors.text();
    if (result == HandOver::Result::HandedOver) {
        // A hand-over must finish within half of AnswerTimeoutMs, so it cannot have waited out the
        // timeout, and it prints nothing.
        QVERIFY2(elapsed < HandOver::AnswerTimeoutMs / 2, qPrintable(QString::number(elapsed)));
        QCOMPARE(told, QByteArray());
        QCOMPARE(running.received(), QByteArray("activate \n"));
    } else {
        // No answer must take between 90% and 200% of the timeout; a 1000 ms timeout, for
        // instance, allows 900 to 1999 ms. It must also print exactly one line starting with
        // "tokalo: ".
        QVERIFY2(elapsed >= HandOver::AnswerTimeoutMs * 9 / 10 && elapsed < HandOver::AnswerTimeoutMs * 2,
                 qPrintable(QString::number(elapsed)));
        QVERIFY2(told.startsWith("tokalo: ") && told.contains("running Tokalo does not answer") && told.count('\n') == 1
                     && told.endsWith('\n'),
                 told.constData());
    }
}

void TestHandOver::nobodyListeningIsNoHandOver()
{
    TempConfig config;
    makePrivate(config.runtimePath());
    QCOMPARE(HandOver::toRunningInstance(""), HandOver::Result::NoneRunning);
    // A socket file a crash left behind answers no one either.
    QFile stale(QFile::decodeName(HandOver::socketPath().c_str()));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    QCOMPARE(HandOver::toRunningInstance(""), HandOver::Result::NoneRunning);
}

void TestHandOver::bothEndsTakeTheFirstFolderThatServes_data()
{
    QTest::addColumn<FolderState>("runtime");
    QTest::addColumn<FolderState>("temporary");
    QTest::addColumn<FolderState>("cache");
    QTest::addColumn<Chosen>("chosen");
    QTest::addColumn<QByteArrayList>("told");
    const auto fine = FolderState::Private;
    const QByteArrayList quiet;
    // told lists the pieces the single stderr line must contain; quiet rows must print nothing at
    // all.
    const QByteArrayList full{"tokalo.socket to tokalo-9.socket are folders", "listening at"};
    const QByteArrayList lost{"no private folder", "a second start will not find this copy"};
    // The rows show the order runtime, then temporary, then cache. A folder that is unset, another
    // user's, open to group or others, a link, too long for a socket address, or full passes the
    // turn to the next folder.
    QTest::newRow("runtime folder private") << fine << fine << fine << Chosen::Runtime << quiet;
    QTest::newRow("runtime folder unset") << FolderState::Unset << fine << fine << Chosen::Temporary << quiet;
    QTest::newRow("runtime folder another user's")
        << FolderState::OthersOwn << fine << fine << Chosen::Temporary << quiet;
    QTest::newRow("runtime folder group-readable")
        << FolderState::GroupReadable << fine << fine << Chosen::Temporary << quiet;
    QTest::newRow("runtime folder open to others")
        << FolderState::OthersMayEnter << fine << fine << Chosen::Temporary << quiet;
    QTest::newRow("runtime folder a link") << FolderState::Link << fine << fine << Chosen::Temporary << quiet;
    QTest::newRow("runtime path too long") << FolderState::TooLong << fine << fine << Chosen::Temporary << quiet;
    // A full folder is passed over, but the message names the taken socket names and says where
    // the copy listens instead.
    QTest::newRow("runtime names all folders") << FolderState::Full << fine << fine << Chosen::Temporary << full;
    QTest::newRow("unset, temporary another user's")
        << FolderState::Unset << FolderState::OthersOwn << fine << Chosen::Cache << quiet;
    QTest::newRow("unset, temporary a link")
        << FolderState::Unset << FolderState::Link << fine << Chosen::Cache << quiet;
    QTest::newRow("too long, temporary full")
        << FolderState::TooLong << FolderState::Full << fine << Chosen::Cache << full;
    QTest::newRow("another user's, temporary too long")
        << FolderState::OthersOwn << FolderState::TooLong << fine << Chosen::Cache << quiet;
    // The cache folder is still chosen when it is missing, and the check below requires it to
    // exist and be private afterwards.
    QTest::newRow("cache missing") << FolderState::Unset << FolderState::Link << FolderState::Unset << Chosen::Cache
                                   << quiet;
    QTest::newRow("none can be had") << FolderState::Unset << FolderState::Link << FolderState::OthersOwn
                                     << Chosen::None << lost;
    // When all three folders are full, the one line names the taken range in each folder and then
    // adds the no-folder warning.
    QTest::newRow("all full") << FolderState::Full << FolderState::Full << FolderState::Full << Chosen::None
                              << QByteArrayList{"run/tokalo.socket to",
                                                "tokalo-" + QByteArray::number(::getuid()) + "/tokalo.socket to",
                                                "cache/tokalo/tokalo.socket to"}
            + lost;
}

// The starting copy and the running one find the same socket: private, fitting an address, free.
void TestHandOver::bothEndsTakeTheFirstFolderThatServes()
{
    QFETCH(FolderState, runtime);
    QFETCH(FolderState, temporary);
    QFETCH(FolderState, cache);
    QFETCH(Chosen, chosen);
    QFETCH(QByteArrayList, told);
    if (::geteuid() != 0
        && (runtime == FolderState::OthersOwn || temporary == FolderState::OthersOwn
            || cache == FolderState::OthersOwn))
        QSKIP("only root can give a folder to another user");
    TempConfig config;
    const FolderChain chain(runtime, temporary, cache);
    const QString folder = chain.folder(chosen);
    const QString path = QFile::decodeName(HandOver::socketPath().c_str());
    // The folder HandOver reports and the socket path must both match the chosen folder; when no
    // folder serves, both are empty.
    QCOMPARE(QFile::decodeName(HandOver::privateRuntimeFolder().c_str()), folder);
    QCOMPARE(path, folder.isEmpty() ? QString() : folder + QStringLiteral("/tokalo.socket"));
    QVERIFY(folder.isEmpty() || isPrivateFolder(folder));
    // The path and its terminating null must fit in sun_path.
    QVERIFY(QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un::sun_path)));

    // stderr is captured only around listen(), so only what listen() prints is compared.
    StandardErrorCapture errors;
    const int listener = HandOver::listen();
    const QByteArray said = errors.text();
    // listen() returns a negative descriptor exactly when no folder serves.
    QCOMPARE(listener >= 0, chosen != Chosen::None);
    QVERIFY2(told.isEmpty() == said.isEmpty(), said.constData());
    QVERIFY2(said.isEmpty() || (said.startsWith("tokalo: ") && said.count('\n') == 1), said.constData());
    for (const QByteArray &part : told)
        QVERIFY2(said.contains(part), said.constData());
    StandInCopy running(listener, CopyBehaviour::Replies);
    const auto expected = chosen == Chosen::None ? HandOver::Result::NoneRunning : HandOver::Result::HandedOver;
    QCOMPARE(HandOver::toRunningInstance(""), expected);
}

QTEST_MAIN(TestHandOver)
#include "test_HandOver.moc"
