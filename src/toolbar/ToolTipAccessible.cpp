/*
 * Reports the tooltip's accessible name as the window's tag; every other text role comes from the
 * base widget.
 */
#include "toolbar/ToolTipAccessible.h"

#include "toolbar/ToolTipWindow.h"

ToolTipAccessible::ToolTipAccessible(ToolTipWindow *tip) : QAccessibleWidget(tip, QAccessible::ToolTip) {}

QString ToolTipAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<ToolTipWindow *>(widget())->tag();
    return QAccessibleWidget::text(t);
}
