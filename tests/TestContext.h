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
        settingsApp = QStringLiteral("Vantrel");
        settingsSection = QStringLiteral("Tokalo Tokalo");
        authorName = QStringLiteral("Tokalo Project");
        appState().tokaloAdvice = false;
        appState().width = 9000;
        appState().height = 6000;
        setSoundPlayer(&sound);
    }
};
