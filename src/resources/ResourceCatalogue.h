#pragma once

#include "core/Language.h"
#include "core/ResourceIds.h"

#include <QByteArray>
#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QString>

// Every picture, pointer, icon, sound, the clip and every text of the program.
class ResourceCatalogue {
public:
    static QString text(Text id) { return string(int(id)); }
    // A line of the string table by its number: the advices are numbered, and so are the
    // captions of a language's table.
    static QString string(int number);
    static QImage picture(Picture id);
    static QIcon icon(Icon id);
    static QCursor pointer(Pointer id);
    // The sounds' WAV files, by sound.
    static QHash<Sound, QByteArray> sounds(std::initializer_list<Sound> ids);
    static QByteArray clip(Clip id) { return data(int(id), QStringLiteral("AVI")); }
    // The raw bytes of a data resource: kind "SOUND" or "AVI".
    static QByteArray data(int number, const QString &kind);

    static QString resourcePath(const QString &kind, int n);
    // The hot spot written in a cursor file's directory entry.
    static QPoint cursorHotSpot(const QByteArray &curFile);
};
