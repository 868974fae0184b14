/*
 * Gives the sheet widget an accessible interface with the Canvas role. Name and Description come
 * from the catalogue in the current language, the description rebuilt on each request; other texts
 * come from QAccessibleWidget.
 */
#include "mainwindow/SheetAccessible.h"

#include "core/AppContext.h"
#include "resources/TextCatalogue.h"

SheetAccessible::SheetAccessible(QWidget *sheet, const AppContext &context)
    : QAccessibleWidget(sheet, QAccessible::Canvas), m_context(context)
{
}

QString SheetAccessible::liveDescription(const AppContext &context)
{
    const BubbleGrid &grid = context.bubbleGrid();
    const int popped = grid.poppedCount();
    // Intact bubbles are all bubbles less the popped ones: 120 bubbles with 45 popped give 75 and
    // 45.
    return TextCatalogue::text(Text::SheetDescription, context.appState().language,
                               {QString::number(grid.bubbleCount() - popped), QString::number(popped)});
}

QString SheetAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return TextCatalogue::text(Text::SheetName, m_context.appState().language);
    if (t == QAccessible::Description)
        return liveDescription(m_context);
    return QAccessibleWidget::text(t);
}
