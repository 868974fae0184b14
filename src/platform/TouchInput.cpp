#include "platform/TouchInput.h"

#include <QTouchEvent>
#include <QWidget>

bool TouchInput::isTouch(const QEvent &event)
{
    const QEvent::Type type = event.type();
    return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd
        || type == QEvent::TouchCancel;
}

// Asked before QWidget's own check: a disabled widget takes no touch, as it takes no click.
// A touchpad's points lie on the pad, not on the screen: it moves the pointer.
bool TouchInput::takes(const QWidget &widget, const QEvent &event)
{
    return isTouch(event) && widget.isEnabled()
        && static_cast<const QTouchEvent &>(event).device()->type() == QInputDevice::DeviceType::TouchScreen;
}

bool TouchInput::take(const QWidget &widget, QEvent &event, const std::function<void(const Step &)> &carryOut)
{
    if (!takes(widget, event))
        return false;
    for (const Step &step : follow(static_cast<const QTouchEvent &>(event)))
        carryOut(step);
    event.accept();
    return true;
}

// A second finger may land in the same event in which the first one moves, so each point is
// read by its own state, never by the event's type.
QList<TouchInput::Step> TouchInput::follow(const QTouchEvent &event)
{
    if (event.type() == QEvent::TouchCancel) {
        m_first.reset();
        return {{Step::Kind::Cancel, QPointF()}};
    }
    QList<Step> steps;
    for (const QEventPoint &point : event.points()) {
        const bool landing = point.state() == QEventPoint::State::Pressed;
        if (!followed(point.id(), landing))
            continue;
        switch (point.state()) {
        case QEventPoint::State::Pressed:
            steps.append({Step::Kind::Press, point.position()});
            break;
        case QEventPoint::State::Updated:
            steps.append({Step::Kind::Move, point.position()});
            break;
        case QEventPoint::State::Released:
            if (m_first == point.id())
                m_first.reset();
            steps.append({Step::Kind::Release, point.position()});
            break;
        default:
            break;
        }
    }
    return steps;
}

bool TouchInput::followed(int id, bool landing)
{
    if (m_fingers == Fingers::Every)
        return true;
    if (landing && !m_first)
        m_first = id;
    return m_first == id;
}
