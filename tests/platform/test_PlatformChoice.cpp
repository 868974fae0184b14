/*
 * Tests PlatformChoice on made-up sessions. sessionFor builds an environment from "NAME=value"
 * strings, puts "tokalo" in front of the arguments as the program name, and hands both to
 * sessionOf. The first table checks which platform the program asks for, xcb or an empty string,
 * and whether a display is reported missing. The second checks the one-line message given when
 * start-up fails: it names the display or platform that failed, and a command-line argument wins
 * over the matching variable.
 */
#include "platform/PlatformChoice.h"

#include <QTest>

namespace {
PlatformChoice::Session sessionFor(const QStringList &arguments, const QStringList &variables)
{
    // A default QProcessEnvironment is empty, so nothing from the test's own environment leaks
    // into the session.
    QProcessEnvironment environment;
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return PlatformChoice::sessionOf(QStringList{QStringLiteral("tokalo")} + arguments, environment);
}
}

// The platform asked for and the words on a failed start, from what the session sets.
class TestPlatformChoice : public QObject {
    Q_OBJECT
private slots:
    void platformAskedFor_data();
    void platformAskedFor();
    void failureLineNamesWhatFailed_data();
    void failureLineNamesWhatFailed();
};

void TestPlatformChoice::platformAskedFor_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("missing");

    const QStringList none;
    QTest::newRow("X session") << QStringList{"DISPLAY=:0"} << none << "xcb" << false;
    QTest::newRow("Wayland with XWayland")
        << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"} << none << "xcb" << false;
    // Without DISPLAY no X platform is asked for, and the Wayland display alone keeps the display
    // from counting as missing.
    QTest::newRow("Wayland without XWayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << none << "" << false;
    // An empty QT_QPA_PLATFORM counts as unset, so the X display still leads to xcb.
    QTest::newRow("empty platform variable")
        << QStringList{"QT_QPA_PLATFORM=", "DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"} << none << "xcb" << false;
    QTest::newRow("platform variable chosen")
        << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"} << none << "" << false;
    QTest::newRow("offscreen needs no display") << QStringList{"QT_QPA_PLATFORM=offscreen"} << none << "" << false;
    QTest::newRow("platform argument chosen")
        << QStringList{"DISPLAY=:0"} << QStringList{"-platform", "wayland"} << "" << false;
    QTest::newRow("platform argument with two dashes")
        << QStringList{"DISPLAY=:0"} << QStringList{"--platform", "wayland"} << "" << false;
    // -platform with no value after it is ignored, so DISPLAY still decides.
    QTest::newRow("platform option without a value")
        << QStringList{"DISPLAY=:0"} << QStringList{"-platform"} << "xcb" << false;
    // A -display argument counts as an X display even when DISPLAY is unset.
    QTest::newRow("display argument") << none << QStringList{"-display", ":1"} << "xcb" << false;
    QTest::newRow("advice option only") << QStringList{"DISPLAY=:0"} << QStringList{"/MES:1005"} << "xcb" << false;
    QTest::newRow("nothing set") << none << none << "" << true;
    // Empty display variables count as unset, so the display is reported missing.
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << none << "" << true;
}

void TestPlatformChoice::platformAskedFor()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(bool, missing);
    const auto session = sessionFor(arguments, variables);
    QCOMPARE(PlatformChoice::platformToAsk(session), platform);
    QCOMPARE(PlatformChoice::displayMissing(session), missing);
}

void TestPlatformChoice::failureLineNamesWhatFailed_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    const QStringList none;
    const QString tail = QStringLiteral("; Tokalo needs a graphical session");
    QTest::newRow("nothing set") << none << none
                                 << "tokalo: no display: neither DISPLAY nor WAYLAND_DISPLAY is set" + tail;
    // With both displays set, the message names the X one.
    QTest::newRow("X display") << QStringList{"DISPLAY=:77", "WAYLAND_DISPLAY=wayland-0"} << none
                               << "tokalo: cannot open the X display \":77\"" + tail;
    // The -display argument names the display that failed, ahead of DISPLAY.
    QTest::newRow("display argument before the variable") << QStringList{"DISPLAY=:0"} << QStringList{"-display", ":5"}
                                                          << "tokalo: cannot open the X display \":5\"" + tail;
    QTest::newRow("Wayland display") << QStringList{"WAYLAND_DISPLAY=wayland-9"} << none
                                     << "tokalo: cannot open the Wayland display \"wayland-9\"" + tail;
    QTest::newRow("chosen platform") << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:0"} << none
                                     << "tokalo: the Qt platform \"wayland\" could not start" + tail;
    // The -platform argument names the platform that failed, ahead of QT_QPA_PLATFORM.
    QTest::newRow("argument before the variable")
        << QStringList{"QT_QPA_PLATFORM=wayland"} << QStringList{"-platform", "eglfs"}
        << "tokalo: the Qt platform \"eglfs\" could not start" + tail;
}

void TestPlatformChoice::failureLineNamesWhatFailed()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    // The whole line is compared, shared tail included, so any change to its wording shows here.
    QCOMPARE(PlatformChoice::failureLine(sessionFor(arguments, variables)), line);
}

QTEST_GUILESS_MAIN(TestPlatformChoice)

#include "test_PlatformChoice.moc"
