#include "mainwindow/MainMenus.h"

#include "mainwindow/MainCommands.h"
#include "mainwindow/MainWindow.h"
#include "toolbar/ToolBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

MainMenus::MainMenus(MainWindow &window) : m_window(window)
{
    for (const MainCommands::Menu &menu : MainCommands::menuBar()) {
        QMenu *title = window.menuBar()->addMenu(MainCommands::caption(Language::Japanese, menu.caption));
        m_captions.append({title->menuAction(), menu.caption});
        // Shortcuts belong to the menu bar; the pop-up menu shows none.
        for (const CommandId id : menu.items)
            if (QAction *action = addCommand(title, id))
                action->setShortcut(MainCommands::command(id).shortcut);
        // No tooltip may stay over an open menu.
        QObject::connect(title, &QMenu::aboutToShow, &window, [&window] { window.toolBar().destroyToolTip(); });
    }
    m_popupMenu = new QMenu(&window);
    m_popupMenu->setObjectName(QStringLiteral("popupMenu"));
    for (const CommandId id : MainCommands::popupMenu()) {
        QAction *action = addCommand(m_popupMenu, id);
        if (id == MainCommands::PopupDefault)
            m_popupMenu->setDefaultAction(action);
    }
}

QAction *MainMenus::addCommand(QMenu *menu, CommandId id)
{
    if (id == CommandId::Separator) {
        menu->addSeparator();
        return nullptr;
    }
    const MainCommands::Command &command = MainCommands::command(id);
    QAction *action = menu->addAction(MainCommands::caption(Language::Japanese, command.caption), &m_window,
                                      [this, run = command.run] { run(m_window); });
    m_captions.append({action, command.caption});
    if (id == CommandId::HelpTopics) {
        m_helpTopicAction = action;
        action->setEnabled(false);
    }
    return action;
}

void MainMenus::enableHelpTopics()
{
    m_helpTopicAction->setEnabled(true);
}

void MainMenus::applyLanguage(Language language)
{
    for (const auto &[action, text] : std::as_const(m_captions))
        action->setText(MainCommands::caption(language, text));
}
