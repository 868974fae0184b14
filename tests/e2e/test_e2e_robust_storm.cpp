#include "e2e/E2eSupport.h"
#include "robustness/SavedSettings.h"

#include <QTest>

using e2e::Tokalo;

namespace {
constexpr int DragMoves = 10'000;
constexpr int SpacePresses = 1'000;
constexpr int Rounds = 10;
constexpr int LineSpacing = 10; // half a cell: every row of bubbles is crossed at least once

// Every drag move of the storm: a back-and-forth path over the whole area, one point a move.
QList<QPoint> serpentine(const QRect &area, int points)
{
    const int lines = area.height() / LineSpacing;
    const int perLine = (points + lines - 1) / lines;
    QList<QPoint> path;
    for (int i = 0; path.size() < points; ++i) {
        const int line = (i / perLine) % lines;
        const int step = i % perLine;
        const int along = area.width() * step / perLine;
        const int x = line % 2 == 0 ? area.left() + along : area.right() - along;
        path.append(QPoint(x, area.top() + line * LineSpacing));
    }
    return path;
}

QStringList moveTo(QPoint p)
{
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
}

// One xdotool command line for the whole storm: rounds of Space presses, each followed by a
// drag with the left button held along the next stretch of the path.
QStringList stormCommands(const QList<QPoint> &path)
{
    QStringList commands;
    const int movesPerRound = int(path.size()) / Rounds;
    for (int round = 0; round < Rounds; ++round) {
        commands << QStringLiteral("key") << QStringLiteral("--delay") << QStringLiteral("0")
                 << QStringList(SpacePresses / Rounds, QStringLiteral("space"));
        const int first = round * movesPerRound;
        commands << moveTo(path.at(first)) << QStringLiteral("mousedown") << QStringLiteral("1");
        for (int i = first + 1; i < first + movesPerRound; ++i)
            commands << moveTo(path.at(i));
        commands << QStringLiteral("mouseup") << QStringLiteral("1");
    }
    return commands;
}
}

class TestRobustStorm : public QObject {
    Q_OBJECT
private slots:
    void everyPopOfAStormIsCountedAndTheWindowStillAnswers();
};

void TestRobustStorm::everyPopOfAStormIsCountedAndTheWindowStillAnswers()
{
    Tokalo tokalo;
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    Tokalo::activate(window);
    // Well below the menu bar and the toolbar, so that every press lands on the sheet.
    const QRect sheet = Tokalo::geometry(window).adjusted(4, 120, -4, -6);
    const QList<QPoint> path = serpentine(sheet, DragMoves);
    QCOMPARE(path.size(), DragMoves);

    QProcess storm;
    storm.start(QStringLiteral("xdotool"), stormCommands(path));
    QVERIFY(storm.waitForFinished(180000));
    QCOMPARE(storm.exitCode(), 0);

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app, 60000));
    QCOMPARE(app->exitCode(), 0);

    const robust::SavedSettings saved = robust::readSaved(tokalo.settingsFile());
    qInfo("%d of %d bubbles popped", saved.popped(), saved.bubbleCount());
    QCOMPARE(robust::incompleteness(saved, saved.rowLengths()), QString());
    QCOMPARE(saved.count(), qint64(saved.popped()));
    // Each Space pops a bubble while any is left; the drags pop more on top of that.
    QVERIFY2(saved.popped() >= qMin(SpacePresses, saved.bubbleCount()), qPrintable(QString::number(saved.popped())));
}

QTEST_GUILESS_MAIN(TestRobustStorm)
#include "test_e2e_robust_storm.moc"
