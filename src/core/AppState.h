#pragma once

#include <QtGlobal>

// Options, placement and the lifetime counter, as read at start and written at exit.
// Placement is 32-bit: 16-bit twips overflow on screens wider than 2,184 pixels.
struct AppState {
    // Every field at its default from the settings table; the size at 0 until the screen is known.
    AppState();

    qint32 Left{};
    qint32 Top{};
    qint32 Width{};
    qint32 Height{};
    qint32 WindowState{};
    bool Sound{};
    bool AllwaysTop{};
    bool MaxOnStart{};
    bool TipHelp{};
    qint32 Color{};
    qint32 Size{};
    qint32 Finger{};
    bool Language{};
    bool TokaloAdvice{};
    qint64 TokaloCount{};
};
