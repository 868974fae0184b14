#pragma once

#include <QAccessibleWidget>
#include <vector>

class ToolBar;

// The owner-drawn toolbar as a toolbar with one accessible button per button item.
class ToolBarAccessible : public QAccessibleWidget {
public:
    explicit ToolBarAccessible(ToolBar *bar);
    ~ToolBarAccessible() override;

    // Makes every ToolBar and its tooltip window answer with the toolbar layer's interfaces;
    // the first toolbar calls it.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

private:
    std::vector<int> buttonItems() const;
    QAccessibleInterface *buttonFor(int itemIndex) const;

    ToolBar *m_bar;
    mutable std::vector<QAccessible::Id> m_ids;
};
