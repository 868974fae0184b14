/*
 * Builds single Qt mouse and key events and delivers them to the given widget through
 * QApplication::sendEvent, which returns only after the widget's handlers have run.
 */
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// Input as Qt hands it to the sheet widget, at pixels of the sheet.
namespace SheetInput {
inline void press(QWidget *sheet, Qt::MouseButton button, const QPoint &at)
{
    // The pressed button is also the only held button.
    QMouseEvent event(QEvent::MouseButtonPress, at, sheet->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(sheet, &event);
}

inline void move(QWidget *sheet, Qt::MouseButtons held, const QPoint &at)
{
    // A move names no button of its own; the buttons still down ride in the held mask.
    QMouseEvent event(QEvent::MouseMove, at, sheet->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(sheet, &event);
}

inline void key(QWidget *sheet, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(sheet, &event);
}

inline void space(QWidget *sheet)
{
    key(sheet, Qt::Key_Space, QStringLiteral(" "));
}
}
