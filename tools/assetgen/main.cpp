// Draws and synthesises every file under assets/. Usage: tokalo-assetgen <assets folder>
#include "AviFile.h"
#include "BubbleArt.h"
#include "IconArt.h"
#include "ImageFiles.h"
#include "LogoArt.h"
#include "Palettes.h"
#include "PhotoArt.h"
#include "PointerArt.h"
#include "PumpArt.h"
#include "SoundSynth.h"
#include "ToolbarArt.h"
#include "WaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {
// Writes data to a path under root, creating missing folders. Empty data and a short write both
// count as failures; each is reported on stderr and returns false.
bool save(const QDir &root, const QString &path, const QByteArray &data)
{
    const QString fullPath = root.filePath(path);
    if (data.isEmpty() || !QDir().mkpath(QFileInfo(fullPath).path())) {
        std::fprintf(stderr, "cannot build %s\n", qPrintable(path));
        return false;
    }
    QFile file(fullPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fullPath));
        return false;
    }
    // Lists each written file with its byte count on stdout.
    std::printf("%s (%lld bytes)\n", qPrintable(path), static_cast<long long>(data.size()));
    return true;
}
}

int main(int argc, char **argv)
{
    // Exit code 2 for bad usage, 1 when any file failed, 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // One 16-colour palette is shared by the logo, toolbar, bubble sheets and the icons' colour
    // images; the about picture and the clip use the 256-colour one.
    const QList<QRgb> vga = Palettes::standard16();
    // Results are combined with &= instead of returning early, so one failure still lets every
    // other file be written.
    bool ok = true;

    ok &= save(root, "bitmaps/100.bmp", ImageFiles::bitmap(LogoArt::logo(), vga, 4));
    ok &= save(root, "bitmaps/101.bmp", ImageFiles::bitmap(ToolbarArt::strip(), vga, 4));
    ok &= save(root, "bitmaps/102.bmp", ImageFiles::bitmap(BubbleArt::sheet(64, 40), vga, 4));
    ok &= save(root, "bitmaps/103.bmp", ImageFiles::bitmap(BubbleArt::sheet(32, 20), vga, 4));
    ok &= save(root, "bitmaps/104.bmp", ImageFiles::bitmap(PhotoArt::picture(), Palettes::clip256(), 8));

    ok &= save(root, "cursors/200.cur", ImageFiles::cursor(PointerArt::indexFinger(), PointerArt::indexFingerHotSpot()));
    ok &= save(root, "cursors/201.cur", ImageFiles::cursor(PointerArt::thumb(), PointerArt::thumbHotSpot()));
    ok &= save(root, "cursors/202.cur", ImageFiles::cursor(PointerArt::pointingHand(), PointerArt::pointingHandHotSpot()));

    // One icon file holding three images: the 32-pixel tile, a monochrome tile and the 16-pixel
    // tile.
    ok &= save(root, "icons/1.ico",
               ImageFiles::icon({{IconArt::bubbleTile(32), vga, 4},
                                 {IconArt::bubbleTileMonochrome(), Palettes::monochrome(), 1},
                                 {IconArt::bubbleTile(16), vga, 4}}));
    ok &= save(root, "icons/300.ico", ImageFiles::icon({{IconArt::lightBulb(), vga, 4}}));

    // Sample counts give exactly 7,606 and 35,074 bytes of sample data.
    ok &= save(root, "sounds/400.wav", WaveFile::write(SoundSynth::pop(7606 / 2)));
    // Halving the byte counts gives 3,803 and 17,537 samples of two bytes each.
    ok &= save(root, "sounds/401.wav", WaveFile::write(SoundSynth::crackle(35074 / 2)));

    AviFile::Clip clip{PumpArt::frames(), Palettes::clip256(), 50000, 20, 1,
                       QByteArrayLiteral("Tokalo hand pump, filling the hose"), 8296};
    ok &= save(root, "animations/110.avi", AviFile::write(clip));
    return ok ? 0 : 1;
}
