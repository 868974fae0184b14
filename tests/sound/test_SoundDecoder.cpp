/*
 * Checks that SoundDecoder turns wave bytes and sound files into clips in the device format. It
 * also checks that undecodable input gives an empty clip, and that an installed Vorbis theme sound
 * decodes. The SDL library is fetched once in initTestCase and shared through m_sdl, so that slot
 * must run and pass first. Each test builds its own decoder over the library.
 */
#include "sound/DeviceFormat.h"
#include "sound/SdlAudioLibrary.h"
#include "sound/SoundDecoder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// A mono 16-bit wave of a constant level.
QByteArray monoWave(int rate, int frames)
{
    // The 44-byte header is mono, 16-bit, with a block align of 2. Its sizes and rates start at
    // zero and are patched below, in little-endian, at the standard WAVE offsets.
    QByteArray wave("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\0\0\0\0\0\0\0\0\x02\0\x10\0data\0\0\0\0", 44);
    // The RIFF size counts everything after the first 8 bytes: 36 more header bytes plus 2 bytes a
    // frame. For example, 11025 frames give 22086.
    qToLittleEndian<quint32>(quint32(36 + frames * 2), wave.data() + 4);
    qToLittleEndian<quint32>(quint32(rate), wave.data() + 24);
    // The byte rate is the rate times the 2-byte block, so 44100 Hz gives 88200.
    qToLittleEndian<quint32>(quint32(rate * 2), wave.data() + 28);
    qToLittleEndian<quint32>(quint32(frames * 2), wave.data() + 40);
    for (int i = 0; i < frames; ++i)
        wave.append("\x10\x27", 2);
    return wave;
}

// Writes the bytes to a fixed name in dir and returns the path. It returns an empty string when
// opening fails or the write falls short, which undecodableIsNone checks before decoding.
QString writtenFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("sound.oga"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}
}

class TestSoundDecoder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void waveBecomesDeviceStereo_data();
    void waveBecomesDeviceStereo();
    void undecodableIsNone_data();
    void undecodableIsNone();
    void installedThemeSoundDecodes();

private:
    const SdlAudioLibrary *m_sdl = nullptr;
};

void TestSoundDecoder::initTestCase()
{
    m_sdl = SdlAudioLibrary::get();
    QVERIFY(m_sdl);
    // Every later test relies on Vorbis support, and a failure in initTestCase stops the suite
    // before any of them runs.
    QVERIFY(m_sdl->hasVorbis());
}

void TestSoundDecoder::waveBecomesDeviceStereo_data()
{
    QTest::addColumn<int>("rate");
    QTest::newRow("22050 Hz") << 22050;
    QTest::newRow("44100 Hz") << 44100;
    QTest::newRow("48000 Hz") << 48000;
}

// Half a second at any rate is half a second at the device's, on both sides.
void TestSoundDecoder::waveBecomesDeviceStereo()
{
    QFETCH(int, rate);
    // rate / 2 frames is half a second at the source rate, whatever that rate is.
    const SoundChannel::Clip clip = SoundDecoder(*m_sdl).decodeWave(monoWave(rate, rate / 2));
    QVERIFY(clip);
    // The clip holds interleaved samples, so its size divided by the channel count and by the
    // device rate is its length in seconds.
    const double seconds = double(clip->size()) / DeviceFormat::Channels / DeviceFormat::SampleRate;
    QVERIFY2(qAbs(seconds - 0.5) < 0.01, qPrintable(QString::number(seconds)));
    // Halving the size and clearing the low bit gives an even index, the first sample of a frame,
    // so middle + 1 is the other side of the same frame.
    const size_t middle = clip->size() / 2 & ~size_t(1);
    // Resampling may round the level a little, never move it far.
    QVERIFY2(qAbs(clip->at(middle) - 10000) < 50, qPrintable(QString::number(clip->at(middle))));
    QVERIFY2(qAbs(clip->at(middle + 1) - 10000) < 50, qPrintable(QString::number(clip->at(middle + 1))));
}

void TestSoundDecoder::undecodableIsNone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("not a sound at all");
    QTest::newRow("wave cut in its header") << monoWave(22050, 100).left(30);
    QTest::newRow("Ogg page header and nothing else") << QByteArray("OggS\0\x02", 6);
}

void TestSoundDecoder::undecodableIsNone()
{
    QFETCH(QByteArray, bytes);
    const SoundDecoder decoder(*m_sdl);
    // The same bytes must be refused both when given directly and when read from a file with an
    // .oga name.
    QVERIFY(!decoder.decodeWave(bytes));
    QTemporaryDir dir;
    const QString path = writtenFile(dir, bytes);
    QVERIFY(!path.isEmpty());
    QVERIFY(!decoder.decodeFile(path));
}

void TestSoundDecoder::installedThemeSoundDecodes()
{
    // The test needs this theme file on the machine and fails where it is absent.
    const QString path = QStringLiteral("/usr/share/sounds/freedesktop/stereo/bell.oga");
    QVERIFY(QFileInfo::exists(path));
    const SoundChannel::Clip clip = SoundDecoder(*m_sdl).decodeFile(path);
    QVERIFY(clip);
    // More than a tenth of a second of device-rate samples, counting both channels together.
    QVERIFY(clip->size() > size_t(DeviceFormat::SampleRate) / 10);
    // A clip of silence would pass the size check, so one sample above 1000 in magnitude shows
    // real audio came through.
    QVERIFY(std::any_of(clip->cbegin(), clip->cend(), [](qint16 sample) { return qAbs(int(sample)) > 1000; }));
}

QTEST_APPLESS_MAIN(TestSoundDecoder)
#include "test_SoundDecoder.moc"
