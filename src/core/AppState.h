#pragma once

#include "core/Language.h"

#include <QtGlobal>

// Options, placement and the lifetime counter, as read at start and written at exit.
// Placement is 32-bit: 16-bit twips overflow on screens wider than 2,184 pixels.
struct AppState {
    // Every field at its default from the settings table; the size at 0 until the screen is known.
    AppState();

    qint32 left{};
    qint32 top{};
    qint32 width{};
    qint32 height{};
    qint32 windowState{};
    bool sound{};
    bool alwaysOnTop{};
    bool maxOnStart{};
    bool tipHelp{};
    qint32 color{};
    qint32 size{};
    qint32 finger{};
    Language language{};
    bool tokaloAdvice{};
    qint64 tokaloCount{};
};
