/*
 * Exercises ToolBar as a real picture box. The tests check what it paints into the persistent
 * image and into the transient overlay, which actions its clicks trigger, and how its tooltip
 * window appears, moves and hides. Fixture builds a window carrying a known palette, puts the bar
 * on it and adds the main bar items, then drives the bar either by calling its pointer handlers
 * directly or through QTest mouse events. The tooltip is stepped by calling tick() by hand, with
 * the screen pointer moved first, because the bar reads the pointer's screen position as well as
 * the point it is handed. Tooltip tests need an active window, since losing activation stops the
 * timer.
 */
#include "platform/PictureBox.h"
#include "platform/SystemFonts.h"
#include "resources/ResourceCatalogue.h"
#include "toolbar/MainBarItems.h"
#include "toolbar/ToolBar.h"
#include "toolbar/ToolTipWindow.h"

#include <QAction>
#include <QCursor>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

// The toolbar on a real picture box: what it draws into the persistent image and the overlay,
// the actions its clicks trigger, and the tooltip window driven tick by tick with the pointer
// placed on the screen.
class TestToolBarWidget : public QObject {
    Q_OBJECT

private:
    // Side of one cell in the picture strip, and the width of one button on the bar.
    static constexpr int Button = 30;
    static constexpr int Inset = 5; // the pictures' opaque square starts 5 pixels into a cell
    // Side of the opaque square inside each picture; with Inset it covers cell pixels 5 to 24.
    static constexpr int Square = 20;
    // Each palette role gets a distinct colour, so a single pixel check shows which role drew it.
    static inline const QColor Face{200, 200, 200};
    static inline const QColor Highlight{255, 255, 250};
    static inline const QColor Midlight{230, 230, 225};
    static inline const QColor ButtonShadow{128, 128, 120};
    static inline const QColor DarkShadow{20, 20, 30};
    // Magenta fills each cell's last row and column; finding it on the bar would mean those pixels
    // were copied.
    static inline const QColor Bleed{255, 0, 255};

    // Gives each picture its own colour: index 1 is (70, 100, 210) and index 4 is (190, 100, 90).
    static QColor pictureColour(int index) { return QColor(40 * index + 30, 100, 250 - 40 * index); }

    // Five cells: each picture an opaque square on black, its mask black there and white elsewhere.
    // The cells' last column and row are opaque in a colour that must never reach the bar.
    static QImage strip()
    {
        // 150 x 60 pixels: pictures along the top row of cells, masks along the bottom row.
        QImage image(5 * Button, 2 * Button, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int n = 0; n < 5; ++n) {
            const QRect cell(n * Button, 0, Button, Button);
            for (int y = 0; y < Button; ++y) {
                for (int x = 0; x < Button; ++x) {
                    const bool last = x == Button - 1 || y == Button - 1;
                    const bool square = x >= Inset && x < Inset + Square && y >= Inset && y < Inset + Square;
                    // Where the mask is black the bar's pixel is replaced by the picture, and
                    // where it is white the background stays, because the pictures are black
                    // outside their square.
                    const QColor picture = last ? Bleed : square ? pictureColour(n) : QColor(Qt::black);
                    image.setPixelColor(cell.x() + x, y, picture);
                    // The last row and column are black in the mask as well, so they would show as
                    // Bleed if the bar copied them.
                    image.setPixelColor(cell.x() + x, Button + y, last || square ? Qt::black : Qt::white);
                }
            }
        }
        return image;
    }

    static QPalette barPalette()
    {
        QPalette palette;
        palette.setColor(QPalette::Button, Face);
        palette.setColor(QPalette::Light, Highlight);
        palette.setColor(QPalette::Midlight, Midlight);
        palette.setColor(QPalette::Dark, ButtonShadow);
        palette.setColor(QPalette::Shadow, DarkShadow);
        return palette;
    }

    // Sets the palette before the bar exists and hands back the window, so that it can be passed
    // as the bar's parent inside Fixture's member initialiser.
    static QWidget *withBarPalette(QWidget &window)
    {
        window.setPalette(barPalette());
        return &window;
    }

    // The members are built in declaration order, so window exists before bar is created with it.
    // The bar is made with new and given the window. box is the same object reached through its
    // PictureBox base, and timer refers to the bar's own tip timer.
    struct Fixture {
        QWidget window;
        ToolBar &bar;
        PictureBox *box;
        const QTimer &timer;

        explicit Fixture(bool showTips = true, const QImage &pictures = strip())
            : bar(*new ToolBar(pictures, Button, withBarPalette(window))), box(&bar), timer(bar.tipTimer())
        {
            window.setGeometry(100, 100, 400, 300);
            // Twenty pixels are asked for, but barIsThirtyEightPixelsHighWithTheArrow expects 38,
            // so the bar sets its own height.
            bar.setGeometry(0, 0, 400, 20);
            bar.setShowTips(showTips);
            // Tips are switched on or off before the items are added.
            addMainBarItems(bar);
        }

        // The int is cast to Qt::MouseButton, so 1 means the left button and 2 the right.
        void press(int button, int x, int y) { bar.pointerPressed(Qt::MouseButton(button), QPointF(x, y)); }
        void release(int button, int x, int y) { bar.pointerReleased(Qt::MouseButton(button), QPointF(x, y)); }
        void hover(int x, int y)
        {
            // Moves the real pointer before reporting the move, so that the tick-driven tooltip
            // sees the pointer over the same point.
            QCursor::setPos(box->mapToGlobal(QPoint(x, y)));
            bar.pointerMoved(Qt::NoButton, QPointF(x, y));
        }
        void tick(int times)
        {
            for (int i = 0; i < times; ++i)
                bar.tick();
        }
        QColor persistent(int x, int y) const { return box->image().pixelColor(x, y); }
        // What the screen shows: the overlay where it is drawn, else the persistent image.
        QColor shown(int x, int y) const
        {
            const QImage &overlay = box->transient();
            return overlay.pixelColor(x, y).alpha() == 255 ? overlay.pixelColor(x, y) : persistent(x, y);
        }
        bool overlayIsEmpty() const
        {
            const QImage &overlay = box->transient();
            for (int y = 0; y < overlay.height(); ++y)
                for (int x = 0; x < overlay.width(); ++x)
                    if (overlay.pixelColor(x, y).alpha() != 0)
                        return false;
            return true;
        }
    };

    // Returns null when the window never becomes active, and each caller fails at QVERIFY(f). The
    // tooltip only runs while the window is active.
    static std::unique_ptr<Fixture> activeFixture()
    {
        auto f = std::make_unique<Fixture>();
        f->window.show();
        f->window.activateWindow();
        if (!QTest::qWaitForWindowActive(&f->window))
            return nullptr;
        return f;
    }

private slots:
    void barIsThirtyEightPixelsHighWithTheArrow()
    {
        Fixture f;
        // The window's pointing-hand cursor must not be inherited: the bar keeps the arrow.
        f.window.setCursor(Qt::PointingHandCursor);
        QCOMPARE(f.box->height(), 38);
        QCOMPARE(f.box->image().size(), QSize(400, 38));
        QCOMPARE(f.box->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(f.box->hasMouseTracking());
    }

    void edgeLinesSpanTheBar()
    {
        Fixture f;
        // The left edge, the middle and the last column all carry the same four lines, two at the
        // top and two at the bottom.
        for (int x : {0, 200, 399}) {
            QCOMPARE(f.persistent(x, 0), ButtonShadow);
            QCOMPARE(f.persistent(x, 1), Highlight);
            QCOMPARE(f.persistent(x, 36), ButtonShadow);
            QCOMPARE(f.persistent(x, 37), DarkShadow);
        }
        QCOMPARE(f.persistent(300, 20), Face);
    }

    void buttonsAreRaisedAndSeparatorsAreGaps()
    {
        Fixture f;
        // Item 3 spans 46-76 x 4-34: raised edge, then the picture of image 1 at its top-left.
        QCOMPARE(f.persistent(46, 4), Midlight);
        QCOMPARE(f.persistent(47, 5), Highlight);
        QCOMPARE(f.persistent(75, 33), DarkShadow);
        QCOMPARE(f.persistent(74, 32), ButtonShadow);
        QCOMPARE(f.persistent(46 + Inset, 4 + Inset), pictureColour(1));
        QCOMPARE(f.persistent(46 + Inset + Square - 1, 4 + Inset + Square - 1), pictureColour(1));
        QCOMPARE(f.persistent(46 + Inset - 1, 4 + Inset), Face);
        // The item at 152 shows picture 4, so pictures are taken from the strip by their own index
        // and not by bar position.
        QCOMPARE(f.persistent(152 + Inset, 4 + Inset), pictureColour(4));
        // Separators are not drawn: background from top band to bottom band.
        for (int y = 2; y < 36; ++y)
            QCOMPARE(f.persistent(42, y), Face);
    }

    void lastRowAndColumnOfACellAreNeverCopied()
    {
        Fixture f;
        // These are the lefts of the five picture buttons. Column left + 29 and row 33 are the
        // cell's last ones and must never show Bleed.
        for (int item : {8, 46, 76, 114, 152}) {
            for (int i = 0; i < Button; ++i) {
                QVERIFY(f.persistent(item + Button - 1, 4 + i) != Bleed);
                QVERIFY(f.persistent(item + i, 4 + Button - 1) != Bleed);
            }
        }
    }

    void stripPicturesLandMaskedOnTheButtons()
    {
        const QImage strip = ResourceCatalogue::picture(Picture::ToolBarButtons).convertToFormat(QImage::Format_RGB32);
        if (strip.isNull())
            QSKIP("bitmap 101 is not built in yet");
        QCOMPARE(strip.size(), QSize(5 * Button, 2 * Button));
        // The bare bar has no pictures, so it gives the background each button is drawn over.
        Fixture bare(true, QImage());
        Fixture f(true, strip);
        const int lefts[] = {8, 46, 76, 114, 152};
        for (int n = 0; n < 5; ++n) {
            for (int y = 0; y < Button; ++y) {
                for (int x = 0; x < Button; ++x) {
                    const QRgb under = bare.persistent(lefts[n] + x, 4 + y).rgb();
                    const bool copied = x < Button - 1 && y < Button - 1;
                    const QRgb mask = strip.pixel(n * Button + x, Button + y);
                    const QRgb picture = strip.pixel(n * Button + x, y);
                    // The bar copies 29 x 29 pixels of each cell by ANDing the mask into the
                    // background and then XORing the picture, with alpha forced opaque. The last
                    // row and column keep the background.
                    const QRgb expected = copied ? ((under & mask) ^ picture) | 0xff000000 : under;
                    QCOMPARE(f.persistent(lefts[n] + x, 4 + y).rgb(), expected);
                }
            }
        }
    }

    void pressedButtonIsSunkenWithThePictureShifted()
    {
        Fixture f;
        const QImage before = f.box->image().copy();
        f.press(1, 60, 20);
        // A press alone already selects item 3.
        QCOMPARE(f.bar.model().selectedIndex(), 3);
        // Sunken: shadow outside at top-left, highlight outside at bottom-right.
        QCOMPARE(f.shown(46, 4), ButtonShadow);
        QCOMPARE(f.shown(47, 5), DarkShadow);
        QCOMPARE(f.shown(75, 33), Highlight);
        // The picture is drawn one pixel right and one pixel down: the overlay at (52, 10) equals
        // the persistent pixel at (51, 9).
        for (int y = 0; y < Square; ++y)
            for (int x = 0; x < Square; ++x)
                QCOMPARE(f.shown(46 + Inset + 1 + x, 4 + Inset + 1 + y), f.persistent(46 + Inset + x, 4 + Inset + y));
        // Once the picture has shifted, its old top-left corner shows face.
        QCOMPARE(f.shown(46 + Inset, 4 + Inset), Face);
        // Only the pressed button is drawn over, and the persistent image keeps it raised.
        QCOMPARE(f.shown(90, 20), f.persistent(90, 20));
        QVERIFY(f.box->transient().pixelColor(90, 20).alpha() == 0);
        QCOMPARE(f.box->image(), before);

        f.release(1, 60, 20);
        // Releasing on the same button keeps the selection at 3. Compare
        // draggedOffTheButtonStaysPressed, where a release elsewhere leaves -1.
        QCOMPARE(f.bar.model().selectedIndex(), 3);
        QVERIFY(f.overlayIsEmpty());
        QCOMPARE(f.box->image(), before);
    }

    void draggedOffTheButtonStaysPressed()
    {
        Fixture f;
        f.press(1, 60, 20);
        // Dragging with the left button held onto item 4 keeps item 3 sunken and leaves item 4,
        // which starts at 76, raised.
        f.bar.pointerMoved(Qt::LeftButton, QPointF(90, 20));
        QCOMPARE(f.shown(46, 4), ButtonShadow);
        QCOMPARE(f.shown(76, 4), Midlight);
        f.release(1, 90, 20);
        QCOMPARE(f.bar.model().selectedIndex(), -1);
        QVERIFY(f.overlayIsEmpty());
    }

    void pressOutsideAButtonDrawsNothing_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("point");
        // x = 42 lies in the gap between the buttons ending at 38 and starting at 46. y = 2 and y
        // = 36 lie in the bands above and below the buttons' 4-to-34 span.
        QTest::newRow("separator") << 1 << QPoint(42, 20);
        QTest::newRow("band above") << 1 << QPoint(60, 2);
        QTest::newRow("band below") << 1 << QPoint(60, 36);
        QTest::newRow("right of the last item") << 1 << QPoint(300, 20);
        QTest::newRow("right button on a button") << 2 << QPoint(60, 20);
    }

    void pressOutsideAButtonDrawsNothing()
    {
        QFETCH(int, button);
        QFETCH(QPoint, point);
        Fixture f;
        const QImage before = f.box->image().copy();
        f.press(button, point.x(), point.y());
        QVERIFY(f.overlayIsEmpty());
        f.release(button, point.x(), point.y());
        QCOMPARE(f.bar.model().selectedIndex(), -1);
        QCOMPARE(f.box->image(), before);
    }

    void clickTriggersThatButtonsActionAlone_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("triggered");
        QTest::newRow("exit") << 1 << QPoint(20, 20) << QPoint(20, 20) << 1;
        QTest::newRow("new") << 1 << QPoint(60, 20) << QPoint(60, 20) << 3;
        QTest::newRow("about") << 1 << QPoint(170, 20) << QPoint(170, 20) << 8;
        // -1 means no action may fire.
        QTest::newRow("separator") << 1 << QPoint(42, 20) << QPoint(42, 20) << -1;
        QTest::newRow("press new, release on wring") << 1 << QPoint(60, 20) << QPoint(90, 20) << -1;
        QTest::newRow("press a separator, release on new") << 1 << QPoint(42, 20) << QPoint(60, 20) << -1;
        QTest::newRow("right click on new") << 2 << QPoint(60, 20) << QPoint(60, 20) << -1;
    }

    // Mouse events as the window system delivers them to the bar.
    void clickTriggersThatButtonsActionAlone()
    {
        QFETCH(int, button);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        QFETCH(int, triggered);
        Fixture f;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // One spy per item, kept in the same order as the items. Items without an action, such as
        // separators, get a null entry and are skipped when checked.
        for (int i = 0; i < f.bar.model().itemCount(); ++i)
            spies.push_back(f.bar.buttonAction(i)
                                ? std::make_unique<QSignalSpy>(f.bar.buttonAction(i), &QAction::triggered)
                                : nullptr);
        // These go through the widget's event handling rather than the fixture's direct pointer
        // calls.
        QTest::mousePress(f.box, Qt::MouseButton(button), Qt::NoModifier, pressAt);
        QTest::mouseRelease(f.box, Qt::MouseButton(button), Qt::NoModifier, releaseAt);
        for (int i = 0; i < f.bar.model().itemCount(); ++i)
            if (spies[std::size_t(i)])
                QCOMPARE(spies[std::size_t(i)]->count(), i == triggered ? 1 : 0);
    }

    void doubleClickTriggersOnceAndToldWhenLeft_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("triggered");
        QTest::addColumn<int>("told");
        // The left-button double click is reported even on a separator, where no action fires; the
        // right button reports nothing.
        QTest::newRow("left on new") << 1 << QPoint(60, 20) << 1 << 1;
        QTest::newRow("left on a separator") << 1 << QPoint(42, 20) << 0 << 1;
        QTest::newRow("right on new") << 2 << QPoint(60, 20) << 0 << 0;
    }

    // A double click arrives as press, release, double click, release: the second release
    // follows no press of the bar's and triggers nothing.
    void doubleClickTriggersOnceAndToldWhenLeft()
    {
        QFETCH(int, button);
        QFETCH(QPoint, point);
        QFETCH(int, triggered);
        QFETCH(int, told);
        Fixture f;
        QSignalSpy newTriggered(f.bar.buttonAction(3), &QAction::triggered);
        QSignalSpy doubleClicked(&f.bar, &ToolBar::leftDoubleClicked);
        const auto mouseButton = Qt::MouseButton(button);
        QTest::mousePress(f.box, mouseButton, Qt::NoModifier, point);
        QTest::mouseRelease(f.box, mouseButton, Qt::NoModifier, point);
        QTest::mouseDClick(f.box, mouseButton, Qt::NoModifier, point);
        QTest::mouseRelease(f.box, mouseButton, Qt::NoModifier, point);
        QCOMPARE(newTriggered.count(), triggered);
        QCOMPARE(doubleClicked.count(), told);
    }

    // The edges stay raised; the picture's opaque square shows in a grey that is neither its
    // colour nor the face, and nothing else of the bar changes.
    void disabledButtonLooksGreyedAndNeitherPressesNorTriggers()
    {
        Fixture f;
        const QImage enabled = f.box->image().copy();
        QAction *action = f.bar.buttonAction(3);
        QSignalSpy triggered(action, &QAction::triggered);
        action->setEnabled(false);
        const QRect square(46 + Inset, 4 + Inset, Square, Square);
        // Disabling must repaint only the picture's square; every other pixel stays as it was
        // before.
        for (int y = 0; y < enabled.height(); ++y)
            for (int x = 0; x < enabled.width(); ++x)
                if (!square.contains(x, y))
                    QCOMPARE(f.persistent(x, y), enabled.pixelColor(x, y));
        for (const QPoint &inside : {square.topLeft(), square.center(), square.bottomRight()}) {
            const QColor greyed = f.persistent(inside.x(), inside.y());
            QVERIFY(greyed != pictureColour(1));
            QVERIFY(greyed != Face);
            // Equal red, green and blue means the square is a grey.
            QCOMPARE(greyed.red(), greyed.green());
            QCOMPARE(greyed.green(), greyed.blue());
        }
        const QImage disabled = f.box->image().copy();

        // Pressing a disabled button paints no overlay and selects nothing.
        QTest::mousePress(f.box, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
        QVERIFY(f.overlayIsEmpty());
        QCOMPARE(f.bar.model().selectedIndex(), -1);
        QTest::mouseRelease(f.box, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
        QCOMPARE(triggered.count(), 0);
        // A resize draws it greyed again.
        f.box->resize(420, f.box->height());
        QCOMPARE(f.box->image().copy(0, 0, 400, 38), disabled.copy(0, 0, 400, 38));

        action->setEnabled(true);
        // Enabling restores exactly the enabled image, and the button triggers again.
        QCOMPARE(f.box->image().copy(0, 0, 400, 38), enabled);
        QTest::mouseClick(f.box, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
        QCOMPARE(triggered.count(), 1);
    }

    void buttonDisabledWhileHeldIsRaisedWithoutATrigger()
    {
        Fixture f;
        QAction *action = f.bar.buttonAction(3);
        QSignalSpy triggered(action, &QAction::triggered);
        f.press(1, 60, 20);
        QVERIFY(!f.overlayIsEmpty());
        // Disabling between press and release drops the sunken overlay at the release and fires
        // nothing.
        action->setEnabled(false);
        f.release(1, 60, 20);
        QVERIFY(f.overlayIsEmpty());
        QCOMPARE(triggered.count(), 0);
    }

    void resizeRepaintsAcrossTheNewWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrower") << 250;
        QTest::newRow("wider") << 640;
    }

    void resizeRepaintsAcrossTheNewWidth()
    {
        QFETCH(int, width);
        Fixture f;
        f.window.show();
        // The window is shown and exposed before the resize, so the resize reaches the bar the way
        // it does on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.press(1, 60, 20);
        f.box->resize(width, f.box->height());
        QCOMPARE(f.box->image().width(), width);
        // The right-hand edge lines are redrawn at the new last column, whether the bar shrinks to
        // 250 or grows to 640.
        QCOMPARE(f.persistent(width - 1, 0), ButtonShadow);
        QCOMPARE(f.persistent(width - 1, 1), Highlight);
        QCOMPARE(f.persistent(width - 1, 36), ButtonShadow);
        QCOMPARE(f.persistent(width - 1, 37), DarkShadow);
        // The buttons stay where they were; a held button shows raised until its release.
        QCOMPARE(f.persistent(46, 4), Midlight);
        // After the resize the held button shows raised, yet releasing on it still selects 3.
        QCOMPARE(f.shown(46, 4), Midlight);
        QCOMPARE(f.persistent(46 + Inset, 4 + Inset), pictureColour(1));
        f.release(1, 60, 20);
        QCOMPARE(f.bar.model().selectedIndex(), 3);
    }

    void resizeWithoutItemsDrawsNothing()
    {
        QWidget window;
        // This bar has no items added, so resizing it leaves its image null.
        auto *bar = new ToolBar(strip(), Button, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->resize(300, 38);
        QVERIFY(bar->image().isNull());
    }

    void tipShowsAtTick11AndHidesAtTick82()
    {
        auto f = activeFixture();
        QVERIFY(f);
        f->hover(60, 20);
        // Hovering a button starts a 50 ms timer and creates the tip window, hidden and already
        // labelled.
        QVERIFY(f->timer.isActive());
        QCOMPARE(f->timer.interval(), 50);
        ToolTipWindow *tip = f->bar.toolTipWindow();
        QVERIFY(tip);
        QCOMPARE(tip->tag(), QStringLiteral("New"));
        f->tick(10);
        QVERIFY(!tip->isVisible());
        f->tick(1);
        // The 11th tick shows the tip, and the window stays active because the tip shows without
        // activating.
        QVERIFY(tip->isVisible());
        QCOMPARE(QApplication::activeWindow(), &f->window);
        // A third of a button into item 3: 46 + 30 \ 3 pixels from the bar's left screen edge.
        const QPoint boxOnScreen = f->box->mapToGlobal(QPoint(0, 0));
        QCOMPARE(tip->x(), boxOnScreen.x() + 56);
        // Same rule as ToolTipPlacement: 24 pixels below the pointer, but no higher than the bar's
        // bottom on screen.
        QCOMPARE(tip->y(), qMax(QCursor::pos().y() + 24, boxOnScreen.y() + 38));
        f->tick(70);
        QVERIFY(tip->isVisible());
        QVERIFY(f->timer.isActive());
        // The tip is still shown after 81 ticks. The 82nd hides it and stops the timer.
        f->tick(1);
        QVERIFY(!tip->isVisible());
        QVERIFY(!f->timer.isActive());
    }

    void tipIsSizedAndPaintedForItsCaption()
    {
        auto f = activeFixture();
        QVERIFY(f);
        f->hover(60, 20);
        f->tick(11);
        ToolTipWindow *tip = f->bar.toolTipWindow();
        QVERIFY(tip->isVisible());
        const QSize text = tip->textSize(QStringLiteral("New"));
        // The window is 6 pixels wider and 4 taller than the caption.
        QCOMPARE(tip->size(), text + QSize(6, 4));
        QCOMPARE(tip->font(), SystemFonts::statusBarFont());
        QCOMPARE(tip->windowType(), Qt::ToolTip);
        QVERIFY(tip->testAttribute(Qt::WA_ShowWithoutActivating));
        // One pixel of background left of the caption, then ink in the info-text colour.
        const QImage &client = tip->client()->image();
        const QColor background = tip->palette().color(QPalette::ToolTipBase);
        const QColor ink = tip->palette().color(QPalette::ToolTipText);
        QVERIFY(background != ink);
        // The painted client is 2 pixels narrower and 2 shorter than the window. Its first column
        // is background, and some pixel to the right of it carries ink.
        QCOMPARE(client.size(), text + QSize(4, 2));
        bool inked = false;
        for (int y = 0; y < client.height(); ++y) {
            QCOMPARE(client.pixelColor(0, y), background);
            for (int x = 1; x < client.width(); ++x)
                inked = inked || client.pixelColor(x, y) != background;
        }
        QVERIFY(inked);
    }

    void anotherButtonRelabelsAndRestarts()
    {
        auto f = activeFixture();
        QVERIFY(f);
        f->hover(60, 20);
        f->tick(40);
        ToolTipWindow *tip = f->bar.toolTipWindow();
        QVERIFY(tip->isVisible());
        const int oldX = tip->x();
        // Moving to item 4 while the tip is shown relabels it at once, moves it 30 pixels right
        // (76 - 46), and fits the width to the new caption.
        f->hover(90, 20);
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->tag(), QStringLiteral("Wring"));
        QCOMPARE(tip->x(), oldX + 30);
        QCOMPARE(tip->width(), tip->textSize(QStringLiteral("Wring")).width() + 6);
        // The count starts again from the move: 81 more ticks keep the tip, and the 82nd hides it.
        f->tick(81);
        QVERIFY(tip->isVisible());
        f->tick(1);
        QVERIFY(!tip->isVisible());
    }

    void leavingTheBarHidesTheTip()
    {
        auto f = activeFixture();
        QVERIFY(f);
        f->hover(60, 20);
        f->tick(12);
        ToolTipWindow *tip = f->bar.toolTipWindow();
        QVERIFY(tip->isVisible());
        // The pointer leaves without any pointer event reaching the bar, so the next tick notices
        // the pointer's screen position itself.
        QCursor::setPos(f->box->mapToGlobal(QPoint(60, 100)));
        f->tick(1);
        QVERIFY(!tip->isVisible());
        QVERIFY(!f->timer.isActive());
        QCOMPARE(f->bar.model().movingButtonIndex(), -1);
    }

    void inactiveWindowStopsTheTimerAndLeavesTheTip()
    {
        auto f = activeFixture();
        QVERIFY(f);
        f->hover(60, 20);
        f->tick(11);
        ToolTipWindow *tip = f->bar.toolTipWindow();
        QVERIFY(tip->isVisible());
        // Another window takes activation; the next tick stops the timer and clears the tick
        // count, but the tip stays up.
        QWidget other;
        other.setGeometry(600, 400, 100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f->tick(1);
        QVERIFY(!f->timer.isActive());
        QCOMPARE(f->bar.model().tipTicks(), 0);
        QVERIFY(tip->isVisible());
        // The next press on the bar takes it away.
        f->press(2, 60, 20);
        QVERIFY(!tip->isVisible());
    }

    void pressOrDragHidesTheTip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("left press") << 0;
        QTest::newRow("right press") << 1;
        QTest::newRow("drag") << 2;
        QTest::newRow("release") << 3;
    }

    void pressOrDragHidesTheTip()
    {
        QFETCH(int, kind);
        auto f = activeFixture();
        QVERIFY(f);
        f->hover(60, 20);
        f->tick(11);
        ToolTipWindow *tip = f->bar.toolTipWindow();
        QVERIFY(tip->isVisible());
        // Kinds 0 to 3 are a left press, a right press, a left-button drag and a release. Each one
        // hides the tip but leaves the timer running.
        if (kind == 0)
            f->press(1, 60, 20);
        else if (kind == 1)
            f->press(2, 60, 20);
        else if (kind == 2)
            f->bar.pointerMoved(Qt::LeftButton, QPointF(61, 20));
        else
            f->release(1, 60, 20);
        QVERIFY(!tip->isVisible());
        QVERIFY(f->timer.isActive());
    }

    // The tip is the action's tooltip, whatever changes it, and never the action's text.
    void tipFollowsTheActionsToolTip()
    {
        auto f = activeFixture();
        QVERIFY(f);
        QAction *wring = f->bar.buttonAction(4);
        // With no tooltip set, the tip shows the text without its ampersand, as QAction's default
        // tooltip does. An explicit tooltip then takes over, and item 3 is not affected.
        wring->setText(QStringLiteral("&Wring"));
        QCOMPARE(f->bar.model().toolTipText(4), QStringLiteral("Wring"));
        wring->setToolTip(QStringLiteral("Wring every bubble"));
        QCOMPARE(f->bar.model().toolTipText(4), QStringLiteral("Wring every bubble"));
        QCOMPARE(f->bar.model().toolTipText(3), QStringLiteral("New"));
        f->hover(90, 20);
        f->tick(11);
        ToolTipWindow *tip = f->bar.toolTipWindow();
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->tag(), QStringLiteral("Wring every bubble"));
        QCOMPARE(tip->width(), tip->textSize(QStringLiteral("Wring every bubble")).width() + 6);
    }

    void tipsOffArmNothing()
    {
        Fixture f(false);
        f.hover(60, 20);
        // With tips off, hovering still tracks the button under the pointer, but no timer or tip
        // window is created.
        QCOMPARE(f.bar.model().movingButtonIndex(), 3);
        QVERIFY(!f.timer.isActive());
        QVERIFY(!f.bar.toolTipWindow());
    }

    void destroyedTipComesBackNew()
    {
        auto f = activeFixture();
        QVERIFY(f);
        f->hover(60, 20);
        f->tick(11);
        QPointer<ToolTipWindow> first = f->bar.toolTipWindow();
        QVERIFY(first->isVisible());
        // Destroying the tip deletes the window, which the QPointer shows by going null.
        f->bar.destroyToolTip();
        QVERIFY(first.isNull());
        QVERIFY(!f->bar.toolTipWindow());
        // The next hover builds a new, hidden window with the caption and status-bar font, and 11
        // ticks show it as before.
        f->hover(90, 20);
        ToolTipWindow *second = f->bar.toolTipWindow();
        QVERIFY(second);
        QVERIFY(!second->isVisible());
        QCOMPARE(second->tag(), QStringLiteral("Wring"));
        QCOMPARE(second->font(), SystemFonts::statusBarFont());
        f->tick(11);
        QVERIFY(second->isVisible());
    }
};

QTEST_MAIN(TestToolBarWidget)
#include "test_toolbar_widget.moc"
