/*
 * Tests for SettingsStore: where it keeps its INI file, how it loads an AppState and a
 * BubbleGrid's rows from it, and how it saves them. Each test builds a file state inside a
 * TempConfig, by writing through QSettings, by copying raw bytes, or by planting links, device
 * nodes and size limits. It then drives the store's loadSettings, loadRows and save, and checks
 * the parsed values, the returned Outcome, the raw bytes on disk and the files left beside the INI
 * file. Saves are always passed the same Section, and most loads get the screen size ScreenW by
 * ScreenH, so a missing window size reads as that size.
 */
#include "TestSupport.h"
#include "core/BubbleGrid.h"
#include "core/SettingsCodec.h"
#include "core/SettingsStore.h"
#include "core/SettingsTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Application name given to SettingsStore; filePath(App) names the INI file every test reads and
// writes.
const QString App = QStringLiteral("Vantrel");
// Shorthands for the two save outcomes most tests expect; NotWanted is spelled in full where it is
// used.
constexpr auto Saved = SettingsStore::Outcome::Saved;
constexpr auto Failed = SettingsStore::Outcome::Failed;
// The store's INI section; keys are written by hand as "Tokalo Tokalo/Key", and rows as "Tokalo
// Tokalo/Tokalo Array/TokaloNNNN".
const QString Section = QStringLiteral("Tokalo Tokalo");
// Screen size passed to loadSettings; a state with no stored placement must come back at 0,0 with
// exactly this width and height.
constexpr qint32 ScreenW = 15360;
constexpr qint32 ScreenH = 11520;

// A grid the tests treat as four rows of five bubbles: saved rows are five-character strings such
// as "10000", and a save writes keys up to Tokalo0004.
BubbleGrid fiveByFour()
{
    BubbleGrid grid;
    grid.sizeGrid(150, 38 + 80, 38, 32, 20);
    return grid;
}

// The largest file this process may write, as a full disk would stop it: writes beyond it
// fail with EFBIG instead of ending the process. The limit goes when the object does.
class FileSizeLimit {
public:
    // Lowers only the soft limit and keeps the hard one, so the destructor can raise it back
    // without privileges.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Without this, exceeding RLIMIT_FSIZE would send SIGXFSZ and end the whole test run
        // instead of failing the write.
        std::signal(SIGXFSZ, SIG_IGN);
        // Saved first so the destructor restores exactly what was in force before.
        getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limited{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Ends the limit when the object leaves scope, so a save made after the block writes normally
    // again.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    // Copying is deleted so the old limit is restored by one object only.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    // The limits in force before the constructor ran.
    rlimit m_old{};
};

// Writes one raw value through QSettings, bypassing the store; a key such as "Sect/Key" lands as
// Key in section Sect. QSettings writes the change out when s is destroyed at the end of this
// function.
void writeRaw(const QString &key, const QString &value)
{
    QSettings s(SettingsStore::filePath(App), QSettings::IniFormat);
    s.setValue(key, value);
}

// Reads a whole file, or gives an empty array when it cannot be opened, so callers can check
// isEmpty to catch a missing data file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that opens but is empty also gives an empty array, so the two cases look alike to
    // callers.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes exact bytes, without QSettings reformatting them, so tests can plant files in layouts the
// store itself would not produce.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write would leave a truncated file behind, so the byte count is checked as well as
    // the open.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Lists a folder's entries by name so tests can assert that a save left nothing extra beside the
// file.
QStringList filesIn(const QString &folder)
{
    // Hidden and system entries are included so a leftover dot-file, FIFO or socket still counts;
    // "." and ".." are left out.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// What the settings path can be made to name that is not a regular file.
enum class Node { NullDevice, Fifo, Socket, Folder };

// A character device like /dev/null made in the test's own folder when the test may make one,
// so that a fault can only ever harm a copy; otherwise the real one, which a user cannot replace.
QString makeNode(Node node, const QString &folder, int &socketFd)
{
    // Every node is made under the name "node" in the given folder, so the folder holds one entry
    // when the node was made there.
    const QString path = folder + QStringLiteral("/node");
    const QByteArray name = QFile::encodeName(path);
    // Only the Socket case sets socketFd; the caller must close it when the test ends.
    switch (node) {
    case Node::NullDevice:
        // The mode asks for a world-readable and writable character device; if mknod refuses, the
        // system's /dev/null is used instead.
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            return path;
        // The fallback is outside the test's folder, so the caller expects zero entries in that
        // folder for this case.
        return QStringLiteral("/dev/null");
    case Node::Fifo:
        ::mkfifo(name.constData(), 0600);
        // The FIFO is returned even if mkfifo fails; the caller's typeOf check then sees no node
        // and fails the test.
        return path;
    case Node::Folder:
        // A directory where the settings file's link will point, so the target exists but is not a
        // file.
        QDir().mkpath(path);
        return path;
    case Node::Socket: {
        // Binding a Unix stream socket to the path leaves a socket node in the file system; the
        // descriptor is kept open while the test runs.
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path has a fixed size; qstrncpy stops at it and always ends the copy with a
        // terminator.
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        ::bind(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        return path;
    }
    }
    // Reached only for a value outside the enum; the empty path makes typeOf return 0, which the
    // caller's check rejects.
    return {};
}

// Gives the file-type bits of whatever the path finally names, or 0 when stat fails.
mode_t typeOf(const QString &path)
{
    struct stat info {};
    // stat follows links, so for the settings link this reports the target's type, not S_IFLNK.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// Every option as "key=text", to compare whole states.
QString describe(const AppState &state)
{
    // Builds the string in SettingsTable's own order, so two states compare equal only if every
    // option's text matches.
    QStringList options;
    for (const SettingsTable::Setting &setting : SettingsTable::all())
        options << setting.keyName() + QLatin1Char('=') + setting.text(state);
    return options.join(QLatin1Char(' '));
}
}

// QTest runs each private slot as a test in declaration order; a slot ending in _data fills the
// rows its partner is run once for.
class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void fileLivesInTheUsersConfigFolder();
    void firstStartGivesTheDefaults();
    void aStoredLanguageWinsOverTheDesktops_data();
    void aStoredLanguageWinsOverTheDesktops();
    void everythingRoundTrips();
    void aFileSavedByTheEarlierStoreIsSavedAgainByteForByte();
    void unknownChoicesAreSavedBackByteForByte_data();
    void unknownChoicesAreSavedBackByteForByte();
    void saveDeletesTheSectionFirst();
    void rowsInASectionOfTheirOwn_data();
    void rowsInASectionOfTheirOwn();
    void unreadablePlacementIsNotWritten();
    void loadRowsStopsAtTheFirstMissingRow();
    void savedRowsBeyondTheSheetAreIgnored();
    void badValuesReadAsDefaults_data();
    void badValuesReadAsDefaults();
    void outOfRangeOptionsAreKept();
    void unwritableFolderFailsQuietly();
    void corruptFileIsReplacedWhole();
    void aWriteThatFailsPartWayKeepsTheOldFile_data();
    void aLinkedFileIsWrittenThroughItsLink();
    void aLinkThatLoopsIsLeftAlone();
    void aWriteThatFailsPartWayKeepsTheOldFile();
    void onlyARegularFileIsReadOrReplaced_data();
    void onlyARegularFileIsReadOrReplaced();
    void theCopyIsMadeBesideTheFileNotInTheTemporaryFolder();
    void aCopyLeftByAKilledSaveGoesAtTheNextSave();
    void otherSectionsKeepTheirBytes_data();
    void otherSectionsKeepTheirBytes();
    void anotherCopysPopsAreAddedNotErased_data();
    void anotherCopysPopsAreAddedNotErased();
};

void TestSettingsStore::fileLivesInTheUsersConfigFolder()
{
    TempConfig config;
    // TempConfig fixes the config folder, and the file is the application name with an .ini suffix
    // directly inside it.
    QCOMPARE(SettingsStore::filePath(App), config.configPath() + QStringLiteral("/Vantrel.ini"));
}

void TestSettingsStore::firstStartGivesTheDefaults()
{
    TempConfig config;
    AppState s;
    // Preset to a nonzero count so the test shows loading with no file resets it to 0 rather than
    // leaving it untouched.
    s.tokaloCount = 77;
    SettingsStore(App, Section).loadSettings(s, {ScreenW, ScreenH});
    QCOMPARE(s.left, 0);
    QCOMPARE(s.top, 0);
    QCOMPARE(s.width, ScreenW);
    QCOMPARE(s.height, ScreenH);
    QCOMPARE(s.windowState, SavedWindowState::Normal);
    QVERIFY(s.sound);
    QVERIFY(!s.alwaysOnTop);
    QVERIFY(!s.maxOnStart);
    QVERIFY(s.tipHelp);
    QCOMPARE(s.color, BubbleColor::White);
    QCOMPARE(s.size, BubbleSize::Normal);
    QCOMPARE(s.finger, FingerPointer::Standard);
    QCOMPARE(s.language, Language::Japanese);
    QVERIFY(s.tokaloAdvice);
    QCOMPARE(s.tokaloCount, qint64(0));
    // Loading must not create the file; only a save writes.
    QVERIFY(!QFile::exists(SettingsStore::filePath(App)));
    // A new state holds the same defaults, but for the size that waits for the screen.
    AppState fresh;
    // A fresh AppState has a zero size until loadSettings fills it from the screen, so the size is
    // set here before the whole states are compared.
    QCOMPARE(fresh.width, 0);
    QCOMPARE(fresh.height, 0);
    fresh.width = ScreenW;
    fresh.height = ScreenH;
    QCOMPARE(describe(fresh), describe(s));
}

void TestSettingsStore::aStoredLanguageWinsOverTheDesktops_data()
{
    // stored is the raw Language text, or a null QString for no key; desktop is the language
    // offered with the screen size.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Language>("desktop");
    QTest::addColumn<Language>("expected");
    QTest::newRow("none, English desktop") << QString() << Language::English << Language::English;
    QTest::newRow("none, Japanese desktop") << QString() << Language::Japanese << Language::Japanese;
    // "False" stands for Japanese and "True" for English; text that is neither, like "Maybe",
    // leaves the desktop's language in place.
    QTest::newRow("Japanese on an English desktop") << "False" << Language::English << Language::Japanese;
    QTest::newRow("English on a Japanese desktop") << "True" << Language::Japanese << Language::English;
    QTest::newRow("unreadable, English desktop") << "Maybe" << Language::English << Language::English;
}

void TestSettingsStore::aStoredLanguageWinsOverTheDesktops()
{
    QFETCH(QString, stored);
    QFETCH(Language, desktop);
    QFETCH(Language, expected);
    TempConfig config;
    // A null string writes nothing, so the first two rows test the desktop fallback with no key
    // present.
    if (!stored.isNull())
        writeRaw(Section + QStringLiteral("/Language"), stored);
    AppState loaded;
    SettingsStore(App, Section).loadSettings(loaded, {ScreenW, ScreenH, desktop});
    QCOMPARE(loaded.language, expected);
}

void TestSettingsStore::everythingRoundTrips()
{
    TempConfig config;
    AppState saved;
    saved.sound = false;
    saved.alwaysOnTop = true;
    saved.maxOnStart = true;
    saved.tipHelp = false;
    saved.color = BubbleColor::Pink;
    saved.size = BubbleSize::UltraSuperLarge;
    saved.finger = FingerPointer::Thumb;
    saved.language = Language::English;
    saved.tokaloAdvice = false;
    saved.tokaloCount = 12345;
    // Popping {0,0}, {4,1} and {2,3} sets column 0 of row 0, column 4 of row 1 and column 2 of row
    // 3, giving rows "10000", "00001", "00000", "00100".
    BubbleGrid grid = fiveByFour();
    grid.pop({0, 0});
    grid.pop({4, 1});
    grid.pop({2, 3});
    const SettingsStore store(App, Section);
    // The placement is larger than ScreenW by ScreenH, and the load must still return it
    // unchanged.
    QCOMPARE(store.save(saved, SettingsStore::Placement{150, 300, 30000, 20000}, SavedWindowState::Maximized, grid),
             Saved);

    AppState loaded;
    store.loadSettings(loaded, {ScreenW, ScreenH});
    QCOMPARE(loaded.left, 150);
    QCOMPARE(loaded.top, 300);
    QCOMPARE(loaded.width, 30000);
    QCOMPARE(loaded.height, 20000);
    QCOMPARE(loaded.windowState, SavedWindowState::Maximized);
    QCOMPARE(loaded.sound, false);
    QCOMPARE(loaded.alwaysOnTop, true);
    QCOMPARE(loaded.maxOnStart, true);
    QCOMPARE(loaded.tipHelp, false);
    QCOMPARE(loaded.color, BubbleColor::Pink);
    QCOMPARE(loaded.size, BubbleSize::UltraSuperLarge);
    QCOMPARE(loaded.finger, FingerPointer::Thumb);
    QCOMPARE(loaded.language, Language::English);
    QCOMPARE(loaded.tokaloAdvice, false);
    QCOMPARE(loaded.tokaloCount, qint64(12345));

    BubbleGrid restored = fiveByFour();
    store.loadRows(restored);
    // Rows are compared one by one against the grid that was saved, through a second grid of the
    // same size.
    for (int row = 0; row < grid.rowCount(); ++row)
        QCOMPARE(restored.row(row), grid.row(row));

    QSettings raw(SettingsStore::filePath(App), QSettings::IniFormat);
    // Booleans are stored as the words "False" and "True", and the count as plain decimal digits.
    QCOMPARE(raw.value(QStringLiteral("Tokalo Tokalo/Sound")).toString(), QStringLiteral("False"));
    QCOMPARE(raw.value(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QStringLiteral("12345"));
    const QStringList stored{QStringLiteral("10000"), QStringLiteral("00001"), QStringLiteral("00000"),
                             QStringLiteral("00100")};
    for (int row = 0; row < stored.size(); ++row) {
        // Row keys are numbered from 1 in four digits, so grid row 0 is Tokalo0001 and row 3 is
        // Tokalo0004.
        const QString key = QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo000%1").arg(row + 1);
        QCOMPARE(raw.value(key).toString(), stored.at(row));
    }
}

// The file was written by the store as it stood before its keys were declared in one table,
// beside another program's section, with every option away from its default.
void TestSettingsStore::aFileSavedByTheEarlierStoreIsSavedAgainByteForByte()
{
    TempConfig config;
    // The data file lives in the source tree; an empty result means it was not found, which the
    // next check reports.
    const QByteArray earlier = bytesOf(QStringLiteral(QT_TESTCASE_SOURCEDIR "/core/data/saved-settings.ini"));
    QVERIFY(!earlier.isEmpty());
    QFile file(SettingsStore::filePath(App));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(earlier), qint64(earlier.size()));
    file.close();

    const SettingsStore store(App, Section);
    AppState loaded;
    store.loadSettings(loaded, {ScreenW, ScreenH});
    // The stored left edge is negative, so a placement off the left of the screen is kept as read.
    QCOMPARE(loaded.left, -120);
    QCOMPARE(loaded.windowState, SavedWindowState::Maximized);
    QCOMPARE(loaded.finger, FingerPointer::Thumb);
    QCOMPARE(loaded.tipHelp, false);
    // A count beyond 32 bits must load whole, so the count is held as 64 bits.
    QCOMPARE(loaded.tokaloCount, qint64(12'345'678'901'234));
    BubbleGrid grid = fiveByFour();
    store.loadRows(grid);
    QCOMPARE(SettingsCodec::fromRow(grid.row(3)), QStringLiteral("00110"));

    // Saving exactly what was loaded must reproduce the file, so key order, spelling and the other
    // program's section all round-trip.
    QCOMPARE(store.save(loaded, SettingsStore::Placement{loaded.left, loaded.top, loaded.width, loaded.height},
                        loaded.windowState, grid),
             Saved);
    QCOMPARE(bytesOf(SettingsStore::filePath(App)), earlier);
}

void TestSettingsStore::unknownChoicesAreSavedBackByteForByte_data()
{
    // key names an option line in the data file; value is a number outside that option's known
    // choices, including both 32-bit extremes.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("colour 7") << QByteArray("Color") << QByteArray("7");
    QTest::newRow("colour -2147483648") << QByteArray("Color") << QByteArray("-2147483648");
    QTest::newRow("size -1") << QByteArray("Size") << QByteArray("-1");
    QTest::newRow("size 2147483647") << QByteArray("Size") << QByteArray("2147483647");
    QTest::newRow("finger 9") << QByteArray("Finger") << QByteArray("9");
    QTest::newRow("window state 5") << QByteArray("WindowState") << QByteArray("5");
    QTest::newRow("window state -1") << QByteArray("WindowState") << QByteArray("-1");
}

// The earlier store kept a number it did not know and wrote it back: the file a run leaves
// without a change is the file it found.
void TestSettingsStore::unknownChoicesAreSavedBackByteForByte()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    TempConfig config;
    QByteArray found = bytesOf(QStringLiteral(QT_TESTCASE_SOURCEDIR "/core/data/saved-settings.ini"));
    // The leading and trailing newlines anchor the match to a whole line starting with the key, so
    // a key that ends another key's name cannot match.
    const QRegularExpression line(QStringLiteral("\\n%1=[^\\n]*\\n").arg(QString::fromLatin1(key)));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(found));
    QVERIFY(match.hasMatch());
    // Only the matched line changes; the rest of the file stays as written, so the expected result
    // is this edited file byte for byte.
    found.replace(match.capturedStart(), match.capturedLength(), "\n" + key + '=' + value + '\n');
    writeBytes(SettingsStore::filePath(App), found);

    const SettingsStore store(App, Section);
    AppState loaded;
    store.loadSettings(loaded, {ScreenW, ScreenH});
    BubbleGrid grid = fiveByFour();
    store.loadRows(grid);
    QCOMPARE(store.save(loaded, SettingsStore::Placement{loaded.left, loaded.top, loaded.width, loaded.height},
                        loaded.windowState, grid),
             Saved);
    QCOMPARE(bytesOf(SettingsStore::filePath(App)), found);
}

void TestSettingsStore::saveDeletesTheSectionFirst()
{
    TempConfig config;
    // A stale option, a row past the grid's four, and a key in a section the store does not own.
    writeRaw(QStringLiteral("Tokalo Tokalo/Stale"), QStringLiteral("x"));
    writeRaw(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0099"), QStringLiteral("111"));
    writeRaw(QStringLiteral("Another Program/Keep"), QStringLiteral("yes"));
    // No placement and a default state, so only the four grid rows and the options are written
    // back.
    QCOMPARE(SettingsStore(App, Section).save(AppState{}, std::nullopt, SavedWindowState::Normal, fiveByFour()), Saved);
    QSettings raw(SettingsStore::filePath(App), QSettings::IniFormat);
    QVERIFY(!raw.contains(QStringLiteral("Tokalo Tokalo/Stale")));
    // Row 99 is gone while row 4 is present: the section is cleared and then refilled from the
    // grid's four rows.
    QVERIFY(!raw.contains(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0099")));
    QVERIFY(raw.contains(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0004")));
    // Keys outside the store's section survive the save unchanged.
    QCOMPARE(raw.value(QStringLiteral("Another Program/Keep")).toString(), QStringLiteral("yes"));
}

// Another writer (or a hand edit) may give the rows a section of their own, which QSettings
// reads as the same keys: the options, the rows and the save must all see them alike.
void TestSettingsStore::rowsInASectionOfTheirOwn_data()
{
    QTest::addColumn<QByteArray>("file");
    // Both the %2F-escaped and the literal slash in the section name are parsed by QSettings as a
    // subsection of Tokalo Tokalo; Tokalo9999 lies past the grid's rows.
    QTest::newRow("rows after the options") << QByteArray("[Tokalo%20Tokalo]\nWindowState=2\nColor=1\n\n"
                                                          "[Tokalo%20Tokalo%2FTokalo%20Array]\n"
                                                          "Tokalo0001=11111\nTokalo9999=111\n");
    QTest::newRow("rows before the options") << QByteArray("[Tokalo%20Tokalo%2FTokalo%20Array]\n"
                                                           "Tokalo0001=11111\nTokalo9999=111\n\n"
                                                           "[Tokalo%20Tokalo]\nWindowState=2\nColor=1\n");
    QTest::newRow("rows with a slash") << QByteArray("[Tokalo%20Tokalo]\nWindowState=2\nColor=1\n\n"
                                                     "[Tokalo%20Tokalo/Tokalo%20Array]\n"
                                                     "Tokalo0001=11111\nTokalo9999=111\n");
}

void TestSettingsStore::rowsInASectionOfTheirOwn()
{
    QFETCH(QByteArray, file);
    TempConfig config;
    writeBytes(SettingsStore::filePath(App), file);
    const SettingsStore store(App, Section);
    AppState state;
    store.loadSettings(state, {ScreenW, ScreenH});
    // WindowState 2 reads as Maximized and Color 1 as Blue, whichever order the sections come in.
    QCOMPARE(state.windowState, SavedWindowState::Maximized);
    QCOMPARE(state.color, BubbleColor::Blue);
    BubbleGrid grid = fiveByFour();
    store.loadRows(grid);
    QCOMPARE(SettingsCodec::fromRow(grid.row(0)), QStringLiteral("11111"));

    // The grid is saved as loaded, so row 0 must still be "11111" after the rewrite.
    QCOMPARE(store.save(state, std::nullopt, state.windowState, grid), Saved);
    const QByteArray saved = bytesOf(SettingsStore::filePath(App));
    // Row 9999 is dropped and the rows' separate section header is gone; the rows return under the
    // store's own section.
    QVERIFY2(!saved.contains("Tokalo9999"), saved.constData());
    QVERIFY2(!saved.contains("Tokalo%20Array]"), saved.constData());
    QSettings raw(SettingsStore::filePath(App), QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0001")).toString(), QStringLiteral("11111"));
    QCOMPARE(raw.value(QStringLiteral("Tokalo Tokalo/WindowState")).toString(), QStringLiteral("2"));
}

void TestSettingsStore::unreadablePlacementIsNotWritten()
{
    TempConfig config;
    const SettingsStore store(App, Section);
    // The first save writes a placement, so the second must actively remove it rather than simply
    // skip it.
    QCOMPARE(store.save(AppState{}, SettingsStore::Placement{1, 2, 3, 4}, SavedWindowState::Normal, fiveByFour()),
             Saved);
    // With no placement the four position keys disappear, while the Minimized state is still
    // written, as "1".
    QCOMPARE(store.save(AppState{}, std::nullopt, SavedWindowState::Minimized, fiveByFour()), Saved);
    QSettings raw(SettingsStore::filePath(App), QSettings::IniFormat);
    for (const char *key : {"Top", "Left", "Height", "Width"})
        QVERIFY2(!raw.contains(QStringLiteral("Tokalo Tokalo/") + QLatin1String(key)), key);
    QCOMPARE(raw.value(QStringLiteral("Tokalo Tokalo/WindowState")).toString(), QStringLiteral("1"));
    AppState loaded;
    store.loadSettings(loaded, {ScreenW, ScreenH});
    // With no stored size the load falls back to the screen's size at 0,0.
    QCOMPARE(loaded.width, ScreenW);
    QCOMPARE(loaded.left, 0);
}

void TestSettingsStore::loadRowsStopsAtTheFirstMissingRow()
{
    TempConfig config;
    // Row 1 is full, row 2 is shorter than the grid's width, row 3 is missing and row 4 exists
    // beyond the gap.
    writeRaw(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0001"), QStringLiteral("11111"));
    writeRaw(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0002"), QStringLiteral("1"));
    writeRaw(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo0004"), QStringLiteral("11111"));
    BubbleGrid grid = fiveByFour();
    SettingsStore(App, Section).loadRows(grid);
    QCOMPARE(SettingsCodec::fromRow(grid.row(0)), QStringLiteral("11111"));
    // The short "1" is padded with zeros to the row's five columns.
    QCOMPARE(SettingsCodec::fromRow(grid.row(1)), QStringLiteral("10000"));
    QCOMPARE(SettingsCodec::fromRow(grid.row(2)), QStringLiteral("00000"));
    // Row 4 stays empty although it was stored, because loading ended at missing row 3.
    QCOMPARE(SettingsCodec::fromRow(grid.row(3)), QStringLiteral("00000"));
}

void TestSettingsStore::savedRowsBeyondTheSheetAreIgnored()
{
    TempConfig config;
    // Nine rows of six set bubbles against a grid of four rows of five.
    for (int i = 1; i <= 9; ++i)
        writeRaw(QStringLiteral("Tokalo Tokalo/Tokalo Array/Tokalo000%1").arg(i), QStringLiteral("111111"));
    BubbleGrid grid = fiveByFour();
    SettingsStore(App, Section).loadRows(grid);
    // Loading never grows the grid: rows past 4 are ignored, and the sixth character of each row
    // is cut off.
    QCOMPARE(grid.rowCount(), 4);
    QCOMPARE(SettingsCodec::fromRow(grid.row(3)), QStringLiteral("11111"));
}

void TestSettingsStore::badValuesReadAsDefaults_data()
{
    // clang-format off
    QTest::addColumn<QString>("key");
    // Each row writes one malformed value; the load must then equal a load with no file at all.
    QTest::addColumn<QString>("value");
    QTest::newRow("letters in WindowState") << "WindowState" << "max";
    QTest::newRow("Top a fraction") << "Top" << "1.5";
    QTest::newRow("empty Left") << "Left" << "";
    QTest::newRow("Height with a unit") << "Height" << "900px";
    // The value exceeds 32 bits, so a 32-bit size field cannot hold it and it reads as the
    // default.
    QTest::newRow("Width beyond 32 bits") << "Width" << "99999999999";
    QTest::newRow("Sound not a boolean") << "Sound" << "loud";
    QTest::newRow("AllwaysTop empty") << "AllwaysTop" << "";
    QTest::newRow("MaxOnStart yes") << "MaxOnStart" << "yes";
    QTest::newRow("Color a name") << "Color" << "pink";
    QTest::newRow("Size beyond 32 bits") << "Size" << "-4294967296";
    QTest::newRow("Finger letters") << "Finger" << "thumb";
    QTest::newRow("TipHelp on") << "TipHelp" << "on";
    QTest::newRow("Language a name") << "Language" << "English";
    QTest::newRow("TokaloAdvice letters") << "TokaloAdvice" << "Tru";
    // A negative count is refused as a whole, not clamped, and reads as the default of 0.
    QTest::newRow("TokaloCount negative") << "TokaloCount" << "-12";
    QTest::newRow("TokaloCount letters") << "TokaloCount" << "many";
    // clang-format on
}

void TestSettingsStore::badValuesReadAsDefaults()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    TempConfig config;
    const SettingsStore store(App, Section);
    AppState defaults;
    // The defaults come from a load with no file, so the screen-size fallback is part of what is
    // compared.
    store.loadSettings(defaults, {ScreenW, ScreenH});
    writeRaw(QStringLiteral("Tokalo Tokalo/") + key, value);
    AppState loaded;
    store.loadSettings(loaded, {ScreenW, ScreenH});
    // describe covers every option, so a bad value spilling into any other setting would also fail
    // here.
    QCOMPARE(describe(loaded), describe(defaults));
}

void TestSettingsStore::outOfRangeOptionsAreKept()
{
    TempConfig config;
    // Enum numbers outside their known choices are stored raw, with no checks against the enum's
    // members.
    writeRaw(QStringLiteral("Tokalo Tokalo/Color"), QStringLiteral("7"));
    writeRaw(QStringLiteral("Tokalo Tokalo/Size"), QStringLiteral("-1"));
    writeRaw(QStringLiteral("Tokalo Tokalo/Finger"), QStringLiteral("9"));
    writeRaw(QStringLiteral("Tokalo Tokalo/TokaloCount"), QStringLiteral("100000000000000"));
    AppState loaded;
    SettingsStore(App, Section).loadSettings(loaded, {ScreenW, ScreenH});
    // Unknown enum values load as their raw numbers, which is what lets the earlier test save them
    // back unchanged.
    QCOMPARE(qToUnderlying(loaded.color), 7);
    QCOMPARE(qToUnderlying(loaded.size), -1);
    QCOMPARE(qToUnderlying(loaded.finger), 9);
    // A count above the ceiling is clamped: 100 000 000 000 000 loads as 99 999 999 999 999.
    QCOMPARE(loaded.tokaloCount, qint64(99'999'999'999'999));
}

void TestSettingsStore::unwritableFolderFailsQuietly()
{
    TempConfig config;
    // A regular file where the config folder should be: nothing can be created below it.
    QFile blocker(config.configPath() + QStringLiteral("/blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The config path is redirected below a regular file through XDG_CONFIG_HOME, so the folder
    // can never be created.
    qputenv("XDG_CONFIG_HOME", (config.configPath() + QStringLiteral("/blocker/config")).toUtf8());
    const SettingsStore store(App, Section);
    // The save reports Failed instead of throwing or aborting, and a later load still gives the
    // defaults.
    QCOMPARE(store.save(AppState{}, std::nullopt, SavedWindowState::Normal, fiveByFour()), Failed);
    AppState loaded;
    store.loadSettings(loaded, {ScreenW, ScreenH});
    QCOMPARE(loaded.finger, FingerPointer::Standard);
}

void TestSettingsStore::corruptFileIsReplacedWhole()
{
    TempConfig config;
    QFile file(SettingsStore::filePath(App));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray junk;
    // Four kilobytes from a fixed formula, so every run writes the same junk.
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 7919 + 13) % 256));
    file.write(junk);
    file.close();
    const SettingsStore store(App, Section);
    AppState loaded;
    store.loadSettings(loaded, {ScreenW, ScreenH});
    // Unparseable content loads as defaults, like no file at all.
    QCOMPARE(loaded.finger, FingerPointer::Standard);
    loaded.tokaloCount = 5;
    // The save replaces the junk entirely; the next load reads back the new count.
    QCOMPARE(store.save(loaded, std::nullopt, SavedWindowState::Normal, fiveByFour()), Saved);
    AppState again;
    store.loadSettings(again, {ScreenW, ScreenH});
    QCOMPARE(again.tokaloCount, qint64(5));
}

void TestSettingsStore::aWriteThatFailsPartWayKeepsTheOldFile_data()
{
    // Bytes allowed beyond the old file's size before writes start failing with EFBIG.
    QTest::addColumn<int>("spareBytes");
    // Room for none of the new file beyond the old one's size, or for most of it.
    QTest::newRow("no room to grow") << 0;
    QTest::newRow("stops near the end") << 2000;
}

// A full disk: the new file, larger than the old, cannot be written whole. The old file
// stays byte for byte, no temporary file is left beside it, and the save says it failed.
void TestSettingsStore::aWriteThatFailsPartWayKeepsTheOldFile()
{
    QFETCH(int, spareBytes);
    TempConfig config;
    const SettingsStore store(App, Section);
    AppState state;
    state.tokaloCount = 123'458;
    // The first save is small and succeeds; its bytes are the file the failed save must leave
    // untouched.
    QCOMPARE(store.save(state, SettingsStore::Placement{1, 2, 3, 4}, SavedWindowState::Normal, fiveByFour()), Saved);
    const QByteArray before = bytesOf(store.filePath());
    QVERIFY(!before.isEmpty());

    BubbleGrid larger;
    // A grid sized to a far larger area holds many more rows, so the new file outgrows the limit.
    larger.sizeGrid(2560, 1600, 38, 32, 20);
    state.tokaloCount = 999;
    auto outcome = Saved;
    {
        const FileSizeLimit limit(rlim_t(before.size() + spareBytes));
        outcome = store.save(state, SettingsStore::Placement{1, 2, 3, 4}, SavedWindowState::Normal, larger);
    }
    QCOMPARE(outcome, Failed);
    QCOMPARE(bytesOf(store.filePath()), before);
    // Only the INI file itself remains among the folder's files: the partly written copy was
    // removed.
    QCOMPARE(QDir(QFileInfo(store.filePath()).absolutePath()).entryList(QDir::Files),
             QStringList{QFileInfo(store.filePath()).fileName()});
    // The limit is gone, so the same save now succeeds and its count loads back.
    QCOMPARE(store.save(state, SettingsStore::Placement{1, 2, 3, 4}, SavedWindowState::Normal, larger), Saved);
    AppState again;
    store.loadSettings(again, {ScreenW, ScreenH});
    QCOMPARE(again.tokaloCount, qint64(999));
}

// A user who keeps the file elsewhere and links it in keeps the link.
void TestSettingsStore::aLinkedFileIsWrittenThroughItsLink()
{
    TempConfig config;
    const SettingsStore store(App, Section);
    const QString kept = config.configPath() + QStringLiteral("/kept.ini");
    // The link points at a file that does not yet exist; the save must create it through the link.
    QVERIFY(QFile::link(kept, store.filePath()));
    AppState state;
    state.tokaloCount = 42;
    QCOMPARE(store.save(state, std::nullopt, SavedWindowState::Normal, fiveByFour()), Saved);
    // The link remains a link, and the data lands in the file it points to.
    QVERIFY(QFileInfo(store.filePath()).isSymLink());
    QVERIFY(bytesOf(kept).contains("TokaloCount=42"));
}

void TestSettingsStore::aLinkThatLoopsIsLeftAlone()
{
    TempConfig config;
    const SettingsStore store(App, Section);
    const QString other = config.configPath() + QStringLiteral("/other.ini");
    // Each link points at the other, so following either never reaches a file.
    QVERIFY(QFile::link(store.filePath(), other));
    QVERIFY(QFile::link(other, store.filePath()));
    QString failure;
    // The save fails and puts a reason into failure.
    QCOMPARE(store.save(AppState{}, std::nullopt, SavedWindowState::Normal, fiveByFour(), &failure), Failed);
    QVERIFY(!failure.isEmpty());
    QVERIFY(QFileInfo(store.filePath()).isSymLink());
    // The link is neither replaced by a file nor retargeted.
    QCOMPARE(QFileInfo(store.filePath()).symLinkTarget(), other);
}

void TestSettingsStore::onlyARegularFileIsReadOrReplaced_data()
{
    QTest::addColumn<Node>("node");
    QTest::addColumn<SettingsStore::Outcome>("outcome");
    // A null device is a deliberate refusal to save, reported as NotWanted; a FIFO, socket or
    // folder is a failure.
    QTest::newRow("link to a null device") << Node::NullDevice << SettingsStore::Outcome::NotWanted;
    QTest::newRow("link to a FIFO") << Node::Fifo << Failed;
    QTest::newRow("link to a socket") << Node::Socket << Failed;
    QTest::newRow("link to a folder") << Node::Folder << Failed;
}

// Pointing the file at /dev/null is how a user stops a program saving; as root, a save that
// renamed over it would replace the device with a file. A FIFO would block the start for ever.
void TestSettingsStore::onlyARegularFileIsReadOrReplaced()
{
    QFETCH(Node, node);
    QFETCH(SettingsStore::Outcome, outcome);
    TempConfig config;
    // A separate folder for the node, so filesIn can count what ends up beside it.
    QTemporaryDir nodes;
    int socketFd = -1;
    const QString target = makeNode(node, nodes.path(), socketFd);
    const mode_t type = typeOf(target);
    // The node must exist and not be a regular file, or this row would test nothing.
    QVERIFY(type != 0 && type != S_IFREG);
    const SettingsStore store(App, Section);
    QVERIFY(QFile::link(target, store.filePath()));

    AppState loaded;
    store.loadSettings(loaded, {ScreenW, ScreenH});
    // Loading through the link reads nothing from the node and gives the defaults, without
    // blocking on a FIFO.
    QCOMPARE(loaded.finger, FingerPointer::Standard);
    QString failure;
    // Every outcome, NotWanted included, comes with a reason.
    QCOMPARE(store.save(loaded, std::nullopt, SavedWindowState::Normal, fiveByFour(), &failure), outcome);
    QVERIFY(!failure.isEmpty());
    // The node keeps its type: the save did not rename a file over it.
    QCOMPARE(typeOf(target), type);
    QVERIFY(QFileInfo(store.filePath()).isSymLink());
    // The node's folder holds just the node, or nothing when /dev/null was used, so no copy was
    // made beside the target.
    QCOMPARE(filesIn(nodes.path()).size(), node == Node::NullDevice && target == QLatin1String("/dev/null") ? 0 : 1);
    if (socketFd >= 0)
        ::close(socketFd);
}

// The temporary folder may be full, or gone, while the config folder has room.
void TestSettingsStore::theCopyIsMadeBesideTheFileNotInTheTemporaryFolder()
{
    TempConfig config;
    // A null result means TMPDIR was unset, so it can be restored to that state afterwards.
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(config.configPath() + QStringLiteral("/no/such/folder")));
    AppState state;
    state.tokaloCount = 31;
    const auto outcome = SettingsStore(App, Section).save(state, std::nullopt, SavedWindowState::Normal, fiveByFour());
    // Restored before any check, since a failed QCOMPARE returns from the test and would leave
    // TMPDIR pointing nowhere.
    oldTemporary.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", oldTemporary);
    QCOMPARE(outcome, Saved);
    AppState loaded;
    SettingsStore(App, Section).loadSettings(loaded, {ScreenW, ScreenH});
    QCOMPARE(loaded.tokaloCount, qint64(31));
}

void TestSettingsStore::aCopyLeftByAKilledSaveGoesAtTheNextSave()
{
    TempConfig config;
    const QString file = SettingsStore::filePath(App);
    // A leftover copy with the ".saving-" suffix, and a ".backup" file, sit beside the settings
    // file before the save.
    writeBytes(file + QStringLiteral(".saving-Ab12Cd"), QByteArray(4096, 'x'));
    writeBytes(file + QStringLiteral(".backup"), "[Tokalo%20Tokalo]\nTokaloCount=1\n");
    QCOMPARE(SettingsStore(App, Section).save(AppState{}, std::nullopt, SavedWindowState::Normal, fiveByFour()), Saved);
    // After the save, only the settings file and the backup remain: the stale copy was removed.
    QCOMPARE(filesIn(config.configPath()),
             (QStringList{QStringLiteral("Vantrel.ini"), QStringLiteral("Vantrel.ini.backup")}));
}

void TestSettingsStore::otherSectionsKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // Shift-JIS and Latin-1 values, a Latin-1 section name, CRLF lines, a comment, and values
    // QSettings would rewrite in its own form.
    const QByteArray shiftJis = "[\x83V\x81[\x83g]\nname=\x8b\x43\x96\x41\nlist=a, b\n\n";
    const QByteArray latin1 = "[Sect\xe9on]\r\nvalue=Caf\xe9\r\n; a comment\r\nquoted = \"x\"\r\n";
    // The store's section with one count and one row in the subsection form that QSettings reads.
    const QByteArray ours = "[Tokalo%20Tokalo]\nTokaloCount=7\nTokalo%20Array\\Tokalo0001=11111\n";
    // The saved section: options in alphabetical key order and no rows, because the grid saved
    // here is empty.
    const QByteArray oursSaved =
        "[Tokalo%20Tokalo]\nAllwaysTop=False\nColor=0\nFinger=2\nLanguage=False\nMaxOnStart=False\n"
        "Size=0\nSound=True\nTipHelp=True\nTokaloAdvice=True\nTokaloCount=7\nWindowState=0\n";
    // Our section is rewritten where it stood, and the sections around it keep their bytes.
    QTest::newRow("ours between") << shiftJis + ours + "\n" + latin1 << shiftJis + oursSaved + "\n" + latin1;
    QTest::newRow("ours last") << shiftJis + latin1 + "\n" + ours << shiftJis + latin1 + "\n" + oursSaved;
    // With no section of ours, it is appended after a blank line.
    QTest::newRow("ours missing") << shiftJis + latin1 << shiftJis + latin1 + "\n" + oursSaved;
    // An unterminated last line gets its newline before the blank line and our section.
    QTest::newRow("no line end at the end") << shiftJis + "tail=1" << shiftJis + "tail=1\n\n" + oursSaved;
    // The first of two copies is rewritten in place; the second copy and the separate rows section
    // are removed.
    QTest::newRow("ours twice") << ours + "\n" + latin1 + "\n" + ours
            + "[Tokalo%20Tokalo\\Tokalo%20Array]\nTokalo0002=1\n"
                                << oursSaved + "\n" + latin1 + "\n";
    // A file whose value leaves a quote open gets our section placed before its first line, and
    // its own bytes are kept.
    QTest::newRow("a quote left open") << QByteArray("[Other]\nkey=\"open\n") << oursSaved + "\n[Other]\nkey=\"open\n";
}

// The file is the maker's shared one: a save changes our section and nothing else, byte for byte.
void TestSettingsStore::otherSectionsKeepTheirBytes()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TempConfig config;
    writeBytes(SettingsStore::filePath(App), before);
    AppState state;
    state.tokaloCount = 7;
    // An empty grid writes no rows, so the expected bytes need no row lines.
    QCOMPARE(SettingsStore(App, Section).save(state, std::nullopt, SavedWindowState::Normal, BubbleGrid()), Saved);
    QCOMPARE(bytesOf(SettingsStore::filePath(App)), after);
    AppState loaded;
    // The rewritten file must still parse, giving back the count.
    SettingsStore(App, Section).loadSettings(loaded, {ScreenW, ScreenH});
    QCOMPARE(loaded.tokaloCount, qint64(7));
}

void TestSettingsStore::anotherCopysPopsAreAddedNotErased_data()
{
    QTest::addColumn<int>("popsHere");
    QTest::addColumn<int>("popsThere");
    QTest::newRow("the other copy popped, this one not") << 0 << 5;
    QTest::newRow("both popped") << 3 << 5;
    QTest::newRow("neither popped") << 0 << 0;
}

// Two copies that read the same file: the one that closes last adds its pops to what the
// other saved, instead of writing back the count it read at start.
void TestSettingsStore::anotherCopysPopsAreAddedNotErased()
{
    QFETCH(int, popsHere);
    QFETCH(int, popsThere);
    TempConfig config;
    const SettingsStore store(App, Section);
    AppState start;
    // Both copies start from a saved count of 10.
    start.tokaloCount = 10;
    QCOMPARE(store.save(start, std::nullopt, SavedWindowState::Normal, fiveByFour()), Saved);
    AppState here;
    AppState there;
    store.loadSettings(here, {ScreenW, ScreenH});
    store.loadSettings(there, {ScreenW, ScreenH});
    // The other copy saves first; with 5 pops it writes 15.
    there.tokaloCount += popsThere;
    QCOMPARE(store.save(there, std::nullopt, SavedWindowState::Normal, fiveByFour()), Saved);
    here.tokaloCount += popsHere;
    // This copy saves last; with 3 pops the file must end at 18, not at its own 13.
    QCOMPARE(store.save(here, std::nullopt, SavedWindowState::Normal, fiveByFour()), Saved);
    AppState after;
    store.loadSettings(after, {ScreenW, ScreenH});
    // Each row expects 10 plus both copies' pops: 15, 18 and 10.
    QCOMPARE(after.tokaloCount, qint64(10 + popsHere + popsThere));
}

// Runs every slot without creating a GUI application.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_SettingsStore.moc"
