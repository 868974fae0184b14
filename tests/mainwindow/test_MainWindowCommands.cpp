/*
 * Qt Test cases drive a loaded MainWindow through its menus, pop-up menu, tool bar, language
 * switches, Properties and About boxes, help contexts and close paths, and check what each command
 * does to the shared TestContext. init builds a fresh TempConfig, TestContext and window before
 * every test, and cleanup tears them down in reverse, so no test inherits another's state. A
 * command that opens a modal box blocks until the box closes, so the step that answers the box is
 * queued on a zero-delay timer before the call and runs inside the box's own event loop.
 * sheetEffect, given the count taken before a command, names the command's effect on the sheet
 * with a word such as "nothing", "pops" or "fresh sheet".
 */
#include "MainWindowFixture.h"
#include "RecordingSound.h"
#include "SheetInput.h"
#include "core/SettingsTable.h"
#include "platform/HelpViewer.h"
#include "platform/PictureBox.h"
#include "toolbar/ToolBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QSet>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Lets QTest data columns and QFETCH carry Language values.
Q_DECLARE_METATYPE(Language)

namespace {
// Runs a step on the modal box that the next command opens, then lets the command go on.
void onNextModal(std::function<void(QWidget *)> step)
{
    // A zero-delay timer runs only once an event loop turns, which here is the loop of the modal
    // box the next call opens; queued after that call, it would run too late.
    QTimer::singleShot(0, qApp, [step] {
        // Polls while processing events, since the box may not yet be the active modal widget on
        // the first turn; if no box ever opens, this fails after the timeout.
        QTRY_VERIFY(QApplication::activeModalWidget());
        step(QApplication::activeModalWidget());
    });
}

// Lists the window title, then each menu title followed by its non-separator items, then the
// pop-up menu's items, then the tool tips of the five buttons, in a fixed order so that two lists
// can be compared index by index across a language switch.
QStringList menuCaptions(const MainWindow &window)
{
    QStringList captions{window.windowTitle()};
    for (QAction *title : window.menuBar()->actions()) {
        captions << title->text();
        for (QAction *item : title->menu()->actions())
            if (!item->isSeparator())
                captions << item->text();
    }
    for (QAction *item : window.findChild<QMenu *>(QStringLiteral("popupMenu"))->actions())
        if (!item->isSeparator())
            captions << item->text();
    // Only these indices hold buttons; the others give no action, as
    // menusAndToolBarShareOneActionPerCommand checks.
    for (int index : {1, 3, 4, 6, 8})
        captions << window.toolBar().model().toolTipText(index);
    return captions;
}

// Flattens every menu's actions, separators included, for membership checks.
QList<QAction *> menuBarItems(const MainWindow &window)
{
    QList<QAction *> items;
    for (QAction *title : window.menuBar()->actions())
        items << title->menu()->actions();
    return items;
}

QMenu *popupMenu(const MainWindow &window)
{
    // Looked up by object name on each call; findChild returns null if no child has that name.
    return window.findChild<QMenu *>(QStringLiteral("popupMenu"));
}

// Keeps what a menu asks its style to draw for each item: the text with any shortcut after a
// tab, and whether the item is the default one.
class MenuItemRecorder : public QProxyStyle {
public:
    // Mutable because drawControl is const and still has to append.
    mutable QList<QStyleOptionMenuItem> items;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // Only non-separator menu items are kept, so the list lines up with the captions a user
        // sees.
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            item && element == CE_MenuItem && item->menuItemType != QStyleOptionMenuItem::Separator)
            items << *item;
        // Painting goes on through the base style, so the menu still renders normally.
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // The items of an open menu as it paints them.
    static QList<QStyleOptionMenuItem> paintedItems(QMenu *menu)
    {
        // The recorder lives on the stack, so it must be taken off the menu before this function
        // returns.
        MenuItemRecorder recorder;
        menu->setStyle(&recorder);
        // Rendering the menu into a pixmap makes it call drawControl for each item at once,
        // without waiting for a paint event.
        menu->grab();
        menu->setStyle(nullptr);
        return recorder.items;
    }
};
}

class TestMainWindowCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void applyLanguageSwitchesEveryCaptionBothWays();
    void everyLanguageTakesOverEveryCaptionAndGivesItBack_data();
    void everyLanguageTakesOverEveryCaptionAndGivesItBack();
    void menusAsCreated();
    void menusAndToolBarShareOneActionPerCommand();
    void toolBarClickTriggersTheMenusAction_data();
    void toolBarClickTriggersTheMenusAction();
    void disabledCommandDoesNotRunFromTheBar();
    void toolBarTipsFollowTheActionsLanguage_data();
    void toolBarTipsFollowTheActionsLanguage();
    void popupMenuShowsNoShortcutWhereTheFileMenuDoes();
    void helpTopicsWaitForTheHelpFile_data();
    void helpTopicsWaitForTheHelpFile();
    void toolBarClickRunsItsCommand_data();
    void toolBarClickRunsItsCommand();
    void onlyLeftDoubleClicksOfTheBarCountTowardsTheSurprise();
    void pointerOnlyChangeKeepsTheSheet();
    void sizeChangeStartsAFreshSheet();
    void okWithoutATouchKeepsAnOutOfRangeColourAndTheSheet();
    void cancelStillAppliesTipsAndKeepOnTop();
    void toolBarSurpriseOnTheThirdDoubleClick();
    void surpriseCountIsSharedWithTheAboutIcon();
    void helpContextFollowsTheWindow();
    void sheetHasTheKeyboardAfterEachCommand_data();
    void sheetHasTheKeyboardAfterEachCommand();
    void aFailedSaveIsToldWhenTheUserCloses_data();
    void aFailedSaveIsToldWhenTheUserCloses();

private:
    // Each member is created afresh in init and destroyed in cleanup.
    TempConfig *m_config = nullptr;
    std::unique_ptr<TestContext> m_context;
    // Points into m_context, so it is valid only while m_context lives.
    RecordingSound *m_sound = nullptr;
    MainWindow *m_window = nullptr;
};

void TestMainWindowCommands::init()
{
    // Created before the context and window and deleted after them, so it outlasts everything that
    // might touch it.
    m_config = new TempConfig;
    m_context = std::make_unique<TestContext>();
    m_sound = &m_context->sound;
    m_window = new MainWindow(*m_context);
    // Some state is only set by load, not by the constructor: helpTopicsWaitForTheHelpFile shows
    // Help Topics stays disabled until load runs.
    m_window->load();
}

void TestMainWindowCommands::cleanup()
{
    // The window holds a reference to the context, so it must go first.
    delete m_window;
    m_context.reset();
    delete m_config;
}

void TestMainWindowCommands::everyLanguageTakesOverEveryCaptionAndGivesItBack_data()
{
    // Each row pairs a language with the caption its File menu title must show.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::newRow("German") << Language::German << "&Datei";
    QTest::newRow("French") << Language::French << "&Fichier";
    QTest::newRow("Spanish") << Language::Spanish << "&Archivo";
    QTest::newRow("Brazilian Portuguese") << Language::BrazilianPortuguese << "&Arquivo";
    QTest::newRow("Simplified Chinese") << Language::SimplifiedChinese << "文件(&F)";
    QTest::newRow("Korean") << Language::Korean << "파일(&F)";
}

// From Japanese to the language, on to English and back to Japanese: the language replaces every
// menu caption, and each switch after it gives the other language's captions whole.
void TestMainWindowCommands::everyLanguageTakesOverEveryCaptionAndGivesItBack()
{
    QFETCH(Language, language);
    QFETCH(QString, fileMenu);
    // The window starts in Japanese, as applyLanguageSwitchesEveryCaptionBothWays checks.
    const QStringList japanese = menuCaptions(*m_window);
    m_window->applyLanguage(Language::English);
    const QStringList english = menuCaptions(*m_window);
    m_window->applyLanguage(Language::Japanese);
    // Switching from Japanese rather than from English shows the new language replaces the
    // Japanese captions directly.
    m_window->applyLanguage(language);
    const QStringList translated = menuCaptions(*m_window);
    QCOMPARE(m_window->menuBar()->actions().first()->text(), fileMenu);
    // Equal lengths make the index-by-index comparison meaningful.
    QCOMPARE(translated.size(), japanese.size());
    // Index 0, the window title, is left out: only the menu and tool-tip captions must change for
    // these languages.
    for (int i = 1; i < translated.size(); ++i)
        QVERIFY2(translated[i] != japanese[i], qPrintable(translated[i]));
    m_window->applyLanguage(Language::English);
    QCOMPARE(menuCaptions(*m_window), english);
    m_window->applyLanguage(Language::Japanese);
    QCOMPARE(menuCaptions(*m_window), japanese);
}

void TestMainWindowCommands::applyLanguageSwitchesEveryCaptionBothWays()
{
    const QStringList japanese = menuCaptions(*m_window);
    QCOMPARE(japanese.first(), QStringLiteral("Tokalo"));
    QVERIFY(japanese.contains(QStringLiteral("トピックの検索(&H)")));
    m_window->applyLanguage(Language::English);
    const QStringList english = menuCaptions(*m_window);
    QCOMPARE(english.size(), japanese.size());
    // Unlike the loop above, this one starts at 0, because the English title differs from the
    // Japanese one too.
    for (int i = 0; i < english.size(); ++i)
        QVERIFY2(english[i] != japanese[i], qPrintable(english[i]));
    QCOMPARE(english.first(), QStringLiteral("Tokalo Tokalo"));
    QVERIFY(english.contains(QStringLiteral("&Propaties...")));
    QVERIFY(english.contains(QStringLiteral("Wring")));
    m_window->applyLanguage(Language::Japanese);
    // A full round trip must restore the exact Japanese list, order included.
    QCOMPARE(menuCaptions(*m_window), japanese);
}

void TestMainWindowCommands::menusAsCreated()
{
    const QList<QAction *> titles = m_window->menuBar()->actions();
    // Three menus; helpTopicsWaitForTheHelpFile reads Help Topics from the third.
    QCOMPARE(titles.size(), 3);
    QMenu *file = titles[0]->menu();
    QCOMPARE(file->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(file->actions()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    // The pop-up's default action is Smash.
    QCOMPARE(popupMenu(*m_window)->defaultAction()->text(), QStringLiteral("潰す(&S)"));
    // Right after load, the window's help context is the MainWindow topic.
    QCOMPARE(HelpViewer::contextFor(m_window), int(HelpTopic::MainWindow));
}

// New, Wring and Properties are one action each, wherever they are offered.
void TestMainWindowCommands::menusAndToolBarShareOneActionPerCommand()
{
    const QList<QAction *> menuBar = menuBarItems(*m_window);
    const ToolBar &bar = m_window->toolBar();
    QList<QAction *> onTheBar;
    for (int index : {1, 3, 4, 6, 8}) {
        // The button's action must be the menu bar's own QAction object, not a copy with the same
        // text.
        QAction *button = bar.buttonAction(index);
        QVERIFY2(menuBar.contains(button), qPrintable(bar.model().toolTipText(index)));
        // The bar model takes its tip from the action, so the two must agree.
        QCOMPARE(bar.model().toolTipText(index), button->toolTip());
        onTheBar << button;
    }
    for (int noButton : {0, 2, 5, 7, 9})
        QVERIFY(!bar.buttonAction(noButton));
    // Five distinct pointers show that no two buttons share an action.
    QCOMPARE(QSet<QAction *>(onTheBar.begin(), onTheBar.end()).size(), 5);
    int shared = 0;
    for (QAction *item : popupMenu(*m_window)->actions()) {
        // The default action, Smash, is offered only in the pop-up and so is not expected on the
        // bar.
        if (item->isSeparator() || item == popupMenu(*m_window)->defaultAction())
            continue;
        QVERIFY2(menuBar.contains(item) && onTheBar.contains(item), qPrintable(item->text()));
        ++shared;
    }
    // Exactly three pop-up items are shared with both the menu bar and the bar.
    QCOMPARE(shared, 3);
}

void TestMainWindowCommands::toolBarClickTriggersTheMenusAction_data()
{
    QTest::addColumn<int>("index");
    // Position of the same command in the File menu: button 3 is item 0 (New), button 4 is item 1
    // (Wring).
    QTest::addColumn<int>("menuItem");
    QTest::addColumn<QString>("effect");
    QTest::newRow("new") << 3 << 0 << "fresh sheet";
    QTest::newRow("wring") << 4 << 1 << "pops";
}

// The File menu's item and the bar's button are one action: a click on the button triggers it
// once, and it runs the command once.
void TestMainWindowCommands::toolBarClickTriggersTheMenusAction()
{
    QFETCH(int, index);
    QFETCH(int, menuItem);
    QFETCH(QString, effect);
    // One Space press pops a bubble first, so a New that clears the sheet can be told apart from a
    // click that does nothing.
    SheetInput::space(m_window->sheet());
    // The count before the click, which sheetEffect compares against.
    const qint64 before = m_context->appState().tokaloCount;
    QAction *item = m_window->menuBar()->actions().at(0)->menu()->actions().at(menuItem);
    QSignalSpy triggered(item, &QAction::triggered);
    // Clicks the centre of the button's pixel rectangle as the bar model lays it out.
    QTest::mouseClick(&m_window->toolBar(), Qt::LeftButton, Qt::NoModifier,
                      m_window->toolBar().model().pixelRect(index).center());
    // One trigger only; a button holding its own action next to the menu's would show up here.
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(sheetEffect(*m_context, before), effect);
}

// Disabling a command's action disables its button; it comes back with the action.
void TestMainWindowCommands::disabledCommandDoesNotRunFromTheBar()
{
    SheetInput::space(m_window->sheet());
    const qint64 before = m_context->appState().tokaloCount;
    ToolBar &bar = m_window->toolBar();
    QAction *wring = bar.buttonAction(4);
    QSignalSpy triggered(wring, &QAction::triggered);
    // Taken while the button is enabled, so both clicks hit the same point.
    const QPoint onWring = bar.model().pixelRect(4).center();
    wring->setEnabled(false);
    // The bar model mirrors the action's enabled state.
    QVERIFY(!bar.model().item(4).enabled);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, onWring);
    // A press on a disabled button leaves nothing selected.
    QCOMPARE(bar.model().selectedIndex(), -1);
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(sheetEffect(*m_context, before), QStringLiteral("nothing"));

    // The same before-count is reused, so "pops" below can only come from this second click.
    wring->setEnabled(true);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, onWring);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(sheetEffect(*m_context, before), QStringLiteral("pops"));
}

void TestMainWindowCommands::toolBarTipsFollowTheActionsLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");
    QTest::newRow("exit") << 1 << QStringLiteral("終了") << QStringLiteral("Exit");
    QTest::newRow("wring") << 4 << QStringLiteral("絞る") << QStringLiteral("Wring");
    QTest::newRow("about") << 8 << QStringLiteral("バージョン情報") << QStringLiteral("About");
}

void TestMainWindowCommands::toolBarTipsFollowTheActionsLanguage()
{
    QFETCH(int, index);
    QFETCH(QString, japanese);
    QFETCH(QString, english);
    const ToolBar &bar = m_window->toolBar();
    QAction *action = bar.buttonAction(index);
    QCOMPARE(bar.model().toolTipText(index), japanese);
    m_window->applyLanguage(Language::English);
    // The language switch changes the action's tool tip, and the model reads from it.
    QCOMPARE(action->toolTip(), english);
    QCOMPARE(bar.model().toolTipText(index), english);
    m_window->applyLanguage(Language::Japanese);
    QCOMPARE(bar.model().toolTipText(index), japanese);
}

// The menu bar's File menu shows New's and Wring's shortcuts; the pop-up menu offers the same
// actions without them, Smash in bold as its default.
void TestMainWindowCommands::popupMenuShowsNoShortcutWhereTheFileMenuDoes()
{
    // Menus paint only while the window is on screen, so it is shown and exposed first.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QMenu *file = m_window->menuBar()->actions().at(0)->menu();
    // Opens the File menu as a click on its title would.
    m_window->menuBar()->setActiveAction(file->menuAction());
    // Opening a menu is asynchronous, hence the polling check.
    QTRY_VERIFY(file->isVisible());
    const QList<QStyleOptionMenuItem> fileItems = MenuItemRecorder::paintedItems(file);
    file->close();
    // The File menu paints three non-separator items.
    QCOMPARE(fileItems.size(), 3);
    // The style option's text holds the caption, a tab, then the shortcut in the platform's native
    // form.
    QCOMPARE(fileItems.at(0).text,
             QStringLiteral("新規(&N)\t") + QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText));
    QCOMPARE(fileItems.at(1).text,
             QStringLiteral("絞る(&W)\t") + QKeySequence(Qt::CTRL | Qt::Key_W).toString(QKeySequence::NativeText));

    QMenu *popup = popupMenu(*m_window);
    // Opens the pop-up at a point inside the window, converted to global coordinates.
    popup->popup(m_window->mapToGlobal(QPoint(40, 120)));
    QTRY_VERIFY(popup->isVisible());
    const QList<QStyleOptionMenuItem> popupItems = MenuItemRecorder::paintedItems(popup);
    popup->close();
    QStringList popupTexts;
    for (const QStyleOptionMenuItem &item : popupItems)
        popupTexts << item.text;
    QCOMPARE(popupTexts,
             QStringList({QStringLiteral("潰す(&S)"), QStringLiteral("新規(&N)"), QStringLiteral("絞る(&W)"),
                          QStringLiteral("プロパティ(&P)...")}));
    // The style draws the default item in bold.
    QCOMPARE(popupItems.at(0).menuItemType, QStyleOptionMenuItem::DefaultItem);
    // The other items are drawn as normal ones.
    QCOMPARE(popupItems.at(1).menuItemType, QStyleOptionMenuItem::Normal);
}

void TestMainWindowCommands::helpTopicsWaitForTheHelpFile_data()
{
    // Whether a help file is written before the window is built.
    QTest::addColumn<bool>("helpFile");
    QTest::newRow("no help file") << false;
    QTest::newRow("a help file beside") << true;
}

void TestMainWindowCommands::helpTopicsWaitForTheHelpFile()
{
    QFETCH(bool, helpFile);
    // The window from init is replaced, since the help file path must be set before construction;
    // cleanup deletes the new one.
    delete m_window;
    if (helpFile) {
        m_context->helpFilePath = m_config->configPath() + QStringLiteral("/tokalo.html");
        // The QFile closes at the end of the if block, so the write is flushed before the window
        // is built.
        QFile file(m_context->helpFilePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A minimal HTML file holding one named anchor.
        file.write("<h2><a name=\"500\"></a>500</h2>\n");
    }
    m_window = new MainWindow(*m_context);
    QAction *helpTopics = m_window->menuBar()->actions().at(2)->menu()->actions().at(0);
    QCOMPARE(helpTopics->text(), QStringLiteral("トピックの検索(&H)"));
    // Help Topics starts disabled whether or not the file exists.
    QVERIFY(!helpTopics->isEnabled());
    m_window->load();
    // load enables Help Topics only when the help file is there.
    QCOMPARE(helpTopics->isEnabled(), helpFile);
}

void TestMainWindowCommands::toolBarClickRunsItsCommand_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("effect");
    QTest::newRow("separator 0") << 0 << "nothing";
    QTest::newRow("separator 2") << 2 << "nothing";
    QTest::newRow("new") << 3 << "fresh sheet";
    QTest::newRow("wring") << 4 << "pops";
    QTest::newRow("separator 5") << 5 << "nothing";
    QTest::newRow("properties") << 6 << "PropertiesDialog";
    QTest::newRow("separator 7") << 7 << "nothing";
    QTest::newRow("about") << 8 << "AboutDialog";
    // Index 9 lies past the bar's items and aims at empty space to their right.
    QTest::newRow("right of the last item") << 9 << "nothing";
}

// A click on the bar as the user makes it, from the pixel event to the command it runs.
// Exit ends the event loops of the whole test program; the end-to-end tests click it.
void TestMainWindowCommands::toolBarClickRunsItsCommand()
{
    QFETCH(int, index);
    QFETCH(QString, effect);
    SheetInput::space(m_window->sheet());
    const qint64 before = m_context->appState().tokaloCount;
    const ToolBarModel &bar = m_window->toolBar().model();
    // Past the last item the point is 60 px right of the last item's centre; if the bar has nine
    // items, index 9 aims 60 px right of item 8's centre.
    const QPoint point = index < bar.itemCount() ? bar.pixelRect(index).center()
                                                 : bar.pixelRect(bar.itemCount() - 1).center() + QPoint(60, 0);
    QString dialog;
    // The step is queued only for rows that open a box; otherwise its polling check would wait for
    // a box that never comes and fail.
    if (effect.endsWith(QLatin1String("Dialog")))
        onNextModal([&dialog](QWidget *box) {
            // The box's class name, such as "AboutDialog", becomes the observed effect.
            dialog = QString::fromLatin1(box->metaObject()->className());
            // Rejecting closes the box so the click can return.
            qobject_cast<QDialog *>(box)->reject();
        });
    QTest::mouseClick(&m_window->toolBar(), Qt::LeftButton, Qt::NoModifier, point);
    QString observed = sheetEffect(*m_context, before);
    // Precedence: a closing window wins over an opened box, which wins over the sheet effect.
    if (m_window->isClosing())
        observed = QStringLiteral("closed");
    else if (!dialog.isEmpty())
        observed = dialog;
    QCOMPARE(observed, effect);
}

void TestMainWindowCommands::onlyLeftDoubleClicksOfTheBarCountTowardsTheSurprise()
{
    // Item 0 runs no command, so double-clicks there only feed the surprise count.
    const QPoint separator = m_window->toolBar().model().pixelRect(0).center();
    // A right double-click leaves the count at zero.
    QTest::mouseDClick(&m_window->toolBar(), Qt::RightButton, Qt::NoModifier, separator);
    QCOMPARE(m_context->eggClicks, qint16(0));
    QTest::mouseDClick(&m_window->toolBar(), Qt::LeftButton, Qt::NoModifier, separator);
    QTest::mouseDClick(&m_window->toolBar(), Qt::LeftButton, Qt::NoModifier, separator);
    // Each left double-click adds one.
    QCOMPARE(m_context->eggClicks, qint16(2));
}

void TestMainWindowCommands::pointerOnlyChangeKeepsTheSheet()
{
    // Two Space presses pop two bubbles, which shows in row 0 starting with "110".
    SheetInput::space(m_window->sheet());
    SheetInput::space(m_window->sheet());
    onNextModal([](QWidget *dialog) {
        // The first finger option, which selects Thumb.
        dialog->findChild<QAbstractButton *>(QStringLiteral("fingerOption1"))->click();
        dialog->findChild<QAbstractButton *>(QStringLiteral("okButton"))->click();
    });
    // Blocks until the queued step clicks OK.
    m_window->properties();
    QCOMPARE(m_context->appState().finger, FingerPointer::Thumb);
    // The pops made before the change are still there, so the sheet was not replaced.
    QVERIFY(rowText(m_context->bubbleGrid(), 0).startsWith(QStringLiteral("110")));
    // A bitmap cursor shows the new pointer took effect on the sheet.
    QVERIFY(m_window->sheet()->cursor().shape() == Qt::BitmapCursor);
}

void TestMainWindowCommands::sizeChangeStartsAFreshSheet()
{
    SheetInput::space(m_window->sheet());
    onNextModal([](QWidget *dialog) {
        // The second size option, which selects Large.
        dialog->findChild<QAbstractButton *>(QStringLiteral("sizeOption1"))->click();
        dialog->findChild<QAbstractButton *>(QStringLiteral("okButton"))->click();
    });
    m_window->properties();
    QCOMPARE(m_context->appState().size, BubbleSize::Large);
    // Large bubbles are 64 by 40 px, and the grid's cell width follows.
    QCOMPARE(m_window->sheetView().bubbleImage(0).size(), QSize(64, 40));
    QCOMPARE(m_context->bubbleGrid().cellWidth(), 64);
    // No popped bubble is left: the size change replaced the sheet.
    QVERIFY(!m_context->bubbleGrid().row(0).contains(Bubble::Popped));
    // The one pop made before still counts: a fresh sheet keeps the count.
    QCOMPARE(m_context->appState().tokaloCount, qint64(1));
}

void TestMainWindowCommands::okWithoutATouchKeepsAnOutOfRangeColourAndTheSheet()
{
    // Puts the text "5" into the colour setting through the settings table, which the test name
    // calls out of range.
    SettingsTable::of(&AppState::color).read(m_context->appState(), QStringLiteral("5"));
    SheetInput::space(m_window->sheet());
    SheetInput::space(m_window->sheet());
    // OK is clicked without touching any option.
    onNextModal([](QWidget *dialog) { dialog->findChild<QAbstractButton *>(QStringLiteral("okButton"))->click(); });
    m_window->properties();
    // The colour setting reads back as the same text.
    QCOMPARE(SettingsTable::of(&AppState::color).text(m_context->appState()), QStringLiteral("5"));
    QVERIFY(rowText(m_context->bubbleGrid(), 0).startsWith(QStringLiteral("110")));
}

void TestMainWindowCommands::cancelStillAppliesTipsAndKeepOnTop()
{
    // The bar hides tips while the stored setting asks for them, so applying the setting shows up
    // on the bar.
    m_window->toolBar().setShowTips(false);
    m_context->appState().tipHelp = true;
    onNextModal([](QWidget *dialog) {
        // Picks a colour option and then cancels.
        dialog->findChild<QAbstractButton *>(QStringLiteral("colorOption2"))->click();
        dialog->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();
    });
    m_window->properties();
    // After the cancel the colour setting is White.
    QCOMPARE(m_context->appState().color, BubbleColor::White);
    // Tips are on again although the box was cancelled.
    QVERIFY(m_window->toolBar().showTips());
    // No override cursor is left behind after the box.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestMainWindowCommands::toolBarSurpriseOnTheThirdDoubleClick()
{
    int boxes = 0;
    QString text;
    QString title;
    // Queues a zero-delay check before each call; it counts and accepts a message box only if one
    // is the active modal widget when it runs.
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
    m_window->toolBarSurprise();
    watch();
    m_window->toolBarSurprise();
    // Two calls open no box and leave the count at two.
    QCOMPARE(boxes, 0);
    QCOMPARE(m_context->eggClicks, qint16(2));
    watch();
    m_window->toolBarSurprise();
    // The third call opens the box and resets the count to zero.
    QCOMPARE(boxes, 1);
    QVERIFY(text.contains(QStringLiteral("お待ちしています。")));
    QCOMPARE(title, QStringLiteral("Tokalo for Linux"));
    QCOMPARE(m_context->eggClicks, qint16(0));
}

void TestMainWindowCommands::surpriseCountIsSharedWithTheAboutIcon()
{
    // Two clicks are counted before the About box opens.
    m_window->toolBarSurprise();
    m_window->toolBarSurprise();
    QCOMPARE(m_context->eggClicks, qint16(2));
    onNextModal([](QWidget *dialog) {
        QWidget *icon = dialog->findChild<QWidget *>(QStringLiteral("iconLabel"));
        QVERIFY(icon);
        // A double-click on the About box's icon counts as the third.
        QTest::mouseDClick(icon, Qt::LeftButton);
        // The counter label hides once the surprise fires.
        QTRY_VERIFY(!dialog->findChild<QWidget *>(QStringLiteral("counterLabel"))->isVisible());
        qobject_cast<QDialog *>(dialog)->accept();
    });
    m_window->about();
    // The surprise moves the window's help context to the Surprise topic.
    QCOMPARE(HelpViewer::contextFor(m_window), int(HelpTopic::Surprise));
    // The surprise plays one sound event, recorded by name.
    QCOMPARE(m_sound->events, QStringList{QStringLiteral("SystemStart")});
    QCOMPARE(m_context->eggClicks, qint16(0));
}

void TestMainWindowCommands::helpContextFollowsTheWindow()
{
    // A dialog-flagged widget owned by the window, standing for a control window.
    QWidget control(m_window, Qt::Dialog);
    QWidget child(&control);
    // The What's This id is read from the widget's own property.
    child.setProperty("WhatsThisHelpID", 705);
    QCOMPARE(HelpViewer::whatsThisFor(&child), 705);
    // With no HelpContextID of its own, the control reports 500.
    QCOMPARE(HelpViewer::contextFor(&control), 500);
    control.setProperty("HelpContextID", 400);
    // The control's own property takes precedence once set.
    QCOMPARE(HelpViewer::contextFor(&control), 400);
    HelpViewer::setTopic(m_window, HelpTopic::Surprise);
    // Setting the Surprise topic on the window gives 1500.
    QCOMPARE(HelpViewer::contextFor(m_window), 1500);
}

void TestMainWindowCommands::sheetHasTheKeyboardAfterEachCommand_data()
{
    QTest::addColumn<QString>("command");
    // Rows that open a box queue a step that rejects it.
    QTest::addColumn<bool>("opensABox");
    QTest::newRow("wring") << "wring" << false;
    QTest::newRow("new") << "new" << false;
    QTest::newRow("properties") << "properties" << true;
    QTest::newRow("about") << "about" << true;
    QTest::newRow("surprise") << "surprise" << true;
}

void TestMainWindowCommands::sheetHasTheKeyboardAfterEachCommand()
{
    QFETCH(QString, command);
    QFETCH(bool, opensABox);
    m_window->show();
    m_window->activateWindow();
    // The window must be active before the sheet can hold the focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QVERIFY(m_window->sheet()->hasFocus());
    if (opensABox)
        onNextModal([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
    if (command == QLatin1String("wring"))
        m_window->wring();
    else if (command == QLatin1String("new"))
        m_window->newSheet();
    else if (command == QLatin1String("properties"))
        m_window->properties();
    else if (command == QLatin1String("about"))
        m_window->about();
    else
        for (int click = 0; click < 3; ++click)
            m_window->toolBarSurprise();
    // The window manager gives the activation back once a box closes; offscreen there is none.
    m_window->activateWindow();
    // Waits for the activation requested just above.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTRY_VERIFY(m_window->sheet()->hasFocus());
    const qint64 before = m_context->appState().tokaloCount;
    // The key goes to whatever holds the focus; the count rises by one only if that is the sheet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(m_context->appState().tokaloCount, before + 1);
}

void TestMainWindowCommands::aFailedSaveIsToldWhenTheUserCloses_data()
{
    // True for the close box and Exit; false for a close no user watches.
    QTest::addColumn<bool>("usersClose");
    QTest::newRow("the close box, Exit") << true;
    QTest::newRow("the session or a signal") << false;
}

// A user who closes believes the sheet and the count are kept: a save that fails says so in
// a box that names the file and why. A close nobody watches says it on stderr alone.
void TestMainWindowCommands::aFailedSaveIsToldWhenTheUserCloses()
{
    QFETCH(bool, usersClose);
    // Nothing can be created below a regular file.
    QFile blocker(m_config->configPath() + QStringLiteral("/blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // With the config home below a regular file, the settings file cannot be created, so the save
    // at close fails.
    qputenv("XDG_CONFIG_HOME", (m_config->configPath() + QStringLiteral("/blocker/config")).toUtf8());
    // Shared ownership keeps the string alive if the timer fires after this function returns, as
    // it can when no box opens.
    const auto told = std::make_shared<QString>();
    QTimer::singleShot(0, qApp, [told] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *told = box->text();
            box->accept();
        }
    });
    if (usersClose)
        m_window->close();
    else
        m_window->closeQuietly();
    // The window goes on closing even though the save failed.
    QVERIFY(m_window->isClosing());
    // Only a user's close shows a box.
    QCOMPARE(told->isEmpty(), !usersClose);
    if (usersClose) {
        // The box names the settings file it could not write.
        QVERIFY2(told->contains(QStringLiteral("blocker/config/Vantrel.ini")), qPrintable(*told));
        // The text after the first blank line, the reason, must not be empty.
        QVERIFY2(!told->section(QStringLiteral("\n\n"), 1).isEmpty(), qPrintable(*told));
    }
}

// Creates the application and runs each private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestMainWindowCommands)
#include "test_MainWindowCommands.moc"
