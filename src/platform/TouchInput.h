#pragma once

#include <QList>
#include <QPointF>
#include <functional>
#include <optional>

class QEvent;
class QTouchEvent;
class QWidget;

// Turns the fingers on a touch screen over one widget into the steps of a left button there:
// a finger that lands presses, one that moves drags, one that lifts releases. Every touch event
// taken is accepted, so Qt never hands the same finger on as a mouse event as well. Pen input is
// left alone: Qt turns an unaccepted pen into mouse events, which already pop exactly once.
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

    // For the widget's event(): a touch it takes (an enabled widget, a touch screen) is
    // accepted and each of its steps handed to carryOut, in order; false for any other event,
    // which the widget handles as usual.
    bool take(const QWidget &widget, QEvent &event, const std::function<void(const Step &)> &carryOut);

private:
    static bool takes(const QWidget &widget, const QEvent &event);
    QList<Step> follow(const QTouchEvent &event);
    static bool isTouch(const QEvent &event);
    bool followed(int id, bool landing);

    Fingers m_fingers;
    std::optional<int> m_first;
};
