/*
 * Makes a label work as a link from both mouse and keyboard; every way of activating it goes
 * through open and the activated signal.
 */
#include "dialogs/LinkLabel.h"

#include "dialogs/LinkLabelAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
    LinkLabelAccessible::install();
}

void LinkLabel::open()
{
    emit activated();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label, after pressing on it and dragging away, opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        open();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The focus frame is drawn after the label's own text, on top of it, and only while the label
    // has the focus.
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
