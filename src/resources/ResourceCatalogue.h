#pragma once

#include "core/ResourceIds.h"

#include <QByteArray>
#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QString>

// Every picture, pointer, icon, sound and the clip of the program; the texts have a catalogue
// of their own (TextCatalogue).
class ResourceCatalogue {
public:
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
