// Prints how late the first pop after a rest reaches the audio device, with SDL's disk driver
// standing in for a speaker: the device is closed, a pop reopens it. Not a test: figures only.
#include "sound/SdlSoundBackend.h"
#include "resources/ResourceCatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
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

// One rest and the pop after it.
Delay popAfterRest(SdlSoundBackend &sound, const QString &path)
{
    sound.play(Sound::Pop, 0.0);
    while (sound.isOpen())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QFile::remove(path);
    QElapsedTimer clock;
    clock.start();
    sound.play(Sound::Pop, 0.0);
    const double openMs = double(clock.nsecsElapsed()) / 1e6;
    qsizetype first = -1;
    while ((first = firstAudibleByte(path)) < 0 && clock.elapsed() < 5000)
        QThread::usleep(200);
    const double bytesPerMs = SdlSoundBackend::SampleRate * SdlSoundBackend::OutputChannels * 2 / 1000.0;
    return {openMs, double(clock.nsecsElapsed()) / 1e6, double(first) / bytesPerMs};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/speaker.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", path.toLocal8Bit());
    SdlSoundBackend sound(ResourceCatalogue::sounds({400}), {400}, 100ms);
    QList<double> open, heard, stream;
    for (int i = 0; i < Runs; ++i) {
        const Delay delay = popAfterRest(sound, path);
        open.append(delay.openMs);
        heard.append(delay.heardMs);
        stream.append(delay.streamMs);
    }
    std::printf("first pop after a rest, median of %d (ms): reopening the device %.1f, "
                "pop written to the device %.1f, silence before it in the stream %.1f\n",
                Runs, median(open), median(heard), median(stream));
    return 0;
}
