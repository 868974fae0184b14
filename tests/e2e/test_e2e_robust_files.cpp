#include "e2e/E2eSupport.h"

#include <QDir>
#include <QTest>
#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using e2e::Tokalo;

namespace {
mode_t typeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

enum class Node { NullDevice, Fifo };

// A character device like /dev/null, made in the test's own folder where the test may, so that
// a fault harms only a copy; otherwise the real one, which a user cannot replace.
QString makeNode(Node node, const QString &folder)
{
    const QString path = folder + QStringLiteral("/node");
    const QByteArray name = QFile::encodeName(path);
    if (node == Node::Fifo)
        return ::mkfifo(name.constData(), 0600) == 0 ? path : QString();
    return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? path : QStringLiteral("/dev/null");
}

// A small file system of the test's own, filled to the last byte; unmounted when the object goes.
class FullFolder {
public:
    FullFolder()
    {
        const QByteArray path = QFile::encodeName(m_dir.path());
        if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0)
            return;
        m_mounted = true;
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        if (filler.open(QIODevice::WriteOnly))
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
            }
    }
    ~FullFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool isFull() const
    {
        QFile probe(m_dir.filePath(QStringLiteral("probe")));
        return m_mounted
            && (!probe.open(QIODevice::WriteOnly) || probe.write(QByteArray(4096, 'x')) < 4096 || !probe.flush());
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

}

class TestRobustFiles : public QObject {
    Q_OBJECT
private slots:
    void aSettingsPathThatIsNoRegularFileIsLeftAsItIs_data();
    void aSettingsPathThatIsNoRegularFileIsLeftAsItIs();
    void aFullTemporaryFolderLosesNothing();
};

void TestRobustFiles::aSettingsPathThatIsNoRegularFileIsLeftAsItIs_data()
{
    QTest::addColumn<Node>("node");
    QTest::newRow("a link to a null device") << Node::NullDevice;
    QTest::newRow("a link to a FIFO") << Node::Fifo;
}

// A null device there means "do not save" and must stay a device, even for root; a FIFO must
// neither hold the start nor become a file.
void TestRobustFiles::aSettingsPathThatIsNoRegularFileIsLeftAsItIs()
{
    QFETCH(Node, node);
    Tokalo tokalo;
    QTemporaryDir nodes;
    const QString target = makeNode(node, nodes.path());
    QVERIFY(!target.isEmpty());
    const mode_t type = typeOf(target);
    QVERIFY(QFile::link(target, tokalo.settingsFile()));
    tokalo.keepErrorOutput();
    QProcess *app = tokalo.start();
    QVERIFY(Tokalo::dismissAdvice());
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    ::kill(pid_t(app->processId()), SIGTERM);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(app->exitCode(), 0);
    QCOMPARE(typeOf(target), type);
    QVERIFY(QFileInfo(tokalo.settingsFile()).isSymLink());
    const QList<QByteArray> lines = app->readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("tokalo: ") && lines.first().contains(QFile::encodeName(tokalo.settingsFile())),
             lines.first().constData());
}

// The temporary folder full while the config folder has room: the close saves all the same.
void TestRobustFiles::aFullTemporaryFolderLosesNothing()
{
    constexpr int Pops = 4;
    const FullFolder full;
    if (!full.isFull())
        QSKIP("no file system of our own can be mounted here");
    Tokalo tokalo;
    tokalo.setEnv(QStringLiteral("TMPDIR"), full.path());
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);
    QVERIFY(e2e::popFirstBubbles(origin, Pops));
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(app->exitCode(), 0);
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QString::number(Pops));
}

QTEST_GUILESS_MAIN(TestRobustFiles)
#include "test_e2e_robust_files.moc"
