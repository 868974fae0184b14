#pragma once

#include "resources/Text.h"

#include <QKeySequence>
#include <optional>
#include <span>

class MainWindow;

// A command of the main window, or a separator between two of them.
enum class CommandId { Separator, New, Wring, Exit, Properties, HelpTopics, About, Smash };

// Every command of the main window, declared once, and where the menu bar, the pop-up menu
// and the toolbar offer it. Captions and tips name texts, so one declaration serves both
// languages.
class MainCommands {
public:
    using Handler = void (*)(MainWindow &);
    static constexpr CommandId PopupDefault = CommandId::Smash;

    struct Command {
        CommandId id;
        Text caption;
        // The toolbar button's tip, and its picture in the image strip; none off the toolbar.
        std::optional<Text> tip;
        int image;
        QKeySequence shortcut;
        Handler run;
    };
    // A menu of the menu bar: its title's caption and its items in order.
    struct Menu {
        Text caption;
        std::span<const CommandId> items;
    };

    // Every command, separators aside.
    static std::span<const Command> all();
    // Any command but a separator.
    static const Command &command(CommandId id);
    static std::span<const Menu> menuBar();
    static std::span<const CommandId> popupMenu();
    // The toolbar's items in the order the bar numbers them.
    static std::span<const CommandId> toolBar();
};
