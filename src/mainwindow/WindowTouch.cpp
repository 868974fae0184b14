#include "mainwindow/WindowTouch.h"

#include "platform/PictureBox.h"
#include "mainwindow/EventAdapter.h"
#include "mainwindow/TouchInput.h"
#include "mainwindow/MainWindow.h"
#include "toolbar/ToolBar.h"

namespace {
constexpr int LeftButtonMask = 1;
// Far off every button of the bar: a release there clicks nothing.
constexpr double NowhereTwips = -1e6;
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
    auto *finger = new TouchInput(m_window.toolBarBox(), TouchInput::Fingers::FirstOnly);
    connect(finger, &TouchInput::pressed, this, [this](const QPointF &position) {
        const EventAdapter press(position, Qt::LeftButton, Qt::LeftButton);
        m_window.toolBar().mouseDown(press.buttonMask(), 0, press.twips().x(), press.twips().y());
    });
    connect(finger, &TouchInput::moved, this, [this](const QPointF &position) {
        const EventAdapter move(position, Qt::NoButton, Qt::LeftButton);
        m_window.toolBar().mouseMove(move.heldMask(), 0, move.twips().x(), move.twips().y());
    });
    connect(finger, &TouchInput::released, this, [this](const QPointF &position) {
        const EventAdapter release(position, Qt::LeftButton, Qt::NoButton);
        m_window.toolBar().mouseUp(release.buttonMask(), 0, release.twips().x(), release.twips().y());
        m_window.runToolBarCommand(m_window.toolBar().selectedIndex());
    });
    connect(finger, &TouchInput::cancelled, this, [this] {
        m_window.toolBar().mouseUp(LeftButtonMask, 0, NowhereTwips, NowhereTwips);
    });
}
