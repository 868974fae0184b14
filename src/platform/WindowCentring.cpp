/*
 * Places a dialog centred over its main window, or on the screen, computing in twips and moving in
 * pixels. centreOver measures the outer size and delegates the arithmetic to centredPosition. When
 * the window manager has not framed the dialog yet, centreOver asks to be run again once it has.
 */
#include "platform/WindowCentring.h"

#include "core/Rounding.h"
#include "platform/FrameWatcher.h"
#include "platform/ScreenUnits.h"
#include "platform/WindowFrame.h"

#include <QPointer>
#include <QWidget>

namespace {
// Integer division of rounded operands, truncating toward zero.
qint32 idiv(double a, int b)
{
    return roundHalfEven(a) / b;
}
}

QPoint WindowCentring::centredPosition(const QRect &mainTwips, const QSize &windowTwips, const QSize &screenTwips)
{
    auto axis = [](double mainStart, double mainLength, double length, double screenLength) {
        // Example: main left 1000, width 6000, window width 3000 gives 1000 + 3000 - 1500 = 2500.
        qint32 pos = roundHalfEven(mainStart + idiv(mainLength, 2) - idiv(length, 2));
        // Clamped to the screen: a start of 18500 for a 3000-wide window on a 20000-wide screen
        // becomes 17000.
        if (pos < 0)
            pos = 0;
        else if (pos > screenLength - length)
            pos = roundHalfEven(screenLength - length);
        return pos;
    };
    return {axis(mainTwips.left(), mainTwips.width(), windowTwips.width(), screenTwips.width()),
            axis(mainTwips.top(), mainTwips.height(), windowTwips.height(), screenTwips.height())};
}

void WindowCentring::centreOver(const QWidget *mainWindow, QWidget *window)
{
    const QSize screen(ScreenUnits::screenWidthTwips(), ScreenUnits::screenHeightTwips());
    // The client size plus the frame margins, so the whole outer window is what gets centred.
    const QSize pixels = window->size().grownBy(WindowFrame::frameMargins(window));
    const QSize size(ScreenUnits::toTwipsX(pixels.width()), ScreenUnits::toTwipsY(pixels.height()));
    QPoint twips;
    if (!mainWindow)
        twips = QPoint(idiv(screen.width(), 2) - idiv(size.width(), 2),
                       idiv(screen.height(), 2) - idiv(size.height(), 2));
    else
        twips = centredPosition(ScreenUnits::toTwips(mainWindow->frameGeometry()), size, screen);
    window->move(ScreenUnits::toPixelsX(twips.x()), ScreenUnits::toPixelsY(twips.y()));
    if (!FrameWatcher::isFramed(window) && !WindowFrame::hasNoFrame(window)) {
        // The main window may be destroyed before the frame arrives; the guard then skips
        // re-centring, while a screen-centred dialog always re-centres.
        const QPointer<const QWidget> main(mainWindow);
        const bool centredOnScreen = !mainWindow;
        FrameWatcher::whenFramed(window, [main, centredOnScreen, window] {
            if (main || centredOnScreen)
                centreOver(main, window);
        });
    }
}
