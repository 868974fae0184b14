#include "TestSupport.h"
#include "core/SettingsStore.h"
#include "robustness/SavedSettings.h"
#include "core/BubbleGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

// The store's one write at exit, killed hundreds of times wherever it happens to be: the file
// is always one whole save, never a mix of two and never cut short. This test program is also
// its own victim: started with WriterFlag it saves two states in turn until it is killed.
namespace {
const char *const WriterFlag = "--save-until-killed";
const QString App = QStringLiteral("Vantrel");
const QString Section = QStringLiteral("Tokalo Tokalo");
constexpr int Kills = 200;
constexpr int QuickSaveMs = 5000;
// A neighbour's section in the same file makes each write long enough to be cut in the middle.
constexpr int NeighbourKeys = 2000;

struct Snapshot {
    AppState state;
    BubbleGrid grid;
};

// The two saves the writer alternates, told apart by their counters and their sizes.
Snapshot snapshot(int which)
{
    Snapshot s;
    s.grid.SizeGrid(1024, 740, 38, 32, 20);
    for (int row = 1 + which; row <= s.grid.rowCount(); row += 2) {
        for (int column = 1; column <= s.grid.rowLength(row); ++column)
            s.grid.pop(column, row);
    }
    s.state.TokaloCount = which == 0 ? 7 : 123'456'789;
    return s;
}

bool save(const Snapshot &s)
{
    return SettingsStore(App, Section).Save(s.state, SettingsStore::Placement{0, 0, 15360, 11100}, 0, s.grid);
}

// The writer's side: starts with the save that is not on disk, so that its first one shows.
int saveUntilKilled(int argc, char **argv, int first)
{
    QCoreApplication app(argc, argv);
    const Snapshot snapshots[] = {snapshot(0), snapshot(1)};
    std::puts("saving");
    std::fflush(stdout);
    for (int i = first;; ++i)
        save(snapshots[i % 2]);
}

void addNeighbour(const QString &file)
{
    QSettings s(file, QSettings::IniFormat);
    for (int k = 0; k < NeighbourKeys; ++k)
        s.setValue(QStringLiteral("Tokalo Neighbour/Key%1").arg(k), QString(200, QLatin1Char('n')));
}

QString neighbourProblem(const QString &file)
{
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Tokalo Neighbour"));
    const QStringList keys = s.childKeys();
    if (keys.size() != NeighbourKeys)
        return QStringLiteral("the neighbour section has %1 keys").arg(keys.size());
    for (const QString &key : keys) {
        if (s.value(key).toString() != QString(200, QLatin1Char('n')))
            return QStringLiteral("the neighbour's ") + key + QStringLiteral(" changed");
    }
    return {};
}

// Which of the two saves the file holds, whole: 0 or 1, or -1 with the reason in `problem`.
int wholeSave(const QString &file, const Snapshot (&snapshots)[2], QString &problem)
{
    const robust::SavedSettings saved = robust::readSaved(file);
    QList<int> lengths;
    for (int row = 1; row <= snapshots[0].grid.rowCount(); ++row)
        lengths.append(snapshots[0].grid.rowLength(row));
    problem = robust::incompleteness(saved, lengths);
    if (problem.isEmpty())
        problem = neighbourProblem(file);
    if (!problem.isEmpty())
        return -1;
    for (int which : {0, 1}) {
        const Snapshot &s = snapshots[which];
        bool sameRows = true;
        for (int row = 1; row <= s.grid.rowCount(); ++row)
            sameRows = sameRows && saved.rows.at(row - 1) == s.grid.row(row);
        if (saved.count() == s.state.TokaloCount && sameRows)
            return which;
    }
    problem = QStringLiteral("the rows of one save with the counter %1").arg(saved.count());
    return -1;
}
}

// Starts a writer whose first save is the one not on disk, and waits until it is at work.
bool startWriter(QProcess &writer, int onDisk)
{
    writer.start(QCoreApplication::applicationFilePath(), {QLatin1String(WriterFlag), QString::number(1 - onDisk)});
    return writer.waitForReadyRead(30000);
}

// How long a writer takes here from its start to its first whole save (sanitizers slow it
// many times over), so that the kills can be spread over its writes on any build.
std::chrono::microseconds timeToFirstSave(const QString &file, int onDisk)
{
    const ino_t old = robust::inodeOf(file);
    QProcess writer;
    if (!startWriter(writer, onDisk))
        return {};
    QElapsedTimer clock;
    clock.start();
    while (robust::inodeOf(file) == old && !clock.hasExpired(10000))
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    const std::chrono::microseconds taken(clock.nsecsElapsed() / 1000);
    writer.kill();
    writer.waitForFinished(30000);
    return taken;
}

class TestSettingsKill : public QObject {
    Q_OBJECT
private slots:
    void killedWritesLeaveOneWholeSave();
    void aLockLeftUnsignedDoesNotStallTheSave_data();
    void aLockLeftUnsignedDoesNotStallTheSave();
    void aLiveWritersLockIsWaitedFor();
};

void TestSettingsKill::killedWritesLeaveOneWholeSave()
{
    TempConfig config;
    const QString file = SettingsStore::filePath(App);
    const Snapshot snapshots[] = {snapshot(0), snapshot(1)};
    QVERIFY(save(snapshots[0]));
    addNeighbour(file);

    const std::chrono::microseconds firstSave = timeToFirstSave(file, 0);
    QVERIFY(firstSave.count() > 0);
    // Up to twice the time of a first save: kills land before, inside and after the writes.
    const int maxDelayUs = int(firstSave.count() * 2);
    QString problem;
    int previous = wholeSave(file, snapshots, problem);
    QVERIFY2(previous >= 0, qPrintable(problem));

    QRandomGenerator random(20240612u);
    int changes = 0;
    for (int kill = 1; kill <= Kills; ++kill) {
        const int delayUs = random.bounded(maxDelayUs + 1);
        const QByteArray where = QStringLiteral("kill %1, %2 us into the writes: ").arg(kill).arg(delayUs).toUtf8();
        QProcess writer;
        QVERIFY2(startWriter(writer, previous), where.constData());
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        writer.kill();
        QVERIFY2(writer.waitForFinished(30000), where.constData());

        const int which = wholeSave(file, snapshots, problem);
        QVERIFY2(which >= 0, (where + problem.toUtf8()).constData());
        changes += which != previous ? 1 : 0;
        previous = which;
    }
    qInfo("kills up to %d us into the writes: %d of %d left the other save than the one before", maxDelayUs,
          changes, Kills);
    QVERIFY(changes > 0);
}

// A writer killed between creating its lock file and writing its name into it leaves an empty
// lock, and one killed while removing such a lock leaves an empty removal marker beside it; the
// next save must not wait for either to grow old.
void TestSettingsKill::aLockLeftUnsignedDoesNotStallTheSave_data()
{
    QTest::addColumn<QStringList>("leftovers");
    QTest::newRow("empty lock") << QStringList{QStringLiteral(".lock")};
    QTest::newRow("empty lock and marker")
        << QStringList{QStringLiteral(".lock"), QStringLiteral(".lock.rmlock")};
    QTest::newRow("marker of a marker")
        << QStringList{QStringLiteral(".lock"), QStringLiteral(".lock.rmlock"), QStringLiteral(".lock.rmlock.rmlock")};
    QTest::newRow("marker alone") << QStringList{QStringLiteral(".lock.rmlock")};
}

void TestSettingsKill::aLockLeftUnsignedDoesNotStallTheSave()
{
    QFETCH(QStringList, leftovers);
    TempConfig config;
    const QString file = SettingsStore::filePath(App);
    QVERIFY(save(snapshot(0)));
    for (const QString &suffix : leftovers) {
        QFile leftover(file + suffix);
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }

    QElapsedTimer clock;
    clock.start();
    QVERIFY(save(snapshot(1)));
    QVERIFY2(clock.elapsed() < QuickSaveMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(robust::readSaved(file).count(), snapshot(1).state.TokaloCount);
    for (const QString &suffix : leftovers)
        QVERIFY2(!QFile::exists(file + suffix), qPrintable(suffix));
}

// Clearing abandoned locks must never take the lock of a writer that is still at work.
void TestSettingsKill::aLiveWritersLockIsWaitedFor()
{
    TempConfig config;
    const QString file = SettingsStore::filePath(App);
    QVERIFY(save(snapshot(0)));
    QLockFile live(file + QStringLiteral(".lock"));
    QVERIFY(live.lock());

    auto saving = std::async(std::launch::async, [] { return save(snapshot(1)); });
    // QSettings serialises its users in one process: nothing may read the file meanwhile.
    QCOMPARE(saving.wait_for(std::chrono::seconds(1)), std::future_status::timeout);
    live.unlock();
    QVERIFY(saving.get());
    QCOMPARE(robust::readSaved(file).count(), snapshot(1).state.TokaloCount);
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], WriterFlag) == 0)
        return saveUntilKilled(argc, argv, std::atoi(argv[2]));
    QCoreApplication app(argc, argv);
    TestSettingsKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_SettingsKill.moc"
