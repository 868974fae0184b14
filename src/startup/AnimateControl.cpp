/*
 * Shows a parsed clip's keyed frames one after another on a timer and paints the current one, at
 * the top-left or centred.
 */
#include "startup/AnimateControl.h"

#include "startup/AviClip.h"

#include <QPainter>

AnimateControl::AnimateControl(QWidget *parent, bool center, bool autoPlay)
    : QWidget(parent), m_center(center), m_autoPlay(autoPlay)
{
    connect(&m_timer, &QTimer::timeout, this, &AnimateControl::nextFrame);
}

bool AnimateControl::open(const QByteArray &clip)
{
    // A failed open leaves the frame list empty with the timer stopped, so nothing is stepped or
    // painted.
    stop();
    const auto parsed = AviClip::parse(clip);
    m_frames = parsed ? parsed->transparentFrames() : QList<QImage>();
    m_frame = 0;
    update();
    if (!parsed)
        return false;
    m_timer.setInterval(parsed->frameIntervalMs());
    if (m_autoPlay)
        m_timer.start();
    return true;
}

void AnimateControl::stop()
{
    // Only the timer stops; the current frame stays shown.
    m_timer.stop();
}

void AnimateControl::nextFrame()
{
    m_frame = (m_frame + 1) % int(m_frames.size());
    update();
}

QPoint AnimateControl::framePosition() const
{
    if (!m_center)
        return {0, 0};
    const QSize frame = m_frames.at(m_frame).size();
    // A frame larger than the widget gets a negative offset and is cut evenly on both sides.
    return {(width() - frame.width()) / 2, (height() - frame.height()) / 2};
}

void AnimateControl::paintEvent(QPaintEvent *)
{
    if (m_frames.isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(framePosition(), m_frames.at(m_frame));
}
