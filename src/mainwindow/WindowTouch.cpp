#include "mainwindow/WindowTouch.h"

#include "platform/PictureBox.h"
#include "mainwindow/EventAdapter.h"
#include "mainwindow/TouchInput.h"
#include "mainwindow/MainWindow.h"
#include "toolbar/ToolBar.h"

namespace {
// Far off every button of the bar: a release there clicks nothing.
constexpr QPointF Nowhere(-1e6, -1e6);
}

WindowTouch::WindowTouch(MainWindow &window) : QObject(&window), m_window(window)
{
    connectSheet();
    connectToolBar();
}

// A finger is the left button, down from landing to lifting.
void WindowTouch::connectSheet()
{
    auto *fingers = new TouchInput(m_window.sheet(), TouchInput::Fingers::Every);
    connect(fingers, &TouchInput::pressed, this, [this](const QPointF &position) {
        const QPoint pixel = EventAdapter(position, Qt::LeftButton, Qt::LeftButton).pixels();
        m_window.sheetMouseDown(Qt::LeftButton, pixel.x(), pixel.y());
    });
    connect(fingers, &TouchInput::moved, this, [this](const QPointF &position) {
        const QPoint pixel = EventAdapter(position, Qt::NoButton, Qt::LeftButton).pixels();
        m_window.sheetMouseMove(Qt::LeftButton, pixel.x(), pixel.y());
    });
}

void WindowTouch::connectToolBar()
{
    ToolBar *bar = &m_window.toolBar();
    auto *finger = new TouchInput(bar, TouchInput::Fingers::FirstOnly);
    connect(finger, &TouchInput::pressed, bar, [bar](const QPointF &position) { bar->pointerPressed(Qt::LeftButton, position); });
    connect(finger, &TouchInput::moved, bar, [bar](const QPointF &position) { bar->pointerMoved(Qt::LeftButton, position); });
    connect(finger, &TouchInput::released, bar, [bar](const QPointF &position) { bar->pointerReleased(Qt::LeftButton, position); });
    connect(finger, &TouchInput::cancelled, bar, [bar] { bar->pointerReleased(Qt::LeftButton, Nowhere); });
}
