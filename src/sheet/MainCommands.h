#pragma once

#include <QKeySequence>
#include <QString>
#include <span>

class frmTokalo;

// A command of the main window, or a separator between two of them.
enum class CommandId { Separator, New, Wring, Exit, Properties, HelpTopics, About, Smash };

// Every command of the main window, declared once, and where the menu bar, the pop-up menu
// and the toolbar offer it. Captions and tips are offsets into the language's caption
// strings, so one declaration serves both languages.
class MainCommands {
public:
    using Handler = void (*)(frmTokalo &);
    static constexpr int NoTip = -1;
    static constexpr CommandId PopupDefault = CommandId::Smash;

    struct Command {
        CommandId id;
        int caption;
        // The toolbar button's tip, and its picture in the image strip; NoTip off the toolbar.
        int tip;
        int image;
        QKeySequence shortcut;
        Handler run;
    };
    // A menu of the menu bar: its title's caption and its items in order.
    struct Menu {
        int caption;
        std::span<const CommandId> items;
    };

    // Any command but a separator.
    static const Command &command(CommandId id);
    static std::span<const Menu> menuBar();
    static std::span<const CommandId> popupMenu();
    // The toolbar's items in the order the bar numbers them.
    static std::span<const CommandId> toolBar();
    // The command of a toolbar index; null for a separator or an index of no item.
    static const Command *toolBarCommand(int index);
    // Caption string `offset` of the main window in the language (true: English).
    static QString caption(bool english, int offset);
};
