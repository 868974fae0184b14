/*
 * Exercises the loading gauge through GaugeController, which builds a LoadingWindow on showGauge,
 * moves its bar on setProgress and tears it down on unloadGauge. The tests check the fixed layout
 * constants against the built widgets and the screen arithmetic that places the window. They also
 * cover placement against a main window, the caption and printed line for each language, window
 * flags and font, how long the wait cursor lasts, accessible names, and stepping aside while
 * another top-level window is open. Each test gets a fresh AppContext, and cleanup empties the
 * override cursor stack so a failing test cannot leave the hourglass for the next.
 */
#include "core/AppContext.h"
#include "platform/PictureBox.h"
#include "platform/SystemFonts.h"
#include "resources/ResourceCatalogue.h"
#include "startup/AnimateControl.h"
#include "startup/GaugeController.h"
#include "startup/GaugeLayout.h"
#include "startup/LoadingWindow.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QtTest>

class TestGauge : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layoutFollowsItsDistances();
    void screenPositionArithmetic_data();
    void screenPositionArithmetic();
    void sitsHighOnTheScreenWithoutAVisibleMainWindow_data();
    void sitsHighOnTheScreenWithoutAVisibleMainWindow();
    void centresOnAVisibleMainWindow();
    void staysOnTheScreenBesideAMainWindowAtTheEdge();
    void textAndCaptionFollowTheLanguage_data();
    void textAndCaptionFollowTheLanguage();
    void takesTheMessageBoxFontAndNoCloseButton();
    void hourglassWhileLoadedDefaultPointerAfter();
    void closingByOtherMeansStillRestoresThePointer();
    void eachShowingBuildsFreshControls();
    void progressMovesTheBar();
    void assistiveTechnologyReadsTheGauge_data();
    void assistiveTechnologyReadsTheGauge();
    void stepsAsideForAWindowOpenedOverIt_data();
    void stepsAsideForAWindowOpenedOverIt();

private:
    // Recreated in init before every test, so a language set by one test does not carry into the
    // next.
    std::unique_ptr<AppContext> m_context;
};

namespace {
QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

template <typename T>
T *childOf(const LoadingWindow *gauge, const char *boxName)
{
    // Finds a named PictureBox inside the gauge and returns its first descendant of type T, or
    // null when the box is missing. A test can reach the bar or the clip this way without knowing
    // how the window stores them.
    auto *box = gauge->findChild<PictureBox *>(QString::fromLatin1(boxName));
    return box ? box->findChild<T *>() : nullptr;
}
}

void TestGauge::init()
{
    m_context = std::make_unique<AppContext>();
}

void TestGauge::cleanup()
{
    // Pops every override left behind, since restoreOverrideCursor removes only one entry per
    // call.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void TestGauge::layoutFollowsItsDistances()
{
    QCOMPARE(GaugeLayout::GaugeRect, QRect(10, 47, 264, 24));
    QCOMPARE(GaugeLayout::TextPosition, QPoint(52, 10));
    // The client width leaves a 10-pixel margin on both sides of the 264-wide bar: 10 + 264 + 10 =
    // 284.
    QCOMPARE(GaugeLayout::ClientSize, QSize(284, 86));

    GaugeController controller(*m_context);
    controller.showGauge();
    LoadingWindow *gauge = controller.gauge();
    QCOMPARE(gauge->size(), QSize(284, 86));
    QCOMPARE(gauge->findChild<PictureBox *>(QStringLiteral("animationBox"))->geometry(), QRect(10, 10, 32, 32));
    QCOMPARE(gauge->findChild<PictureBox *>(QStringLiteral("gaugeBox"))->geometry(), QRect(10, 47, 264, 24));
    QCOMPARE(childOf<QProgressBar>(gauge, "gaugeBox")->size(), QSize(264, 24));
    // The clip's control fills the 32 by 32 animation box, just as the bar fills the gauge box.
    QCOMPARE(childOf<AnimateControl>(gauge, "animationBox")->size(), QSize(32, 32));
}

void TestGauge::screenPositionArithmetic_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    // Horizontally (28800 - 4530) / 2 = 12135. Vertically the gauge sits a fifth of the way down:
    // 16200 / 5 - 1740 / 5 = 3240 - 348 = 2892.
    QTest::newRow("1920 x 1080 at 15 twips") << QSize(28800, 16200) << QSize(4530, 1740) << QPoint(12135, 2892);
    // Each operand is divided on its own: 1003 \ 5 - 99 \ 5, not (1003 - 99) \ 5.
    QTest::newRow("odd sizes") << QSize(1001, 1003) << QSize(301, 99) << QPoint(350, 181);
    // The arithmetic does no clamping: (3000 - 5000) / 2 gives a negative x, and y is 600 - 100 =
    // 500.
    QTest::newRow("window wider than the screen") << QSize(3000, 3000) << QSize(5000, 500) << QPoint(-1000, 500);
}

void TestGauge::screenPositionArithmetic()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(GaugeLayout::screenPosition(screen, window), expected);
}

void TestGauge::sitsHighOnTheScreenWithoutAVisibleMainWindow_data()
{
    QTest::addColumn<bool>("withHiddenMainWindow");
    QTest::newRow("no main window") << false;
    QTest::newRow("main window not shown yet") << true;
}

void TestGauge::sitsHighOnTheScreenWithoutAVisibleMainWindow()
{
    QFETCH(bool, withHiddenMainWindow);
    QWidget mainWindow;
    mainWindow.setGeometry(20, 400, 300, 150);
    // A main window that exists but was never shown counts the same as none, so the gauge goes by
    // the screen alone.
    GaugeController controller(*m_context, withHiddenMainWindow ? &mainWindow : nullptr);
    controller.showGauge();
    const QRect frame = controller.gauge()->frameGeometry();
    const QRect screen = screenRect();
    QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 1, qPrintable(QString::number(frame.x())));
    // The frame, not the client area, is placed. Its top lies one fifth of the free height below
    // the screen top, within a pixel for rounding.
    QVERIFY2(qAbs(frame.top() - (screen.height() - frame.height()) / 5) <= 1, qPrintable(QString::number(frame.y())));
}

void TestGauge::centresOnAVisibleMainWindow()
{
    QWidget mainWindow;
    mainWindow.setGeometry(60, 90, 500, 400);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    GaugeController controller(*m_context, &mainWindow);
    controller.showGauge();
    // With a visible main window, the gauge is centred on that window instead of on the screen.
    const QPoint offset = controller.gauge()->frameGeometry().center() - mainWindow.frameGeometry().center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestGauge::staysOnTheScreenBesideAMainWindowAtTheEdge()
{
    const QRect screen = screenRect();
    QWidget mainWindow;
    // The main window starts 100 pixels from the right edge and 60 from the bottom and runs off
    // the screen, so centring on it would push the gauge off too.
    mainWindow.setGeometry(screen.right() - 100, screen.bottom() - 60, 400, 300);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    GaugeController controller(*m_context, &mainWindow);
    controller.showGauge();
    const QRect frame = controller.gauge()->frameGeometry();
    // The gauge is held back so that the right and bottom edges of its frame meet the screen's.
    QVERIFY2(qAbs(frame.right() - screen.right()) <= 1, qPrintable(QString::number(frame.right())));
    QVERIFY2(qAbs(frame.bottom() - screen.bottom()) <= 1, qPrintable(QString::number(frame.bottom())));
}

void TestGauge::textAndCaptionFollowTheLanguage_data()
{
    QTest::addColumn<bool>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Japanese") << false << QStringLiteral("Tokaloを並べています...") << QStringLiteral("Tokalo");
    QTest::newRow("English") << true << QStringLiteral("Now Loading Tokalo Tokalo...")
                             << QStringLiteral("Tokalo Tokalo");
}

void TestGauge::textAndCaptionFollowTheLanguage()
{
    QFETCH(bool, language);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    // The language is read when the gauge is built, so it is set before the controller shows it.
    m_context->appState().language = language ? Language::English : Language::Japanese;
    GaugeController controller(*m_context);
    controller.showGauge();
    QCOMPARE(controller.gauge()->windowTitle(), caption);
    QCOMPARE(controller.gauge()->printedText(), text);

    // Printed from (52, 10) on: ink right of the clip, none between the frame and the text
    // but for a glyph's smoothed edge.
    const QImage &background = controller.gauge()->findChild<PictureBox *>(QStringLiteral("background"))->image();
    // Taken as the plain face colour that the rest of the band is compared with.
    const QColor face = background.pixelColor(8, 8);
    int inkInLine = 0;
    for (int y = 10; y < 30; ++y) {
        for (int x = 6; x < 50; ++x)
            QCOMPARE(background.pixelColor(x, y), face);
        for (int x = 52; x < 270; ++x)
            inkInLine += background.pixelColor(x, y) != face;
    }
    // More than 20 differing pixels in the rows shows that the line was really printed, not only
    // that no stray ink appeared.
    QVERIFY(inkInLine > 20);
}

void TestGauge::takesTheMessageBoxFontAndNoCloseButton()
{
    GaugeController controller(*m_context);
    controller.showGauge();
    LoadingWindow *gauge = controller.gauge();
    QCOMPARE(gauge->font(), SystemFonts::messageBoxFont());
    const Qt::WindowFlags flags = gauge->windowFlags();
    // A tool window with a title bar whose buttons are chosen by hand through CustomizeWindowHint.
    // It is kept above other windows and has no close button, system menu, minimise or maximise.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
    QVERIFY(gauge->isVisible());
}

void TestGauge::hourglassWhileLoadedDefaultPointerAfter()
{
    GaugeController controller(*m_context);
    QVERIFY(!QGuiApplication::overrideCursor());
    controller.showGauge();
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Whatever the pointer was set to meanwhile, unloading brings back the default.
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    // Two overrides were pushed and none is left, so unloadGauge clears the whole override stack,
    // not only the entry that showGauge pushed.
    controller.unloadGauge();
    QVERIFY(!controller.gauge());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestGauge::closingByOtherMeansStillRestoresThePointer()
{
    GaugeController controller(*m_context);
    controller.showGauge();
    QPointer<AnimateControl> clip = childOf<AnimateControl>(controller.gauge(), "animationBox");
    QVERIFY(clip && clip->isPlaying());
    // Closing the window directly, not through the controller, restores the pointer and destroys
    // the clip at once. The controller's pointer to the gauge clears only once the event loop has
    // run, hence the wait.
    controller.gauge()->close();
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!clip);
    QTRY_VERIFY(!controller.gauge());
    // The rows go on after the gauge is gone: nothing to move, nothing shown again.
    controller.setProgress(30);
    // unloadGauge with no gauge left does nothing harmful.
    controller.unloadGauge();
    QVERIFY(!controller.gauge());
}

void TestGauge::eachShowingBuildsFreshControls()
{
    GaugeController controller(*m_context);
    controller.showGauge();
    QPointer<QProgressBar> firstBar = childOf<QProgressBar>(controller.gauge(), "gaugeBox");
    QPointer<AnimateControl> firstClip = childOf<AnimateControl>(controller.gauge(), "animationBox");
    // The bar fills its box from the box's origin.
    QCOMPARE(firstBar->geometry(), QRect(QPoint(0, 0), GaugeLayout::GaugeRect.size()));
    QVERIFY(firstClip->isPlaying());
    controller.setProgress(100);
    controller.unloadGauge();
    QVERIFY(!firstBar);
    QVERIFY(!firstClip);

    controller.showGauge();
    QProgressBar *bar = childOf<QProgressBar>(controller.gauge(), "gaugeBox");
    AnimateControl *clip = childOf<AnimateControl>(controller.gauge(), "animationBox");
    QVERIFY(bar && clip);
    // The second showing does not take over the 100 left by the first: its bar starts at 0 and its
    // clip plays its four frames again.
    QCOMPARE(bar->value(), 0);
    QVERIFY(clip->isPlaying());
    QCOMPARE(clip->frameCount(), 4);
}

void TestGauge::progressMovesTheBar()
{
    GaugeController controller(*m_context);
    controller.showGauge();
    controller.setProgress(60);
    QCOMPARE(childOf<QProgressBar>(controller.gauge(), "gaugeBox")->value(), 60);
    controller.setProgress(130);
    // Values outside 0 to 100 are clamped before they reach the bar.
    QCOMPARE(childOf<QProgressBar>(controller.gauge(), "gaugeBox")->value(), 100);
    controller.setProgress(-5);
    QCOMPARE(childOf<QProgressBar>(controller.gauge(), "gaugeBox")->value(), 0);
}

void TestGauge::assistiveTechnologyReadsTheGauge_data()
{
    // Reuses the two language rows, so the accessible names are checked against the same caption
    // and text.
    textAndCaptionFollowTheLanguage_data();
}

// The caption names the window and the line drawn on its background is read as text, naming the
// bar too, whose value follows the drawing.
void TestGauge::assistiveTechnologyReadsTheGauge()
{
    QFETCH(bool, language);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    m_context->appState().language = language ? Language::English : Language::Japanese;
    GaugeController controller(*m_context);
    controller.showGauge();
    LoadingWindow *gauge = controller.gauge();

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(gauge);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), caption);
    // The printed line also serves as the window's description.
    QCOMPARE(window->text(QAccessible::Description), text);

    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(
        gauge->findChild<PictureBox *>(QStringLiteral("background")));
    QCOMPARE(line->role(), QAccessible::StaticText);
    QCOMPARE(line->text(QAccessible::Name), text);

    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(childOf<QProgressBar>(gauge, "gaugeBox"));
    QCOMPARE(bar->role(), QAccessible::ProgressBar);
    QCOMPARE(bar->text(QAccessible::Name), text);
    QVERIFY(bar->valueInterface());
    // The value interface reads the controller's progress live, not a copy taken at creation.
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 0);
    controller.setProgress(45);
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 45);
    QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 100);

    // Each gauge is built anew, named again.
    controller.showGauge();
    // showGauge runs again here without an unload first, and the new window and bar get the same
    // roles and names.
    QCOMPARE(QAccessible::queryAccessibleInterface(controller.gauge())->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(childOf<QProgressBar>(controller.gauge(), "gaugeBox"))
                 ->text(QAccessible::Name),
             text);
}

// The gauge stays on top of every window: a dialog or the help opened while the sheet is drawn
// would sit under it. It goes, with its hourglass, until they close, and comes back at the next
// row; the title, a tooltip or a menu leave it where it is.
void TestGauge::stepsAsideForAWindowOpenedOverIt_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<bool>("stepsAside");
    QTest::newRow("dialog") << int(Qt::Dialog) << true;
    QTest::newRow("help window") << int(Qt::Window) << true;
    QTest::newRow("tool window, as the title") << int(Qt::Tool) << false;
    QTest::newRow("tooltip") << int(Qt::ToolTip) << false;
}

void TestGauge::stepsAsideForAWindowOpenedOverIt()
{
    QFETCH(int, windowType);
    QFETCH(bool, stepsAside);
    QWidget mainWindow;
    mainWindow.show();
    GaugeController controller(*m_context, &mainWindow);
    controller.showGauge();
    QVERIFY(controller.gauge()->isVisible());
    QWidget opened(nullptr, Qt::WindowType(windowType));
    opened.show();
    // Showing the other window is enough: no progress call is needed for the gauge and its
    // hourglass to go.
    QCOMPARE(controller.gauge()->isVisible(), !stepsAside);
    QCOMPARE(QGuiApplication::overrideCursor() != nullptr, !stepsAside);
    // A row that comes while the other window is still open keeps the gauge hidden.
    controller.setProgress(40);
    QCOMPARE(controller.gauge()->isVisible(), !stepsAside);
    opened.hide();
    controller.setProgress(50);
    QVERIFY(controller.gauge()->isVisible());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // unloadGauge also clears the cursor that came back with the gauge.
    controller.unloadGauge();
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TestGauge)
#include "test_LoadingWindow.moc"
