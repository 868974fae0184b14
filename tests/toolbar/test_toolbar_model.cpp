/*
 * Drives ToolBarModel directly, with no widgets, through a script player and a tick helper, to pin
 * down its layout, hit testing, click rules, enabled state and tip timing. Items follow each other
 * from pixel 0, each 30-pixel button and 8-pixel separator starting where the previous one ended,
 * all spanning rows 4 to 34. Mouse calls take a button mask (1 left, 2 right, 4 middle, 0 none)
 * and box pixels. tick takes whether the window is active, the cursor in screen coordinates and
 * the box's screen origin, so the tests convert points with BoxOrigin.
 */
#include "toolbar/MainBarItems.h"
#include "toolbar/ToolBarModel.h"

#include <QtTest>

// The toolbar's rules without a display, on the main window's bar:
// nine items, 30-pixel buttons, 8-pixel separators, a bar 38 pixels high.
class TestToolBarModel : public QObject {
    Q_OBJECT

private:
    // Screen position passed to tick as the box's origin; screenPoint adds box pixels to it.
    static inline const QPoint BoxOrigin{100, 200};

    // A fresh bar with 30-pixel buttons and the nine main items; the hover rows can turn tips off.
    static ToolBarModel mainBar(bool showTips = true)
    {
        ToolBarModel bar;
        bar.setButtonWidth(30);
        bar.setButtonHeight(30);
        bar.setShowTips(showTips);
        addMainBarItems(bar);
        return bar;
    }

    static QPoint screenPoint(int xPixels, int yPixels) { return BoxOrigin + QPoint(xPixels, yPixels); }

    // Plays a script such as "D1@60,20 M1@90,20 U1@90,20" (Down, Move, Up; button mask; pixels)
    // and returns what it asked to draw: "P3" pressed, "R3" raised.
    static QString play(ToolBarModel &bar, const QString &script)
    {
        QStringList drawn;
        const QStringList events = script.split(u' ', Qt::SkipEmptyParts);
        for (const QString &event : events) {
            const QChar kind = event.at(0);
            // For "D1@60,20", the mask is the text between the kind letter and '@', here 1, and
            // the point is the two numbers after it.
            const int button = event.mid(1, event.indexOf(u'@') - 1).toInt();
            const QStringList xy = event.mid(event.indexOf(u'@') + 1).split(u',');
            const double x = xy.at(0).toInt();
            const double y = xy.at(1).toInt();
            if (kind == u'D') {
                // mouseDown and mouseUp return the item to draw pressed or raised, or a negative
                // value when nothing is to be drawn, which adds nothing to the record.
                if (const int pressed = bar.mouseDown(button, x, y); pressed >= 0)
                    drawn << QStringLiteral("P%1").arg(pressed);
            } else if (kind == u'U') {
                if (const int raised = bar.mouseUp(button, x, y); raised >= 0)
                    drawn << QStringLiteral("R%1").arg(raised);
            } else {
                // Moves add nothing to the record; their results are checked in hover.
                bar.mouseMove(button, x, y);
            }
        }
        return drawn.join(u' ');
    }

    // Ticks until the given result, returning the tick number it came on, or -1.
    static int tickUntil(ToolBarModel &bar, ToolBarModel::TickResult wanted, const QPoint &cursor, int limit = 200)
    {
        // Counting starts at 1 on each call, so a second call measures from where the first one
        // stopped.
        for (int tick = 1; tick <= limit; ++tick) {
            if (bar.tick(true, cursor, BoxOrigin) == wanted)
                return tick;
        }
        return -1;
    }

private slots:
    void itemsFollowEachOther_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("leftPixels");
        QTest::addColumn<int>("rightPixels");
        QTest::addColumn<bool>("isButton");
        QTest::newRow("leading separator") << 0 << 0 << 8 << false;
        // Exit starts where the 8-pixel leading separator ends and is 30 wide: 8 to 38.
        QTest::newRow("exit") << 1 << 8 << 38 << true;
        QTest::newRow("separator 2") << 2 << 38 << 46 << false;
        QTest::newRow("new") << 3 << 46 << 76 << true;
        QTest::newRow("wring") << 4 << 76 << 106 << true;
        QTest::newRow("separator 5") << 5 << 106 << 114 << false;
        QTest::newRow("properties") << 6 << 114 << 144 << true;
        QTest::newRow("separator 7") << 7 << 144 << 152 << false;
        QTest::newRow("about") << 8 << 152 << 182 << true;
    }

    void itemsFollowEachOther()
    {
        QFETCH(int, index);
        QFETCH(int, leftPixels);
        QFETCH(int, rightPixels);
        QFETCH(bool, isButton);
        const ToolBarModel bar = mainBar();
        QCOMPARE(bar.itemCount(), 9);
        const ToolBarItem &item = bar.item(index);
        QCOMPARE(item.left, leftPixels);
        QCOMPARE(item.right, rightPixels);
        QCOMPARE(item.top, 4);
        QCOMPARE(item.bottom, 34);
        QCOMPARE(item.isButton, isButton);
        // pixelRect stops one pixel short of right and bottom, so Exit is drawn over 8..37 by
        // 4..33.
        QCOMPARE(bar.pixelRect(index), QRect(QPoint(leftPixels, 4), QPoint(rightPixels - 1, 33)));
    }

    void barIsAButtonAndEightPixelsHigh()
    {
        // Box height is the button height plus 8: 30 + 8 = 38 here, and 22 + 8 = 30 at the default
        // size.
        QCOMPARE(mainBar().boxHeight(), 38);
        ToolBarModel small;
        QCOMPARE(small.boxHeight(), 30);
    }

    void buttonsStartAt22Pixels()
    {
        const ToolBarModel bar;
        QCOMPARE(bar.buttonWidth(), 22);
        QCOMPARE(bar.buttonHeight(), 22);
    }

    void onlyASeparatorIsNoButton_data()
    {
        QTest::addColumn<ToolBarItem::Style>("style");
        QTest::addColumn<bool>("isButton");
        QTest::addColumn<int>("widthPixels");
        QTest::newRow("button") << ToolBarItem::Style::Button << true << 30;
        QTest::newRow("separator") << ToolBarItem::Style::Separator << false << 8;
    }

    void onlyASeparatorIsNoButton()
    {
        QFETCH(ToolBarItem::Style, style);
        QFETCH(bool, isButton);
        QFETCH(int, widthPixels);
        ToolBarModel bar;
        bar.setButtonWidth(30);
        bar.setButtonHeight(30);
        bar.add(QStringLiteral("first"), ToolBarItem::Style::Button, 0);
        bar.add(QStringLiteral("second"), style, 1);
        QCOMPARE(bar.item(1).isButton, isButton);
        QCOMPARE(bar.item(1).style, style);
        QCOMPARE(bar.item(1).right - bar.item(1).left, widthPixels);
        QCOMPARE(bar.item(1).caption, QStringLiteral("second"));
        QCOMPARE(bar.item(1).imageIndex, 1);
        // A press on it clicks only when it is a button.
        QCOMPARE(bar.mouseDown(1, 33, 20), isButton ? 1 : -1);
    }

    void hitTestIncludesEveryEdge_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("expected");
        // hitTest counts both edges of every item, and a shared edge goes to the earlier item: 76
        // is 3's right and 4's left and answers 3. Rows 4 and 34 are inside, 3 and 35 are not.
        QTest::newRow("shared edge of 3 and 4 belongs to 3") << 76 << 20 << 3;
        QTest::newRow("just right of the shared edge") << 77 << 20 << 4;
        QTest::newRow("shared edge of 2 and 3 belongs to 2") << 46 << 20 << 2;
        QTest::newRow("left edge of the bar") << 0 << 20 << 0;
        QTest::newRow("top edge is inside") << 60 << 4 << 3;
        QTest::newRow("bottom edge is inside") << 60 << 34 << 3;
        QTest::newRow("band above") << 60 << 3 << -1;
        QTest::newRow("band below") << 60 << 35 << -1;
        // The last item ends at 182, which still hits it; 183 hits nothing.
        QTest::newRow("right edge of the last item") << 182 << 20 << 8;
        QTest::newRow("right of the last item") << 183 << 20 << -1;
        QTest::newRow("separator 5") << 110 << 20 << 5;
    }

    void hitTestIncludesEveryEdge()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, expected);
        QCOMPARE(mainBar().hitTest(x, y), expected);
    }

    void pressAndRelease_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("drawn");
        // A left press on an enabled button selects it and draws it pressed. A left release over
        // that same button keeps the selection and draws it raised. A release anywhere else still
        // raises it but clears the selection. A release of another mouse button clears the
        // selection but leaves the press armed.
        QTest::newRow("held on 3") << "D1@60,20" << 3 << "P3";
        QTest::newRow("press 3, release 3") << "D1@60,20 U1@60,20" << 3 << "P3 R3";
        // Dragging to 4 and releasing there raises 3, but nothing is selected.
        QTest::newRow("press 3, drag to 4, release") << "D1@60,20 M1@90,20 U1@90,20" << -1 << "P3 R3";
        QTest::newRow("press 3, off the bar and back")
            << "D1@60,20 M1@60,50 M1@300,20 M1@60,20 U1@60,20" << 3 << "P3 R3";
        QTest::newRow("press 3, release off the bar") << "D1@60,20 U1@60,50" << -1 << "P3 R3";
        // By the shared-edge rule a press at 76 lands on 3, and only a release that also hits 3
        // keeps it selected.
        QTest::newRow("press on shared edge 76, release on it") << "D1@76,20 U1@76,20" << 3 << "P3 R3";
        QTest::newRow("press on shared edge 76, release at 77") << "D1@76,20 U1@77,20" << -1 << "P3 R3";
        QTest::newRow("leading separator") << "D1@4,20 U1@4,20" << -1 << "";
        QTest::newRow("separator 2") << "D1@42,20 U1@42,20" << -1 << "";
        QTest::newRow("separator, release on a button") << "D1@42,20 U1@60,20" << -1 << "";
        QTest::newRow("band above") << "D1@60,2 U1@60,2" << -1 << "";
        QTest::newRow("band below") << "D1@60,36 U1@60,36" << -1 << "";
        QTest::newRow("right of the last item") << "D1@190,20 U1@190,20" << -1 << "";
        // Only mask 1, the left button, presses.
        QTest::newRow("right press and release") << "D2@60,20 U2@60,20" << -1 << "";
        QTest::newRow("middle press and release") << "D4@60,20 U4@60,20" << -1 << "";
        QTest::newRow("two clicks") << "D1@60,20 U1@60,20 D1@90,20 U1@90,20" << 4 << "P3 R3 P4 R4";
        // A click is reported once: no second release may run the command again.
        QTest::newRow("second release without a press") << "D1@60,20 U1@60,20 U1@60,20" << -1 << "P3 R3";
        QTest::newRow("right release after a click") << "D1@60,20 U1@60,20 U2@60,20" << -1 << "P3 R3";
        QTest::newRow("release before any press") << "U1@20,20" << -1 << "";
        QTest::newRow("right release while left held") << "D1@60,20 D2@60,20 U2@60,20" << -1 << "P3";
        // The right release clears the selection but keeps the left press, so the later left
        // release still selects 3.
        QTest::newRow("left release after a right one") << "D1@60,20 D2@60,20 U2@60,20 U1@60,20" << 3 << "P3 R3";
        QTest::newRow("middle release while left held") << "D1@60,20 U4@60,20" << -1 << "P3";
    }

    void pressAndRelease()
    {
        QFETCH(QString, script);
        QFETCH(int, selected);
        QFETCH(QString, drawn);
        ToolBarModel bar = mainBar();
        QCOMPARE(play(bar, script), drawn);
        QCOMPARE(bar.selectedIndex(), selected);
    }

    void disabledButtonNeitherPressesNorClicks_data()
    {
        QTest::addColumn<int>("disabled");
        QTest::addColumn<int>("disabledAfterEvents");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("press and release on it") << 4 << 0 << "D1@90,20 U1@90,20" << -1 << "";
        QTest::newRow("its neighbour still clicks") << 4 << 0 << "D1@60,20 U1@60,20" << 3 << "P3 R3";
        QTest::newRow("release on it after a press beside") << 4 << 0 << "D1@60,20 M1@90,20 U1@90,20" << -1 << "P3 R3";
        QTest::newRow("press on it, release on a neighbour") << 4 << 0 << "D1@90,20 U1@60,20" << -1 << "";
        // Disabled while held: the release still raises 3, but nothing is selected.
        QTest::newRow("disabled while held") << 3 << 1 << "D1@60,20 U1@60,20" << -1 << "P3 R3";
        QTest::newRow("disabled after its click") << 3 << 2 << "D1@60,20 U1@60,20" << 3 << "P3 R3";
    }

    void disabledButtonNeitherPressesNorClicks()
    {
        QFETCH(int, disabled);
        QFETCH(int, disabledAfterEvents);
        QFETCH(QString, script);
        QFETCH(int, selected);
        QFETCH(QString, drawn);
        ToolBarModel bar = mainBar();
        // disabledAfterEvents events run before setEnabled and the rest after: 0 disables first, 1
        // after the press, 2 after the click.
        const QStringList events = script.split(u' ');
        const QString before = play(bar, events.mid(0, disabledAfterEvents).join(u' '));
        bar.setEnabled(disabled, false);
        QVERIFY(!bar.item(disabled).enabled);
        const QString after = play(bar, events.mid(disabledAfterEvents).join(u' '));
        // Joining and trimming drops an empty half, so the whole run compares as one record.
        QCOMPARE(QStringList({before, after}).join(u' ').trimmed(), drawn);
        QCOMPARE(bar.selectedIndex(), selected);
    }

    void enabledAgainPressesAndKeepsItsTip()
    {
        ToolBarModel bar = mainBar();
        bar.setEnabled(3, false);
        // A disabled button still arms the tip and becomes the moving button when the pointer
        // enters it, but it takes no press.
        QCOMPARE(bar.mouseMove(0, 60, 20), ToolBarModel::MoveResult::ArmTip);
        QCOMPARE(bar.movingButtonIndex(), 3);
        QCOMPARE(play(bar, QStringLiteral("D1@60,20 U1@60,20")), QString());
        bar.setEnabled(3, true);
        QCOMPARE(play(bar, QStringLiteral("D1@60,20 U1@60,20")), QStringLiteral("P3 R3"));
        QCOMPARE(bar.selectedIndex(), 3);
    }

    void hover_data()
    {
        QTest::addColumn<bool>("showTips");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("moving");
        QTest::addColumn<int>("result");
        const int nothing = int(ToolBarModel::MoveResult::Nothing);
        const int arm = int(ToolBarModel::MoveResult::ArmTip);
        const int hide = int(ToolBarModel::MoveResult::HideTip);
        QTest::newRow("enter 3") << true << "M0@60,20" << 3 << arm;
        QTest::newRow("enter 3 with tips off") << false << "M0@60,20" << 3 << nothing;
        // Staying on the same button does not arm the tip again. Neither does going to a separator
        // or off the bar and coming back, since 3 stays the moving button.
        QTest::newRow("stay on 3") << true << "M0@60,20 M0@61,21" << 3 << nothing;
        QTest::newRow("3 then 4") << true << "M0@60,20 M0@90,20" << 4 << arm;
        QTest::newRow("3, separator, back to 3") << true << "M0@60,20 M0@110,20 M0@60,20" << 3 << nothing;
        QTest::newRow("3, off the bar, back to 3") << true << "M0@60,20 M0@60,50 M0@60,20" << 3 << nothing;
        // Moving with a button held hides the tip and keeps 3 as the moving button instead of
        // following to 4.
        QTest::newRow("3, then 4 with a button held") << true << "M0@60,20 M1@90,20" << 3 << hide;
        QTest::newRow("separator only") << true << "M0@42,20" << 0 << nothing;
    }

    void hover()
    {
        QFETCH(bool, showTips);
        QFETCH(QString, script);
        QFETCH(int, moving);
        QFETCH(int, result);
        ToolBarModel bar = mainBar(showTips);
        const QStringList events = script.split(u' ');
        // All but the last event only set up the hover; the last move is made directly so its
        // MoveResult can be read.
        for (const QString &event : events.mid(0, events.size() - 1))
            play(bar, event);
        const QString last = events.last();
        const QStringList xy = last.mid(last.indexOf(u'@') + 1).split(u',');
        // last.mid(1, 1) reads a one-digit mask.
        const auto got = bar.mouseMove(last.mid(1, 1).toInt(), xy.at(0).toInt(), xy.at(1).toInt());
        QCOMPARE(int(got), result);
        QCOMPARE(bar.movingButtonIndex(), moving);
    }

    void tipShowsAtTick11AndHidesAtTick82()
    {
        ToolBarModel bar = mainBar();
        QCOMPARE(bar.mouseMove(0, 60, 20), ToolBarModel::MoveResult::ArmTip);
        const QPoint onNew = screenPoint(60, 20);
        QStringList nonQuiet;
        // The count rises while the pointer stays on New. Tick 11 shows the tip, and tick 82 hides
        // it and stops the timer. After that the count is 0, but New stays the moving button.
        for (int tick = 1; tick <= 82; ++tick) {
            const auto result = bar.tick(true, onNew, BoxOrigin);
            if (result != ToolBarModel::TickResult::Nothing)
                nonQuiet << QStringLiteral("%1:%2").arg(tick).arg(int(result));
            if (tick == 10)
                QCOMPARE(bar.tipTicks(), 10);
            if (tick == 81)
                QCOMPARE(bar.tipTicks(), 81);
        }
        QCOMPARE(nonQuiet,
                 QStringList({QStringLiteral("11:%1").arg(int(ToolBarModel::TickResult::ShowTip)),
                              QStringLiteral("82:%1").arg(int(ToolBarModel::TickResult::StopTimerAndHideTip))}));
        QCOMPARE(bar.tipTicks(), 0);
        QCOMPARE(bar.movingButtonIndex(), 3);
        // Resting on the button does not bring the tip back; leaving and coming back does.
        QCOMPARE(bar.mouseMove(0, 61, 20), ToolBarModel::MoveResult::Nothing);
        QCOMPARE(bar.mouseMove(0, 90, 20), ToolBarModel::MoveResult::ArmTip);
        QCOMPARE(bar.mouseMove(0, 60, 20), ToolBarModel::MoveResult::ArmTip);
    }

    void anotherButtonRestartsTheCount()
    {
        ToolBarModel bar = mainBar();
        bar.mouseMove(0, 60, 20);
        QCOMPARE(tickUntil(bar, ToolBarModel::TickResult::ShowTip, screenPoint(60, 20)), 11);
        for (int tick = 12; tick <= 40; ++tick)
            bar.tick(true, screenPoint(60, 20), BoxOrigin);
        // Moving to Wring at tick 40 arms the tip again and zeroes the count. The show then comes
        // 11 ticks later and the hide 71 after that, since 82 - 11 = 71.
        QCOMPARE(bar.mouseMove(0, 90, 20), ToolBarModel::MoveResult::ArmTip);
        QCOMPARE(bar.tipTicks(), 0);
        QCOMPARE(tickUntil(bar, ToolBarModel::TickResult::ShowTip, screenPoint(90, 20)), 11);
        QCOMPARE(tickUntil(bar, ToolBarModel::TickResult::StopTimerAndHideTip, screenPoint(90, 20)), 82 - 11);
    }

    void pressDoesNotStopTheCount()
    {
        ToolBarModel bar = mainBar();
        bar.mouseMove(0, 60, 20);
        for (int tick = 1; tick <= 5; ++tick)
            bar.tick(true, screenPoint(60, 20), BoxOrigin);
        bar.mouseDown(1, 60, 20);
        // Moving with the left button held hides the tip but leaves the count at 5, so six more
        // ticks reach the show at 11.
        QCOMPARE(bar.mouseMove(1, 62, 20), ToolBarModel::MoveResult::HideTip);
        QCOMPARE(bar.tipTicks(), 5);
        QCOMPARE(tickUntil(bar, ToolBarModel::TickResult::ShowTip, screenPoint(62, 20)), 6);
    }

    void inactiveWindowStopsTheTimer()
    {
        ToolBarModel bar = mainBar();
        bar.mouseMove(0, 60, 20);
        tickUntil(bar, ToolBarModel::TickResult::ShowTip, screenPoint(60, 20));
        // A tick with the window inactive stops the timer and zeroes the count but keeps the
        // moving button.
        QCOMPARE(bar.tick(false, screenPoint(60, 20), BoxOrigin), ToolBarModel::TickResult::StopTimer);
        QCOMPARE(bar.tipTicks(), 0);
        QCOMPARE(bar.movingButtonIndex(), 3);
    }

    void showingTickIgnoresThePointer()
    {
        ToolBarModel bar = mainBar();
        bar.mouseMove(0, 60, 20);
        for (int tick = 1; tick <= 10; ++tick)
            bar.tick(true, screenPoint(60, 20), BoxOrigin);
        const QPoint offTheBar = screenPoint(60, 80);
        // The eleventh tick shows the tip even with the pointer off the bar. The next tick finds
        // the pointer off the bar, hides the tip and clears the moving button.
        QCOMPARE(bar.tick(true, offTheBar, BoxOrigin), ToolBarModel::TickResult::ShowTip);
        QCOMPARE(bar.tick(true, offTheBar, BoxOrigin), ToolBarModel::TickResult::StopTimerAndHideTip);
        QCOMPARE(bar.movingButtonIndex(), -1);
        QCOMPARE(bar.tipTicks(), 0);
    }

    void tickLooksUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("moving");
        QTest::addColumn<int>("ticks");
        const int nothing = int(ToolBarModel::TickResult::Nothing);
        const int off = int(ToolBarModel::TickResult::StopTimerAndHideTip);
        // Each row ticks three times on New and checks the fourth tick at the pointer. On a
        // button, its edges included, the count goes on to 4 and follows the button under it. A
        // later separator or a point off the bar stops the count and clears it.
        QTest::newRow("still on 3") << QPoint(60, 20) << nothing << 3 << 4;
        QTest::newRow("on 3's top edge") << QPoint(60, 4) << nothing << 3 << 4;
        QTest::newRow("on 3's bottom edge") << QPoint(75, 34) << nothing << 3 << 4;
        // 46 is both 2's right edge and 3's left edge. The shared edge goes to separator 2, so the
        // count ends.
        QTest::newRow("shared edge 46 is separator 2") << QPoint(46, 20) << off << -1 << 0;
        // Item 0, the leading separator, leaves the count running, unlike separator 5.
        QTest::newRow("leading separator keeps the count") << QPoint(4, 20) << nothing << 3 << 4;
        QTest::newRow("later separator ends it") << QPoint(110, 20) << off << -1 << 0;
        QTest::newRow("off the bar ends it") << QPoint(60, 36) << off << -1 << 0;
        // Onto 4, the moving button becomes 4 without restarting the count.
        QTest::newRow("onto 4 follows it") << QPoint(90, 20) << nothing << 4 << 4;
        QTest::newRow("shared edge 76 is 3") << QPoint(76, 20) << nothing << 3 << 4;
    }

    void tickLooksUnderThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(int, result);
        QFETCH(int, moving);
        QFETCH(int, ticks);
        ToolBarModel bar = mainBar();
        bar.mouseMove(0, 60, 20);
        for (int tick = 1; tick <= 3; ++tick)
            bar.tick(true, screenPoint(60, 20), BoxOrigin);
        QCOMPARE(int(bar.tick(true, BoxOrigin + pointer, BoxOrigin)), result);
        QCOMPARE(bar.movingButtonIndex(), moving);
        QCOMPARE(bar.tipTicks(), ticks);
    }

    void toolTipTextReplacesTheCaption()
    {
        ToolBarModel bar = mainBar();
        // setToolTipText overrides the tip of one item; the other items still give their caption.
        bar.setToolTipText(3, QStringLiteral("新規"));
        QCOMPARE(bar.toolTipText(3), QStringLiteral("新規"));
        QCOMPARE(bar.toolTipText(4), QStringLiteral("Wring"));
    }
};

// The model needs no widgets, so the test runs under a GUI-less application object.
QTEST_GUILESS_MAIN(TestToolBarModel)
#include "test_toolbar_model.moc"
