#include "toolbar/ToolBar.h"

#include "platform/Bevel.h"
#include "toolbar/ToolTipPlacement.h"
#include "toolbar/ToolTipWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCursor>
#include <QPainter>
#include <QScreen>
#include <QMouseEvent>

namespace {
// The model's button mask: 1 left, 2 right, 4 middle, as Qt numbers them too.
int buttonMask(Qt::MouseButtons buttons)
{
    return int((buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)).toInt());
}
}

ToolBar::ToolBar(const QImage &strip, int buttonPixels, QWidget *parent)
    : PictureBox(parent),
      m_strip(strip.convertToFormat(QImage::Format_RGB32))
{
    m_model.setButtonWidth(buttonPixels);
    m_model.setButtonHeight(buttonPixels);
    setBackColor(palette().color(QPalette::Button));
    // The bar keeps the arrow whatever pointer the sheet shows; hover moves arm the tooltip.
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    connect(&m_tipTimer, &QTimer::timeout, this, &ToolBar::tick);
}

ToolBar::~ToolBar()
{
    delete m_toolTip.data();
}

void ToolBar::add(const QString &caption, int style, int imageIndex)
{
    m_model.add(caption, style, imageIndex);
    resize(width(), m_model.boxHeight());
    repaintWholeBar();
}

void ToolBar::setToolTipText(int index, const QString &text)
{
    m_model.setToolTipText(index, text);
}

void ToolBar::mousePressEvent(QMouseEvent *event)
{
    pointerPressed(event->button(), event->position());
}

void ToolBar::mouseMoveEvent(QMouseEvent *event)
{
    pointerMoved(event->buttons(), event->position());
}

void ToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    pointerReleased(event->button(), event->position());
}

void ToolBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit leftDoubleClicked();
}

void ToolBar::resizeEvent(QResizeEvent *event)
{
    PictureBox::resizeEvent(event);
    if (m_model.itemCount() != 0)
        repaintWholeBar();
}

void ToolBar::pointerPressed(Qt::MouseButton button, const QPointF &at)
{
    hideToolTip();
    const int pressed = m_model.mouseDown(buttonMask(button), at.x(), at.y());
    if (pressed >= 0)
        showPressed(pressed);
}

void ToolBar::pointerReleased(Qt::MouseButton button, const QPointF &at)
{
    hideToolTip();
    if (m_model.mouseUp(buttonMask(button), at.x(), at.y()) >= 0)
        showRaised();
    if (m_model.selectedIndex() >= 0)
        emit clicked(m_model.selectedIndex());
}

void ToolBar::pointerMoved(Qt::MouseButtons held, const QPointF &at)
{
    switch (m_model.mouseMove(buttonMask(held), at.x(), at.y())) {
    case ToolBarModel::MoveResult::HideTip:
        hideToolTip();
        break;
    case ToolBarModel::MoveResult::ArmTip:
        layOutToolTip(m_model.item(m_model.movingButtonIndex()).caption);
        m_tipTimer.start(TipIntervalMs);
        break;
    case ToolBarModel::MoveResult::Nothing:
        break;
    }
}

void ToolBar::tick()
{
    const bool active = QApplication::activeWindow() == window();
    const QPoint boxOrigin = mapToGlobal(QPoint(0, 0));
    switch (m_model.tick(active, QCursor::pos(), boxOrigin)) {
    case ToolBarModel::TickResult::StopTimer:
        m_tipTimer.stop();
        break;
    case ToolBarModel::TickResult::ShowTip:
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
    clearTransient();
    if (image().isNull())
        return;
    QPainter painter(&image());
    drawAllButtons(painter);
    drawEdges(painter);
    update();
}

void ToolBar::drawAllButtons(QPainter &painter)
{
    for (int i = 0; i < m_model.itemCount(); ++i) {
        if (m_model.item(i).style != ToolBarItem::SeparatorStyle)
            drawButton(painter, i, false);
    }
}

void ToolBar::drawButton(QPainter &painter, int index, bool pressed)
{
    const QPalette &colours = palette();
    const QRect face = m_model.pixelRect(index);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(face, colours.color(QPalette::Button));
    Bevel::drawEdge(painter, face, pressed ? Bevel::SunkenEdge : Bevel::RaisedEdge, colours);
    if (m_strip.isNull())
        return;

    const int shift = pressed ? 1 : 0;
    const QPoint place = face.topLeft() + QPoint(shift, shift);
    // The cell's last column and row are left out, so neighbouring cells never bleed in.
    const int cellX = m_model.buttonWidth() * m_model.item(index).imageIndex;
    const int cellWidth = m_model.buttonWidth() - 1;
    const int cellHeight = m_model.buttonHeight() - 1;
    const int maskY = m_model.buttonHeight();
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(place, m_strip, QRect(cellX, maskY, cellWidth, cellHeight));
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(place, m_strip, QRect(cellX, 0, cellWidth, cellHeight));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void ToolBar::drawEdges(QPainter &painter)
{
    const QPalette &colours = palette();
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const auto line = [&](int y, QPalette::ColorRole role) {
        painter.setPen(colours.color(role));
        painter.drawLine(0, y, right, y);
    };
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
    overlay.drawImage(face.topLeft(), screen, face);
    update(face);
}

void ToolBar::showRaised()
{
    clearTransient();
}

ToolTipWindow *ToolBar::toolTip()
{
    if (!m_toolTip)
        m_toolTip = new ToolTipWindow(window());
    return m_toolTip;
}

void ToolBar::layOutToolTip(const QString &text)
{
    ToolTipWindow *tip = toolTip();
    if (tip->isVisible() && tip->tag() == text)
        return;
    if (!tip->isVisible())
        tip->applyInfoColours();

    const int moving = m_model.movingButtonIndex();
    ToolTipPlacement::Input in;
    in.cursor = QCursor::pos();
    in.box = QRect(mapToGlobal(QPoint(0, 0)), size());
    in.itemLeft = moving >= 0 && moving < m_model.itemCount() ? m_model.item(moving).left : 0;
    in.buttonWidth = m_model.buttonWidth();
    in.textPixels = tip->textSize(text);
    const QScreen *primary = QGuiApplication::primaryScreen();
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
