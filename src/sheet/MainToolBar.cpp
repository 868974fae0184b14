/*
 * Connects the toolbar picture box's pointer events to a cToolBar, converting positions to twips,
 * and runs the command of the button released on. create fills the bar in MainCommands' toolbar
 * order, which keeps the bar's item indices equal to the table's toolbar indices. ApplyLanguage
 * and runCommand depend on that match. The window owns the tip timer.
 */
#include "sheet/MainToolBar.h"

#include "platform/PictureBox.h"
#include "platform/cWindow.h"
#include "resources/ResourceCatalogue.h"
#include "sheet/EventAdapter.h"
#include "sheet/MainCommands.h"
#include "sheet/frmTokalo.h"
#include "toolbar/cToolBar.h"

#include <QMouseEvent>
#include <QTimer>

MainToolBar::MainToolBar(frmTokalo &window, PictureBox *box)
    : m_window(window), m_box(box), m_toolBar(std::make_unique<cToolBar>()), tmrToolTip(new QTimer(&window))
{
    // Each tick of the tip timer goes to the bar's TimerEvent; create hands the same timer to the
    // bar.
    QObject::connect(tmrToolTip, &QTimer::timeout, &window, [this] { m_toolBar->TimerEvent(); });
    connectEvents();
}

MainToolBar::~MainToolBar() = default;

void MainToolBar::connectEvents()
{
    QObject::connect(m_box, &PictureBox::mousePressed, &m_window, [this](QMouseEvent *e) {
        const EventAdapter press(*e);
        // Only the left, right and middle bits pass, and the second argument is always 0.
        m_toolBar->MouseDown(press.buttonMask(), 0, press.twips().x(), press.twips().y());
    });
    QObject::connect(m_box, &PictureBox::mouseMoved, &m_window, [this](QMouseEvent *e) {
        const EventAdapter move(*e);
        m_toolBar->MouseMove(move.heldMask(), 0, move.twips().x(), move.twips().y());
    });
    QObject::connect(m_box, &PictureBox::mouseReleased, &m_window, [this](QMouseEvent *e) {
        const EventAdapter release(*e);
        m_toolBar->MouseUp(release.buttonMask(), 0, release.twips().x(), release.twips().y());
        // The bar's selection after the release picks the command; a separator or no selection
        // runs nothing.
        runCommand(m_toolBar->SelectedIndex());
    });
    QObject::connect(m_box, &PictureBox::resized, &m_window, [this] { m_toolBar->Resize(); });
    QObject::connect(m_box, &PictureBox::mouseDoubleClicked, &m_window, [this](QMouseEvent *e) {
        // Only a left double click counts toward the window's surprise.
        if (EventAdapter(*e).button() == Qt::LeftButton)
            m_window.ToolBarSurprise();
    });
}

void MainToolBar::create(bool showTips)
{
    m_toolBar->SetPictureBox(m_box);
    m_toolBar->SetImagePictureBox(ResourceCatalogue::LoadResPicture(101));
    // The 30-pixel button size is converted to twips on each axis.
    m_toolBar->SetButtonWidth(cWindow::toTwipsX(ButtonPixels));
    m_toolBar->SetButtonHeight(cWindow::toTwipsY(ButtonPixels));
    m_toolBar->SetTipHelpTimer(tmrToolTip);
    m_toolBar->SetShowTips(showTips);
    for (const CommandId id : MainCommands::toolBar()) {
        if (id == CommandId::Separator) {
            m_toolBar->Add(QString(), ToolBarItem::SeparatorStyle, 0);
            continue;
        }
        const MainCommands::Command &command = MainCommands::command(id);
        // Tips start in Japanese until ApplyLanguage runs.
        m_toolBar->Add(MainCommands::caption(false, command.tip), ToolBarItem::ButtonStyle, command.image);
    }
}

void MainToolBar::ApplyLanguage(bool language)
{
    // Separators are skipped, so every other item's tip follows the chosen language.
    for (int index = 0; index < m_toolBar->ItemCount(); ++index)
        if (const MainCommands::Command *command = MainCommands::toolBarCommand(index))
            m_toolBar->SetToolTipText(index, MainCommands::caption(language, command->tip));
}

void MainToolBar::runCommand(int index)
{
    if (const MainCommands::Command *command = MainCommands::toolBarCommand(index))
        command->run(m_window);
}
