#include "e2e/E2eSupport.h"
#include "robustness/SavedSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <unistd.h>

using e2e::Tokalo;

namespace {
const QByteArray QuietFile = "[Tokalo%20Tokalo]\nTokaloAdvice=False\nTokaloCount=5\n";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The quiet file with another program's section after it, as large as two pages of a tmpfs.
QByteArray largeQuietFile()
{
    QByteArray bytes = QuietFile + "[Tokalo%20Neighbour]\n";
    for (int key = 0; bytes.size() < 7000; ++key)
        bytes += "Key" + QByteArray::number(key) + '=' + QByteArray(60, 'x') + '\n';
    return bytes;
}

bool command(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The visible windows the process has on the screen.
QStringList windowsOf(QProcess *app)
{
    return e2e::run(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(app->processId())})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}

class TestRobustReadOnly : public QObject {
    Q_OBJECT
private slots:
    void unusableConfigRunsAndEndsNormally_data();
    void unusableConfigRunsAndEndsNormally();
};

void TestRobustReadOnly::unusableConfigRunsAndEndsNormally_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("readable");
    // Root ignores permission bits: the first two block everyone, the last two only other users.
    QTest::newRow("config folder below a regular file") << "below a file" << false;
    QTest::newRow("settings file is a folder") << "file is a folder" << false;
    QTest::newRow("config folder mode 0500") << "folder 0500" << true;
    QTest::newRow("settings file mode 0000") << "file 0000" << false;
    // A 12 KiB filesystem holding a 7 KB file: the new one runs out of room part-way.
    QTest::newRow("settings on a nearly full filesystem") << "nearly full" << true;
}

void TestRobustReadOnly::unusableConfigRunsAndEndsNormally()
{
    QFETCH(QString, layout);
    QFETCH(bool, readable);

    Tokalo tokalo;
    const QString folder = tokalo.configPath();
    const QString file = tokalo.settingsFile();
    const auto unlock = [&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QFileInfo(file).isFile())
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    };
    const auto unlockAtEnd = qScopeGuard(unlock);
    QByteArray before;
    bool mounted = false;
    const auto unmountAtEnd = qScopeGuard([&] {
        if (mounted)
            command(QStringLiteral("umount"), {folder});
    });
    if (layout == QLatin1String("nearly full")) {
        if (::geteuid() != 0)
            QSKIP("mounting a small filesystem needs root");
        mounted = command(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=12k,mode=0700"), QStringLiteral("tmpfs"), folder});
        if (!mounted)
            QSKIP("this machine lets no one mount a filesystem");
        before = largeQuietFile();
        QVERIFY(writeFile(file, before));
    } else if (layout == QLatin1String("below a file")) {
        QVERIFY(writeFile(folder + QStringLiteral("/blocker"), QuietFile));
        tokalo.setEnv(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/blocker/config"));
    } else if (layout == QLatin1String("file is a folder")) {
        QVERIFY(QDir().mkpath(file + QStringLiteral("/kept")));
    } else {
        if (::geteuid() == 0)
            QSKIP("root reads and writes whatever the permission bits say");
        QVERIFY(writeFile(file, QuietFile));
        before = QuietFile;
        if (layout == QLatin1String("folder 0500"))
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        else
            QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
    }

    tokalo.keepErrorOutput();
    QProcess *app = tokalo.start();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    // What could not be read falls back to the defaults, and they greet the user.
    if (!readable)
        QVERIFY(Tokalo::dismissAdvice());
    // No message box: the main window is soon the only one (a search can fail while the
    // advice dialog's window is being destroyed, so it is repeated).
    QVERIFY(e2e::waitFor([&] { return windowsOf(app) == QStringList{window}; }, 10000));
    Tokalo::closeThroughWindowManager(window);
    // The close box is the user's own close: the failed save is told before the program ends.
    QString told;
    QVERIFY(e2e::waitFor(
        [&] {
            const QStringList windows = windowsOf(app);
            for (const QString &id : windows)
                if (id != window)
                    told = id;
            return !told.isEmpty();
        },
        10000));
    Tokalo::activate(told);
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(app->exitCode(), 0);

    const QStringList errors =
        QString::fromLocal8Bit(app->readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(errors.size() == 1, qPrintable(errors.join(QStringLiteral(" | "))));
    QVERIFY2(errors.first().startsWith(QStringLiteral("tokalo: "))
                 && errors.first().contains(QStringLiteral("Vantrel.ini")),
             qPrintable(errors.first()));
    unlock();
    QCOMPARE(robust::bytesOf(file), before);
}

QTEST_GUILESS_MAIN(TestRobustReadOnly)
#include "test_e2e_robust_readonly.moc"
