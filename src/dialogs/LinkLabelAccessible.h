#pragma once

#include <QAccessibleWidget>

class LinkLabel;

// A link line for assistive technology: a link named by its text, described by its tip, that
// takes the focus and opens through its press action as through a click or Enter.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel *label);

    // Makes every LinkLabel answer with this interface; the first link label calls it.
    static void install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    LinkLabel *label() const;
};
