/*
 * Looks up a named sound in freedesktop sound themes. find() walks the name down its dash-parts,
 * and for each one searches the chosen theme and its Inherits chain depth first, then the fallback
 * theme. Each theme's index.theme comes from the first data folder that has one and lists the
 * folders to search, kept only for the stereo profile; files are then looked for under every data
 * folder with each known extension.
 */
#include "sound/SoundTheme.h"

#include <QFile>
#include <QHash>
#include <QStandardPaths>

namespace {
const QString FallbackTheme = QStringLiteral("freedesktop");
const QString OutputProfile = QStringLiteral("stereo");

using IniSections = QHash<QString, QHash<QString, QString>>;

// A small INI reader: lines with '=' before any section go to the unnamed one, '#' lines and lines
// without a key are skipped, and a repeated key keeps its last value.
IniSections readIni(const QString &path)
{
    IniSections sections;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    QString section;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (equals > 0 && !line.startsWith(QLatin1Char('#')))
            sections[section].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return sections;
}

QStringList listValue(const QString &value)
{
    QStringList items = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &item : items)
        item = item.trimmed();
    return items;
}

QString withoutLastDashPart(const QString &name)
{
    const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
    // "desktop-login-sound" gives "desktop-login"; a name with no dash past its first character
    // gives empty, which ends find()'s loop.
    return dash > 0 ? name.left(dash) : QString();
}
}

SoundTheme::SoundTheme(const QString &themeName, const QStringList &dataDirs) : m_themeName(themeName)
{
    for (const QString &dir : dataDirs)
        m_soundDirs.append(dir + QStringLiteral("/sounds/"));
}

QStringList SoundTheme::standardDataDirs()
{
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

QString SoundTheme::find(const QString &soundName) const
{
    for (QString name = soundName; !name.isEmpty(); name = withoutLastDashPart(name)) {
        // One visited list per name, shared with the fallback, so a theme that inherits
        // freedesktop has it searched only once.
        QStringList visited;
        QString path = findWithParents(m_themeName, name, visited);
        if (path.isEmpty())
            path = findWithParents(FallbackTheme, name, visited);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QString SoundTheme::findWithParents(const QString &theme, const QString &soundName, QStringList &visited) const
{
    // Inherits= lines may loop back; each theme is searched once.
    if (visited.contains(theme))
        return {};
    visited.append(theme);
    const Index index = readIndex(theme);
    QString path = findInTheme(theme, index, soundName);
    // Depth first: the first parent's whole chain is searched before the second parent.
    for (qsizetype i = 0; path.isEmpty() && i < index.parents.size(); ++i)
        path = findWithParents(index.parents.at(i), soundName, visited);
    return path;
}

QString SoundTheme::findInTheme(const QString &theme, const Index &index, const QString &soundName) const
{
    // The index's directory order ranks first, then the data folder, then the extension: a match
    // in an earlier directory wins even from a later data folder.
    for (const QString &directory : index.directories) {
        for (const QString &soundDir : m_soundDirs) {
            for (const char *extension : {".oga", ".ogg", ".wav"}) {
                const QString path = soundDir + theme + QLatin1Char('/') + directory + QLatin1Char('/') + soundName
                    + QLatin1String(extension);
                if (QFile::exists(path))
                    return path;
            }
        }
    }
    return {};
}

// The first index.theme of the theme among the data folders; a theme without one has no sounds.
SoundTheme::Index SoundTheme::readIndex(const QString &theme) const
{
    for (const QString &soundDir : m_soundDirs) {
        const QString path = soundDir + theme + QStringLiteral("/index.theme");
        if (!QFile::exists(path))
            continue;
        const IniSections ini = readIni(path);
        const QHash<QString, QString> head = ini.value(QStringLiteral("Sound Theme"));
        Index index;
        index.parents = listValue(head.value(QStringLiteral("Inherits")));
        for (const QString &directory : listValue(head.value(QStringLiteral("Directories")))) {
            // A directory that names no OutputProfile counts as stereo.
            const QString profile = ini.value(directory).value(QStringLiteral("OutputProfile"), OutputProfile);
            if (profile == OutputProfile)
                index.directories.append(directory);
        }
        return index;
    }
    return {};
}
