#include "MainWindowFixture.h"
#include "RecordingSound.h"
#include "core/BubbleSheet.h"
#include "core/LoadingGauge.h"
#include "core/SettingsStore.h"
#include "core/UniformRandom.h"
#include "platform/PictureBox.h"
#include "mainwindow/MainWindow.h"
#include "toolbar/ToolBar.h"
#include "mainwindow/SheetView.h"

#include <QScreen>
#include <QTest>
#include <functional>


namespace {
// A gauge that runs a piece of "user input" while the sheet drawing yields.
class ScriptedGauge : public LoadingGauge {
public:
    std::function<void(int)> onProgress;
    int shown = 0;
    int unloaded = 0;
    void showGauge() override { ++shown; }
    void setProgress(int percent) override
    {
        if (onProgress)
            onProgress(percent);
    }
    void paceRow(const std::function<bool()> &) override {}
    void unloadGauge() override { ++unloaded; }
};
}

class TestMainWindow : public QObject {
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
    TempConfig *m_config = nullptr;
    std::unique_ptr<TestContext> m_context;
    RecordingSound *m_sound = nullptr;
    MainWindow *m_window = nullptr;
};

void TestMainWindow::init()
{
    m_config = new TempConfig;
    m_context = std::make_unique<TestContext>();
    m_sound = &m_context->sound;
    m_context->seed(12345);
}

void TestMainWindow::cleanup()
{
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
    m_window = new MainWindow(*m_context);
    if (gauge)
        m_window->sheetView().setLoadingGauge(gauge);
    m_window->sheetView().buildBubbleImages(m_window->palette().color(QPalette::Button));
    m_window->sheetView().sizeGrid(m_window->toolBar().height());
}

void TestMainWindow::drawSheetPaintsEveryBubbleWithTheGauge()
{
    ScriptedGauge gauge;
    QList<int> steps;
    gauge.onProgress = [&](int percent) { steps.append(percent); };
    makeUndrawnWindow(&gauge);
    m_context->bubbleGrid().pop(2, 1);
    m_window->sheetView().drawSheet();
    QCOMPARE(gauge.shown, 1);
    QCOMPARE(gauge.unloaded, 1);
    QCOMPARE(steps.size(), m_context->bubbleGrid().rowCount() + 1);
    QCOMPARE(steps.first(), 0);
    QCOMPARE(steps.last(), 100);
    const QImage &sheet = m_window->sheet()->image();
    QCOMPARE(sheet.copy(QRect(m_context->bubbleGrid().cellPosition(1, 1), QSize(32, 20))), m_window->sheetView().bubbleImage(0));
    QCOMPARE(sheet.copy(QRect(m_context->bubbleGrid().cellPosition(2, 1), QSize(32, 20))), m_window->sheetView().bubbleImage(1));
    QCOMPARE(sheet.copy(QRect(m_context->bubbleGrid().cellPosition(3, 3), QSize(32, 20))), m_window->sheetView().bubbleImage(0));
}

void TestMainWindow::popDrawsOneCellAndCounts()
{
    makeWindow();
    const QImage before = m_window->sheet()->image();
    const QRect cell(m_context->bubbleGrid().cellPosition(3, 2), QSize(32, 20));
    m_window->sheetMouseDown(Qt::LeftButton, cell.center().x(), cell.center().y());
    const QImage &after = m_window->sheet()->image();
    QCOMPARE(after.copy(cell), m_window->sheetView().bubbleImage(1));
    QImage outside = after;
    QImage expected = before;
    for (QImage *image : {&outside, &expected}) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                image->setPixel(x, y, 0);
    }
    QCOMPARE(outside, expected);
    QCOMPARE(m_context->appState().tokaloCount, qint64(1));
    QVERIFY(m_context->bubbleGrid().isPopped(3, 2));
    QCOMPARE(m_window->bubbleSheet().popRun(), qint16(1));
}

// Only the first pop since a reset refreshes; a later one is drawn with the next refresh.
void TestMainWindow::popBubbleShowsAtTheNextRefresh()
{
    makeWindow();
    const QRect first(m_context->bubbleGrid().cellPosition(1, 1), QSize(32, 20));
    const QRect later(m_context->bubbleGrid().cellPosition(3, 2), QSize(32, 20));
    m_window->sheetMouseDown(Qt::LeftButton, first.center().x(), first.center().y());
    m_window->sheetView().carryOut(m_context->bubbleSheet().popBubble({3, 2}, m_context->appState().sound));
    QVERIFY(m_context->bubbleGrid().isPopped(3, 2));
    QCOMPARE(m_context->appState().tokaloCount, qint64(2));
    QCOMPARE(m_window->sheet()->image().copy(later), m_window->sheetView().bubbleImage(0));
    m_window->sheetKeyPress(Qt::Key_Space);
    QCOMPARE(m_window->sheet()->image().copy(later), m_window->sheetView().bubbleImage(1));
}

void TestMainWindow::poppedBubbleNeitherCountsNorSounds()
{
    makeWindow();
    m_window->sheetMouseDown(Qt::LeftButton, 5, 40);
    const qint64 count = m_context->appState().tokaloCount;
    const qsizetype sounds = m_sound->played.size();
    m_window->sheetMouseDown(Qt::LeftButton, 6, 41);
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
    UniformRandom twinRandom;
    twinRandom.seed(2024);
    qint64 twinCount = 0;
    BubbleSheet twin(twinRandom, twinCount);
    twin.rows() = m_context->bubbleGrid();
    QList<Sound> expectedSounds;
    const auto expect = [&](const PopOutcome &outcome) {
        if (outcome.sound)
            expectedSounds << *outcome.sound;
    };
    m_context->seed(2024);
    if (input == QLatin1String("space")) {
        for (int i = 0; i < 600; ++i) {
            m_window->sheetKeyPress(Qt::Key_Space);
            expect(twin.smash(true));
        }
    } else if (input == QLatin1String("drag")) {
        const int y = 38 + 20 * 2 + 5;
        for (int x = 10; x < 32 * m_context->bubbleGrid().rowLength(3); x += 16) {
            m_window->sheetMouseMove(Qt::LeftButton, x, y);
            expect(twin.dragOver(twin.rows().cellAt(x, y), true));
        }
    } else {
        m_window->wring();
        for (const PopOutcome &outcome : twin.wring(true))
            expect(outcome);
    }
    QVERIFY(!expectedSounds.isEmpty());
    QCOMPARE(m_sound->played, expectedSounds);
    QCOMPARE(m_context->appState().tokaloCount, twinCount);
    for (int row = 1; row <= m_context->bubbleGrid().rowCount(); ++row)
        QCOMPARE(m_context->bubbleGrid().row(row), twin.rows().row(row));
    QVERIFY(m_context->appState().sound);
    QVERIFY(m_window->isEnabled());
}

void TestMainWindow::soundOffCountsButIsSilent()
{
    makeWindow();
    m_context->appState().sound = false;
    for (int i = 0; i < 50; ++i)
        m_window->sheetKeyPress(Qt::Key_Space);
    QCOMPARE(m_context->appState().tokaloCount, qint64(50));
    QVERIFY(m_sound->played.isEmpty());
}

// Left edge of the window at 60 % left, right edge at 60 % right, linear in between.
void TestMainWindow::popsAreHeardFromTheirBubblesPlace()
{
    makeWindow();
    // Narrower than the sheet, whose rows then run past the window's right edge.
    m_window->resize(32 * m_context->bubbleGrid().rowLength(1) / 2, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const double width = m_window->sheet()->width();
    QList<double> expected;
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= m_context->bubbleGrid().rowLength(row); ++column) {
            const qsizetype heard = m_sound->played.size();
            m_window->sheetKeyPress(Qt::Key_Space);
            const double centre = m_context->bubbleGrid().cellPosition(column, row).x() + 16.0;
            if (m_sound->played.size() > heard)
                expected << qBound(-0.6, 0.6 * (2 * centre / width - 1), 0.6);
        }
    }
    QCOMPARE(m_sound->pans.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(m_sound->pans.at(i) - expected.at(i)) < 1e-9, qPrintable(QString::number(i)));
    // Row 2 starts half a bubble left of the window.
    QVERIFY(std::count(expected.cbegin(), expected.cend(), 0.6) > 1);
    QVERIFY(std::any_of(expected.cbegin(), expected.cend(), [](double pan) { return qAbs(pan) < 0.03; }));
    QVERIFY(*std::min_element(expected.cbegin(), expected.cend()) < -0.55);
}

void TestMainWindow::wringCracklesInTheMiddle()
{
    makeWindow();
    m_window->wring();
    QVERIFY(m_sound->count(Sound::Crackle) > 10);
    QCOMPARE(m_sound->count(Sound::Pop), 0);
    QCOMPARE(m_sound->pans, QList<double>(m_sound->played.size(), 0.0));
}

void TestMainWindow::counterStopsAtItsMaximum()
{
    makeWindow();
    m_context->appState().tokaloCount = BubbleSheet::MaxTokaloCount - 1;
    for (int i = 0; i < 3; ++i)
        m_window->sheetKeyPress(Qt::Key_Space);
    QCOMPARE(m_context->appState().tokaloCount, BubbleSheet::MaxTokaloCount);
}

void TestMainWindow::dragPopsEveryBubbleItCrosses()
{
    makeWindow();
    const int row = 3;
    const int y = 38 + 20 * (row - 1) + 5;
    const int moves = m_context->bubbleGrid().rowLength(row);
    for (int column = 1; column <= moves; ++column)
        m_window->sheetMouseMove(Qt::LeftButton, 32 * (column - 1) + 10, y);
    QCOMPARE(m_context->bubbleGrid().row(row), QString(moves, QLatin1Char('1')));
    QCOMPARE(m_context->appState().tokaloCount, qint64(moves));
    QVERIFY(m_sound->count(Sound::Pop) < moves);
    QVERIFY(m_context->appState().sound);

    m_window->sheetMouseMove(Qt::LeftButton | Qt::RightButton, 10, 38 + 5);
    m_window->sheetMouseMove(Qt::NoButton, 10, 38 + 5);
    QVERIFY(!m_context->bubbleGrid().isPopped(1, 1));
}

void TestMainWindow::spacePopsInReadingOrder()
{
    makeWindow();
    const int length = m_context->bubbleGrid().rowLength(1);
    for (int i = 0; i < length + 2; ++i)
        m_window->sheetKeyPress(Qt::Key_Space);
    QCOMPARE(m_context->bubbleGrid().row(1), QString(length, QLatin1Char('1')));
    QCOMPARE(m_context->bubbleGrid().row(2).left(3), QStringLiteral("110"));
}

void TestMainWindow::otherKeysPopNothing()
{
    makeWindow();
    for (int code : {13, int('a'), int('N'), 0})
        m_window->sheetKeyPress(code);
    QCOMPARE(m_context->appState().tokaloCount, qint64(0));
}

void TestMainWindow::evenRowHalfCellPopsTheFirstBubble()
{
    makeWindow();
    m_window->sheetMouseDown(Qt::LeftButton, 3, 38 + 20 + 4);
    QVERIFY(m_context->bubbleGrid().isPopped(1, 2));
    m_window->sheetMouseDown(Qt::MiddleButton, 40, 38 + 4);
    QVERIFY(!m_context->bubbleGrid().isPopped(2, 1));
    m_window->sheetMouseDown(Qt::LeftButton, 10, 38 + 20 * m_context->bubbleGrid().rowCount() + 2);
    QCOMPARE(m_context->appState().tokaloCount, qint64(1));
}

// The wring's cells reach the sheet image and the window only at its refreshes: after it,
// every cell must show its bubble's state, in the image and on the screen alike.
void TestMainWindow::wringDrawsEveryPoppedCellOnTheScreen()
{
    makeWindow();
    m_window->resize(640, 480);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCoreApplication::processEvents();
    m_window->wring();

    const QImage &image = m_window->sheet()->image();
    const BubbleGrid &grid = m_context->bubbleGrid();
    int popped = 0;
    for (int row = 1; row <= grid.rowCount(); ++row) {
        for (int column = 1; column <= grid.rowLength(row); ++column) {
            const QRect cell(grid.cellPosition(column, row), QSize(grid.cellWidth(), grid.cellHeight()));
            // A cell half off the left edge shows its right half.
            const QRect visible = cell & image.rect();
            if (visible.isEmpty())
                continue;
            const bool isPopped = grid.isPopped(column, row);
            popped += isPopped;
            const QImage expected = m_window->sheetView().bubbleImage(isPopped ? 1 : 0).copy(visible.translated(-cell.topLeft()));
            QVERIFY2(image.copy(visible) == expected,
                     qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
        }
    }
    QVERIFY(popped > 100);

    PictureBox *sheet = m_window->sheet();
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
    m_context->appState().sound = false;
    for (int i = 0; i < bubbles; ++i)
        m_window->sheetKeyPress(Qt::Key_Space);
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
    QCOMPARE(m_context->bubbleGrid().firstIntact(), (BubbleGrid::Cell{1, 1}));
    for (int row = 1; row <= m_context->bubbleGrid().rowCount(); ++row)
        QVERIFY(!m_context->bubbleGrid().row(row).contains(QLatin1Char('1')));
    QCOMPARE(m_context->appState().tokaloCount, count);
    QCOMPARE(m_window->sheet()->image().copy(QRect(m_context->bubbleGrid().cellPosition(1, 1), QSize(32, 20))),
             m_window->sheetView().bubbleImage(0));
}

void TestMainWindow::inputDuringDrawingCannotStartAnotherDrawing()
{
    ScriptedGauge gauge;
    int progressCalls = 0;
    makeUndrawnWindow(&gauge);
    gauge.onProgress = [&](int percent) {
        ++progressCalls;
        if (percent > 0 && percent < 50) {
            m_window->sheetKeyPress(Qt::Key_Space);
            m_window->newSheet();
            m_window->wring();
        }
    };
    m_window->sheetView().drawSheet();
    QCOMPARE(gauge.shown, 1);
    QCOMPARE(progressCalls, m_context->bubbleGrid().rowCount() + 1);
    const qint64 pops = m_context->appState().tokaloCount;
    QVERIFY(pops > 0);
    QCOMPARE(m_context->bubbleGrid().row(1).count(QLatin1Char('1')), int(pops));
    QVERIFY(!m_window->sheetView().isDrawingSheet());
}

void TestMainWindow::closingDuringDrawingSavesAndStops()
{
    ScriptedGauge gauge;
    int progressCalls = 0;
    makeUndrawnWindow(&gauge);
    gauge.onProgress = [&](int percent) {
        ++progressCalls;
        if (percent == 0)
            m_window->sheetKeyPress(Qt::Key_Space);
        if (progressCalls == 5)
            m_window->close();
    };
    m_window->sheetView().drawSheet();
    QCOMPARE(progressCalls, 5);
    QVERIFY(m_window->isClosing());
    AppState saved;
    SettingsStore(m_context->settingsApp, m_context->settingsSection).loadSettings(saved, {1, 1});
    QCOMPARE(saved.tokaloCount, qint64(1));
    QCOMPARE(m_sound->stops, 1);
}

void TestMainWindow::closeSequenceSavesRowsAndStopsSound()
{
    makeWindow();
    m_window->sheetKeyPress(Qt::Key_Space);
    m_window->sheetKeyPress(Qt::Key_Space);
    m_window->close();
    m_window->close();
    QCOMPARE(m_sound->stops, 1);
    BubbleGrid restored;
    restored.sizeGrid(m_context->bubbleGrid().rowLength(1) * 32, 38 + 20 * m_context->bubbleGrid().rowCount(), 38, 32, 20);
    SettingsStore(m_context->settingsApp, m_context->settingsSection).loadRows(restored);
    QCOMPARE(restored.row(1).left(3), QStringLiteral("110"));
}

QTEST_MAIN(TestMainWindow)
#include "test_MainWindow.moc"
