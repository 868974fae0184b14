#include "e2e/E2eSupport.h"
#include "robustness/SavedSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <chrono>
#include <csignal>
#include <thread>

using e2e::Tokalo;

namespace {
constexpr int Runs = 40;
constexpr int MaxPresses = 5;
// Another program of the same maker keeps its own large section in the same file; rewriting
// it makes the write long enough for many kills to land in the middle of it.
const QString NeighbourGroup = QStringLiteral("Tokalo Neighbour");
constexpr int NeighbourKeys = 2000;

// TOKALO_ROBUST_SEED replays another sequence of presses and kill delays.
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
// over; a temporary copy QSaveFile had not yet renamed is never read.
QStringList strayFiles(const QString &folder)
{
    static const QRegularExpression harmless(
        QStringLiteral("^Vantrel\\.ini(\\.lock(\\.rmlock)*|\\.[A-Za-z0-9]{6})?$"));
    QStringList strays;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!harmless.match(name).hasMatch())
            strays.append(name);
    }
    return strays;
}

// How long the close sequence takes here from SIGTERM until the new file has replaced the old
// one (a new inode), so that the kills can be spread over the whole of it on any machine.
std::chrono::microseconds timeToReplace(QProcess *app, const QString &file)
{
    const ino_t old = robust::inodeOf(file);
    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(app->processId()), SIGTERM);
    while (robust::inodeOf(file) == old && !clock.hasExpired(10000))
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    return std::chrono::microseconds(clock.nsecsElapsed() / 1000);
}

// SIGTERM starts the close sequence; SIGKILL after the delay cuts it wherever it has got to.
// The process stays a zombie until QProcess reaps it, so the second signal cannot hit another.
void killDuringClose(QProcess *app, std::chrono::microseconds delay)
{
    const pid_t pid = pid_t(app->processId());
    ::kill(pid, SIGTERM);
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
}
}

class TestRobustKill : public QObject {
    Q_OBJECT
private slots:
    void killsAroundTheCloseLeaveTheOldOrTheNewFile();

private:
    bool saveOnce(Tokalo &tokalo);
    std::chrono::microseconds calibrate(Tokalo &tokalo);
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

// One whole close by SIGTERM, timed; its file must be a complete save like any other.
std::chrono::microseconds TestRobustKill::calibrate(Tokalo &tokalo)
{
    const QString file = tokalo.settingsFile();
    const robust::SavedSettings before = robust::readSaved(file);
    QProcess *app = tokalo.start();
    if (Tokalo::waitForMainWindow().isEmpty())
        return {};
    const std::chrono::microseconds replaced = timeToReplace(app, file);
    if (!Tokalo::waitForExit(app) || !newFileProblem(before, robust::readSaved(file), file, 0).isEmpty())
        return {};
    return replaced;
}

void TestRobustKill::killsAroundTheCloseLeaveTheOldOrTheNewFile()
{
    Tokalo tokalo;
    const QString file = tokalo.settingsFile();
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/TokaloAdvice"), QStringLiteral("False"));
    QVERIFY(saveOnce(tokalo));
    addNeighbour(file);
    const std::chrono::microseconds replaced = calibrate(tokalo);
    QVERIFY(replaced.count() > 0);
    // Twice as long as the close takes to replace the file: about half the kills come too late.
    const int maxDelayUs = int(replaced.count() * 2);

    QRandomGenerator random(seed());
    int keptOld = 0;
    int wroteNew = 0;
    for (int run = 1; run <= Runs; ++run) {
        const QByteArray old = robust::bytesOf(file);
        const robust::SavedSettings before = robust::readSaved(file);
        const int presses = random.bounded(1, MaxPresses + 1);
        const std::chrono::microseconds delay(random.bounded(maxDelayUs + 1));
        const QString where = QStringLiteral("run %1 of seed %2 (%3 presses, SIGKILL %4 us after SIGTERM): ")
                                  .arg(run).arg(seed()).arg(presses).arg(delay.count());
        const auto at = [&where](const QString &what) { return (where + what).toUtf8(); };

        QProcess *app = tokalo.start();
        const QString window = Tokalo::waitForMainWindow();
        QVERIFY2(!window.isEmpty(), at(QStringLiteral("no main window")).constData());
        Tokalo::activate(window);
        e2e::xdotool(QStringList{QStringLiteral("key")} + QStringList(presses, QStringLiteral("space")));
        killDuringClose(app, delay);
        QVERIFY2(app->waitForFinished(30000), at(QStringLiteral("the process did not end")).constData());

        if (robust::bytesOf(file) == old) {
            ++keptOld;
        } else {
            const QString problem = newFileProblem(before, robust::readSaved(file), file, presses);
            QVERIFY2(problem.isEmpty(), at(problem).constData());
            ++wroteNew;
        }
        const QStringList strays = strayFiles(tokalo.configPath());
        QVERIFY2(strays.isEmpty(), at(strays.join(QLatin1Char(' '))).constData());
    }
    qInfo("seed %u, kills up to %d us after SIGTERM: %d runs kept the old file, %d left a new one", seed(),
          maxDelayUs, keptOld, wroteNew);
    QVERIFY(keptOld > 0);
    QVERIFY(wroteNew > 0);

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
