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
    // Whether the program holds the audio device, and so its output file, open.
    bool openIn(qint64 pid) const
    {
        const QFileInfoList fds = QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryInfoList(QDir::Files | QDir::System);
        return std::any_of(fds.cbegin(), fds.cend(), [&](const QFileInfo &fd) { return fd.symLinkTarget() == path(); });
    }
    bool heard() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
        return std::any_of(samples, samples + bytes.size() / 2, [](qint16 s) { return qAbs(int(s)) > 200; });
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
};

void TestSound::deviceRestsAndTheNextPopIsHeard()
{
    Tokalo tokalo;
    const Speaker speaker(tokalo);
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    Tokalo::activate(window);
    QVERIFY(!speaker.openIn(app->processId()));
    QVERIFY(!QFileInfo::exists(speaker.path()));

    QVERIFY(speaker.popUntilHeard());
    QVERIFY(speaker.openIn(app->processId()));
    QVERIFY(e2e::waitFor([&] { return !speaker.openIn(app->processId()); }, 20000));

    QFile::remove(speaker.path());
    QVERIFY(speaker.popUntilHeard());
    QVERIFY(speaker.openIn(app->processId()));
}

QTEST_GUILESS_MAIN(TestSound)
#include "test_e2e_sound.moc"
