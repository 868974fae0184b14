#include "core/SettingsStore.h"

#include "core/SettingsCodec.h"
#include "core/BubbleGrid.h"
#include "core/SettingsTable.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>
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

// The file a path names once its symbolic links are followed: a save replaces that one and
// leaves the links as they are. None for a chain of links that loops.
std::optional<QString> linkTarget(const QString &path)
{
    QString target = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return std::nullopt;
}

using Values = QList<std::pair<QString, QString>>;

// Every value as written, read from a file QSettings has not seen yet (it answers from memory
// for one it has): QSettings has been seen to leave a truncated file when the disk filled up,
// and to say nothing.
bool holds(const QString &file, const Values &values)
{
    const QSettings written(file, QSettings::IniFormat);
    return std::all_of(values.cbegin(), values.cend(), [&written](const auto &value) {
        return written.value(value.first).toString() == value.second;
    });
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the bytes in place whole or not at all: a temporary file beside the target, every
// write, the flush and the sync checked, its values read back, then renamed over the target.
// Empty when it worked, else why not.
QString replaceWhole(const QString &target, const QByteArray &bytes, const Values &values)
{
    QTemporaryFile temporary(target + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return temporary.errorString();
    const QFileInfo old(target);
    temporary.setPermissions(old.exists() ? old.permissions()
                                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther);
    if (temporary.write(bytes) != bytes.size() || !temporary.flush())
        return temporary.errorString();
    if (!holds(temporary.fileName(), values))
        return QStringLiteral("the file written does not read back as it was written");
    if (::fsync(temporary.handle()) != 0
        || std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return qt_error_string(errno);
    temporary.setAutoRemove(false);
    return {};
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

void SettingsStore::loadSettings(AppState &state, const SettingsTable::StartFacts &facts) const
{
    SettingsTable::setDefaults(state, facts);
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

std::optional<QList<std::pair<QString, QString>>> SettingsStore::writeInto(
    const QString &file, const AppState &state, const std::optional<Placement> &placement, int windowState,
    const BubbleGrid &grid) const
{
    QSettings s(file, QSettings::IniFormat);
    s.remove(m_section);
    AppState stored = state;
    stored.windowState = windowState;
    if (placement) {
        stored.left = placement->left;
        stored.top = placement->top;
        stored.width = placement->width;
        stored.height = placement->height;
    }
    Values values;
    for (const SettingsTable::Setting &setting : SettingsTable::all()) {
        if (placement || !setting.placement)
            values.append({m_section + QLatin1Char('/') + setting.keyName(), setting.text(stored)});
    }
    for (int i = 1; i <= grid.rowCount(); ++i)
        values.append({rowsSection() + QLatin1Char('/') + SettingsCodec::rowKey(i), grid.row(i)});
    for (const auto &[key, value] : values)
        s.setValue(key, value);
    s.sync();
    // A format error only says the old file was not all readable: it is written anew.
    if (s.status() == QSettings::AccessError)
        return std::nullopt;
    return values;
}

bool SettingsStore::save(const AppState &state, const std::optional<Placement> &placement, int windowState,
                         const BubbleGrid &grid, QString *failure) const
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    clearAbandonedLocks(filePath());
    // The lock QSettings takes for the file, so that another writer at work is waited for.
    QLockFile lock(filePath() + QStringLiteral(".lock"));
    lock.lock();
    const QString reason = saveThrough(linkTarget(filePath()), state, placement, windowState, grid);
    if (reason.isEmpty())
        return true;
    warn("cannot write the settings file", filePath());
    if (failure)
        *failure = reason;
    return false;
}

QString SettingsStore::saveThrough(const std::optional<QString> &target, const AppState &state,
                                   const std::optional<Placement> &placement, int windowState,
                                   const BubbleGrid &grid) const
{
    if (!target)
        return qt_error_string(ELOOP);
    // QSettings writes into a copy that keeps the file's other sections; the copy's bytes then
    // replace the file only once they are known to be whole.
    const QTemporaryDir staging;
    if (!staging.isValid())
        return staging.errorString();
    const QString staged = staging.filePath(QStringLiteral("settings.ini"));
    QFile old(*target);
    if (old.exists() && !old.copy(staged))
        return old.errorString();
    const auto values = writeInto(staged, state, placement, windowState, grid);
    if (!values)
        return QStringLiteral("the settings could not be written into a copy of the file");
    return replaceWhole(*target, readAll(staged), *values);
}
