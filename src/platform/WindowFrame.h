#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

// A top-level window's frame as the window manager draws it, its placement and keep-on-top.
class WindowFrame {
public:
    // Neither minimised, maximised nor full screen.
    static bool isRestored(const QWidget *window);
    // The restored outer frame in twips, as the stored placement speaks it; none before the
    // window has a geometry.
    static std::optional<QRect> placementTwips(const QWidget *window);
    // Places the window so that its outer frame covers `frame` (pixels).
    static void setFrameGeometry(QWidget *window, const QRect &frame);
    // The frame's margins; before the window is framed, those of the last framed window.
    static QMargins frameMargins(const QWidget *window);
    // The frame's width and height beyond the client area, in twips.
    static qint32 frameWidthTwips(const QWidget *window);
    static qint32 frameHeightTwips(const QWidget *window);
    static void setKeepOnTop(QWidget *window, bool onTop);
    // Windows with no frame of the window manager's: frameless, pop-ups, tooltips, splashes.
    static bool hasNoFrame(const QWidget *window);
};
