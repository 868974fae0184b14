#pragma once

#include "core/Language.h"

#include <QList>
#include <utility>

class QAction;
class QMenu;
class MainWindow;
enum class CommandId;
enum class MainText;

// The main window's menu bar and pop-up menu, built from the command table, with every
// caption kept for a change of language.
class MainMenus {
public:
    explicit MainMenus(MainWindow &window);

    void applyLanguage(Language language);
    // The help topics wait for the help file, which the load sequence looks for.
    void enableHelpTopics();
    QMenu *popup() const { return m_popupMenu; }

private:
    // The command's item, or null for a separator.
    QAction *addCommand(QMenu *menu, CommandId id);

    MainWindow &m_window;
    // Every captioned menu item and title with its caption's offset.
    QList<std::pair<QAction *, MainText>> m_captions;
    QAction *m_helpTopicAction = nullptr;
    QMenu *m_popupMenu = nullptr;
};
