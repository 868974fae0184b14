#include "toolbar/ToolTipPlacement.h"

#include "core/Rounding.h"

QRect ToolTipPlacement::place(const Input &in)
{
    const double fx = in.twipsPerPixelX;
    const double fy = in.twipsPerPixelY;
    int x = roundHalfEven(in.box.left() * fx + in.buttonWidth / 3 + in.itemLeft);
    int y = roundHalfEven((in.cursor.y() + (in.cursorHeight * 3) / 4) * fy);
    const int w = roundHalfEven(in.textPixels.width() * fx + (2 * in.borderWidth + 4) * fx);
    const int h = roundHalfEven(in.textPixels.height() * fy + (2 * in.borderHeight + 2) * fy);

    if (x < 0)
        x = 0;
    if (x > in.screenTwips.width() - w)
        x = in.screenTwips.width() - w;

    // The box's bottom edge as the system gives it: one past its last row.
    const int boxTop = in.box.top();
    const int boxBottom = in.box.top() + in.box.height();
    if (boxBottom * fy > y)
        y = roundHalfEven(boxBottom * fy);
    if (y > in.screenTwips.height() - h)
        y = roundHalfEven(boxTop * fy - h);
    return QRect(x, y, w, h);
}
