#include "e2e/E2eSupport.h"

#include <QTest>

using e2e::Tokalo;

// Started with no Qt platform chosen, the program asks for the X display whenever there is
// one, so that a Wayland session runs it through XWayland and Wayland is never tried.
class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheXDisplay_data();
    void startsOnTheXDisplay();
};

void TestPlatform::startsOnTheXDisplay_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::newRow("Wayland session") << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=KDE",
                                                    "WAYLAND_DISPLAY=tokalo-test"};
    QTest::newRow("X session") << QStringList{"XDG_SESSION_TYPE=x11"};
}

void TestPlatform::startsOnTheXDisplay()
{
    QFETCH(QStringList, variables);
    Tokalo tokalo;
    tokalo.keepErrorOutput();
    // Empty is no choice, for Qt as for the program.
    tokalo.setEnv(QStringLiteral("QT_QPA_PLATFORM"), QString());
    for (const QString &variable : variables)
        tokalo.setEnv(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(app->exitCode(), 0);
    // Qt names a platform it tried and could not load or connect in quotes.
    const QString errors = QString::fromLocal8Bit(app->readAllStandardError());
    QVERIFY2(!errors.contains(QStringLiteral("\"wayland\"")), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestPlatform)

#include "test_e2e_platform.moc"
