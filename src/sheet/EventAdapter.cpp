/*
 * Reads a Qt mouse or key event into the forms the toolbar and the sheet take: button bit masks,
 * whole-pixel and twip positions, and a key's character code.
 */
#include "sheet/EventAdapter.h"

#include "platform/cWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QtMath>

namespace {
// Other buttons, such as back or forward, drop out of both masks.
constexpr Qt::MouseButtons MaskedButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;
}

EventAdapter::EventAdapter(const QMouseEvent &event)
    : m_button(event.button()), m_buttons(event.buttons()), m_position(event.position())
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
    // Floored, so a position of -0.5 becomes -1 rather than 0.
    return QPoint(qFloor(m_position.x()), qFloor(m_position.y()));
}

QPointF EventAdapter::twips() const
{
    return QPointF(m_position.x() * cWindow::TwipsPerPixelX(), m_position.y() * cWindow::TwipsPerPixelY());
}

std::optional<int> EventAdapter::characterCode(const QKeyEvent &event)
{
    // A key without text, such as a lone modifier, yields nothing; otherwise the result is the
    // first UTF-16 unit.
    if (event.text().isEmpty())
        return std::nullopt;
    return event.text().at(0).unicode();
}
