#pragma once

#include "toolbar/ToolBar.h"
#include "toolbar/ToolBarItem.h"
#include "toolbar/ToolBarModel.h"

#include <QAction>
#include <QString>
#include <array>

// The main window's bar as the toolbar tests use it: Exit, New, Wring, Properties and About
// with separators between the groups. A null caption is a separator.
struct MainBarItem {
    const char *caption;
    int image;
};

inline constexpr std::array<MainBarItem, 9> MainBarItems{{
    {nullptr, 0},
    {"Exit", 0},
    {nullptr, 0},
    {"New", 1},
    {"Wring", 2},
    {nullptr, 0},
    {"Properties", 3},
    {nullptr, 0},
    {"About", 4},
}};

inline void addMainBarItems(ToolBarModel &bar)
{
    for (const MainBarItem &item : MainBarItems) {
        if (item.caption)
            bar.add(QString::fromLatin1(item.caption), ToolBarItem::Style::Button, item.image);
        else
            bar.add(QString(), ToolBarItem::Style::Separator, 0);
    }
}

// Each button triggers an action of its own, a child of the bar, whose tip is the caption.
inline void addMainBarItems(ToolBar &bar)
{
    for (const MainBarItem &item : MainBarItems) {
        if (!item.caption) {
            bar.addSeparator();
            continue;
        }
        auto *action = new QAction(QString::fromLatin1(item.caption), &bar);
        action->setToolTip(QString::fromLatin1(item.caption));
        bar.addButton(action, item.image);
    }
}
