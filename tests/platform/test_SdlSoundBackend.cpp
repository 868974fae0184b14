/*
 * Plays sounds through the SDL sound backend with SDL's disk driver and reads back the raw samples
 * it writes to a temporary file. DiskAudio sets the driver's environment and then builds the
 * backend, so the device it opens writes to that file. record waits until the file is long enough,
 * then destroys the backend to close the device before reading. audibleSpan turns the samples into
 * the seconds between the first and last loud one, and each test checks that span against a range
 * for what it played.
 */
#include "core/basTokalo.h"
#include "platform/SdlSoundBackend.h"
#include "platform/cWave.h"
#include "sheet/frmTokalo.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// Byte rate of the written file, taken as 44100 frames a second of two 16-bit channels: 44100 × 2
// × 2 = 176400 bytes.
constexpr int BytesPerSecond = 44100 * 2 * 2;

// The real sound path with SDL's disk driver, which writes what would be heard to a file.
class DiskAudio {
public:
    DiskAudio()
    {
        // Both variables are set before the backend is made, so the device it opens goes to the
        // disk driver and to this folder's file.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", path().toLocal8Bit());
        // The backend is built with resource IDs 400 and 401, the two sounds the tests play; 999
        // in unknownSoundIsSkipped is not among them.
        backend = std::make_unique<SdlSoundBackend>(QList<int>{400, 401});
    }
    QString path() const { return m_dir.path() + QStringLiteral("/out.raw"); }
    // Lets the device write this much, then closes it and returns every sample it wrote.
    QList<qint16> record(double seconds)
    {
        // For example, 0.3 seconds gives 52920 bytes to wait for.
        const qint64 wanted = qint64(seconds * BytesPerSecond);
        // If the file does not reach that size within 20 seconds, the result is an empty list.
        if (!QTest::qWaitFor([&] { return QFileInfo(path()).size() >= wanted; }, 20000))
            return {};
        // The device must be closed before the file is read; after this the backend is null, so
        // each DiskAudio can record once.
        backend.reset();
        QFile file(path());
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        // The count is rounded down, so an odd trailing byte is dropped.
        QList<qint16> samples(bytes.size() / 2);
        memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 2);
        return samples;
    }
    std::unique_ptr<SdlSoundBackend> backend;

private:
    QTemporaryDir m_dir;
};

// Seconds from the first to the last clearly audible sample.
double audibleSpan(const QList<qint16> &samples)
{
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        // A sample counts as audible only when its magnitude is above 200, so low noise reads as
        // silence.
        if (qAbs(int(samples[i])) > 200) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // Samples interleave two channels, so 88200 samples are one second; with first at 0 and last
    // at 88200 the span is 1.0.
    return first < 0 ? 0.0 : double(last - first) / (44100 * 2);
}
}

class TestSdlSoundBackend : public QObject {
    Q_OBJECT
private slots:
    // Called with 1 before every test, so each test starts from the same state.
    void init() { basTokalo::Randomize(1); }
    void nothingPlayedIsSilence();
    void popIsAudible();
    void soundOffWritesSilence();
    void secondSoundCutsTheFirst();
    void crackleAloneRunsItsLength();
    void unknownSoundIsSkipped();
};

void TestSdlSoundBackend::nothingPlayedIsSilence()
{
    DiskAudio audio;
    QVERIFY(audio.backend->isOpen());
    const QList<qint16> samples = audio.record(0.3);
    QVERIFY(!samples.isEmpty());
    QCOMPARE(audibleSpan(samples), 0.0);
}

void TestSdlSoundBackend::popIsAudible()
{
    DiskAudio audio;
    cWave::setBackend(audio.backend.get());
    cWave().PlayWaveResourceID(400);
    const QList<qint16> samples = audio.record(0.6);
    // The backend is unset before DiskAudio is destroyed, so cWave is not left pointing at it.
    cWave::setBackend(nullptr);
    const double span = audibleSpan(samples);
    QVERIFY2(span > 0.02 && span < 0.25, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::soundOffWritesSilence()
{
    DiskAudio audio;
    cWave::setBackend(audio.backend.get());
    frmTokalo window;
    for (int i = 0; i < 20; ++i)
        window.CountAndSound(400, false);
    const QList<qint16> samples = audio.record(0.4);
    cWave::setBackend(nullptr);
    QVERIFY(!samples.isEmpty());
    QCOMPARE(audibleSpan(samples), 0.0);
}

void TestSdlSoundBackend::secondSoundCutsTheFirst()
{
    DiskAudio audio;
    audio.backend->playResource(401);
    // Sound 401 alone lasts 0.6 to 0.85 seconds, so the shorter range here shows that 401 is cut
    // off when 400 starts.
    audio.backend->playResource(400);
    const double span = audibleSpan(audio.record(1.2));
    QVERIFY2(span > 0.02 && span < 0.3, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::crackleAloneRunsItsLength()
{
    DiskAudio audio;
    audio.backend->playResource(401);
    const double span = audibleSpan(audio.record(1.2));
    QVERIFY2(span > 0.6 && span < 0.85, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::unknownSoundIsSkipped()
{
    DiskAudio audio;
    audio.backend->playResource(999);
    audio.backend->stop();
    QCOMPARE(audibleSpan(audio.record(0.3)), 0.0);
}

QTEST_MAIN(TestSdlSoundBackend)
#include "test_SdlSoundBackend.moc"
