#pragma once

#include "core/AppState.h"

#include <QRect>
#include <QString>
#include <optional>

class BubbleGrid;

// The per-user store: one INI file named after the application in the user's config folder.
// Read at start; written once, atomically, at the end of the close sequence.
class SettingsStore {
public:
    struct Placement {
        qint32 left = 0;
        qint32 top = 0;
        qint32 width = 0;
        qint32 height = 0;
    };

    SettingsStore(const QString &application, const QString &section);

    static QString filePath(const QString &application);
    QString filePath() const { return filePath(m_application); }

    void loadSettings(AppState &state, qint32 screenWidthTwips, qint32 screenHeightTwips) const;
    void loadRows(BubbleGrid &grid) const;
    // SaveSettings and then SaveRows, in one write of the file. False when the write failed.
    bool save(const AppState &state, const std::optional<Placement> &placement, int windowState,
              const BubbleGrid &grid) const;

private:
    QString rowsSection() const;

    QString m_application;
    QString m_section;
};
