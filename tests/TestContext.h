#pragma once

#include "RecordingSound.h"
#include "core/AppContext.h"

// A context as Main fills it, with fresh options and no greeting advice; its sounds are
// recorded instead of played.
class TestContext : public AppContext {
public:
    TestContext() { fillAsMain(); }
    explicit TestContext(RandomSource &random) : AppContext(random) { fillAsMain(); }

    RecordingSound sound;

private:
    void fillAsMain()
    {
        SettingsApp = QStringLiteral("Vantrel");
        SettingsSection = QStringLiteral("Tokalo Tokalo");
        AuthorName = QStringLiteral("Tokalo Project");
        appState().TokaloAdvice = false;
        appState().Width = 9000;
        appState().Height = 6000;
        soundPlayer = &sound;
    }
};
