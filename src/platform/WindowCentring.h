#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Centres a dialog over the window it belongs to, kept on the screen. The arithmetic is the
// classic layout's, in twips, so positions stay exactly where they always were.
class WindowCentring {
public:
    // Centres `window` over `mainWindow`, or on the screen without one; again once the window
    // manager has framed it.
    static void centreOver(const QWidget *mainWindow, QWidget *window);
    // The top left, in twips, of a window of `windowTwips` centred over `mainTwips`.
    static QPoint centredPosition(const QRect &mainTwips, const QSize &windowTwips, const QSize &screenTwips);
};
