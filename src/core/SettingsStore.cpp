#include "core/SettingsStore.h"

#include "core/SettingsCodec.h"
#include "core/basTokalo.h"
#include "core/BubbleGrid.h"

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

void readInt(const QSettings &s, const QString &key, qint32 &field)
{
    if (const auto v = SettingsCodec::toInt32(s.value(key, QString()).toString()))
        field = *v;
}

void readBool(const QSettings &s, const QString &key, bool &field)
{
    if (const auto v = SettingsCodec::toBool(s.value(key, QString()).toString()))
        field = *v;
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

void SettingsStore::LoadSettings(AppState &state, qint32 screenWidthTwips, qint32 screenHeightTwips) const
{
    state = AppState{};
    state.Width = screenWidthTwips;
    state.Height = screenHeightTwips;
    QSettings s(filePath(), QSettings::IniFormat);
    if (s.status() == QSettings::AccessError || (QFileInfo::exists(filePath()) && !QFileInfo(filePath()).isReadable())) {
        warn("cannot read the settings file", filePath());
        return;
    }
    s.beginGroup(m_section);
    readInt(s, QStringLiteral("WindowState"), state.WindowState);
    readInt(s, QStringLiteral("Top"), state.Top);
    readInt(s, QStringLiteral("Left"), state.Left);
    readInt(s, QStringLiteral("Height"), state.Height);
    readInt(s, QStringLiteral("Width"), state.Width);
    readBool(s, QStringLiteral("Sound"), state.Sound);
    readBool(s, QStringLiteral("AllwaysTop"), state.AllwaysTop);
    readBool(s, QStringLiteral("MaxOnStart"), state.MaxOnStart);
    readInt(s, QStringLiteral("Color"), state.Color);
    readInt(s, QStringLiteral("Size"), state.Size);
    readInt(s, QStringLiteral("Finger"), state.Finger);
    readBool(s, QStringLiteral("TipHelp"), state.TipHelp);
    readBool(s, QStringLiteral("Language"), state.Language);
    readBool(s, QStringLiteral("TokaloAdvice"), state.TokaloAdvice);
    state.TokaloCount = SettingsCodec::toCount(s.value(QStringLiteral("TokaloCount"), QStringLiteral("0")).toString(),
                                               basTokalo::MaxTokaloCount);
}

void SettingsStore::LoadRows(BubbleGrid &grid) const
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

bool SettingsStore::Save(const AppState &state, const std::optional<Placement> &placement, int windowState,
                         const BubbleGrid &grid) const
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    clearAbandonedLocks(filePath());
    QSettings s(filePath(), QSettings::IniFormat);
    s.remove(m_section);
    s.beginGroup(m_section);
    if (placement) {
        s.setValue(QStringLiteral("Top"), SettingsCodec::fromInt(placement->Top));
        s.setValue(QStringLiteral("Left"), SettingsCodec::fromInt(placement->Left));
        s.setValue(QStringLiteral("Height"), SettingsCodec::fromInt(placement->Height));
        s.setValue(QStringLiteral("Width"), SettingsCodec::fromInt(placement->Width));
    }
    s.setValue(QStringLiteral("WindowState"), SettingsCodec::fromInt(windowState));
    s.setValue(QStringLiteral("Sound"), SettingsCodec::fromBool(state.Sound));
    s.setValue(QStringLiteral("AllwaysTop"), SettingsCodec::fromBool(state.AllwaysTop));
    s.setValue(QStringLiteral("MaxOnStart"), SettingsCodec::fromBool(state.MaxOnStart));
    s.setValue(QStringLiteral("TipHelp"), SettingsCodec::fromBool(state.TipHelp));
    s.setValue(QStringLiteral("Color"), SettingsCodec::fromInt(state.Color));
    s.setValue(QStringLiteral("Size"), SettingsCodec::fromInt(state.Size));
    s.setValue(QStringLiteral("Finger"), SettingsCodec::fromInt(state.Finger));
    s.setValue(QStringLiteral("Language"), SettingsCodec::fromBool(state.Language));
    s.setValue(QStringLiteral("TokaloAdvice"), SettingsCodec::fromBool(state.TokaloAdvice));
    s.setValue(QStringLiteral("TokaloCount"), SettingsCodec::fromInt(state.TokaloCount));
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
