/*
 * Draws the toolbar into a picture box the host supplies and drives its tooltip, while the model
 * does hit testing, press state and tooltip counting. Each mouse handler passes the event to the
 * model and acts on the answer. Presses draw a sunken button in the box's transient layer, and
 * releases clear that layer. Moves hide the tip, or lay it out and start the timer. SetPictureBox
 * must come before Add, the mouse handlers or Resize, since they all use the box.
 */
#include "toolbar/cToolBar.h"

#include "platform/PictureBox.h"
#include "platform/cDraw3D.h"
#include "platform/cWindow.h"
#include "toolbar/ToolTipPlacement.h"
#include "toolbar/frmToolTips.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QTimer>

cToolBar::cToolBar() : m_model(cWindow::TwipsPerPixelX(), cWindow::TwipsPerPixelY())
{
}

cToolBar::~cToolBar()
{
    // QPointer's data is null once the window is gone, and deleting null does nothing, so this
    // also holds after DestroyToolTip.
    delete m_toolTip.data();
}

void cToolBar::SetToolTipForm(frmToolTips *frmNewToolTip)
{
    m_toolTip = frmNewToolTip;
}

void cToolBar::SetPictureBox(::PictureBox *ctlNewPicture)
{
    m_box = ctlNewPicture;
    m_box->setBackColor(m_box->palette().color(QPalette::Button));
    // The bar keeps the arrow whatever pointer the sheet shows; hover moves arm the tooltip.
    m_box->setCursor(Qt::ArrowCursor);
    // Tracking delivers moves with no button held, which the model needs to arm the tooltip on
    // hover.
    m_box->setMouseTracking(true);
}

void cToolBar::SetImagePictureBox(const QImage &strip)
{
    m_strip = strip.convertToFormat(QImage::Format_RGB32);
}

void cToolBar::Add(const QString &strCaption, int intStyle, int intImageIndex)
{
    m_model.Add(strCaption, intStyle, intImageIndex);
    // The box's height follows the model after every add; its width stays as the host set it.
    m_box->resize(m_box->width(), m_model.BoxHeightPixels());
    repaintWholeBar();
}

void cToolBar::SetToolTipText(int intIndex, const QString &strNewToolTipText)
{
    m_model.SetToolTipText(intIndex, strNewToolTipText);
}

void cToolBar::MouseDown(int Button, int, double X, double Y)
{
    hideToolTip();
    const int pressed = m_model.MouseDown(Button, X, Y);
    if (pressed >= 0)
        showPressed(pressed);
}

void cToolBar::MouseUp(int Button, int, double X, double Y)
{
    hideToolTip();
    if (m_model.MouseUp(Button, X, Y) >= 0)
        showRaised();
}

void cToolBar::MouseMove(int Button, int, double X, double Y)
{
    switch (m_model.MouseMove(Button, X, Y)) {
    case ToolBarModel::MoveResult::HideTip:
        hideToolTip();
        break;
    case ToolBarModel::MoveResult::ArmTip:
        LayoutToolTip(m_model.Item(m_model.MovingButtonIndex()).Caption);
        startTimer();
        break;
    case ToolBarModel::MoveResult::Nothing:
        break;
    }
}

void cToolBar::Resize()
{
    if (m_model.ItemCount() != 0)
        repaintWholeBar();
}

void cToolBar::TimerEvent()
{
    // The model uses this to tell whether the bar's own top-level window is the active one.
    const bool active = QApplication::activeWindow() == m_box->window();
    const QPoint boxOrigin = m_box->mapToGlobal(QPoint(0, 0));
    switch (m_model.TimerEvent(active, QCursor::pos(), boxOrigin)) {
    case ToolBarModel::TickResult::StopTimer:
        stopTimer();
        break;
    case ToolBarModel::TickResult::ShowTip:
        // The caption laid out when the tip was armed is read back from its tag, so this call
        // keeps the caption and only places the tip again before it is shown.
        LayoutToolTip(toolTip()->Tag());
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

void cToolBar::DestroyToolTip()
{
    delete m_toolTip.data();
}

void cToolBar::repaintWholeBar()
{
    m_box->setImageSize(m_box->size());
    // Clearing the transient layer drops any pressed-button overlay, since the whole bar is drawn
    // raised again.
    m_box->clearTransient();
    if (m_box->image().isNull())
        return;
    QPainter painter(&m_box->image());
    DrawAllButtons(painter);
    DrawToolBarEdges(painter);
    m_box->update();
}

void cToolBar::DrawAllButtons(QPainter &painter)
{
    for (int i = 0; i < m_model.ItemCount(); ++i) {
        if (m_model.Item(i).Style != ToolBarItem::SeparatorStyle)
            DrawButton(painter, i, false);
    }
}

void cToolBar::DrawButton(QPainter &painter, int index, bool pressed)
{
    const QPalette &palette = m_box->palette();
    const QRect face = m_model.pixelRect(index);
    // Source mode overwrites the face's pixels outright, so no earlier pressed or raised drawing
    // shows through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(face, palette.color(QPalette::Button));
    cDraw3D::DrawEdge(painter, face, pressed ? cDraw3D::EDGE_SUNKEN : cDraw3D::EDGE_RAISED, palette);
    if (m_strip.isNull())
        return;

    // A pressed button's image moves one pixel right and down.
    const int shift = pressed ? 1 : 0;
    const QPoint place = face.topLeft() + QPoint(shift, shift);
    // The cell's last column and row are left out, so neighbouring cells never bleed in.
    const int cellX = m_model.toPixelsX(m_model.ButtonWidth() * m_model.Item(index).ImageIndex);
    const int cellWidth = m_model.toPixelsX(m_model.ButtonWidth()) - 1;
    const int cellHeight = m_model.toPixelsY(m_model.ButtonHeight()) - 1;
    const int maskY = m_model.toPixelsY(m_model.ButtonHeight());
    // The strip holds images in its top band and masks in the band below, starting at maskY.
    // ANDing with the mask blackens the image's shape and leaves white-mask pixels as they were.
    // XORing with the image then adds its colours there, and black image pixels leave the face
    // unchanged.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(place, m_strip, QRect(cellX, maskY, cellWidth, cellHeight));
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(place, m_strip, QRect(cellX, 0, cellWidth, cellHeight));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void cToolBar::DrawToolBarEdges(QPainter &painter)
{
    const QPalette &palette = m_box->palette();
    const int right = m_box->width() - 1;
    const int bottom = m_box->height() - 1;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const auto line = [&](int y, QPalette::ColorRole role) {
        painter.setPen(palette.color(role));
        painter.drawLine(0, y, right, y);
    };
    // Dark over light at the top and dark over shadow at the bottom frame the whole bar.
    line(0, QPalette::Dark);
    line(1, QPalette::Light);
    line(bottom - 1, QPalette::Dark);
    line(bottom, QPalette::Shadow);
}

void cToolBar::showPressed(int index)
{
    if (m_box->image().isNull())
        return;
    // Drawn over the persistent image, which keeps the button raised for every repaint.
    QImage screen = m_box->image().copy();
    {
        QPainter painter(&screen);
        DrawButton(painter, index, true);
    }
    const QRect face = m_model.pixelRect(index);
    m_box->clearTransient();
    QPainter overlay(&m_box->transient());
    overlay.setCompositionMode(QPainter::CompositionMode_Source);
    // Only the face rectangle goes into the transient layer, and only that rectangle is repainted.
    overlay.drawImage(face.topLeft(), screen, face);
    m_box->update(face);
}

void cToolBar::showRaised()
{
    // Dropping the overlay is enough, because the persistent image already shows every button
    // raised.
    m_box->clearTransient();
}

frmToolTips *cToolBar::toolTip()
{
    // The new tip is parented to the box's window when a box is set, and is top-level otherwise.
    if (!m_toolTip)
        m_toolTip = new frmToolTips(m_box ? m_box->window() : nullptr);
    return m_toolTip;
}

void cToolBar::LayoutToolTip(const QString &text)
{
    frmToolTips *tip = toolTip();
    // A visible tip already showing this caption is left where it is, so repeated layouts of the
    // same caption do not move it.
    if (tip->isVisible() && tip->Tag() == text)
        return;
    if (!tip->isVisible())
        tip->applyInfoColours();

    const int moving = m_model.MovingButtonIndex();
    ToolTipPlacement::Input in;
    in.cursor = QCursor::pos();
    in.box = QRect(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    // An out-of-range moving index falls back to the bar's left edge.
    in.itemLeft = moving >= 0 && moving < m_model.ItemCount() ? m_model.Item(moving).Left : 0;
    in.buttonWidth = m_model.ButtonWidth();
    in.textPixels = tip->textSize(text);
    in.screenTwips = QSize(cWindow::ScreenWidthTwips(), cWindow::ScreenHeightTwips());
    in.twipsPerPixelX = m_model.twipsPerPixelX();
    in.twipsPerPixelY = m_model.twipsPerPixelY();
    in.cursorHeight = CursorHeightPixels;
    in.borderWidth = frmToolTips::BorderPixels;
    in.borderHeight = frmToolTips::BorderPixels;
    const QRect twips = ToolTipPlacement::place(in);

    tip->setGeometry(cWindow::toPixelsX(twips.x()), cWindow::toPixelsY(twips.y()),
                     cWindow::toPixelsX(twips.width()), cWindow::toPixelsY(twips.height()));
    tip->printCaption(text);
    // The tag is set last, after the caption is printed, so the name-change event follows the
    // visible change.
    tip->SetTag(text);
}

void cToolBar::showToolTip()
{
    frmToolTips *tip = toolTip();
    tip->show();
    tip->raise();
}

void cToolBar::hideToolTip()
{
    if (m_toolTip)
        m_toolTip->hide();
}

void cToolBar::startTimer()
{
    // Start and stop do nothing until the host sets a timer.
    if (m_timer)
        m_timer->start(TipIntervalMs);
}

void cToolBar::stopTimer()
{
    if (m_timer)
        m_timer->stop();
}
