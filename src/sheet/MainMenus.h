#pragma once

#include <QList>
#include <utility>

class QAction;
class QMenu;
class frmTokalo;
enum class CommandId;

// The main window's menu bar and pop-up menu, built from the command table, with every
// caption kept for a change of language.
class MainMenus {
public:
    explicit MainMenus(frmTokalo &window);

    void ApplyLanguage(bool language);
    // The help topics wait for the help file, which the load sequence looks for.
    void enableHelpTopics();
    QMenu *popup() const { return mnuPopup; }

private:
    // The command's item, or null for a separator.
    QAction *addCommand(QMenu *menu, CommandId id);

    frmTokalo &m_window;
    // Every captioned menu item and title with its caption's offset.
    QList<std::pair<QAction *, int>> m_captions;
    QAction *mnuHelpTopic = nullptr;
    QMenu *mnuPopup = nullptr;
};
