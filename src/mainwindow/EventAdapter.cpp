#include "mainwindow/EventAdapter.h"

#include "platform/ScreenUnits.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QtMath>

namespace {
constexpr Qt::MouseButtons MaskedButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;
}

EventAdapter::EventAdapter(const QMouseEvent &event)
    : EventAdapter(event.position(), event.button(), event.buttons())
{
}

EventAdapter::EventAdapter(const QPointF &position, Qt::MouseButton button, Qt::MouseButtons buttons)
    : m_button(button), m_buttons(buttons), m_position(position)
{
}

int EventAdapter::buttonMask() const
{
    return int((m_button & MaskedButtons).toInt());
}

int EventAdapter::heldMask() const
{
    return int((m_buttons & MaskedButtons).toInt());
}

QPoint EventAdapter::pixels() const
{
    return QPoint(qFloor(m_position.x()), qFloor(m_position.y()));
}

QPointF EventAdapter::twips() const
{
    return QPointF(m_position.x() * ScreenUnits::twipsPerPixelX(), m_position.y() * ScreenUnits::twipsPerPixelY());
}

std::optional<int> EventAdapter::characterCode(const QKeyEvent &event)
{
    if (event.text().isEmpty())
        return std::nullopt;
    return event.text().at(0).unicode();
}
