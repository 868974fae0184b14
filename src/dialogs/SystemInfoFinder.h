#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Finds the system-information tool the about box offers: the first of an ordered list
// of known programs that a lookup (the PATH, in the program) finds.
class SystemInfoFinder {
public:
    // The full path of a program, or empty when it is not there.
    using Lookup = std::function<QString(const QString &program)>;

    explicit SystemInfoFinder(QStringList programs = knownPrograms(), Lookup lookup = findOnPath);

    // Dedicated system profilers first, then the desktops' system monitors.
    static QStringList knownPrograms();
    static QString findOnPath(const QString &program);

    // The full path of the first program found; empty when none is.
    QString findSystemInfo() const;

private:
    QStringList m_programs;
    Lookup m_lookup;
};
