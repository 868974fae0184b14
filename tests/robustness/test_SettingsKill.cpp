#include "TestSupport.h"
#include "core/BubbleGrid.h"
#include "core/SettingsCodec.h"
#include "core/SettingsStore.h"
#include "robustness/SavedSettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <iterator>
#include <sys/stat.h>

// The store's one write at exit, killed hundreds of times wherever it happens to be: the file
// is always one whole save, never a mix of two and never cut short. This test program is also
// its own victim: started with WriterFlag it saves numbered states one after another until it
// is killed, each counter with its own rows.
namespace {
const char *const WriterFlag = "--save-until-killed";
const QString App = QStringLiteral("Vantrel");
const QString Section = QStringLiteral("Tokalo Tokalo");
constexpr int Kills = 200;
constexpr int WaitMs = 30000;
// A neighbour's section in the same file makes each write long enough to be cut in the middle.
constexpr int NeighbourKeys = 2000;

struct Snapshot {
    AppState state;
    BubbleGrid grid;
};

// Save number n: the counter n, and every other row popped, starting from the first or the
// second row by n.
Snapshot snapshot(qint64 number)
{
    Snapshot s;
    s.grid.sizeGrid(1024, 740, 38, 32, 20);
    for (int row = int(number % 2); row < s.grid.rowCount(); row += 2) {
        for (int column = 0; column < s.grid.rowLength(row); ++column)
            s.grid.pop({column, row});
    }
    s.state.tokaloCount = number;
    return s;
}

bool save(const Snapshot &s)
{
    return SettingsStore(App, Section)
               .save(s.state, SettingsStore::Placement{0, 0, 15360, 11100}, SavedWindowState::Normal, s.grid)
        == SettingsStore::Outcome::Saved;
}

// The writer's side: says when it starts and after each save.
int saveUntilKilled(int argc, char **argv, qint64 first)
{
    QCoreApplication app(argc, argv);
    std::puts("saving");
    std::fflush(stdout);
    for (qint64 number = first;; ++number) {
        save(snapshot(number));
        std::puts("saved");
        std::fflush(stdout);
    }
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

// The number of the save the file holds, whole, or -1 with the reason in `problem`.
qint64 wholeSave(const QString &file, QString &problem)
{
    const robust::SavedSettings saved = robust::readSaved(file);
    const Snapshot expected = snapshot(saved.count());
    QList<int> lengths;
    for (int row = 0; row < expected.grid.rowCount(); ++row)
        lengths.append(expected.grid.rowLength(row));
    problem = robust::incompleteness(saved, lengths);
    if (problem.isEmpty())
        problem = neighbourProblem(file);
    if (!problem.isEmpty())
        return -1;
    for (int row = 0; row < expected.grid.rowCount(); ++row) {
        if (saved.rows.at(row) != SettingsCodec::fromRow(expected.grid.row(row))) {
            problem = QStringLiteral("row %1 is not the one saved with the counter %2")
                          .arg(SettingsCodec::rowKey(row))
                          .arg(saved.count());
            return -1;
        }
    }
    return saved.count();
}

// Where a kill lands, each told by what the writer shows of itself rather than by a delay:
// as it starts, while it holds the settings lock, and once its first save has returned.
enum class KillPoint { Start, LockHeld, FirstSaveDone };
constexpr KillPoint KillPoints[] = {KillPoint::Start, KillPoint::LockHeld, KillPoint::FirstSaveDone};

bool reached(QProcess &writer, KillPoint point, const QString &file)
{
    switch (point) {
    case KillPoint::Start:
        return true;
    case KillPoint::LockHeld:
        return robust::pollUntil([&] { return robust::lockSignedBy(file, writer.processId()); });
    case KillPoint::FirstSaveDone:
        while (!writer.canReadLine()) {
            if (!writer.waitForReadyRead(WaitMs))
                return false;
        }
        return writer.readLine().trimmed() == "saved";
    }
    return false;
}
}

// Starts a writer whose saves are numbered from `first`, and waits until it is at work.
bool startWriter(QProcess &writer, qint64 first)
{
    writer.start(QCoreApplication::applicationFilePath(), {QLatin1String(WriterFlag), QString::number(first)});
    return writer.waitForReadyRead(WaitMs) && writer.readLine().trimmed() == "saving";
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
    QVERIFY(save(snapshot(1)));
    addNeighbour(file);
    QString problem;
    qint64 previous = wholeSave(file, problem);
    QVERIFY2(previous == 1, qPrintable(problem));

    int newer = 0;
    for (int kill = 1; kill <= Kills; ++kill) {
        const KillPoint point = KillPoints[kill % std::size(KillPoints)];
        const qint64 first = previous + 1;
        const QByteArray where = QStringLiteral("kill %1 at point %2: ").arg(kill).arg(int(point)).toUtf8();
        QProcess writer;
        QVERIFY2(startWriter(writer, first), where.constData());
        QVERIFY2(reached(writer, point, file), where.constData());
        writer.kill();
        QVERIFY2(writer.waitForFinished(WaitMs), where.constData());

        const qint64 which = wholeSave(file, problem);
        QVERIFY2(which >= 0, (where + problem.toUtf8()).constData());
        // The writer only ever writes newer saves, and once one has returned it is on disk.
        QVERIFY2(which == previous || which >= first, (where + QByteArray::number(which)).constData());
        if (point == KillPoint::FirstSaveDone)
            QVERIFY2(which >= first, (where + QByteArray::number(which)).constData());
        newer += which != previous ? 1 : 0;
        previous = which;
    }
    qInfo("%d of %d kills left a newer save than the one before", newer, Kills);
}

// A writer killed between creating its lock file and writing its name into it leaves an empty
// lock, and one killed while removing such a lock leaves an empty removal marker beside it; the
// next save must not wait for either to grow old. The test keeps them young while the save runs,
// so a save that waited for their age would never end.
void TestSettingsKill::aLockLeftUnsignedDoesNotStallTheSave_data()
{
    QTest::addColumn<QStringList>("leftovers");
    QTest::newRow("empty lock") << QStringList{QStringLiteral(".lock")};
    QTest::newRow("empty lock and marker") << QStringList{QStringLiteral(".lock"), QStringLiteral(".lock.rmlock")};
    QTest::newRow("marker of a marker") << QStringList{QStringLiteral(".lock"), QStringLiteral(".lock.rmlock"),
                                                       QStringLiteral(".lock.rmlock.rmlock")};
    QTest::newRow("marker alone") << QStringList{QStringLiteral(".lock.rmlock")};
}

void TestSettingsKill::aLockLeftUnsignedDoesNotStallTheSave()
{
    QFETCH(QStringList, leftovers);
    TempConfig config;
    const QString file = SettingsStore::filePath(App);
    QVERIFY(save(snapshot(1)));
    for (const QString &suffix : leftovers) {
        QFile leftover(file + suffix);
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }

    auto saving = std::async(std::launch::async, [] { return save(snapshot(2)); });
    const QDeadlineTimer deadline(WaitMs);
    while (saving.wait_for(std::chrono::seconds(1)) == std::future_status::timeout) {
        QVERIFY2(!deadline.hasExpired(), "the save is still waiting for the leftovers");
        // Touching never creates: a leftover already cleared stays cleared.
        for (const QString &suffix : leftovers)
            ::utimensat(AT_FDCWD, QFile::encodeName(file + suffix).constData(), nullptr, 0);
    }
    QVERIFY(saving.get());
    QCOMPARE(robust::readSaved(file).count(), 2);
    for (const QString &suffix : leftovers)
        QVERIFY2(!QFile::exists(file + suffix), qPrintable(suffix));
}

// Clearing abandoned locks must never take the lock of a writer that is still at work.
void TestSettingsKill::aLiveWritersLockIsWaitedFor()
{
    TempConfig config;
    const QString file = SettingsStore::filePath(App);
    QVERIFY(save(snapshot(1)));
    QLockFile live(file + QStringLiteral(".lock"));
    QVERIFY(live.lock());

    auto saving = std::async(std::launch::async, [] { return save(snapshot(2)); });
    // QSettings serialises its users in one process: nothing may read the file meanwhile.
    QCOMPARE(saving.wait_for(std::chrono::seconds(1)), std::future_status::timeout);
    live.unlock();
    QVERIFY(saving.get());
    QCOMPARE(robust::readSaved(file).count(), 2);
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], WriterFlag) == 0)
        return saveUntilKilled(argc, argv, std::atoll(argv[2]));
    QCoreApplication app(argc, argv);
    TestSettingsKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_SettingsKill.moc"
