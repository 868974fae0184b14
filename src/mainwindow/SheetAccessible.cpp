#include "mainwindow/SheetAccessible.h"

#include "core/AppContext.h"

SheetAccessible::SheetAccessible(QWidget *sheet, const AppContext &context)
    : QAccessibleWidget(sheet, QAccessible::Canvas), m_context(context)
{
}

QString SheetAccessible::description(int intact, int popped, bool english)
{
    if (english)
        return QStringLiteral("%1 bubbles intact, %2 popped").arg(intact).arg(popped);
    return QStringLiteral("残りの泡 %1 個、潰した泡 %2 個").arg(intact).arg(popped);
}

QString SheetAccessible::text(QAccessible::Text t) const
{
    const bool english = m_context.appState().language == Language::English;
    if (t == QAccessible::Name)
        return english ? QStringLiteral("Bubble wrap") : QStringLiteral("気泡シート");
    if (t == QAccessible::Description) {
        const BubbleGrid &grid = m_context.bubbleGrid();
        const int popped = grid.poppedCount();
        return description(grid.bubbleCount() - popped, popped, english);
    }
    return QAccessibleWidget::text(t);
}
