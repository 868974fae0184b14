/*
 * Tests frmTokalo's commands after Load: menu and tool-bar captions in both languages, shortcuts,
 * tool-bar clicks and double clicks, the properties dialog, the about box, the surprise counter,
 * help context IDs and keyboard focus. Each test builds a fresh window on a new TempConfig and
 * TestContext, and cleanup deletes the window before the context. Commands that open a modal box
 * block until it closes, so onNextModal queues a step beforehand that runs inside the box's event
 * loop, finds its controls by object name and clicks them.
 */
#include "MainWindowFixture.h"
#include "RecordingSound.h"
#include "platform/HelpViewer.h"
#include "platform/PictureBox.h"
#include "toolbar/cToolBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>


namespace {
// Runs a step on the modal box that the next command opens, then lets the command go on.
void onNextModal(std::function<void(QWidget *)> step)
{
    // The zero timer fires only once the event loop runs, which for a blocking command is the
    // modal box's own loop; QTRY_VERIFY waits until that box is active before the step runs.
    QTimer::singleShot(0, qApp, [step] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        step(QApplication::activeModalWidget());
    });
}

// Collects the captions in a fixed order (title, each menu title with its items, the popup items,
// then five tool-bar tooltips), so two lists can be compared entry by entry; separators are
// skipped because they carry no text.
QStringList menuCaptions(const frmTokalo &window)
{
    QStringList captions{window.windowTitle()};
    for (QAction *title : window.menuBar()->actions()) {
        captions << title->text();
        for (QAction *item : title->menu()->actions())
            if (!item->isSeparator())
                captions << item->text();
    }
    for (QAction *item : window.popupMenu()->actions())
        if (!item->isSeparator())
            captions << item->text();
    // Tooltips only for items 1, 3, 4, 6 and 8; items 0, 2, 5 and 7 act as separators in the click
    // table below.
    for (int index : {1, 3, 4, 6, 8})
        captions << window.toolBar().ToolTipText(index);
    return captions;
}
}

class TestFrmTokaloCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void applyLanguageSwitchesEveryCaptionBothWays();
    void menusAsCreated();
    void toolBarClickRunsItsCommand_data();
    void toolBarClickRunsItsCommand();
    void onlyLeftDoubleClicksOfTheBarCountTowardsTheSurprise();
    void pointerOnlyChangeKeepsTheSheet();
    void sizeChangeStartsAFreshSheet();
    void cancelStillAppliesTipsAndKeepOnTop();
    void toolBarSurpriseOnTheThirdDoubleClick();
    void surpriseCountIsSharedWithTheAboutIcon();
    void helpContextFollowsTheWindow();
    void sheetHasTheKeyboardAfterEachCommand_data();
    void sheetHasTheKeyboardAfterEachCommand();

private:
    TempConfig *m_config = nullptr;
    std::unique_ptr<TestContext> m_context;
    RecordingSound *m_sound = nullptr;
    frmTokalo *m_window = nullptr;
};

void TestFrmTokaloCommands::init()
{
    m_config = new TempConfig;
    m_context = std::make_unique<TestContext>();
    m_sound = &m_context->sound;
    m_window = new frmTokalo(*m_context);
    // Every test starts from a loaded window, so a failed Load stops the test at once.
    QVERIFY(m_window->Load());
}

void TestFrmTokaloCommands::cleanup()
{
    delete m_window;
    m_context.reset();
    delete m_config;
}

void TestFrmTokaloCommands::applyLanguageSwitchesEveryCaptionBothWays()
{
    // Japanese captions come first; switching to English must change every caption at its
    // position, and switching back must restore the first list exactly.
    const QStringList japanese = menuCaptions(*m_window);
    QCOMPARE(japanese.first(), QStringLiteral("Tokalo"));
    QVERIFY(japanese.contains(QStringLiteral("トピックの検索(&H)")));
    m_window->ApplyLanguage(true);
    const QStringList english = menuCaptions(*m_window);
    QCOMPARE(english.size(), japanese.size());
    for (int i = 0; i < english.size(); ++i)
        QVERIFY2(english[i] != japanese[i], qPrintable(english[i]));
    QCOMPARE(english.first(), QStringLiteral("Tokalo Tokalo"));
    QVERIFY(english.contains(QStringLiteral("&Propaties...")));
    QVERIFY(english.contains(QStringLiteral("Wring")));
    m_window->ApplyLanguage(false);
    QCOMPARE(menuCaptions(*m_window), japanese);
}

void TestFrmTokaloCommands::menusAsCreated()
{
    const QList<QAction *> titles = m_window->menuBar()->actions();
    // Three menu titles; the File menu's first two items carry Ctrl+N and Ctrl+W, while no popup
    // item has a shortcut.
    QCOMPARE(titles.size(), 3);
    QMenu *file = titles[0]->menu();
    QCOMPARE(file->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(file->actions()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    QCOMPARE(m_window->popupMenu()->defaultAction()->text(), QStringLiteral("潰す(&S)"));
    for (QAction *item : m_window->popupMenu()->actions())
        QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
    // After Load the window's help context ID is 500.
    QCOMPARE(m_window->HelpContextID(), 500);
}

void TestFrmTokaloCommands::toolBarClickRunsItsCommand_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("effect");
    QTest::newRow("separator 0") << 0 << "nothing";
    QTest::newRow("separator 2") << 2 << "nothing";
    QTest::newRow("new") << 3 << "fresh sheet";
    QTest::newRow("wring") << 4 << "pops";
    QTest::newRow("separator 5") << 5 << "nothing";
    QTest::newRow("properties") << 6 << "frmConfig";
    QTest::newRow("separator 7") << 7 << "nothing";
    QTest::newRow("about") << 8 << "frmAbout";
    QTest::newRow("right of the last item") << 9 << "nothing";
}

// A click on the bar as the user makes it, from the pixel event to the command it runs.
// Exit ends the event loops of the whole test program; the end-to-end tests click it.
void TestFrmTokaloCommands::toolBarClickRunsItsCommand()
{
    QFETCH(int, index);
    QFETCH(QString, effect);
    m_window->SheetKeyPress(32);
    const qint64 before = m_context->appState().TokaloCount;
    const ToolBarModel &bar = m_window->toolBar().model();
    // Clicks the centre of the item's pixel rectangle, or, for an index past the last item, 60
    // pixels right of the last item's centre.
    const QPoint point = index < bar.ItemCount() ? bar.pixelRect(index).center()
                                                 : bar.pixelRect(bar.ItemCount() - 1).center() + QPoint(60, 0);
    QString dialog;
    // For dialog rows, the step records the box's class name and rejects it, so the command
    // returns.
    if (effect.startsWith(QLatin1String("frm")))
        onNextModal([&dialog](QWidget *box) {
            dialog = QString::fromLatin1(box->metaObject()->className());
            qobject_cast<QDialog *>(box)->reject();
        });
    QTest::mouseClick(m_window->toolBarBox(), Qt::LeftButton, Qt::NoModifier, point);
    // Closing overrides whatever sheetEffect reported, and a recorded dialog comes next.
    QString observed = sheetEffect(*m_context, before);
    if (m_window->isClosing())
        observed = QStringLiteral("closed");
    else if (!dialog.isEmpty())
        observed = dialog;
    QCOMPARE(observed, effect);
}

void TestFrmTokaloCommands::onlyLeftDoubleClicksOfTheBarCountTowardsTheSurprise()
{
    // Item 0 is a separator; a right double click there adds nothing to EggClicks, and each left
    // double click adds one.
    const QPoint separator = m_window->toolBar().model().pixelRect(0).center();
    QTest::mouseDClick(m_window->toolBarBox(), Qt::RightButton, Qt::NoModifier, separator);
    QCOMPARE(m_context->EggClicks, qint16(0));
    QTest::mouseDClick(m_window->toolBarBox(), Qt::LeftButton, Qt::NoModifier, separator);
    QTest::mouseDClick(m_window->toolBarBox(), Qt::LeftButton, Qt::NoModifier, separator);
    QCOMPARE(m_context->EggClicks, qint16(2));
}

void TestFrmTokaloCommands::pointerOnlyChangeKeepsTheSheet()
{
    m_window->SheetKeyPress(32);
    m_window->SheetKeyPress(32);
    // cmdBtn0 closes the dialog keeping the choice, as the new Finger value shows; the pointer
    // change keeps the two pops in row 1 and gives the sheet a bitmap cursor.
    onNextModal([](QWidget *dialog) {
        dialog->findChild<QAbstractButton *>(QStringLiteral("optFinger1"))->click();
        dialog->findChild<QAbstractButton *>(QStringLiteral("cmdBtn0"))->click();
    });
    m_window->Properties();
    QCOMPARE(m_context->appState().Finger, 1);
    QVERIFY(m_context->BubbleRows().row(1).startsWith(QStringLiteral("110")));
    QVERIFY(m_window->sheet()->cursor().shape() == Qt::BitmapCursor);
}

void TestFrmTokaloCommands::sizeChangeStartsAFreshSheet()
{
    m_window->SheetKeyPress(32);
    onNextModal([](QWidget *dialog) {
        // Size 1 doubles the bubble images to 64 by 40 and the cell width to 64, and starts a
        // sheet with no pops while the count of 1 stays.
        dialog->findChild<QAbstractButton *>(QStringLiteral("optSize1"))->click();
        dialog->findChild<QAbstractButton *>(QStringLiteral("cmdBtn0"))->click();
    });
    m_window->Properties();
    QCOMPARE(m_context->appState().Size, 1);
    QCOMPARE(m_window->bubbleImage(0).size(), QSize(64, 40));
    QCOMPARE(m_context->BubbleRows().cellWidth(), 64);
    QVERIFY(!m_context->BubbleRows().row(1).contains(QLatin1Char('1')));
    QCOMPARE(m_context->appState().TokaloCount, qint64(1));
}

void TestFrmTokaloCommands::cancelStillAppliesTipsAndKeepOnTop()
{
    // cmdBtn1 leaves Color at 0, yet tips still follow TipHelp and no override cursor is left
    // behind.
    m_window->toolBar().SetShowTips(false);
    m_context->appState().TipHelp = true;
    onNextModal([](QWidget *dialog) {
        dialog->findChild<QAbstractButton *>(QStringLiteral("optColor2"))->click();
        dialog->findChild<QAbstractButton *>(QStringLiteral("cmdBtn1"))->click();
    });
    m_window->Properties();
    QCOMPARE(m_context->appState().Color, 0);
    QVERIFY(m_window->toolBar().ShowTips());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestFrmTokaloCommands::toolBarSurpriseOnTheThirdDoubleClick()
{
    int boxes = 0;
    QString text;
    QString title;
    // Each watch arms a one-shot check that accepts a message box if one is open, so it must be
    // re-armed before every call; with no box it does nothing.
    const auto watch = [&] {
        QTimer::singleShot(0, qApp, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++boxes;
                text = box->text();
                title = box->windowTitle();
                box->accept();
            }
        });
    };
    watch();
    m_window->ToolBarSurprise();
    watch();
    m_window->ToolBarSurprise();
    QCOMPARE(boxes, 0);
    QCOMPARE(m_context->EggClicks, qint16(2));
    watch();
    // Only the third call opens the box and resets EggClicks to 0.
    m_window->ToolBarSurprise();
    QCOMPARE(boxes, 1);
    QVERIFY(text.contains(QStringLiteral("お待ちしています。")));
    QCOMPARE(title, QStringLiteral("Tokalo for Linux"));
    QCOMPARE(m_context->EggClicks, qint16(0));
}

void TestFrmTokaloCommands::surpriseCountIsSharedWithTheAboutIcon()
{
    m_window->ToolBarSurprise();
    m_window->ToolBarSurprise();
    QCOMPARE(m_context->EggClicks, qint16(2));
    // Two bar double clicks plus one double click on the about icon make three, which hides
    // lblCounter and clears EggClicks; About also sets help context 1500 and logs the SystemStart
    // event.
    onNextModal([](QWidget *dialog) {
        QWidget *icon = dialog->findChild<QWidget *>(QStringLiteral("imgIcon"));
        QVERIFY(icon);
        QTest::mouseDClick(icon, Qt::LeftButton);
        QTRY_VERIFY(!dialog->findChild<QWidget *>(QStringLiteral("lblCounter"))->isVisible());
        qobject_cast<QDialog *>(dialog)->accept();
    });
    m_window->About();
    QCOMPARE(m_window->HelpContextID(), 1500);
    QCOMPARE(m_sound->events, QStringList{QStringLiteral("SystemStart")});
    QCOMPARE(m_context->EggClicks, qint16(0));
}

void TestFrmTokaloCommands::helpContextFollowsTheWindow()
{
    // A dialog owned by the window: a child's WhatsThisHelpID is read directly, the dialog's
    // context falls back to the window's 500 until it gets its own HelpContextID property, and the
    // window's context follows SetHelpContextID.
    QWidget control(m_window, Qt::Dialog);
    QWidget child(&control);
    child.setProperty("WhatsThisHelpID", 705);
    QCOMPARE(HelpViewer::whatsThisFor(&child), 705);
    QCOMPARE(HelpViewer::contextFor(&control), 500);
    control.setProperty("HelpContextID", 400);
    QCOMPARE(HelpViewer::contextFor(&control), 400);
    m_window->SetHelpContextID(1500);
    QCOMPARE(HelpViewer::contextFor(m_window), 1500);
}

void TestFrmTokaloCommands::sheetHasTheKeyboardAfterEachCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("opensABox");
    QTest::newRow("wring") << "wring" << false;
    QTest::newRow("new") << "new" << false;
    QTest::newRow("properties") << "properties" << true;
    QTest::newRow("about") << "about" << true;
    QTest::newRow("surprise") << "surprise" << true;
}

void TestFrmTokaloCommands::sheetHasTheKeyboardAfterEachCommand()
{
    QFETCH(QString, command);
    QFETCH(bool, opensABox);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QVERIFY(m_window->sheet()->hasFocus());
    // Each box-opening command has its box rejected as soon as it opens; the surprise needs three
    // calls to open one.
    if (opensABox)
        onNextModal([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
    if (command == QLatin1String("wring"))
        m_window->WringSheet();
    else if (command == QLatin1String("new"))
        m_window->NewSheet();
    else if (command == QLatin1String("properties"))
        m_window->Properties();
    else if (command == QLatin1String("about"))
        m_window->About();
    else
        for (int click = 0; click < 3; ++click)
            m_window->ToolBarSurprise();
    // The window manager gives the activation back once a box closes; offscreen there is none.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTRY_VERIFY(m_window->sheet()->hasFocus());
    const qint64 before = m_context->appState().TokaloCount;
    // A space sent to whatever has focus must pop one bubble, proving the sheet took the keyboard
    // back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(m_context->appState().TokaloCount, before + 1);
}

QTEST_MAIN(TestFrmTokaloCommands)
#include "test_frmTokaloCommands.moc"
