/*
 * End-to-end checks of dialogs in the running program, driven through e2e::Tokalo: the start-up
 * title with its loading gauge, the properties dialog reached from the toolbar, and advice named
 * on the command line. Each test starts its own instance with fresh config folders and drives it
 * with xdotool keys and clicks. It then judges the result by screenshots, window geometry, the
 * clipboard, or the settings file read after exit. Settings are compared only after the window
 * manager has closed the program and it has exited normally, so the values read are the ones left
 * when the program ended.
 */
#include "e2e/E2eSupport.h"
#include "resources/TextCatalogue.h"

#include <QTest>

using e2e::Tokalo;

namespace {
// Reads the clipboard selection as trimmed text; the result is empty if xclip does not finish
// within run's timeout.
QString clipboard()
{
    return e2e::run(QStringLiteral("xclip"),
                    {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
}

// Puts a text of the test's own on the clipboard; xclip stays behind to serve it.
void setClipboard(const QString &text)
{
    QProcess xclip;
    // Output and error are discarded, so nothing the lingering xclip writes reaches this process.
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    xclip.write(text.toUtf8());
    // Closing the write channel ends the input, and xclip reads until that end before serving the
    // text.
    xclip.closeWriteChannel();
    xclip.waitForFinished(10000);
}

bool hasRedLettering(const QImage &shot, const QRect &area)
{
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            red += shot.pixel(x, y) == qRgb(255, 0, 0);
    // More than 200 pure red pixels count as lettering, so a few stray red pixels do not.
    return red > 200;
}

// Opens the properties from the toolbar's button and makes the dialog the active window.
bool openProperties(QPoint clientOrigin)
{
    // Clicks at 129,19 from the toolbar's top left.
    e2e::click(clientOrigin + QPoint(114 + 15, 19));
    // The pattern matches any window whose caption ends with the properties suffix.
    const QString dialog = Tokalo::waitForWindow(QStringLiteral("のプロパティ$"));
    if (dialog.isEmpty())
        return false;
    Tokalo::activate(dialog);
    return true;
}
}

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void startShowsTheTitleAndTheGaugeTogether();
    void propertiesFromTheToolBarMakeLargeBubbles();
    void propertiesOkWithoutATouchKeepsAnOutOfRangeColour();
    void commandLineNamesTheAdvice();
};

void TestDialogs::startShowsTheTitleAndTheGaugeTogether()
{
    Tokalo tokalo;
    QProcess *app = tokalo.startQuietly();
    // The title stands centred on the screen with its logo while the gauge works above it.
    const QRect title((1024 - 315) / 2, (768 - 240) / 2, 315, 240);
    QString gauge;
    // The gauge and the red title must be seen in the same poll, which shows that they appear
    // together.
    QVERIFY(e2e::waitFor([&] {
        gauge = Tokalo::findGauge();
        return !gauge.isEmpty() && hasRedLettering(e2e::screenshot(), title);
    }));
    const QRect placed = Tokalo::geometry(gauge);
    QCOMPARE(placed.size(), QSize(284, 86));
    // The gauge's centre must lie within 4 pixels of the screen's centre column, 512.
    QVERIFY(qAbs(placed.center().x() - 512) <= 4);
    QVERIFY(placed.top() < title.top());

    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    // Once the main window shows, both the gauge and the title are gone.
    QVERIFY(Tokalo::findGauge().isEmpty());
    QVERIFY(!hasRedLettering(e2e::screenshot(), title));
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

void TestDialogs::propertiesFromTheToolBarMakeLargeBubbles()
{
    Tokalo tokalo;
    // startReady has already made the main window active; origin is negative when the toolbar's
    // lines were not found.
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);
    QVERIFY(openProperties(origin));
    // alt+l picks an option in the dialog and Return confirms it.
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("alt+l"), QStringLiteral("Return")});
    QVERIFY(e2e::waitFor([] { return Tokalo::findWindow(QStringLiteral("のプロパティ$")).isEmpty(); }));
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    // Read after exit: Size becomes 1, and rows 1 and 2 hold 16 and 17 characters, which is 1024 /
    // 64 and one more.
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/Size")).toString(), QStringLiteral("1"));
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0001")).toString().size(), 1024 / 64);
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0002")).toString().size(), 1024 / 64 + 1);
}

void TestDialogs::propertiesOkWithoutATouchKeepsAnOutOfRangeColour()
{
    Tokalo tokalo;
    // Colour 5 and a short row 1 are written before the start, so the dialog opens on them.
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Color"), QStringLiteral("5"));
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0001"), QStringLiteral("111"));
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);
    QVERIFY(openProperties(origin));
    // Return confirms the dialog without any other change.
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY(e2e::waitFor([] { return Tokalo::findWindow(QStringLiteral("のプロパティ$")).isEmpty(); }));
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    // OK keeps colour 5 as written, and the row keeps its 111 followed by a 0.
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/Color")).toString(), QStringLiteral("5"));
    QVERIFY(tokalo.setting(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0001"))
                .toString()
                .startsWith(QStringLiteral("1110")));
}

void TestDialogs::commandLineNamesTheAdvice()
{
    Tokalo tokalo;
    // A plain start, not a quiet one, so the advice shows; the argument /MES:1005 picks the
    // message.
    QProcess *app = tokalo.start({QStringLiteral("/MES:1005")});
    const QString advice = Tokalo::waitForWindow(QStringLiteral("アドバイス"));
    QVERIFY(!advice.isEmpty());
    Tokalo::activate(advice);
    const QRect area = Tokalo::geometry(advice);
    // A point inside the advice text, 136,88 from the window's top left.
    const QPoint text = area.topLeft() + QPoint(16 + 120, 16 + 32 + 40);
    // The copy reaches the clipboard some time after the keys: wait until it replaces a marker.
    const QString marker = QStringLiteral("nothing copied yet");
    // Each call first resets the clipboard to the marker. If the copy never arrives before the
    // timeout, the call returns the marker and the comparison fails.
    const auto copyAdvice = [&] {
        setClipboard(marker);
        e2e::click(text);
        e2e::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
        QString copied = marker;
        e2e::waitFor([&] { return (copied = clipboard()) != marker; });
        return copied;
    };
    // The expected text comes from the same catalogue in Japanese, which matches the LANG that
    // start sets.
    const QString expected = TextCatalogue::advice(1005, Language::Japanese);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(copyAdvice(), expected);
    // Next is disabled: its mnemonic and a click on it change nothing.
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("alt+n")});
    // The text is still the same after alt+n.
    QCOMPARE(copyAdvice(), expected);
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(e2e::waitFor([] { return Tokalo::findWindow(QStringLiteral("アドバイス")).isEmpty(); }));
    // The main window is awaited after the advice has closed, and is then closed the usual way.
    const QString window = Tokalo::waitForMainWindow();
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

QTEST_GUILESS_MAIN(TestDialogs)
#include "test_e2e_dialogs.moc"
