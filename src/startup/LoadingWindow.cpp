/*
 * Builds and runs the loading gauge window. load lays out a background box, a clip box and a bar
 * box, starts the looping clip, paints the text and a double frame into the background, then shows
 * and places the window. While loaded, it holds the wait pointer, and m_hourglass records that the
 * pointer is owed back. It watches every widget that is shown: a dialog or plain window hides it,
 * and a later setProgress brings it back.
 */
#include "startup/LoadingWindow.h"

#include "core/AppContext.h"
#include "platform/Bevel.h"
#include "platform/FrameWatcher.h"
#include "platform/PictureBox.h"
#include "platform/ScreenUnits.h"
#include "platform/SystemFonts.h"
#include "platform/WindowCentring.h"
#include "platform/WindowFrame.h"
#include "resources/TextCatalogue.h"
#include "startup/ClipPlayer.h"
#include "startup/GaugeLayout.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QProgressBar>
#include <algorithm>

namespace {
// For assistive technology the gauge is a window of its own, and the line drawn on its
// background is read as text.
QAccessibleInterface *gaugeAccessible(const QString &, QObject *object)
{
    // Qt asks this for every object. Returning null leaves all other widgets to the interfaces Qt
    // would give them anyway.
    auto *widget = qobject_cast<QWidget *>(object);
    if (qobject_cast<LoadingWindow *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget && widget->objectName() == QLatin1String("background")
        && qobject_cast<LoadingWindow *>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    return nullptr;
}

PictureBox *makeBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}
}

LoadingWindow::LoadingWindow(const AppContext &context, QWidget *mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      m_context(context),
      m_mainWindow(mainWindow)
{
    QAccessible::installFactory(&gaugeAccessible);
    setAttribute(Qt::WA_DeleteOnClose);
}

LoadingWindow::~LoadingWindow()
{
    restoreDefaultPointer();
}

void LoadingWindow::load()
{
    setFont(SystemFonts::messageBoxFont());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_hourglass = true;
    layOutControls();
    // This needs m_animationBox from layOutControls, so the two calls must stay in this order.
    startClip();
    m_gaugeBox->setFocusPolicy(Qt::NoFocus);
    m_progress = new QProgressBar(m_gaugeBox);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setGeometry(m_gaugeBox->rect());
    const Language language = m_context.appState().language;
    m_text = TextCatalogue::text(Text::LoadingText, language);
    setWindowTitle(TextCatalogue::text(Text::ProgramName, language));
    // The text is drawn as a picture: assistive technology reads it from the names.
    setAccessibleDescription(m_text);
    m_background->setAccessibleName(m_text);
    m_progress->setAccessibleName(m_text);
    drawBackground();
    // Placed once shown, and again when the window manager has told the frame's size.
    show();
    place();
    repaint();
    // From here on, every Show event of every object in the application passes through
    // eventFilter.
    qApp->installEventFilter(this);
}

bool LoadingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && isOpenedOver(*static_cast<QWidget *>(watched)))
        stepAside();
    return QWidget::eventFilter(watched, event);
}

// A dialog or the help, opened by the user: the title, tooltips and menus are no such window.
bool LoadingWindow::isOpenedOver(const QWidget &widget) const
{
    const Qt::WindowType type = widget.windowType();
    // Tool windows fail the type test, and so do popups and tooltips. The gauge itself is a Tool
    // window, so its own showing never hides it. The main window is excluded by address.
    return widget.isWindow() && &widget != m_mainWindow && (type == Qt::Dialog || type == Qt::Window);
}

bool LoadingWindow::anyOpenedOver() const
{
    // All top-level widgets are checked again, so two stacked dialogs keep the gauge hidden until
    // both are closed.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [this](const QWidget *window) { return window->isVisible() && isOpenedOver(*window); });
}

void LoadingWindow::stepAside()
{
    m_steppedAside = true;
    hide();
    restoreDefaultPointer();
}

void LoadingWindow::comeBack()
{
    m_steppedAside = false;
    // A fresh wait pointer is pushed, because stepAside popped every one.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_hourglass = true;
    show();
}

void LoadingWindow::layOutControls()
{
    // The client area is 284 by 86. The background fills it, the clip box is 32 by 32 at (10, 10),
    // and the bar box is 264 by 24 at (10, 47).
    setFixedSize(GaugeLayout::ClientSize);
    m_background = makeBox(this, "background", QRect(QPoint(0, 0), GaugeLayout::ClientSize));
    m_background->lower();
    m_animationBox = makeBox(this, "animationBox", GaugeLayout::AnimeRect);
    m_gaugeBox = makeBox(this, "gaugeBox", GaugeLayout::GaugeRect);
}

void LoadingWindow::setProgress(int percent)
{
    // Painted the next time events run, as enabling updates again asks for: QProgressBar would
    // paint itself at once, holding up the sheet's drawing by a paint for every row.
    m_progress->setUpdatesEnabled(false);
    // With the range 0 to 100, a value of -5 shows 0 and 140 shows 100.
    m_progress->setValue(std::clamp(percent, m_progress->minimum(), m_progress->maximum()));
    m_progress->setUpdatesEnabled(true);
    // Coming back is only tried here, so the gauge returns on the first progress step after the
    // last such window has closed.
    if (m_steppedAside && !anyOpenedOver())
        comeBack();
}

void LoadingWindow::startClip()
{
    // Assigning a new player destroys any earlier one, which stops and deletes its control.
    m_animate = std::make_unique<ClipPlayer>();
    m_animate->setAutoPlay(true);
    m_animate->setCenter(true);
    // Autoplay and centring are set before the box, because the control takes them when it is
    // made.
    m_animate->setBox(m_animationBox);
    m_animate->open(Clip::Loading);
}

void LoadingWindow::drawBackground()
{
    m_background->setImageSize(GaugeLayout::ClientSize);
    {
        QPainter painter(&m_background->textLayer());
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::ButtonText));
        const QPoint at = GaugeLayout::TextPosition;
        // The ascent is added so that the text's top, not its baseline, sits at TextPosition: with
        // an ascent of 11, the baseline is at y 21.
        painter.drawText(at.x(), at.y() + painter.fontMetrics().ascent(), m_text);
    }
    Bevel::drawDoubleFrame(m_background->image(), GaugeLayout::ClientSize.width(), GaugeLayout::ClientSize.height(),
                           palette());
}

void LoadingWindow::place()
{
    // A hidden or minimised main window gives no place to centre on, so the screen position is
    // used instead.
    if (m_mainWindow && m_mainWindow->isVisible() && !m_mainWindow->isMinimized()) {
        WindowCentring::centreOver(m_mainWindow, this);
        return;
    }
    const QSize outer = size().grownBy(WindowFrame::frameMargins(this));
    const QSize window(ScreenUnits::toTwipsX(outer.width()), ScreenUnits::toTwipsY(outer.height()));
    const QSize screen(ScreenUnits::screenWidthTwips(), ScreenUnits::screenHeightTwips());
    const QPoint twips = GaugeLayout::screenPosition(screen, window);
    move(ScreenUnits::toPixelsX(twips.x()), ScreenUnits::toPixelsY(twips.y()));
    // The frame margins are only known once the window manager has framed the window, so the place
    // is worked out again then. That second call finds the window framed and asks for no further
    // callback.
    if (!FrameWatcher::isFramed(this))
        FrameWatcher::whenFramed(this, [this] { place(); });
}

void LoadingWindow::closeEvent(QCloseEvent *event)
{
    restoreDefaultPointer();
    m_animate.reset();
    event->accept();
}

void LoadingWindow::restoreDefaultPointer()
{
    // Only one restore happens per wait pointer pushed by load or comeBack, so the destructor that
    // follows a close does nothing more.
    if (!m_hourglass)
        return;
    m_hourglass = false;
    // The screen-wide pointer goes back to the default, whatever was set while the gauge was up.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
