/*
 * Builds the main window around a SheetWidget with the toolbar laid over the sheet's top, and runs
 * the program from load to close. load prepares the toolbar, the window's size and placement, the
 * language, the bubble images and the grid, then draws the sheet; only the sheetDrawn signal
 * brings the window on screen, through showLoaded. Each path to the end (a close event, a quiet
 * close, a save before a forced exit) passes the m_closing flag, so settings are saved at most
 * once.
 */
#include "mainwindow/MainWindow.h"

#include "core/AppContext.h"
#include "core/BubbleSheet.h"
#include "core/HelpFile.h"
#include "core/SettingsStore.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/AdviceDialog.h"
#include "dialogs/ConfigRules.h"
#include "dialogs/PropertiesDialog.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/SheetAnnouncer.h"
#include "mainwindow/SheetView.h"
#include "mainwindow/SheetWidget.h"
#include "mainwindow/TokaloAccessibility.h"
#include "mainwindow/WindowPlacement.h"
#include "platform/HelpViewer.h"
#include "platform/QtLanguage.h"
#include "platform/WindowFrame.h"
#include "resources/ResourceCatalogue.h"
#include "resources/TextCatalogue.h"
#include "toolbar/ToolBar.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

MainWindow::MainWindow(AppContext &context, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_rules(context.bubbleSheet())
{
    TokaloAccessibility::install();
    m_sheet = new SheetWidget(context, this);
    m_sheet->setObjectName(QStringLiteral("sheet"));
    setCentralWidget(m_sheet);
    m_toolBar = new ToolBar(ResourceCatalogue::picture(Picture::ToolBarButtons), ToolBarButtonPixels, m_sheet);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    // The toolbar is a child of the sheet, spanning its full width at the top, 38 pixels high (30
    // for the buttons plus 8).
    m_toolBar->setGeometry(0, 0, m_sheet->width(), ToolBarButtonPixels + 8);
    connect(m_toolBar, &ToolBar::leftDoubleClicked, this, &MainWindow::toolBarSurprise);
    m_sheet->setTopBar(m_toolBar);
    m_placement = std::make_unique<WindowPlacement>(this);
    setWindowIcon(ResourceCatalogue::icon(Icon::Program));
    // The menus start with Japanese captions until load applies the saved language.
    m_menus = std::make_unique<MainMenus>(*this);
    m_sheet->setPopupMenu(m_menus->popup());
    followTheScreen(QGuiApplication::primaryScreen());
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *screen) {
        followTheScreen(screen);
        sheetView().growWithScreen();
    });
}

// The sheet is laid out for the screen: when the screen grows, so does the sheet, and an
// enlarged window shows bubbles instead of grey.
void MainWindow::followTheScreen(QScreen *screen)
{
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, [this] { sheetView().growWithScreen(); });
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { sheetView().growWithScreen(); });
}

MainWindow::~MainWindow() = default;

SheetView &MainWindow::sheetView() const
{
    return m_sheet->view();
}

void MainWindow::load()
{
    AppState &state = m_context.appState();
    // Filled first because keepToolBarWhole takes the minimum width from the toolbar's last item.
    fillToolBar(state.tipHelp);
    keepToolBarWhole();
    m_placement->apply(state);
    HelpViewer::setTopic(this, HelpTopic::MainWindow);
    m_context.eggClicks = 0;
    applyLanguage(state.language);
    if (QFileInfo::exists(m_context.helpFilePath))
        m_menus->enableHelpTopics();
    // The images come before sizeGrid, which reads the first bubble image's size for the cell
    // size.
    buildBubbleImages();
    sheetView().sizeGrid(m_toolBar->height());
    SettingsStore(m_context.settingsApp, m_context.settingsSection).loadRows(m_rules.rows());
    // Connected before drawing because, without a gauge, drawSheet draws every row at once and
    // emits sheetDrawn before it returns; single-shot, so later redraws never run showLoaded
    // again.
    connect(&sheetView(), &SheetView::sheetDrawn, this, &MainWindow::showLoaded, Qt::SingleShotConnection);
    sheetView().drawSheet();
}

void MainWindow::showLoaded()
{
    const AppState &state = m_context.appState();
    unloadTitleScreen();
    m_placement->showInSavedState(state);
    showAdvice();
    WindowFrame::setKeepOnTop(this, state.alwaysOnTop);
    sheetView().setFingerCursor(state.finger);
    m_sheet->setFocus();
}

void MainWindow::unloadTitleScreen()
{
    // The QPointer turns null if the title screen is destroyed elsewhere, and after the delete
    // here, so a second call does nothing.
    if (m_titleScreen) {
        m_titleScreen->close();
        delete m_titleScreen;
    }
}

void MainWindow::showAdvice()
{
    // Advice shows only when the rules allow it for the interface language and tokaloAdvice is
    // set.
    if (!ConfigRules::adviceAllowed(m_context.appState().language) || !m_context.appState().tokaloAdvice)
        return;
    AdviceDialog advice(m_context, this, m_argumentText);
    advice.exec();
}

void MainWindow::applyLanguage(Language language)
{
    setWindowTitle(TextCatalogue::text(Text::ProgramName, language));
    m_menus->applyLanguage(language);
    QtLanguage::apply(language);
    applyHelpLanguage(language);
}

// A language without a help file of its own reads the main file's English topics.
void MainWindow::applyHelpLanguage(Language language)
{
    // For example, if forLanguage returns the main file for a language other than Japanese, the
    // help window's title stays in that language while the topic prefix is English; with no help
    // file, both follow the language.
    Language topics = language;
    if (QFileInfo::exists(m_context.helpFilePath)) {
        const QString file = HelpFile::forLanguage(m_context.helpFilePath, language);
        HelpViewer::instance().setHelpFile(file);
        if (file == m_context.helpFilePath && language != Language::Japanese)
            topics = Language::English;
    }
    HelpViewer::instance().setTexts(TextCatalogue::text(Text::HelpWindowTitle, language),
                                    TextCatalogue::text(Text::HelpTopicPrefix, topics));
}

void MainWindow::properties()
{
    WindowFrame::setKeepOnTop(this, false);
    // A copy of the state before the dialog, so only what changed is redone: a new finger alone
    // changes just the cursor, while a new size or colour rebuilds the images and draws a fresh
    // sheet.
    const AppState before = m_context.appState();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        PropertiesDialog dialog(m_context, this);
        dialog.exec();
    }
    const AppState &now = m_context.appState();
    if (now.size != before.size || now.color != before.color) {
        buildBubbleImages();
        drawFreshSheet();
    }
    if (now.finger != before.finger)
        sheetView().setFingerCursor(now.finger);
    if (now.language != before.language)
        applyLanguage(now.language);
    // Tips and keep-on-top are reapplied whatever changed; keep-on-top was lifted before the
    // dialog and now follows the possibly changed setting.
    m_toolBar->setShowTips(now.tipHelp);
    WindowFrame::setKeepOnTop(this, now.alwaysOnTop);
}

void MainWindow::about()
{
    WindowFrame::setKeepOnTop(this, false);
    {
        AboutDialog about(m_context, this);
        about.exec();
    }
    WindowFrame::setKeepOnTop(this, m_context.appState().alwaysOnTop);
}

void MainWindow::toolBarSurprise()
{
    // The count lives in the context and load resets it: the first two double-clicks raise it to 1
    // and 2, and the third finds 2, shows the message and resets it.
    if (m_context.eggClicks < 2) {
        ++m_context.eggClicks;
        return;
    }
    WindowFrame::setKeepOnTop(this, false);
    const AboutTexts texts(m_context.appState().language, m_context.authorName);
    QMessageBox box(QMessageBox::Information, texts.surpriseTitle(), texts.surpriseMessage(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("toolBarSurprise"));
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    WindowFrame::setKeepOnTop(this, m_context.appState().alwaysOnTop);
    m_context.eggClicks = 0;
}

void MainWindow::fillToolBar(bool showTips)
{
    m_toolBar->setShowTips(showTips);
    for (const CommandId id : MainCommands::toolBar()) {
        if (id == CommandId::Separator)
            m_toolBar->addSeparator();
        else
            m_toolBar->addButton(m_menus->action(id), MainCommands::command(id).image);
    }
}

void MainWindow::keepToolBarWhole()
{
    const ToolBarModel &bar = m_toolBar->model();
    // The bar's width is its last item's right edge, or 0 with no items; the height allows the
    // menu bar, the toolbar and MinimumSheetHeight (20 pixels).
    const int barWidth = bar.itemCount() == 0 ? 0 : bar.item(bar.itemCount() - 1).right;
    setMinimumSize(barWidth, menuBar()->sizeHint().height() + m_toolBar->height() + MinimumSheetHeight);
}

void MainWindow::buildBubbleImages()
{
    sheetView().buildBubbleImages(palette().color(QPalette::Button));
}

void MainWindow::drawFreshSheet()
{
    sheetView().sizeGrid(m_toolBar->height());
    sheetView().drawSheet();
}

// The wring never yields, so no input can reach the window while it runs. The pointer is the
// plain arrow meanwhile, as over a disabled window; the window is not disabled, which would
// take the keyboard focus from the sheet and give it back, to a screen reader's confusion.
void MainWindow::wring()
{
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    sheetView().wring();
    QGuiApplication::restoreOverrideCursor();
    // The wring's pops are held by the announcer until here; settle sends them as one announcement
    // at once instead of after the quiet interval.
    m_sheet->announcer().settle();
}

void MainWindow::newSheet()
{
    m_sheet->announceWhenDrawn();
    drawFreshSheet();
}

void MainWindow::smash()
{
    m_sheet->smash();
}

void MainWindow::runCloseSequence()
{
    if (m_closing)
        return;
    m_closing = true;
    // Stopping makes later drawSheet and growWithScreen calls return at once, so the sheet stays
    // as it is while the rows are saved.
    sheetView().stop();
    QString failure;
    // The message box is skipped on a quiet close; saveBeforeExit passes no failure string at all.
    if (saveSettings(&failure) == SettingsStore::Outcome::Failed && !m_quietClose)
        tellSaveFailed(failure);
    HelpViewer::instance().quit();
    m_context.soundPlayer().stop();
    QCoreApplication::exit(0);
}

void MainWindow::saveBeforeExit()
{
    if (m_closing)
        return;
    m_closing = true;
    sheetView().stop();
    saveSettings(nullptr);
}

SettingsStore::Outcome MainWindow::saveSettings(QString *failure)
{
    return SettingsStore(m_context.settingsApp, m_context.settingsSection)
        .save(m_context.appState(), m_placement->restored(), m_placement->stateToSave(m_context.appState()),
              m_rules.rows(), failure);
}

void MainWindow::closeQuietly()
{
    // Set before close(), because close() leads to closeEvent, and the close sequence it runs
    // reads this flag.
    m_quietClose = true;
    close();
}

// The user believes the sheet and the count are kept: say before the program ends that they
// are not, and why.
void MainWindow::tellSaveFailed(const QString &failure)
{
    const QString path = QDir::toNativeSeparators(SettingsStore::filePath(m_context.settingsApp));
    const QString text = TextCatalogue::text(Text::SaveFailed, m_context.appState().language, {path, failure});
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("saveFailed"));
    box.exec();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Space pops whenever this window is active. A window over it (a dialog, the help) takes the
    // keyboard focus from the sheet and never gives it back.
    if (event->type() == QEvent::WindowStateChange)
        m_placement->fit();
    const bool regained = event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange;
    if (regained && isActiveWindow() && isEnabled())
        m_sheet->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    runCloseSequence();
    event->accept();
}
