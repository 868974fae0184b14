#pragma once

#include "TestContext.h"
#include "TestSupport.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AdviceDialog.h"
#include "dialogs/PropertiesDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SheetView.h"

#include <QDialog>
#include <memory>

// One of the dialogs by its short name, as the main window opens it.
inline std::unique_ptr<QDialog> makeDialog(const QString &name, AppContext &context, QWidget *mainWindow)
{
    if (name == QLatin1String("properties"))
        return std::make_unique<PropertiesDialog>(context, mainWindow);
    if (name == QLatin1String("advice"))
        return std::make_unique<AdviceDialog>(context, mainWindow, QString());
    return std::make_unique<AboutDialog>(context, mainWindow);
}

// What a command did to a sheet whose first bubble was popped and whose count was `before`:
// "pops", "fresh sheet" or "nothing".
inline QString sheetEffect(AppContext &context, qint64 before)
{
    if (context.appState().tokaloCount > before)
        return QStringLiteral("pops");
    if (!context.bubbleGrid().row(1).contains(QLatin1Char('1')))
        return QStringLiteral("fresh sheet");
    return QStringLiteral("nothing");
}
