/*
 * Tests the help window through Qt's accessibility interfaces. initTestCase writes a small help
 * file, with a contents list and three long topics, into a temporary config folder and points the
 * shared HelpViewer at it. Each test opens the viewer at the contents or at a topic, waits through
 * shownHelp until its window is active, and then queries the HelpBrowser's QAccessibleInterface
 * and text interface. cleanup quits the viewer and waits until it has no window, so every test
 * starts from a freshly opened one.
 */
#include "TestSupport.h"
#include "platform/HelpBrowser.h"
#include "platform/HelpViewer.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

// The help window as a screen reader meets it: a focused read-only document whose caret is
// where the reader is, at the opened topic, on the link Tab selected, at a followed link's target.
class TestHelpAccessibility : public QObject {
    Q_OBJECT

private:
    // Created in initTestCase and kept for the whole run, because the help file lives under its
    // configPath().
    std::unique_ptr<TempConfig> m_config;

    // Returns null when the viewer has no window or the window does not become active within
    // QTest's wait; callers QVERIFY the result.
    static HelpBrowser *shownHelp()
    {
        HelpBrowser *help = HelpViewer::instance().window();
        if (!help || !QTest::qWaitForWindowActive(help))
            return nullptr;
        return help;
    }

    static QString caretWord(HelpBrowser *help)
    {
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(help)->textInterface();
        int start = 0;
        int end = 0;
        // textAtOffset with WordBoundary gives the word that holds the caret; trimming drops any
        // spaces the boundary takes with it.
        return text->textAtOffset(text->cursorPosition(), QAccessible::WordBoundary, &start, &end).trimmed();
    }

private slots:
    void initTestCase()
    {
        m_config = std::make_unique<TempConfig>();
        const QString helpFile = m_config->configPath() + QStringLiteral("/tokalo.html");
        QFile file(helpFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<h2><a name=\"contents\"></a>Contents</h2><p><a href=\"#t400\">First</a> and "
                   "<a href=\"#t500\">Second</a></p>\n");
        // Each topic longer than the window, so that every one can scroll to the top.
        for (int id : {400, 500, 600}) {
            // Each topic has an anchor "t<id>", a heading "Topic<id>" and a body "Body<id>", which
            // the tests look for by those names.
            file.write(QStringLiteral("<h2><a name=\"t%1\"></a>Topic%1</h2><p>Body%1</p>\n").arg(id).toUtf8());
            for (int line = 0; line < 60; ++line)
                file.write("<p>...</p>\n");
        }
        file.close();
        HelpViewer::instance().setHelpFile(helpFile);
        HelpViewer::instance().setTexts(QStringLiteral("Tokalo Help"), QStringLiteral("t"));
    }

    void cleanup()
    {
        HelpViewer::instance().quit();
        // Quitting may finish later, so this polls until the window is gone before the next test
        // opens one.
        QTRY_VERIFY(!HelpViewer::instance().window());
    }

    void windowIsAFocusedDocument()
    {
        HelpViewer::instance().showContents();
        HelpBrowser *help = shownHelp();
        QVERIFY(help);
        QTRY_VERIFY(help->hasFocus());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(help);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Document);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Tokalo Help"));
        QVERIFY(face->state().focusable);
        QVERIFY(face->state().focused);
        QVERIFY(face->state().readOnly);
        QAccessibleTextInterface *text = face->textInterface();
        QVERIFY(text);
        // QTextDocument counts a closing paragraph separator that the accessible text leaves out,
        // hence the minus one.
        QCOMPARE(text->characterCount(), help->document()->characterCount() - 1);
        QVERIFY(text->text(0, text->characterCount()).contains(QStringLiteral("Body600")));
        // The file begins with the Contents heading, so the first eight characters are that word.
        QCOMPARE(text->text(0, 8), QStringLiteral("Contents"));
    }

    void caretStartsAtTheOpenedTopic_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("400") << 400;
        QTest::newRow("600") << 600;
    }

    void caretStartsAtTheOpenedTopic()
    {
        QFETCH(int, topic);
        HelpViewer::instance().showContext(topic);
        HelpBrowser *help = shownHelp();
        QVERIFY(help);
        // The caret must sit exactly on the topic's anchor, not merely somewhere in the view.
        QCOMPARE(help->textCursor().position(), help->anchorPosition(QStringLiteral("t%1").arg(topic)));
        QCOMPARE(caretWord(help), QStringLiteral("Topic%1").arg(topic));
        // The view is at the topic as before: its heading at the top.
        QVERIFY(help->cursorRect().top() >= 0);
        // A caret line within two line heights of the top means the topic heading is at the top of
        // the view.
        QVERIFY(help->cursorRect().top() < help->fontMetrics().height() * 2);
    }

    // Tab selects a link, which is the text selection; Return follows it and the caret goes to
    // its target.
    void tabSelectsALinkAndReturnTakesTheCaretToItsTarget_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::newRow("first") << 1 << QStringLiteral("First") << QStringLiteral("Topic400");
        QTest::newRow("second") << 2 << QStringLiteral("Second") << QStringLiteral("Topic500");
    }

    void tabSelectsALinkAndReturnTakesTheCaretToItsTarget()
    {
        QFETCH(int, tabs);
        QFETCH(QString, link);
        QFETCH(QString, target);
        HelpViewer::instance().showContents();
        HelpBrowser *help = shownHelp();
        QVERIFY(help);
        QTRY_VERIFY(help->hasFocus());
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(help, Qt::Key_Tab);
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(help)->textInterface();
        // The link Tab reached must be exposed as the one text selection, since that is how a
        // reader learns about it.
        QCOMPARE(text->selectionCount(), 1);
        int start = 0;
        int end = 0;
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), link);
        QVERIFY(help->hasFocus());

        const int scrolled = help->verticalScrollBar()->value();
        QTest::keyClick(help, Qt::Key_Return);
        // Following the link is checked by the scroll moving; QTRY waits because it may happen
        // after the key press returns.
        QTRY_VERIFY(help->verticalScrollBar()->value() != scrolled);
        QCOMPARE(caretWord(help), target);
        QCOMPARE(text->selectionCount(), 0);
        // mid(5) drops "Topic", so "Topic400" must match the fragment "t400".
        QCOMPARE(help->source().fragment(), QStringLiteral("t") + target.mid(5));
        // The view is where the link alone puts it: the target at the top.
        const int followed = help->verticalScrollBar()->value();
        help->scrollToAnchor(help->source().fragment());
        // Scrolling to the same anchor again must not move the view, so following the link put it
        // exactly where the anchor alone does.
        QCOMPARE(help->verticalScrollBar()->value(), followed);
        QVERIFY(help->cursorRect().top() >= 0);
        QVERIFY(help->cursorRect().top() < help->fontMetrics().height() * 2);
    }

    void caretOffsetsMapToThePlaceOnScreen()
    {
        HelpViewer::instance().showContents();
        HelpBrowser *help = shownHelp();
        QVERIFY(help);
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(help)->textInterface();
        const QRect first = text->characterRect(0);
        QVERIFY(first.width() > 0);
        // The centre of the first character's rectangle must map back to offset 0, so rectangles
        // and offsets agree.
        QCOMPARE(text->offsetAtPoint(first.center()), 0);
        text->setCursorPosition(3);
        QCOMPARE(help->textCursor().position(), 3);
        // Setting the selection from 0 to 8 through the interface must select "Contents" in the
        // widget itself.
        text->setSelection(0, 0, 8);
        QCOMPARE(help->textCursor().selectedText(), QStringLiteral("Contents"));
    }
};

QTEST_MAIN(TestHelpAccessibility)
#include "test_HelpAccessibility.moc"
