#pragma once

#include <QString>
#include <QtGlobal>

// One toolbar item; its rectangle is in twips of the picture box.
struct ToolBarItem {
    static constexpr qint16 ButtonStyle = 1;
    static constexpr qint16 SeparatorStyle = 3;

    qint16 Style = 0;
    QString Caption;
    bool IsButton = false;
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    qint16 ImageIndex = 0;
};
