/*
 * Registers a factory with Qt's accessibility layer that gives the sheet widget, and the hidden
 * count notice inside it, their own accessible interfaces within a main window.
 */
#include "mainwindow/TokaloAccessibility.h"

#include "mainwindow/CountNoticeAccessible.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SheetAccessible.h"
#include "mainwindow/SheetWidget.h"

namespace {
QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    auto *window = widget ? qobject_cast<MainWindow *>(widget->window()) : nullptr;
    if (!window)
        return nullptr;
    if (auto *sheet = qobject_cast<SheetWidget *>(widget))
        return new SheetAccessible(sheet, window->context());
    // The notice is matched by the object name the sheet gives it, and only when its parent is a
    // sheet.
    if (widget->objectName() == QLatin1String("countNotice") && qobject_cast<SheetWidget *>(widget->parentWidget()))
        return new CountNoticeAccessible(widget, window->context());
    return nullptr;
}
}

namespace TokaloAccessibility {
void install()
{
    QAccessible::installFactory(&factory);
}
}
