#include "platform/PictureBox.h"

#include "core/BackgroundWork.h"
#include "platform/BlockCopy.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), m_backColor(palette().color(QPalette::Button))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {
QImage clearedImage(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
}

void PictureBox::setImageSize(const QSize &size)
{
    m_image = clearedImage(size, m_backColor);
    clearTextLayer();
}

std::future<QImage> PictureBox::clearedImageInBackground(const QSize &size) const
{
    return BackgroundWork::run([size, colour = m_backColor] { return clearedImage(size, colour); });
}

void PictureBox::clear()
{
    m_image.fill(m_backColor);
    clearTextLayer();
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

QImage &PictureBox::textLayer()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio <= 1.0)
        return m_image;
    if (m_textLayer.isNull() || m_textLayer.devicePixelRatio() != ratio) {
        m_textLayer = QImage(m_image.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_textLayer.setDevicePixelRatio(ratio);
        m_textLayer.fill(Qt::transparent);
    }
    return m_textLayer;
}

void PictureBox::paintTextLayer(QPainter &painter, const QRect &area) const
{
    const qreal ratio = m_textLayer.devicePixelRatio();
    painter.drawImage(QRectF(area), m_textLayer,
                      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

// Pixel for pixel, a fractional ratio would make one picture pixel one device pixel here and two
// there, so outlines alternate in width and dithering turns patchy. The whole part of the ratio
// enlarges crisply and the rest scales smoothly, from a pixel around the area so that its edges
// blend with their neighbours.
void PictureBox::drawPicture(QPainter &painter, const QRect &area, const QImage &picture) const
{
    const qreal ratio = devicePixelRatioF();
    const int whole = qMax(1, int(ratio));
    if (ratio == whole) {
        painter.drawImage(area.topLeft(), picture, area);
        return;
    }
    const QRect around = area.adjusted(-1, -1, 1, 1) & picture.rect();
    QImage part = picture.copy(around);
    if (whole > 1)
        part = part.scaled(part.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(around), part);
    painter.restore();
}

void PictureBox::clearTransient()
{
    m_transient = QImage();
    update();
}

bool PictureBox::copyStraightToBackingStore(QPainter &painter, const QRegion &region)
{
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || !m_transient.isNull() || !m_textLayer.isNull())
        return false;
    auto *target = static_cast<QImage *>(device);
    const QTransform transform = painter.deviceTransform();
    if (target->format() != m_image.format() || target->devicePixelRatio() != 1.0
        || transform.type() > QTransform::TxTranslate)
        return false;
    const QPoint offset(qRound(transform.dx()), qRound(transform.dy()));
    const QRect copyable = m_image.rect() & target->rect().translated(-offset);
    for (const QRect &dirty : region) {
        if ((dirty & copyable) != dirty)
            return false;
    }
    for (const QRect &dirty : region)
        BlockCopy::copy(*target, dirty.topLeft() + offset, m_image, dirty);
    return true;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Many scattered cells at once (a wring) are plain block copies when the backing store is
    // an image like ours; clipping each draw against the whole region would cost far more.
    if (event->region().rectCount() > 1 && copyStraightToBackingStore(painter, event->region()))
        return;
    // Scattered cells arrive as one region: copy each of its rectangles, not their bounding box.
    for (const QRect &dirty : event->region()) {
        const QRect drawn = dirty & m_image.rect();
        if (drawn != dirty)
            painter.fillRect(dirty, m_backColor);
        if (drawn.isEmpty())
            continue;
        drawPicture(painter, drawn, m_image);
        if (!m_textLayer.isNull())
            paintTextLayer(painter, drawn);
        if (!m_transient.isNull())
            drawPicture(painter, drawn, m_transient);
    }
}

void PictureBox::changeEvent(QEvent *event)
{
    // The picture looks the same enabled or disabled: no need to repaint all of it.
    if (event->type() == QEvent::EnabledChange)
        return;
    QWidget::changeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    // Keys go on to the window (Enter, Esc, mnemonics) unless a handler accepts them.
    event->ignore();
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
