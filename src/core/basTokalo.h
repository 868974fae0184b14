#pragma once

#include "core/AppState.h"
#include "core/BubbleGrid.h"

#include <QString>

class QPushButton;

// Program-wide state and procedures.
namespace basTokalo {

inline const QString ApplicationTitle = QStringLiteral("Tokalo for Linux");
inline constexpr qint64 MaxTokaloCount = 99'999'999'999'999;

AppState &appState();
BubbleGrid &BubbleRows();

inline QString SettingsApp;
inline QString SettingsSection;
inline QString CopyrightYears;
inline QString AuthorName;
inline QString HelpFilePath;
inline qint16 PopRun = 0;
inline qint16 EggClicks = 0;

// Uniform value in [0, 1) from the one program-wide generator.
double Rnd();
void Randomize(quint64 seed);
void RandomizeFromClock();

QString helpFilePathFor(const QString &executablePath);
void LoadSettings();
void FitButtonHeight(QPushButton *button);

int Main(int argc, char **argv);

}
