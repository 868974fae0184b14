#include "mainwindow/TouchInput.h"

#include <QTouchEvent>
#include <QWidget>

TouchInput::TouchInput(QWidget *target, Fingers fingers) : QObject(target), m_fingers(fingers)
{
    target->setAttribute(Qt::WA_AcceptTouchEvents);
    target->installEventFilter(this);
}

bool TouchInput::eventFilter(QObject *watched, QEvent *event)
{
    if (!isTouch(event->type()) || !takes(*static_cast<QWidget *>(watched), *static_cast<QTouchEvent *>(event)))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::TouchCancel) {
        m_first.reset();
        emit cancelled();
    } else {
        follow(*static_cast<QTouchEvent *>(event));
    }
    event->accept();
    return true;
}

bool TouchInput::isTouch(QEvent::Type type)
{
    return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd
        || type == QEvent::TouchCancel;
}

// Filters see events before the widget's own check: a disabled widget takes no touch, as it
// takes no click. A touchpad's points lie on the pad, not on the screen: it moves the pointer.
bool TouchInput::takes(const QWidget &widget, const QTouchEvent &event)
{
    return widget.isEnabled() && event.device()->type() == QInputDevice::DeviceType::TouchScreen;
}

// A second finger may land in the same event in which the first one moves, so each point is
// read by its own state, never by the event's type.
void TouchInput::follow(const QTouchEvent &event)
{
    for (const QEventPoint &point : event.points()) {
        const bool landing = point.state() == QEventPoint::State::Pressed;
        if (!followed(point.id(), landing))
            continue;
        switch (point.state()) {
        case QEventPoint::State::Pressed:
            emit pressed(point.position());
            break;
        case QEventPoint::State::Updated:
            emit moved(point.position());
            break;
        case QEventPoint::State::Released:
            if (m_first == point.id())
                m_first.reset();
            emit released(point.position());
            break;
        default:
            break;
        }
    }
}

bool TouchInput::followed(int id, bool landing)
{
    if (m_fingers == Fingers::Every)
        return true;
    if (landing && !m_first)
        m_first = id;
    return m_first == id;
}
