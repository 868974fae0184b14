#pragma once

#include "core/AppState.h"
#include "core/SettingsTable.h"

#include <QList>
#include <QRect>
#include <QString>
#include <optional>
#include <utility>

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

    void loadSettings(AppState &state, const SettingsTable::StartFacts &facts) const;
    void loadRows(BubbleGrid &grid) const;
    // Options, placement and rows in one write: the file is replaced whole, or left as it was
    // when any step fails. False when the write failed, with why in `failure`.
    bool save(const AppState &state, const std::optional<Placement> &placement, int windowState,
              const BubbleGrid &grid, QString *failure = nullptr) const;

private:
    QString rowsSection() const;
    // Empty when the settings are in the file `target` names, else why not.
    QString saveThrough(const std::optional<QString> &target, const AppState &state,
                        const std::optional<Placement> &placement, int windowState, const BubbleGrid &grid) const;
    // Writes the section into `file` with QSettings; the keys and values written, none when
    // QSettings failed.
    std::optional<QList<std::pair<QString, QString>>> writeInto(const QString &file, const AppState &state,
                                                                const std::optional<Placement> &placement,
                                                                int windowState, const BubbleGrid &grid) const;

    QString m_application;
    QString m_section;
};
