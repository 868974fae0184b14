/*
 * Tests the frmTokalo sheet window by calling its input methods (mouse down, mouse move, key
 * press, wring, new sheet, close) and checking the bubble grid, the saved count, the sheet image
 * and what the RecordingSound in the TestContext logged. init gives each test a fresh TempConfig
 * and context seeded with 12345, and cleanup deletes the window before the context it was built
 * on, then the config. makeUndrawnWindow builds the images and sizes the grid, and makeWindow also
 * draws the sheet. ScriptedGauge lets a test run input, or close the window, from inside
 * DrawSheet's progress reports.
 */
#include "MainWindowFixture.h"
#include "RecordingSound.h"
#include "core/BubbleSheet.h"
#include "core/LoadingGauge.h"
#include "core/SettingsStore.h"
#include "core/UniformRandom.h"
#include "platform/PictureBox.h"
#include "sheet/frmTokalo.h"

#include <QScreen>
#include <QTest>
#include <functional>


namespace {
// A gauge that runs a piece of "user input" while the sheet drawing yields.
class ScriptedGauge : public LoadingGauge {
public:
    // Called with each percent that SetProgress receives; left empty, progress reports are simply
    // ignored.
    std::function<void(int)> onProgress;
    // Counts ShowGauge and UnloadGauge calls; one drawing should bring exactly one of each.
    int shown = 0;
    int unloaded = 0;
    void ShowGauge() override { ++shown; }
    void SetProgress(int percent) override
    {
        if (onProgress)
            onProgress(percent);
    }
    void UnloadGauge() override { ++unloaded; }
};
}

class TestFrmTokalo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void drawSheetPaintsEveryBubbleWithTheGauge();
    void popDrawsOneCellAndCounts();
    void popBubbleShowsAtTheNextRefresh();
    void poppedBubbleNeitherCountsNorSounds();
    void windowPlaysAndShowsWhatTheRulesReturn_data();
    void windowPlaysAndShowsWhatTheRulesReturn();
    void soundOffCountsButIsSilent();
    void popsAreHeardFromTheirBubblesPlace();
    void wringCracklesInTheMiddle();
    void counterStopsAtItsMaximum();
    void dragPopsEveryBubbleItCrosses();
    void spacePopsInReadingOrder();
    void otherKeysPopNothing();
    void evenRowHalfCellPopsTheFirstBubble();
    void wringDrawsEveryPoppedCellOnTheScreen();
    void wringOnAPoppedSheetDoesNothing();
    void newSheetIsIntactAndKeepsTheCount();
    void inputDuringDrawingCannotStartAnotherDrawing();
    void closingDuringDrawingSavesAndStops();
    void closeSequenceSavesRowsAndStopsSound();

private:
    void makeWindow();
    void makeUndrawnWindow(LoadingGauge *gauge = nullptr);
    // Raw pointers owned by the test and released in cleanup; m_sound points into m_context, so it
    // dangles once the context is reset.
    TempConfig *m_config = nullptr;
    std::unique_ptr<TestContext> m_context;
    RecordingSound *m_sound = nullptr;
    frmTokalo *m_window = nullptr;
};

void TestFrmTokalo::init()
{
    m_config = new TempConfig;
    m_context = std::make_unique<TestContext>();
    m_sound = &m_context->sound;
    // A fixed seed makes the context's random rolls repeat from run to run.
    m_context->Randomize(12345);
}

void TestFrmTokalo::cleanup()
{
    // The window holds a reference to *m_context, so it must go first; resetting the context
    // before it would leave the window pointing at freed state.
    delete m_window;
    m_window = nullptr;
    m_context.reset();
    delete m_config;
}

void TestFrmTokalo::makeWindow()
{
    makeUndrawnWindow();
    m_window->DrawSheet();
}

// Images built and a fresh grid sized, the sheet not yet drawn.
void TestFrmTokalo::makeUndrawnWindow(LoadingGauge *gauge)
{
    // The gauge is set before drawing so that DrawSheet reports through it; DrawSheet needs the
    // images and the sized grid, in that order.
    m_window = new frmTokalo(*m_context);
    if (gauge)
        m_window->setLoadingGauge(gauge);
    m_window->BuildBubbleImages();
    m_window->SizeGrid();
}

void TestFrmTokalo::drawSheetPaintsEveryBubbleWithTheGauge()
{
    ScriptedGauge gauge;
    QList<int> steps;
    gauge.onProgress = [&](int percent) { steps.append(percent); };
    makeUndrawnWindow(&gauge);
    // Pops column 2 of row 1 before drawing, so the drawn sheet must show that cell popped and its
    // neighbours intact.
    m_context->BubbleRows().pop(2, 1);
    m_window->DrawSheet();
    QCOMPARE(gauge.shown, 1);
    QCOMPARE(gauge.unloaded, 1);
    // One progress step per row plus the opening 0, which is why the first step is 0 and the last
    // is 100.
    QCOMPARE(steps.size(), m_context->BubbleRows().rowCount() + 1);
    QCOMPARE(steps.first(), 0);
    QCOMPARE(steps.last(), 100);
    const QImage &sheet = m_window->sheet()->image();
    // At the default size a cell is 32 by 20 pixels; bubbleImage(0) is the intact bubble and
    // bubbleImage(1) the popped one.
    QCOMPARE(sheet.copy(QRect(m_context->BubbleRows().CellPosition(1, 1), QSize(32, 20))), m_window->bubbleImage(0));
    QCOMPARE(sheet.copy(QRect(m_context->BubbleRows().CellPosition(2, 1), QSize(32, 20))), m_window->bubbleImage(1));
    QCOMPARE(sheet.copy(QRect(m_context->BubbleRows().CellPosition(3, 3), QSize(32, 20))), m_window->bubbleImage(0));
}

void TestFrmTokalo::popDrawsOneCellAndCounts()
{
    makeWindow();
    const QImage before = m_window->sheet()->image();
    const QRect cell(m_context->BubbleRows().CellPosition(3, 2), QSize(32, 20));
    // Clicks the centre of column 3, row 2 to pop it.
    m_window->SheetMouseDown(Qt::LeftButton, cell.center().x(), cell.center().y());
    const QImage &after = m_window->sheet()->image();
    QCOMPARE(after.copy(cell), m_window->bubbleImage(1));
    QImage outside = after;
    QImage expected = before;
    // Blanking the cell in both the before and after images reduces the comparison to everything
    // outside it, so any stray drawing beyond the popped cell fails the test.
    for (QImage *image : {&outside, &expected}) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                image->setPixel(x, y, 0);
    }
    QCOMPARE(outside, expected);
    QCOMPARE(m_context->appState().TokaloCount, qint64(1));
    QVERIFY(m_context->BubbleRows().isPopped(3, 2));
    QCOMPARE(m_window->bubbleSheet().PopRun(), qint16(1));
}

// Only the first pop since a reset refreshes; a later one is drawn with the next refresh.
void TestFrmTokalo::popBubbleShowsAtTheNextRefresh()
{
    makeWindow();
    const QRect first(m_context->BubbleRows().CellPosition(1, 1), QSize(32, 20));
    const QRect later(m_context->BubbleRows().CellPosition(3, 2), QSize(32, 20));
    // The mouse pop is the first since the reset and refreshes at once; PopBubble(3, 2) then
    // counts and marks the bubble, but its cell still shows intact until the space press, a pop of
    // its own, brings the next refresh.
    m_window->SheetMouseDown(Qt::LeftButton, first.center().x(), first.center().y());
    m_window->PopBubble(3, 2);
    QVERIFY(m_context->BubbleRows().isPopped(3, 2));
    QCOMPARE(m_context->appState().TokaloCount, qint64(2));
    QCOMPARE(m_window->sheet()->image().copy(later), m_window->bubbleImage(0));
    m_window->SheetKeyPress(32);
    QCOMPARE(m_window->sheet()->image().copy(later), m_window->bubbleImage(1));
}

void TestFrmTokalo::poppedBubbleNeitherCountsNorSounds()
{
    makeWindow();
    // Row 1 starts at y = 38 and is 20 pixels tall, so (5, 40) and (6, 41) both hit column 1 of
    // row 1; the second click finds it popped.
    m_window->SheetMouseDown(Qt::LeftButton, 5, 40);
    const qint64 count = m_context->appState().TokaloCount;
    const qsizetype sounds = m_sound->played.size();
    m_window->SheetMouseDown(Qt::LeftButton, 6, 41);
    QCOMPARE(m_context->appState().TokaloCount, count);
    QCOMPARE(m_sound->played.size(), sounds);
}

// The window adds no rolls of its own: with the same seed, it plays, counts and pops exactly
// what a second set of rules returns for the same input on a copy of its sheet.
void TestFrmTokalo::windowPlaysAndShowsWhatTheRulesReturn_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("space") << "space";
    QTest::newRow("drag") << "drag";
    QTest::newRow("wring") << "wring";
}

void TestFrmTokalo::windowPlaysAndShowsWhatTheRulesReturn()
{
    QFETCH(QString, input);
    makeWindow();
    // The twin sheet gets its own generator with seed 2024 and a copy of the window's rows; the
    // window's context is reseeded with the same 2024 only after makeWindow, so both sides start
    // rolling from the same point at the first input.
    UniformRandom twinRandom;
    twinRandom.seed(2024);
    qint64 twinCount = 0;
    BubbleSheet twin(twinRandom, twinCount);
    twin.rows() = m_context->BubbleRows();
    QList<int> expectedSounds;
    const auto expect = [&](const PopOutcome &outcome) {
        if (outcome.sound)
            expectedSounds << *outcome.sound;
    };
    m_context->Randomize(2024);
    if (input == QLatin1String("space")) {
        // Each space press on the window is matched by one Smash on the twin, and every sound it
        // returns is added to the expected list.
        for (int i = 0; i < 600; ++i) {
            m_window->SheetKeyPress(32);
            expect(twin.Smash(true));
        }
    } else if (input == QLatin1String("drag")) {
        // Rows start at y = 38, 58 and 78, so y = 83 lies in row 3; x steps by 16, half a cell, so
        // each cell is crossed twice.
        const int y = 38 + 20 * 2 + 5;
        for (int x = 10; x < 32 * m_context->BubbleRows().rowLength(3); x += 16) {
            m_window->SheetMouseMove(Qt::LeftButton, x, y);
            expect(twin.dragOver(twin.rows().CellAtPoint(x, y), true));
        }
    } else {
        m_window->WringSheet();
        for (const PopOutcome &outcome : twin.WringSheet(true))
            expect(outcome);
    }
    // Requiring some sounds keeps the sound comparison from passing on two empty lists.
    QVERIFY(!expectedSounds.isEmpty());
    QCOMPARE(m_sound->played, expectedSounds);
    QCOMPARE(m_context->appState().TokaloCount, twinCount);
    for (int row = 1; row <= m_context->BubbleRows().rowCount(); ++row)
        QCOMPARE(m_context->BubbleRows().row(row), twin.rows().row(row));
    // The input must leave sound switched on and the window enabled.
    QVERIFY(m_context->appState().Sound);
    QVERIFY(m_window->isEnabled());
}

void TestFrmTokalo::soundOffCountsButIsSilent()
{
    makeWindow();
    // With sound off, 50 space presses still count 50 pops but play nothing.
    m_context->appState().Sound = false;
    for (int i = 0; i < 50; ++i)
        m_window->SheetKeyPress(32);
    QCOMPARE(m_context->appState().TokaloCount, qint64(50));
    QVERIFY(m_sound->played.isEmpty());
}

// Left edge of the window at 60 % left, right edge at 60 % right, linear in between.
void TestFrmTokalo::popsAreHeardFromTheirBubblesPlace()
{
    makeWindow();
    // Narrower than the sheet, whose rows then run past the window's right edge.
    m_window->resize(32 * m_context->BubbleRows().rowLength(1) / 2, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Pans are computed against the sheet's width. For a 320-pixel sheet, a bubble centred at x =
    // 16 gives 0.6 * (32 / 320 - 1) = -0.54, and any centre past the right edge clamps to 0.6.
    const double width = m_window->sheet()->width();
    QList<double> expected;
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= m_context->BubbleRows().rowLength(row); ++column) {
            const qsizetype heard = m_sound->played.size();
            m_window->SheetKeyPress(32);
            const double centre = m_context->BubbleRows().CellPosition(column, row).x() + 16.0;
            // Only pops that actually played a sound add an expected pan, so pans and expected
            // stay aligned.
            if (m_sound->played.size() > heard)
                expected << qBound(-0.6, 0.6 * (2 * centre / width - 1), 0.6);
        }
    }
    QCOMPARE(m_sound->pans.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(m_sound->pans.at(i) - expected.at(i)) < 1e-9, qPrintable(QString::number(i)));
    // Row 2 starts half a bubble left of the window.
    QVERIFY(std::count(expected.cbegin(), expected.cend(), 0.6) > 1);
    // Some bubble sits near the sheet's middle, and the leftmost reach close to -0.6.
    QVERIFY(std::any_of(expected.cbegin(), expected.cend(), [](double pan) { return qAbs(pan) < 0.03; }));
    QVERIFY(*std::min_element(expected.cbegin(), expected.cend()) < -0.55);
}

void TestFrmTokalo::wringCracklesInTheMiddle()
{
    makeWindow();
    m_window->WringSheet();
    // Every sound of a wring is centred; only sound 401 is heard, more than ten times, and 400
    // never.
    QVERIFY(m_sound->count(401) > 10);
    QCOMPARE(m_sound->count(400), 0);
    QCOMPARE(m_sound->pans, QList<double>(m_sound->played.size(), 0.0));
}

void TestFrmTokalo::counterStopsAtItsMaximum()
{
    makeWindow();
    // Starting one below the maximum, three pops would overshoot by two; the count must stop
    // exactly at MaxTokaloCount.
    m_context->appState().TokaloCount = BubbleSheet::MaxTokaloCount - 1;
    for (int i = 0; i < 3; ++i)
        m_window->SheetKeyPress(32);
    QCOMPARE(m_context->appState().TokaloCount, BubbleSheet::MaxTokaloCount);
}

void TestFrmTokalo::dragPopsEveryBubbleItCrosses()
{
    makeWindow();
    const int row = 3;
    // Row 3's band is y = 78 to 97, so y = 83 is inside it, and x = 32 * (column - 1) + 10 lands
    // 10 pixels into each cell.
    const int y = 38 + 20 * (row - 1) + 5;
    const int moves = m_context->BubbleRows().rowLength(row);
    for (int column = 1; column <= moves; ++column)
        m_window->SheetMouseMove(Qt::LeftButton, 32 * (column - 1) + 10, y);
    QCOMPARE(m_context->BubbleRows().row(row), QString(moves, QLatin1Char('1')));
    QCOMPARE(m_context->appState().TokaloCount, qint64(moves));
    // Fewer than all pops play sound 400, and sound stays on throughout.
    QVERIFY(m_sound->count(400) < moves);
    QVERIFY(m_context->appState().Sound);

    // Moves with both buttons held, or with none, pop nothing, so only a left-button drag pops.
    m_window->SheetMouseMove(Qt::LeftButton | Qt::RightButton, 10, 38 + 5);
    m_window->SheetMouseMove(Qt::NoButton, 10, 38 + 5);
    QVERIFY(!m_context->BubbleRows().isPopped(1, 1));
}

void TestFrmTokalo::spacePopsInReadingOrder()
{
    makeWindow();
    const int length = m_context->BubbleRows().rowLength(1);
    // Two presses beyond the first row's length pop all of row 1 and then the first two bubbles of
    // row 2, giving "110".
    for (int i = 0; i < length + 2; ++i)
        m_window->SheetKeyPress(32);
    QCOMPARE(m_context->BubbleRows().row(1), QString(length, QLatin1Char('1')));
    QCOMPARE(m_context->BubbleRows().row(2).left(3), QStringLiteral("110"));
}

void TestFrmTokalo::otherKeysPopNothing()
{
    makeWindow();
    // Enter, 'a', 'N' and 0 pop nothing; only code 32, the space, pops.
    for (int code : {13, int('a'), int('N'), 0})
        m_window->SheetKeyPress(code);
    QCOMPARE(m_context->appState().TokaloCount, qint64(0));
}

void TestFrmTokalo::evenRowHalfCellPopsTheFirstBubble()
{
    makeWindow();
    // y = 62 is in row 2, and x = 3 falls in the half cell at that row's start, which still
    // belongs to column 1.
    m_window->SheetMouseDown(Qt::LeftButton, 3, 38 + 20 + 4);
    QVERIFY(m_context->BubbleRows().isPopped(1, 2));
    // A middle click on row 1, column 2 pops nothing, and a click just below the last row pops
    // nothing, so the count stays at 1.
    m_window->SheetMouseDown(Qt::MiddleButton, 40, 38 + 4);
    QVERIFY(!m_context->BubbleRows().isPopped(2, 1));
    m_window->SheetMouseDown(Qt::LeftButton, 10, 38 + 20 * m_context->BubbleRows().rowCount() + 2);
    QCOMPARE(m_context->appState().TokaloCount, qint64(1));
}

// The wring's cells reach the sheet image and the window only at its refreshes: after it,
// every cell must show its bubble's state, in the image and on the screen alike.
void TestFrmTokalo::wringDrawsEveryPoppedCellOnTheScreen()
{
    // The window is shown, exposed and its events processed before the wring, so the wring's
    // refreshes have a real window to paint.
    makeWindow();
    m_window->resize(640, 480);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCoreApplication::processEvents();
    m_window->WringSheet();

    const QImage &image = m_window->sheet()->image();
    const BubbleGrid &grid = m_context->BubbleRows();
    int popped = 0;
    for (int row = 1; row <= grid.rowCount(); ++row) {
        for (int column = 1; column <= grid.rowLength(row); ++column) {
            const QRect cell(grid.CellPosition(column, row), QSize(grid.cellWidth(), grid.cellHeight()));
            // A cell half off the left edge shows its right half.
            const QRect visible = cell & image.rect();
            if (visible.isEmpty())
                continue;
            const bool isPopped = grid.isPopped(column, row);
            popped += isPopped;
            // The expected slice is cut from the bubble image at the same offset within the cell,
            // so a partly visible cell is checked only where it shows.
            const QImage expected = m_window->bubbleImage(isPopped ? 1 : 0).copy(visible.translated(-cell.topLeft()));
            QVERIFY2(image.copy(visible) == expected,
                     qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
        }
    }
    // More than 100 visible popped cells ensures the check really covers a wring.
    QVERIFY(popped > 100);

    PictureBox *sheet = m_window->sheet();
    // Grabs the window from the screen, converts it to the image's format and crops it to the
    // sheet's place in the window, so the on-screen pixels can be compared with the sheet image.
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(m_window->winId())
                              .toImage()
                              .convertToFormat(image.format())
                              .copy(QRect(sheet->mapTo(m_window, QPoint()), sheet->size()));
    QCOMPARE(screen, image.copy(sheet->rect()));
}

void TestFrmTokalo::wringOnAPoppedSheetDoesNothing()
{
    makeWindow();
    const int bubbles = m_context->BubbleRows().bubbleCount();
    m_context->appState().Sound = false;
    // Pops every bubble silently with one space press per bubble, then turns sound back on, so the
    // wring finds nothing left to pop and nothing to play.
    for (int i = 0; i < bubbles; ++i)
        m_window->SheetKeyPress(32);
    m_context->appState().Sound = true;
    const qint64 count = m_context->appState().TokaloCount;
    m_window->WringSheet();
    QCOMPARE(m_context->appState().TokaloCount, count);
    QVERIFY(m_sound->played.isEmpty());
}

void TestFrmTokalo::newSheetIsIntactAndKeepsTheCount()
{
    makeWindow();
    m_window->WringSheet();
    const qint64 count = m_context->appState().TokaloCount;
    QVERIFY(count > 0);
    // A new sheet clears all pops and redraws cell (1,1) intact, but keeps the count the wring
    // built up.
    m_window->NewSheet();
    QCOMPARE(m_context->BubbleRows().firstIntact(), (BubbleGrid::Cell{1, 1}));
    for (int row = 1; row <= m_context->BubbleRows().rowCount(); ++row)
        QVERIFY(!m_context->BubbleRows().row(row).contains(QLatin1Char('1')));
    QCOMPARE(m_context->appState().TokaloCount, count);
    QCOMPARE(m_window->sheet()->image().copy(QRect(m_context->BubbleRows().CellPosition(1, 1), QSize(32, 20))),
             m_window->bubbleImage(0));
}

void TestFrmTokalo::inputDuringDrawingCannotStartAnotherDrawing()
{
    ScriptedGauge gauge;
    int progressCalls = 0;
    makeUndrawnWindow(&gauge);
    // Every progress report between 0 and 50 tries a space, a new sheet and a wring. Only the
    // space pops may take effect: the count must equal the pops in row 1, the progress calls must
    // stay at rowCount + 1, and the window must end up not drawing.
    gauge.onProgress = [&](int percent) {
        ++progressCalls;
        if (percent > 0 && percent < 50) {
            m_window->SheetKeyPress(32);
            m_window->NewSheet();
            m_window->WringSheet();
        }
    };
    m_window->DrawSheet();
    QCOMPARE(gauge.shown, 1);
    QCOMPARE(progressCalls, m_context->BubbleRows().rowCount() + 1);
    const qint64 pops = m_context->appState().TokaloCount;
    QVERIFY(pops > 0);
    QCOMPARE(m_context->BubbleRows().row(1).count(QLatin1Char('1')), int(pops));
    QVERIFY(!m_window->isDrawingSheet());
}

void TestFrmTokalo::closingDuringDrawingSavesAndStops()
{
    ScriptedGauge gauge;
    int progressCalls = 0;
    makeUndrawnWindow(&gauge);
    // Pops once at 0 percent and closes on the fifth report; drawing must stop there, with the
    // count saved as 1 and the sound stopped once.
    gauge.onProgress = [&](int percent) {
        ++progressCalls;
        if (percent == 0)
            m_window->SheetKeyPress(32);
        if (progressCalls == 5)
            m_window->close();
    };
    m_window->DrawSheet();
    QCOMPARE(progressCalls, 5);
    QVERIFY(m_window->isClosing());
    AppState saved;
    SettingsStore(m_context->SettingsApp, m_context->SettingsSection).LoadSettings(saved, 1, 1);
    QCOMPARE(saved.TokaloCount, qint64(1));
    QCOMPARE(m_sound->stops, 1);
}

void TestFrmTokalo::closeSequenceSavesRowsAndStopsSound()
{
    // Two pops, then two closes; the second close must not stop the sound again.
    makeWindow();
    m_window->SheetKeyPress(32);
    m_window->SheetKeyPress(32);
    m_window->close();
    m_window->close();
    QCOMPARE(m_sound->stops, 1);
    BubbleGrid restored;
    // A fresh grid sized to the sheet's own width and height, so LoadRows can fill it with the
    // saved rows.
    restored.SizeGrid(m_context->BubbleRows().rowLength(1) * 32, 38 + 20 * m_context->BubbleRows().rowCount(), 38, 32, 20);
    SettingsStore(m_context->SettingsApp, m_context->SettingsSection).LoadRows(restored);
    QCOMPARE(restored.row(1).left(3), QStringLiteral("110"));
}

QTEST_MAIN(TestFrmTokalo)
#include "test_frmTokalo.moc"
