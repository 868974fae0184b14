#include "toolbar/ToolBarButtonAccessible.h"

#include "platform/cWindow.h"
#include "toolbar/cToolBar.h"

#include <QWidget>

ToolBarButtonAccessible::ToolBarButtonAccessible(QWidget *box, const cToolBar *bar, int itemIndex)
    : m_box(box), m_bar(bar), m_itemIndex(itemIndex)
{
}

bool ToolBarButtonAccessible::isValid() const
{
    return m_box && m_itemIndex < m_bar->ItemCount();
}

QAccessibleInterface *ToolBarButtonAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_box);
}

QString ToolBarButtonAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && isValid() ? m_bar->ToolTipText(m_itemIndex) : QString();
}

QRect ToolBarButtonAccessible::rect() const
{
    if (!isValid())
        return {};
    const ToolBarItem &item = m_bar->Item(m_itemIndex);
    const QRect local(QPoint(int(item.Left / cWindow::TwipsPerPixelX()), int(item.Top / cWindow::TwipsPerPixelY())),
                      QPoint(int(item.Right / cWindow::TwipsPerPixelX()) - 1,
                             int(item.Bottom / cWindow::TwipsPerPixelY()) - 1));
    return local.translated(m_box->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State ToolBarButtonAccessible::state() const
{
    QAccessible::State s;
    s.invisible = !m_box || !m_box->isVisible();
    return s;
}
