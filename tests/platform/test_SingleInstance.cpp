#include "TestSupport.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
};

void TestSingleInstance::firstStartListensInThePrivateFolder()
{
    TempConfig config;
    QFile::setPermissions(config.runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SingleInstance first;
    QVERIFY(!first.handOverToRunningInstance());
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
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QVERIFY(window.isMinimized());
    first.setActivationTarget(&window);
    QVERIFY(!first.handOverToRunningInstance());
    QSignalSpy activated(&first, &SingleInstance::activationRequested);

    SingleInstance second;
    QVERIFY(second.handOverToRunningInstance());
    QVERIFY(activated.wait(5000));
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
    if (left.startsWith(QLatin1String("folder")))
        QVERIFY(QDir().mkpath(name));
    if (left.endsWith(QLatin1String("file"))) {
        QFile stale(left == QLatin1String("file") ? name : name + QStringLiteral("/file"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance first;
    QVERIFY(!first.handOverToRunningInstance());
    SingleInstance second;
    QVERIFY(second.handOverToRunningInstance());
}

namespace {
// A client of our own that says what it is given and hangs up, or stays connected and silent.
int connectAndSend(const QByteArray &text, bool hangUp)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(SingleInstance::socketPath());
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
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
    QVERIFY(!first.handOverToRunningInstance());
    QSignalSpy activated(&first, &SingleInstance::activationRequested);

    const int held = connectAndSend(text, hangUp);
    QVERIFY(held >= 0);
    // A real start afterwards is still heard, and is the only one that activates.
    SingleInstance second;
    QVERIFY(second.handOverToRunningInstance());
    QVERIFY(activated.wait(5000));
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
        QVERIFY(!first.handOverToRunningInstance());
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(SingleInstance::socketPath()).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(int(info.st_mode & 0777), 0600);
    }
    QVERIFY(!QFile::exists(SingleInstance::socketPath()));
    SingleInstance next;
    QVERIFY(!next.handOverToRunningInstance());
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

QTEST_MAIN(TestSingleInstance)
#include "test_SingleInstance.moc"
