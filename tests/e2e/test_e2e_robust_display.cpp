/*
 * Gives the test its own Xvfb display and window manager, pops bubbles, then kills the display
 * server at once. The program must still save its pops on the way out. OwnDisplay points DISPLAY
 * at the new server while it lives and puts back the previous value when it goes. One case wraps
 * the binary in a shell script so that its standard error goes to a pipe whose reader has already
 * ended.
 */
#include "e2e/E2eSupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using e2e::Tokalo;

namespace {
// A display of the test's own, with a window manager, that the test can take away.
class OwnDisplay {
public:
    OwnDisplay()
    {
        const QString numberFile = m_dir.filePath(QStringLiteral("display"));
        // Xvfb writes its display number to descriptor 3, which bash sends to the file given as
        // $0.
        m_server.start(QStringLiteral("bash"),
                       {QStringLiteral("-c"),
                        QStringLiteral(
                            "exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>\"$0\" 2>/dev/null"),
                        numberFile});
        QString number;
        e2e::waitFor([&] {
            QFile file(numberFile);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray line = file.readAll();
            number = QString::fromLatin1(line).trimmed();
            // The number counts only once a whole line has arrived, so a half-written number is
            // not taken.
            return line.endsWith('\n') && !number.isEmpty();
        });
        // If Xvfb never reports a number, the name stays empty and isUp() returns false.
        if (number.isEmpty())
            return;
        m_name = QLatin1Char(':') + number;
        m_outer = qgetenv("DISPLAY");
        // DISPLAY is changed for this process, so the window manager and the programs started
        // after it use the new server.
        qputenv("DISPLAY", m_name.toLatin1());
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // The window manager is ready once the root window carries _NET_SUPPORTING_WM_CHECK.
        e2e::waitFor([] {
            return e2e::run(QStringLiteral("xprop"),
                            {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QStringLiteral("window id"));
        });
    }
    ~OwnDisplay()
    {
        breakDown();
        m_windowManager.waitForFinished(5000);
        // The previous DISPLAY is put back only if there was one.
        if (!m_outer.isEmpty())
            qputenv("DISPLAY", m_outer);
    }
    bool isUp() const { return !m_name.isEmpty(); }
    // The server goes away at once, as when it crashes.
    void breakDown()
    {
        if (m_server.state() != QProcess::NotRunning) {
            // kill, not terminate, so the server is gone without warning.
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_windowManager;
    QString m_name;
    QByteArray m_outer;
};
}

class TestRobustDisplay : public QObject {
    Q_OBJECT
private slots:
    void lostDisplayStillSavesThePops_data();
    void lostDisplayStillSavesThePops();
};

void TestRobustDisplay::lostDisplayStillSavesThePops_data()
{
    QTest::addColumn<bool>("outputPipeBroken");
    QTest::newRow("standard error open") << false;
    // `tokalo 2>&1 | true`: Qt's last words about the lost display go to a pipe nobody reads.
    QTest::newRow("output a broken pipe") << true;
}

void TestRobustDisplay::lostDisplayStillSavesThePops()
{
    QFETCH(bool, outputPipeBroken);
    constexpr int Pops = 30;
    OwnDisplay display;
    QVERIFY(display.isUp());
    Tokalo tokalo;
    QTemporaryDir wrapperFolder;
    const QByteArray binary = qgetenv("TOKALO_BINARY");
    if (outputPipeBroken) {
        const QString wrapper = wrapperFolder.filePath(QStringLiteral("tokalo-into-an-ended-program"));
        QFile script(wrapper);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // `true` exits without reading, so the program's writes to standard error go into a broken
        // pipe.
        script.write("#!/bin/sh\n\"$TOKALO_PIPED\" \"$@\" 2>&1 | true\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        tokalo.setEnv(QStringLiteral("TOKALO_PIPED"), QString::fromLocal8Bit(binary));
        // The wrapper stands in for the binary only during this start, with the real path handed
        // to it in TOKALO_PIPED.
        qputenv("TOKALO_BINARY", QFile::encodeName(wrapper));
    }
    const auto [app, window, origin] = tokalo.startReady();
    // The real path is put back at once, so nothing started later goes through the wrapper.
    qputenv("TOKALO_BINARY", binary);
    QVERIFY(origin.y() >= 0);
    QVERIFY(e2e::popFirstBubbles(origin, Pops));

    display.breakDown();
    // Up to 30 seconds are allowed for the program to notice the lost display and exit.
    QVERIFY(app->waitForFinished(30000));
    // All 30 pops must be saved: the count and the first 30 places of row 1.
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QString::number(Pops));
    QVERIFY(tokalo.setting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0001"))
                .toString()
                .startsWith(QString(Pops, QLatin1Char('1'))));
}

QTEST_GUILESS_MAIN(TestRobustDisplay)
#include "test_e2e_robust_display.moc"
