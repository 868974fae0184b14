#pragma once

#include "DialogFactory.h"
#include "TestContext.h"
#include "TestSupport.h"
#include "core/SettingsCodec.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SheetView.h"
#include "mainwindow/SheetWidget.h"

#include <QDialog>
#include <memory>

// A row of the sheet as it is stored, '1' popped.
inline QString rowText(const BubbleGrid &grid, int row)
{
    return SettingsCodec::fromRow(grid.row(row));
}

// What a command did to a sheet whose first bubble was popped and whose count was `before`:
// "pops", "fresh sheet" or "nothing".
inline QString sheetEffect(AppContext &context, qint64 before)
{
    if (context.appState().tokaloCount > before)
        return QStringLiteral("pops");
    if (!context.bubbleGrid().row(0).contains(Bubble::Popped))
        return QStringLiteral("fresh sheet");
    return QStringLiteral("nothing");
}
