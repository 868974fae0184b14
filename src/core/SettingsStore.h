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
// Read at start; written once, atomically, at the end of the close sequence. Only a regular
// file is read or replaced; other programs' sections in it are kept byte for byte.
class SettingsStore {
public:
    // A character device at the path (a link to /dev/null) is the user's way to say: do not save.
    enum class Outcome { Saved, NotWanted, Failed };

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
    // Options, placement and rows in one write, under the file's lock: the file is replaced
    // whole, or left as it was when any step fails, with why in `failure`.
    Outcome save(const AppState &state, const std::optional<Placement> &placement, SavedWindowState windowState,
                 const BubbleGrid &grid, QString *failure = nullptr) const;

private:
    using Values = QList<std::pair<QString, QString>>;

    QString rowsSection() const;
    Outcome saveThrough(const std::optional<QString> &target, const AppState &state,
                        const std::optional<Placement> &placement, SavedWindowState windowState, const BubbleGrid &grid,
                        QString &failure) const;
    // Every key below the section with its text, the count with the pops other copies saved
    // since this one read the file.
    Values valuesToSave(const AppState &state, const std::optional<Placement> &placement, SavedWindowState windowState,
                        const BubbleGrid &grid, const QByteArray &file) const;
    std::optional<qint64> countIn(const QByteArray &file) const;

    QString m_application;
    QString m_section;
};
