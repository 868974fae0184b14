/*
 * Drives a ToolBar drawn in a PictureBox. EventAdapter turns the box's pointer events into button
 * masks and twip coordinates for the toolbar, and a release then runs the command behind the
 * toolbar's selected index. The tip timer belongs to the window and ticks the toolbar on each
 * timeout. create fills the buttons from MainCommands::toolBar() with Japanese tips, and
 * applyLanguage later rewrites each tip by index, so the toolbar's item order must match the
 * command table's.
 */
#include "mainwindow/MainToolBar.h"

#include "platform/PictureBox.h"
#include "platform/ScreenUnits.h"
#include "resources/ResourceCatalogue.h"
#include "mainwindow/EventAdapter.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainWindow.h"
#include "toolbar/ToolBar.h"

#include <QMouseEvent>
#include <QTimer>

MainToolBar::MainToolBar(MainWindow &window, PictureBox *box)
    : m_window(window), m_box(box), m_toolBar(std::make_unique<ToolBar>()), m_toolTipTimer(new QTimer(&window))
{
    QObject::connect(m_toolTipTimer, &QTimer::timeout, &window, [this] { m_toolBar->tick(); });
    connectEvents();
}

MainToolBar::~MainToolBar() = default;

void MainToolBar::connectEvents()
{
    QObject::connect(m_box, &PictureBox::mousePressed, &m_window, [this](QMouseEvent *e) {
        const EventAdapter press(*e);
        m_toolBar->mouseDown(press.buttonMask(), 0, press.twips().x(), press.twips().y());
    });
    QObject::connect(m_box, &PictureBox::mouseMoved, &m_window, [this](QMouseEvent *e) {
        const EventAdapter move(*e);
        m_toolBar->mouseMove(move.heldMask(), 0, move.twips().x(), move.twips().y());
    });
    QObject::connect(m_box, &PictureBox::mouseReleased, &m_window, [this](QMouseEvent *e) {
        const EventAdapter release(*e);
        m_toolBar->mouseUp(release.buttonMask(), 0, release.twips().x(), release.twips().y());
        // Read after mouseUp has updated the toolbar; when toolBarCommand gives no command for
        // that index, runCommand does nothing.
        runCommand(m_toolBar->selectedIndex());
    });
    QObject::connect(m_box, &PictureBox::resized, &m_window, [this] { m_toolBar->resize(); });
    QObject::connect(m_box, &PictureBox::mouseDoubleClicked, &m_window, [this](QMouseEvent *e) {
        // Only a left double-click counts toward the window's surprise; other buttons are ignored.
        if (EventAdapter(*e).button() == Qt::LeftButton)
            m_window.toolBarSurprise();
    });
}

void MainToolBar::create(bool showTips)
{
    m_toolBar->setBox(m_box);
    m_toolBar->setStrip(ResourceCatalogue::picture(Picture::ToolBarButtons));
    // The 30-pixel button size is converted to twips separately for each axis, as the toolbar
    // measures in twips like the pointer coordinates above.
    m_toolBar->setButtonWidth(ScreenUnits::toTwipsX(ButtonPixels));
    m_toolBar->setButtonHeight(ScreenUnits::toTwipsY(ButtonPixels));
    m_toolBar->setTipTimer(m_toolTipTimer);
    m_toolBar->setShowTips(showTips);
    for (const CommandId id : MainCommands::toolBar()) {
        if (id == CommandId::Separator) {
            m_toolBar->add(QString(), ToolBarItem::SeparatorStyle, 0);
            continue;
        }
        const MainCommands::Command &command = MainCommands::command(id);
        m_toolBar->add(MainCommands::caption(Language::Japanese, command.tip), ToolBarItem::ButtonStyle, command.image);
    }
}

void MainToolBar::applyLanguage(Language language)
{
    for (int index = 0; index < m_toolBar->itemCount(); ++index)
        if (const MainCommands::Command *command = MainCommands::toolBarCommand(index))
            m_toolBar->setToolTipText(index, MainCommands::caption(language, command->tip));
}

void MainToolBar::runCommand(int index)
{
    if (const MainCommands::Command *command = MainCommands::toolBarCommand(index))
        command->run(m_window);
}
