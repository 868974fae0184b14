#include "toolbar/ToolBarButtonAccessible.h"

#include "toolbar/ToolBar.h"

#include <QAction>
#include <QWidget>

ToolBarButtonAccessible::ToolBarButtonAccessible(ToolBar *bar, int itemIndex) : m_bar(bar), m_itemIndex(itemIndex) {}

bool ToolBarButtonAccessible::isValid() const
{
    return m_bar && m_itemIndex < m_bar->model().itemCount();
}

QAccessibleInterface *ToolBarButtonAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_bar.data());
}

QString ToolBarButtonAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && isValid() ? m_bar->model().toolTipText(m_itemIndex) : QString();
}

QRect ToolBarButtonAccessible::rect() const
{
    if (!isValid())
        return {};
    return m_bar->model().pixelRect(m_itemIndex).translated(m_bar->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State ToolBarButtonAccessible::state() const
{
    QAccessible::State s;
    s.invisible = !m_bar || !m_bar->isVisible();
    const QAction *command = action();
    s.disabled = !command || !command->isEnabled();
    return s;
}

void *ToolBarButtonAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList ToolBarButtonAccessible::actionNames() const
{
    const QAction *command = action();
    return command && command->isEnabled() ? QStringList{pressAction()} : QStringList();
}

void ToolBarButtonAccessible::doAction(const QString &actionName)
{
    if (QAction *command = action(); command && actionName == pressAction())
        command->trigger();
}

QAction *ToolBarButtonAccessible::action() const
{
    return isValid() ? m_bar->buttonAction(m_itemIndex) : nullptr;
}
