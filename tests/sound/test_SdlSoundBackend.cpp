/*
 * Plays sounds through the real SdlSoundBackend using SDL's disk driver, then reads back the raw
 * samples it wrote. The tests check what is heard, when the device opens and closes, and how a
 * failed opening is retried. DiskAudio points SDL and the freedesktop sound-theme lookup at a
 * temporary folder and builds the backend; record() waits for enough output, destroys the backend
 * and reads the file. The helpers measure audible length, leading silence and a pitch measure from
 * those samples. Some tests drive a MainWindow through AppContext to show that the sheet's input
 * and hints reach the device only with the sound on.
 */
#include "AudioSamples.h"
#include "ScriptedRandom.h"
#include "SheetInput.h"
#include "core/AppContext.h"
#include "core/UniformRandom.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SheetView.h"
#include "mainwindow/SheetWidget.h"
#include "resources/ResourceCatalogue.h"
#include "sound/DeviceFormat.h"
#include "sound/SdlSoundBackend.h"
#include "toolbar/ToolBar.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <memory>
#include <numbers>

using namespace std::chrono_literals;

namespace {
constexpr double ToneSeconds = 1.0;
// A sound at the edge of the pan's reach: the near side at cos 18°, the far side at sin 18°.
const double EdgeRatio = 1 / std::tan(std::numbers::pi / 10);

// Seconds from the first to the last clearly audible sample.
double audibleSpan(const QList<qint16> &samples)
{
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        // Any sample, left or right, whose magnitude exceeds 200 counts as audible.
        if (qAbs(int(samples[i])) > 200) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // Indices count interleaved samples, so dividing by rate × channels gives seconds. No audible
    // sample, or only one, gives 0.
    return first < 0 ? 0.0 : double(last - first) / (DeviceFormat::SampleRate * DeviceFormat::Channels);
}

// The first lag, in frames, at which the left channel's autocorrelation falls to zero,
// interpolated between whole frames: it grows as the pitch falls. A pop is noise-like, so this
// stands for its pitch where counting zero crossings would mostly count the hiss that
// resampling smooths.
double firstUncorrelatedLag(const QList<qint16> &samples)
{
    const auto correlation = [&](int lag) {
        double sum = 0;
        // Steps by the channel count from index 0, so only the left channel enters the sum.
        for (qsizetype i = 0; i + qsizetype(lag) * DeviceFormat::Channels < samples.size(); i += DeviceFormat::Channels)
            sum += double(samples[i]) * samples[i + qsizetype(lag) * DeviceFormat::Channels];
        return sum;
    };
    double previous = correlation(0);
    for (int lag = 1; lag < 1000; ++lag) {
        const double current = correlation(lag);
        if (current <= 0)
            return lag - 1 + previous / (previous - current);
        previous = current;
    }
    // The correlation did not fall to zero within 999 lags.
    return 0.0;
}

// Seconds of silence before the first clearly audible sample, or -1 with none.
double silenceBefore(const QList<qint16> &samples)
{
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (qAbs(int(samples[i])) > 200)
            return double(i) / (DeviceFormat::SampleRate * DeviceFormat::Channels);
    }
    return -1;
}

// Qt's event for each way the sheet learns that a pop may come, sent to the sheet.
void sendHint(QWidget *sheet, const QString &hint)
{
    // The point is in sheet coordinates; the enter event also takes it mapped to the window and to
    // the screen.
    const QPoint at(40, 60);
    // Any other hint name sends nothing.
    if (hint == QLatin1String("enter")) {
        QEnterEvent event(at, sheet->mapTo(sheet->window(), at), sheet->mapToGlobal(at));
        QApplication::sendEvent(sheet, &event);
    } else if (hint == QLatin1String("window activate")) {
        QEvent event(QEvent::WindowActivate);
        QApplication::sendEvent(sheet, &event);
    } else if (hint == QLatin1String("hover move")) {
        // A move with no button held, as when the pointer hovers.
        SheetInput::move(sheet, Qt::NoButton, at);
    }
}

// A one-second tone as a mono 16-bit wave file.
QByteArray toneWave()
{
    const int rate = 22050;
    const int count = int(rate * ToneSeconds);
    // A 44-byte header whose size and rate fields are filled in below.
    QByteArray wave("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\0\0\0\0\0\0\0\0\x02\0\x10\0data\0\0\0\0", 44);
    // One second at 22050 frames gives 44100 data bytes, and the byte rate is 22050 × 2.
    qToLittleEndian<quint32>(quint32(36 + count * 2), wave.data() + 4);
    qToLittleEndian<quint32>(quint32(rate), wave.data() + 24);
    qToLittleEndian<quint32>(quint32(rate * 2), wave.data() + 28);
    qToLittleEndian<quint32>(quint32(count * 2), wave.data() + 40);
    for (int i = 0; i < count; ++i) {
        char sample[2];
        // A 440 Hz sine at amplitude 8000.
        qToLittleEndian<qint16>(qint16(8000 * std::sin(i * 2 * M_PI * 440 / rate)), sample);
        wave.append(sample, 2);
    }
    return wave;
}

// The real sound path with SDL's disk driver, which writes what would be heard to a file.
class DiskAudio {
public:
    explicit DiskAudio(std::chrono::milliseconds closeDelay = SdlSoundBackend::DefaultCloseDelay,
                       std::unique_ptr<RandomSource> variation = {})
    {
        // Set before the backend is built, so its openings see them. The disk driver writes to
        // out.raw in the temporary folder.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", path().toLocal8Bit());
        // Both XDG data folders point into the temporary folder, so sound themes are looked up
        // only there unless a test overrides them.
        qputenv("XDG_DATA_HOME", dataDir(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dataDir(QStringLiteral("system")).toLocal8Bit());
        // Only Pop and Crackle are taken from the catalogue; the closing delay and the variation
        // source come from the caller.
        backend = std::make_unique<SdlSoundBackend>(ResourceCatalogue::sounds({Sound::Pop, Sound::Crackle}),
                                                    QSet<Sound>{Sound::Pop}, closeDelay, std::move(variation));
    }
    QString path() const { return m_dir.path() + QStringLiteral("/out.raw"); }
    QString dataDir(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // A freedesktop theme in the system data folder with a one-second tone under this name.
    void addThemeTone(const QString &soundName) const
    {
        const QString theme = dataDir(QStringLiteral("system/sounds/freedesktop"));
        // The tone goes into a stereo directory, which the index lists with a stereo output
        // profile.
        QDir().mkpath(theme + QStringLiteral("/stereo"));
        QFile index(theme + QStringLiteral("/index.theme"));
        // A failed QVERIFY here records the failure and returns from this helper only.
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Sound Theme]\nName=Default\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n");
        QFile tone(theme + QStringLiteral("/stereo/") + soundName + QStringLiteral(".wav"));
        QVERIFY(tone.open(QIODevice::WriteOnly));
        tone.write(toneWave());
    }
    bool waitUntilAudible() const
    {
        // Polls the whole output file for up to five seconds.
        return QTest::qWaitFor([&] { return audibleSpan(samplesIn(path())) > 0.0; }, 5000);
    }
    // Whether the device holds its output file open.
    bool deviceWriting() const
    {
        // Linux only: each open descriptor of this process is a link under /proc/self/fd, so a
        // link to out.raw means the device holds the file open.
        const QFileInfoList fds = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System);
        return std::any_of(fds.cbegin(), fds.cend(), [&](const QFileInfo &fd) { return fd.symLinkTarget() == path(); });
    }
    // Lets the device write this much, then closes it and returns every sample it wrote.
    QList<qint16> record(double seconds)
    {
        const qint64 wanted = qint64(seconds * DeviceFormat::BytesPerSecond);
        // Waits up to 20 s for the device to write the wanted bytes. On timeout an empty list
        // comes back, which every span check reads as silence.
        if (!QTest::qWaitFor([&] { return QFileInfo(path()).size() >= wanted; }, 20000))
            return {};
        // Destroying the backend closes the device, so the file is complete before it is read. The
        // backend is null afterwards, so a test must not use it after record.
        backend.reset();
        return samplesIn(path());
    }
    std::unique_ptr<SdlSoundBackend> backend;

private:
    QTemporaryDir m_dir;
};
}

class TestSdlSoundBackend : public QObject {
    Q_OBJECT
private slots:
    // First: the libraries load once per process, and here while a pop already asks for them.
    void popWhileTheLibrariesLoadIsAudible();
    void nothingPlayedNeverOpensTheDevice();
    void popIsAudible();
    void soundOffNeverOpensTheDevice();
    void secondSoundCutsTheFirst();
    void crackleAloneRunsItsLength();
    void unknownSoundIsSkipped();
    void noDeviceIsSilence();
    void deviceThatComesBackIsHeard();
    void eventSound_data();
    void eventSound();
    void popCutsAnEventSound();
    void stopSilencesAnEventSound();
    void deviceClosesAfterARestAndReopensForTheNextPop();
    void quickPopsKeepTheDeviceOpen();
    void soundIsHeardFromItsPlace_data();
    void soundIsHeardFromItsPlace();
    void variantsDifferInLengthByTheirPitch_data();
    void variantsDifferInLengthByTheirPitch();
    void variationLeavesTheProgramsRollsAlone();
    void hintOpensTheDeviceThatClosesWhenNoSoundFollows();
    void popAfterAHintGoesIntoTheOpenStream();
    void hintLeavesAFailedDeviceToTheSounds();
    void sheetHintsOpenTheDeviceOnlyWithSoundOn_data();
    void sheetHintsOpenTheDeviceOnlyWithSoundOn();
    void largerBubblesPopLower_data();
    void largerBubblesPopLower();
};

void TestSdlSoundBackend::popWhileTheLibrariesLoadIsAudible()
{
    DiskAudio audio;
    // Only the preparation starts here; the device is not yet open when the pop is asked for right
    // after.
    audio.backend->prepareInBackground();
    QVERIFY(!audio.backend->isOpen());
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    const double span = audibleSpan(audio.record(0.6));
    // A pop spans between 20 ms and a quarter second; later tests use the same bounds.
    QVERIFY2(span > 0.02 && span < 0.25, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::nothingPlayedNeverOpensTheDevice()
{
    DiskAudio audio;
    QVERIFY(!audio.backend->isOpen());
    // Stopping with nothing played must not open the device, and no output file may appear.
    audio.backend->stop();
    QVERIFY(!audio.backend->isOpen());
    QVERIFY(!QFileInfo::exists(audio.path()));
}

void TestSdlSoundBackend::popIsAudible()
{
    DiskAudio audio;
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    const QList<qint16> samples = audio.record(0.6);
    const double span = audibleSpan(samples);
    QVERIFY2(span > 0.02 && span < 0.25, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::soundOffNeverOpensTheDevice()
{
    DiskAudio audio;
    AppContext context;
    context.seed(1);
    // The context plays through the disk backend, but with the sound switched off.
    context.setSoundPlayer(audio.backend.get());
    context.appState().sound = false;
    MainWindow window(context);
    // The sheet view gets its images and grid first; the count check below shows the twenty
    // presses were handled.
    window.sheetView().buildBubbleImages(window.palette().color(QPalette::Button));
    window.sheetView().sizeGrid(window.toolBar().height());
    for (int i = 0; i < 20; ++i)
        SheetInput::space(window.sheet());
    QCOMPARE(context.appState().tokaloCount, qint64(20));
    // Twenty handled presses, yet the device never opened.
    QVERIFY(!audio.backend->isOpen());
    QVERIFY(!QFileInfo::exists(audio.path()));
}

void TestSdlSoundBackend::secondSoundCutsTheFirst()
{
    DiskAudio audio;
    audio.backend->play(Sound::Crackle, 0.0, BubbleSize::Normal);
    // Alone, the crackle runs 0.6 to 0.85 s (see crackleAloneRunsItsLength), so a span under 0.3 s
    // here means the pop cut it short.
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    const double span = audibleSpan(audio.record(1.2));
    QVERIFY2(span > 0.02 && span < 0.3, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::crackleAloneRunsItsLength()
{
    DiskAudio audio;
    audio.backend->play(Sound::Crackle, 0.0, BubbleSize::Normal);
    const double span = audibleSpan(audio.record(1.2));
    QVERIFY2(span > 0.6 && span < 0.85, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::unknownSoundIsSkipped()
{
    DiskAudio audio;
    // 999 is not a sound the backend was given.
    audio.backend->play(static_cast<Sound>(999), 0.0, BubbleSize::Normal);
    audio.backend->stop();
    QVERIFY(!audio.backend->isOpen());
    QVERIFY(!QFileInfo::exists(audio.path()));
}

void TestSdlSoundBackend::noDeviceIsSilence()
{
    DiskAudio audio;
    // The backend already exists, so only its next device opening meets the changed driver.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    audio.backend->playEvent(QStringLiteral("SystemStart"));
    audio.backend->stop();
    QVERIFY(!audio.backend->isOpen());
    // Within the retry interval a failed opening is not tried again, even when it would succeed.
    qputenv("SDL_AUDIODRIVER", "disk");
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    // The retry interval counts from the failure above, which happened moments ago.
    QVERIFY(!audio.backend->isOpen());
    QVERIFY(!QFileInfo::exists(audio.path()));
}

void TestSdlSoundBackend::deviceThatComesBackIsHeard()
{
    DiskAudio audio;
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    QVERIFY(!audio.backend->isOpen());
    qputenv("SDL_AUDIODRIVER", "disk");
    QElapsedTimer sinceFailure;
    sinceFailure.start();
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Plays again on each poll until a pop opens the device.
            audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
            return audio.backend->isOpen();
        },
        10000));
    // The device reopened no sooner than about 900 ms after the failure, so the failed state held
    // for the retry interval.
    QVERIFY(sinceFailure.elapsed() >= 900);
    const double span = audibleSpan(audio.record(0.6));
    QVERIFY2(span > 0.02 && span < 0.25, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::eventSound_data()
{
    QTest::addColumn<QString>("themeSound");
    QTest::addColumn<bool>("installedTheme");
    QTest::addColumn<double>("minSpan");
    QTest::addColumn<double>("maxSpan");
    // Every row plays SystemStart. A theme with desktop-login, desktop or service-login yields its
    // tone, and spans of 0.9 to 1.0 s match that one-second tone; a theme with only service-logout
    // yields nothing.
    QTest::newRow("desktop-login") << "desktop-login" << false << 0.9 << 1.0;
    QTest::newRow("desktop, for a theme without desktop-login") << "desktop" << false << 0.9 << 1.0;
    QTest::newRow("service-login when the theme has no desktop sound") << "service-login" << false << 0.9 << 1.0;
    QTest::newRow("nothing when the theme has none of them") << "service-logout" << false << 0.0 << 0.0;
    // The installed theme's sound is Ogg Vorbis (.oga).
    QTest::newRow("installed freedesktop theme") << "" << true << 0.1 << 10.0;
}

void TestSdlSoundBackend::eventSound()
{
    QFETCH(QString, themeSound);
    QFETCH(bool, installedTheme);
    QFETCH(double, minSpan);
    QFETCH(double, maxSpan);
    DiskAudio audio;
    if (installedTheme)
        qputenv("XDG_DATA_DIRS", "/usr/share");
    else
        audio.addThemeTone(themeSound);
    audio.backend->playEvent(QStringLiteral("SystemStart"));
    const double span = audibleSpan(audio.record(1.5));
    QVERIFY2(span >= minSpan && span <= maxSpan, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::popCutsAnEventSound()
{
    DiskAudio audio;
    audio.addThemeTone(QStringLiteral("desktop-login"));
    audio.backend->playEvent(QStringLiteral("SystemStart"));
    // Waits until the tone is heard, so the pop lands in the middle of it.
    QVERIFY(audio.waitUntilAudible());
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    const double span = audibleSpan(audio.record(1.5));
    // A span under ToneSeconds − 0.2 = 0.8 s shows the tone stopped when the pop started.
    QVERIFY2(span > 0.02 && span < ToneSeconds - 0.2, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::stopSilencesAnEventSound()
{
    DiskAudio audio;
    audio.addThemeTone(QStringLiteral("desktop-login"));
    audio.backend->playEvent(QStringLiteral("SystemStart"));
    QVERIFY(audio.waitUntilAudible());
    audio.backend->stop();
    const double span = audibleSpan(audio.record(1.5));
    // A span under 0.7 s shows the tone did not play out its full second.
    QVERIFY2(span < ToneSeconds - 0.3, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::deviceClosesAfterARestAndReopensForTheNextPop()
{
    constexpr auto closeDelay = 300ms;
    DiskAudio audio(closeDelay);
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    // play opens the device before it returns.
    QVERIFY(audio.backend->isOpen());
    QVERIFY(audio.deviceWriting());
    QVERIFY(audio.waitUntilAudible());
    // With nothing more to play, the device closes after the 300 ms rest.
    QVERIFY(QTest::qWaitFor([&] { return !audio.backend->isOpen(); }, 5000));
    QVERIFY(!audio.deviceWriting());
    // The device wrote the pop and the rest after it, and nothing once closed.
    const double written = double(QFileInfo(audio.path()).size()) / DeviceFormat::BytesPerSecond;
    // The pop plus the rest after it falls between 0.4 and 1.5 s of output.
    QVERIFY2(written > 0.4 && written < 1.5, qPrintable(QString::number(written)));

    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    QVERIFY(audio.backend->isOpen());
    QVERIFY(audio.deviceWriting());
    // Reopening started the file afresh, so recording 0.4 s reads only the new pop.
    const double span = audibleSpan(audio.record(0.4));
    QVERIFY2(span > 0.02 && span < 0.25, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::quickPopsKeepTheDeviceOpen()
{
    constexpr auto closeDelay = 400ms;
    DiskAudio audio(closeDelay);
    int closedBetweenPops = 0;
    for (int i = 0; i < 8; ++i) {
        audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
        // 200 ms between pops, half the closing delay, so each pop arrives before the device would
        // close.
        QTest::qWait(int(closeDelay.count() / 2));
        closedBetweenPops += audio.backend->isOpen() ? 0 : 1;
    }
    QCOMPARE(closedBetweenPops, 0);
    // Reopening would have started the output file afresh: it holds every pop.
    const double span = audibleSpan(audio.record(0.1));
    // The first and last of the eight pops are 7 × 200 ms = 1.4 s apart, so a span over 1.4 s
    // needs all of them in one file. record(0.1) returns at once because the file is already
    // longer than that.
    QVERIFY2(span > 1.4, qPrintable(QString::number(span)));
}

void TestSdlSoundBackend::soundIsHeardFromItsPlace_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<double>("pan");
    QTest::addColumn<double>("expectedRatio");
    // Sounds pass through the table as ints and are cast back to Sound.
    QTest::newRow("pop at the left edge") << 400 << -0.6 << EdgeRatio;
    QTest::newRow("pop at the right edge") << 400 << 0.6 << 1 / EdgeRatio;
    QTest::newRow("pop in the middle") << 400 << 0.0 << 1.0;
    QTest::newRow("centred crackle") << 401 << 0.0 << 1.0;
}

void TestSdlSoundBackend::soundIsHeardFromItsPlace()
{
    QFETCH(int, sound);
    QFETCH(double, pan);
    QFETCH(double, expectedRatio);
    DiskAudio audio;
    audio.backend->play(static_cast<Sound>(sound), pan, BubbleSize::Normal);
    const QList<qint16> samples = audio.record(1.0);
    // Something must be heard before the ratio means anything.
    QVERIFY(audibleSpan(samples) > 0.02);
    const double ratio = leftOverRight(samples);
    // The measured ratio must be within 2 % of the expected left-over-right ratio.
    QVERIFY2(qAbs(ratio / expectedRatio - 1) < 0.02, qPrintable(QString::number(ratio)));
}

void TestSdlSoundBackend::variantsDifferInLengthByTheirPitch_data()
{
    QTest::addColumn<int>("variant");
    for (int variant = 0; variant < int(SoundVariation::PitchRatios.size()); ++variant)
        QTest::addRow("speed %g", SoundVariation::PitchRatios.at(size_t(variant))) << variant;
}

// The variation's two rolls pick the variant and a level in the middle of the spread.
void TestSdlSoundBackend::variantsDifferInLengthByTheirPitch()
{
    QFETCH(int, variant);
    const auto popSpan = [](int chosen) {
        // The middle of the chosen variant's share of [0, 1). With five ratios, for example,
        // variant 2 gets (2 + 0.5) / 5 = 0.5.
        const double roll = (chosen + 0.5) / double(SoundVariation::PitchRatios.size());
        DiskAudio audio(SdlSoundBackend::DefaultCloseDelay, std::make_unique<ScriptedRandom>(QList<double>{roll, 0.5}));
        audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
        return audibleSpan(audio.record(0.6));
    };
    // Index 2 must hold the unshifted ratio 1.0, checked next, so its span is the reference.
    const int asRecorded = 2;
    QCOMPARE(SoundVariation::PitchRatios.at(asRecorded), 1.0);
    const double recordedSpan = popSpan(asRecorded);
    const double span = popSpan(variant);
    QVERIFY(recordedSpan > 0.02);
    // A faster speed shortens the pop: at ratio 1.04 a 0.1 s pop becomes about 0.096 s. The check
    // allows 0.5 %.
    const double expected = recordedSpan / SoundVariation::PitchRatios.at(size_t(variant));
    QVERIFY2(qAbs(span / expected - 1) < 0.005,
             qPrintable(QStringLiteral("%1 s, expected %2 s").arg(span).arg(expected)));
}

void TestSdlSoundBackend::variationLeavesTheProgramsRollsAlone()
{
    DiskAudio audio;
    // A twin generator seeded like the context shows what the context's draws must be.
    UniformRandom twin;
    twin.seed(77);
    AppContext context;
    context.seed(77);
    for (int i = 0; i < 5; ++i)
        audio.backend->play(Sound::Pop, -0.6 + 0.3 * i, BubbleSize::Normal);
    QVERIFY(audio.backend->isOpen());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(context.uniform(), twin.uniform());
}

void TestSdlSoundBackend::hintOpensTheDeviceThatClosesWhenNoSoundFollows()
{
    constexpr auto closeDelay = 300ms;
    DiskAudio audio(closeDelay);
    // Not yet prepared: the hint starts the preparation and lets itself go.
    audio.backend->prepare();
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Keeps hinting until the device opens.
            audio.backend->prepare();
            return audio.backend->isOpen();
        },
        5000));
    QElapsedTimer sinceOpening;
    sinceOpening.start();
    QVERIFY(audio.deviceWriting());
    QVERIFY(QTest::qWaitFor([&] { return !audio.backend->isOpen(); }, 5000));
    // The device closed no sooner than the delay, allowing 20 ms of slack for timing.
    QVERIFY2(sinceOpening.elapsed() >= closeDelay.count() - 20, qPrintable(QString::number(sinceOpening.elapsed())));
    QVERIFY(!audio.deviceWriting());
    // The device streamed silence until it closed.
    const QList<qint16> samples = samplesIn(audio.path());
    // Two bytes per sample turn the sample count into seconds of output.
    const double written = double(samples.size()) * 2 / DeviceFormat::BytesPerSecond;
    QVERIFY2(written > 0.2 && written < 1.2, qPrintable(QString::number(written)));
    // All of that output was silence.
    QCOMPARE(audibleSpan(samples), 0.0);
}

// Opening the device again would have started the output file afresh: the pop comes after the
// silence the hint's stream wrote.
void TestSdlSoundBackend::popAfterAHintGoesIntoTheOpenStream()
{
    DiskAudio audio;
    audio.backend->prepareInBackground();
    QVERIFY(QTest::qWaitFor(
        [&] {
            audio.backend->prepare();
            return audio.backend->isOpen();
        },
        5000));
    // The byte count of a quarter second of output.
    const qint64 ahead = DeviceFormat::BytesPerSecond / 4;
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(audio.path()).size() >= ahead; }, 5000));
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    const QList<qint16> samples = audio.record(0.8);
    const double silence = silenceBefore(samples);
    // The pop follows at least the quarter second of silence already in the file.
    QVERIFY2(silence >= 0.25, qPrintable(QString::number(silence)));
    const double span = audibleSpan(samples);
    QVERIFY2(span > 0.02 && span < 0.25, qPrintable(QString::number(span)));
}

// A device that failed is tried again by the next sound once the retry interval has passed,
// never by a hint, whose opening could stall the pointer's moves.
void TestSdlSoundBackend::hintLeavesAFailedDeviceToTheSounds()
{
    constexpr auto closeDelay = 300ms;
    DiskAudio audio(closeDelay);
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    QVERIFY(!audio.backend->isOpen());
    qputenv("SDL_AUDIODRIVER", "disk");
    // Waits out the retry interval with 100 ms to spare, so only the kind of call decides whether
    // the device reopens.
    QTest::qWait(int(SdlSoundBackend::RetryInterval.count()) + 100);
    audio.backend->prepare();
    // The hint did not reopen the device, even though the interval has passed and the driver now
    // works.
    QVERIFY(!audio.backend->isOpen());
    QVERIFY(!QFileInfo::exists(audio.path()));
    audio.backend->play(Sound::Pop, 0.0, BubbleSize::Normal);
    // A sound does reopen it.
    QVERIFY(audio.backend->isOpen());
    QVERIFY(audio.waitUntilAudible());
    // Once a sound has opened it again, the device opens for hints as before.
    QVERIFY(QTest::qWaitFor([&] { return !audio.backend->isOpen(); }, 5000));
    // Once a sound has succeeded and the device has closed again, a hint opens it.
    audio.backend->prepare();
    QVERIFY(audio.backend->isOpen());
}

void TestSdlSoundBackend::sheetHintsOpenTheDeviceOnlyWithSoundOn_data()
{
    QTest::addColumn<QString>("hint");
    // One row for each hint kind that sendHint knows.
    for (const char *hint : {"enter", "window activate", "hover move"})
        QTest::newRow(hint) << QString::fromLatin1(hint);
}

// The same backend opens for the sheet's hint with the sound on, and after it has closed again,
// stays closed for it with the sound off.
void TestSdlSoundBackend::sheetHintsOpenTheDeviceOnlyWithSoundOn()
{
    QFETCH(QString, hint);
    constexpr auto closeDelay = 300ms;
    DiskAudio audio(closeDelay);
    audio.backend->prepareInBackground();
    AppContext context;
    context.setSoundPlayer(audio.backend.get());
    context.appState().sound = true;
    MainWindow window(context);
    window.sheetView().buildBubbleImages(window.palette().color(QPalette::Button));
    window.sheetView().sizeGrid(window.toolBar().height());
    // Repeats the hint until the device opens, since the preparation runs in the background.
    QVERIFY(QTest::qWaitFor(
        [&] {
            sendHint(window.sheet(), hint);
            return audio.backend->isOpen();
        },
        5000));
    QVERIFY(audio.deviceWriting());
    QVERIFY(QTest::qWaitFor([&] { return !audio.backend->isOpen(); }, 5000));
    // Hints only open the device; nothing audible was written.
    QCOMPARE(audibleSpan(samplesIn(audio.path())), 0.0);

    // The same backend, now closed, with the sound switched off.
    context.appState().sound = false;
    for (int i = 0; i < 3; ++i)
        sendHint(window.sheet(), hint);
    // Three hints leave the device closed.
    QVERIFY(!audio.backend->isOpen());
    QVERIFY(!audio.deviceWriting());
}

void TestSdlSoundBackend::largerBubblesPopLower_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("large") << 1;
    QTest::newRow("super large") << 2;
    QTest::newRow("ultra super large") << 3;
}

// The same variant at the same level, heard at the default size and at a larger one: the larger
// bubble's pop is lower by the size's pitch ratio.
void TestSdlSoundBackend::largerBubblesPopLower()
{
    QFETCH(int, size);
    const auto popAt = [](BubbleSize bubbleSize) {
        // Both rolls at 0.5 fix the same variant and level for both sizes, so only the bubble size
        // moves the pitch.
        DiskAudio audio(SdlSoundBackend::DefaultCloseDelay, std::make_unique<ScriptedRandom>(QList<double>{0.5, 0.5}));
        audio.backend->play(Sound::Pop, 0.0, bubbleSize);
        return audio.record(0.8);
    };
    const double normalLag = firstUncorrelatedLag(popAt(BubbleSize::Normal));
    const double lag = firstUncorrelatedLag(popAt(BubbleSize(size)));
    // The default pop's lag must exceed one frame.
    QVERIFY2(normalLag > 1, qPrintable(QString::number(normalLag)));
    // A lower pitch is a longer lag, by the inverse of the playback speed.
    const double ratio = normalLag / lag;
    // Two semitones lower per size step: size 1 gives 2^(−1/6) ≈ 0.891 and size 3 gives 2^(−1/2) ≈
    // 0.707, with 4 % allowed.
    const double expected = std::exp2(-2.0 * size / 12);
    QVERIFY2(qAbs(ratio / expected - 1) < 0.04, qPrintable(QStringLiteral("%1, expected %2").arg(ratio).arg(expected)));
}

QTEST_MAIN(TestSdlSoundBackend)
#include "test_SdlSoundBackend.moc"
