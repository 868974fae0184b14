/*
 * Exposes the tab strip to assistive technology as a page tab list whose children are page tab
 * interfaces created on demand and registered with Qt's accessibility registry. The strip is held
 * by weak pointer, so every query locks it first and falls back to no children, an empty caption
 * or rectangle, or no selection once it is gone. Page tabs read caption, rectangle and state back
 * through this parent, and choosing a page goes through the callback given at construction. The
 * static helpers build and send the focus and selection events after the host has changed the
 * page.
 */
#include "dialogs/TabStripAccessible.h"

#include "dialogs/PageTabAccessible.h"
#include "dialogs/TabStrip.h"

#include <QWidget>

namespace {
// A caption as it is read: the mnemonic marker gone, a doubled one read as one ampersand.
QString withoutMnemonic(const QString &caption)
{
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Each ampersand is dropped and the character after it kept, so "&File" reads "File",
        // "a&&b" reads "a&b", and a lone trailing ampersand vanishes.
        if (caption.at(i) == QLatin1Char('&')) {
            if (++i == caption.size())
                break;
        }
        read += caption.at(i);
    }
    return read;
}
}

TabStripAccessible::TabStripAccessible(QWidget *box, std::weak_ptr<const TabStrip> strip, SelectPage selectPage)
    : QAccessibleWidget(box, QAccessible::PageTabList), m_strip(std::move(strip)), m_selectPage(std::move(selectPage))
{
}

TabStripAccessible::~TabStripAccessible()
{
    // A zero id marks a slot child() never filled, since tabs are created lazily; only registered
    // interfaces are deleted.
    for (QAccessible::Id id : m_ids) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

bool TabStripAccessible::isValid() const
{
    // Turns invalid as soon as the strip is destroyed, even while the widget still exists.
    return QAccessibleWidget::isValid() && !m_strip.expired();
}

int TabStripAccessible::childCount() const
{
    const auto tabs = strip();
    return tabs ? tabs->count() : 0;
}

QAccessibleInterface *TabStripAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Slots grow with zeros up to the asked index, and each tab interface is made and registered
    // once, then found again by its id; the const_cast is needed because the child keeps a parent
    // pointer while child() is const.
    if (m_ids.size() <= std::size_t(index))
        m_ids.resize(std::size_t(index) + 1, 0);
    QAccessible::Id &id = m_ids[std::size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new PageTabAccessible(const_cast<TabStripAccessible *>(this), index));
    return QAccessible::accessibleInterface(id);
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *tab = dynamic_cast<const PageTabAccessible *>(child);
    // Only page tabs whose parent is this interface and whose index is still inside the strip
    // count; anything else gives -1.
    return tab && tab->parent() == this && tab->index() < childCount() ? tab->index() : -1;
}

QAccessibleInterface *TabStripAccessible::childAt(int x, int y) const
{
    // The point is in screen coordinates, as tabRect is, and the first tab containing it wins.
    for (int i = 0; i < childCount(); ++i) {
        if (tabRect(i).contains(x, y))
            return child(i);
    }
    return nullptr;
}

QAccessibleInterface *TabStripAccessible::focusChild() const
{
    const auto tabs = strip();
    // A tab has focus only while the strip's widget itself has it, and it is then the selected
    // tab.
    return tabs && hasFocus() ? child(tabs->selectedIndex()) : nullptr;
}

QString TabStripAccessible::caption(int index) const
{
    const auto tabs = strip();
    return tabs && index < tabs->count() ? withoutMnemonic(tabs->model().tab(index).caption) : QString();
}

QRect TabStripAccessible::tabRect(int index) const
{
    const auto tabs = strip();
    if (!tabs || index >= tabs->count())
        return {};
    const TabStripModel::TabItem &tab = tabs->model().tab(index);
    // One pixel is added to width and height because a tab's right and bottom edges belong to it,
    // as in the model's hit test; the rectangle is then moved to screen coordinates.
    return QRect(tab.left, tab.top, tab.width + 1, tab.height + 1).translated(widget()->mapToGlobal(QPoint(0, 0)));
}

bool TabStripAccessible::isSelected(int index) const
{
    const auto tabs = strip();
    return tabs && tabs->selectedIndex() == index;
}

bool TabStripAccessible::hasFocus() const
{
    return widget()->hasFocus();
}

void TabStripAccessible::select(int index) const
{
    // The request is dropped once the strip is gone, for an index past the end, or when no
    // callback was given.
    if (isValid() && index < childCount() && m_selectPage)
        m_selectPage(index);
}

std::vector<std::unique_ptr<QAccessibleEvent>> TabStripAccessible::selectionEvents(QWidget *box, int index)
{
    std::vector<std::unique_ptr<QAccessibleEvent>> events;
    // The focus event comes first and only while the box has focus; every event carries the tab
    // index as its child.
    if (box->hasFocus())
        events.push_back(std::make_unique<QAccessibleEvent>(box, QAccessible::Focus));
    events.push_back(std::make_unique<QAccessibleEvent>(box, QAccessible::Selection));
    for (const auto &event : events)
        event->setChild(index);
    return events;
}

void TabStripAccessible::announceSelection(QWidget *box, int index)
{
    // Nothing is built or sent while no accessibility client is active.
    if (!QAccessible::isActive())
        return;
    for (const auto &event : selectionEvents(box, index))
        QAccessible::updateAccessibility(event.get());
}
