/*
 * Holds the main window's command table and the fixed item lists of the menu bar, the pop-up menu
 * and the toolbar. Menus and the toolbar look a command up by id and run its handler on the
 * window. Captions and tips are offsets added to a language base to fetch a resource string.
 */
#include "sheet/MainCommands.h"

#include "platform/HelpViewer.h"
#include "resources/ResourceCatalogue.h"
#include "sheet/frmTokalo.h"

#include <algorithm>
#include <array>

namespace {
// These are the caption bases: offset 2 loads string 602 in English and 702 in Japanese.
constexpr int EnglishCaptions = 600;
constexpr int JapaneseCaptions = 700;

using enum CommandId;

constexpr std::array fileItems{New, Wring, Separator, Exit};
constexpr std::array optionItems{Properties};
constexpr std::array helpItems{HelpTopics, Separator, About};
constexpr std::array popupItems{Smash, Separator, New, Wring, Separator, Properties};
// Positions in this list are the toolbar's item indices: index 0 is a separator and index 1 is
// Exit.
constexpr std::array toolBarItems{Separator, Exit, Separator, New, Wring, Separator, Properties, Separator, About};

const std::array<MainCommands::Command, 7> &commands()
{
    // Each entry holds the id, caption offset, tip offset, image index in the strip, menu-bar
    // shortcut and handler. Separator has no entry.
    static const std::array<MainCommands::Command, 7> table{{
        {New, 1, 11, 1, QKeySequence(Qt::CTRL | Qt::Key_N), [](frmTokalo &w) { w.NewSheet(); }},
        {Wring, 2, 12, 2, QKeySequence(Qt::CTRL | Qt::Key_W), [](frmTokalo &w) { w.WringSheet(); }},
        {Exit, 3, 10, 0, {}, [](frmTokalo &w) { w.close(); }},
        {Properties, 5, 13, 3, {}, [](frmTokalo &w) { w.Properties(); }},
        {HelpTopics, 7, MainCommands::NoTip, 0, {}, [](frmTokalo &) { HelpViewer::instance().showContents(); }},
        {About, 8, 14, 4, {}, [](frmTokalo &w) { w.About(); }},
        {Smash, 9, MainCommands::NoTip, 0, {}, [](frmTokalo &w) { w.Smash(); }},
    }};
    return table;
}
}

const MainCommands::Command &MainCommands::command(CommandId id)
{
    const auto &table = commands();
    const auto found = std::find_if(table.begin(), table.end(), [id](const Command &c) { return c.id == id; });
    // A separator, or an id with no entry, fails this assertion in debug builds.
    Q_ASSERT_X(found != table.end(), "MainCommands::command", "a separator runs nothing");
    return *found;
}

std::span<const MainCommands::Menu> MainCommands::menuBar()
{
    // The menu titles use caption offsets 0, 4 and 6.
    static constexpr std::array<Menu, 3> menus{{{0, fileItems}, {4, optionItems}, {6, helpItems}}};
    return menus;
}

std::span<const CommandId> MainCommands::popupMenu()
{
    return popupItems;
}

std::span<const CommandId> MainCommands::toolBar()
{
    return toolBarItems;
}

const MainCommands::Command *MainCommands::toolBarCommand(int index)
{
    // Out-of-range indices and separators give null, so a click between buttons runs nothing.
    if (index < 0 || index >= int(toolBarItems.size()) || toolBarItems[std::size_t(index)] == Separator)
        return nullptr;
    return &command(toolBarItems[std::size_t(index)]);
}

QString MainCommands::caption(bool english, int offset)
{
    return ResourceCatalogue::LoadResString((english ? EnglishCaptions : JapaneseCaptions) + offset);
}
