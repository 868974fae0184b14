/*
 * Gives assistive technology a link role for each LinkLabel through a factory. The press action it
 * exposes calls the label's open, the same path a click takes.
 */
#include "dialogs/LinkLabelAccessible.h"

#include "dialogs/LinkLabel.h"

namespace {
QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *label = qobject_cast<LinkLabel *>(object);
    // Returning null for any other object leaves that object to the other factories and to Qt's
    // own interfaces.
    return label ? new LinkLabelAccessible(label) : nullptr;
}
}

LinkLabelAccessible::LinkLabelAccessible(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

void LinkLabelAccessible::install()
{
    QAccessible::installFactory(&factory);
}

LinkLabel *LinkLabelAccessible::label() const
{
    return static_cast<LinkLabel *>(widget());
}

QString LinkLabelAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // An accessible name set on the label wins; otherwise the visible text is read.
        return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
    case QAccessible::Description:
        return label()->accessibleDescription().isEmpty() ? label()->toolTip() : label()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State LinkLabelAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
}

QStringList LinkLabelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // A disabled label offers no press action, and an enabled one lists it first.
    if (label()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void LinkLabelAccessible::doAction(const QString &actionName)
{
    // A press on a disabled label goes to the base class instead of opening the link.
    if (actionName == pressAction() && label()->isEnabled())
        label()->open();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList LinkLabelAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
