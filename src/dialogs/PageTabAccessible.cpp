/*
 * Shows one tab of the owner-drawn strip as a child of TabStripAccessible. It asks the strip for
 * its caption, rectangle, selection and focus each time instead of keeping any of them.
 */
#include "dialogs/PageTabAccessible.h"

#include "dialogs/TabStripAccessible.h"

#include <QWidget>

PageTabAccessible::PageTabAccessible(TabStripAccessible *strip, int index) : m_strip(strip), m_index(index) {}

bool PageTabAccessible::isValid() const
{
    // The index is checked against the strip's current count, so a tab past the end reports itself
    // invalid and returns no caption or rectangle.
    return m_strip->isValid() && m_index < m_strip->childCount();
}

QAccessibleInterface *PageTabAccessible::parent() const
{
    return m_strip;
}

QString PageTabAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && isValid() ? m_strip->caption(m_index) : QString();
}

QRect PageTabAccessible::rect() const
{
    return isValid() ? m_strip->tabRect(m_index) : QRect();
}

QAccessible::State PageTabAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    // The tab has no widget of its own, so it copies visibility and enabling from the strip.
    const QAccessible::State strip = m_strip->state();
    s.invisible = strip.invisible;
    s.offscreen = strip.offscreen;
    s.disabled = strip.disabled;
    s.focusable = true;
    s.selectable = true;
    s.selected = m_strip->isSelected(m_index);
    // Only the selected tab reports the focus, and only while the strip itself has it.
    s.focused = s.selected && m_strip->hasFocus();
    return s;
}

void *PageTabAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList PageTabAccessible::actionNames() const
{
    return isValid() ? QStringList{pressAction()} : QStringList();
}

void PageTabAccessible::doAction(const QString &actionName)
{
    // Pressing asks the strip to select this tab; any other action name is ignored.
    if (actionName == pressAction())
        m_strip->select(m_index);
}
