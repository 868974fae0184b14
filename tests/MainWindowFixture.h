#pragma once

#include "DialogFactory.h"
#include "TestContext.h"
#include "TestSupport.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SheetView.h"
#include "mainwindow/SheetWidget.h"

#include <QDialog>
#include <memory>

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
