#pragma once

#include <QPoint>
#include <QPointF>
#include <Qt>
#include <optional>

class QKeyEvent;
class QMouseEvent;

// Turns the sheet's Qt events into the arguments the window's handlers take: whole pixels of
// the sheet, and the character a key types.
class EventAdapter {
public:
    explicit EventAdapter(const QMouseEvent &event);
    // A point that acts as the mouse would there (a finger, the pen), in the box's coordinates.
    EventAdapter(const QPointF &position, Qt::MouseButton button, Qt::MouseButtons buttons);

    // The button that went down or up; for a move, none.
    Qt::MouseButton button() const { return m_button; }
    // The buttons held while the event happened.
    Qt::MouseButtons buttons() const { return m_buttons; }
    // The pixel the point lies in.
    QPoint pixels() const;

    // The character a key types; none for a key that types nothing.
    static std::optional<int> characterCode(const QKeyEvent &event);

private:
    Qt::MouseButton m_button;
    Qt::MouseButtons m_buttons;
    QPointF m_position;
};
