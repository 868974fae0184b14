#pragma once

#include <QAccessibleInterface>

// A part that an owner-drawn widget paints (a toolbar button, a page tab): no object and no
// children of its own, and no text a reader may set. Subclasses give its name, place, role,
// state, parent and actions.
class DrawnPartAccessible : public QAccessibleInterface {
public:
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
};
