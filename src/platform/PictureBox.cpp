#include "platform/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent), m_backColor(palette().color(QPalette::Button))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setImageSize(const QSize &size)
{
    m_image = QImage(size, QImage::Format_RGB32);
    m_image.fill(m_backColor);
}

void PictureBox::ensureImageSize(const QSize &size)
{
    const QSize wanted = m_image.size().expandedTo(size);
    if (wanted == m_image.size())
        return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(m_backColor);
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
}

void PictureBox::clear()
{
    m_image.fill(m_backColor);
    clearTransient();
    update();
}

void PictureBox::setBackColor(const QColor &color)
{
    m_backColor = color;
}

QImage &PictureBox::transient()
{
    if (m_transient.size() != m_image.size()) {
        m_transient = QImage(m_image.size(), QImage::Format_ARGB32_Premultiplied);
        m_transient.fill(Qt::transparent);
    }
    return m_transient;
}

void PictureBox::clearTransient()
{
    m_transient = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QRect drawn = dirty & m_image.rect();
    if (drawn != dirty)
        painter.fillRect(dirty, m_backColor);
    if (!drawn.isEmpty())
        painter.drawImage(drawn.topLeft(), m_image, drawn);
    if (!m_transient.isNull() && !drawn.isEmpty())
        painter.drawImage(drawn.topLeft(), m_transient, drawn);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit mouseDoubleClicked(event);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event);
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    emit gotFocus();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    emit lostFocus();
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
