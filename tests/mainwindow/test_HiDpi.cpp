/*
 * Checks the main window and its dialogs at a device pixel ratio of 2. Pictures the program draws
 * itself, such as the sheet, the toolbar and the properties sample, must reach the screen as exact
 * 2 x 2 enlargements of their logical pixels. Text the program draws must carry detail finer than
 * those blocks. One main window is built in initTestCase and shared by every slot, so pops made by
 * one slot stay for the next. Mouse hit testing, dialog layout in each language and advice boxes
 * are also checked at this ratio.
 */
#include "AdviceShownWhole.h"
#include "ClippedControls.h"
#include "MainWindowFixture.h"
#include "SheetInput.h"
#include "core/BubbleSprites.h"
#include "dialogs/ConfigRules.h"
#include "dialogs/PropertiesDialog.h"
#include "platform/PictureBox.h"
#include "startup/LoadingWindow.h"
#include "startup/TitleScreen.h"
#include "toolbar/ToolBar.h"
#include "toolbar/ToolTipWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>

// Lets QFETCH read the Language column that addDialogLanguageRows supplies to
// dialogsLayOutWithoutClipping.
Q_DECLARE_METATYPE(Language)

namespace {
// The whole test runs at a device pixel ratio of 2, as on a HiDPI screen.
const bool scaled = [] {
    // Set during static initialization, before QTEST_MAIN's main creates the application that
    // reads the scale factor.
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();

// The area is given in logical pixels and is painted through the widget's own painting. At ratio 2
// the image has twice the width and height, e.g. a 32 x 20 cell grabs as 64 x 40.
QImage grabbed(QWidget *widget, const QRect &area)
{
    return widget->grab(area).toImage();
}

// Whether anything in the shot is finer than the 2 x 2 blocks of an enlarged picture: text drawn
// at the device's resolution is, text drawn into a picture and enlarged with it is not.
bool hasDetailFinerThanBlocks(const QImage &shot)
{
    // Walks aligned 2 x 2 blocks, stepping two each way, so an odd last row or column is skipped.
    // A block counts as finer detail if any of its four pixels differs from its top-left one, so a
    // uniform image returns false.
    for (int y = 0; y + 1 < shot.height(); y += 2)
        for (int x = 0; x + 1 < shot.width(); x += 2) {
            const QRgb corner = shot.pixel(x, y);
            if (shot.pixel(x + 1, y) != corner || shot.pixel(x, y + 1) != corner || shot.pixel(x + 1, y + 1) != corner)
                return true;
        }
    return false;
}

}

// QTest runs the slots in declaration order between initTestCase and cleanupTestCase, all against
// the same window, context and configuration.
class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void runsAtRatioTwo();
    void sheetPixelsAreTwoByTwoBlocks();
    void toolBarPixelsAreTwoByTwoBlocks();
    void samplePixelsAreTwoByTwoBlocks_data();
    void samplePixelsAreTwoByTwoBlocks();
    void hitTestingStaysExact();
    void textTheProgramDrawsIsCrisp_data();
    void textTheProgramDrawsIsCrisp();
    void dialogsLayOutWithoutClipping_data();
    void dialogsLayOutWithoutClipping();
    void everyAdviceShowsWhole_data();
    void everyAdviceShowsWhole();

private:
    // Created in initTestCase and reset in reverse order in cleanupTestCase, so the window goes
    // before the context it was built on and the temporary configuration goes last.
    std::unique_ptr<TempConfig> m_config;
    std::unique_ptr<TestContext> m_context;
    std::unique_ptr<MainWindow> m_window;
};

void TestHiDpi::initTestCase()
{
    QVERIFY(scaled);
    m_config = std::make_unique<TempConfig>();
    m_context = std::make_unique<TestContext>();
    m_window = std::make_unique<MainWindow>(*m_context);
    m_window->load();
    // Grabs and mouse clicks below need a window that has been shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestHiDpi::cleanupTestCase()
{
    m_window.reset();
    m_context.reset();
    m_config.reset();
}

void TestHiDpi::runsAtRatioTwo()
{
    QCOMPARE(m_window->devicePixelRatio(), 2.0);
}

void TestHiDpi::sheetPixelsAreTwoByTwoBlocks()
{
    // On a fresh grid, space pops the first bubble in reading order, (0, 0), so the popped sprite
    // and the intact sprite lie side by side in row 0.
    SheetInput::space(m_window->sheet());
    const QRect cell(m_context->bubbleGrid().cellPosition({0, 0}), QSize(32, 20));
    for (int state = 0; state < 2; ++state) {
        // State 1 (popped) is grabbed at cell (0, 0), and state 0 (intact) at the next cell, 32
        // pixels to the right.
        const QRect area = state ? cell : cell.translated(32, 0);
        const QImage shot = grabbed(m_window->sheet(), area);
        QCOMPARE(shot.size(), QSize(64, 40));
        const QImage &sprite = m_window->sheetView().bubbleImage(state);
        // Each device pixel (x, y) must equal sprite pixel (x / 2, y / 2), e.g. device pixels 0
        // and 1 in both directions all copy sprite pixel (0, 0). Any smoothing during scaling
        // would break this.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 64; ++x)
                QCOMPARE(shot.pixel(x, y), sprite.pixel(x / 2, y / 2));
    }
}

void TestHiDpi::toolBarPixelsAreTwoByTwoBlocks()
{
    PictureBox *bar = &m_window->toolBar();
    const QRect button(8, 4, 30, 30);
    const QImage shot = grabbed(bar, button);
    QCOMPARE(shot.size(), QSize(60, 60));
    // Converted to the grab's format so that QRgb values compare like for like.
    const QImage drawn = bar->image().copy(button).convertToFormat(shot.format());
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            QCOMPARE(shot.pixel(x, y), drawn.pixel(x / 2, y / 2));
}

void TestHiDpi::samplePixelsAreTwoByTwoBlocks_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<BubbleSize>("size");
    QTest::newRow("normal") << "sizeOption0" << BubbleSize::Normal;
    QTest::newRow("large") << "sizeOption1" << BubbleSize::Large;
    QTest::newRow("super large") << "sizeOption2" << BubbleSize::SuperLarge;
    QTest::newRow("ultra super large") << "sizeOption3" << BubbleSize::UltraSuperLarge;
}

// The properties dialog's sample, at each bubble size, as the user sees it through its frame.
void TestHiDpi::samplePixelsAreTwoByTwoBlocks()
{
    QFETCH(QString, option);
    QFETCH(BubbleSize, size);
    PropertiesDialog dialog(*m_context, m_window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *button = dialog.findChild<QAbstractButton *>(option);
    QVERIFY(button);
    button->click();
    auto *sample = dialog.findChild<PictureBox *>(QStringLiteral("samplePicture"));
    QVERIFY(sample);
    // The sample image is the sample cell for this size, multiplied by the sprite scale for the
    // size. This checks that clicking the option rebuilt the image for that size.
    QCOMPARE(sample->image().width(), ConfigRules::sampleCell(size).width() * BubbleSprites::scaleFor(size));
    // Intersects the sample with its parent's rect, mapped into the sample's coordinates, so only
    // the part seen through the frame is grabbed and compared.
    const QRect visible = sample->rect() & sample->parentWidget()->rect().translated(-sample->pos());
    QVERIFY(!visible.isEmpty());
    const QImage shot = grabbed(sample, visible);
    QCOMPARE(shot.size(), visible.size() * 2);
    const QImage drawn = sample->image().copy(visible).convertToFormat(shot.format());
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            QCOMPARE(shot.pixel(x, y), drawn.pixel(x / 2, y / 2));
}

void TestHiDpi::hitTestingStaysExact()
{
    const BubbleGrid &grid = m_context->bubbleGrid();
    // (31, 19) from the top-left of cell (2, 3) is its last logical pixel, and one pixel to the
    // right is the first pixel of (3, 3). Rounding the device-to-logical mapping the wrong way
    // would pop the neighbour instead.
    const QPoint inside = grid.cellPosition({2, 3}) + QPoint(31, 19);
    QTest::mouseClick(m_window->sheet(), Qt::LeftButton, {}, inside);
    QVERIFY(grid.isPopped({2, 3}));
    QVERIFY(!grid.isPopped({3, 3}));
    QTest::mouseClick(m_window->sheet(), Qt::LeftButton, {}, inside + QPoint(1, 0));
    QVERIFY(grid.isPopped({3, 3}));
}

void TestHiDpi::dialogsLayOutWithoutClipping_data()
{
    addDialogLanguageRows();
}

void TestHiDpi::dialogsLayOutWithoutClipping()
{
    QFETCH(QString, dialog);
    QFETCH(Language, language);
    // The dialog is built under the row's language. The language is then set to Japanese for
    // whatever follows, so rows do not carry a language over to each other.
    m_context->appState().language = language;
    const std::unique_ptr<QDialog> box = makeDialog(dialog, *m_context, m_window.get());
    m_context->appState().language = Language::Japanese;
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QStringList clipped = clippedControls(*box);
    // Any control names returned fail the row and are printed, separated by commas.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

void TestHiDpi::everyAdviceShowsWhole_data()
{
    AdviceShownWhole::addRows();
}

void TestHiDpi::everyAdviceShowsWhole()
{
    QFETCH(QString, argumentText);
    QFETCH(int, nextClicks);
    const QString hidden = AdviceShownWhole::hiddenPart(*m_context, m_window.get(), argumentText, nextClicks);
    // The row passes only when hiddenPart returns nothing; otherwise the hidden part is printed.
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
}

void TestHiDpi::textTheProgramDrawsIsCrisp_data()
{
    QTest::addColumn<QString>("surface");
    QTest::newRow("Properties tab labels") << "tabs";
    QTest::newRow("toolbar tooltip") << "tooltip";
    QTest::newRow("title screen") << "title";
    QTest::newRow("loading gauge") << "gauge";
}

void TestHiDpi::textTheProgramDrawsIsCrisp()
{
    QFETCH(QString, surface);
    // window owns whichever top-level widget the row creates and deletes it at the end of the row.
    // textArea points inside it and needs no deleting of its own.
    std::unique_ptr<QWidget> window;
    QWidget *textArea = nullptr;
    if (surface == QLatin1String("tabs")) {
        window = std::make_unique<PropertiesDialog>(*m_context, m_window.get());
        window->show();
        textArea = window->findChild<QWidget *>(QStringLiteral("tabStripBox"));
    } else if (surface == QLatin1String("tooltip")) {
        // Created with new and handed to window at once, so tip can still be used for the
        // ToolTipWindow calls below while window owns it.
        auto *tip = new ToolTipWindow;
        window.reset(tip);
        tip->resize(80, 20);
        tip->show();
        tip->printCaption(QStringLiteral("プロパティ"));
        textArea = tip->findChild<PictureBox *>();
    } else if (surface == QLatin1String("gauge")) {
        auto *gauge = new LoadingWindow(*m_context);
        window.reset(gauge);
        gauge->load();
        textArea = gauge->findChild<PictureBox *>(QStringLiteral("background"));
    } else {
        auto *title = new TitleScreen(*m_context);
        window.reset(title);
        title->drawTitle();
        title->show();
        // The title screen paints onto itself, so the whole window is the area grabbed.
        textArea = title;
    }
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(textArea);
    const QImage shot = textArea->grab().toImage();
    // At ratio 1, ordinary logical-pixel detail would already pass the block test, so the ratio is
    // checked before the block test.
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QVERIFY(hasDetailFinerThanBlocks(shot));
}

QTEST_MAIN(TestHiDpi)
#include "test_HiDpi.moc"
