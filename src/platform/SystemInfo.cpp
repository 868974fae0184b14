#include "platform/SystemInfo.h"

#include <QFile>
#include <QSysInfo>

namespace {
const QString PrettyNameKey = QStringLiteral("PRETTY_NAME=");

// os-release values are shell-style: optionally quoted, with backslash escapes.
QString unquote(const QString &value)
{
    QString text = value.trimmed();
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front())
        text = text.mid(1, text.size() - 2);
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}

QString capitalised(const QString &word)
{
    return word.isEmpty() ? word : word.front().toUpper() + word.mid(1);
}
}

SystemInfo::SystemInfo(const QStringList &osReleasePaths)
{
    QString pretty = readPrettyName(osReleasePaths);
    if (pretty.isEmpty())
        pretty = QSysInfo::prettyProductName();
    m_osName = composeOsName(pretty, QSysInfo::kernelType(), QSysInfo::kernelVersion());
}

QStringList SystemInfo::defaultOsReleasePaths()
{
    return {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")};
}

QString SystemInfo::readPrettyName(const QStringList &osReleasePaths)
{
    for (const QString &path : osReleasePaths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            return prettyName(QString::fromUtf8(file.readAll()));
    }
    return {};
}

QString SystemInfo::prettyName(const QString &osReleaseText)
{
    const QStringList lines = osReleaseText.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(PrettyNameKey))
            return unquote(trimmed.mid(PrettyNameKey.size()));
    }
    return {};
}

QString SystemInfo::composeOsName(const QString &prettyName, const QString &kernelType, const QString &kernelVersion)
{
    if (kernelVersion.isEmpty())
        return prettyName;
    const QString kernel = capitalised(kernelType) + QLatin1Char(' ') + kernelVersion;
    return prettyName.isEmpty() ? kernel : prettyName + QStringLiteral(" (") + kernel + QLatin1Char(')');
}
