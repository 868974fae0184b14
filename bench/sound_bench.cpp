// Prints how late a pop reaches the audio device, with SDL's disk driver standing in for a
// speaker: the first pop of a run (the sounds prepared in the background as the program starts
// them) and the first pop after a rest (the device closed, a pop reopens it). Not a test:
// figures only.
// With --play SECONDS it plays a pop every 400 ms through the audio driver the environment
// chooses instead, and says for each whether the device was open: the sound server scripts
// (measure-pipewire) listen to them and restart the server in between.
#include "resources/ResourceCatalogue.h"
#include "sound/DeviceFormat.h"
#include "sound/SdlSoundBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace std::chrono_literals;

namespace {
constexpr int Runs = 15;

// The position of the first clearly audible sample in the file, in bytes, or -1.
qsizetype firstAudibleByte(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / 2; ++i) {
        if (qAbs(int(samples[i])) > 200)
            return i * 2;
    }
    return -1;
}

struct Delay {
    double openMs;
    double heardMs;
    double streamMs;
};

// One pop into a closed device, timed until it is in the stream.
Delay popIntoClosedDevice(SdlSoundBackend &sound, const QString &path)
{
    QFile::remove(path);
    QElapsedTimer clock;
    clock.start();
    sound.play(Sound::Pop, 0.0, BubbleSize::Normal);
    const double openMs = double(clock.nsecsElapsed()) / 1e6;
    qsizetype first = -1;
    while ((first = firstAudibleByte(path)) < 0 && clock.elapsed() < 5000)
        QThread::usleep(200);
    const double bytesPerMs = DeviceFormat::BytesPerSecond / 1000.0;
    return {openMs, double(clock.nsecsElapsed()) / 1e6, double(first) / bytesPerMs};
}

void waitUntilClosed(const SdlSoundBackend &sound)
{
    while (sound.isOpen())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// A fresh player started as the program starts it, and its first pop once the window would show.
Delay firstPopOfARun(const QString &path)
{
    SdlSoundBackend sound(ResourceCatalogue::sounds({Sound::Pop}), {Sound::Pop}, 100ms);
    sound.prepareInBackground();
    QThread::msleep(500);
    const Delay delay = popIntoClosedDevice(sound, path);
    waitUntilClosed(sound);
    return delay;
}

// One rest and the pop after it.
Delay popAfterRest(SdlSoundBackend &sound, const QString &path)
{
    sound.play(Sound::Pop, 0.0, BubbleSize::Normal);
    waitUntilClosed(sound);
    return popIntoClosedDevice(sound, path);
}

struct Medians {
    QList<double> open, heard, stream;
    void add(const Delay &delay)
    {
        open.append(delay.openMs);
        heard.append(delay.heardMs);
        stream.append(delay.streamMs);
    }
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

int playPops(QCoreApplication &app, double seconds)
{
    SdlSoundBackend sound(ResourceCatalogue::sounds({Sound::Pop}), {Sound::Pop});
    sound.prepareInBackground();
    QElapsedTimer clock;
    clock.start();
    QTimer pops;
    pops.callOnTimeout([&] {
        sound.play(Sound::Pop, 0.0, BubbleSize::Normal);
        std::printf("%.2f s: pop, device %s\n", double(clock.elapsed()) / 1000, sound.isOpen() ? "open" : "closed");
        std::fflush(stdout);
        if (double(clock.elapsed()) / 1000 >= seconds)
            app.quit();
    });
    pops.start(400);
    return app.exec();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--play") == 0)
        return playPops(app, QByteArray(argv[2]).toDouble());
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/speaker.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", path.toLocal8Bit());
    Medians first, rested;
    for (int i = 0; i < Runs; ++i)
        first.add(firstPopOfARun(path));
    SdlSoundBackend sound(ResourceCatalogue::sounds({Sound::Pop}), {Sound::Pop}, 100ms);
    for (int i = 0; i < Runs; ++i)
        rested.add(popAfterRest(sound, path));
    const auto print = [](const char *what, Medians &m) {
        std::printf("%s, median of %d (ms): opening the device %.1f, pop written to the device %.1f, "
                    "silence before it in the stream %.1f\n",
                    what, Runs, median(m.open), median(m.heard), median(m.stream));
    };
    print("first pop of a run", first);
    print("first pop after a rest", rested);
    return 0;
}
