/*
 * Converts between pixels and twips on the primary screen, and builds window placement, frame and
 * font helpers on those conversions. Every twip conversion reads the screen's logical DPI afresh
 * through TwipsPerPixelX/Y. Frame margins come from the window itself once FrameWatcher reports it
 * framed. Until then they come from a file-wide cache of the last restored frame, which
 * FrameMargins refreshes. GetPlacement, SetFrameGeometry, SystemWidth/Height and SetChildWindowPos
 * all read margins through FrameMargins.
 */
#include "platform/cWindow.h"

#include "core/Rounding.h"
#include "platform/FrameWatcher.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QPointer>
#include <QWindow>

namespace {
QScreen *primaryScreen()
{
    return QGuiApplication::primaryScreen();
}

double dpiX()
{
    QScreen *screen = primaryScreen();
    // A missing screen or a non-positive DPI falls back to 96, so the twip conversions never
    // divide by zero.
    return screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
}

double dpiY()
{
    QScreen *screen = primaryScreen();
    return screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
}

// Integer division of rounded operands, truncating toward zero.
qint32 idiv(double a, int b)
{
    // For example, idiv(2999, 2) is 1499.
    return roundHalfEven(a) / b;
}

// Window managers give every decorated window of a session the same frame, so the last one
// seen is the best guess for a window that is not framed yet.
QMargins &lastSeenFrame()
{
    static QMargins margins;
    return margins;
}

bool hasNoFrame(const QWidget *form)
{
    const Qt::WindowType type = form->windowType();
    return form->windowFlags().testFlag(Qt::FramelessWindowHint) || type == Qt::Popup || type == Qt::ToolTip
        || type == Qt::SplashScreen;
}

cWindow::FontDescription describe(const QFont &font)
{
    cWindow::FontDescription d;
    d.strName = font.family();
    // A font sized in pixels is converted to points: 16 pixels at 96 DPI gives 12 points.
    d.sglSize = float(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpiY());
    // Medium and heavier weights count as bold.
    d.blnBold = font.weight() >= QFont::Medium;
    d.blnItalic = font.italic();
    d.blnUnderLine = font.underline();
    d.blnStrikethrough = font.strikeOut();
    return d;
}
}

double cWindow::TwipsPerPixelX()
{
    // At 96 DPI one pixel is 15 twips.
    return 1440.0 / dpiX();
}

double cWindow::TwipsPerPixelY()
{
    return 1440.0 / dpiY();
}

qint32 cWindow::toTwipsX(double pixels)
{
    // Rounded to whole twips: at 96 DPI, 200 pixels give 3000 twips.
    return roundHalfEven(pixels * TwipsPerPixelX());
}

qint32 cWindow::toTwipsY(double pixels)
{
    return roundHalfEven(pixels * TwipsPerPixelY());
}

int cWindow::toPixelsX(double twips)
{
    return roundHalfEven(twips / TwipsPerPixelX());
}

int cWindow::toPixelsY(double twips)
{
    return roundHalfEven(twips / TwipsPerPixelY());
}

QRect cWindow::toTwips(const QRect &pixels)
{
    // Corner and size are converted separately, so the far edges come from the rounded width and
    // height.
    return QRect(toTwipsX(pixels.left()), toTwipsY(pixels.top()), toTwipsX(pixels.width()), toTwipsY(pixels.height()));
}

QRect cWindow::toPixels(const QRect &twips)
{
    return QRect(toPixelsX(twips.left()), toPixelsY(twips.top()), toPixelsX(twips.width()), toPixelsY(twips.height()));
}

bool cWindow::IsRestored(const QWidget *form)
{
    return !(form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

qint32 cWindow::ScreenWidthTwips()
{
    // Without a primary screen the size is reported as 0.
    return primaryScreen() ? toTwipsX(primaryScreen()->geometry().width()) : 0;
}

qint32 cWindow::ScreenHeightTwips()
{
    return primaryScreen() ? toTwipsY(primaryScreen()->geometry().height()) : 0;
}

int cWindow::FullScreenWidth()
{
    // availableGeometry leaves out space reserved by panels, unlike the geometry used for the twip
    // sizes above.
    return primaryScreen() ? primaryScreen()->availableGeometry().width() : 0;
}

int cWindow::FullScreenHeight()
{
    return primaryScreen() ? primaryScreen()->availableGeometry().height() : 0;
}

void cWindow::SetFormTopMost(QWidget *DstForm, bool blnFlag)
{
    if (!DstForm)
        return;
    // QWidget::setWindowFlag would hide and re-show the window; the QWindow flag does not.
    if (QWindow *window = DstForm->windowHandle())
        window->setFlag(Qt::WindowStaysOnTopHint, blnFlag);
    else
        DstForm->setWindowFlag(Qt::WindowStaysOnTopHint, blnFlag);
}

std::optional<QRect> cWindow::GetPlacement(const QWidget *DstForm)
{
    if (!DstForm)
        return std::nullopt;
    // While a window is minimised or maximised, normalGeometry holds the client rectangle it
    // returns to.
    const QRect client = IsRestored(DstForm) ? DstForm->geometry() : DstForm->normalGeometry();
    // An invalid client rectangle gives no placement.
    if (!client.isValid())
        return std::nullopt;
    // A maximised window's frame is not the one it has when restored.
    const QMargins frame = IsRestored(DstForm) ? FrameMargins(DstForm) : lastSeenFrame();
    const QRect normal = client.marginsAdded(frame);
    return toTwips(normal);
}

void cWindow::SetFrameGeometry(QWidget *DstForm, const QRect &frame)
{
    const QMargins margins = FrameMargins(DstForm);
    // Example: an 800 by 600 frame with margins 1, 30, 1, 1 leaves a 798 by 569 client.
    DstForm->resize(frame.size().shrunkBy(margins));
    // QWidget::move places a window by its frame.
    DstForm->move(frame.topLeft());
}

QMargins cWindow::FrameMargins(const QWidget *DstForm)
{
    // Null pointers, child widgets and frameless windows report no frame.
    if (!DstForm || !DstForm->isWindow() || hasNoFrame(DstForm))
        return {};
    if (!FrameWatcher::isFramed(DstForm))
        return lastSeenFrame();
    const QMargins margins = DstForm->windowHandle()->frameMargins();
    // Only a restored window updates the cache, because a maximised window's frame can differ from
    // its normal one.
    if (IsRestored(DstForm))
        lastSeenFrame() = margins;
    return margins;
}

qint32 cWindow::SystemWidth(const QWidget *DstForm)
{
    const QMargins frame = FrameMargins(DstForm);
    // Left plus right margin: 4 pixels at 96 DPI gives 60 twips.
    return toTwipsX(frame.left() + frame.right());
}

qint32 cWindow::SystemHeight(const QWidget *DstForm)
{
    const QMargins frame = FrameMargins(DstForm);
    return toTwipsY(frame.top() + frame.bottom());
}

QPoint cWindow::ChildWindowPos(const QRect &mainTwips, const QSize &dstTwips, const QSize &screenTwips)
{
    auto axis = [](double mainStart, double mainLength, double dstLength, double screenLength) {
        // Per axis: a main window 6000 wide at 1000 and a 3000-wide dialog give 2500. The result
        // is then pushed back within 0 to screen minus dialog.
        qint32 pos = roundHalfEven(mainStart + idiv(mainLength, 2) - idiv(dstLength, 2));
        if (pos < 0)
            pos = 0;
        else if (pos > screenLength - dstLength)
            pos = roundHalfEven(screenLength - dstLength);
        return pos;
    };
    return {axis(mainTwips.left(), mainTwips.width(), dstTwips.width(), screenTwips.width()),
            axis(mainTwips.top(), mainTwips.height(), dstTwips.height(), screenTwips.height())};
}

void cWindow::SetChildWindowPos(const QWidget *MainForm, QWidget *DstForm)
{
    const QSize screen(ScreenWidthTwips(), ScreenHeightTwips());
    const QSize dstPixels = DstForm->size().grownBy(FrameMargins(DstForm));
    const QSize dst(toTwipsX(dstPixels.width()), toTwipsY(dstPixels.height()));
    QPoint twips;
    if (!MainForm) {
        // Example: a 28800 by 16200 twip screen and a 6000 by 4500 dialog give 11400, 5850; this
        // path does no clamping.
        twips = QPoint(idiv(screen.width(), 2) - idiv(dst.width(), 2), idiv(screen.height(), 2) - idiv(dst.height(), 2));
    } else {
        const QRect m = MainForm->frameGeometry();
        const QRect main = toTwips(m);
        twips = ChildWindowPos(main, dst, screen);
    }
    DstForm->move(toPixelsX(twips.x()), toPixelsY(twips.y()));
    // Only a decorated window that is not framed yet is re-centred later, because its margins are
    // the cached guess until then.
    if (!FrameWatcher::isFramed(DstForm) && !hasNoFrame(DstForm)) {
        // QPointer becomes null if the main window is destroyed first; the callback then skips,
        // unless the dialog was screen-centred from the start.
        const QPointer<const QWidget> main(MainForm);
        const bool centredOnScreen = !MainForm;
        FrameWatcher::whenFramed(DstForm, [main, centredOnScreen, DstForm] {
            if (main || centredOnScreen)
                SetChildWindowPos(main, DstForm);
        });
    }
}

cWindow::FontDescription cWindow::MessageBoxFont(const QWidget *objForm)
{
    Q_UNUSED(objForm);
    // objForm is ignored; the font is the application's font for QMessageBox widgets.
    return describe(QApplication::font("QMessageBox"));
}

cWindow::FontDescription cWindow::StatusBarFont(const QWidget *objForm)
{
    Q_UNUSED(objForm);
    return describe(QApplication::font("QStatusBar"));
}

QFont cWindow::toFont(const FontDescription &description)
{
    QFont font(description.strName);
    // A size of zero or less falls back to 9 points.
    font.setPointSizeF(description.sglSize > 0 ? description.sglSize : 9.0);
    font.setBold(description.blnBold);
    font.setItalic(description.blnItalic);
    font.setUnderline(description.blnUnderLine);
    font.setStrikeOut(description.blnStrikethrough);
    return font;
}

void cWindow::applyFont(QWidget *widget, const FontDescription &description)
{
    widget->setFont(toFont(description));
}
