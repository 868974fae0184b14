/*
 * Keeps a pointer event's button, held buttons and position, and reduces a key event to the first
 * character it types.
 */
#include "mainwindow/EventAdapter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QtMath>

EventAdapter::EventAdapter(const QMouseEvent &event)
    : EventAdapter(event.position(), event.button(), event.buttons())
{
}

EventAdapter::EventAdapter(const QPointF &position, Qt::MouseButton button, Qt::MouseButtons buttons)
    : m_button(button), m_buttons(buttons), m_position(position)
{
}

QPoint EventAdapter::pixels() const
{
    // Floors rather than rounds, so (2.7, -0.5) becomes pixel (2, -1), the pixel that contains the
    // point.
    return QPoint(qFloor(m_position.x()), qFloor(m_position.y()));
}

std::optional<int> EventAdapter::characterCode(const QKeyEvent &event)
{
    if (event.text().isEmpty())
        return std::nullopt;
    // Takes only the first UTF-16 unit, so a character outside the basic plane gives its high
    // surrogate.
    return event.text().at(0).unicode();
}
