#include "toolbar/ToolBarButtonAccessible.h"

#include "platform/ScreenUnits.h"
#include "toolbar/ToolBar.h"

#include <QWidget>

ToolBarButtonAccessible::ToolBarButtonAccessible(QWidget *box, const ToolBar *bar, int itemIndex)
    : m_box(box), m_bar(bar), m_itemIndex(itemIndex)
{
}

bool ToolBarButtonAccessible::isValid() const
{
    return m_box && m_itemIndex < m_bar->itemCount();
}

QAccessibleInterface *ToolBarButtonAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_box);
}

QString ToolBarButtonAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && isValid() ? m_bar->toolTipText(m_itemIndex) : QString();
}

QRect ToolBarButtonAccessible::rect() const
{
    if (!isValid())
        return {};
    const ToolBarItem &item = m_bar->item(m_itemIndex);
    const QRect local(QPoint(int(item.left / ScreenUnits::twipsPerPixelX()), int(item.top / ScreenUnits::twipsPerPixelY())),
                      QPoint(int(item.right / ScreenUnits::twipsPerPixelX()) - 1,
                             int(item.bottom / ScreenUnits::twipsPerPixelY()) - 1));
    return local.translated(m_box->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State ToolBarButtonAccessible::state() const
{
    QAccessible::State s;
    s.invisible = !m_box || !m_box->isVisible();
    return s;
}
