#include "TaskLimit.h"
#include "e2e/E2eSupport.h"

#include <QTest>

using e2e::Tokalo;

class TestRobustTasks : public QObject {
    Q_OBJECT
private slots:
    void freshSheetAtTheTaskLimitKeepsThePops();
};

// A session held at its task limit, as systemd's TasksMax does, can make no thread: a fresh
// sheet is still drawn, and the pops before it are saved at the close.
void TestRobustTasks::freshSheetAtTheTaskLimitKeepsThePops()
{
    constexpr int Pops = 5;
    Tokalo tokalo;
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);
    const std::optional<QImage> whole = e2e::popFirstBubbles(origin, Pops);
    QVERIFY(whole);
    const QRect last = e2e::firstRowBubble(origin, Pops - 1);

    TaskLimit limit(app->processId());
    if (!limit.isHeld())
        QSKIP(qPrintable(limit.reason()));
    const int refused = limit.refusals();
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")});
    bool fresh = false;
    QVERIFY(e2e::waitFor([&] { return (fresh = e2e::screenshot().copy(last) == *whole) || app->waitForFinished(0); }));
    QVERIFY2(app->state() == QProcess::Running,
             qPrintable(QStringLiteral("ended at its task limit, code %1").arg(app->exitCode())));
    QVERIFY(fresh);
    QVERIFY(limit.refusals() > refused);

    limit.release();
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(app->exitCode(), 0);
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QString::number(Pops));
}

QTEST_GUILESS_MAIN(TestRobustTasks)
#include "test_e2e_robust_tasks.moc"
