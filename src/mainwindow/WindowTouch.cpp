/*
 * Feeds finger touches on the toolbar to its pointer handlers as left-button presses, moves and
 * releases, following only the first finger down until it lifts.
 */
#include "mainwindow/WindowTouch.h"

#include "mainwindow/MainWindow.h"
#include "toolbar/ToolBar.h"

#include <QTouchEvent>

namespace {
// Far off every button of the bar: a release there clicks nothing.
constexpr QPointF Nowhere(-1e6, -1e6);
}

WindowTouch::WindowTouch(MainWindow &window) : QObject(&window), m_bar(window.toolBar())
{
    m_bar.setAttribute(Qt::WA_AcceptTouchEvents);
    m_bar.installEventFilter(this);
}

bool WindowTouch::eventFilter(QObject *watched, QEvent *event)
{
    if (!TouchInput::takes(m_bar, *event))
        return QObject::eventFilter(watched, event);
    for (const TouchInput::Step &step : m_finger.follow(static_cast<QTouchEvent &>(*event))) {
        switch (step.kind) {
        case TouchInput::Step::Kind::Press: m_bar.pointerPressed(Qt::LeftButton, step.position); break;
        case TouchInput::Step::Kind::Move: m_bar.pointerMoved(Qt::LeftButton, step.position); break;
        case TouchInput::Step::Kind::Release: m_bar.pointerReleased(Qt::LeftButton, step.position); break;
        // A cancelled touch still releases the pressed button, but at a point far from every
        // button, so the bar is let go without a click.
        case TouchInput::Step::Kind::Cancel: m_bar.pointerReleased(Qt::LeftButton, Nowhere); break;
        }
    }
    // Accepting the event and returning true keeps it from reaching the bar's own handling.
    event->accept();
    return true;
}
