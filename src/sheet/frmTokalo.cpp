/*
 * Runs the main window: a sheet picture box, a toolbar box over its top edge, menus and a toolbar
 * built from MainCommands, and the startup, drawing and closing sequences. Mouse, key and command
 * handlers ask the shared bubble-sheet rules for a PopOutcome. carryOut turns each outcome into a
 * sound, a queued cell and perhaps a refresh, which paints queued cells as one region. DrawSheet
 * yields to the event loop between rows, so m_drawingSheet and m_closing guard the entry points
 * that could replace the sheet or run after closing began.
 */
#include "sheet/frmTokalo.h"

#include "core/BubbleSheet.h"
#include "core/BubbleSprites.h"
#include "core/LoadingGauge.h"
#include "core/Placement.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "core/basTokalo.h"
#include "platform/BlockCopy.h"
#include "platform/FrameWatcher.h"
#include "platform/HelpViewer.h"
#include "platform/PictureBox.h"
#include "platform/cFile.h"
#include "platform/cWave.h"
#include "platform/cWindow.h"
#include "resources/ResourceCatalogue.h"
#include "sheet/EventAdapter.h"
#include "sheet/MainCommands.h"
#include "sheet/TokaloAccessibility.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmAdvice.h"
#include "dialogs/frmConfig.h"
#include "platform/QtLanguage.h"
#include "toolbar/cToolBar.h"
#include "TokaloVersion.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

using basTokalo::appState;

namespace {
// The toolbar box is this plus 8 pixels tall, so 38 pixels.
constexpr int ToolBarButtonPixels = 30;
// 50 ms, in nanoseconds, between rows while the sheet is drawn.
constexpr qint64 GaugePacingNs = 50'000'000;
// The least time between two repaints during a wring.
constexpr int WringFrameMs = 16;

int percentOf(int row, int rows)
{
    // Rounded half to even and capped at 100: row 1 of 8 is 12.5, which gives 12, and row 3 of 3
    // gives 100. DrawSheet never calls it with zero rows.
    return qMin(100, roundHalfEven(100.0 * row / rows));
}
}

frmTokalo::frmTokalo(QWidget *parent) : QMainWindow(parent), m_rules(basTokalo::bubbleSheet())
{
    TokaloAccessibility::install();
    m_sheet = new PictureBox(this);
    m_sheet->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(m_sheet);
    // A child of the sheet, so it covers the sheet's top band. SizeGrid passes its height to the
    // grid, so the bubble rows start below it.
    picToolBar = new PictureBox(m_sheet);
    picToolBar->setCursor(Qt::ArrowCursor);
    picToolBar->setGeometry(0, 0, m_sheet->width(), ToolBarButtonPixels + 8);

    // Left presses pop and right presses open the pop-up menu, both through SheetMouseDown.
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
    // Only keys that produce text reach SheetKeyPress.
    connect(m_sheet, &PictureBox::keyPressed, this, [this](QKeyEvent *e) {
        if (const std::optional<int> code = EventAdapter::characterCode(*e))
            SheetKeyPress(*code);
    });
    // The box keeps the sheet's width, and its own resized signal then makes the bar lay itself
    // out again.
    connect(m_sheet, &PictureBox::resized, this, [this] {
        picToolBar->resize(m_sheet->width(), picToolBar->height());
    });
    setWindowIcon(ResourceCatalogue::LoadResIcon(1));
    // The bar and its tip timer exist from here, but the buttons are added only in Load, through
    // createToolBar.
    m_toolBar = std::make_unique<cToolBar>();
    tmrToolTip = new QTimer(this);
    connect(tmrToolTip, &QTimer::timeout, this, [this] { m_toolBar->TimerEvent(); });
    connectToolBarEvents();
    createMenus();
}

frmTokalo::~frmTokalo() = default;

void frmTokalo::connectToolBarEvents()
{
    connect(picToolBar, &PictureBox::mousePressed, this, [this](QMouseEvent *e) {
        const EventAdapter press(*e);
        // The bar takes twip coordinates and masks holding only the left, right and middle
        // buttons.
        m_toolBar->MouseDown(press.buttonMask(), 0, press.twips().x(), press.twips().y());
    });
    connect(picToolBar, &PictureBox::mouseMoved, this, [this](QMouseEvent *e) {
        const EventAdapter move(*e);
        m_toolBar->MouseMove(move.heldMask(), 0, move.twips().x(), move.twips().y());
    });
    connect(picToolBar, &PictureBox::mouseReleased, this, [this](QMouseEvent *e) {
        const EventAdapter release(*e);
        m_toolBar->MouseUp(release.buttonMask(), 0, release.twips().x(), release.twips().y());
        // The selection after the release decides the command; none runs for a separator or empty
        // space.
        runToolBarCommand(m_toolBar->SelectedIndex());
    });
    connect(picToolBar, &PictureBox::resized, this, [this] { m_toolBar->Resize(); });
    // Left double clicks feed ToolBarSurprise's counter.
    connect(picToolBar, &PictureBox::mouseDoubleClicked, this, [this](QMouseEvent *e) {
        if (EventAdapter(*e).button() == Qt::LeftButton)
            ToolBarSurprise();
    });
}

void frmTokalo::createToolBar()
{
    m_toolBar->SetPictureBox(picToolBar);
    m_toolBar->SetImagePictureBox(ResourceCatalogue::LoadResPicture(101));
    m_toolBar->SetButtonWidth(cWindow::toTwipsX(ToolBarButtonPixels));
    m_toolBar->SetButtonHeight(cWindow::toTwipsY(ToolBarButtonPixels));
    m_toolBar->SetTipHelpTimer(tmrToolTip);
    // Tips show only when the saved TipHelp setting asks for them.
    m_toolBar->SetShowTips(appState().TipHelp);
    // Items are added in MainCommands' toolbar order, so each bar index matches toolBarCommand's
    // index.
    for (const CommandId id : MainCommands::toolBar()) {
        if (id == CommandId::Separator) {
            m_toolBar->Add(QString(), ToolBarItem::SeparatorStyle, 0);
            continue;
        }
        const MainCommands::Command &command = MainCommands::command(id);
        // Tips stay Japanese until ApplyLanguage runs in Load.
        m_toolBar->Add(MainCommands::caption(false, command.tip), ToolBarItem::ButtonStyle, command.image);
    }
}

void frmTokalo::runToolBarCommand(int index)
{
    if (const MainCommands::Command *command = MainCommands::toolBarCommand(index))
        command->run(*this);
}

void frmTokalo::createMenus()
{
    for (const MainCommands::Menu &menu : MainCommands::menuBar()) {
        // Captions start in Japanese. Titles are recorded with their offsets so that ApplyLanguage
        // relabels them too.
        QMenu *title = menuBar()->addMenu(MainCommands::caption(false, menu.caption));
        m_captions.append({title->menuAction(), menu.caption});
        // Shortcuts belong to the menu bar; the pop-up menu shows none.
        for (const CommandId id : menu.items)
            if (QAction *action = addCommand(title, id))
                action->setShortcut(MainCommands::command(id).shortcut);
        // No tooltip may stay over an open menu.
        connect(title, &QMenu::aboutToShow, this, [this] { m_toolBar->DestroyToolTip(); });
    }
    mnuPopup = new QMenu(QStringLiteral("mnuPopUp"), this);
    for (const CommandId id : MainCommands::popupMenu()) {
        QAction *action = addCommand(mnuPopup, id);
        if (id == MainCommands::PopupDefault)
            mnuPopup->setDefaultAction(action);
    }
}

QAction *frmTokalo::addCommand(QMenu *menu, CommandId id)
{
    if (id == CommandId::Separator) {
        menu->addSeparator();
        return nullptr;
    }
    const MainCommands::Command &command = MainCommands::command(id);
    // The command's function pointer is copied into the handler, and the window is the
    // connection's context.
    QAction *action = menu->addAction(MainCommands::caption(false, command.caption), this,
                                      [this, run = command.run] { run(*this); });
    m_captions.append({action, command.caption});
    // The help topics wait for the help file, which the load sequence looks for.
    if (id == CommandId::HelpTopics) {
        mnuHelpTopic = action;
        action->setEnabled(false);
    }
    return action;
}

// Order matters. The placement is set before anything shows, and the toolbar exists before
// ApplyLanguage sets its tips. Bubble images come before SizeGrid, which takes the cell size from
// the intact image, and the sheet is drawn before the title screen goes. Returns false when the
// window began closing meanwhile.
bool frmTokalo::Load()
{
    applyPlacement();
    SetHelpContextID(500);
    // Restarts the toolbar double-click count for this run.
    basTokalo::EggClicks = 0;
    createToolBar();
    ApplyLanguage(appState().Language);
    // Help topics stay disabled when there is no help file.
    if (cFile::FileExists(basTokalo::HelpFilePath)) {
        HelpViewer::instance().setHelpFile(basTokalo::HelpFilePath);
        mnuHelpTopic->setEnabled(true);
    }
    BuildBubbleImages();
    SizeGrid();
    LoadRows();
    DrawSheet();
    unloadTitleScreen();
    // DrawSheet yields to the event loop, so a close can arrive while it runs; in that case
    // nothing more is shown.
    if (m_closing)
        return false;
    showInSavedState();
    showAdvice();
    cWindow::SetFormTopMost(this, appState().AllwaysTop);
    SetFingerCursor(appState().Finger);
    m_sheet->setFocus();
    // The advice dialog is modal, so the window may also have begun closing while it was open.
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
    // Advice shows only with the Japanese interface (Language false) and with the advice option
    // on.
    if (appState().Language || !appState().TokaloAdvice || m_closing)
        return;
    // exec blocks Load until the dialog is closed.
    frmAdvice advice(this, m_argumentText);
    advice.exec();
}

void frmTokalo::applyPlacement()
{
    AppState &s = appState();
    // The saved twips are brought within the screen first. The placement then stays pending until
    // fitPlacement applies it to the framed, restored window.
    ClampPlacement(s, cWindow::ScreenWidthTwips(), cWindow::ScreenHeightTwips());
    m_placement = QRect(s.Left, s.Top, s.Width, s.Height);
    m_placementPending = true;
    cWindow::SetFrameGeometry(this, cWindow::toPixels(m_placement));
}

void frmTokalo::showInSavedState()
{
    // The gauge has been framed meanwhile: its frame is a closer guess than none.
    cWindow::SetFrameGeometry(this, cWindow::toPixels(m_placement));
    const AppState &s = appState();
    // MaxOnStart outranks the saved state. Of the saved states, 2 means maximized and 1 minimized,
    // the same values runCloseSequence writes.
    if (s.MaxOnStart || s.WindowState == 2)
        showMaximized();
    else if (s.WindowState == 1)
        showMinimized();
    else
        show();
    // fitPlacement also runs on each window-state change, so a window started maximized gets its
    // placement when it is first restored.
    FrameWatcher::whenFramed(this, [this] { fitPlacement(); });
}

void frmTokalo::fitPlacement()
{
    // The saved placement is the outer window's; it fits once the window manager has told the
    // frame, in the restored state, whenever the window first gets there.
    if (!m_placementPending || !cWindow::IsRestored(this) || !FrameWatcher::isFramed(this))
        return;
    cWindow::SetFrameGeometry(this, cWindow::toPixels(m_placement));
    m_placementPending = false;
    // The greeting may have been centred over the window before its frame was known.
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog && dialog->parentWidget() == this)
        cWindow::SetChildWindowPos(this, dialog);
}

std::optional<SettingsStore::Placement> frmTokalo::restoredPlacement() const
{
    // A window never shown restored keeps the placement it was given.
    const std::optional<QRect> twips = m_placementPending ? m_placement : cWindow::GetPlacement(this);
    if (!twips)
        return std::nullopt;
    return SettingsStore::Placement{twips->left(), twips->top(), twips->width(), twips->height()};
}

void frmTokalo::ApplyLanguage(bool language)
{
    // The English title comes from SettingsSection; the Japanese one is fixed.
    setWindowTitle(language ? basTokalo::SettingsSection : QStringLiteral("Tokalo"));
    for (const auto &[action, offset] : std::as_const(m_captions))
        action->setText(MainCommands::caption(language, offset));
    QtLanguage::apply(language);
    // Separators are skipped, and buttons get tips in the new language.
    for (int index = 0; index < m_toolBar->ItemCount(); ++index)
        if (const MainCommands::Command *command = MainCommands::toolBarCommand(index))
            m_toolBar->SetToolTipText(index, MainCommands::caption(language, command->tip));
}

void frmTokalo::Properties()
{
    // Refused while the sheet is drawn or the window closes, since a changed size would replace
    // the sheet mid-draw.
    if (m_drawingSheet || m_closing)
        return;
    // The window stops staying on top while the dialog is open, and the saved choice is applied
    // again at the end.
    cWindow::SetFormTopMost(this, false);
    // A copy of the settings before the dialog, compared below so that only what changed is
    // redone.
    const AppState before = appState();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        frmConfig dialog(this);
        dialog.exec();
    }
    if (m_closing)
        return;
    const AppState &now = appState();
    // A new size or colour needs new images, a grid sized for the new cells, and a full redraw.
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
    // Tips and the topmost state are always reapplied, whether or not they changed.
    m_toolBar->SetShowTips(now.TipHelp);
    cWindow::SetFormTopMost(this, now.AllwaysTop);
}

void frmTokalo::About()
{
    if (m_closing)
        return;
    cWindow::SetFormTopMost(this, false);
    {
        frmAbout about(this);
        about.exec();
    }
    // After the dialog the window may be closing; the topmost state is then left alone.
    if (!m_closing)
        cWindow::SetFormTopMost(this, appState().AllwaysTop);
}

void frmTokalo::ToolBarSurprise()
{
    // Counts left double clicks on the toolbar: the first two only count, and the third shows the
    // message and resets the count to 0.
    if (basTokalo::EggClicks < 2) {
        ++basTokalo::EggClicks;
        return;
    }
    cWindow::SetFormTopMost(this, false);
    const bool english = appState().Language;
    const QString homePage = AboutTexts::HomePageUrl().toString();
    const QString company = QString::fromUtf8(TokaloVersion::CompanyName);
    const QStringList lines = english
        ? QStringList{QStringLiteral("Please come and visit the author's home page: ") + homePage, company,
                      basTokalo::AuthorName}
        : QStringList{QStringLiteral("作者のホームページにも遊びに来てください。") + homePage,
                      QStringLiteral("お待ちしています。"), company, QString::fromUtf8(TokaloVersion::LegalCopyright)};
    const QString title = (english ? basTokalo::SettingsSection : QString::fromUtf8(TokaloVersion::ProductName))
        + QStringLiteral(" for Linux");
    QMessageBox box(QMessageBox::Information, title, lines.join(QLatin1Char('\n')), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("toolBarSurprise"));
    // Window-modal, so only this window is blocked while the box is open.
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    if (!m_closing)
        cWindow::SetFormTopMost(this, appState().AllwaysTop);
    basTokalo::EggClicks = 0;
}

void frmTokalo::BuildBubbleImages()
{
    const AppState &s = appState();
    // The sprite sheet depends on the size. In the resulting picTokalo, index 0 draws an intact
    // bubble and index 1 a popped one, as drawRow and drawPendingCells use them.
    const QImage sheet = ResourceCatalogue::LoadResPicture(BubbleSprites::sheetFor(s.Size));
    picTokalo = BubbleSprites::Build(sheet, s.Size, s.Color, palette().color(QPalette::Button));
}

void frmTokalo::SizeGrid()
{
    // The grid is sized for the full screen rather than the window. The toolbar box's height is
    // passed so the rows start below it.
    m_rules.rows().SizeGrid(cWindow::FullScreenWidth(), cWindow::FullScreenHeight(), picToolBar->height(),
                          picTokalo[0].width(), picTokalo[0].height());
}

void frmTokalo::LoadRows()
{
    // Saved rows are read into the grid that SizeGrid has just sized.
    SettingsStore(basTokalo::SettingsApp, basTokalo::SettingsSection).LoadRows(m_rules.rows());
}

QRect frmTokalo::cellRect(int column, int row) const
{
    // A cell is the size of the intact image, placed at the grid's position for that column and
    // row.
    return QRect(m_rules.rows().CellPosition(column, row), picTokalo[0].size());
}

void frmTokalo::drawRow(QPainter &painter, int row)
{
    const QString &text = m_rules.rows().row(row);
    // Columns are 1-based. A '1' draws the popped image and any other character the intact one, so
    // "0110" shows columns 2 and 3 popped.
    for (int j = 1; j <= text.size(); ++j)
        painter.drawImage(m_rules.rows().CellPosition(j, row), picTokalo[text.at(j - 1) == QLatin1Char('1') ? 1 : 0]);
}

void frmTokalo::DrawSheet()
{
    // Another drawing, or anything that replaces the sheet, must wait until this one ends.
    if (m_drawingSheet || m_closing)
        return;
    m_drawingSheet = true;
    // The gauge is optional; without one, the rows are still paced.
    if (m_gauge)
        m_gauge->ShowGauge();
    const BubbleGrid &grid = m_rules.rows();
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    // The image covers at least the primary screen and grows to fit the grid. The width comes from
    // row 2's length; with a 38-pixel toolbar and 10 rows of 20 pixels, the height is at least 238
    // pixels.
    m_sheet->setImageSize(screen.expandedTo(QSize(grid.rowLength(2) * grid.cellWidth(),
                                                  grid.toolbarHeight() + grid.rowCount() * grid.cellHeight())));
    // Queued cells are dropped because every row is drawn again.
    m_pending.clear();
    m_sheet->update();
    StepGauge(0);
    const int rows = grid.rowCount();
    for (int i = 1; i <= rows && !m_closing; ++i) {
        {
            QPainter painter(&m_sheet->image());
            // Source mode replaces the pixels, so nothing of the old sheet shows through
            // transparent parts of an image.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            drawRow(painter, i);
        }
        // Only the band of the row just drawn is repainted.
        m_sheet->update(0, grid.toolbarHeight() + (i - 1) * grid.cellHeight(), m_sheet->image().width(),
                        grid.cellHeight());
        // Each row also waits about 50 ms in StepGauge, which handles other events meanwhile.
        StepGauge(percentOf(i, rows));
    }
    if (m_gauge && !m_closing)
        m_gauge->UnloadGauge();
    // Cleared whether the loop finished or stopped for closing.
    m_drawingSheet = false;
}

void frmTokalo::StepGauge(int percent)
{
    if (m_gauge)
        m_gauge->SetProgress(percent);
    QElapsedTimer clock;
    clock.start();
    // Paces the rows so the gauge and the title keep repainting; other input is handled meanwhile.
    // Counted in nanoseconds on a precise timer, each wait ends just over 50 ms: whole
    // milliseconds and a coarse timer made it 51 to 54.
    while (clock.nsecsElapsed() <= GaugePacingNs && !m_closing) {
        QEventLoop wait;
        // Rounded down with one added, so the timer never ends the wait early: 12.3 ms elapsed
        // leaves 37.7 ms, giving 38 ms. The loop checks the clock again, so a wait that ends early
        // is followed by another.
        const int remainingMs = int((GaugePacingNs - clock.nsecsElapsed()) / 1'000'000) + 1;
        QTimer::singleShot(remainingMs, Qt::PreciseTimer, &wait, &QEventLoop::quit);
        wait.exec();
    }
}

void frmTokalo::PopBubble(int column, int row)
{
    carryOut(m_rules.PopBubble({column, row}, appState().Sound));
}

void frmTokalo::carryOut(const PopOutcome &outcome)
{
    // The sound plays first and the cell is queued next. The refresh flag decides whether queued
    // cells are drawn now, so several pops can share one paint.
    play(outcome.sound);
    if (outcome.cell)
        m_pending.append(cellRect(outcome.cell->column, outcome.cell->row));
    if (outcome.refresh)
        Refresh();
    // Screen readers hear of a change only when a cell popped and accessibility is active.
    if (outcome.cell && QAccessible::isActive()) {
        QAccessibleEvent changed(m_sheet, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void frmTokalo::play(std::optional<int> sound)
{
    // An empty value plays nothing.
    if (sound)
        cWave().PlayWaveResourceID(*sound);
}

QRegion frmTokalo::drawPendingCells()
{
    // A wring pops cells all over the sheet; drawn in address order they share the cache
    // instead of each missing it, which is most of what a pop costs.
    std::sort(m_pending.begin(), m_pending.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    // std::unique drops only neighbouring duplicates, which the sort has brought together, so a
    // cell queued twice is copied once.
    m_pending.erase(std::unique(m_pending.begin(), m_pending.end()), m_pending.end());
    // Cells of one row share their top and height and never overlap, so neighbours join into
    // runs and the runs form a banded region directly.
    QList<QRect> runs;
    for (const QRect &cell : std::as_const(m_pending)) {
        BlockCopy::Copy(m_sheet->image(), cell.topLeft(), picTokalo[1], picTokalo[1].rect());
        // QRect's right() is left plus width minus one, so 20-pixel cells at x 0 and 20 join into
        // one run from 0 to 39.
        if (!runs.isEmpty() && runs.last().top() == cell.top() && runs.last().right() + 1 == cell.left())
            runs.last().setRight(cell.right());
        else
            runs.append(cell);
    }
    m_pending.clear();
    QRegion region;
    // setRects takes the rectangles as a banded region as they are; the top-then-left order and
    // the joined runs give it that form.
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}

void frmTokalo::Refresh()
{
    if (m_pending.isEmpty())
        return;
    // A pop from the mouse or the keyboard is painted as soon as its handler returns, together
    // with any others of the same moment.
    if (!m_wringClock.isValid()) {
        m_sheet->update(drawPendingCells());
        return;
    }
    // The wring never yields: its refreshes are painted at once, but no faster than the screen
    // can show them; what is held back goes out with the next refresh or the last one.
    if (!m_wringClock.hasExpired(WringFrameMs))
        return;
    // repaint paints before returning, because the wring loop does not go back to the event loop
    // until it ends.
    m_sheet->repaint(drawPendingCells());
    // The 16 ms wait is counted from this paint.
    m_wringClock.start();
}

void frmTokalo::CountAndSound(int soundId, bool soundFlag)
{
    // The rules give the sound to play, if any.
    play(m_rules.CountAndSound(soundId, soundFlag));
}

void frmTokalo::WringSheet()
{
    if (m_drawingSheet || m_closing)
        return;
    // Input is off for the whole wring; changeEvent gives the sheet its focus back once the window
    // is enabled again.
    setEnabled(false);
    // A valid clock is what tells Refresh that a wring is running.
    m_wringClock.start();
    for (const PopOutcome &outcome : m_rules.WringSheet(appState().Sound))
        carryOut(outcome);
    setEnabled(true);
    m_wringClock.invalidate();
    // Cells held back by the 16 ms limit are painted here.
    m_sheet->repaint(drawPendingCells());
}

void frmTokalo::NewSheet()
{
    if (m_drawingSheet || m_closing)
        return;
    SizeGrid();
    DrawSheet();
    m_sheet->update();
}

void frmTokalo::Smash()
{
    // 32 is the Space character code, so this command pops the way the Space key does.
    SheetKeyPress(32);
}

void frmTokalo::SetFingerCursor(int finger)
{
    // Fingers 0 and 1 load cursor resources 200 and 201, finger 2 restores the default cursor, and
    // any other value leaves the cursor as it is.
    if (finger == 0 || finger == 1)
        m_sheet->setCursor(ResourceCatalogue::LoadResCursor(200 + finger));
    else if (finger == 2)
        m_sheet->unsetCursor();
}

void frmTokalo::SheetMouseDown(Qt::MouseButton button, int x, int y)
{
    // Set while the press is handled. The pop-up menu's exec runs a nested event loop, and
    // SheetMouseMove ignores moves that arrive meanwhile.
    m_mouseBusy = true;
    if (button == Qt::LeftButton)
        carryOut(m_rules.popAt(m_rules.rows().CellAtPoint(x, y), appState().Sound));
    else if (button == Qt::RightButton)
        mnuPopup->exec(QCursor::pos());
    m_mouseBusy = false;
}

void frmTokalo::SheetMouseMove(Qt::MouseButtons buttons, int x, int y)
{
    if (m_mouseBusy)
        return;
    m_mouseBusy = true;
    // Pops only while the left button alone is held; with another button also held, nothing pops.
    if (buttons == Qt::LeftButton)
        carryOut(m_rules.dragOver(m_rules.rows().CellAtPoint(x, y), appState().Sound));
    m_mouseBusy = false;
}

void frmTokalo::SheetKeyPress(int characterCode)
{
    // Only Space (code 32) smashes; other characters do nothing.
    if (characterCode == 32)
        carryOut(m_rules.Smash(appState().Sound));
}

void frmTokalo::runCloseSequence()
{
    // Runs once. m_closing also ends DrawSheet's and StepGauge's loops and stops the callers of
    // the dialogs from going on.
    if (m_closing)
        return;
    m_closing = true;
    // 1 for minimized, 2 for maximized and 0 otherwise, the values showInSavedState reads.
    const int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    SettingsStore(basTokalo::SettingsApp, basTokalo::SettingsSection)
        .Save(appState(), restoredPlacement(), state, m_rules.rows());
    HelpViewer::instance().quit();
    cWave().StopWaveSound();
    // Tells the application's event loop to end with exit code 0.
    QCoreApplication::exit(0);
}

void frmTokalo::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Space pops whenever this window is active. Disabling the window (the wring) or a window
    // over it (a dialog, the help) takes the keyboard focus from the sheet and never gives it back.
    if (event->type() == QEvent::WindowStateChange)
        fitPlacement();
    const bool regained = event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange;
    // Focus returns only when the window is both active and enabled, so not during a wring or
    // while under a dialog.
    if (regained && isActiveWindow() && isEnabled())
        m_sheet->setFocus(Qt::ActiveWindowFocusReason);
}

void frmTokalo::closeEvent(QCloseEvent *event)
{
    runCloseSequence();
    // Accepted after the settings are saved, so the window closes.
    event->accept();
}
