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

// Named by the caption its tip shows and described by the action's tip, which say the same
// today but are kept apart so that a longer tip reaches the reader whole.
QString ToolBarButtonAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return m_bar->model().toolTipText(m_itemIndex);
    case QAccessible::Description: {
        const QAction *command = action();
        return command ? command->toolTip() : QString();
    }
    case QAccessible::Accelerator: {
        const QAction *command = action();
        return command ? command->shortcut().toString(QKeySequence::NativeText) : QString();
    }
    default:
        return {};
    }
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

QStringList ToolBarButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    const QAction *command = action();
    if (!command || actionName != pressAction() || command->shortcut().isEmpty())
        return {};
    return {command->shortcut().toString(QKeySequence::NativeText)};
}

void ToolBarButtonAccessible::doAction(const QString &actionName)
{
    // Queued: a command that opens a modal dialog would otherwise keep the screen reader's call
    // unanswered until the dialog closes.
    if (QAction *command = action(); command && command->isEnabled() && actionName == pressAction())
        QMetaObject::invokeMethod(command, &QAction::trigger, Qt::QueuedConnection);
}

QAction *ToolBarButtonAccessible::action() const
{
    return isValid() ? m_bar->buttonAction(m_itemIndex) : nullptr;
}
