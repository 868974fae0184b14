#pragma once

#include <QByteArray>
#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QString>

// Every picture, cursor, icon, sound, the clip and every language-dependent text, by number.
class ResourceCatalogue {
public:
    static QString LoadResString(int n);
    static QImage LoadResPicture(int n);
    static QIcon LoadResIcon(int n);
    static QCursor LoadResCursor(int n);
    // The raw bytes of a data resource: kind "SOUND" (400, 401) or "AVI" (110).
    static QByteArray LoadResData(int n, const QString &kind);
    // The "SOUND" resources of these numbers, by number.
    static QHash<int, QByteArray> LoadResSounds(const QList<int> &ids);
    static QByteArray OpenAnimation(int n) { return LoadResData(n, QStringLiteral("AVI")); }

    static QString resourcePath(const QString &kind, int n);
    // The hot spot written in a cursor file's directory entry.
    static QPoint cursorHotSpot(const QByteArray &curFile);
};
