/*
 * Checks how SoundTheme looks up a named sound across data folders, following theme inheritance
 * and falling back to the freedesktop theme. ThemeFolders builds a throwaway tree of index.theme
 * files and placeholder sounds under a temporary root. Each test creates that tree fresh and drops
 * it at its end. find_data lists the lookup rules as rows, and find passes the folders explicitly.
 * The last test points the XDG variables at the same folders and uses the constructor that takes
 * only a theme name.
 */
#include "sound/SoundTheme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Two data folders: "home" is searched before "system".
class ThemeFolders {
public:
    // The tree: child (in home) inherits parent, and parent (in system) inherits child back.
    // freedesktop is the last resort. parent has a 5.1 directory whose profile is not stereo, and
    // one theme folder has sounds but no index.
    ThemeFolders()
    {
        index("home", "child", "[Sound Theme]\nName=Child\nInherits=parent\nDirectories=stereo\n");
        sound("home", "child/stereo/own-sound.oga");
        sound("home", "child/stereo/dialog.oga");
        // A sound of the same name exists in both home and system, so the earlier data folder must
        // win.
        sound("home", "parent/stereo/shadowed.wav");
        // The parent inherits its child back: the search must still end.
        index("system", "parent",
              "[Sound Theme]\nInherits=child\nDirectories=stereo,5.1\n\n[stereo]\nOutputProfile=stereo\n\n"
              "[5.1]\nOutputProfile=5.1\n");
        sound("system", "parent/stereo/inherited.wav");
        sound("system", "parent/stereo/shadowed.wav");
        sound("system", "parent/5.1/surround-only.wav");
        index("system", "freedesktop", "[Sound Theme]\nDirectories=stereo\n");
        sound("system", "freedesktop/stereo/bell.ogg");
        sound("system", "freedesktop/stereo/dialog-warning.oga");
        // A theme folder without an index holds no sounds.
        sound("system", "unindexed/stereo/unindexed-sound.wav");
    }
    QStringList dataDirs() const { return {path("home"), path("system")}; }
    // relative is joined under the temporary root with a slash. Callers pass paths such as
    // "home/sounds/...".
    QString path(const QString &relative) const { return m_root.path() + QLatin1Char('/') + relative; }

private:
    void write(const QString &relative, const QByteArray &content)
    {
        // Creates any missing parent folders first, so each call can place a file at any depth.
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void index(const QString &dataDir, const QString &theme, const QByteArray &content)
    {
        write(dataDir + QStringLiteral("/sounds/") + theme + QStringLiteral("/index.theme"), content);
    }
    void sound(const QString &dataDir, const QString &file)
    {
        // The tests here only compare paths, so the file does not need to hold a real sound.
        write(dataDir + QStringLiteral("/sounds/") + file, "RIFF");
    }
    // Owned by the fixture: the whole tree is removed when a ThemeFolders goes out of scope.
    QTemporaryDir m_root;
};
}

class TestSoundTheme : public QObject {
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void standardDataDirsFollowTheEnvironment();
};

void TestSoundTheme::find_data()
{
    // clang-format off
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("expected");
    const QString child = QStringLiteral("child");
    QTest::newRow("the theme's own sound") << child << "own-sound" << "home/sounds/child/stereo/own-sound.oga";
    QTest::newRow("inherited from the parent") << child << "inherited" << "system/sounds/parent/stereo/inherited.wav";
    QTest::newRow("earlier data folder first") << child << "shadowed" << "home/sounds/parent/stereo/shadowed.wav";
    QTest::newRow("freedesktop as the last theme") << child << "bell" << "system/sounds/freedesktop/stereo/bell.ogg";
    // own-sound-extra is not found, so the last dash-part is cut and own-sound is tried instead.
    QTest::newRow("last dash-part dropped") << child << "own-sound-extra" << "home/sounds/child/stereo/own-sound.oga";
    QTest::newRow("dash-parts dropped one by one") << child << "inherited-a-b" << "system/sounds/parent/stereo/inherited.wav";
    // dialog-warning is found in freedesktop even though the child has the shorter dialog. Every
    // theme is searched for the full name before any name is shortened.
    QTest::newRow("full name in any theme before a shorter one")
        << child << "dialog-warning" << "system/sounds/freedesktop/stereo/dialog-warning.oga";
    // dialog-question exists nowhere, so the shortened name dialog, found in the child, is taken.
    QTest::newRow("shorter name when no theme has the full one") << child << "dialog-question" << "home/sounds/child/stereo/dialog.oga";
    // parent's 5.1 directory has OutputProfile 5.1, so its files are not searched.
    QTest::newRow("other output profile skipped") << child << "surround-only" << "";
    QTest::newRow("missing everywhere") << child << "no-such-sound" << "";
    // unindexed-sound is on disk, but without an index.theme its folder is not treated as a theme.
    QTest::newRow("theme without an index") << "unindexed" << "unindexed-sound" << "";
    QTest::newRow("unknown theme falls back to freedesktop") << "nowhere" << "bell" << "system/sounds/freedesktop/stereo/bell.ogg";
    // clang-format on
}

void TestSoundTheme::find()
{
    QFETCH(QString, theme);
    QFETCH(QString, sound);
    QFETCH(QString, expected);
    const ThemeFolders folders;
    const QString found = SoundTheme(theme, folders.dataDirs()).find(sound);
    // An empty expected value means no file is found. Otherwise the relative path is resolved
    // under the same root the folders were written to.
    QCOMPARE(found, expected.isEmpty() ? QString() : folders.path(expected));
}

void TestSoundTheme::standardDataDirsFollowTheEnvironment()
{
    const ThemeFolders folders;
    // The constructor that takes no folders must read these variables, so home is searched before
    // system, as in the explicit case.
    qputenv("XDG_DATA_HOME", folders.path(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", folders.path(QStringLiteral("system")).toLocal8Bit());
    QCOMPARE(SoundTheme(QStringLiteral("child")).find(QStringLiteral("inherited")),
             folders.path(QStringLiteral("system/sounds/parent/stereo/inherited.wav")));
}

QTEST_MAIN(TestSoundTheme)
#include "test_SoundTheme.moc"
