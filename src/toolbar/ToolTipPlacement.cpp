#include "toolbar/ToolTipPlacement.h"

QRect ToolTipPlacement::place(const Input &in)
{
    int x = in.box.left() + in.buttonWidth / 3 + in.itemLeft;
    int y = in.cursor.y() + (in.cursorHeight * 3) / 4;
    const int w = in.textPixels.width() + 2 * in.borderWidth + 4;
    const int h = in.textPixels.height() + 2 * in.borderHeight + 2;

    if (x < 0)
        x = 0;
    if (x > in.screen.width() - w)
        x = in.screen.width() - w;

    // The box's bottom edge as the system gives it: one past its last row.
    const int boxTop = in.box.top();
    const int boxBottom = in.box.top() + in.box.height();
    if (boxBottom > y)
        y = boxBottom;
    if (y > in.screen.height() - h)
        y = boxTop - h;
    return QRect(x, y, w, h);
}
