#pragma once

#include "core/AppState.h"
#include "core/BubbleSheet.h"
#include "core/UniformRandom.h"

#include <QString>

class SoundBackend;

// The program-wide values: Main makes one and hands it to the windows that need it, and a
// test makes its own.
class AppContext {
public:
    // Rolls with the program's own generator, seeded from the system.
    AppContext();
    // Rolls with the given source, which must outlive the context; tests script it.
    explicit AppContext(RandomSource &random);
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    AppState &appState() { return m_state; }
    const AppState &appState() const { return m_state; }
    // The sheet and its pop rules, rolling this context's generator and counting into appState().
    BubbleSheet &bubbleSheet() { return m_sheet; }
    BubbleGrid &BubbleRows() { return m_sheet.rows(); }
    const BubbleGrid &BubbleRows() const { return m_sheet.rows(); }

    // Uniform value in [0, 1) from the generator.
    double Rnd() { return m_random.Rnd(); }
    void Randomize(quint64 seed) { m_random.seed(seed); }
    void RandomizeFromClock();

    QString SettingsApp;
    QString SettingsSection;
    QString CopyrightYears;
    QString AuthorName;
    QString HelpFilePath;
    qint16 EggClicks = 0;
    // Where sounds go; none means silence.
    SoundBackend *soundPlayer = nullptr;

private:
    UniformRandom m_ownRandom;
    RandomSource &m_random;
    AppState m_state;
    BubbleSheet m_sheet;
};
