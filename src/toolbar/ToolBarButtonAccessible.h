#pragma once

#include "toolbar/ToolBar.h"

#include <QAccessibleInterface>
#include <QPointer>

// One owner-drawn toolbar button for assistive technology: named by its tip text, disabled with
// its action, and pressed by triggering that action.
class ToolBarButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ToolBarButtonAccessible(ToolBar *bar, int itemIndex);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PushButton; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;
    int itemIndex() const { return m_itemIndex; }

private:
    QAction *action() const;

    QPointer<ToolBar> m_bar;
    int m_itemIndex;
};
