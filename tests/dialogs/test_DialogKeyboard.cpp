/*
 * Drives dialogs with real key presses, under the classic style, to check keyboard use. The tests
 * cover which controls Tab visits and whether each visibly shows the focus, how Ctrl+Tab and
 * Ctrl+PageUp/PageDown turn the properties pages, and whether Enter or Space on an about-dialog
 * link opens it. init gives each test a fresh TempConfig and AppContext, and cleanup frees them in
 * the reverse order. Each test waits for its dialog to become the active window before pressing
 * keys, because key clicks go to QApplication::focusWidget.
 */
#include "DialogFactory.h"
#include "TestSupport.h"
#include "core/AppContext.h"
#include "dialogs/TabStrip.h"
#include "platform/ClassicStyle.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace {
// The controls Tab visits from the one that has the focus, once round; a control that looks
// the same with the focus as without it is marked "unseen".
QStringList tabChain(QDialog &dialog)
{
    QStringList chain;
    // The control that has the focus at the start marks the point where the walk has gone round
    // once.
    QWidget *first = QApplication::focusWidget();
    // Forty steps bound the walk in case Tab never comes back to the first control.
    for (int step = 0; step < 40; ++step) {
        QWidget *focus = QApplication::focusWidget();
        // With no focus widget the walk stops and the chain ends with "(none)".
        if (!focus)
            return chain << QStringLiteral("(none)");
        // The control is grabbed with the focus, then again after the focus moves to the dialog.
        // Identical images mean the control draws nothing that shows the focus.
        const QImage focused = focus->grab().toImage();
        dialog.setFocus();
        const bool seen = focus->grab().toImage() != focused;
        // The focus is put back with the Tab reason, so the Tab press below starts from this
        // control as a keyboard user's would.
        focus->setFocus(Qt::TabFocusReason);
        chain << focus->objectName() + (seen ? QString() : QStringLiteral(" unseen"));
        QTest::keyClick(focus, Qt::Key_Tab);
        // The walk stops when Tab returns to the start, so each control is listed once, starting
        // with the one that had the focus.
        if (QApplication::focusWidget() == first)
            break;
    }
    return chain;
}
}

class TestDialogKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabVisitsOnlyControlsThatShowTheFocus_data();
    void tabVisitsOnlyControlsThatShowTheFocus();
    void controlKeysTurnThePropertiesPages_data();
    void controlKeysTurnThePropertiesPages();
    void aboutLinksOpenWithEnterOrSpace_data();
    void aboutLinksOpenWithEnterOrSpace();

private:
    // Both are made anew for each test by init and freed by cleanup.
    std::unique_ptr<TempConfig> m_config;
    std::unique_ptr<AppContext> m_context;
};

// In the look the program runs with: whether a control shows the focus is the style's doing.
void TestDialogKeyboard::initTestCase()
{
    ClassicStyle::apply();
}

void TestDialogKeyboard::init()
{
    m_config = std::make_unique<TempConfig>();
    m_context = std::make_unique<AppContext>();
}

void TestDialogKeyboard::cleanup()
{
    m_context.reset();
    m_config.reset();
}

// Each row lists the controls in Tab order, starting from the control that has the focus once the
// dialog is active. For the properties dialog only one option per group appears: the checked one
// at the stored defaults (colour 0, size 0, finger 2).
void TestDialogKeyboard::tabVisitsOnlyControlsThatShowTheFocus_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("advice") << "advice" << QStringList{"okButton", "nextButton", "adviceCheck"};
    QTest::newRow("about") << "about" << QStringList{"okButton", "mailLabel", "homePageLabel"};
    QTest::newRow("properties") << "properties" << QStringList{"tabStripBox",   "colorOption0", "sizeOption0",
                                                               "fingerOption2", "okButton",     "cancelButton"};
}

void TestDialogKeyboard::tabVisitsOnlyControlsThatShowTheFocus()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, chain);
    // makeDialog picks the dialog by its name string and gives it no parent.
    const std::unique_ptr<QDialog> shown = makeDialog(dialog, *m_context, nullptr);
    shown->show();
    // Waiting for the active window puts the focus inside the dialog before tabChain reads it.
    QVERIFY(QTest::qWaitForWindowActive(shown.get()));
    QCOMPARE(tabChain(*shown), chain);
}

// There are three pages, so turning wraps. Three Ctrl+Tab presses from page 0 end on page 0.
// Ctrl+Shift+Tab, which arrives as Key_Backtab, and Ctrl+PageUp both go from page 0 round to page
// 2.
void TestDialogKeyboard::controlKeysTurnThePropertiesPages_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<int>("page");
    const QKeyCombination next(Qt::ControlModifier, Qt::Key_Tab);
    QTest::newRow("Ctrl+Tab") << QList{next} << 1;
    QTest::newRow("Ctrl+Tab three times, round") << QList{next, next, next} << 0;
    QTest::newRow("Ctrl+PageDown twice") << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown),
                                                  QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown)}
                                         << 2;
    QTest::newRow("Ctrl+Shift+Tab, round to the last")
        << QList{QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab)} << 2;
    QTest::newRow("Ctrl+PageUp") << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_PageUp)} << 2;
}

// From the first page, with the focus on a control of that page.
void TestDialogKeyboard::controlKeysTurnThePropertiesPages()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(int, page);
    PropertiesDialog dialog(*m_context, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *colour = dialog.findChild<QWidget *>(QStringLiteral("colorOption0"));
    colour->setFocus(Qt::TabFocusReason);
    // Each key goes to whichever widget has the focus at that moment, since a page turn may move
    // the focus.
    for (const QKeyCombination key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    QCOMPARE(dialog.pageTabs().selectedIndex(), page);
    // Exactly one page is visible, and it is the selected one.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("tabPage%1").arg(i))->isVisible(), i == page);
    // After a turn the focus is on the tab strip, not on a control of the hidden page.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("tabStripBox"));
    // None of these key combinations closes the dialog.
    QVERIFY(dialog.isVisible());
}

void TestDialogKeyboard::aboutLinksOpenWithEnterOrSpace_data()
{
    // Key_Return is the main Enter key and Key_Enter the keypad one; the rows check both, and
    // Space as well.
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");
    QTest::addColumn<QUrl>("url");
    const QUrl mail(QStringLiteral("mailto:tokalo@example.org"));
    const QUrl homePage(QStringLiteral("https://tokalo.example.org/"));
    QTest::newRow("mail, Enter") << "mailLabel" << int(Qt::Key_Return) << mail;
    QTest::newRow("mail, Space") << "mailLabel" << int(Qt::Key_Space) << mail;
    QTest::newRow("home page, keypad Enter") << "homePageLabel" << int(Qt::Key_Enter) << homePage;
}

void TestDialogKeyboard::aboutLinksOpenWithEnterOrSpace()
{
    QFETCH(QString, link);
    QFETCH(int, key);
    QFETCH(QUrl, url);
    QList<QUrl> opened;
    // Nothing outside the test is started or opened.
    const AboutDialog::Desktop desktop{SystemInfoFinder({}, [](const QString &) { return QString(); }),
                                       [](const QString &) { return false; },
                                       [&opened](const QUrl &target) {
                                           opened << target;
                                           return true;
                                       }};
    AboutDialog dialog(*m_context, nullptr, desktop);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *label = dialog.findChild<QWidget *>(link);
    label->setFocus(Qt::TabFocusReason);
    QVERIFY(label->hasFocus());
    QTest::keyClick(label, Qt::Key(key));
    // Exactly one URL is opened, and it is the row's URL.
    QCOMPARE(opened, QList<QUrl>{url});
    // Enter opened the link rather than closing the dialog through its default button.
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TestDialogKeyboard)
#include "test_DialogKeyboard.moc"
