#pragma once

#include "core/AppState.h"
#include "core/BubbleSheet.h"
#include "core/SilentSound.h"
#include "core/UniformRandom.h"

#include <QString>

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
    BubbleGrid &bubbleGrid() { return m_sheet.rows(); }
    const BubbleGrid &bubbleGrid() const { return m_sheet.rows(); }

    // Uniform value in [0, 1) from the generator.
    double uniform() { return m_random.uniform(); }
    void seed(quint64 seed) { m_random.seed(seed); }
    void seedFromClock();

    QString settingsApp;
    QString settingsSection;
    QString copyrightYears;
    QString authorName;
    QString helpFilePath;
    qint16 eggClicks = 0;

    // Where sounds go; silence until a player is set, and again after it is taken away.
    SoundBackend &soundPlayer() { return m_soundPlayer ? *m_soundPlayer : m_silence; }
    void setSoundPlayer(SoundBackend *player) { m_soundPlayer = player; }

private:
    UniformRandom m_ownRandom;
    RandomSource &m_random;
    AppState m_state;
    BubbleSheet m_sheet;
    SilentSound m_silence;
    SoundBackend *m_soundPlayer = nullptr;
};
