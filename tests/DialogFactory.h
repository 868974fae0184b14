#pragma once

#include "core/LanguageCode.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AdviceDialog.h"
#include "dialogs/PropertiesDialog.h"

#include <QDialog>
#include <QTest>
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

// Rows of every dialog in every language: columns "dialog" (a short name) and "language".
inline void addDialogLanguageRows()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<Language>("language");
    for (const char *name : {"properties", "advice", "about"}) {
        for (Language language : LanguageCode::All)
            QTest::addRow("%s in %s", name, qPrintable(LanguageCode::of(language)))
                << QString::fromLatin1(name) << language;
    }
}
