/*
 * Resolves the system-information tool by asking a lookup function about each program of an
 * ordered list and keeping the first non-empty path. Both the list and the lookup can be replaced
 * through the constructor.
 */
#include "dialogs/SystemInfoFinder.h"

#include <QStandardPaths>

SystemInfoFinder::SystemInfoFinder(QStringList programs, Lookup lookup)
    : m_programs(std::move(programs)), m_lookup(std::move(lookup))
{
}

QStringList SystemInfoFinder::knownPrograms()
{
    return {QStringLiteral("hardinfo"),
            QStringLiteral("kinfocenter"),
            QStringLiteral("cpu-x"),
            QStringLiteral("gnome-system-monitor"),
            QStringLiteral("mate-system-monitor"),
            QStringLiteral("xfce4-taskmanager"),
            QStringLiteral("lxtask")};
}

QString SystemInfoFinder::findOnPath(const QString &program)
{
    return QStandardPaths::findExecutable(program);
}

QString SystemInfoFinder::findSystemInfo() const
{
    // The first hit wins, so list order sets precedence; an empty list, or a lookup that is empty
    // for every entry, yields an empty string.
    for (const QString &program : m_programs) {
        const QString path = m_lookup(program);
        if (!path.isEmpty())
            return path;
    }
    return {};
}
