#pragma once

#include <QList>
#include <QPointF>
#include <optional>

class QEvent;
class QTouchEvent;
class QWidget;

// Turns the fingers on a touch screen over one widget into the steps of a left button there:
// a finger that lands presses, one that moves drags, one that lifts releases. The widget hands
// every touch event it takes to follow() and accepts it, so Qt never hands the same finger on
// as a mouse event as well. Pen input is left alone: Qt turns an unaccepted pen into mouse
// events, which already pop exactly once.
class TouchInput {
public:
    enum class Fingers {
        // Each finger on its own, several at once.
        Every,
        // The first finger down until it lifts; others meanwhile are dropped (a button bar).
        FirstOnly,
    };
    struct Step {
        // Cancel: the system took the fingers away (a gesture of the desktop); nothing was released.
        enum class Kind { Press, Move, Release, Cancel };
        Kind kind;
        // In the widget's coordinates.
        QPointF position;

        bool operator==(const Step &) const = default;
    };

    explicit TouchInput(Fingers fingers) : m_fingers(fingers) {}

    // Whether the event is a touch that the widget takes: an enabled widget, a touch screen.
    static bool takes(const QWidget &widget, const QEvent &event);
    QList<Step> follow(const QTouchEvent &event);

private:
    static bool isTouch(const QEvent &event);
    bool followed(int id, bool landing);

    Fingers m_fingers;
    std::optional<int> m_first;
};
