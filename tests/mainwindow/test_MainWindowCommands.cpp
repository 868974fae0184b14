#include "SheetInput.h"
#include "MainWindowFixture.h"
#include "RecordingSound.h"
#include "platform/HelpViewer.h"
#include "platform/PictureBox.h"
#include "toolbar/ToolBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {
// Runs a step on the modal box that the next command opens, then lets the command go on.
void onNextModal(std::function<void(QWidget *)> step)
{
    QTimer::singleShot(0, qApp, [step] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        step(QApplication::activeModalWidget());
    });
}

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
    for (int index : {1, 3, 4, 6, 8})
        captions << window.toolBar().model().toolTipText(index);
    return captions;
}
}

class TestMainWindowCommands : public QObject {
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
    TempConfig *m_config = nullptr;
    std::unique_ptr<TestContext> m_context;
    RecordingSound *m_sound = nullptr;
    MainWindow *m_window = nullptr;
};

void TestMainWindowCommands::init()
{
    m_config = new TempConfig;
    m_context = std::make_unique<TestContext>();
    m_sound = &m_context->sound;
    m_window = new MainWindow(*m_context);
    m_window->load();
}

void TestMainWindowCommands::cleanup()
{
    delete m_window;
    m_context.reset();
    delete m_config;
}

void TestMainWindowCommands::applyLanguageSwitchesEveryCaptionBothWays()
{
    const QStringList japanese = menuCaptions(*m_window);
    QCOMPARE(japanese.first(), QStringLiteral("Tokalo"));
    QVERIFY(japanese.contains(QStringLiteral("トピックの検索(&H)")));
    m_window->applyLanguage(Language::English);
    const QStringList english = menuCaptions(*m_window);
    QCOMPARE(english.size(), japanese.size());
    for (int i = 0; i < english.size(); ++i)
        QVERIFY2(english[i] != japanese[i], qPrintable(english[i]));
    QCOMPARE(english.first(), QStringLiteral("Tokalo Tokalo"));
    QVERIFY(english.contains(QStringLiteral("&Propaties...")));
    QVERIFY(english.contains(QStringLiteral("Wring")));
    m_window->applyLanguage(Language::Japanese);
    QCOMPARE(menuCaptions(*m_window), japanese);
}

void TestMainWindowCommands::menusAsCreated()
{
    const QList<QAction *> titles = m_window->menuBar()->actions();
    QCOMPARE(titles.size(), 3);
    QMenu *file = titles[0]->menu();
    QCOMPARE(file->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(file->actions()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    QCOMPARE(m_window->findChild<QMenu *>(QStringLiteral("popupMenu"))->defaultAction()->text(), QStringLiteral("潰す(&S)"));
    for (QAction *item : m_window->findChild<QMenu *>(QStringLiteral("popupMenu"))->actions())
        QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
    QCOMPARE(HelpViewer::contextFor(m_window), int(HelpTopic::MainWindow));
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
    const QPoint point = index < bar.itemCount() ? bar.pixelRect(index).center()
                                                 : bar.pixelRect(bar.itemCount() - 1).center() + QPoint(60, 0);
    QString dialog;
    if (effect.endsWith(QLatin1String("Dialog")))
        onNextModal([&dialog](QWidget *box) {
            dialog = QString::fromLatin1(box->metaObject()->className());
            qobject_cast<QDialog *>(box)->reject();
        });
    QTest::mouseClick(&m_window->toolBar(), Qt::LeftButton, Qt::NoModifier, point);
    QString observed = sheetEffect(*m_context, before);
    if (m_window->isClosing())
        observed = QStringLiteral("closed");
    else if (!dialog.isEmpty())
        observed = dialog;
    QCOMPARE(observed, effect);
}

void TestMainWindowCommands::onlyLeftDoubleClicksOfTheBarCountTowardsTheSurprise()
{
    const QPoint separator = m_window->toolBar().model().pixelRect(0).center();
    QTest::mouseDClick(&m_window->toolBar(), Qt::RightButton, Qt::NoModifier, separator);
    QCOMPARE(m_context->eggClicks, qint16(0));
    QTest::mouseDClick(&m_window->toolBar(), Qt::LeftButton, Qt::NoModifier, separator);
    QTest::mouseDClick(&m_window->toolBar(), Qt::LeftButton, Qt::NoModifier, separator);
    QCOMPARE(m_context->eggClicks, qint16(2));
}

void TestMainWindowCommands::pointerOnlyChangeKeepsTheSheet()
{
    SheetInput::space(m_window->sheet());
    SheetInput::space(m_window->sheet());
    onNextModal([](QWidget *dialog) {
        dialog->findChild<QAbstractButton *>(QStringLiteral("fingerOption1"))->click();
        dialog->findChild<QAbstractButton *>(QStringLiteral("okButton"))->click();
    });
    m_window->properties();
    QCOMPARE(m_context->appState().finger, 1);
    QVERIFY(m_context->bubbleGrid().row(1).startsWith(QStringLiteral("110")));
    QVERIFY(m_window->sheet()->cursor().shape() == Qt::BitmapCursor);
}

void TestMainWindowCommands::sizeChangeStartsAFreshSheet()
{
    SheetInput::space(m_window->sheet());
    onNextModal([](QWidget *dialog) {
        dialog->findChild<QAbstractButton *>(QStringLiteral("sizeOption1"))->click();
        dialog->findChild<QAbstractButton *>(QStringLiteral("okButton"))->click();
    });
    m_window->properties();
    QCOMPARE(m_context->appState().size, 1);
    QCOMPARE(m_window->sheetView().bubbleImage(0).size(), QSize(64, 40));
    QCOMPARE(m_context->bubbleGrid().cellWidth(), 64);
    QVERIFY(!m_context->bubbleGrid().row(1).contains(QLatin1Char('1')));
    QCOMPARE(m_context->appState().tokaloCount, qint64(1));
}

void TestMainWindowCommands::okWithoutATouchKeepsAnOutOfRangeColourAndTheSheet()
{
    m_context->appState().color = 5;
    SheetInput::space(m_window->sheet());
    SheetInput::space(m_window->sheet());
    onNextModal([](QWidget *dialog) { dialog->findChild<QAbstractButton *>(QStringLiteral("okButton"))->click(); });
    m_window->properties();
    QCOMPARE(m_context->appState().color, 5);
    QVERIFY(m_context->bubbleGrid().row(1).startsWith(QStringLiteral("110")));
}

void TestMainWindowCommands::cancelStillAppliesTipsAndKeepOnTop()
{
    m_window->toolBar().setShowTips(false);
    m_context->appState().tipHelp = true;
    onNextModal([](QWidget *dialog) {
        dialog->findChild<QAbstractButton *>(QStringLiteral("colorOption2"))->click();
        dialog->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();
    });
    m_window->properties();
    QCOMPARE(m_context->appState().color, 0);
    QVERIFY(m_window->toolBar().showTips());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestMainWindowCommands::toolBarSurpriseOnTheThirdDoubleClick()
{
    int boxes = 0;
    QString text;
    QString title;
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
    QCOMPARE(boxes, 0);
    QCOMPARE(m_context->eggClicks, qint16(2));
    watch();
    m_window->toolBarSurprise();
    QCOMPARE(boxes, 1);
    QVERIFY(text.contains(QStringLiteral("お待ちしています。")));
    QCOMPARE(title, QStringLiteral("Tokalo for Linux"));
    QCOMPARE(m_context->eggClicks, qint16(0));
}

void TestMainWindowCommands::surpriseCountIsSharedWithTheAboutIcon()
{
    m_window->toolBarSurprise();
    m_window->toolBarSurprise();
    QCOMPARE(m_context->eggClicks, qint16(2));
    onNextModal([](QWidget *dialog) {
        QWidget *icon = dialog->findChild<QWidget *>(QStringLiteral("iconLabel"));
        QVERIFY(icon);
        QTest::mouseDClick(icon, Qt::LeftButton);
        QTRY_VERIFY(!dialog->findChild<QWidget *>(QStringLiteral("counterLabel"))->isVisible());
        qobject_cast<QDialog *>(dialog)->accept();
    });
    m_window->about();
    QCOMPARE(HelpViewer::contextFor(m_window), int(HelpTopic::Surprise));
    QCOMPARE(m_sound->events, QStringList{QStringLiteral("SystemStart")});
    QCOMPARE(m_context->eggClicks, qint16(0));
}

void TestMainWindowCommands::helpContextFollowsTheWindow()
{
    QWidget control(m_window, Qt::Dialog);
    QWidget child(&control);
    child.setProperty("WhatsThisHelpID", 705);
    QCOMPARE(HelpViewer::whatsThisFor(&child), 705);
    QCOMPARE(HelpViewer::contextFor(&control), 500);
    control.setProperty("HelpContextID", 400);
    QCOMPARE(HelpViewer::contextFor(&control), 400);
    HelpViewer::setTopic(m_window, HelpTopic::Surprise);
    QCOMPARE(HelpViewer::contextFor(m_window), 1500);
}

void TestMainWindowCommands::sheetHasTheKeyboardAfterEachCommand_data()
{
    QTest::addColumn<QString>("command");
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
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTRY_VERIFY(m_window->sheet()->hasFocus());
    const qint64 before = m_context->appState().tokaloCount;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(m_context->appState().tokaloCount, before + 1);
}

void TestMainWindowCommands::aFailedSaveIsToldWhenTheUserCloses_data()
{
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
    qputenv("XDG_CONFIG_HOME", (m_config->configPath() + QStringLiteral("/blocker/config")).toUtf8());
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
    QVERIFY(m_window->isClosing());
    QCOMPARE(told->isEmpty(), !usersClose);
    if (usersClose) {
        QVERIFY2(told->contains(QStringLiteral("blocker/config/Vantrel.ini")), qPrintable(*told));
        QVERIFY2(!told->section(QStringLiteral("\n\n"), 1).isEmpty(), qPrintable(*told));
    }
}

QTEST_MAIN(TestMainWindowCommands)
#include "test_MainWindowCommands.moc"
