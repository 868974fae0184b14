/*
 * Gives screen readers a name and a live description of the bubble sheet in the current interface
 * language.
 */
#include "sheet/SheetAccessible.h"

#include "core/basTokalo.h"

SheetAccessible::SheetAccessible(QWidget *sheet) : QAccessibleWidget(sheet, QAccessible::Canvas) {}

QString SheetAccessible::description(int intact, int popped, bool english)
{
    if (english)
        return QStringLiteral("%1 bubbles intact, %2 popped").arg(intact).arg(popped);
    return QStringLiteral("残りの泡 %1 個、潰した泡 %2 個").arg(intact).arg(popped);
}

QString SheetAccessible::text(QAccessible::Text t) const
{
    const bool english = basTokalo::appState().Language;
    if (t == QAccessible::Name)
        return english ? QStringLiteral("Bubble wrap") : QStringLiteral("気泡シート");
    if (t == QAccessible::Description) {
        const BubbleGrid &grid = basTokalo::BubbleRows();
        const int popped = grid.poppedCount();
        // Intact is the total minus the popped: 100 bubbles with 30 popped reads "70 bubbles
        // intact, 30 popped".
        return description(grid.bubbleCount() - popped, popped, english);
    }
    // Other texts come from Qt's widget default.
    return QAccessibleWidget::text(t);
}
