/*
 * A frameless tooltip window that is never activated, with a one-pixel line drawn around a picture
 * box that holds the printed caption. The constructor sets the status-bar font and the info
 * colours. printCaption fits the box inside the line, sizes its image to match and draws the
 * caption. setTag records the caption and tells accessibility clients that the name changed.
 */
#include "toolbar/ToolTipWindow.h"

#include "platform/PictureBox.h"
#include "platform/SystemFonts.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

ToolTipWindow::ToolTipWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_client(new PictureBox(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_client->setFocusPolicy(Qt::NoFocus);
    setFont(SystemFonts::statusBarFont());
    applyInfoColours();
}

void ToolTipWindow::setTag(const QString &text)
{
    // Returning on an unchanged caption means repeated layouts send no extra name-change events.
    if (m_tag == text)
        return;
    m_tag = text;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void ToolTipWindow::applyInfoColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    m_client->setBackColor(colours.color(QPalette::ToolTipBase));
}

QSize ToolTipWindow::textSize(const QString &text) const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void ToolTipWindow::printCaption(const QString &text)
{
    // Fitting first makes the image sized below match the client's current size, even before any
    // resize event has arrived.
    fitClientToBorder();
    m_client->setImageSize(m_client->size());
    QPainter painter(&m_client->textLayer());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(QPoint(TextMarginPixels, TextMarginPixels + QFontMetrics(font()).ascent()), text);
    m_client->update();
}

void ToolTipWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ToolTipText));
    // Shrinking by one puts the outline's right and bottom edges on the widget's last pixels
    // instead of just outside it.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ToolTipWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitClientToBorder();
}

void ToolTipWindow::fitClientToBorder()
{
    m_client->setGeometry(rect().adjusted(BorderPixels, BorderPixels, -BorderPixels, -BorderPixels));
}
