#pragma once

#include "dialogs/AboutDialog.h"
#include "dialogs/AdviceDialog.h"
#include "dialogs/PropertiesDialog.h"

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
