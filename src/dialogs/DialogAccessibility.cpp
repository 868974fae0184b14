/*
 * Registers an accessibility factory that gives the properties dialog's tab strip box a
 * TabStripAccessible, and sends its page selection back into the dialog.
 */
#include "dialogs/DialogAccessibility.h"

#include "dialogs/PropertiesDialog.h"
#include "dialogs/TabStripAccessible.h"

#include <QAccessible>
#include <QPointer>

namespace {
QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    auto *dialog = widget ? qobject_cast<PropertiesDialog *>(widget->window()) : nullptr;
    if (!dialog || widget != dialog->pageTabsBox())
        return nullptr;
    // The guarded pointer makes a selection that arrives after the dialog is gone do nothing.
    return new TabStripAccessible(widget, dialog->pageTabsHandle(), [dialog = QPointer(dialog)](int index) {
        if (dialog)
            dialog->selectPage(index);
    });
}
}

namespace DialogAccessibility {
void install()
{
    QAccessible::installFactory(&factory);
}
}
