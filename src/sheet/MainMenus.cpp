/*
 * Builds the menu bar and the pop-up menu from MainCommands and records each captioned action with
 * its caption offset, so ApplyLanguage can relabel them all. Every item starts in Japanese. The
 * window's handlers run through each action's triggered signal.
 */
#include "sheet/MainMenus.h"

#include "sheet/MainCommands.h"
#include "sheet/frmTokalo.h"
#include "toolbar/cToolBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

MainMenus::MainMenus(frmTokalo &window) : m_window(window)
{
    for (const MainCommands::Menu &menu : MainCommands::menuBar()) {
        QMenu *title = window.menuBar()->addMenu(MainCommands::caption(false, menu.caption));
        // The title's own action is recorded too, so menu titles follow a language change.
        m_captions.append({title->menuAction(), menu.caption});
        // Shortcuts belong to the menu bar; the pop-up menu shows none.
        for (const CommandId id : menu.items)
            if (QAction *action = addCommand(title, id))
                action->setShortcut(MainCommands::command(id).shortcut);
        // No tooltip may stay over an open menu.
        QObject::connect(title, &QMenu::aboutToShow, &window, [&window] { window.toolBar().DestroyToolTip(); });
    }
    mnuPopup = new QMenu(QStringLiteral("mnuPopUp"), &window);
    for (const CommandId id : MainCommands::popupMenu()) {
        QAction *action = addCommand(mnuPopup, id);
        if (id == MainCommands::PopupDefault)
            mnuPopup->setDefaultAction(action);
    }
}

QAction *MainMenus::addCommand(QMenu *menu, CommandId id)
{
    if (id == CommandId::Separator) {
        menu->addSeparator();
        return nullptr;
    }
    const MainCommands::Command &command = MainCommands::command(id);
    // The window is the connection's context, so the handler goes away with the window; the
    // command's function pointer is copied into the lambda.
    QAction *action = menu->addAction(MainCommands::caption(false, command.caption), &m_window,
                                      [this, run = command.run] { run(m_window); });
    m_captions.append({action, command.caption});
    // Help topics start disabled. enableHelpTopics relies on this pointer being set, which happens
    // because the help menu lists HelpTopics.
    if (id == CommandId::HelpTopics) {
        mnuHelpTopic = action;
        action->setEnabled(false);
    }
    return action;
}

void MainMenus::enableHelpTopics()
{
    mnuHelpTopic->setEnabled(true);
}

void MainMenus::ApplyLanguage(bool language)
{
    // Passing true selects the English captions.
    for (const auto &[action, offset] : std::as_const(m_captions))
        action->setText(MainCommands::caption(language, offset));
}
