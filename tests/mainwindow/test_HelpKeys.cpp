/*
 * Drives the help keys through real, active windows. Each test writes a help file with anchors for
 * a set of topic ids, in plain and "en-" prefixed forms, plus a German file, points the context
 * and the help viewer at it, and opens a new main window. showWindow shows the main window or a
 * named dialog and waits until it is active, and shownTopic reads the anchor the viewer shows, so
 * each test presses a key or clicks and then polls for the expected anchor. cleanup waits for the
 * viewer window to go before it destroys the dialog, the window, the context and the config, in
 * that order.
 */
#include "MainWindowFixture.h"
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextBrowser>
#include <QWhatsThis>

// F1 opens the active window's topic whatever control has the focus; Shift+F1 and then a click
// opens the clicked control's topic.
class TestHelpKeys : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void f1OpensTheWindowsOwnTopic_data();
    void f1OpensTheWindowsOwnTopic();
    void eachLanguageReadsItsOwnHelpFile_data();
    void eachLanguageReadsItsOwnHelpFile();
    void shiftF1ThenAClickOpensTheControlsTopic_data();
    void shiftF1ThenAClickOpensTheControlsTopic();
    void theHelpOpensOverTheWindowItHelpsAndClosesWithEscape();

private:
    QWidget *showWindow(const QString &name);
    static QString shownTopic();

    TempConfig *m_config = nullptr;
    std::unique_ptr<TestContext> m_context;
    MainWindow *m_window = nullptr;
    std::unique_ptr<QDialog> m_dialog;
};

void TestHelpKeys::init()
{
    m_config = new TempConfig;
    m_context = std::make_unique<TestContext>();
    const QString helpFile = m_config->configPath() + QStringLiteral("/tokalo.html");
    QFile file(helpFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Every topic a row expects must be in this list, or the viewer would have no anchor to land
    // on.
    for (int id : {400, 401, 402, 500, 600, 801, 900, 904, 1500}) {
        file.write(QStringLiteral("<h2><a name=\"%1\"></a>%1</h2><p>%1</p>\n").arg(id).toUtf8());
        file.write(QStringLiteral("<h2><a name=\"en-%1\"></a>%1</h2><p>%1</p>\n").arg(id).toUtf8());
    }
    file.close();
    // German has a file of its own, with unprefixed topics; French has none.
    QFile german(m_config->configPath() + QStringLiteral("/tokalo.de.html"));
    QVERIFY(german.open(QIODevice::WriteOnly));
    german.write("<h2><a name=\"500\"></a>Hauptfenster</h2>\n");
    german.close();
    m_context->helpFilePath = helpFile;
    // The context and the viewer get the same path, so either route to the help finds the file.
    HelpViewer::instance().setHelpFile(helpFile);
    m_window = new MainWindow(*m_context);
    m_window->load();
}

void TestHelpKeys::cleanup()
{
    HelpViewer::instance().quit();
    // Waiting until the viewer window is gone keeps one test's viewer from answering the next
    // test's poll.
    QTRY_VERIFY(!HelpViewer::instance().window());
    // The dialog was made with the window as parent, so it is destroyed first, while its parent
    // still exists.
    m_dialog.reset();
    delete m_window;
    m_context.reset();
    delete m_config;
}

QWidget *TestHelpKeys::showWindow(const QString &name)
{
    QWidget *window = m_window;
    // "main" picks the main window and any other name builds a dialog, which m_dialog keeps alive
    // until cleanup.
    if (name != QLatin1String("main")) {
        m_dialog = makeDialog(name, *m_context, m_window);
        window = m_dialog.get();
    }
    window->show();
    window->activateWindow();
    // It returns null when the window never becomes active, and each caller checks for that.
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

QString TestHelpKeys::shownTopic()
{
    QTextBrowser *viewer = HelpViewer::instance().window();
    // With no viewer, or a hidden one, the result is empty, so QTRY_COMPARE keeps polling.
    return viewer && viewer->isVisible() ? viewer->source().fragment() : QString();
}

void TestHelpKeys::f1OpensTheWindowsOwnTopic_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<Language>("language");
    // An empty focus name leaves the key with whatever control already has the focus.
    QTest::newRow("main window") << "main" << "" << "500" << Language::Japanese;
    QTest::newRow("advice, on OK") << "advice" << "okButton" << "400" << Language::Japanese;
    QTest::newRow("advice, on Next") << "advice" << "nextButton" << "400" << Language::Japanese;
    QTest::newRow("about, on OK") << "about" << "okButton" << "900" << Language::Japanese;
    QTest::newRow("properties, on Cancel") << "properties" << "cancelButton" << "600" << Language::Japanese;
    // English uses the "en-" anchors in the same file rather than a file of its own.
    QTest::newRow("main window in English") << "main" << "" << "en-500" << Language::English;
    QTest::newRow("properties in English, on Cancel") << "properties" << "cancelButton" << "en-600"
                                                      << Language::English;
    // clang-format on
}

void TestHelpKeys::f1OpensTheWindowsOwnTopic()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(QString, topic);
    QFETCH(Language, language);
    m_window->applyLanguage(language);
    QWidget *shown = showWindow(window);
    QVERIFY(shown);
    if (!focus.isEmpty()) {
        QWidget *control = shown->findChild<QWidget *>(focus);
        QVERIFY(control);
        control->setFocus();
        QVERIFY(control->hasFocus());
        // The focused control has a topic of its own, yet F1 must still open the window's topic:
        // on the advice OK button, F1 gives 400, not 401.
        QVERIFY(control->property("WhatsThisHelpID").toInt() > 0);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTRY_COMPARE(shownTopic(), topic);
}

void TestHelpKeys::eachLanguageReadsItsOwnHelpFile_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Japanese") << Language::Japanese << "tokalo.html#500";
    QTest::newRow("English") << Language::English << "tokalo.html#en-500";
    QTest::newRow("German, its own file") << Language::German << "tokalo.de.html#500";
    // French has no file, so it falls back to the English anchors in the main file.
    QTest::newRow("French, no file of its own") << Language::French << "tokalo.html#en-500";
}

void TestHelpKeys::eachLanguageReadsItsOwnHelpFile()
{
    QFETCH(Language, language);
    QFETCH(QString, shown);
    m_window->applyLanguage(language);
    QVERIFY(showWindow(QStringLiteral("main")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(HelpViewer::instance().window() && HelpViewer::instance().window()->isVisible());
    const QUrl source = HelpViewer::instance().window()->source();
    // File name and anchor are joined, so a row checks both which file was read and where it
    // landed.
    QCOMPARE(source.fileName() + u'#' + source.fragment(), shown);
}

void TestHelpKeys::shiftF1ThenAClickOpensTheControlsTopic_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("topic");
    QTest::newRow("advice OK") << "advice" << "okButton" << "401";
    QTest::newRow("advice Next") << "advice" << "nextButton" << "402";
    QTest::newRow("about counter") << "about" << "counterLabel" << "904";
    // Controls with no topic of their own fall back to their window's topic, here 500.
    QTest::newRow("the sheet: the main window's topic") << "main" << "sheet" << "500";
    QTest::newRow("the toolbar: the main window's topic") << "main" << "toolBar" << "500";
    // clang-format on
}

void TestHelpKeys::shiftF1ThenAClickOpensTheControlsTopic()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, topic);
    QWidget *shown = showWindow(window);
    QVERIFY(shown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    // Shift+F1 must enter What's This mode at once, before any click.
    QVERIFY(QWhatsThis::inWhatsThisMode());
    QWidget *target = shown->findChild<QWidget *>(control);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    QTRY_COMPARE(shownTopic(), topic);
    // The mode ends after a single click.
    QTRY_VERIFY(!QWhatsThis::inWhatsThisMode());
    // The click only asked about the button: the dialog is still open.
    QVERIFY(shown->isVisible());
}

void TestHelpKeys::theHelpOpensOverTheWindowItHelpsAndClosesWithEscape()
{
    QWidget *shown = showWindow(QStringLiteral("about"));
    QVERIFY(shown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTRY_COMPARE(shownTopic(), QStringLiteral("900"));
    QTextBrowser *help = HelpViewer::instance().window();
    QVERIFY(!help->windowIcon().isNull());
    // Matching cache keys show that the viewer uses the main window's own icon.
    QCOMPARE(help->windowIcon().cacheKey(), m_window->windowIcon().cacheKey());
    // Centred over the dialog, as far as the screen allows.
    const QRect screen = help->screen()->geometry();
    QVERIFY2(screen.contains(help->frameGeometry()), qPrintable(QStringLiteral("%1,%2").arg(help->x()).arg(help->y())));
    const QPoint offCentre = help->frameGeometry().center() - shown->frameGeometry().center();
    // The viewer passes if its centre is within 4 pixels of the dialog's, or if the screen edge
    // pushed it off centre while it still covers the whole dialog.
    QVERIFY2(offCentre.manhattanLength() <= 4 || help->frameGeometry().contains(shown->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    // Escape must destroy the viewer, not just hide it, because window() has to become null.
    QTRY_VERIFY(!HelpViewer::instance().window());
    QVERIFY(shown->isVisible());
}

QTEST_MAIN(TestHelpKeys)
#include "test_HelpKeys.moc"
