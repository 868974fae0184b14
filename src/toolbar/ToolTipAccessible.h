#pragma once

#include <QAccessibleWidget>

class ToolTipWindow;

// The tooltip window for assistive technology: a tooltip named by the caption it shows, with
// nothing inside (its client area is only where the caption is drawn).
class ToolTipAccessible : public QAccessibleWidget {
public:
    explicit ToolTipAccessible(ToolTipWindow *tip);

    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};
