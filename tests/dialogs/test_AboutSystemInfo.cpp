/*
 * Checks SystemInfoFinder, which walks a list of program names in order through a lookup function
 * and returns the first non-empty path it gets back. Injected fake lookups record each name asked,
 * so the tests see both the answer and that the walk stops at the first hit. One last test uses
 * the default lookup against a PATH holding a single temporary directory.
 */
#include "dialogs/SystemInfoFinder.h"

#include <QtTest>

// The system-information tool the about box offers: the first known program found.
class TestAboutSystemInfo : public QObject {
    Q_OBJECT

private:
    // A lookup that finds exactly the given programs, in /fake/bin, and logs what it was asked.
    static SystemInfoFinder::Lookup fakePath(const QStringList &installed, QStringList *asked)
    {
        // installed is captured by value and asked by pointer, so the caller's list must outlive
        // every use of the lookup.
        return [installed, asked](const QString &program) {
            asked->append(program);
            // An empty QString stands for "not found", which the finder must skip.
            return installed.contains(program) ? QStringLiteral("/fake/bin/") + program : QString();
        };
    }

private slots:
    void takesTheFirstProgramFound_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("lookups");

        // lookups is how many names the finder should have asked: 1 for the first entry, 2 when
        // the second is the first installed, and 7 when the seventh or none is installed, so the
        // rows assume seven known programs.
        QTest::newRow("first of the list") << QStringList{"hardinfo", "lxtask"} << "/fake/bin/hardinfo" << 1;
        QTest::newRow("earlier wins over later")
            << QStringList{"xfce4-taskmanager", "kinfocenter"} << "/fake/bin/kinfocenter" << 2;
        QTest::newRow("last of the list") << QStringList{"lxtask"} << "/fake/bin/lxtask" << 7;
        QTest::newRow("none") << QStringList{"top"} << "" << 7;
        QTest::newRow("nothing installed") << QStringList{} << "" << 7;
    }

    void takesTheFirstProgramFound()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, expected);
        QFETCH(int, lookups);

        QStringList asked;
        const SystemInfoFinder finder(SystemInfoFinder::knownPrograms(), fakePath(installed, &asked));
        QCOMPARE(finder.findSystemInfo(), expected);
        // asked must be exactly the leading lookups entries, in order, so any extra call after a
        // hit fails too.
        QCOMPARE(asked, SystemInfoFinder::knownPrograms().mid(0, lookups));
    }

    void knownProgramsPutTheProfilersFirst()
    {
        QStringList programs = SystemInfoFinder::knownPrograms();
        QCOMPARE(programs.first(), QStringLiteral("hardinfo"));
        QVERIFY(programs.indexOf(QStringLiteral("kinfocenter"))
                < programs.indexOf(QStringLiteral("gnome-system-monitor")));
        // removeDuplicates returns the count removed; names must also be bare, with no slash or
        // space, to be searched for on PATH.
        QCOMPARE(programs.removeDuplicates(), 0);
        for (const QString &program : programs)
            QVERIFY2(!program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char(' ')), qPrintable(program));
    }

    void emptyListFindsNothing()
    {
        QStringList asked;
        // With no candidates the lookup is never called.
        QCOMPARE(SystemInfoFinder({}, fakePath({"hardinfo"}, &asked)).findSystemInfo(), QString());
        QVERIFY(asked.isEmpty());
    }

    void pathLookupGivesAnAbsoluteExecutable()
    {
        QTemporaryDir dir;
        const QString tool = dir.filePath(QStringLiteral("fake-sysinfo"));
        QFile file(tool);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // Permissions are set after close, and the execute bit lets the default lookup treat the
        // file as a program.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", dir.path().toUtf8());
        const QString found =
            SystemInfoFinder({QStringLiteral("no-such-tool"), QStringLiteral("fake-sysinfo")}).findSystemInfo();
        // PATH is put back before the compare, since a failing QCOMPARE returns at once.
        qputenv("PATH", oldPath);
        QCOMPARE(found, tool);
    }
};

QTEST_APPLESS_MAIN(TestAboutSystemInfo)
#include "test_AboutSystemInfo.moc"
