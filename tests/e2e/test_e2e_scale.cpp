#include "e2e/E2eSupport.h"

#include <QFile>
#include <QTest>

using e2e::Tokalo;

namespace {
// Resident memory in kB, from /proc/<pid>/status; -1 once the process is gone.
qint64 residentKb(const QProcess *process)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process->processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
}

class TestScale : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowShowsWithinTheScreen_data();
    void theMainWindowShowsWithinTheScreen();
};

void TestScale::theMainWindowShowsWithinTheScreen_data()
{
    QTest::addColumn<QString>("factor");
    // Qt places a window by whole logical pixels: a frame edge of a device pixel or two rounds
    // to none, so the frame may pass the screen's edge by less than one logical pixel.
    QTest::addColumn<int>("slack");
    QTest::newRow("seven: the toolbar is wider than the screen") << "7" << 6;
    QTest::newRow("the largest") << "16" << 15;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("a twentieth") << "0.05" << 0;
    QTest::newRow("negative") << "-2" << 0;
    QTest::newRow("infinite") << "inf" << 15;
}

void TestScale::theMainWindowShowsWithinTheScreen()
{
    QFETCH(QString, factor);
    QFETCH(int, slack);
    Tokalo tokalo;
    tokalo.setEnv(QStringLiteral("QT_SCALE_FACTOR"), factor);
    QProcess *app = tokalo.startQuietly();
    const QRect screen = QRect(0, 0, 1024, 768).marginsAdded(QMargins(slack, slack, slack, slack));
    QString window;
    const bool within = e2e::waitFor(
        [&] {
            window = Tokalo::findMainWindow();
            return !window.isEmpty() && !Tokalo::frameExtents(window).isNull()
                && screen.contains(Tokalo::outerGeometry(window));
        },
        60000);
    const QRect outer = window.isEmpty() ? QRect() : Tokalo::outerGeometry(window);
    QVERIFY2(within,
             qPrintable(QStringLiteral("frame %1 x %2 at %3, %4")
                            .arg(outer.width())
                            .arg(outer.height())
                            .arg(outer.left())
                            .arg(outer.top())));
    const qint64 resident = residentKb(app);
    QVERIFY2(resident > 0 && resident < 1024 * 1024, qPrintable(QStringLiteral("%1 kB").arg(resident)));

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

QTEST_GUILESS_MAIN(TestScale)
#include "test_e2e_scale.moc"
