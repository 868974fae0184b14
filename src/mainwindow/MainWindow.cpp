#include "mainwindow/MainWindow.h"

#include "core/AppContext.h"
#include "core/BubbleSheet.h"
#include "core/SettingsStore.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AdviceDialog.h"
#include "dialogs/PropertiesDialog.h"
#include "platform/HelpViewer.h"
#include "platform/PictureBox.h"
#include "platform/QtLanguage.h"
#include "platform/WindowFrame.h"
#include "resources/ResourceCatalogue.h"
#include "mainwindow/EventAdapter.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/SheetView.h"
#include "mainwindow/TokaloAccessibility.h"
#include "mainwindow/WindowPlacement.h"
#include "mainwindow/WindowTouch.h"
#include "toolbar/ToolBar.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>

MainWindow::MainWindow(AppContext &context, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_rules(context.bubbleSheet())
{
    TokaloAccessibility::install();
    m_sheet = new PictureBox(this);
    m_sheet->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(m_sheet);
    m_toolBar = new ToolBar(ResourceCatalogue::picture(Picture::ToolBarButtons), ToolBarButtonPixels, m_sheet);
    m_toolBar->setGeometry(0, 0, m_sheet->width(), ToolBarButtonPixels + 8);
    connect(m_toolBar, &ToolBar::leftDoubleClicked, this, &MainWindow::toolBarSurprise);
    m_view = std::make_unique<SheetView>(context, m_sheet);
    m_placement = std::make_unique<WindowPlacement>(this);
    connectSheetEvents();
    setWindowIcon(ResourceCatalogue::icon(Icon::Program));
    new WindowTouch(*this);
    m_menus = std::make_unique<MainMenus>(*this);
    followTheScreen(QGuiApplication::primaryScreen());
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *screen) {
        followTheScreen(screen);
        m_view->growWithScreen();
    });
}

// The sheet is laid out for the screen: when the screen grows, so does the sheet, and an
// enlarged window shows bubbles instead of grey.
void MainWindow::followTheScreen(QScreen *screen)
{
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, [this] { m_view->growWithScreen(); });
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { m_view->growWithScreen(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::connectSheetEvents()
{
    const auto pressOnSheet = [this](QMouseEvent *e) {
        const EventAdapter press(*e);
        sheetMouseDown(press.button(), press.pixels().x(), press.pixels().y());
    };
    connect(m_sheet, &PictureBox::mousePressed, this, pressOnSheet);
    // A quick second click is a press like any other: no pop may be lost to a double click.
    connect(m_sheet, &PictureBox::mouseDoubleClicked, this, pressOnSheet);
    connect(m_sheet, &PictureBox::mouseMoved, this, [this](QMouseEvent *e) {
        const EventAdapter move(*e);
        sheetMouseMove(move.buttons(), move.pixels().x(), move.pixels().y());
    });
    connect(m_sheet, &PictureBox::keyPressed, this, [this](QKeyEvent *e) {
        if (const std::optional<int> code = EventAdapter::characterCode(*e))
            sheetKeyPress(*code);
    });
    connect(m_sheet, &PictureBox::resized, this, [this] {
        m_toolBar->resize(m_sheet->width(), m_toolBar->height());
    });
}

bool MainWindow::load()
{
    AppState &state = m_context.appState();
    fillToolBar(state.tipHelp);
    keepToolBarWhole();
    m_placement->apply(state);
    HelpViewer::setTopic(this, HelpTopic::MainWindow);
    m_context.eggClicks = 0;
    applyLanguage(state.language);
    if (QFileInfo::exists(m_context.helpFilePath)) {
        HelpViewer::instance().setHelpFile(m_context.helpFilePath);
        m_menus->enableHelpTopics();
    }
    buildBubbleImages();
    m_view->sizeGrid(m_toolBar->height());
    SettingsStore(m_context.settingsApp, m_context.settingsSection).loadRows(m_rules.rows());
    m_view->drawSheet();
    unloadTitleScreen();
    if (m_closing)
        return false;
    m_placement->showInSavedState(state);
    showAdvice();
    WindowFrame::setKeepOnTop(this, state.alwaysOnTop);
    m_view->setFingerCursor(state.finger);
    m_sheet->setFocus();
    return !m_closing;
}

void MainWindow::unloadTitleScreen()
{
    if (m_titleScreen) {
        m_titleScreen->close();
        delete m_titleScreen;
    }
}

void MainWindow::showAdvice()
{
    if (m_context.appState().language == Language::English || !m_context.appState().tokaloAdvice || m_closing)
        return;
    AdviceDialog advice(m_context, this, m_argumentText);
    advice.exec();
}

void MainWindow::applyLanguage(Language language)
{
    setWindowTitle(language == Language::English ? m_context.settingsSection : QStringLiteral("Tokalo"));
    m_menus->applyLanguage(language);
    QtLanguage::apply(language);
    HelpViewer::instance().setLanguage(language);
}

void MainWindow::properties()
{
    if (m_view->isDrawingSheet() || m_closing)
        return;
    WindowFrame::setKeepOnTop(this, false);
    const AppState before = m_context.appState();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        PropertiesDialog dialog(m_context, this);
        dialog.exec();
    }
    if (m_closing)
        return;
    const AppState &now = m_context.appState();
    if (now.size != before.size || now.color != before.color) {
        buildBubbleImages();
        drawFreshSheet();
    }
    if (now.finger != before.finger)
        m_view->setFingerCursor(now.finger);
    if (now.language != before.language)
        applyLanguage(now.language);
    m_toolBar->setShowTips(now.tipHelp);
    WindowFrame::setKeepOnTop(this, now.alwaysOnTop);
}

void MainWindow::about()
{
    if (m_closing)
        return;
    WindowFrame::setKeepOnTop(this, false);
    {
        AboutDialog about(m_context, this);
        about.exec();
    }
    if (!m_closing)
        WindowFrame::setKeepOnTop(this, m_context.appState().alwaysOnTop);
}

void MainWindow::toolBarSurprise()
{
    if (m_context.eggClicks < 2) {
        ++m_context.eggClicks;
        return;
    }
    WindowFrame::setKeepOnTop(this, false);
    const AboutTexts texts(m_context.appState().language == Language::English, m_context.settingsSection, m_context.authorName);
    QMessageBox box(QMessageBox::Information, texts.surpriseTitle(), texts.surpriseMessage(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("toolBarSurprise"));
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    if (!m_closing)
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
    const int barWidth = bar.itemCount() == 0 ? 0 : bar.item(bar.itemCount() - 1).right;
    setMinimumSize(barWidth, menuBar()->sizeHint().height() + m_toolBar->height() + MinimumSheetHeight);
}

void MainWindow::buildBubbleImages()
{
    m_view->buildBubbleImages(palette().color(QPalette::Button));
}

void MainWindow::drawFreshSheet()
{
    m_view->sizeGrid(m_toolBar->height());
    m_view->drawSheet();
    m_sheet->update();
}

void MainWindow::wring()
{
    if (m_view->isDrawingSheet() || m_closing)
        return;
    setEnabled(false);
    m_view->wring();
    setEnabled(true);
}

void MainWindow::newSheet()
{
    if (m_view->isDrawingSheet() || m_closing)
        return;
    drawFreshSheet();
}

void MainWindow::smash()
{
    sheetKeyPress(Qt::Key_Space);
}

void MainWindow::sheetMouseDown(Qt::MouseButton button, int x, int y)
{
    m_mouseBusy = true;
    if (button == Qt::LeftButton)
        m_view->carryOut(m_rules.popAt(m_rules.rows().cellAt(x, y), m_context.appState().sound));
    else if (button == Qt::RightButton)
        m_menus->popup()->exec(QCursor::pos());
    m_mouseBusy = false;
}

void MainWindow::sheetMouseMove(Qt::MouseButtons buttons, int x, int y)
{
    if (m_mouseBusy)
        return;
    m_mouseBusy = true;
    if (buttons == Qt::LeftButton)
        m_view->carryOut(m_rules.dragOver(m_rules.rows().cellAt(x, y), m_context.appState().sound));
    m_mouseBusy = false;
}

void MainWindow::sheetKeyPress(int characterCode)
{
    if (characterCode == Qt::Key_Space)
        m_view->carryOut(m_rules.smash(m_context.appState().sound));
}

void MainWindow::runCloseSequence()
{
    if (m_closing)
        return;
    m_closing = true;
    m_view->stop();
    QString failure;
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
    m_view->stop();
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
    m_quietClose = true;
    close();
}

// The user believes the sheet and the count are kept: say before the program ends that they
// are not, and why.
void MainWindow::tellSaveFailed(const QString &failure)
{
    const bool english = m_context.appState().language == Language::English;
    const QString path = QDir::toNativeSeparators(SettingsStore::filePath(m_context.settingsApp));
    const QString text = english
        ? QStringLiteral("The settings, the sheet and the count could not be saved to\n%1\n\n%2")
        : QStringLiteral("設定、シートとつぶした数を保存できませんでした。\n%1\n\n%2");
    QMessageBox box(QMessageBox::Warning, windowTitle(), text.arg(path, failure), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("saveFailed"));
    box.exec();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Space pops whenever this window is active. Disabling the window (the wring) or a window
    // over it (a dialog, the help) takes the keyboard focus from the sheet and never gives it back.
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
