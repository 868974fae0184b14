#include "core/SettingsStore.h"

#include "core/BubbleGrid.h"
#include "core/IniSections.h"
#include "core/SettingsCodec.h"
#include "core/SettingsTable.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
const QString NoData = QStringLiteral("No Data");
const QString CountKey = QStringLiteral("TokaloCount");
const QString StagingInfix = QStringLiteral(".saving-");
const QString NotReadBack = QStringLiteral("the file written does not read back as it was written");
constexpr int AbandonedLockWaitMs = 500;

// One line a run: a file that cannot be read at start usually cannot be written at the end either.
void warn(const QString &line)
{
    static bool warned = false;
    if (!std::exchange(warned, true))
        std::fprintf(stderr, "tokalo: %s\n", qPrintable(line));
}

SettingsTable::Range countRange()
{
    return *SettingsTable::of(&AppState::tokaloCount).range;
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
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

// What a path holds, its links followed. Only a regular file is opened: a FIFO would block the
// start, and a device is nothing to replace.
enum class FileKind { Missing, Regular, CharacterDevice, Other, Unreachable };

FileKind kindOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? FileKind::Missing : FileKind::Unreachable;
    if (S_ISREG(info.st_mode))
        return FileKind::Regular;
    return S_ISCHR(info.st_mode) ? FileKind::CharacterDevice : FileKind::Other;
}

// The bytes of a regular file, checked again once it is open; none, with why, otherwise.
std::optional<QByteArray> regularFileBytes(const QString &path, QString &failure)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure = qt_error_string(errno);
        return std::nullopt;
    }
    struct stat info {};
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        failure = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        failure = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

// QSettings parses a file's sections only as far as a lookup needs and then looks a key up in the
// last section whose name sorts before it: with the rows in a section of their own
// ("Tokalo Tokalo/Tokalo Array"), an option that sorts after that name (WindowState) would not be
// found. Listing every key first parses every section.
void parseWhole(QSettings &settings)
{
    (void)settings.allKeys();
}

// What the file holds now: nothing when there is none yet.
std::optional<QByteArray> currentBytes(FileKind kind, const QString &path, QString &failure)
{
    if (kind == FileKind::Missing)
        return QByteArray();
    if (kind == FileKind::Regular)
        return regularFileBytes(path, failure);
    failure = QStringLiteral("%1 is not a regular file").arg(nativePath(path));
    return std::nullopt;
}

// Every value as written, read from a file QSettings has not seen yet (it answers from memory
// for one it has): a file whose other bytes QSettings misreads must not stand for a save.
bool holds(const QString &file, const IniSections::Values &values)
{
    const QSettings written(file, QSettings::IniFormat);
    return std::all_of(values.cbegin(), values.cend(),
                       [&written](const auto &value) { return written.value(value.first).toString() == value.second; });
}

// A save killed before its rename leaves its copy beside the file; the next save, holding the
// lock, clears it.
void removeLeftoverCopies(const QString &target)
{
    const QFileInfo info(target);
    QDir folder = info.absoluteDir();
    const QStringList copies = folder.entryList({info.fileName() + StagingInfix + QLatin1Char('*')},
                                                QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &copy : copies) {
        if (QFileInfo(folder.filePath(copy)).isFile())
            folder.remove(copy);
    }
}

// Puts the bytes in place whole or not at all: a copy beside the target (so on its file system,
// whatever room the temporary folder has), every write, the flush and the sync checked, its
// values read back, then renamed over the target. Empty when it worked, else why not.
QString replaceWhole(const QString &target, const QByteArray &bytes, const IniSections::Values &values)
{
    QTemporaryFile temporary(target + StagingInfix + QStringLiteral("XXXXXX"));
    if (!temporary.open())
        return temporary.errorString();
    const QFileInfo old(target);
    temporary.setPermissions(old.exists() ? old.permissions()
                                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                     | QFileDevice::ReadOther);
    if (temporary.write(bytes) != bytes.size() || !temporary.flush())
        return temporary.errorString();
    if (!holds(temporary.fileName(), values))
        return NotReadBack;
    if (::fsync(temporary.handle()) != 0
        || std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return qt_error_string(errno);
    temporary.setAutoRemove(false);
    return {};
}
}

SettingsStore::SettingsStore(const QString &application, const QString &section)
    : m_application(application), m_section(section)
{
}

QString SettingsStore::filePath(const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + application
        + QStringLiteral(".ini");
}

QString SettingsStore::rowsSection() const
{
    return m_section + QStringLiteral("/Tokalo Array");
}

void SettingsStore::loadSettings(AppState &state, const SettingsTable::StartFacts &facts) const
{
    SettingsTable::setDefaults(state, facts);
    const FileKind kind = kindOf(filePath());
    if (kind == FileKind::CharacterDevice)
        return;
    QString failure;
    const auto bytes = currentBytes(kind, filePath(), failure);
    if (!bytes) {
        warn(QStringLiteral("cannot read the settings file %1; the program goes on without it")
                 .arg(nativePath(filePath())));
        return;
    }
    QSettings s(filePath(), QSettings::IniFormat);
    parseWhole(s);
    s.beginGroup(m_section);
    for (const SettingsTable::Setting &setting : SettingsTable::all()) {
        const QVariant stored = s.value(setting.keyName());
        if (stored.isValid())
            setting.read(state, stored.toString());
    }
    state.tokaloCountInFile = countIn(*bytes).value_or(0);
}

void SettingsStore::loadRows(BubbleGrid &grid) const
{
    if (kindOf(filePath()) != FileKind::Regular)
        return;
    QSettings s(filePath(), QSettings::IniFormat);
    parseWhole(s);
    s.beginGroup(rowsSection());
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString saved = s.value(SettingsCodec::rowKey(row), NoData).toString();
        if (saved == NoData)
            return;
        grid.restoreRow(row, SettingsCodec::toRow(saved));
    }
}

std::optional<qint64> SettingsStore::countIn(const QByteArray &file) const
{
    const auto text = IniSections::value(file, m_section, CountKey);
    if (!text)
        return std::nullopt;
    return SettingsCodec::toCount(QString::fromUtf8(*text), countRange().last);
}

SettingsStore::Values SettingsStore::valuesToSave(const AppState &state, const std::optional<Placement> &placement,
                                                  SavedWindowState windowState, const BubbleGrid &grid,
                                                  const QByteArray &file) const
{
    AppState stored = state;
    stored.windowState = windowState;
    if (placement) {
        stored.left = placement->left;
        stored.top = placement->top;
        stored.width = placement->width;
        stored.height = placement->height;
    }
    const std::optional<qint64> countNow = countIn(file);
    if (countNow && state.tokaloCountInFile) {
        const SettingsTable::Range range = countRange();
        stored.tokaloCount = std::clamp(state.tokaloCount + *countNow - *state.tokaloCountInFile, range.first,
                                        range.last);
    }
    Values values;
    for (const SettingsTable::Setting &setting : SettingsTable::all()) {
        if ((placement || !setting.placement) && setting.isWritten(stored))
            values.append({setting.keyName(), setting.text(stored)});
    }
    for (int row = 0; row < grid.rowCount(); ++row)
        values.append(
            {QStringLiteral("Tokalo Array/") + SettingsCodec::rowKey(row), SettingsCodec::fromRow(grid.row(row))});
    return values;
}

SettingsStore::Outcome SettingsStore::save(const AppState &state, const std::optional<Placement> &placement,
                                           SavedWindowState windowState, const BubbleGrid &grid, QString *failure) const
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    clearAbandonedLocks(filePath());
    // The lock QSettings takes for the file: another writer at work is waited for, and the count
    // read and written under it.
    QLockFile lock(filePath() + QStringLiteral(".lock"));
    lock.lock();
    QString reason;
    const Outcome outcome = saveThrough(linkTarget(filePath()), state, placement, windowState, grid, reason);
    if (outcome == Outcome::Saved)
        return outcome;
    warn(QStringLiteral("the settings file %1 %2")
             .arg(nativePath(filePath()),
                  outcome == Outcome::NotWanted ? QStringLiteral("is a device: nothing is saved")
                                                : QStringLiteral("cannot be written: ") + reason));
    if (failure)
        *failure = reason;
    return outcome;
}

SettingsStore::Outcome SettingsStore::saveThrough(const std::optional<QString> &target, const AppState &state,
                                                  const std::optional<Placement> &placement,
                                                  SavedWindowState windowState, const BubbleGrid &grid,
                                                  QString &failure) const
{
    if (!target) {
        failure = qt_error_string(ELOOP);
        return Outcome::Failed;
    }
    const FileKind kind = kindOf(*target);
    const auto old = currentBytes(kind, *target, failure);
    if (!old)
        return kind == FileKind::CharacterDevice ? Outcome::NotWanted : Outcome::Failed;
    const Values values = valuesToSave(state, placement, windowState, grid, *old);
    Values written;
    for (const auto &[key, value] : values)
        written.append({m_section + QLatin1Char('/') + key, value});
    removeLeftoverCopies(*target);
    const QByteArray section = IniSections::sectionText(m_section, values);
    failure = replaceWhole(*target, IniSections::replaced(*old, m_section, section), written);
    if (failure == NotReadBack)
        failure = replaceWhole(*target, IniSections::placedFirst(*old, m_section, section), written);
    return failure.isEmpty() ? Outcome::Saved : Outcome::Failed;
}
