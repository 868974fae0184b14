#pragma once

#include <QAccessibleWidget>
#include <functional>
#include <memory>
#include <vector>

class TabStrip;

// The owner-drawn tab strip as a page tab list with one page tab per page, so that a screen
// reader can name, follow and choose the pages.
class TabStripAccessible : public QAccessibleWidget {
public:
    using SelectPage = std::function<void(int index)>;

    TabStripAccessible(QWidget *box, std::weak_ptr<const TabStrip> strip, SelectPage selectPage);
    ~TabStripAccessible() override;

    bool isValid() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // What a page tab reads through its parent.
    QString caption(int index) const;
    QRect tabRect(int index) const;
    bool isSelected(int index) const;
    bool hasFocus() const;
    void select(int index) const;

    // The events a screen reader speaks when the selected page changed: the focus moves to the
    // new tab while the strip has it, and the tab's selected state changes.
    static std::vector<std::unique_ptr<QAccessibleEvent>> selectionEvents(QWidget *box, int index);
    static void announceSelection(QWidget *box, int index);

private:
    std::shared_ptr<const TabStrip> strip() const { return m_strip.lock(); }

    std::weak_ptr<const TabStrip> m_strip;
    SelectPage m_selectPage;
    mutable std::vector<QAccessible::Id> m_ids;
};
