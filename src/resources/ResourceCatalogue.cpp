/*
 * Maps resource kinds and numbers to files under the :/assets/ Qt resource tree and decodes them.
 * resourcePath builds each path and readResource fetches the bytes. The typed accessors turn those
 * bytes into images, icons, cursors and sound tables.
 */
#include "resources/ResourceCatalogue.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace {
QByteArray readResource(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields empty bytes rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

QString ResourceCatalogue::resourcePath(const QString &kind, int n)
{
    static const QHash<QString, QString> folders = {
        {QStringLiteral("BITMAP"), QStringLiteral("bitmaps/%1.bmp")},
        {QStringLiteral("ICON"), QStringLiteral("icons/%1.ico")},
        {QStringLiteral("CURSOR"), QStringLiteral("cursors/%1.cur")},
        {QStringLiteral("SOUND"), QStringLiteral("sounds/%1.wav")},
        {QStringLiteral("AVI"), QStringLiteral("animations/%1.avi")},
    };
    // For example, kind ICON and number 101 give :/assets/icons/101.ico.
    return QStringLiteral(":/assets/") + folders.value(kind).arg(n);
}

QImage ResourceCatalogue::picture(Picture id)
{
    // Told the format and not to guess, the reader takes Qt's own BMP reader at once instead of
    // first loading every image format plugin to ask each whether it knows the file.
    QImageReader reader(resourcePath(QStringLiteral("BITMAP"), int(id)), "BMP");
    reader.setAutoDetectImageFormat(false);
    // Returns a null image when the file is missing or is not a BMP.
    return reader.read();
}

QIcon ResourceCatalogue::icon(Icon id)
{
    return QIcon(resourcePath(QStringLiteral("ICON"), int(id)));
}

QPoint ResourceCatalogue::cursorHotSpot(const QByteArray &curFile)
{
    // Data too short to hold the first directory entry gives the origin as the hot spot.
    if (curFile.size() < 22)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(curFile.constData());
    // Both coordinates are stored as little-endian 16-bit values.
    return {qFromLittleEndian<quint16>(bytes + 10), qFromLittleEndian<quint16>(bytes + 12)};
}

QCursor ResourceCatalogue::pointer(Pointer id)
{
    const QByteArray data = readResource(resourcePath(QStringLiteral("CURSOR"), int(id)));
    const QImage image = QImage::fromData(data, "CUR");
    // A missing or undecodable cursor falls back to the standard arrow.
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    const QPoint hot = cursorHotSpot(data);
    return QCursor(QPixmap::fromImage(image), hot.x(), hot.y());
}

QByteArray ResourceCatalogue::data(int number, const QString &kind)
{
    return readResource(resourcePath(kind, number));
}

QHash<Sound, QByteArray> ResourceCatalogue::sounds(std::initializer_list<Sound> ids)
{
    QHash<Sound, QByteArray> sounds;
    // A missing sound is stored as empty bytes; a repeated id just overwrites its own entry.
    for (const Sound id : ids)
        sounds.insert(id, data(int(id), QStringLiteral("SOUND")));
    return sounds;
}
