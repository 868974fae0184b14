#pragma once

#include <QString>
#include <QtGlobal>

// One toolbar item; its rectangle is in pixels of the bar.
struct ToolBarItem {
    enum class Style { Button, Separator };

    Style style = Style::Button;
    QString caption;
    bool isButton = false;
    // A disabled button shows its tip but cannot be pressed.
    bool enabled = true;
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    qint16 imageIndex = 0;
};
