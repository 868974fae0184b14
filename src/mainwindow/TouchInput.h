#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <optional>

class QTouchEvent;
class QWidget;

// Turns the fingers on a touch screen over one widget into the steps of a left button there:
// a finger that lands presses, one that moves drags, one that lifts releases. Every touch event
// taken is accepted, so Qt never hands the same finger on as a mouse event as well. Pen input
// is left alone: Qt turns an unaccepted pen into mouse events, which already pop exactly once.
class TouchInput : public QObject {
    Q_OBJECT
public:
    enum class Fingers {
        // Each finger on its own, several at once.
        Every,
        // The first finger down until it lifts; others meanwhile are dropped (a button bar).
        FirstOnly,
    };

    TouchInput(QWidget *target, Fingers fingers);

signals:
    // Positions are in the target's coordinates.
    void pressed(const QPointF &position);
    void moved(const QPointF &position);
    void released(const QPointF &position);
    // The system took the fingers away (a gesture of the desktop): nothing was released.
    void cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isTouch(QEvent::Type type);
    static bool takes(const QWidget &widget, const QTouchEvent &event);
    void follow(const QTouchEvent &event);
    bool followed(int id, bool landing);

    Fingers m_fingers;
    std::optional<int> m_first;
};
