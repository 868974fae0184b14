#pragma once

#include "platform/DrawnPartAccessible.h"
#include "toolbar/ToolBar.h"

#include <QAccessibleInterface>
#include <QPointer>

// One owner-drawn toolbar button for assistive technology: named by its tip text, disabled with
// its action, and pressed by triggering that action.
class ToolBarButtonAccessible : public DrawnPartAccessible, public QAccessibleActionInterface {
public:
    ToolBarButtonAccessible(ToolBar *bar, int itemIndex);

    bool isValid() const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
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
