#pragma once

#include "core/AppState.h"
#include "core/BubbleGrid.h"
#include "core/BubbleSheet.h"

#include <QString>

// Program-wide state and procedures.
namespace basTokalo {

inline const QString ApplicationTitle = QStringLiteral("Tokalo for Linux");
inline constexpr qint64 MaxTokaloCount = BubbleSheet::MaxTokaloCount;

AppState &appState();
// The sheet and its pop rules, rolling the program's generator and counting into appState().
BubbleSheet &bubbleSheet();
BubbleGrid &BubbleRows();

inline QString SettingsApp;
inline QString SettingsSection;
inline QString CopyrightYears;
inline QString AuthorName;
inline QString HelpFilePath;
inline qint16 EggClicks = 0;

// Uniform value in [0, 1) from the one program-wide generator.
double Rnd();
void Randomize(quint64 seed);
void RandomizeFromClock();

QString helpFilePathFor(const QString &executablePath);

}
