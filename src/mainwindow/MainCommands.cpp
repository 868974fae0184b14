/*
 * Keeps one table of the window's commands, each row holding its id, caption, optional tip, a
 * number, an optional shortcut and the action it runs on the MainWindow. Fixed id lists give the
 * menu bar, popup menu and tool bar, where Separator marks a divider and has no row. Every list
 * and the table are static, so the spans handed out stay valid for the whole program.
 */
#include "mainwindow/MainCommands.h"

#include "mainwindow/MainWindow.h"
#include "platform/HelpViewer.h"

#include <algorithm>
#include <array>

namespace {
using enum CommandId;

constexpr std::array fileItems{New, Wring, Separator, Exit};
constexpr std::array optionItems{Properties};
constexpr std::array helpItems{HelpTopics, Separator, About};
constexpr std::array popupItems{Smash, Separator, New, Wring, Separator, Properties};
constexpr std::array toolBarItems{Separator, Exit, Separator, New, Wring, Separator, Properties, Separator, About};

const std::array<MainCommands::Command, 7> &commands()
{
    // Built once, on the first call. HelpTopics and Smash have no tip, and HelpTopics ignores the
    // window it is given.
    static const std::array<MainCommands::Command, 7> table{{
        {New, Text::NewCommand, Text::NewTip, 1, QKeySequence(Qt::CTRL | Qt::Key_N),
         [](MainWindow &w) { w.newSheet(); }},
        {Wring, Text::WringCommand, Text::WringTip, 2, QKeySequence(Qt::CTRL | Qt::Key_W),
         [](MainWindow &w) { w.wring(); }},
        {Exit, Text::ExitCommand, Text::ExitTip, 0, {}, [](MainWindow &w) { w.close(); }},
        {Properties, Text::PropertiesCommand, Text::PropertiesTip, 3, {}, [](MainWindow &w) { w.properties(); }},
        {HelpTopics,
         Text::HelpTopicsCommand,
         std::nullopt,
         0,
         {},
         [](MainWindow &) { HelpViewer::instance().showContents(); }},
        {About, Text::AboutCommand, Text::AboutTip, 4, {}, [](MainWindow &w) { w.about(); }},
        {Smash, Text::SmashCommand, std::nullopt, 0, {}, [](MainWindow &w) { w.smash(); }},
    }};
    return table;
}
}

std::span<const MainCommands::Command> MainCommands::all()
{
    return commands();
}

const MainCommands::Command &MainCommands::command(CommandId id)
{
    const auto &table = commands();
    const auto found = std::find_if(table.begin(), table.end(), [id](const Command &c) { return c.id == id; });
    // The caller must pass an id that has a row, such as any id but Separator; the check runs only
    // in debug builds.
    Q_ASSERT_X(found != table.end(), "MainCommands::command", "a separator runs nothing");
    return *found;
}

std::span<const MainCommands::Menu> MainCommands::menuBar()
{
    // Static, so the span returned still points at live storage once the call has ended.
    static constexpr std::array<Menu, 3> menus{
        {{Text::FileMenu, fileItems}, {Text::OptionsMenu, optionItems}, {Text::HelpMenu, helpItems}}};
    return menus;
}

std::span<const CommandId> MainCommands::popupMenu()
{
    // Separators in this list mark dividers and have no row in the table.
    return popupItems;
}

std::span<const CommandId> MainCommands::toolBar()
{
    return toolBarItems;
}
