/*
 * Touch tests send synthetic touch-screen and tablet events to a loaded MainWindow's sheet and
 * tool bar. Before each test the window's random source and a twin BubbleSheet get the same seed
 * and starting count, and the twin's rows are a copy of the window's grid. Each press and drag is
 * then replayed on the twin by the sheet rules alone, and compareWithTheRules requires the
 * window's sounds, count and rows to match the twin's, with no mouse events reaching the sheet.
 * The touch device is created once per test case; the window and twin are rebuilt for every test.
 */
#include "MainWindowFixture.h"
#include "RecordingSound.h"
#include "SheetInput.h"
#include "core/BubbleSheet.h"
#include "core/UniformRandom.h"
#include "platform/PictureBox.h"
#include "toolbar/ToolBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>
#include <memory>

namespace {
// One seed for both the window and the twin, so both draw the same random numbers.
constexpr quint64 Seed = 4711;

// Counts the mouse events a widget receives: touch handed on a second time would show here.
class MouseCounter : public QObject {
public:
    // Installs itself as the widget's event filter at construction.
    explicit MouseCounter(QWidget *widget) { widget->installEventFilter(this); }
    int events = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            ++events;
            break;
        default:
            break;
        }
        // Returns false so every event still reaches the widget; the filter only counts.
        return false;
    }
};
}

class TestMainWindowTouch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneFingerPopsLikeALeftPress();
    void oneFingerDragPopsTheRowWithTheDragsSilentShare();
    void twoFingersDragTwoPaths();
    void fingerOnTheToolBarClicksIt_data();
    void fingerOnTheToolBarClicksIt();
    void fingerSlidOffAButtonClicksNothing();
    void penIsLeftToTheMouseItBecomes();
    void fingerLandingPreparesTheSound_data();
    void fingerLandingPreparesTheSound();

private:
    // A sequence on the sheet that sends nothing until commit(), so several points can go out in
    // one touch event.
    QTest::QTouchEventWidgetSequence touch();
    // The centre of a bubble, in the sheet's pixels.
    QPoint centreOf(int column, int row) const;
    // The same pops by the rules alone, from the same seed: what the window must have done.
    void expectPress(int column, int row);
    // Maps the pixel to a cell with the twin's own grid and replays a drag over it.
    void expectDrag(const QPoint &pixel);
    void compareWithTheRules();

    // Qt registers the device but leaves its deletion to the test.
    std::unique_ptr<QPointingDevice> m_screen;
    TempConfig *m_config = nullptr;
    std::unique_ptr<TestContext> m_context;
    RecordingSound *m_sound = nullptr;
    MainWindow *m_window = nullptr;
    // Counts mouse events on the sheet; it must stay at zero for touch.
    MouseCounter *m_mouse = nullptr;
    UniformRandom m_twinRandom;
    // The twin's count, compared with the window's in compareWithTheRules.
    qint64 m_twinCount = 0;
    BubbleSheet *m_twin = nullptr;
    // Sounds the twin's replay says the window must have played, in order.
    QList<Sound> m_expectedSounds;
};

void TestMainWindowTouch::initTestCase()
{
    // Created once and kept for the whole test case.
    m_screen.reset(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
}

void TestMainWindowTouch::init()
{
    m_config = new TempConfig;
    m_context = std::make_unique<TestContext>();
    m_sound = &m_context->sound;
    m_window = new MainWindow(*m_context);
    m_window->load();
    // The window must be exposed before touch events reach the sheet.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_mouse = new MouseCounter(m_window->sheet());
    m_context->seed(Seed);
    m_twinRandom.seed(Seed);
    // The twin starts from the window's count after load.
    m_twinCount = m_context->appState().tokaloCount;
    m_twin = new BubbleSheet(m_twinRandom, m_twinCount);
    // The twin starts from the very rows the window loaded.
    m_twin->rows() = m_context->bubbleGrid();
    m_expectedSounds.clear();
}

void TestMainWindowTouch::cleanup()
{
    // The twin and the counter go before the window; the context outlives the window, which refers
    // to it.
    delete m_twin;
    delete m_mouse;
    delete m_window;
    m_context.reset();
    delete m_config;
}

QTest::QTouchEventWidgetSequence TestMainWindowTouch::touch()
{
    return QTest::touchEvent(m_window->sheet(), m_screen.get(), false);
}

QPoint TestMainWindowTouch::centreOf(int column, int row) const
{
    // The cell's rectangle, from its top-left position and the grid's cell size.
    const QRect cell(m_context->bubbleGrid().cellPosition({column, row}),
                     QSize(m_context->bubbleGrid().cellWidth(), m_context->bubbleGrid().cellHeight()));
    return cell.center();
}

void TestMainWindowTouch::expectPress(int column, int row)
{
    // Only pops that return a sound add one to the expected list.
    if (const std::optional<Sound> sound = m_twin->popAt(BubbleGrid::Cell{column, row}, true).sound)
        m_expectedSounds << *sound;
}

void TestMainWindowTouch::expectDrag(const QPoint &pixel)
{
    if (const std::optional<Sound> sound = m_twin->dragOver(m_twin->rows().cellAt(pixel.x(), pixel.y()), true).sound)
        m_expectedSounds << *sound;
}

void TestMainWindowTouch::compareWithTheRules()
{
    QCOMPARE(m_sound->played, m_expectedSounds);
    QCOMPARE(m_context->appState().tokaloCount, m_twinCount);
    for (int row = 0; row < m_context->bubbleGrid().rowCount(); ++row)
        QCOMPARE(m_context->bubbleGrid().row(row), m_twin->rows().row(row));
    // Any mouse event here would mean touch was also handed on as a mouse.
    QCOMPARE(m_mouse->events, 0);
}

void TestMainWindowTouch::oneFingerPopsLikeALeftPress()
{
    auto finger = touch();
    // A single committed press is a touch begin with one point.
    finger.press(0, centreOf(2, 1)).commit();
    expectPress(2, 1);
    QVERIFY(m_context->bubbleGrid().isPopped({2, 1}));
    QCOMPARE(m_context->appState().tokaloCount, qint64(1));
    // Painted at once, like the pop of a click.
    QCOMPARE(m_window->sheet()->image().copy(
                 QRect(m_context->bubbleGrid().cellPosition({2, 1}), m_window->sheetView().bubbleImage(1).size())),
             m_window->sheetView().bubbleImage(1));
    finger.release(0, centreOf(2, 1)).commit();
    compareWithTheRules();
}

// Every bubble the finger crosses pops, and the sound follows the drag's rolls, not a press's.
void TestMainWindowTouch::oneFingerDragPopsTheRowWithTheDragsSilentShare()
{
    const int row = 3;
    // Whole cells across the sheet, less one: for a 400 px sheet and 40 px cells, 9.
    const int visible = m_window->sheet()->width() / m_context->bubbleGrid().cellWidth() - 1;
    auto finger = touch();
    finger.press(0, centreOf(0, row)).commit();
    expectPress(0, row);
    for (int column = 1; column < visible; ++column) {
        // Three points per cell, 6 px left, centre and 6 px right, so several moves stay inside
        // one bubble, which must still pop once.
        for (const int step : {-6, 0, 6}) {
            const QPoint pixel = centreOf(column, row) + QPoint(step, 0);
            finger.move(0, pixel).commit();
            expectDrag(pixel);
        }
    }
    finger.release(0, centreOf(visible - 1, row)).commit();
    // Each visible column of the row is popped.
    QCOMPARE(rowText(m_context->bubbleGrid(), row).left(visible), QString(visible, QLatin1Char('1')));
    QCOMPARE(m_context->bubbleGrid().poppedCount(), visible);
    // Fewer pop sounds than pops while sound is on: some pops of a drag are silent.
    QVERIFY(m_sound->count(Sound::Pop) < visible);
    QVERIFY(m_context->appState().sound);
    compareWithTheRules();
}

// Two fingers land in one moment and drag along two rows at once, each popping its own path.
void TestMainWindowTouch::twoFingersDragTwoPaths()
{
    const int upper = 2;
    const int lower = 6;
    const int columns = 8;
    auto fingers = touch();
    // Both presses go out in one commit, so both fingers land in the same touch event.
    fingers.press(0, centreOf(0, upper)).press(1, centreOf(0, lower)).commit();
    expectPress(0, upper);
    expectPress(0, lower);
    for (int column = 1; column < columns; ++column) {
        fingers.move(0, centreOf(column, upper)).move(1, centreOf(column, lower)).commit();
        expectDrag(centreOf(column, upper));
        expectDrag(centreOf(column, lower));
    }
    // One finger rests while the other goes on: the resting one pops nothing more.
    fingers.stationary(0).move(1, centreOf(columns, lower)).commit();
    expectDrag(centreOf(columns, lower));
    fingers.release(0, centreOf(columns - 1, upper)).release(1, centreOf(columns, lower)).commit();
    const BubbleGrid &grid = m_context->bubbleGrid();
    // Upper row: columns 0 to 7 popped, column 8 not, so "11111111" then "0".
    QCOMPARE(rowText(grid, upper).left(columns + 1), QString(columns, QLatin1Char('1')) + QLatin1Char('0'));
    // Lower row: columns 0 to 8 popped, column 9 not.
    QCOMPARE(rowText(grid, lower).left(columns + 2), QString(columns + 1, QLatin1Char('1')) + QLatin1Char('0'));
    // 8 upper pops plus 9 lower, 17 in all.
    QCOMPARE(m_context->bubbleGrid().poppedCount(), 2 * columns + 1);
    compareWithTheRules();
}

void TestMainWindowTouch::fingerOnTheToolBarClicksIt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("effect");
    QTest::newRow("separator") << 0 << "nothing";
    QTest::newRow("new") << 3 << "fresh sheet";
    QTest::newRow("wring") << 4 << "pops";
}

// A finger on a button runs its command once; the sheet under the bar pops nothing of it.
void TestMainWindowTouch::fingerOnTheToolBarClicksIt()
{
    QFETCH(int, index);
    QFETCH(QString, effect);
    SheetInput::space(m_window->sheet());
    const qint64 before = m_context->appState().tokaloCount;
    const QPoint point = m_window->toolBar().model().pixelRect(index).center();
    // Counts mouse events on the bar itself, which touch must not produce either.
    MouseCounter barMouse(&m_window->toolBar());
    auto finger = QTest::touchEvent(&m_window->toolBar(), m_screen.get(), false);
    finger.press(0, point).commit();
    // A press alone runs nothing; the command waits for the release.
    QCOMPARE(m_context->appState().tokaloCount, before);
    // A second finger while the first is down clicks nothing of its own, not even the wring.
    const QPoint wring = m_window->toolBar().model().pixelRect(4).center();
    finger.stationary(0).press(1, wring).commit();
    finger.stationary(0).release(1, wring).commit();
    QCOMPARE(m_context->appState().tokaloCount, before);
    // Lifting the first finger over its button runs that button's command.
    finger.release(0, point).commit();
    QCOMPARE(sheetEffect(*m_context, before), effect);
    // Neither the bar nor the sheet receives mouse events from the touch.
    QCOMPARE(barMouse.events, 0);
    QCOMPARE(m_mouse->events, 0);
}

void TestMainWindowTouch::fingerSlidOffAButtonClicksNothing()
{
    const ToolBarModel &bar = m_window->toolBar().model();
    auto finger = QTest::touchEvent(&m_window->toolBar(), m_screen.get(), false);
    finger.press(0, bar.pixelRect(4).center()).commit();
    // The finger slides from Wring onto New before lifting.
    finger.move(0, bar.pixelRect(3).center()).commit();
    finger.release(0, bar.pixelRect(3).center()).commit();
    // Nothing popped, so Wring did not run.
    QCOMPARE(m_context->appState().tokaloCount, qint64(0));
    // Nothing is left selected on the bar either.
    QCOMPARE(m_window->toolBar().model().selectedIndex(), -1);
}

// The pen is not taken as touch: left unaccepted, Qt turns it into the mouse events that pop
// once, so handling it here as well would pop twice.
void TestMainWindowTouch::penIsLeftToTheMouseItBecomes()
{
    const QPointingDevice pen(QStringLiteral("pen"), 4242, QInputDevice::DeviceType::Stylus,
                              QPointingDevice::PointerType::Pen,
                              QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    const QPointF at = centreOf(1, 1);
    // A pen press at the centre of bubble (1, 1), pressure 0.5, with the left button down.
    QTabletEvent press(QEvent::TabletPress, &pen, at, m_window->sheet()->mapToGlobal(at), 0.5, 0, 0, 0, 0, 0,
                       Qt::NoModifier, Qt::LeftButton, Qt::LeftButton);
    QApplication::sendEvent(m_window->sheet(), &press);
    // The sheet leaves the tablet event unaccepted.
    QVERIFY(!press.isAccepted());
    // sendEvent delivers only this tablet event, and no pop shows the sheet did not handle it
    // itself.
    QCOMPARE(m_context->appState().tokaloCount, qint64(0));
}

void TestMainWindowTouch::fingerLandingPreparesTheSound_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off") << false;
}

// A finger landing tells the sound that pops are on their way; lifting it does not.
void TestMainWindowTouch::fingerLandingPreparesTheSound()
{
    QFETCH(bool, soundOn);
    // Sets the sound switch before the finger lands.
    m_context->appState().sound = soundOn;
    // Prepares counted before the touch, so earlier calls do not count.
    const int before = m_sound->prepares;
    auto finger = touch();
    finger.press(0, centreOf(1, 0)).commit();
    QVERIFY(m_context->bubbleGrid().isPopped({1, 0}));
    // One prepare on landing with sound on, none with it off.
    QCOMPARE(m_sound->prepares - before, soundOn ? 1 : 0);
    finger.release(0, centreOf(1, 0)).commit();
    // Lifting the finger adds no prepare.
    QCOMPARE(m_sound->prepares - before, soundOn ? 1 : 0);
}

// Creates the application and runs each private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestMainWindowTouch)
#include "test_MainWindowTouch.moc"
