/*
 * Drives the main window and its sheet view mostly without the event loop. The helpers build the
 * window, ticks of the row timer are made by calling drawNextRow directly, and input arrives
 * through SheetInput or hand-made events. init gives each slot a fresh temporary configuration and
 * a context seeded with 12345, so random rolls repeat from run to run. cleanup deletes the window
 * before the context it refers to. The recording sound and RecordingGauge capture what reaches the
 * outside, and the sheet image is compared cell by cell with the view's bubble images: 0 is intact
 * and 1 is popped.
 */
#include "MainWindowFixture.h"
#include "RecordingSound.h"
#include "SheetInput.h"
#include "core/BubbleSheet.h"
#include "core/LoadingGauge.h"
#include "core/SettingsStore.h"
#include "core/SheetDrawing.h"
#include "core/UniformRandom.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SheetView.h"
#include "platform/PictureBox.h"
#include "toolbar/ToolBar.h"

#include <QEnterEvent>
#include <QMap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {
// A gauge that writes down what the drawing shows on it.
class RecordingGauge : public LoadingGauge {
public:
    // Every percentage passed in, in call order, so tests can check how many steps came and that
    // they never fall.
    QList<int> steps;
    int shown = 0;
    int unloaded = 0;
    void showGauge() override { ++shown; }
    void setProgress(int percent) override { steps.append(percent); }
    void unloadGauge() override { ++unloaded; }
};
}

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void drawSheetPaintsEveryBubbleWithTheGauge();
    void rowsComeOneATickInOrder();
    void popDrawsOneCellAndCounts();
    void popBubbleShowsAtTheNextRefresh();
    void poppedBubbleNeitherCountsNorSounds();
    void windowPlaysAndShowsWhatTheRulesReturn_data();
    void windowPlaysAndShowsWhatTheRulesReturn();
    void soundOffCountsButIsSilent();
    void soundIsPreparedWhenAPopMayCome_data();
    void soundIsPreparedWhenAPopMayCome();
    void popsCarryTheBubbleSize_data();
    void popsCarryTheBubbleSize();
    void popsAreHeardFromTheirBubblesPlace();
    void wringCracklesInTheMiddle();
    void counterStopsAtItsMaximum();
    void dragPopsEveryBubbleItCrosses();
    void spacePopsInReadingOrder();
    void keysPopByTheSpaceTheyType_data();
    void keysPopByTheSpaceTheyType();
    void evenRowHalfCellPopsTheFirstBubble();
    void pressPopsTheBubbleOfItsPixel_data();
    void pressPopsTheBubbleOfItsPixel();
    void wringDrawsEveryPoppedCellOnTheScreen();
    void wringOnAPoppedSheetDoesNothing();
    void newSheetIsIntactAndKeepsTheCount();
    void inputDuringDrawingActsAtOnce();
    void newDuringDrawingStartsOverWithAFreshSheet();
    void screenGrowingDuringDrawingDrawsTheRowsItGained();
    void closingDuringDrawingSavesAndStops();
    void closeSequenceSavesRowsAndStopsSound();

private:
    void makeWindow();
    void makeUndrawnWindow(LoadingGauge *gauge = nullptr);
    // Ticks of the row timer, as the event loop would give them.
    void tick(int times);
    // Copies the 32 x 20 cell at the grid's position for (column, row) out of the sheet's image,
    // not out of the screen.
    QImage cellOnSheet(int column, int row) const;
    // Created in init and deleted in cleanup; they are null between slots.
    TempConfig *m_config = nullptr;
    std::unique_ptr<TestContext> m_context;
    // Points into m_context, so it is valid only while m_context lives.
    RecordingSound *m_sound = nullptr;
    MainWindow *m_window = nullptr;
};

void TestMainWindow::init()
{
    m_config = new TempConfig;
    m_context = std::make_unique<TestContext>();
    m_sound = &m_context->sound;
    // A fixed seed makes the rules' random rolls the same on every run.
    m_context->seed(12345);
}

void TestMainWindow::cleanup()
{
    // The window goes first, while the context it was built on still exists. m_window is null if a
    // slot built no window, and deleting null does nothing.
    delete m_window;
    m_window = nullptr;
    m_context.reset();
    delete m_config;
}

void TestMainWindow::makeWindow()
{
    makeUndrawnWindow();
    m_window->sheetView().drawSheet();
}

// Images built and a fresh grid sized, the sheet not yet drawn.
void TestMainWindow::makeUndrawnWindow(LoadingGauge *gauge)
{
    // The gauge, when one is given, is set before any drawing, so the first showGauge call is
    // recorded.
    m_window = new MainWindow(*m_context);
    if (gauge)
        m_window->sheetView().setLoadingGauge(gauge);
    m_window->sheetView().buildBubbleImages(m_window->palette().color(QPalette::Button));
    m_window->sheetView().sizeGrid(m_window->toolBar().height());
}

void TestMainWindow::tick(int times)
{
    // Calls drawNextRow directly, so the test sets the pace instead of waiting for the timer's
    // interval.
    for (int i = 0; i < times; ++i)
        m_window->sheetView().drawNextRow();
}

QImage TestMainWindow::cellOnSheet(int column, int row) const
{
    return m_window->sheet()->image().copy(QRect(m_context->bubbleGrid().cellPosition({column, row}), QSize(32, 20)));
}

void TestMainWindow::drawSheetPaintsEveryBubbleWithTheGauge()
{
    RecordingGauge gauge;
    makeUndrawnWindow(&gauge);
    QSignalSpy drawn(&m_window->sheetView(), &SheetView::sheetDrawn);
    // Popped before drawing, so the drawing must take each cell's state from the grid instead of
    // painting every cell intact.
    m_context->bubbleGrid().pop({1, 0});
    m_window->sheetView().drawSheet();
    QCOMPARE(gauge.shown, 1);
    // drawSheet shows the gauge and reports 0 at once, before drawing any row.
    QCOMPARE(gauge.steps, QList<int>{0});
    QVERIFY(m_window->sheetView().rowTimer().isActive());
    const int rows = m_context->bubbleGrid().rowCount();
    QCOMPARE(m_window->sheetView().rowTimer().interval(), SheetDrawing::pauseMs(rows));
    // One tick per row. Together with the first 0, that gives rows + 1 steps, e.g. 11 steps for 10
    // rows, rising to 100.
    tick(rows);
    QCOMPARE(gauge.steps.size(), rows + 1);
    QCOMPARE(gauge.steps.last(), 100);
    QVERIFY(std::is_sorted(gauge.steps.cbegin(), gauge.steps.cend()));
    // After the last row the gauge stays up, and sheetDrawn waits one more tick.
    QCOMPARE(gauge.unloaded, 0);
    QCOMPARE(drawn.size(), 0);
    tick(1);
    QCOMPARE(gauge.unloaded, 1);
    QCOMPARE(drawn.size(), 1);
    QVERIFY(!m_window->sheetView().rowTimer().isActive());
    QVERIFY(!m_window->sheetView().isDrawingSheet());
    QCOMPARE(cellOnSheet(0, 0), m_window->sheetView().bubbleImage(0));
    QCOMPARE(cellOnSheet(1, 0), m_window->sheetView().bubbleImage(1));
    QCOMPARE(cellOnSheet(2, 2), m_window->sheetView().bubbleImage(0));
    // A tick after the drawing has ended adds neither a second signal nor another step.
    tick(1);
    QCOMPARE(drawn.size(), 1);
    QCOMPARE(gauge.steps.size(), rows + 1);
}

// The sheet shows row after row, each at its own tick, from a cleared picture.
void TestMainWindow::rowsComeOneATickInOrder()
{
    RecordingGauge gauge;
    makeUndrawnWindow(&gauge);
    m_window->sheetView().drawSheet();
    // Read before any tick, so this is the cleared picture that undrawn cells show.
    const QImage cleared = cellOnSheet(1, 0);
    // Cleared and intact must differ, or the comparisons below would prove nothing.
    QVERIFY(cleared != m_window->sheetView().bubbleImage(0));
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(cellOnSheet(1, row), cleared);
        tick(1);
        QCOMPARE(cellOnSheet(1, row), m_window->sheetView().bubbleImage(0));
        QCOMPARE(cellOnSheet(1, row + 1), cleared);
    }
    // The 0 from drawSheet plus one step for each of the three ticks.
    QCOMPARE(gauge.steps.size(), 4);
}

void TestMainWindow::popDrawsOneCellAndCounts()
{
    makeWindow();
    const QImage before = m_window->sheet()->image();
    const QRect cell(m_context->bubbleGrid().cellPosition({2, 1}), QSize(32, 20));
    SheetInput::press(m_window->sheet(), Qt::LeftButton, QPoint(cell.center().x(), cell.center().y()));
    const QImage &after = m_window->sheet()->image();
    QCOMPARE(after.copy(cell), m_window->sheetView().bubbleImage(1));
    // Both images get the cell blanked to 0, so comparing them checks that nothing outside the
    // popped cell changed.
    QImage outside = after;
    QImage expected = before;
    for (QImage *image : {&outside, &expected}) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                image->setPixel(x, y, 0);
    }
    QCOMPARE(outside, expected);
    QCOMPARE(m_context->appState().tokaloCount, qint64(1));
    QVERIFY(m_context->bubbleGrid().isPopped({2, 1}));
    QCOMPARE(m_window->bubbleSheet().popRun(), qint16(1));
}

// Only the first pop since a reset refreshes; a later one is drawn with the next refresh.
void TestMainWindow::popBubbleShowsAtTheNextRefresh()
{
    makeWindow();
    const QRect first(m_context->bubbleGrid().cellPosition({0, 0}), QSize(32, 20));
    const QRect later(m_context->bubbleGrid().cellPosition({2, 1}), QSize(32, 20));
    SheetInput::press(m_window->sheet(), Qt::LeftButton, QPoint(first.center().x(), first.center().y()));
    // This is the second pop since the reset, so carryOut updates the grid and the count, but cell
    // (2, 1) on the image still shows intact.
    m_window->sheetView().carryOut(
        m_context->bubbleSheet().popBubble(BubbleGrid::Cell{2, 1}, m_context->appState().sound));
    QVERIFY(m_context->bubbleGrid().isPopped({2, 1}));
    QCOMPARE(m_context->appState().tokaloCount, qint64(2));
    QCOMPARE(m_window->sheet()->image().copy(later), m_window->sheetView().bubbleImage(0));
    // The space pops another bubble, and the refresh it brings draws (2, 1) as popped too.
    SheetInput::space(m_window->sheet());
    QCOMPARE(m_window->sheet()->image().copy(later), m_window->sheetView().bubbleImage(1));
}

void TestMainWindow::poppedBubbleNeitherCountsNorSounds()
{
    makeWindow();
    // (5, 40) and (6, 41) both fall in cell (0, 0), since row 0 spans y 38 to 57 and cells are 32
    // wide. The second press therefore hits a bubble that is already popped.
    SheetInput::press(m_window->sheet(), Qt::LeftButton, QPoint(5, 40));
    const qint64 count = m_context->appState().tokaloCount;
    const qsizetype sounds = m_sound->played.size();
    SheetInput::press(m_window->sheet(), Qt::LeftButton, QPoint(6, 41));
    QCOMPARE(m_context->appState().tokaloCount, count);
    QCOMPARE(m_sound->played.size(), sounds);
}

// The window adds no rolls of its own: with the same seed, it plays, counts and pops exactly
// what a second set of rules returns for the same input on a copy of its sheet.
void TestMainWindow::windowPlaysAndShowsWhatTheRulesReturn_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("space") << "space";
    QTest::newRow("drag") << "drag";
    QTest::newRow("wring") << "wring";
}

void TestMainWindow::windowPlaysAndShowsWhatTheRulesReturn()
{
    QFETCH(QString, input);
    makeWindow();
    // A second BubbleSheet, with its own random source and counter, gets a copy of the window's
    // grid and replays the same input.
    UniformRandom twinRandom;
    twinRandom.seed(2024);
    qint64 twinCount = 0;
    BubbleSheet twin(twinRandom, twinCount);
    twin.rows() = m_context->bubbleGrid();
    QList<Sound> expectedSounds;
    // Only outcomes that carry a sound are expected to reach the sound.
    const auto expect = [&](const PopOutcome &outcome) {
        if (outcome.sound)
            expectedSounds << *outcome.sound;
    };
    // Both sides are seeded 2024 after the window is built, so each roll the window makes matches
    // the twin's.
    m_context->seed(2024);
    if (input == QLatin1String("space")) {
        for (int i = 0; i < 600; ++i) {
            SheetInput::space(m_window->sheet());
            expect(twin.smash(true));
        }
    } else if (input == QLatin1String("drag")) {
        // y = 38 + 40 + 5 = 83 lies in row 2. x steps by 16, half a cell, so the drag enters every
        // cell along the row.
        const int y = 38 + 20 * 2 + 5;
        for (int x = 10; x < 32 * m_context->bubbleGrid().rowLength(2); x += 16) {
            SheetInput::move(m_window->sheet(), Qt::LeftButton, QPoint(x, y));
            expect(twin.dragOver(twin.rows().cellAt(x, y), true));
        }
    } else {
        m_window->wring();
        for (const PopOutcome &outcome : twin.wring(true))
            expect(outcome);
    }
    // The input must have made some sound, so two empty lists cannot pass.
    QVERIFY(!expectedSounds.isEmpty());
    QCOMPARE(m_sound->played, expectedSounds);
    QCOMPARE(m_context->appState().tokaloCount, twinCount);
    for (int row = 0; row < m_context->bubbleGrid().rowCount(); ++row)
        QCOMPARE(m_context->bubbleGrid().row(row), twin.rows().row(row));
    // Playing leaves the sound setting on and the window enabled.
    QVERIFY(m_context->appState().sound);
    QVERIFY(m_window->isEnabled());
}

void TestMainWindow::soundOffCountsButIsSilent()
{
    makeWindow();
    m_context->appState().sound = false;
    for (int i = 0; i < 50; ++i)
        SheetInput::space(m_window->sheet());
    // Each of the 50 spaces pops one bubble, even with the sound off.
    QCOMPARE(m_context->appState().tokaloCount, qint64(50));
    QVERIFY(m_sound->played.isEmpty());
}

// Only the pointer coming over the sheet or moving over it and the window taking the focus tell
// the sound that a pop may come, and only with the sound on.
void TestMainWindow::soundIsPreparedWhenAPopMayCome_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("prepares");
    QTest::newRow("pointer comes over the sheet") << "enter" << true << 1;
    QTest::newRow("pointer moves over the sheet") << "hover" << true << 1;
    QTest::newRow("window takes the focus") << "activate" << true << 1;
    QTest::newRow("pointer leaves the sheet") << "leave" << true << 0;
    QTest::newRow("drag over the sheet") << "drag" << true << 0;
    QTest::newRow("window loses the focus") << "deactivate" << true << 0;
    QTest::newRow("pointer comes over the sheet, sound off") << "enter" << false << 0;
    QTest::newRow("pointer moves over the sheet, sound off") << "hover" << false << 0;
    QTest::newRow("window takes the focus, sound off") << "activate" << false << 0;
}

void TestMainWindow::soundIsPreparedWhenAPopMayCome()
{
    QFETCH(QString, input);
    QFETCH(bool, soundOn);
    QFETCH(int, prepares);
    makeWindow();
    m_context->appState().sound = soundOn;
    QWidget *sheet = m_window->sheet();
    const QPoint at(40, 60);
    if (input == QLatin1String("enter")) {
        // QEnterEvent takes the same point in local, window and global coordinates.
        QEnterEvent event(at, sheet->mapTo(m_window, at), sheet->mapToGlobal(at));
        QApplication::sendEvent(sheet, &event);
    } else if (input == QLatin1String("hover")) {
        SheetInput::move(sheet, Qt::NoButton, at);
    } else if (input == QLatin1String("drag")) {
        SheetInput::move(sheet, Qt::LeftButton, at);
    } else {
        // The remaining inputs are plain events; a name missing from the map fails the row.
        const QMap<QString, QEvent::Type> types{{QStringLiteral("activate"), QEvent::WindowActivate},
                                                {QStringLiteral("deactivate"), QEvent::WindowDeactivate},
                                                {QStringLiteral("leave"), QEvent::Leave}};
        QVERIFY(types.contains(input));
        QEvent event(types.value(input));
        QApplication::sendEvent(sheet, &event);
    }
    QCOMPARE(m_sound->prepares, prepares);
    // Preparing must not come with any sound event.
    QVERIFY(m_sound->events.isEmpty());
}

void TestMainWindow::popsCarryTheBubbleSize_data()
{
    QTest::addColumn<int>("size");
    for (int size = 0; size < 4; ++size)
        QTest::addRow("size %d", size) << size;
}

// The pops, and the wring's crackles where it has any, go to the sound with the sheet's bubble
// size, which sets the pops' pitch.
void TestMainWindow::popsCarryTheBubbleSize()
{
    QFETCH(int, size);
    // Set before the window is built, so the sheet is built for this size.
    m_context->appState().size = BubbleSize(size);
    makeWindow();
    for (int i = 0; i < 20; ++i)
        SheetInput::space(m_window->sheet());
    m_window->wring();
    QVERIFY(m_sound->count(Sound::Pop) > 0);
    // Every sound played, pops and crackles alike, carries the same size.
    QCOMPARE(m_sound->sizes, QList<BubbleSize>(m_sound->played.size(), BubbleSize(size)));
}

// Left edge of the window at 60 % left, right edge at 60 % right, linear in between.
void TestMainWindow::popsAreHeardFromTheirBubblesPlace()
{
    makeWindow();
    // Narrower than the sheet, whose rows then run past the window's right edge.
    m_window->resize(32 * m_context->bubbleGrid().rowLength(0) / 2, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const double width = m_window->sheet()->width();
    QList<double> expected;
    // Pops in reading order over rows 0 and 1. A pan is expected only for spaces that made a
    // sound, since not every pop sounds.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < m_context->bubbleGrid().rowLength(row); ++column) {
            const qsizetype heard = m_sound->played.size();
            SheetInput::space(m_window->sheet());
            // The pan is 0.6 × (2c / w − 1), clamped to ±0.6, where c is the bubble's centre and w
            // the sheet's width. With w = 320, a centre at 16 gives 0.6 × (0.1 − 1) = −0.54, and
            // any centre at 320 or beyond gives +0.6.
            const double centre = m_context->bubbleGrid().cellPosition({column, row}).x() + 16.0;
            if (m_sound->played.size() > heard)
                expected << qBound(-0.6, 0.6 * (2 * centre / width - 1), 0.6);
        }
    }
    QCOMPARE(m_sound->pans.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(m_sound->pans.at(i) - expected.at(i)) < 1e-9, qPrintable(QString::number(i)));
    // Row 2 starts half a bubble left of the window.
    QVERIFY(std::count(expected.cbegin(), expected.cend(), 0.6) > 1);
    // Some bubble sits close to the middle, and the leftmost one comes close to −0.6.
    QVERIFY(std::any_of(expected.cbegin(), expected.cend(), [](double pan) { return qAbs(pan) < 0.03; }));
    QVERIFY(*std::min_element(expected.cbegin(), expected.cend()) < -0.55);
}

void TestMainWindow::wringCracklesInTheMiddle()
{
    makeWindow();
    m_window->wring();
    // The wring sounds only crackles, more than ten of them, all panned to the centre.
    QVERIFY(m_sound->count(Sound::Crackle) > 10);
    QCOMPARE(m_sound->count(Sound::Pop), 0);
    QCOMPARE(m_sound->pans, QList<double>(m_sound->played.size(), 0.0));
}

void TestMainWindow::counterStopsAtItsMaximum()
{
    makeWindow();
    // One below the maximum, so of the three pops only the first raises the count; the count then
    // stays at MaxTokaloCount.
    m_context->appState().tokaloCount = BubbleSheet::MaxTokaloCount - 1;
    for (int i = 0; i < 3; ++i)
        SheetInput::space(m_window->sheet());
    QCOMPARE(m_context->appState().tokaloCount, BubbleSheet::MaxTokaloCount);
}

void TestMainWindow::dragPopsEveryBubbleItCrosses()
{
    makeWindow();
    const int row = 2;
    // y = 38 + 40 + 5 = 83 lies in row 2, and x = 32 × column + 10 gives one move per column.
    const int y = 38 + 20 * row + 5;
    const int moves = m_context->bubbleGrid().rowLength(row);
    for (int column = 0; column < moves; ++column)
        SheetInput::move(m_window->sheet(), Qt::LeftButton, QPoint(32 * column + 10, y));
    QCOMPARE(m_context->bubbleGrid().row(row), BubbleGrid::Row(moves, Bubble::Popped));
    QCOMPARE(m_context->appState().tokaloCount, qint64(moves));
    // Every crossed bubble counts, but fewer pops sound than bubbles popped.
    QVERIFY(m_sound->count(Sound::Pop) < moves);
    QVERIFY(m_context->appState().sound);

    // A move with the right button also held, then a move with no button, must leave (0, 0)
    // intact.
    SheetInput::move(m_window->sheet(), Qt::LeftButton | Qt::RightButton, QPoint(10, 38 + 5));
    SheetInput::move(m_window->sheet(), Qt::NoButton, QPoint(10, 38 + 5));
    QVERIFY(!m_context->bubbleGrid().isPopped({0, 0}));
}

void TestMainWindow::spacePopsInReadingOrder()
{
    makeWindow();
    const int length = m_context->bubbleGrid().rowLength(0);
    // length + 2 spaces pop all of row 0 and then the first two bubbles of row 1, which reads as
    // 110.
    for (int i = 0; i < length + 2; ++i)
        SheetInput::space(m_window->sheet());
    QCOMPARE(m_context->bubbleGrid().row(0), BubbleGrid::Row(length, Bubble::Popped));
    QCOMPARE(rowText(m_context->bubbleGrid(), 1).left(3), QStringLiteral("110"));
}

// Space pops by the character it types: with Shift too, and never another key that types
// nothing or something else.
void TestMainWindow::keysPopByTheSpaceTheyType_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<qint64>("pops");
    QTest::newRow("space") << int(Qt::Key_Space) << " " << Qt::KeyboardModifiers() << qint64(1);
    QTest::newRow("shift space") << int(Qt::Key_Space) << " " << Qt::KeyboardModifiers(Qt::ShiftModifier) << qint64(1);
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << Qt::KeyboardModifiers() << qint64(0);
    QTest::newRow("a") << int(Qt::Key_A) << "a" << Qt::KeyboardModifiers() << qint64(0);
    QTest::newRow("shift n") << int(Qt::Key_N) << "N" << Qt::KeyboardModifiers(Qt::ShiftModifier) << qint64(0);
    QTest::newRow("f1 types nothing") << int(Qt::Key_F1) << "" << Qt::KeyboardModifiers() << qint64(0);
}

void TestMainWindow::keysPopByTheSpaceTheyType()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    makeWindow();
    SheetInput::key(m_window->sheet(), key, text, modifiers);
    QTEST(m_context->appState().tokaloCount, "pops");
}

void TestMainWindow::evenRowHalfCellPopsTheFirstBubble()
{
    makeWindow();
    // (3, 62) lies in row 1, three pixels from the left, and pops that row's first bubble (0, 1).
    SheetInput::press(m_window->sheet(), Qt::LeftButton, QPoint(3, 38 + 20 + 4));
    QVERIFY(m_context->bubbleGrid().isPopped({0, 1}));
    SheetInput::press(m_window->sheet(), Qt::MiddleButton, QPoint(40, 38 + 4));
    QVERIFY(!m_context->bubbleGrid().isPopped({1, 0}));
    // A press below the last row pops nothing, so the count stays at the one pop above.
    SheetInput::press(m_window->sheet(), Qt::LeftButton, QPoint(10, 38 + 20 * m_context->bubbleGrid().rowCount() + 2));
    QCOMPARE(m_context->appState().tokaloCount, qint64(1));
}

// A point between pixels belongs to the pixel it lies in, and only the left button pops.
void TestMainWindow::pressPopsTheBubbleOfItsPixel_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("row1");
    // 31.75 lies in pixel 31, the last of column 0. 57.75 lies in pixel row 57, the last of row 0,
    // which spans 38 to 57.
    QTest::newRow("last pixel of the first bubble") << QPointF(31.75, 45) << Qt::LeftButton << "100";
    QTest::newRow("first pixel of the second") << QPointF(32, 45) << Qt::LeftButton << "010";
    QTest::newRow("last pixel row of the first row") << QPointF(40, 57.75) << Qt::LeftButton << "010";
    QTest::newRow("middle button") << QPointF(40, 45) << Qt::MiddleButton << "000";
    QTest::newRow("side button") << QPointF(40, 45) << Qt::BackButton << "000";
}

void TestMainWindow::pressPopsTheBubbleOfItsPixel()
{
    QFETCH(QPointF, position);
    QFETCH(Qt::MouseButton, button);
    makeWindow();
    // Built by hand so the position keeps its fraction, with the same button given as pressed and
    // held.
    QMouseEvent press(QEvent::MouseButtonPress, position, m_window->sheet()->mapToGlobal(position), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(m_window->sheet(), &press);
    QTEST(rowText(m_context->bubbleGrid(), 0).left(3), "row1");
    // No row of data may touch row 1.
    QCOMPARE(m_context->bubbleGrid().row(1).count(Bubble::Popped), 0);
}

// The wring's cells reach the sheet image and the window only at its refreshes: after it,
// every cell must show its bubble's state, in the image and on the screen alike.
void TestMainWindow::wringDrawsEveryPoppedCellOnTheScreen()
{
    makeWindow();
    m_window->resize(640, 480);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Lets the window finish its first paint before the wring.
    QCoreApplication::processEvents();
    m_window->wring();

    const QImage &image = m_window->sheet()->image();
    const BubbleGrid &grid = m_context->bubbleGrid();
    int popped = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.rowLength(row); ++column) {
            const QRect cell(grid.cellPosition({column, row}), QSize(grid.cellWidth(), grid.cellHeight()));
            // A cell half off the left edge shows its right half.
            const QRect visible = cell & image.rect();
            if (visible.isEmpty())
                continue;
            const bool isPopped = grid.isPopped({column, row});
            popped += isPopped;
            // Cut from the bubble image at the same offset within the cell, e.g. a cell starting
            // at x −16 shows the image's columns 16 to 31.
            const QImage expected =
                m_window->sheetView().bubbleImage(isPopped ? 1 : 0).copy(visible.translated(-cell.topLeft()));
            QVERIFY2(image.copy(visible) == expected,
                     qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
        }
    }
    // More than 100 popped cells are in view, so the check does not run over a nearly intact
    // sheet.
    QVERIFY(popped > 100);

    PictureBox *sheet = m_window->sheet();
    // Grabs the screen at the sheet's place in the window and compares it with the visible part of
    // the sheet image, so any cell a refresh missed would differ.
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(m_window->winId())
                              .toImage()
                              .convertToFormat(image.format())
                              .copy(QRect(sheet->mapTo(m_window, QPoint()), sheet->size()));
    QCOMPARE(screen, image.copy(sheet->rect()));
}

void TestMainWindow::wringOnAPoppedSheetDoesNothing()
{
    makeWindow();
    const int bubbles = m_context->bubbleGrid().bubbleCount();
    // Silent spaces, one per bubble, pop the whole sheet without recording any sound.
    m_context->appState().sound = false;
    for (int i = 0; i < bubbles; ++i)
        SheetInput::space(m_window->sheet());
    // With the sound back on, any silence after the wring comes from there being nothing left to
    // pop.
    m_context->appState().sound = true;
    const qint64 count = m_context->appState().tokaloCount;
    m_window->wring();
    QCOMPARE(m_context->appState().tokaloCount, count);
    QVERIFY(m_sound->played.isEmpty());
}

void TestMainWindow::newSheetIsIntactAndKeepsTheCount()
{
    makeWindow();
    m_window->wring();
    const qint64 count = m_context->appState().tokaloCount;
    QVERIFY(count > 0);
    m_window->newSheet();
    // firstIntact is (0, 0), and no row holds a popped bubble.
    QCOMPARE(m_context->bubbleGrid().firstIntact(), std::optional(BubbleGrid::Cell{0, 0}));
    for (int row = 0; row < m_context->bubbleGrid().rowCount(); ++row)
        QVERIFY(!m_context->bubbleGrid().row(row).contains(Bubble::Popped));
    QCOMPARE(m_context->appState().tokaloCount, count);
    QCOMPARE(cellOnSheet(0, 0), m_window->sheetView().bubbleImage(0));
}

// Input acts at once while the sheet is drawn, and the drawing goes on: pops count and show,
// the wring pops what it finds, and rows not yet drawn come popped.
void TestMainWindow::inputDuringDrawingActsAtOnce()
{
    RecordingGauge gauge;
    makeUndrawnWindow(&gauge);
    m_window->sheetView().drawSheet();
    // Two rows are drawn. The space then pops (0, 0) and the press pops (2, 0), so row 0 reads
    // 101.
    tick(2);
    SheetInput::space(m_window->sheet());
    const QRect third(m_context->bubbleGrid().cellPosition({2, 0}), QSize(32, 20));
    SheetInput::press(m_window->sheet(), Qt::LeftButton, third.center());
    QCOMPARE(m_context->appState().tokaloCount, qint64(2));
    QCOMPARE(rowText(m_context->bubbleGrid(), 0).left(3), QStringLiteral("101"));
    QCOMPARE(cellOnSheet(0, 0), m_window->sheetView().bubbleImage(1));
    QCOMPARE(cellOnSheet(2, 0), m_window->sheetView().bubbleImage(1));
    m_window->wring();
    // The wring pops more than a hundred bubbles while the drawing goes on.
    QVERIFY(m_context->appState().tokaloCount > 100);
    QVERIFY(m_window->sheetView().isDrawingSheet());
    const int rows = m_context->bubbleGrid().rowCount();
    // rows − 2 more ticks finish the rows, for rows + 1 steps; the drawing ends only on the tick
    // after that.
    tick(rows - 2);
    QCOMPARE(gauge.steps.size(), rows + 1);
    tick(1);
    QVERIFY(!m_window->sheetView().isDrawingSheet());
    const BubbleGrid &grid = m_context->bubbleGrid();
    for (int row = 0; row < rows; ++row)
        for (int column = 1; column < grid.rowLength(row) - 1; ++column)
            QCOMPARE(cellOnSheet(column, row), m_window->sheetView().bubbleImage(grid.isPopped({column, row}) ? 1 : 0));
}

// New while a sheet is drawn starts over with a fresh sheet: pops made meanwhile are gone from
// it, never from the count.
void TestMainWindow::newDuringDrawingStartsOverWithAFreshSheet()
{
    RecordingGauge gauge;
    makeUndrawnWindow(&gauge);
    m_window->sheetView().drawSheet();
    tick(3);
    SheetInput::space(m_window->sheet());
    m_window->newSheet();
    // Starting over shows the gauge a second time and reports 0 again.
    QCOMPARE(gauge.shown, 2);
    QCOMPARE(gauge.steps.last(), 0);
    QVERIFY(!rowText(m_context->bubbleGrid(), 0).contains(QLatin1Char('1')));
    QCOMPARE(m_context->appState().tokaloCount, qint64(1));
    // The fresh sheet starts from the cleared picture, not from intact bubbles.
    QVERIFY(cellOnSheet(1, 0) != m_window->sheetView().bubbleImage(0));
    // rowCount + 1 ticks draw every row and end the drawing, which unloads the gauge once, not
    // once per start.
    tick(m_context->bubbleGrid().rowCount() + 1);
    QVERIFY(!m_window->sheetView().isDrawingSheet());
    QCOMPARE(gauge.unloaded, 1);
    QCOMPARE(cellOnSheet(0, 0), m_window->sheetView().bubbleImage(0));
}

// A screen that grows while the sheet is drawn: the rows drawn so far are drawn again, longer,
// and the drawing goes on to the last of the rows the sheet gained.
void TestMainWindow::screenGrowingDuringDrawingDrawsTheRowsItGained()
{
    RecordingGauge gauge;
    makeUndrawnWindow(&gauge);
    BubbleGrid &grid = m_context->bubbleGrid();
    // Resizes the grid to 6 cells of 32 across and 4 rows of 20 below 38, so that growWithScreen
    // can add rows.
    grid.sizeGrid(6 * 32, 38 + 4 * 20, 38, 32, 20);
    m_window->sheetView().drawSheet();
    tick(2);
    // A pop on a row that is already drawn must still show after the redraw.
    grid.pop({0, 0});
    m_window->sheetView().growWithScreen();
    const int rows = grid.rowCount();
    QVERIFY(rows > 4);
    QVERIFY(m_window->sheetView().isDrawingSheet());
    QCOMPARE(cellOnSheet(0, 0), m_window->sheetView().bubbleImage(1));
    // The last cell of row 1 is drawn intact at once, so the rows drawn so far are redrawn at the
    // new length.
    QCOMPARE(cellOnSheet(grid.rowLength(1) - 1, 1), m_window->sheetView().bubbleImage(0));
    // Only rows − 2 ticks remain, since two rows were drawn before the growth.
    tick(rows - 2);
    QCOMPARE(gauge.steps.last(), 100);
    QCOMPARE(cellOnSheet(grid.rowLength(rows - 1) - 1, rows - 1), m_window->sheetView().bubbleImage(0));
    tick(1);
    QVERIFY(!m_window->sheetView().isDrawingSheet());
    QCOMPARE(gauge.unloaded, 1);
}

void TestMainWindow::closingDuringDrawingSavesAndStops()
{
    RecordingGauge gauge;
    makeUndrawnWindow(&gauge);
    m_window->sheetView().drawSheet();
    // One pop before the close, which the close must save.
    SheetInput::space(m_window->sheet());
    tick(4);
    m_window->close();
    QVERIFY(m_window->isClosing());
    QVERIFY(!m_window->sheetView().isDrawingSheet());
    QVERIFY(!m_window->sheetView().rowTimer().isActive());
    // A tick after closing adds no step: the 0 plus four ticks makes 5.
    tick(1);
    QCOMPARE(gauge.steps.size(), 5);
    AppState saved;
    // Reads the stored settings back into a fresh state to check the saved count.
    SettingsStore(m_context->settingsApp, m_context->settingsSection).loadSettings(saved, {1, 1});
    QCOMPARE(saved.tokaloCount, qint64(1));
    QCOMPARE(m_sound->stops, 1);
}

void TestMainWindow::closeSequenceSavesRowsAndStopsSound()
{
    makeWindow();
    SheetInput::space(m_window->sheet());
    SheetInput::space(m_window->sheet());
    m_window->close();
    // A second close must not stop the sound again.
    m_window->close();
    QCOMPARE(m_sound->stops, 1);
    // A fresh grid, sized like the window's, receives the saved rows.
    BubbleGrid restored;
    restored.sizeGrid(m_context->bubbleGrid().rowLength(0) * 32, 38 + 20 * m_context->bubbleGrid().rowCount(), 38, 32,
                      20);
    SettingsStore(m_context->settingsApp, m_context->settingsSection).loadRows(restored);
    // The two spaces popped the first two bubbles of row 0.
    QCOMPARE(rowText(restored, 0).left(3), QStringLiteral("110"));
}

QTEST_MAIN(TestMainWindow)
#include "test_MainWindow.moc"
