#pragma once

#include <QString>
#include <QStringList>

// Finds a named sound of a freedesktop sound theme: in the theme's stereo folders under every
// data folder, then in the themes it inherits, then in "freedesktop"; a name with no sound
// anywhere is tried again without its last dash-part ("desktop-login", then "desktop").
class SoundTheme {
public:
    explicit SoundTheme(const QString &themeName, const QStringList &dataDirs = standardDataDirs());

    // The sound file's path, or empty when the theme has no sound of that name.
    QString find(const QString &soundName) const;

    // XDG_DATA_HOME, then XDG_DATA_DIRS, with their defaults.
    static QStringList standardDataDirs();

private:
    struct Index {
        QStringList directories;
        QStringList parents;
    };

    QString findWithParents(const QString &theme, const QString &soundName, QStringList &visited) const;
    QString findInTheme(const QString &theme, const Index &index, const QString &soundName) const;
    Index readIndex(const QString &theme) const;

    QString m_themeName;
    QStringList m_soundDirs;
};
