/*
 * Exposes the toolbar to accessibility. install registers a factory that answers a ToolBar with a
 * ToolBarAccessible and a ToolTipWindow with a ToolTipAccessible. The children are only the
 * model's button items, listed fresh on each call, so separators are skipped and a child index is
 * not an item index. Each button's interface is made on first request, registered with QAccessible
 * and cached by item index; the destructor unregisters them.
 */
#include "toolbar/ToolBarAccessible.h"

#include "toolbar/ToolBar.h"
#include "toolbar/ToolBarButtonAccessible.h"
#include "toolbar/ToolTipAccessible.h"
#include "toolbar/ToolTipWindow.h"

namespace {
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *bar = qobject_cast<ToolBar *>(object))
        return new ToolBarAccessible(bar);
    if (auto *tip = qobject_cast<ToolTipWindow *>(object))
        return new ToolTipAccessible(tip);
    // Null for any other object, so that object gets whatever interface it would have without this
    // factory.
    return nullptr;
}
}

ToolBarAccessible::ToolBarAccessible(ToolBar *bar) : QAccessibleWidget(bar, QAccessible::ToolBar), m_bar(bar) {}

void ToolBarAccessible::install()
{
    QAccessible::installFactory(&factory);
}

ToolBarAccessible::~ToolBarAccessible()
{
    for (QAccessible::Id id : m_ids) {
        // Id 0 marks the slots that the resize in buttonFor filled but that were never registered.
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

std::vector<int> ToolBarAccessible::buttonItems() const
{
    std::vector<int> items;
    for (int i = 0; i < m_bar->model().itemCount(); ++i) {
        if (m_bar->model().item(i).isButton)
            items.push_back(i);
    }
    return items;
}

QAccessibleInterface *ToolBarAccessible::buttonFor(int itemIndex) const
{
    // Grows with zeros up to the item, e.g. size 2 and item 5 give size 6, with slots 2 to 4 still
    // 0.
    if (m_ids.size() <= std::size_t(itemIndex))
        m_ids.resize(std::size_t(itemIndex) + 1, 0);
    QAccessible::Id &id = m_ids[std::size_t(itemIndex)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new ToolBarButtonAccessible(m_bar, itemIndex));
    // The registered interface belongs to QAccessible's registry, so this returns it without
    // taking ownership.
    return QAccessible::accessibleInterface(id);
}

int ToolBarAccessible::childCount() const
{
    return int(buttonItems().size());
}

QAccessibleInterface *ToolBarAccessible::child(int index) const
{
    const std::vector<int> items = buttonItems();
    // Child indices go through buttonItems: with items button, separator, button, child 1 is item
    // 2.
    return index >= 0 && std::size_t(index) < items.size() ? buttonFor(items[std::size_t(index)]) : nullptr;
}

int ToolBarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // The interface passed in may be of any kind; only this bar's button interfaces map to a
    // child.
    const auto *button = dynamic_cast<const ToolBarButtonAccessible *>(child);
    if (!button)
        return -1;
    const std::vector<int> items = buttonItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == button->itemIndex())
            return int(i);
    }
    return -1;
}

QAccessibleInterface *ToolBarAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *button = child(i);
        // Button rectangles are in screen coordinates, the same as x and y.
        if (button->rect().contains(x, y))
            return button;
    }
    return nullptr;
}

QString ToolBarAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QStringLiteral("Toolbar");
    return QAccessibleWidget::text(t);
}
