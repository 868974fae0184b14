#include "AudioSamples.h"
#include "e2e/E2eSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using e2e::Tokalo;

namespace {
// SDL's disk driver stands in for a speaker: what would be heard goes to a file.
class Speaker {
public:
    explicit Speaker(Tokalo &tokalo)
    {
        tokalo.setEnv(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        tokalo.setEnv(QStringLiteral("SDL_DISKAUDIOFILE"), path());
    }
    QString path() const { return m_dir.path() + QStringLiteral("/speaker.raw"); }
    // Half a second of the device's 44.1 kHz 16-bit stereo: longer than a pop at its lowest pitch.
    static constexpr qint64 PopBytes = 44100 * 2 * 2 / 2;
    // Whether the program holds the audio device, and so its output file, open.
    bool openIn(qint64 pid) const
    {
        const QFileInfoList fds =
            QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryInfoList(QDir::Files | QDir::System);
        return std::any_of(fds.cbegin(), fds.cend(), [&](const QFileInfo &fd) { return fd.symLinkTarget() == path(); });
    }
    qsizetype audibleCount() const
    {
        const QList<qint16> all = samplesIn(path());
        return std::count_if(all.cbegin(), all.cend(), [](qint16 s) { return qAbs(int(s)) > 200; });
    }
    bool heard() const { return audibleCount() > 0; }
    // A share of pops is silent by design: a bubble after another until one is heard, and
    // then the whole pop. Its audible share varies with its pitch and level, and with its
    // side, so the wait is for the stream to run on past the pop's length.
    bool clickUntilHeard(const QList<QPoint> &bubbles) const
    {
        for (const QPoint &bubble : bubbles) {
            e2e::click(bubble);
            if (!e2e::waitFor([&] { return heard(); }, 2000))
                continue;
            const qint64 whole = QFileInfo(path()).size() + PopBytes;
            return e2e::waitFor([&] { return QFileInfo(path()).size() >= whole; }, 5000);
        }
        return false;
    }
    // A share of pops is silent by design: Space until one is heard.
    bool popUntilHeard() const
    {
        for (int i = 0; i < 8; ++i) {
            e2e::xdotool({QStringLiteral("key"), QStringLiteral("space")});
            if (e2e::waitFor([&] { return heard(); }, 2000))
                return true;
        }
        return false;
    }

private:
    QTemporaryDir m_dir;
};
}

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void deviceRestsAndTheNextPopIsHeard();
    void popIsHeardOnItsSide_data();
    void popIsHeardOnItsSide();
};

void TestSound::deviceRestsAndTheNextPopIsHeard()
{
    Tokalo tokalo;
    const Speaker speaker(tokalo);
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    Tokalo::activate(window);
    // The focus, and the pointer moving over the sheet, tell the sound that a pop may come: the
    // device opens with nothing to play (once the sounds are prepared; the window may have had
    // the focus from its showing) and closes after its delay. Nothing is heard.
    const QPoint sheet = Tokalo::geometry(window).center();
    int moves = 0;
    QVERIFY(e2e::waitFor(
        [&] {
            e2e::mouse(QString(), sheet + QPoint(++moves % 2, 0));
            return speaker.openIn(app->processId());
        },
        5000));
    QVERIFY(e2e::waitFor([&] { return !speaker.openIn(app->processId()); }, 20000));
    QVERIFY(!speaker.heard());

    QVERIFY(speaker.popUntilHeard());
    QVERIFY(speaker.openIn(app->processId()));
    QVERIFY(e2e::waitFor([&] { return !speaker.openIn(app->processId()); }, 20000));

    QFile::remove(speaker.path());
    QVERIFY(speaker.popUntilHeard());
    QVERIFY(speaker.openIn(app->processId()));

    // One channel is all it plays: no mixer library and none of the codecs one would bring.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app->processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libSDL2-2.0"));
    for (const char *library : {"libSDL2_mixer", "libfluidsynth", "libmodplug"})
        QVERIFY2(!mapped.contains(library), library);
}

void TestSound::popIsHeardOnItsSide_data()
{
    QTest::addColumn<bool>("left");
    QTest::newRow("left edge") << true;
    QTest::newRow("right edge") << false;
}

// Bubbles down the window's left edge (the half cells that start the even rows) or its right.
void TestSound::popIsHeardOnItsSide()
{
    QFETCH(bool, left);
    Tokalo tokalo;
    const Speaker speaker(tokalo);
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);
    const int x = left ? 4 : Tokalo::geometry(window).width() - 4;
    QList<QPoint> bubbles;
    for (int row = left ? 2 : 1; row <= 16; row += 2)
        bubbles.append(origin + QPoint(x, 38 + 20 * (row - 1) + 10));
    QVERIFY(speaker.clickUntilHeard(bubbles));
    const double ratio = leftOverRight(samplesIn(speaker.path()));
    QVERIFY2(left ? ratio > 2.0 : ratio < 0.5, qPrintable(QString::number(ratio)));
}

QTEST_GUILESS_MAIN(TestSound)
#include "test_e2e_sound.moc"
