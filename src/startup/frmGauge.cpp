/*
 * Builds and runs the loading gauge window. Load lays out three picture boxes (background, clip,
 * gauge), starts the clip, binds the shared GaugeProgress bar to the gauge box, paints the loading
 * text and 3D form once into the background image, then shows and places the window. While it is
 * loaded the application-wide pointer is the wait cursor; closeEvent or the destructor restores
 * it, and m_hourglass keeps that from happening twice. Placement is delegated to the main window
 * when that is visible and not minimized; otherwise a screen position is worked out in twips, and
 * worked out again once the window frame is known.
 */
#include "startup/frmGauge.h"

#include "TokaloVersion.h"
#include "core/AppContext.h"
#include "platform/PictureBox.h"
#include "platform/cDraw3D.h"
#include "platform/FrameWatcher.h"
#include "platform/cWindow.h"
#include "startup/GaugeLayout.h"
#include "startup/cAnimate.h"
#include "startup/cProgressBar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>

namespace {
// The box is a child of parent, so Qt deletes it with the gauge; geometry is in the parent's
// pixels.
PictureBox *makeBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}
}

frmGauge::frmGauge(const AppContext &context, QWidget *mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      m_context(context), m_mainWindow(mainWindow)
{
    // Qt deletes the window some time after it closes, so nothing may keep using a pointer to it
    // once it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
}

frmGauge::~frmGauge()
{
    // Covers destruction without a close event; after closeEvent the cleared m_hourglass makes
    // this do nothing.
    restoreDefaultPointer();
}

QString frmGauge::LoadingText(bool language) const
{
    // true selects the text built from the settings section, false the one built from the product
    // name.
    if (language)
        return QStringLiteral("Now Loading ") + m_context.SettingsSection + QStringLiteral("...");
    return QString::fromUtf8(TokaloVersion::ProductName) + QStringLiteral("を並べています...");
}

QString frmGauge::Caption(bool language) const
{
    return language ? m_context.SettingsSection : QString::fromUtf8(TokaloVersion::ProductName);
}

void frmGauge::Load()
{
    cWindow::applyFont(this, cWindow::MessageBoxFont(this));
    // Set first, before the slow work below, and recorded so that restoreDefaultPointer only
    // undoes a pointer this gauge set.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_hourglass = true;
    layOutControls();
    startClip();
    // Must come after layOutControls: before it picGauge is null, and binding null would only
    // destroy the old control.
    GaugeProgress().SetPictureBox(picGauge);
    const bool language = m_context.appState().Language;
    m_text = LoadingText(language);
    setWindowTitle(Caption(language));
    // Needs m_text from just above, because the text is painted into the image once and not on
    // each paint.
    drawBackground();
    // Placed once shown, and again when the window manager has told the frame's size.
    show();
    place();
    // repaint paints at once rather than queueing, so the gauge is drawn even if the caller keeps
    // the event loop busy afterwards.
    repaint();
}

void frmGauge::layOutControls()
{
    setFixedSize(GaugeLayout::ClientSize);
    m_background = makeBox(this, "background", QRect(QPoint(0, 0), GaugeLayout::ClientSize));
    // The full-size background must sit beneath the clip and gauge boxes, or it would cover them.
    m_background->lower();
    picAnime = makeBox(this, "picAnime", GaugeLayout::AnimeRect);
    picGauge = makeBox(this, "picGauge", GaugeLayout::GaugeRect);
}

void frmGauge::startClip()
{
    m_animate = std::make_unique<cAnimate>();
    m_animate->SetAutoPlay(true);
    m_animate->SetCenter(true);
    m_animate->SetPictureBox(picAnime);
    m_animate->AnimateResOpen(110);
}

void frmGauge::drawBackground()
{
    // The image is sized before painting, and the painter's block ends before cDraw3D draws on the
    // same image.
    m_background->setImageSize(GaugeLayout::ClientSize);
    {
        QPainter painter(&m_background->image());
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::ButtonText));
        const QPoint at = GaugeLayout::TextPosition;
        // TextPosition is the text's top-left corner; adding the ascent gives the baseline
        // drawText expects, e.g. y 10 with ascent 12 draws at 22.
        painter.drawText(at.x(), at.y() + painter.fontMetrics().ascent(), m_text);
    }
    cDraw3D::TokaloForm(m_background->image(), GaugeLayout::ClientSize.width(), GaugeLayout::ClientSize.height(),
                        palette());
}

void frmGauge::place()
{
    // A usable main window takes over placement entirely; the return skips the screen calculation.
    if (m_mainWindow && m_mainWindow->isVisible() && !m_mainWindow->isMinimized()) {
        cWindow::SetChildWindowPos(m_mainWindow, this);
        return;
    }
    // Frame margins are added so the whole window, frame included, is placed; ScreenPosition works
    // in twips, so the result is converted back to pixels for move.
    const QSize outer = size().grownBy(cWindow::FrameMargins(this));
    const QSize window(cWindow::toTwipsX(outer.width()), cWindow::toTwipsY(outer.height()));
    const QSize screen(cWindow::ScreenWidthTwips(), cWindow::ScreenHeightTwips());
    const QPoint twips = GaugeLayout::ScreenPosition(screen, window);
    move(cWindow::toPixelsX(twips.x()), cWindow::toPixelsY(twips.y()));
    // Until the window manager frames the window its margins may be wrong, so place runs again
    // when the frame arrives.
    if (!FrameWatcher::isFramed(this))
        FrameWatcher::whenFramed(this, [this] { place(); });
}

void frmGauge::closeEvent(QCloseEvent *event)
{
    // Done at close rather than at the later deletion, so the wait cursor and the clip go as soon
    // as the window does.
    restoreDefaultPointer();
    m_animate.reset();
    event->accept();
}

void frmGauge::restoreDefaultPointer()
{
    if (!m_hourglass)
        return;
    m_hourglass = false;
    // The screen-wide pointer goes back to the default, whatever was set while the gauge was up.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
