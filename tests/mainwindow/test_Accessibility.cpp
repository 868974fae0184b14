/*
 * Checks what assistive technology reads from the main window. It covers the sheet's name and its
 * live count of intact and popped bubbles, and the toolbar's five buttons, named by their tooltips
 * and pressed through the accessibility action interface. It also checks that every visible
 * control in the properties, advice and about dialogs has a name in both languages. One window,
 * built in initTestCase over a temporary config and a test context, is shared by every test, so a
 * test that switches language switches back to Japanese before it ends.
 */
#include "MainWindowFixture.h"
#include "SheetInput.h"
#include "platform/PictureBox.h"
#include "toolbar/ToolBar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
QString accessibleText(QWidget *widget, QAccessible::Text t)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // A widget with no accessible interface yields an empty name and so counts as unnamed.
    return face ? face->text(t) : QString();
}

// Every control a user can reach or read: buttons, lists, text, labels and named picture boxes.
QStringList unnamedControls(QWidget &dialog)
{
    QStringList unnamed;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QLabel *>(w)
            || (qobject_cast<PictureBox *>(w) && !w->objectName().isEmpty());
        // isVisibleTo judges visibility relative to the dialog, which is never shown, and a name
        // of only spaces counts as missing.
        if (control && w->isVisibleTo(&dialog) && accessibleText(w, QAccessible::Name).trimmed().isEmpty())
            unnamed << w->objectName() + QLatin1Char(':') + QString::fromLatin1(w->metaObject()->className());
    }
    // Each entry reads "objectName:ClassName", so a failing compare lists the offending controls,
    // and an empty list passes.
    return unnamed;
}
}

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sheetTellsIntactAndPoppedAsTheyPop();
    void toolBarButtonsAreNamedByTheirTips();
    void toolBarButtonPressesItsActionWhileEnabled();
    void everyDialogControlHasAName_data();
    void everyDialogControlHasAName();

private:
    std::unique_ptr<TempConfig> m_config;
    std::unique_ptr<TestContext> m_context;
    std::unique_ptr<MainWindow> m_window;
};

void TestAccessibility::initTestCase()
{
    m_config = std::make_unique<TempConfig>();
    m_context = std::make_unique<TestContext>();
    m_window = std::make_unique<MainWindow>(*m_context);
    m_window->load();
}

void TestAccessibility::cleanupTestCase()
{
    // Teardown runs in reverse of construction: the window goes first because it was built over
    // the context, and the config goes last.
    m_window.reset();
    m_context.reset();
    m_config.reset();
}

void TestAccessibility::sheetTellsIntactAndPoppedAsTheyPop()
{
    // The count is read before any popping so that the expected texts follow from it: with N
    // bubbles, three Space presses must leave N-3 intact and 3 popped.
    const int bubbles = m_context->bubbleGrid().bubbleCount();
    QWidget *sheet = m_window->sheet();
    QCOMPARE(accessibleText(sheet, QAccessible::Name), QStringLiteral("気泡シート"));
    QCOMPARE(accessibleText(sheet, QAccessible::Description),
             QStringLiteral("残りの泡 %1 個、潰した泡 0 個").arg(bubbles));
    for (int i = 0; i < 3; ++i)
        SheetInput::space(m_window->sheet());
    QCOMPARE(accessibleText(sheet, QAccessible::Description),
             QStringLiteral("残りの泡 %1 個、潰した泡 3 個").arg(bubbles - 3));
    // Setting the state directly, without applyLanguage, must still change the description, so the
    // text is built when it is read.
    m_context->appState().language = Language::English;
    QCOMPARE(accessibleText(sheet, QAccessible::Description),
             QStringLiteral("%1 bubbles intact, 3 popped").arg(bubbles - 3));
    // The language is put back so the later tests see Japanese.
    m_context->appState().language = Language::Japanese;
}

void TestAccessibility::toolBarButtonsAreNamedByTheirTips()
{
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(&m_window->toolBar());
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::ToolBar);
    QCOMPARE(bar->childCount(), 5);
    const QStringList japanese{QStringLiteral("終了"), QStringLiteral("新規"), QStringLiteral("絞る"),
                               QStringLiteral("プロパティ"), QStringLiteral("バージョン情報")};
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface *button = bar->child(i);
        QCOMPARE(button->role(), QAccessible::PushButton);
        QCOMPARE(button->text(QAccessible::Name), japanese[i]);
        QCOMPARE(bar->indexOfChild(button), i);
        QCOMPARE(button->rect().width(), 30);
        // Hit-testing at each button's centre must return that same button, so the rects and
        // childAt agree.
        QCOMPARE(bar->childAt(button->rect().center().x(), button->rect().center().y()), button);
        QVERIFY(!button->state().disabled);
        QVERIFY(button->actionInterface());
        QCOMPARE(button->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    m_window->applyLanguage(Language::English);
    QCOMPARE(bar->child(2)->text(QAccessible::Name), QStringLiteral("Wring"));
    m_window->applyLanguage(Language::Japanese);
}

// Pressing the Wring button triggers the action it shares with the menus; disabled, the button
// says so, offers no press and runs nothing.
void TestAccessibility::toolBarButtonPressesItsActionWhileEnabled()
{
    // The action is fetched by index 4 while the button is accessible child 2, and the tooltip
    // compare below ties the two together.
    QAction *wring = m_window->toolBar().buttonAction(4);
    QSignalSpy triggered(wring, &QAction::triggered);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(&m_window->toolBar())->child(2);
    QCOMPARE(button->text(QAccessible::Name), wring->toolTip());
    QAccessibleActionInterface *press = button->actionInterface();
    // The count serves as the visible effect of the action, so the test can tell whether it ran.
    const qint64 before = m_context->appState().tokaloCount;

    wring->setEnabled(false);
    QVERIFY(button->state().disabled);
    QVERIFY(press->actionNames().isEmpty());
    press->doAction(QAccessibleActionInterface::pressAction());
    // Queued events are flushed first, so zero triggers means the press never ran, not merely that
    // it had not run yet.
    QCoreApplication::processEvents();
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(m_context->appState().tokaloCount, before);

    wring->setEnabled(true);
    QVERIFY(!button->state().disabled);
    press->doAction(QAccessibleActionInterface::pressAction());
    // The press is queued, so that a dialog it opens does not hold the caller.
    QCOMPARE(triggered.count(), 0);
    // QTRY processes events while it waits, which lets the queued press be delivered.
    QTRY_COMPARE(triggered.count(), 1);
    QVERIFY(m_context->appState().tokaloCount > before);
}

void TestAccessibility::everyDialogControlHasAName_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("english");
    // Each dialog gets a Japanese and an English row, six rows in all.
    for (const char *name : {"properties", "advice", "about"}) {
        QTest::addRow("%s in Japanese", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s in English", name) << QString::fromLatin1(name) << true;
    }
}

void TestAccessibility::everyDialogControlHasAName()
{
    QFETCH(QString, dialog);
    QFETCH(bool, english);
    m_context->appState().language = english ? Language::English : Language::Japanese;
    const std::unique_ptr<QDialog> box = makeDialog(dialog, *m_context, m_window.get());
    // The language is set only while the dialog is built and is reset before the compare, so a
    // failure still leaves Japanese for the next row.
    m_context->appState().language = Language::Japanese;
    QCOMPARE(unnamedControls(*box), QStringList());
}

QTEST_MAIN(TestAccessibility)
#include "test_Accessibility.moc"
