/*
 * Builds one QAction per command of MainCommands::all() and lays out the menu bar's menus and the
 * pop-up menu from the command table over those same actions, so one action object serves wherever
 * a command is offered. The actions must exist before any menu is filled, since action() looks ids
 * up with std::map::at, which throws for an id that has no action. Captions come only from
 * applyLanguage: first in Japanese at construction, then again on every language change.
 */
#include "mainwindow/MainMenus.h"

#include "mainwindow/MainCommands.h"
#include "mainwindow/MainWindow.h"
#include "resources/TextCatalogue.h"
#include "toolbar/ToolBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

MainMenus::MainMenus(MainWindow &window)
{
    createActions(window);
    for (const MainCommands::Menu &menu : MainCommands::menuBar()) {
        // Titles start empty; m_titles keeps each title's action with its caption so applyLanguage
        // can name it.
        QMenu *title = window.menuBar()->addMenu(QString());
        m_titles.append({title->menuAction(), menu.caption});
        addItems(title, menu.items);
        // No tooltip may stay over an open menu.
        QObject::connect(title, &QMenu::aboutToShow, &window, [&window] { window.toolBar().destroyToolTip(); });
    }
    m_popupMenu = new QMenu(&window);
    m_popupMenu->setObjectName(QStringLiteral("popupMenu"));
    addItems(m_popupMenu, MainCommands::popupMenu());
    m_popupMenu->setDefaultAction(action(MainCommands::PopupDefault));
    applyLanguage(Language::Japanese);
}

void MainMenus::createActions(MainWindow &window)
{
    for (const MainCommands::Command &command : MainCommands::all()) {
        auto *action = new QAction(&window);
        action->setShortcut(command.shortcut);
        // Shortcuts belong to the menu bar; the pop-up menu shows none.
        action->setShortcutVisibleInContextMenu(false);
        // The handler pointer is copied into the lambda, and the window is the connection's
        // context, so the connection ends with the window.
        QObject::connect(action, &QAction::triggered, &window, [&window, run = command.run] { run(window); });
        m_actions.emplace(command.id, action);
    }
    action(CommandId::HelpTopics)->setEnabled(false);
}

void MainMenus::addItems(QMenu *menu, std::span<const CommandId> items)
{
    for (const CommandId id : items) {
        if (id == CommandId::Separator)
            menu->addSeparator();
        else
            menu->addAction(action(id));
    }
}

QAction *MainMenus::action(CommandId id) const
{
    return m_actions.at(id);
}

void MainMenus::enableHelpTopics()
{
    action(CommandId::HelpTopics)->setEnabled(true);
}

void MainMenus::applyLanguage(Language language)
{
    for (const auto &[title, text] : std::as_const(m_titles))
        title->setText(TextCatalogue::text(text, language));
    for (const MainCommands::Command &command : MainCommands::all()) {
        QAction *shared = action(command.id);
        shared->setText(TextCatalogue::text(command.caption, language));
        if (command.tip)
            shared->setToolTip(TextCatalogue::text(*command.tip, language));
    }
}
