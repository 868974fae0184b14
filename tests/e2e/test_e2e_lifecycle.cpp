/*
 * Starts the program with e2e::Tokalo and checks its whole life from outside: the defaults a first
 * start writes, the language it picks from the environment, the hand-over when a second copy
 * starts while one runs, saving on SIGTERM, and the repair of stored rows. The window state is
 * read with xprop and changed with xdotool. Settings are read back from the file after the process
 * has exited, since most values are checked only once it has closed. The anonymous helpers share
 * netWmState, which returns xprop's raw text for the window's _NET_WM_STATE atom.
 */
#include "e2e/E2eSupport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTest>
#include <csignal>

using e2e::Tokalo;

class TestLifecycle : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesEveryDefault();
    void firstStartOnAnotherDesktopSpeaksEnglish();
    void firstStartSpeaksTheDesktopsLanguage_data();
    void firstStartSpeaksTheDesktopsLanguage();
    void secondStartHandsOverAndLeavesNoTrace();
    void secondStartLoadsNoInterfaceLibrary();
    void sigtermSavesLikeTheCloseBox();
    void sigtermDuringTheGaugeKeepsTheStoredWindowState();
    void halfPoppedSheetComesBackByTheMergeRule();
    void handOverRestoresAMaximisedWindowMaximised();
    void handOverKeepsTheOpenDialogInFront();
};

namespace {
QString netWmState(const QString &windowId)
{
    return e2e::run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId, QStringLiteral("_NET_WM_STATE")});
}

// Counts as maximised only when both the vertical and the horizontal atoms are present; a window
// with just one of them does not count.
bool isMaximised(const QString &windowId)
{
    const QString state = netWmState(windowId);
    return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"))
        && state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// A window that the window manager has iconified carries _NET_WM_STATE_HIDDEN.
bool isIconified(const QString &windowId)
{
    return netWmState(windowId).contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
}

// Minimises the window, then starts the program again and waits for that start to end.
bool minimiseAndStartAgain(e2e::Tokalo &tokalo, const QString &window)
{
    e2e::xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
    // The second start is made only once the minimise has taken effect, so that bringing the
    // window back is the second start's doing.
    if (!e2e::waitFor([&] { return isIconified(window); }))
        return false;
    QProcess *second = tokalo.start();
    // The second process must exit by itself with code 0, which shows it handed over to the
    // running copy rather than opening a window of its own.
    return e2e::Tokalo::waitForExit(second) && second->exitCode() == 0;
}
}

void TestLifecycle::firstStartWritesEveryDefault()
{
    Tokalo tokalo;
    QProcess *app = tokalo.start();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    // A first start greets the user with the advice, which has to go before the main window can
    // close normally.
    QVERIFY(Tokalo::dismissAdvice());
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(app->exitCode(), 0);

    // These are the values written when no file existed, compared as the strings the file holds.
    const QList<QPair<QString, QString>> defaults = {{"WindowState", "0"},    {"Sound", "True"},
                                                     {"AllwaysTop", "False"}, {"MaxOnStart", "False"},
                                                     {"Color", "0"},          {"Size", "0"},
                                                     {"Finger", "2"},         {"TipHelp", "True"},
                                                     {"Language", "False"},   {"TokaloAdvice", "True"},
                                                     {"TokaloCount", "0"}};
    for (const auto &[key, value] : defaults)
        QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/") + key).toString(), value);
    // The position and size depend on the screen, so only a value of zero or more is required, and
    // for Width more than zero.
    for (const char *key : {"Top", "Left", "Height", "Width"})
        QVERIFY2(tokalo.setting(QStringLiteral("Tokalo Tokalo/") + QLatin1String(key)).toString().toInt() >= 0, key);
    QVERIFY(tokalo.setting(QStringLiteral("Tokalo Tokalo/Width")).toInt() > 0);
    const QString row1 = tokalo.setting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0001")).toString();
    // The first row is 32 bubbles long and none of them is popped on a fresh start.
    QCOMPARE(row1, QString(row1.size(), QLatin1Char('0')));
    QCOMPARE(row1.size(), 32);
}

void TestLifecycle::firstStartOnAnotherDesktopSpeaksEnglish()
{
    Tokalo tokalo;
    // Only LANG is set to a locale with no translation of its own, and the start must fall back to
    // English.
    tokalo.setEnv(QStringLiteral("LANG"), QStringLiteral("sv_SE.UTF-8"));
    QProcess *app = tokalo.start();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    QCOMPARE(e2e::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}).trimmed(),
             QStringLiteral("Tokalo Tokalo"));
    // The English start greets nobody: the main window is the active one, and no advice is shown.
    QVERIFY(e2e::waitFor([&] { return Tokalo::activeWindow() == window; }));
    QVERIFY(Tokalo::findWindow(QStringLiteral("^Tokalo - ")).isEmpty());
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    // English is stored as Language=True with no Locale key at all.
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/Language")).toString(), QStringLiteral("True"));
    // Stored as an older version stores English.
    QVERIFY(!tokalo.setting(QStringLiteral("Tokalo Tokalo/Locale")).isValid());
}

void TestLifecycle::firstStartSpeaksTheDesktopsLanguage_data()
{
    // clang-format off
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("adviceTitle");
    QTest::addColumn<QString>("stored");
    // The first row sets LC_MESSAGES alone, so the message locale is what is chosen even when the
    // other variables name Japanese.
    QTest::newRow("German messages on a Japanese desktop") << "LC_MESSAGES" << "de_DE.UTF-8" << "Tokalo - Ratschlag" << "de";
    QTest::newRow("Korean") << "LANG" << "ko_KR.UTF-8" << "Tokalo - 조언" << "ko";
    QTest::newRow("Simplified Chinese") << "LANG" << "zh_CN.UTF-8" << "Tokalo - 小贴士" << "zh_CN";
    // clang-format on
}

// The main window and the greeting advice speak the language, and the file keeps it in the key
// an older version passes over: its Language=True reads there as English.
void TestLifecycle::firstStartSpeaksTheDesktopsLanguage()
{
    QFETCH(QString, variable);
    QFETCH(QString, locale);
    QFETCH(QString, adviceTitle);
    QFETCH(QString, stored);
    Tokalo tokalo;
    tokalo.setEnv(variable, locale);
    QProcess *app = tokalo.start();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    // The main window of a non-English start is titled plain "Tokalo", unlike the English "Tokalo
    // Tokalo".
    QCOMPARE(e2e::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}).trimmed(),
             QStringLiteral("Tokalo"));
    // The window's legacy name holds Latin-1 alone: the title is read from its UTF-8 name.
    const QString advice = Tokalo::waitForWindow(QStringLiteral("^Tokalo - "));
    QVERIFY(!advice.isEmpty());
    QCOMPARE(e2e::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), advice}).trimmed(), adviceTitle);
    Tokalo::activate(advice);
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(e2e::waitFor([&] { return Tokalo::findWindow(QStringLiteral("^Tokalo - ")).isEmpty(); }));
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/Language")).toString(), QStringLiteral("True"));
    // The locale is stored in its own key next to Language=True, e.g. "zh_CN" for zh_CN.UTF-8 but
    // just "ko" for ko_KR.UTF-8.
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/Locale")).toString(), stored);
}

void TestLifecycle::secondStartHandsOverAndLeavesNoTrace()
{
    Tokalo tokalo;
    // The quiet start shows no advice, so the main window can be minimised at once.
    QProcess *first = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    e2e::xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
    // While it is minimised, the main window is no longer found.
    QVERIFY(e2e::waitFor([&] { return Tokalo::findMainWindow().isEmpty(); }));

    // The second start must not write the file, so its modification time must stay the same.
    const QDateTime written = QFileInfo(tokalo.settingsFile()).lastModified();
    QProcess *second = tokalo.start();
    QVERIFY(Tokalo::waitForExit(second));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(QFileInfo(tokalo.settingsFile()).lastModified(), written);
    // The running first copy has not written WindowState yet, so the key is still absent; it
    // appears only once that copy closes.
    QVERIFY(!tokalo.setting(QStringLiteral("Tokalo Tokalo/WindowState")).isValid());
    // The hand-over brings back the first copy's own window.
    QVERIFY(e2e::waitFor([&] { return Tokalo::findMainWindow() == window; }));
    // The second process must own no visible window, which xdotool shows as empty output.
    QCOMPARE(e2e::run(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                       QString::number(second->processId())}),
             QString());

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(first));
    QVERIFY(tokalo.setting(QStringLiteral("Tokalo Tokalo/WindowState")).isValid());
}

void TestLifecycle::secondStartLoadsNoInterfaceLibrary()
{
    Tokalo tokalo;
    QProcess *first = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());

    // The dynamic loader names every library it loads.
    tokalo.setEnv(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    // The loader's report goes to standard error, which is kept only from this point on, and
    // LD_DEBUG reaches only the second process, not the first.
    tokalo.keepErrorOutput();
    QProcess *second = tokalo.start();
    QVERIFY(Tokalo::waitForExit(second));
    QCOMPARE(second->exitCode(), 0);
    const QString loaded = QString::fromLocal8Bit(second->readAllStandardError());
    // libc.so in the output proves the report was captured, so the absences checked next mean
    // something.
    QVERIFY2(loaded.contains(QStringLiteral("libc.so")), qPrintable(loaded));
    // The second copy exits before it loads Qt, SDL2 or the program's own library.
    for (const QString &library : {QStringLiteral("libQt6"), QStringLiteral("libSDL2"), QStringLiteral("tokalo-app")})
        QVERIFY2(!loaded.contains(library), qPrintable(library));

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(first));
}

void TestLifecycle::sigtermSavesLikeTheCloseBox()
{
    Tokalo tokalo;
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);
    // The first three bubbles of row 1, each 32 × 20 under the 38-pixel toolbar.
    const auto cell = [&](const QImage &shot, int i) { return shot.copy(e2e::firstRowBubble(origin, i)); };
    const QImage before = e2e::screenshot();
    // Each space pops the next bubble, so three presses pop bubbles 0, 1 and 2.
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("space"), QStringLiteral("space"), QStringLiteral("space")});
    // The signal must come after the pops, which show on the screen.
    QVERIFY(e2e::waitFor([&] {
        const QImage now = e2e::screenshot();
        return cell(now, 0) != cell(before, 0) && cell(now, 1) != cell(before, 1) && cell(now, 2) != cell(before, 2);
    }));
    ::kill(pid_t(app->processId()), SIGTERM);
    // SIGTERM must save just as the close box does: a count of 3, and a first row that starts
    // 1110.
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QStringLiteral("3"));
    QVERIFY(tokalo.setting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0001"))
                .toString()
                .startsWith(QStringLiteral("1110")));
}

void TestLifecycle::sigtermDuringTheGaugeKeepsTheStoredWindowState()
{
    Tokalo tokalo;
    // A stored WindowState of 2 is the value a maximised close writes, as the tests below show.
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/WindowState"), QStringLiteral("2"));
    QProcess *app = tokalo.startQuietly();
    // The signal is sent while the gauge window is up, before the main window exists.
    QVERIFY(e2e::waitFor([] { return !Tokalo::findGauge().isEmpty(); }));
    ::kill(pid_t(app->processId()), SIGTERM);
    QVERIFY(Tokalo::waitForExit(app));
    // A SIGTERM at that point must leave the stored state as it was rather than overwrite it.
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/WindowState")).toString(), QStringLiteral("2"));
}

void TestLifecycle::halfPoppedSheetComesBackByTheMergeRule()
{
    Tokalo tokalo;
    // The file holds a short row 1, an over-long row 2, no row 3 and a short row 4.
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0001"), QStringLiteral("1111"));
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0002"), QString(40, QLatin1Char('1')));
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0004"), QStringLiteral("1111"));
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    const auto row = [&](int i) {
        return tokalo.setting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo%1").arg(i, 4, 10, QLatin1Char('0')))
            .toString();
    };
    // Row 1 keeps its four pops and is padded with zeros to 32; row 2 is cut to 33; the missing
    // row 3 comes back as 32 zeros; row 4's pops are dropped and it becomes 33 zeros.
    QCOMPARE(row(1), QStringLiteral("1111") + QString(28, QLatin1Char('0')));
    QCOMPARE(row(2), QString(33, QLatin1Char('1')));
    QCOMPARE(row(3), QString(32, QLatin1Char('0')));
    QCOMPARE(row(4), QString(33, QLatin1Char('0')));
}

void TestLifecycle::handOverRestoresAMaximisedWindowMaximised()
{
    Tokalo tokalo;
    // The stored state 2 makes the window start maximised, which is checked before the hand-over.
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/WindowState"), QStringLiteral("2"));
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    QVERIFY(e2e::waitFor([&] { return isMaximised(window); }));
    QVERIFY(minimiseAndStartAgain(tokalo, window));
    // The window must first come back from the iconified state, and only then is its maximised
    // state checked.
    QVERIFY(e2e::waitFor([&] { return !isIconified(window); }));
    QVERIFY(isMaximised(window));
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    // Closing after the hand-over still stores the maximised state.
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/WindowState")).toString(), QStringLiteral("2"));
}

void TestLifecycle::handOverKeepsTheOpenDialogInFront()
{
    Tokalo tokalo;
    const auto [app, advice, window] = tokalo.startGreeted();
    QVERIFY(!advice.isEmpty());
    QVERIFY(!window.isEmpty());
    // Only the main window is minimised; the advice must come back with it as well.
    QVERIFY(minimiseAndStartAgain(tokalo, window));
    QVERIFY(e2e::waitFor([&] { return !isIconified(window) && !isIconified(advice); }));
    // After the hand-over the advice, not the main window, must be the active window.
    QVERIFY(e2e::waitFor([&] { return Tokalo::activeWindow() == advice; }));
    QVERIFY(Tokalo::dismissAdvice());
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "test_e2e_lifecycle.moc"
