#include "sheet/frmTokalo.h"

#include "core/AppContext.h"
#include "core/BubbleSheet.h"
#include "core/SettingsStore.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmAdvice.h"
#include "dialogs/frmConfig.h"
#include "platform/HelpViewer.h"
#include "platform/PictureBox.h"
#include "platform/QtLanguage.h"
#include "platform/cFile.h"
#include "platform/cWave.h"
#include "platform/cWindow.h"
#include "resources/ResourceCatalogue.h"
#include "sheet/EventAdapter.h"
#include "sheet/MainMenus.h"
#include "sheet/MainToolBar.h"
#include "sheet/SheetView.h"
#include "sheet/TokaloAccessibility.h"
#include "sheet/WindowPlacement.h"
#include "sheet/WindowTouch.h"
#include "toolbar/cToolBar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

frmTokalo::frmTokalo(AppContext &context, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_rules(context.bubbleSheet())
{
    TokaloAccessibility::install();
    m_sheet = new PictureBox(this);
    m_sheet->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(m_sheet);
    picToolBar = new PictureBox(m_sheet);
    picToolBar->setCursor(Qt::ArrowCursor);
    picToolBar->setGeometry(0, 0, m_sheet->width(), MainToolBar::ButtonPixels + 8);
    m_view = std::make_unique<SheetView>(context, m_sheet);
    m_placement = std::make_unique<WindowPlacement>(this);
    connectSheetEvents();
    setWindowIcon(ResourceCatalogue::LoadResIcon(1));
    m_toolBar = std::make_unique<MainToolBar>(*this, picToolBar);
    new WindowTouch(*this);
    m_menus = std::make_unique<MainMenus>(*this);
}

frmTokalo::~frmTokalo() = default;

void frmTokalo::connectSheetEvents()
{
    const auto pressOnSheet = [this](QMouseEvent *e) {
        const EventAdapter press(*e);
        SheetMouseDown(press.button(), press.pixels().x(), press.pixels().y());
    };
    connect(m_sheet, &PictureBox::mousePressed, this, pressOnSheet);
    // A quick second click is a press like any other: no pop may be lost to a double click.
    connect(m_sheet, &PictureBox::mouseDoubleClicked, this, pressOnSheet);
    connect(m_sheet, &PictureBox::mouseMoved, this, [this](QMouseEvent *e) {
        const EventAdapter move(*e);
        SheetMouseMove(move.buttons(), move.pixels().x(), move.pixels().y());
    });
    connect(m_sheet, &PictureBox::keyPressed, this, [this](QKeyEvent *e) {
        if (const std::optional<int> code = EventAdapter::characterCode(*e))
            SheetKeyPress(*code);
    });
    connect(m_sheet, &PictureBox::resized, this, [this] {
        picToolBar->resize(m_sheet->width(), picToolBar->height());
    });
}

bool frmTokalo::Load()
{
    AppState &state = m_context.appState();
    m_placement->apply(state);
    SetHelpContextID(500);
    m_context.EggClicks = 0;
    m_toolBar->create(state.TipHelp);
    ApplyLanguage(state.Language);
    if (cFile::FileExists(m_context.HelpFilePath)) {
        HelpViewer::instance().setHelpFile(m_context.HelpFilePath);
        m_menus->enableHelpTopics();
    }
    BuildBubbleImages();
    SizeGrid();
    LoadRows();
    DrawSheet();
    unloadTitleScreen();
    if (m_closing)
        return false;
    m_placement->showInSavedState(state);
    showAdvice();
    cWindow::SetFormTopMost(this, state.AllwaysTop);
    SetFingerCursor(state.Finger);
    m_sheet->setFocus();
    return !m_closing;
}

void frmTokalo::unloadTitleScreen()
{
    if (m_titleScreen) {
        m_titleScreen->close();
        delete m_titleScreen;
    }
}

void frmTokalo::showAdvice()
{
    if (m_context.appState().Language || !m_context.appState().TokaloAdvice || m_closing)
        return;
    frmAdvice advice(m_context, this, m_argumentText);
    advice.exec();
}

void frmTokalo::ApplyLanguage(bool language)
{
    setWindowTitle(language ? m_context.SettingsSection : QStringLiteral("Tokalo"));
    m_menus->ApplyLanguage(language);
    QtLanguage::apply(language);
    m_toolBar->ApplyLanguage(language);
}

void frmTokalo::Properties()
{
    if (isDrawingSheet() || m_closing)
        return;
    cWindow::SetFormTopMost(this, false);
    const AppState before = m_context.appState();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        frmConfig dialog(m_context, this);
        dialog.exec();
    }
    if (m_closing)
        return;
    const AppState &now = m_context.appState();
    if (now.Size != before.Size || now.Color != before.Color) {
        BuildBubbleImages();
        SizeGrid();
        DrawSheet();
        m_sheet->update();
    }
    if (now.Finger != before.Finger)
        SetFingerCursor(now.Finger);
    if (now.Language != before.Language)
        ApplyLanguage(now.Language);
    toolBar().SetShowTips(now.TipHelp);
    cWindow::SetFormTopMost(this, now.AllwaysTop);
}

void frmTokalo::About()
{
    if (m_closing)
        return;
    cWindow::SetFormTopMost(this, false);
    {
        frmAbout about(m_context, this);
        about.exec();
    }
    if (!m_closing)
        cWindow::SetFormTopMost(this, m_context.appState().AllwaysTop);
}

void frmTokalo::ToolBarSurprise()
{
    if (m_context.EggClicks < 2) {
        ++m_context.EggClicks;
        return;
    }
    cWindow::SetFormTopMost(this, false);
    const AboutTexts texts(m_context.appState().Language, m_context.SettingsSection, m_context.AuthorName);
    QMessageBox box(QMessageBox::Information, texts.SurpriseTitle(), texts.SurpriseMessage(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("toolBarSurprise"));
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    if (!m_closing)
        cWindow::SetFormTopMost(this, m_context.appState().AllwaysTop);
    m_context.EggClicks = 0;
}

cToolBar &frmTokalo::toolBar() const
{
    return m_toolBar->bar();
}

void frmTokalo::runToolBarCommand(int index)
{
    m_toolBar->runCommand(index);
}

void frmTokalo::setLoadingGauge(LoadingGauge *gauge)
{
    m_view->setLoadingGauge(gauge);
}

bool frmTokalo::isDrawingSheet() const
{
    return m_view->isDrawingSheet();
}

const QImage &frmTokalo::bubbleImage(int state) const
{
    return m_view->bubbleImage(state);
}

QMenu *frmTokalo::popupMenu() const
{
    return m_menus->popup();
}

void frmTokalo::BuildBubbleImages()
{
    m_view->BuildBubbleImages(palette().color(QPalette::Button));
}

void frmTokalo::SizeGrid()
{
    m_view->SizeGrid(picToolBar->height());
}

void frmTokalo::LoadRows()
{
    SettingsStore(m_context.SettingsApp, m_context.SettingsSection).LoadRows(m_rules.rows());
}

void frmTokalo::DrawSheet()
{
    m_view->DrawSheet();
}

void frmTokalo::PopBubble(int column, int row)
{
    m_view->carryOut(m_rules.PopBubble({column, row}, m_context.appState().Sound));
}

void frmTokalo::CountAndSound(int soundId, bool soundFlag)
{
    if (const std::optional<int> sound = m_rules.CountAndSound(soundId, soundFlag))
        cWave(m_context.soundPlayer).PlayWaveResourceID(*sound);
}

void frmTokalo::WringSheet()
{
    if (isDrawingSheet() || m_closing)
        return;
    setEnabled(false);
    m_view->WringSheet();
    setEnabled(true);
}

void frmTokalo::NewSheet()
{
    if (isDrawingSheet() || m_closing)
        return;
    SizeGrid();
    DrawSheet();
    m_sheet->update();
}

void frmTokalo::Smash()
{
    SheetKeyPress(32);
}

void frmTokalo::SetFingerCursor(int finger)
{
    m_view->SetFingerCursor(finger);
}

void frmTokalo::SheetMouseDown(Qt::MouseButton button, int x, int y)
{
    m_mouseBusy = true;
    if (button == Qt::LeftButton)
        m_view->carryOut(m_rules.popAt(m_rules.rows().CellAtPoint(x, y), m_context.appState().Sound));
    else if (button == Qt::RightButton)
        popupMenu()->exec(QCursor::pos());
    m_mouseBusy = false;
}

void frmTokalo::SheetMouseMove(Qt::MouseButtons buttons, int x, int y)
{
    if (m_mouseBusy)
        return;
    m_mouseBusy = true;
    if (buttons == Qt::LeftButton)
        m_view->carryOut(m_rules.dragOver(m_rules.rows().CellAtPoint(x, y), m_context.appState().Sound));
    m_mouseBusy = false;
}

void frmTokalo::SheetKeyPress(int characterCode)
{
    if (characterCode == 32)
        m_view->carryOut(m_rules.Smash(m_context.appState().Sound));
}

void frmTokalo::runCloseSequence()
{
    if (m_closing)
        return;
    m_closing = true;
    m_view->stop();
    const int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    SettingsStore(m_context.SettingsApp, m_context.SettingsSection)
        .Save(m_context.appState(), m_placement->restored(), state, m_rules.rows());
    HelpViewer::instance().quit();
    cWave(m_context.soundPlayer).StopWaveSound();
    QCoreApplication::exit(0);
}

void frmTokalo::changeEvent(QEvent *event)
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

void frmTokalo::closeEvent(QCloseEvent *event)
{
    runCloseSequence();
    event->accept();
}
