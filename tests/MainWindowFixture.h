#pragma once

#include "TestSupport.h"
#include "core/basTokalo.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmAdvice.h"
#include "dialogs/frmConfig.h"
#include "sheet/frmTokalo.h"

#include <QDialog>
#include <memory>

// The program-wide values Main sets, and fresh options without the greeting advice.
inline void resetProgramState()
{
    basTokalo::SettingsApp = QStringLiteral("Vantrel");
    basTokalo::SettingsSection = QStringLiteral("Tokalo Tokalo");
    basTokalo::AuthorName = QStringLiteral("Tokalo Project");
    basTokalo::appState() = AppState{};
    basTokalo::appState().TokaloAdvice = false;
    basTokalo::appState().Width = 9000;
    basTokalo::appState().Height = 6000;
}

// One of the dialogs by its short name, as the main window opens it.
inline std::unique_ptr<QDialog> makeDialog(const QString &name, QWidget *mainWindow)
{
    if (name == QLatin1String("properties"))
        return std::make_unique<frmConfig>(mainWindow);
    if (name == QLatin1String("advice"))
        return std::make_unique<frmAdvice>(mainWindow, QString());
    return std::make_unique<frmAbout>(mainWindow);
}
