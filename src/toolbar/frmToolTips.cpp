/*
 * The toolbar's tooltip form: a frameless window that is never activated, in the info colours and
 * the status-bar font, drawing a one-pixel outline around a picture box. printCaption fits the box
 * inside the outline, sizes its image to match and draws the caption there. Every resize fits the
 * box again.
 */
#include "toolbar/frmToolTips.h"

#include "platform/PictureBox.h"
#include "platform/cWindow.h"

#include <QFontMetrics>
#include <QPainter>

frmToolTips::frmToolTips(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_client(new PictureBox(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_client->setFocusPolicy(Qt::NoFocus);
    cWindow::applyFont(this, cWindow::StatusBarFont(this));
    applyInfoColours();
}

void frmToolTips::applyInfoColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    m_client->setBackColor(colours.color(QPalette::ToolTipBase));
}

QSize frmToolTips::textSize(const QString &text) const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void frmToolTips::printCaption(const QString &text)
{
    fitClientToBorder();
    m_client->setImageSize(m_client->size());
    QPainter painter(&m_client->image());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ToolTipText));
    // The baseline sits one ascent below the one-pixel margin, so the top of the text starts one
    // pixel in.
    painter.drawText(QPoint(TextMarginPixels, TextMarginPixels + QFontMetrics(font()).ascent()), text);
    m_client->update();
}

void frmToolTips::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmToolTips::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitClientToBorder();
}

void frmToolTips::fitClientToBorder()
{
    // The client keeps one pixel clear on every side for the outline that paintEvent draws.
    m_client->setGeometry(rect().adjusted(BorderPixels, BorderPixels, -BorderPixels, -BorderPixels));
}
