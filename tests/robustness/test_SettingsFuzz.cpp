/*
 * Builds one valid settings file, then for each of 400 seeds damages a copy, writes it in place,
 * loads it through SettingsStore into a fresh state and sheet, and saves straight back. The load
 * must keep the counter within range and every row at its fresh length. The file read back must
 * then hold a complete section of ours whose counter and rows equal what was loaded. Only our
 * section has to parse, since the save keeps other sections as it found them. Every failure names
 * the seed, which reproduces its file exactly.
 */
#include "TestSupport.h"
#include "core/BubbleGrid.h"
#include "core/SettingsCodec.h"
#include "core/SettingsStore.h"
#include "robustness/SavedSettings.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTest>

// A valid settings file, damaged at random in the ways files get damaged (flipped bytes, cut
// short, pieces repeated or dropped, junk pasted in), must load into sane values and save
// back a complete section of ours; damage that now reads as another section is kept.
namespace {
const QString App = QStringLiteral("Vantrel");
const QString Section = QStringLiteral("Tokalo Tokalo");
constexpr int Files = 400;
// The largest fourteen-digit counter, the most the TokaloCount form in SavedSettings accepts.
constexpr qint64 MaxCount = 99'999'999'999'999;

BubbleGrid freshSheet()
{
    BubbleGrid grid;
    grid.sizeGrid(1024, 740, 38, 32, 20);
    return grid;
}

QByteArray validFile()
{
    BubbleGrid grid = freshSheet();
    // Pops one bubble in every third row so the saved rows are not all zeros: row 0 loses column 1
    // and row 3 loses column 4, each column wrapped by its row's length.
    for (int row = 0; row < grid.rowCount(); row += 3)
        grid.pop({(row + 1) % grid.rowLength(row), row});
    AppState state;
    state.tokaloCount = 12345;
    state.color = BubbleColor::Pink;
    state.language = Language::English;
    SettingsStore(App, Section)
        .save(state, SettingsStore::Placement{150, 300, 9000, 6000}, SavedWindowState::Maximized, grid);
    return robust::bytesOf(SettingsStore::filePath(App));
}

QByteArray junk(QRandomGenerator &random, int size)
{
    static const QByteArray alphabet = QByteArrayLiteral("01=[]\\%\n\r\t ,;\"'#xTrueFalse-+9\xff\xc3\x80");
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += random.bounded(4) == 0 ? char(random.bounded(256)) : alphabet.at(random.bounded(int(alphabet.size())));
    return bytes;
}

QByteArray damaged(QByteArray bytes, QRandomGenerator &random)
{
    // One to five damages; a cut at offset 0 empties the file and ends the loop, since every case
    // needs a position inside it.
    const int damages = random.bounded(1, 6);
    for (int d = 0; d < damages && !bytes.isEmpty(); ++d) {
        const int at = random.bounded(int(bytes.size()));
        const int length = random.bounded(1, 64);
        switch (random.bounded(5)) {
        case 0:
            // Flips a single bit of the byte.
            bytes[at] = char(bytes.at(at) ^ (1 << random.bounded(8)));
            break;
        case 1:
            bytes.truncate(at);
            break;
        case 2:
            // Repeats up to length*8 bytes from a random point; mid stops at the end, so a late
            // start copies less.
            bytes.insert(at, bytes.mid(random.bounded(int(bytes.size())), length * 8));
            break;
        case 3:
            bytes.remove(at, length);
            break;
        default:
            bytes.insert(at, junk(random, length));
            break;
        }
    }
    return bytes;
}

// Each file gets a time of its own: QSettings takes a file of the same size and time for the
// one it has already read, and two damaged files can share both.
bool writeFile(const QString &path, const QByteArray &bytes, int serial)
{
    QFile file(path);
    // False on a failed open, a short write or a time that cannot be set.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + serial), QFileDevice::FileModificationTime);
}
}

class TestSettingsFuzz : public QObject {
    Q_OBJECT
private slots:
    void damagedFilesLoadSaneAndSaveWhole();
};

void TestSettingsFuzz::damagedFilesLoadSaneAndSaveWhole()
{
    TempConfig config;
    const QByteArray valid = validFile();
    QVERIFY(!valid.isEmpty());
    const QString path = SettingsStore::filePath(App);
    const BubbleGrid fresh = freshSheet();
    QList<int> lengths;
    for (int row = 0; row < fresh.rowCount(); ++row)
        lengths.append(fresh.rowLength(row));
    const SettingsStore store(App, Section);

    for (quint32 seed = 1; seed <= Files; ++seed) {
        // Seeding by file number makes each damaged file reproducible from the seed named in a
        // failure.
        QRandomGenerator random(seed);
        const QByteArray file = damaged(valid, random);
        const QByteArray where = "damaged file of seed " + QByteArray::number(seed);
        QVERIFY2(writeFile(path, file, int(seed)), where.constData());

        AppState state;
        store.loadSettings(state, {15360, 11100});
        // Each load starts from an untouched sheet, so rows from an earlier file cannot carry over
        // into this one.
        BubbleGrid grid = fresh;
        store.loadRows(grid);
        QVERIFY2(state.tokaloCount >= 0 && state.tokaloCount <= MaxCount, where.constData());
        for (int row = 0; row < grid.rowCount(); ++row)
            QVERIFY2(grid.rowLength(row) == lengths.at(row), where.constData());

        // Saves back exactly what was loaded, with the loaded placement and window state.
        QVERIFY2(store.save(state, SettingsStore::Placement{state.left, state.top, state.width, state.height},
                            state.windowState, grid)
                     == SettingsStore::Outcome::Saved,
                 where.constData());
        const robust::SavedSettings saved = robust::readSaved(path);
        // Only our section must parse: damage can turn into another section that fails to parse,
        // and the save keeps it as found.
        const QString problem = robust::incompleteness(saved, lengths, robust::Parsing::OwnSectionOnly);
        QVERIFY2(problem.isEmpty(), (where + ": " + problem.toUtf8()).constData());
        QVERIFY2(saved.count() == state.tokaloCount, where.constData());
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QString &text = saved.rows.at(row);
            QVERIFY2(QString(text).remove(QLatin1Char('0')).remove(QLatin1Char('1')).isEmpty(), where.constData());
            // The written row must be the codec's text for the loaded row, not just any row of the
            // right length.
            QVERIFY2(text == SettingsCodec::fromRow(grid.row(row)), where.constData());
        }
    }
}

// Runs the test without a GUI application object.
QTEST_GUILESS_MAIN(TestSettingsFuzz)
#include "test_SettingsFuzz.moc"
