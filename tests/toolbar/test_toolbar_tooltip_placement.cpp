/*
 * Checks ToolTipPlacement::place against positions worked out by hand. The tip's left is the bar's
 * left plus the item's left plus a third of a button. Its top is 24 pixels below the pointer but
 * never above the bar's bottom. The result is pulled inside the screen, and the tip moves above
 * the bar when it would pass the screen's bottom. Every row builds its input through one helper,
 * so only the bar and the pointer's height change between rows.
 */
#include "toolbar/ToolTipPlacement.h"

#include <QtTest>

// Where the tooltip goes on a 1920 x 1080 screen, for the new-sheet button (item 3, 46 pixels from the bar's left) and
// a caption of 40 x 13 pixels: the tip is 40 + 6 pixels wide and 13 + 4 high.
class TestToolTipPlacement : public QObject {
    Q_OBJECT

private:
    // The pointer sits 60 pixels into the bar, yet every expected left is box left + 56, so the
    // left follows the item and not the pointer.
    static ToolTipPlacement::Input input(const QRect &box, int cursorY)
    {
        ToolTipPlacement::Input in;
        in.cursor = QPoint(box.left() + 60, cursorY);
        in.box = box;
        in.itemLeft = 46;
        in.buttonWidth = 30;
        in.textPixels = QSize(40, 13);
        in.screen = QSize(1920, 1080);
        return in;
    }

private slots:
    void placement_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("cursorY");
        QTest::addColumn<QPoint>("expectedPixels");
        const QSize bar(800, 38);
        QTest::newRow("a third of a button into item 3, 24 px below the hot spot")
            << QRect(QPoint(200, 100), bar) << 120 << QPoint(200 + 56, 120 + 24);
        // With the pointer at 105, 105 + 24 = 129 is still inside the bar, which ends at 100 + 38
        // = 138, so the top is lifted to 138.
        QTest::newRow("never over the bar") << QRect(QPoint(200, 100), bar) << 105 << QPoint(256, 138);
        QTest::newRow("just at the bar's bottom") << QRect(QPoint(200, 100), bar) << 114 << QPoint(256, 138);
        // 1900 + 56 = 1956 would put the 46-pixel tip past 1920, so it is pulled back to 1874.
        QTest::newRow("right edge pulls it left") << QRect(QPoint(1900, 100), bar) << 120 << QPoint(1920 - 46, 144);
        QTest::newRow("ends exactly at the right edge")
            << QRect(QPoint(1920 - 46 - 56, 100), bar) << 120 << QPoint(1920 - 46, 144);
        QTest::newRow("left edge holds it at 0") << QRect(QPoint(-300, 100), bar) << 120 << QPoint(0, 144);
        // 1060 + 24 = 1084 leaves no room for 17 pixels on a 1080 screen, so the tip goes 17
        // pixels above the bar's top at 1040.
        QTest::newRow("bottom edge puts it above the bar")
            << QRect(QPoint(200, 1040), bar) << 1060 << QPoint(256, 1040 - 17);
        QTest::newRow("fits just above the screen bottom")
            << QRect(QPoint(200, 1000), bar) << 1039 << QPoint(256, 1080 - 17);
        // 1040 + 24 + 17 = 1081 passes 1080 by one pixel, while the row above ends at exactly 1080
        // and stays below.
        QTest::newRow("one pixel lower goes above") << QRect(QPoint(200, 1000), bar) << 1040 << QPoint(256, 1000 - 17);
    }

    void placement()
    {
        QFETCH(QRect, box);
        QFETCH(int, cursorY);
        QFETCH(QPoint, expectedPixels);
        const QRect tip = ToolTipPlacement::place(input(box, cursorY));
        QCOMPARE(tip.topLeft(), expectedPixels);
        QCOMPARE(tip.size(), QSize(46, 17));
    }

    void sizeFollowsTheBorders()
    {
        ToolTipPlacement::Input in = input(QRect(200, 100, 800, 38), 120);
        in.borderWidth = 2;
        in.borderHeight = 3;
        QCOMPARE(ToolTipPlacement::place(in).size(), QSize(40 + 8, 13 + 8));
    }

    void buttonThirdIsWholePixels()
    {
        // 31 / 3 = 10 pixels, not 10.33.
        ToolTipPlacement::Input in = input(QRect(200, 100, 800, 38), 120);
        in.buttonWidth = 31;
        QCOMPARE(ToolTipPlacement::place(in).left(), 200 + 10 + 46);
    }
};

QTEST_GUILESS_MAIN(TestToolTipPlacement)
#include "test_toolbar_tooltip_placement.moc"
