#pragma once

#include "core/BubbleColor.h"
#include "core/BubbleSize.h"
#include "core/FingerPointer.h"
#include "core/Language.h"
#include "core/SavedWindowState.h"

#include <QtGlobal>
#include <optional>

// Options, placement and the lifetime counter, as read at start and written at exit.
// Placement is 32-bit: 16-bit twips overflow on screens wider than 2,184 pixels.
struct AppState {
    // Every field at its default from the settings table; the size at 0 until the screen is known.
    AppState();

    qint32 left{};
    qint32 top{};
    qint32 width{};
    qint32 height{};
    SavedWindowState windowState{};
    bool sound{};
    bool alwaysOnTop{};
    bool maxOnStart{};
    bool tipHelp{};
    BubbleColor color{};
    BubbleSize size{};
    FingerPointer finger{};
    Language language{};
    bool tokaloAdvice{};
    qint64 tokaloCount{};
    // The count the file held when the settings were read, none when they were not: a save adds
    // this run's pops to what the file holds by then, so that another copy's pops are kept.
    std::optional<qint64> tokaloCountInFile;
};
