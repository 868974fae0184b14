#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

// Window helpers: screen metrics, placement, keep-on-top, dialog frames and placement, system fonts.
// Twips are 1/1440 inch; one pixel is 1440 / the primary screen's logical DPI twips.
class cWindow {
public:
    struct FontDescription {
        QString strName;
        float sglSize = 0;
        bool blnBold = false;
        bool blnItalic = false;
        bool blnUnderLine = false;
        bool blnStrikethrough = false;
    };

    static double TwipsPerPixelX();
    static double TwipsPerPixelY();
    static qint32 toTwipsX(double pixels);
    static qint32 toTwipsY(double pixels);
    static int toPixelsX(double twips);
    static int toPixelsY(double twips);
    static QRect toTwips(const QRect &pixels);
    static QRect toPixels(const QRect &twips);
    // Neither minimised, maximised nor full screen.
    static bool IsRestored(const QWidget *form);

    // The primary screen's whole size in twips.
    static qint32 ScreenWidthTwips();
    static qint32 ScreenHeightTwips();

    // The client size of a full-screen window on the primary screen, in pixels.
    static int FullScreenWidth();
    static int FullScreenHeight();

    static void SetFormTopMost(QWidget *DstForm, bool blnFlag);
    // The restored placement of the outer window, frame included, in twips; also while the
    // window is minimised or maximised.
    static std::optional<QRect> GetPlacement(const QWidget *DstForm);
    // Places the outer window at a rectangle in pixels: the frame at its corner, the client
    // sized to the rest. Until the window manager has framed the window its frame is estimated.
    static void SetFrameGeometry(QWidget *DstForm, const QRect &frame);

    // The window manager's frame around a window, in pixels: its own once the window is framed,
    // until then the frame last seen on a window in its normal state; none for a frameless one.
    static QMargins FrameMargins(const QWidget *DstForm);
    // The size of a window's frame (borders, caption) in twips.
    static qint32 SystemWidth(const QWidget *DstForm);
    static qint32 SystemHeight(const QWidget *DstForm);
    // Centres DstForm over MainForm and keeps it on the screen; centres on the screen without one.
    // A window not framed yet is centred again once it is, by its real size.
    static void SetChildWindowPos(const QWidget *MainForm, QWidget *DstForm);
    static QPoint ChildWindowPos(const QRect &mainTwips, const QSize &dstTwips, const QSize &screenTwips);
    static FontDescription MessageBoxFont(const QWidget *objForm);
    static FontDescription StatusBarFont(const QWidget *objForm);
    static QFont toFont(const FontDescription &description);
    // Gives a widget the font of a description: all six attributes.
    static void applyFont(QWidget *widget, const FontDescription &description);
};
