#include "e2e/E2eSupport.h"
#include "robustness/SavedSettings.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <iterator>

using e2e::Tokalo;

namespace {
constexpr int Runs = 40;
constexpr int MaxPresses = 5;
// Another program of the same maker keeps its own large section in the same file; rewriting
// it makes the write long enough for many kills to land in the middle of it.
const QString NeighbourGroup = QStringLiteral("Tokalo Neighbour");
constexpr int NeighbourKeys = 2000;

// TOKALO_ROBUST_SEED replays another sequence of presses.
quint32 seed()
{
    bool ok = false;
    const quint32 chosen = qEnvironmentVariable("TOKALO_ROBUST_SEED").toUInt(&ok);
    return ok ? chosen : 20240611u;
}

QString neighbourValue(int key)
{
    return QStringLiteral("n%1").arg(key).leftJustified(200, QLatin1Char('x'));
}

void addNeighbour(const QString &file)
{
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(NeighbourGroup);
    for (int k = 0; k < NeighbourKeys; ++k)
        s.setValue(QStringLiteral("Key%1").arg(k, 5, 10, QLatin1Char('0')), neighbourValue(k));
}

QString neighbourProblem(const QString &file)
{
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(NeighbourGroup);
    if (s.childKeys().size() != NeighbourKeys)
        return QStringLiteral("the neighbour section has %1 keys").arg(s.childKeys().size());
    for (int k = 0; k < NeighbourKeys; ++k) {
        if (s.value(QStringLiteral("Key%1").arg(k, 5, 10, QLatin1Char('0'))).toString() != neighbourValue(k))
            return QStringLiteral("the neighbour's key %1 changed").arg(k);
    }
    return {};
}

// What keeps `after` from being the complete save of a run that started from `before` and
// pressed Space at most `presses` times; empty when it is one.
QString newFileProblem(const robust::SavedSettings &before, const robust::SavedSettings &after, const QString &file,
                       int presses)
{
    const QList<int> lengths = before.rowLengths();
    if (const QString problem = robust::incompleteness(after, lengths); !problem.isEmpty())
        return problem;
    for (int i = 0; i < lengths.size(); ++i) {
        for (int j = 0; j < lengths.at(i); ++j) {
            if (before.rows.at(i).at(j) == QLatin1Char('1') && after.rows.at(i).at(j) != QLatin1Char('1'))
                return QStringLiteral("bubble %1 of row %2 came back").arg(j + 1).arg(i + 1);
        }
    }
    const int pops = after.popped() - before.popped();
    if (pops > presses)
        return QStringLiteral("%1 pops from %2 presses").arg(pops).arg(presses);
    if (after.count() != before.count() + pops)
        return QStringLiteral("TokaloCount %1 after %2 with %3 pops").arg(after.count()).arg(before.count()).arg(pops);
    for (const char *key : {"Sound", "Color", "Size", "Finger", "Language", "TokaloAdvice"}) {
        if (after.option(QLatin1String(key)) != before.option(QLatin1String(key)))
            return QLatin1String(key) + QStringLiteral(" changed");
    }
    return neighbourProblem(file);
}

// Anything in the config folder the next start could trip over. The lock of a killed writer,
// and the markers of ones killed while clearing such a lock, name a dead process and are taken
// over; a copy a killed save had not yet renamed is never read, and the next save clears it.
QStringList strayFiles(const QString &folder)
{
    static const QRegularExpression harmless(
        QStringLiteral("^Vantrel\\.ini(\\.lock(\\.rmlock)*|\\.saving-[A-Za-z0-9]{6})?$"));
    QStringList strays;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!harmless.match(name).hasMatch())
            strays.append(name);
    }
    return strays;
}

// Where SIGKILL lands, each told by what the program shows of itself rather than by a delay:
// while it runs with no close asked for, at once after SIGTERM has asked for it, while the close
// holds the settings lock, and once the new file is in place.
enum class KillPoint { Running, CloseAsked, LockHeld, FileReplaced };
constexpr KillPoint KillPoints[] = {KillPoint::Running, KillPoint::CloseAsked, KillPoint::LockHeld,
                                    KillPoint::FileReplaced};

// SIGTERM starts the close sequence; SIGKILL cuts it at the point, or at a later one that came
// first. The process stays a zombie until QProcess reaps it, so SIGKILL cannot hit another.
bool killAt(QProcess *app, KillPoint point, const QString &file)
{
    const pid_t pid = pid_t(app->processId());
    const ino_t old = robust::inodeOf(file);
    if (point != KillPoint::Running)
        ::kill(pid, SIGTERM);
    const auto replaced = [&] { return robust::inodeOf(file) != old; };
    bool reached = true;
    if (point == KillPoint::LockHeld)
        reached = robust::pollUntil([&] { return robust::lockSignedBy(file, pid) || replaced(); });
    else if (point == KillPoint::FileReplaced)
        reached = robust::pollUntil(replaced);
    ::kill(pid, SIGKILL);
    return reached;
}
}

class TestRobustKill : public QObject {
    Q_OBJECT
private slots:
    void killsAroundTheCloseLeaveTheOldOrTheNewFile();

private:
    bool saveOnce(Tokalo &tokalo);
};

bool TestRobustKill::saveOnce(Tokalo &tokalo)
{
    QProcess *app = tokalo.start();
    const QString window = Tokalo::waitForMainWindow();
    if (window.isEmpty())
        return false;
    Tokalo::closeThroughWindowManager(window);
    // Locks and markers left by the killed writers are cleared, not waited out.
    return Tokalo::waitForExit(app) && app->exitCode() == 0;
}

void TestRobustKill::killsAroundTheCloseLeaveTheOldOrTheNewFile()
{
    Tokalo tokalo;
    const QString file = tokalo.settingsFile();
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/TokaloAdvice"), QStringLiteral("False"));
    QVERIFY(saveOnce(tokalo));
    addNeighbour(file);

    QRandomGenerator random(seed());
    for (int run = 1; run <= Runs; ++run) {
        const KillPoint point = KillPoints[run % std::size(KillPoints)];
        const QByteArray old = robust::bytesOf(file);
        const robust::SavedSettings before = robust::readSaved(file);
        const int presses = random.bounded(1, MaxPresses + 1);
        const QString where = QStringLiteral("run %1 of seed %2 (%3 presses, SIGKILL at point %4): ")
                                  .arg(run)
                                  .arg(seed())
                                  .arg(presses)
                                  .arg(int(point));
        const auto at = [&where](const QString &what) { return (where + what).toUtf8(); };

        QProcess *app = tokalo.start();
        const QString window = Tokalo::waitForMainWindow();
        QVERIFY2(!window.isEmpty(), at(QStringLiteral("no main window")).constData());
        Tokalo::activate(window);
        e2e::xdotool(QStringList{QStringLiteral("key")} + QStringList(presses, QStringLiteral("space")));
        QVERIFY2(killAt(app, point, file), at(QStringLiteral("the close never got there")).constData());
        QVERIFY2(app->waitForFinished(30000), at(QStringLiteral("the process did not end")).constData());

        const bool keptOld = robust::bytesOf(file) == old;
        if (point == KillPoint::Running)
            QVERIFY2(keptOld, at(QStringLiteral("the file changed without a close")).constData());
        // Once the new file is in place it must be whole, even where its text is the old one's.
        if (!keptOld || point == KillPoint::FileReplaced) {
            const QString problem = newFileProblem(before, robust::readSaved(file), file, presses);
            QVERIFY2(problem.isEmpty(), at(problem).constData());
        }
        const QStringList strays = strayFiles(tokalo.configPath());
        QVERIFY2(strays.isEmpty(), at(strays.join(QLatin1Char(' '))).constData());
    }

    // After all the kills an ordinary run still saves, whatever lock a killed writer left.
    const robust::SavedSettings last = robust::readSaved(file);
    QVERIFY(last.count() > 0);
    QVERIFY(saveOnce(tokalo));
    const robust::SavedSettings closing = robust::readSaved(file);
    QCOMPARE(robust::incompleteness(closing, last.rowLengths()), QString());
    QCOMPARE(closing.rows, last.rows);
    QCOMPARE(closing.count(), last.count());
    QVERIFY(!QFile::exists(file + QStringLiteral(".lock")));
}

QTEST_GUILESS_MAIN(TestRobustKill)
#include "test_e2e_robust_kill.moc"
