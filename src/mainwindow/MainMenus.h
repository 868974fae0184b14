#pragma once

#include "core/Language.h"
#include "resources/Text.h"

#include <QList>
#include <map>
#include <span>
#include <utility>

class QAction;
class QMenu;
class MainWindow;
enum class CommandId;

// The main window's commands as one action each, and the menu bar and pop-up menu built from
// the command table over them. The toolbar shows the same actions, so a caption, a tip or an
// enabled state set here holds wherever the command is offered.
class MainMenus {
public:
    explicit MainMenus(MainWindow &window);

    // Any command but a separator.
    QAction *action(CommandId id) const;
    void applyLanguage(Language language);
    // The help topics wait for the help file, which the load sequence looks for.
    void enableHelpTopics();
    QMenu *popup() const { return m_popupMenu; }

private:
    void createActions(MainWindow &window);
    void addItems(QMenu *menu, std::span<const CommandId> items);

    std::map<CommandId, QAction *> m_actions;
    // Every menu title with its caption.
    QList<std::pair<QAction *, Text>> m_titles;
    QMenu *m_popupMenu = nullptr;
};
