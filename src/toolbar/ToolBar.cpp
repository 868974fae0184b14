/*
 * Draws and drives the owner-drawn toolbar. Items go into ToolBarModel, which holds their
 * geometry, enabled state and the press and hover rules; the widget keeps a parallel vector of
 * actions and repaints its whole persistent image on each add or resize. Mouse events and, through
 * TouchInput, the first finger become pointerPressed, pointerMoved and pointerReleased calls, and
 * what the model returns decides what is redrawn: a pressed button is drawn sunken into the
 * transient overlay, and a release the model selects triggers that button's action. Hovering
 * starts m_tipTimer, and each tick asks the model whether to show, keep or hide the tooltip
 * window, which is created only when first needed.
 */
#include "toolbar/ToolBar.h"

#include "platform/Bevel.h"
#include "toolbar/ToolBarAccessible.h"
#include "toolbar/ToolTipPlacement.h"
#include "toolbar/ToolTipWindow.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
// Far off every button of the bar: a release there clicks nothing.
constexpr QPointF Nowhere(-1e6, -1e6);

// The model's button mask: 1 left, 2 right, 4 middle, as Qt numbers them too.
int buttonMask(Qt::MouseButtons buttons)
{
    // Other buttons are masked off and the result is turned into a plain int for the model, e.g.
    // left plus right gives 3.
    return int((buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)).toInt());
}
}

ToolBar::ToolBar(const QImage &strip, int buttonPixels, QWidget *parent)
    : PictureBox(parent), m_strip(strip.convertToFormat(QImage::Format_RGB32))
{
    // Buttons are square: the strip's cells are buttonPixels both ways.
    m_model.setButtonWidth(buttonPixels);
    m_model.setButtonHeight(buttonPixels);
    setBackColor(palette().color(QPalette::Button));
    // The bar keeps the arrow whatever pointer the sheet shows; hover moves arm the tooltip.
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Connected once here; pointerMoved starts the timer and tick stops it.
    connect(&m_tipTimer, &QTimer::timeout, this, &ToolBar::tick);
    ToolBarAccessible::install();
}

ToolBar::~ToolBar()
{
    // The tooltip's parent is the window, not the bar, so it would outlive the bar without this;
    // the QPointer is null if it is already gone.
    delete m_toolTip.data();
}

void ToolBar::addButton(QAction *action, int imageIndex)
{
    // Read before add, so it is the new item's index, which the changed handler below keeps.
    const int index = m_model.itemCount();
    m_model.add(action->toolTip(), ToolBarItem::Style::Button, imageIndex);
    m_model.setEnabled(index, action->isEnabled());
    // m_actions must stay parallel to the model's items, so addSeparator pushes a null entry.
    m_actions.emplace_back(action);
    connect(action, &QAction::changed, this, [this, index] { followAction(index); });
    itemAdded();
}

void ToolBar::addSeparator()
{
    m_model.add(QString(), ToolBarItem::Style::Separator, 0);
    m_actions.emplace_back();
    itemAdded();
}

QAction *ToolBar::buttonAction(int index) const
{
    return index >= 0 && index < int(m_actions.size()) ? m_actions[std::size_t(index)].data() : nullptr;
}

void ToolBar::itemAdded()
{
    // Only the height follows the model; the width is left to the owner's layout.
    resize(width(), m_model.boxHeight());
    repaintWholeBar();
}

// A new language changes the tip; the tip window shows it from the next hover on.
void ToolBar::followAction(int index)
{
    const QAction *action = buttonAction(index);
    // The tip text is always refreshed; the button is redrawn only when its enabled state actually
    // flips.
    m_model.setToolTipText(index, action->toolTip());
    if (m_model.item(index).enabled == action->isEnabled())
        return;
    m_model.setEnabled(index, action->isEnabled());
    // The image is null until the bar has a size, and repaintWholeBar will draw the button then.
    if (image().isNull())
        return;
    QPainter painter(&image());
    drawButton(painter, index, false);
    // Only this button's rectangle is repainted.
    update(m_model.pixelRect(index));
}

bool ToolBar::event(QEvent *event)
{
    // Touch steps are replayed as left-button pointer calls; a cancel releases at Nowhere, so the
    // button is raised but hitTest misses and nothing is clicked.
    const auto carryOut = [this](const TouchInput::Step &step) {
        switch (step.kind) {
        case TouchInput::Step::Kind::Press:
            pointerPressed(Qt::LeftButton, step.position);
            break;
        case TouchInput::Step::Kind::Move:
            pointerMoved(Qt::LeftButton, step.position);
            break;
        case TouchInput::Step::Kind::Release:
            pointerReleased(Qt::LeftButton, step.position);
            break;
        case TouchInput::Step::Kind::Cancel:
            pointerReleased(Qt::LeftButton, Nowhere);
            break;
        }
    };
    // A touch event the finger tracker takes is finished here; anything else, the mouse included,
    // goes through normal handling.
    return m_finger.take(*this, *event, carryOut) || PictureBox::event(event);
}

void ToolBar::mousePressEvent(QMouseEvent *event)
{
    pointerPressed(event->button(), event->position());
}

void ToolBar::mouseMoveEvent(QMouseEvent *event)
{
    // buttons() is every button held, not the one that changed, so the model can hide the tip
    // while any is down.
    pointerMoved(event->buttons(), event->position());
}

void ToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    pointerReleased(event->button(), event->position());
}

void ToolBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only a signal: the model's mouseUp rule keeps the second release of a double click from
    // running the command again.
    if (event->button() == Qt::LeftButton)
        emit leftDoubleClicked();
}

void ToolBar::resizeEvent(QResizeEvent *event)
{
    PictureBox::resizeEvent(event);
    // A bar with no items stays unpainted until the first add paints it.
    if (m_model.itemCount() != 0)
        repaintWholeBar();
}

void ToolBar::pointerPressed(Qt::MouseButton button, const QPointF &at)
{
    hideToolTip();
    // Returns -1 for a non-left button or a press off any pressable button, and then nothing is
    // drawn sunken.
    const int pressed = m_model.mouseDown(buttonMask(button), at.x(), at.y());
    if (pressed >= 0)
        showPressed(pressed);
}

void ToolBar::pointerReleased(Qt::MouseButton button, const QPointF &at)
{
    hideToolTip();
    // mouseUp returns the pressed index even when the release lands elsewhere, so the button is
    // always raised again.
    if (m_model.mouseUp(buttonMask(button), at.x(), at.y()) >= 0)
        showRaised();
    // selectedIndex is -1 unless the release fell on the pressed, still enabled button, and
    // buttonAction(-1) gives null; triggering comes after the redraw, so the bar looks raised
    // before the command runs.
    if (QAction *action = buttonAction(m_model.selectedIndex()))
        action->trigger();
}

void ToolBar::pointerMoved(Qt::MouseButtons held, const QPointF &at)
{
    switch (m_model.mouseMove(buttonMask(held), at.x(), at.y())) {
    case ToolBarModel::MoveResult::HideTip:
        hideToolTip();
        break;
    case ToolBarModel::MoveResult::ArmTip:
        // The tip is laid out now with the hovered button's caption, and the timer then counts
        // toward showing it.
        layOutToolTip(m_model.item(m_model.movingButtonIndex()).caption);
        m_tipTimer.start(TipIntervalMs);
        break;
    case ToolBarModel::MoveResult::Nothing:
        break;
    }
}

void ToolBar::tick()
{
    // The tip only counts down while the window holding the bar is the active one.
    const bool active = QApplication::activeWindow() == window();
    const QPoint boxOrigin = mapToGlobal(QPoint(0, 0));
    switch (m_model.tick(active, QCursor::pos(), boxOrigin)) {
    case ToolBarModel::TickResult::StopTimer:
        m_tipTimer.stop();
        break;
    case ToolBarModel::TickResult::ShowTip:
        // Lays out again with the tag saved at arm time, since the cursor may have moved since.
        layOutToolTip(toolTip()->tag());
        showToolTip();
        break;
    case ToolBarModel::TickResult::StopTimerAndHideTip:
        m_tipTimer.stop();
        hideToolTip();
        break;
    case ToolBarModel::TickResult::Nothing:
        break;
    }
}

void ToolBar::destroyToolTip()
{
    delete m_toolTip.data();
}

void ToolBar::repaintWholeBar()
{
    setImageSize(size());
    // Any sunken overlay from a press is dropped, because the new image is drawn raised.
    clearTransient();
    if (image().isNull())
        return;
    QPainter painter(&image());
    // Edges are drawn after the buttons so their lines stay on top.
    drawAllButtons(painter);
    drawEdges(painter);
    update();
}

void ToolBar::drawAllButtons(QPainter &painter)
{
    for (int i = 0; i < m_model.itemCount(); ++i) {
        if (m_model.item(i).style != ToolBarItem::Style::Separator)
            drawButton(painter, i, false);
    }
}

void ToolBar::drawButton(QPainter &painter, int index, bool pressed)
{
    const QPalette &colours = palette();
    const QRect face = m_model.pixelRect(index);
    // Source mode replaces the face pixels outright, whatever composition mode was left on the
    // painter.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(face, colours.color(QPalette::Button));
    Bevel::drawEdge(painter, face, pressed ? Bevel::SunkenEdge : Bevel::RaisedEdge, colours);
    if (m_strip.isNull())
        return;

    // A pressed picture shifts one pixel right and down.
    const int shift = pressed ? 1 : 0;
    const QPoint place = face.topLeft() + QPoint(shift, shift);
    // The cell's last column and row are left out, so neighbouring cells never bleed in.
    const QRect cell(m_model.buttonWidth() * m_model.item(index).imageIndex, 0, m_model.buttonWidth() - 1,
                     m_model.buttonHeight() - 1);
    if (m_model.item(index).enabled) {
        drawPicture(painter, place, cell);
        return;
    }
    // Disabled pictures go through greyedPicture, whose transparent pixels leave the face showing.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(place, greyedPicture(cell));
}

void ToolBar::drawPicture(QPainter &painter, const QPoint &place, const QRect &cell)
{
    // The mask row lies one button height below; AND with the mask, then XOR with the picture:
    // where the mask is black the face is cleared and the picture shows, and where the mask is
    // white and the picture black the face stays.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(place, m_strip, cell.translated(0, m_model.buttonHeight()));
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(place, m_strip, cell);
    // Restored so later drawing on this painter blends normally.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The picture where its mask is black, each pixel's grey taken halfway to the face colour.
QImage ToolBar::greyedPicture(const QRect &cell) const
{
    const QColor face = palette().color(QPalette::Button);
    QImage greyed(cell.size(), QImage::Format_ARGB32);
    greyed.fill(Qt::transparent);
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QPoint at = cell.topLeft() + QPoint(x, y);
            // The mask pixel from the row below decides: light mask pixels (grey 128 or more) stay
            // transparent.
            if (qGray(m_strip.pixel(at + QPoint(0, m_model.buttonHeight()))) >= 128)
                continue;
            const int grey = qGray(m_strip.pixel(at));
            // For example, a picture grey of 0 on a face red of 192 gives 96.
            greyed.setPixel(x, y, qRgb((grey + face.red()) / 2, (grey + face.green()) / 2, (grey + face.blue()) / 2));
        }
    }
    return greyed;
}

void ToolBar::drawEdges(QPainter &painter)
{
    const QPalette &colours = palette();
    // Last pixel column and row of the bar, so the bottom lines land on its last rows.
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const auto line = [&](int y, QPalette::ColorRole role) {
        painter.setPen(colours.color(role));
        painter.drawLine(0, y, right, y);
    };
    // Two lines at the top (dark, then light) and two at the bottom (dark, then shadow) span the
    // full width.
    line(0, QPalette::Dark);
    line(1, QPalette::Light);
    line(bottom - 1, QPalette::Dark);
    line(bottom, QPalette::Shadow);
}

void ToolBar::showPressed(int index)
{
    if (image().isNull())
        return;
    // Drawn over the persistent image, which keeps the button raised for every repaint.
    QImage screen = image().copy();
    {
        QPainter painter(&screen);
        drawButton(painter, index, true);
    }
    const QRect face = m_model.pixelRect(index);
    clearTransient();
    QPainter overlay(&transient());
    overlay.setCompositionMode(QPainter::CompositionMode_Source);
    // Only the button's rectangle reaches the transient overlay, which showRaised clears again.
    overlay.drawImage(face.topLeft(), screen, face);
    update(face);
}

void ToolBar::showRaised()
{
    clearTransient();
}

ToolTipWindow *ToolBar::toolTip()
{
    // Created on first use; after destroyToolTip the QPointer reads null, so the next call makes a
    // new one.
    if (!m_toolTip)
        m_toolTip = new ToolTipWindow(window());
    return m_toolTip;
}

void ToolBar::layOutToolTip(const QString &text)
{
    ToolTipWindow *tip = toolTip();
    // The same text already showing is left as it is, so a hover tick does not move or redraw it.
    if (tip->isVisible() && tip->tag() == text)
        return;
    // Colours are applied only to a hidden tip, never to one already on screen.
    if (!tip->isVisible())
        tip->applyInfoColours();

    const int moving = m_model.movingButtonIndex();
    ToolTipPlacement::Input in;
    in.cursor = QCursor::pos();
    in.box = QRect(mapToGlobal(QPoint(0, 0)), size());
    // movingButtonIndex is -1 when nothing is hovered, so the item's left falls back to 0.
    in.itemLeft = moving >= 0 && moving < m_model.itemCount() ? m_model.item(moving).left : 0;
    in.buttonWidth = m_model.buttonWidth();
    in.textPixels = tip->textSize(text);
    const QScreen *primary = QGuiApplication::primaryScreen();
    // With no primary screen the size is left empty for the placement to deal with.
    in.screen = primary ? primary->geometry().size() : QSize();
    in.cursorHeight = CursorHeightPixels;
    in.borderWidth = ToolTipWindow::BorderPixels;
    in.borderHeight = ToolTipWindow::BorderPixels;
    tip->setGeometry(ToolTipPlacement::place(in));
    tip->printCaption(text);
    tip->setTag(text);
}

void ToolBar::showToolTip()
{
    ToolTipWindow *tip = toolTip();
    tip->show();
    tip->raise();
}

void ToolBar::hideToolTip()
{
    if (m_toolTip)
        m_toolTip->hide();
}
