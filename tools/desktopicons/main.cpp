// Writes the hicolor theme's PNG sizes of the application icon:
//   tokalo-desktopicons <icon file> <output folder> <icon name> <size>...
// gives <output folder>/<size>x<size>/apps/<icon name>.png for each size.
#include "IconBlockScaler.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QTextStream>

namespace {
QList<QImage> readFrames(const QString &iconFile)
{
    QImageReader reader(iconFile);
    QList<QImage> frames;
    // Stops at the first frame the reader cannot jump to; an unreadable file gives an empty list,
    // and then every size fails.
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        frames.append(reader.read());
    return frames;
}

bool writeSize(const IconBlockScaler &scaler, int size, const QString &folder, const QString &name)
{
    const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    const QImage image = scaler.render(size);
    // Fails when no frame divides the size, including a size argument that is not a number, since
    // toInt() then gives 0.
    return !image.isNull() && QDir().mkpath(sizeFolder)
        && image.save(QStringLiteral("%1/%2.png").arg(sizeFolder, name), "PNG");
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    // At least one size must follow the three fixed arguments.
    if (args.size() < 5) {
        err << "usage: tokalo-desktopicons <icon file> <output folder> <icon name> <size>...\n";
        return 2;
    }
    const IconBlockScaler scaler(readFrames(args[1]));
    for (const QString &size : args.mid(4)) {
        // Stops at the first size that cannot be written; sizes already written stay in place.
        if (!writeSize(scaler, size.toInt(), args[2], args[3])) {
            err << "cannot write the " << size << " px icon from " << args[1] << '\n';
            return 1;
        }
    }
    return 0;
}
