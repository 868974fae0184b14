#pragma once

#include <QString>
#include <QStringList>

// Names the running operating system: its pretty name and the kernel's version.
class SystemInfo {
public:
    // Reads the first os-release file found, once, as the object is made.
    explicit SystemInfo(const QStringList &osReleasePaths = defaultOsReleasePaths());

    static QStringList defaultOsReleasePaths();

    // For example "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)"; empty when nothing is known.
    QString osName() const { return m_osName; }

    // The PRETTY_NAME of an os-release text, unquoted; empty when it has none.
    static QString prettyName(const QString &osReleaseText);
    static QString composeOsName(const QString &prettyName, const QString &kernelType, const QString &kernelVersion);

private:
    static QString readPrettyName(const QStringList &osReleasePaths);

    QString m_osName;
};
