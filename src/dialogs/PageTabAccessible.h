#pragma once

#include "platform/DrawnPartAccessible.h"

#include <QAccessibleInterface>

class TabStripAccessible;

// One tab of the owner-drawn strip: named by its caption, selected while its page shows, and
// pressed to bring its page forward. It lives as long as the strip's interface that made it.
class PageTabAccessible : public DrawnPartAccessible, public QAccessibleActionInterface {
public:
    PageTabAccessible(TabStripAccessible *strip, int index);

    bool isValid() const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int index() const { return m_index; }

private:
    TabStripAccessible *m_strip;
    int m_index;
};
