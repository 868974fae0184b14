#include "core/SettingsStore.h"

#include "core/SettingsCodec.h"
#include "core/BubbleGrid.h"
#include "core/SettingsTable.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <utility>

namespace {
const QString NoData = QStringLiteral("No Data");
constexpr int AbandonedLockWaitMs = 500;

// One line a run: a file that cannot be read at start usually cannot be written at the end either.
void warn(const char *what, const QString &path)
{
    static bool warned = false;
    if (std::exchange(warned, true))
        return;
    std::fprintf(stderr, "tokalo: %s %s; %s\n", what, qPrintable(QDir::toNativeSeparators(path)),
                 "the program goes on without it");
}

// A writer killed between creating QSettings' lock file and signing it leaves an empty lock,
// which QSettings takes for a live one until it is 30 s old: the close would hang that long.
// The marker QLockFile makes while it removes a dead lock can be left empty the same way, and
// blocks that removal, so the markers go first, the deepest first. The lock of a live writer
// is held by an advisory lock as well, so only an abandoned one goes.
void clearAbandonedLock(const QString &lockPath)
{
    QLockFile lock(lockPath);
    lock.setStaleLockTime(1);
    if (lock.tryLock(AbandonedLockWaitMs))
        lock.unlock();
}

void clearAbandonedLocks(const QString &file)
{
    QStringList chain{file + QStringLiteral(".lock")};
    while (QFileInfo::exists(chain.last() + QStringLiteral(".rmlock")))
        chain.append(chain.last() + QStringLiteral(".rmlock"));
    for (auto it = chain.crbegin(); it != chain.crend(); ++it)
        clearAbandonedLock(*it);
}
}

SettingsStore::SettingsStore(const QString &application, const QString &section)
    : m_application(application), m_section(section)
{
}

QString SettingsStore::filePath(const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + application + QStringLiteral(".ini");
}

QString SettingsStore::rowsSection() const
{
    return m_section + QStringLiteral("/Tokalo Array");
}

void SettingsStore::loadSettings(AppState &state, qint32 screenWidthTwips, qint32 screenHeightTwips) const
{
    SettingsTable::setDefaults(state, screenWidthTwips, screenHeightTwips);
    QSettings s(filePath(), QSettings::IniFormat);
    if (s.status() == QSettings::AccessError || (QFileInfo::exists(filePath()) && !QFileInfo(filePath()).isReadable())) {
        warn("cannot read the settings file", filePath());
        return;
    }
    s.beginGroup(m_section);
    for (const SettingsTable::Setting &setting : SettingsTable::all()) {
        const QVariant stored = s.value(setting.keyName());
        if (stored.isValid())
            setting.read(state, stored.toString());
    }
}

void SettingsStore::loadRows(BubbleGrid &grid) const
{
    QSettings s(filePath(), QSettings::IniFormat);
    s.beginGroup(rowsSection());
    for (int i = 1; i <= grid.rowCount(); ++i) {
        const QString saved = s.value(SettingsCodec::rowKey(i), NoData).toString();
        if (saved == NoData)
            return;
        grid.mergeSavedRow(i, saved);
    }
}

bool SettingsStore::save(const AppState &state, const std::optional<Placement> &placement, int windowState,
                         const BubbleGrid &grid) const
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    clearAbandonedLocks(filePath());
    QSettings s(filePath(), QSettings::IniFormat);
    s.remove(m_section);
    s.beginGroup(m_section);
    AppState stored = state;
    stored.windowState = windowState;
    if (placement) {
        stored.left = placement->left;
        stored.top = placement->top;
        stored.width = placement->width;
        stored.height = placement->height;
    }
    for (const SettingsTable::Setting &setting : SettingsTable::all()) {
        if (placement || !setting.placement)
            s.setValue(setting.keyName(), setting.text(stored));
    }
    s.endGroup();
    s.beginGroup(rowsSection());
    for (int i = 1; i <= grid.rowCount(); ++i)
        s.setValue(SettingsCodec::rowKey(i), grid.row(i));
    s.endGroup();
    s.sync();
    if (s.status() == QSettings::AccessError) {
        warn("cannot write the settings file", filePath());
        return false;
    }
    return true;
}
