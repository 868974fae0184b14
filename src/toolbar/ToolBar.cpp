#include "toolbar/ToolBar.h"

#include "platform/PictureBox.h"
#include "platform/Bevel.h"
#include "platform/ScreenUnits.h"
#include "toolbar/ToolTipPlacement.h"
#include "toolbar/ToolTipWindow.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QTimer>

ToolBar::ToolBar() : m_model(ScreenUnits::twipsPerPixelX(), ScreenUnits::twipsPerPixelY())
{
}

ToolBar::~ToolBar()
{
    delete m_toolTip.data();
}

void ToolBar::setToolTipWindow(ToolTipWindow *toolTip)
{
    m_toolTip = toolTip;
}

void ToolBar::setBox(::PictureBox *box)
{
    m_box = box;
    m_box->setBackColor(m_box->palette().color(QPalette::Button));
    // The bar keeps the arrow whatever pointer the sheet shows; hover moves arm the tooltip.
    m_box->setCursor(Qt::ArrowCursor);
    m_box->setMouseTracking(true);
}

void ToolBar::setStrip(const QImage &strip)
{
    m_strip = strip.convertToFormat(QImage::Format_RGB32);
}

void ToolBar::add(const QString &caption, int style, int imageIndex)
{
    m_model.add(caption, style, imageIndex);
    m_box->resize(m_box->width(), m_model.boxHeightPixels());
    repaintWholeBar();
}

void ToolBar::setToolTipText(int index, const QString &text)
{
    m_model.setToolTipText(index, text);
}

void ToolBar::mouseDown(int button, int, double x, double y)
{
    hideToolTip();
    const int pressed = m_model.mouseDown(button, x, y);
    if (pressed >= 0)
        showPressed(pressed);
}

void ToolBar::mouseUp(int button, int, double x, double y)
{
    hideToolTip();
    if (m_model.mouseUp(button, x, y) >= 0)
        showRaised();
}

void ToolBar::mouseMove(int button, int, double x, double y)
{
    switch (m_model.mouseMove(button, x, y)) {
    case ToolBarModel::MoveResult::HideTip:
        hideToolTip();
        break;
    case ToolBarModel::MoveResult::ArmTip:
        layoutToolTip(m_model.item(m_model.movingButtonIndex()).caption);
        startTimer();
        break;
    case ToolBarModel::MoveResult::Nothing:
        break;
    }
}

void ToolBar::resize()
{
    if (m_model.itemCount() != 0)
        repaintWholeBar();
}

void ToolBar::tick()
{
    const bool active = QApplication::activeWindow() == m_box->window();
    const QPoint boxOrigin = m_box->mapToGlobal(QPoint(0, 0));
    switch (m_model.tick(active, QCursor::pos(), boxOrigin)) {
    case ToolBarModel::TickResult::StopTimer:
        stopTimer();
        break;
    case ToolBarModel::TickResult::ShowTip:
        layoutToolTip(toolTip()->tag());
        showToolTip();
        break;
    case ToolBarModel::TickResult::StopTimerAndHideTip:
        stopTimer();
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
    m_box->setImageSize(m_box->size());
    m_box->clearTransient();
    if (m_box->image().isNull())
        return;
    QPainter painter(&m_box->image());
    drawAllButtons(painter);
    drawEdges(painter);
    m_box->update();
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
    const QPalette &palette = m_box->palette();
    const QRect face = m_model.pixelRect(index);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(face, palette.color(QPalette::Button));
    Bevel::drawEdge(painter, face, pressed ? Bevel::SunkenEdge : Bevel::RaisedEdge, palette);
    if (m_strip.isNull())
        return;

    const int shift = pressed ? 1 : 0;
    const QPoint place = face.topLeft() + QPoint(shift, shift);
    // The cell's last column and row are left out, so neighbouring cells never bleed in.
    const int cellX = m_model.toPixelsX(m_model.buttonWidth() * m_model.item(index).imageIndex);
    const int cellWidth = m_model.toPixelsX(m_model.buttonWidth()) - 1;
    const int cellHeight = m_model.toPixelsY(m_model.buttonHeight()) - 1;
    const int maskY = m_model.toPixelsY(m_model.buttonHeight());
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(place, m_strip, QRect(cellX, maskY, cellWidth, cellHeight));
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(place, m_strip, QRect(cellX, 0, cellWidth, cellHeight));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void ToolBar::drawEdges(QPainter &painter)
{
    const QPalette &palette = m_box->palette();
    const int right = m_box->width() - 1;
    const int bottom = m_box->height() - 1;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const auto line = [&](int y, QPalette::ColorRole role) {
        painter.setPen(palette.color(role));
        painter.drawLine(0, y, right, y);
    };
    line(0, QPalette::Dark);
    line(1, QPalette::Light);
    line(bottom - 1, QPalette::Dark);
    line(bottom, QPalette::Shadow);
}

void ToolBar::showPressed(int index)
{
    if (m_box->image().isNull())
        return;
    // Drawn over the persistent image, which keeps the button raised for every repaint.
    QImage screen = m_box->image().copy();
    {
        QPainter painter(&screen);
        drawButton(painter, index, true);
    }
    const QRect face = m_model.pixelRect(index);
    m_box->clearTransient();
    QPainter overlay(&m_box->transient());
    overlay.setCompositionMode(QPainter::CompositionMode_Source);
    overlay.drawImage(face.topLeft(), screen, face);
    m_box->update(face);
}

void ToolBar::showRaised()
{
    m_box->clearTransient();
}

ToolTipWindow *ToolBar::toolTip()
{
    if (!m_toolTip)
        m_toolTip = new ToolTipWindow(m_box ? m_box->window() : nullptr);
    return m_toolTip;
}

void ToolBar::layoutToolTip(const QString &text)
{
    ToolTipWindow *tip = toolTip();
    if (tip->isVisible() && tip->tag() == text)
        return;
    if (!tip->isVisible())
        tip->applyInfoColours();

    const int moving = m_model.movingButtonIndex();
    ToolTipPlacement::Input in;
    in.cursor = QCursor::pos();
    in.box = QRect(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    in.itemLeft = moving >= 0 && moving < m_model.itemCount() ? m_model.item(moving).left : 0;
    in.buttonWidth = m_model.buttonWidth();
    in.textPixels = tip->textSize(text);
    in.screenTwips = QSize(ScreenUnits::screenWidthTwips(), ScreenUnits::screenHeightTwips());
    in.twipsPerPixelX = m_model.twipsPerPixelX();
    in.twipsPerPixelY = m_model.twipsPerPixelY();
    in.cursorHeight = CursorHeightPixels;
    in.borderWidth = ToolTipWindow::BorderPixels;
    in.borderHeight = ToolTipWindow::BorderPixels;
    const QRect twips = ToolTipPlacement::place(in);

    tip->setGeometry(ScreenUnits::toPixelsX(twips.x()), ScreenUnits::toPixelsY(twips.y()),
                     ScreenUnits::toPixelsX(twips.width()), ScreenUnits::toPixelsY(twips.height()));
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

void ToolBar::startTimer()
{
    if (m_timer)
        m_timer->start(TipIntervalMs);
}

void ToolBar::stopTimer()
{
    if (m_timer)
        m_timer->stop();
}
