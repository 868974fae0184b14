/*
 * Gives the count notice an accessible object whose name is read from the context each time it is
 * asked.
 */
#include "mainwindow/CountNoticeAccessible.h"

#include "core/AppContext.h"
#include "mainwindow/SheetAccessible.h"

CountNoticeAccessible::CountNoticeAccessible(QWidget *notice, const AppContext &context)
    : QAccessibleWidget(notice, QAccessible::Notification), m_context(context)
{
}

QString CountNoticeAccessible::text(QAccessible::Text t) const
{
    // Only the name is live; every other text comes from the widget as usual.
    if (t == QAccessible::Name)
        return SheetAccessible::liveDescription(m_context);
    return QAccessibleWidget::text(t);
}
