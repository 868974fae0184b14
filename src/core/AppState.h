#pragma once

#include <QtGlobal>

// Options, placement and the lifetime counter, as read at start and written at exit.
// Placement is 32-bit: 16-bit twips overflow on screens wider than 2,184 pixels.
struct AppState {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    qint32 WindowState = 0;
    bool Sound = true;
    bool AllwaysTop = false;
    bool MaxOnStart = false;
    bool TipHelp = true;
    qint32 Color = 0;
    qint32 Size = 0;
    qint32 Finger = 2;
    bool Language = false;
    bool TokaloAdvice = true;
    qint64 TokaloCount = 0;
};
