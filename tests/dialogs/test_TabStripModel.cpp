/*
 * Unit tests for TabStripModel: tab layout from caption sizes, selection by mouse, arrow keys and
 * index, the client rectangle, and the drawing of outlines as shaded line paths. The drawing
 * checks rasterise every path into an RGB32 image filled with the face colour, giving each shade a
 * fixed colour, and then probe single pixels at positions taken from the tab geometry. threeTabs
 * builds the shared fixture, with tab 0 selected unless a test changes it. rasterise draws the
 * tabs in index order and then the page frame, so where lines overlap the later one decides the
 * pixel.
 */
#include "dialogs/TabStripModel.h"

#include <QImage>
#include <QtTest>

namespace {
// Three captions of fixed metrics: 40, 25 and 60 pixels wide, all 12 pixels high.
constexpr int CaptionHeight = 12;
// These caption widths become tab widths of 56, 41 and 76, each caption width plus 16, and the
// layout and mouse rows below rely on those numbers.
const QList<int> CaptionWidths = {40, 25, 60};

// Builds a fresh strip on every call; every tab gets the same text, so only the sizes differ. It
// is returned by value, so each test owns its own selection state.
TabStripModel threeTabs()
{
    TabStripModel model;
    for (int width : CaptionWidths)
        model.add(QStringLiteral("tab"), QSize(width, CaptionHeight));
    return model;
}

// A plain grey palette. rgbOf maps each shade onto one of these colours, so a probed pixel tells
// which kind of line reached it.
const QRgb HighlightRgb = qRgb(255, 255, 255);
const QRgb DarkShadowRgb = qRgb(0, 0, 0);
const QRgb ShadowRgb = qRgb(128, 128, 128);
const QRgb FaceRgb = qRgb(192, 192, 192);

QRgb rgbOf(TabStripModel::Shade shade)
{
    switch (shade) {
    case TabStripModel::Shade::Highlight:
        return HighlightRgb;
    case TabStripModel::Shade::DarkShadow:
        return DarkShadowRgb;
    case TabStripModel::Shade::Shadow:
        return ShadowRgb;
    }
    // Any other shade value ends here and looks the same as the background fill.
    return FaceRgb;
}

// Draws every line of the strip in the order the strip draws them.
QImage rasterise(const TabStripModel &model, QSize inner)
{
    // RGB32 keeps pixels as exact QRgb values, so equality with the palette constants holds.
    QImage image(inner, QImage::Format_RGB32);
    image.fill(FaceRgb);
    // Pixels outside the image are dropped rather than written, so paths may reach past the inner
    // size.
    auto draw = [&image](const TabStripModel::Path &path) {
        // The loop starts at 1 so that each pair of consecutive points forms one segment, and a
        // path with fewer than two points draws nothing. Because linePixels leaves out the end
        // point, a joint is drawn by the following segment and the path's last point is never
        // drawn.
        for (qsizetype i = 1; i < path.points.size(); ++i)
            for (const QPoint &p : TabStripModel::linePixels(path.points.at(i - 1), path.points.at(i)))
                if (image.rect().contains(p))
                    image.setPixel(p, rgbOf(path.shade));
    };
    // Tabs are drawn first and the frame after them, so the frame's colour wins wherever the two
    // overlap.
    for (int i = 0; i < model.count(); ++i)
        for (const TabStripModel::Path &path : model.tabPaths(i))
            draw(path);
    for (const TabStripModel::Path &path : model.pageFramePaths(inner))
        draw(path);
    return image;
}

// Inner drawing area of 321 by 281; the client rectangle derived from it ends at x 318 and y 278.
const QSize Inner(321, 281);
}

class TestTabStripModel : public QObject {
    Q_OBJECT
private slots:
    void tabsArePlacedSideBySide_data();
    void tabsArePlacedSideBySide();
    void firstTabAddedIsSelected();
    void mouseDown_data();
    void mouseDown();
    void keyDown_data();
    void keyDown();
    void setSelectedIndex_data();
    void setSelectedIndex();
    void emptyStripIgnoresInput();
    void clientRectangleOfTwelvePixelCaptions();
    void baseLineRunsUnderUnselectedTabsOnly();
    void selectedTabStandsTaller();
    void neighboursLeaveOutTheCoveredSide();
    void pageFrameClosesTheClientArea();
    void lineToLeavesOutItsEndPoint_data();
    void lineToLeavesOutItsEndPoint();
    void focusDotsLieOnTheErasingOutline();
};

void TestTabStripModel::tabsArePlacedSideBySide_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    // Each tab starts one pixel after the previous tab's right(), which is left + width: 2 + 56 =
    // 58, so tab 1 starts at 59 and tab 2 at 59 + 41 + 1 = 101.
    QTest::newRow("first") << 0 << 2 << 56;
    QTest::newRow("second") << 1 << 2 + 56 + 1 << 41;
    QTest::newRow("third") << 2 << 2 + 56 + 1 + 41 + 1 << 76;
}

void TestTabStripModel::tabsArePlacedSideBySide()
{
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(int, width);
    const TabStripModel model = threeTabs();
    const TabStripModel::TabItem &tab = model.tab(index);
    QCOMPARE(tab.left, left);
    QCOMPARE(tab.top, 2);
    QCOMPARE(tab.width, width);
    // Every tab sits at y 2 and is the caption height plus 5 high, 12 + 5 = 17, so its bottom() is
    // 19.
    QCOMPARE(tab.height, 17);
}

void TestTabStripModel::firstTabAddedIsSelected()
{
    const TabStripModel model = threeTabs();
    QCOMPARE(model.count(), 3);
    // The first tab added becomes the selection without any call to setSelectedIndex.
    QCOMPARE(model.selectedIndex(), 0);
}

void TestTabStripModel::mouseDown_data()
{
    // Tabs: 0 spans x 2..58, 1 spans 59..100, 2 spans 101..177; all span y 2..19.
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<bool>("redraw");
    // Spans include both ends, so 59 and 100 belong to tab 1 and 101 already belongs to tab 2.
    QTest::newRow("left edge of tab 1") << 0 << 1 << 59.0 << 10.0 << 1 << true;
    QTest::newRow("right edge R of tab 1") << 0 << 1 << 100.0 << 10.0 << 1 << true;
    QTest::newRow("R + 1 of tab 1 is tab 2") << 0 << 1 << 101.0 << 10.0 << 2 << true;
    QTest::newRow("top edge") << 0 << 1 << 80.0 << 2.0 << 1 << true;
    QTest::newRow("bottom edge B") << 0 << 1 << 80.0 << 19.0 << 1 << true;
    // Clicking the selected tab returns false; at 58,19 the lower right corner of tab 0 still
    // counts as a hit on it.
    QTest::newRow("selected tab") << 1 << 1 << 80.0 << 10.0 << 1 << false;
    QTest::newRow("selected tab at its edge") << 0 << 1 << 58.0 << 19.0 << 0 << false;
    // A left click that hits no tab, whether in the 58.5 gap, in the page or past the last tab,
    // keeps the selection but still returns true.
    QTest::newRow("between two tabs") << 2 << 1 << 58.5 << 10.0 << 2 << true;
    QTest::newRow("page area") << 2 << 1 << 80.0 << 40.0 << 2 << true;
    QTest::newRow("right of the last tab") << 1 << 1 << 200.0 << 10.0 << 1 << true;
    // Only the left button acts; other buttons return false and leave the selection as it was.
    QTest::newRow("right button") << 0 << 2 << 80.0 << 10.0 << 0 << false;
    QTest::newRow("middle button") << 0 << 4 << 120.0 << 10.0 << 0 << false;
}

void TestTabStripModel::mouseDown()
{
    QFETCH(int, selectedBefore);
    QFETCH(int, button);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, selectedAfter);
    QFETCH(bool, redraw);
    TabStripModel model = threeTabs();
    // Sets the starting selection; when selectedBefore is 0 this is already current and returns
    // false, which the test does not check.
    model.setSelectedIndex(selectedBefore);
    // The coordinates are doubles, so fractional positions between integer spans can be probed.
    QCOMPARE(model.mouseDown(Qt::MouseButton(button), x, y), redraw);
    QCOMPARE(model.selectedIndex(), selectedAfter);
}

void TestTabStripModel::keyDown_data()
{
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<bool>("changed");
    // Left and Right move by one tab and stop at the ends, returning false there rather than
    // wrapping around.
    QTest::newRow("left on the first tab") << 0 << int(Qt::Key_Left) << 0 << false;
    QTest::newRow("right on the last tab") << 2 << int(Qt::Key_Right) << 2 << false;
    QTest::newRow("left from the middle") << 1 << int(Qt::Key_Left) << 0 << true;
    QTest::newRow("right from the middle") << 1 << int(Qt::Key_Right) << 2 << true;
    QTest::newRow("right from the first") << 0 << int(Qt::Key_Right) << 1 << true;
    // Every other key, including Up, Down and Home, is ignored and reports no change.
    QTest::newRow("up arrow") << 1 << int(Qt::Key_Up) << 1 << false;
    QTest::newRow("down arrow") << 1 << int(Qt::Key_Down) << 1 << false;
    QTest::newRow("home") << 1 << int(Qt::Key_Home) << 1 << false;
    QTest::newRow("letter") << 1 << int(Qt::Key_A) << 1 << false;
}

void TestTabStripModel::keyDown()
{
    QFETCH(int, selectedBefore);
    QFETCH(int, key);
    QFETCH(int, selectedAfter);
    QFETCH(bool, changed);
    TabStripModel model = threeTabs();
    model.setSelectedIndex(selectedBefore);
    QCOMPARE(model.keyDown(key), changed);
    QCOMPARE(model.selectedIndex(), selectedAfter);
}

void TestTabStripModel::setSelectedIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<bool>("changed");
    QTest::newRow("current") << 1 << 1 << false;
    // Any index outside 0..count-1 is refused with false and leaves the selection at 1.
    QTest::newRow("count") << 3 << 1 << false;
    QTest::newRow("beyond count") << 7 << 1 << false;
    QTest::newRow("negative") << -1 << 1 << false;
    QTest::newRow("another") << 2 << 2 << true;
    QTest::newRow("first") << 0 << 0 << true;
}

void TestTabStripModel::setSelectedIndex()
{
    QFETCH(int, index);
    QFETCH(int, selectedAfter);
    QFETCH(bool, changed);
    TabStripModel model = threeTabs();
    // Moves off tab 0 first, so that the rows can tell a change to 0 apart from no change at all.
    QVERIFY(model.setSelectedIndex(1));
    QCOMPARE(model.setSelectedIndex(index), changed);
    QCOMPARE(model.selectedIndex(), selectedAfter);
}

void TestTabStripModel::emptyStripIgnoresInput()
{
    // No tabs have been added: nothing can be hit or selected, and selectedIndex stays 0 even
    // though there is no tab 0.
    TabStripModel model;
    QVERIFY(!model.keyDown(Qt::Key_Right));
    QVERIFY(!model.keyDown(Qt::Key_Left));
    QVERIFY(!model.mouseDown(Qt::LeftButton, 10, 10));
    QVERIFY(!model.setSelectedIndex(0));
    QCOMPARE(model.selectedIndex(), 0);
}

void TestTabStripModel::clientRectangleOfTwelvePixelCaptions()
{
    const QRect client = TabStripModel::clientRect(CaptionHeight, Inner);
    // The top is the tab bottom 19 plus 2 = 21, the row just below the base line at y 20.
    QCOMPARE(client.top(), 21);
    QCOMPARE(client.left(), 1);
    // Inside the frame: x from 1 to sw - 3, y from Bs + 2 to sh - 3.
    QCOMPARE(client.right(), Inner.width() - 3);
    QCOMPARE(client.bottom(), Inner.height() - 3);
    // Ties the client top to the tab layout rather than to a literal, for captions 12 high.
    QCOMPARE(client.top(), threeTabs().tab(0).bottom() + 2);
}

void TestTabStripModel::baseLineRunsUnderUnselectedTabsOnly()
{
    const TabStripModel model = threeTabs();
    // Tab 0 is selected; its right() is 58 and tab 2's right() is 177.
    const QImage image = rasterise(model, Inner);
    const TabStripModel::TabItem &selected = model.tab(0);
    const TabStripModel::TabItem &last = model.tab(2);
    // The frame's dark right side starts on the base line at sw - 1.
    for (int x = selected.right() + 3; x < Inner.width() - 1; ++x)
        QVERIFY2(image.pixel(x, 20) == HighlightRgb, qPrintable(QString::number(x)));
    // The selected tab opens into the page: nothing beneath it but the frame's left side.
    for (int x = selected.left; x <= selected.right(); ++x)
        QVERIFY2(image.pixel(x, 20) == FaceRgb, qPrintable(QString::number(x)));
    // Column 0 of the base line row belongs to the frame's left side, which is drawn in highlight.
    QCOMPARE(image.pixel(0, 20), HighlightRgb);
    // Row 21 is the client top, so nothing is drawn at x 182, just past the last tab.
    QCOMPARE(image.pixel(last.right() + 5, 21), FaceRgb);
}

void TestTabStripModel::selectedTabStandsTaller()
{
    const TabStripModel model = threeTabs();
    const QImage image = rasterise(model, Inner);
    const TabStripModel::TabItem &selected = model.tab(0);
    const TabStripModel::TabItem &other = model.tab(2);
    // The selected tab reaches row 0, two rows above the others' top of 2. Its sides stand two
    // pixels out: highlight at left - 2 = 0, then shadow and dark shadow at right() + 1 = 59 and
    // right() + 2 = 60.
    QCOMPARE(image.pixel(selected.left + 5, 0), HighlightRgb);
    QCOMPARE(image.pixel(selected.left - 2, 10), HighlightRgb);
    QCOMPARE(image.pixel(selected.right() + 1, 10), ShadowRgb);
    QCOMPARE(image.pixel(selected.right() + 2, 10), DarkShadowRgb);
    // The unselected tab 2 leaves rows 0 and 1 in face colour. Its top line is at row 2, its sides
    // lie on left and right() themselves, and the shadow sits one pixel inside the dark right
    // edge.
    QCOMPARE(image.pixel(other.left + 5, 0), FaceRgb);
    QCOMPARE(image.pixel(other.left + 5, 2), HighlightRgb);
    QCOMPARE(image.pixel(other.left, 10), HighlightRgb);
    QCOMPARE(image.pixel(other.right(), 10), DarkShadowRgb);
    QCOMPARE(image.pixel(other.right() - 1, 10), ShadowRgb);
}

void TestTabStripModel::neighboursLeaveOutTheCoveredSide()
{
    TabStripModel model = threeTabs();
    // Selecting the middle tab gives it a neighbour on each side.
    model.setSelectedIndex(1);
    const QImage image = rasterise(model, Inner);
    const TabStripModel::TabItem &before = model.tab(0);
    const TabStripModel::TabItem &after = model.tab(2);
    // The tab left of the selection has no right side, the one right of it no left side.
    const TabStripModel::TabItem &selected = model.tab(1);
    // Tab 0's right() at 58 stays face colour, while the selected tab's widened left side lands at
    // 57.
    QCOMPARE(image.pixel(before.right(), 10), FaceRgb);
    QCOMPARE(image.pixel(selected.left - 2, 10), HighlightRgb);
    QCOMPARE(image.pixel(before.left, 10), HighlightRgb);
    // Tab 2's columns 101 and 102 show the selected tab's shadow at right() + 1 and dark shadow at
    // right() + 2, since tab 2 draws no left side over them.
    QCOMPARE(image.pixel(after.left, 10), ShadowRgb);
    QCOMPARE(image.pixel(after.left + 1, 10), DarkShadowRgb);
    QCOMPARE(image.pixel(after.right(), 10), DarkShadowRgb);
}

void TestTabStripModel::pageFrameClosesTheClientArea()
{
    const TabStripModel model = threeTabs();
    const QImage image = rasterise(model, Inner);
    const int sw = Inner.width(), sh = Inner.height();
    // The frame's sides are highlight on the left at x 0. The right and bottom edges have dark
    // shadow outside and shadow inside them: at x 320 and 319, and at y 280 and 279.
    QCOMPARE(image.pixel(0, sh - 10), HighlightRgb);
    QCOMPARE(image.pixel(sw - 1, sh - 10), DarkShadowRgb);
    QCOMPARE(image.pixel(sw - 2, sh - 10), ShadowRgb);
    QCOMPARE(image.pixel(sw / 2, sh - 1), DarkShadowRgb);
    QCOMPARE(image.pixel(sw / 2, sh - 2), ShadowRgb);
    const QRect client = TabStripModel::clientRect(CaptionHeight, Inner);
    // Scans every pixel of the client rectangle, where no path may draw.
    for (int x = client.left(); x <= client.right(); ++x)
        for (int y = client.top(); y <= client.bottom(); ++y)
            if (image.pixel(x, y) != FaceRgb)
                QFAIL(qPrintable(QStringLiteral("line inside the page at %1,%2").arg(x).arg(y)));
}

void TestTabStripModel::lineToLeavesOutItsEndPoint_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("pixels");
    // The first point is drawn and the end point is not, so a segment of length 3 gives exactly 3
    // pixels.
    QTest::newRow("right") << QPoint(0, 0) << QPoint(3, 0) << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("up") << QPoint(5, 4) << QPoint(5, 2) << QList<QPoint>{{5, 4}, {5, 3}};
    // Diagonal steps move by one along both axes at once, from 4,2 towards 2,0.
    QTest::newRow("diagonal") << QPoint(4, 2) << QPoint(2, 0) << QList<QPoint>{{4, 2}, {3, 1}};
    QTest::newRow("no length") << QPoint(1, 1) << QPoint(1, 1) << QList<QPoint>{};
}

void TestTabStripModel::lineToLeavesOutItsEndPoint()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, pixels);
    QCOMPARE(TabStripModel::linePixels(from, to), pixels);
}

void TestTabStripModel::focusDotsLieOnTheErasingOutline()
{
    TabStripModel model = threeTabs();
    // Tab 1 spans x 59 to 100 and y 2 to 19, so the outline runs from 60,2 to 99,17.
    model.setSelectedIndex(1);
    const QRect outline = model.focusOutline();
    const TabStripModel::TabItem &tab = model.tab(1);
    QCOMPARE(outline, QRect(QPoint(tab.left + 1, tab.top), QPoint(tab.right() - 1, tab.bottom() - 2)));
    const QList<QPoint> dots = model.focusDots();
    // The dots at 61,2 and 60,4 are present but 62,2 is not, so the top edge does not carry a dot
    // on every pixel.
    QVERIFY(dots.contains(QPoint(tab.left + 2, tab.top)));
    QVERIFY(dots.contains(QPoint(tab.left + 1, tab.top + 2)));
    QVERIFY(!dots.contains(QPoint(tab.left + 3, tab.top)));
    // Each dot must lie on one of the outline's four edges and inside the outline.
    for (const QPoint &dot : dots) {
        const bool onOutline = dot.x() == outline.left() || dot.x() == outline.right() || dot.y() == outline.top()
            || dot.y() == outline.bottom();
        QVERIFY2(onOutline && outline.contains(dot), qPrintable(QStringLiteral("%1,%2").arg(dot.x()).arg(dot.y())));
    }
}

// A main without a GUI is enough, since the model and QImage need no display.
QTEST_GUILESS_MAIN(TestTabStripModel)
#include "test_TabStripModel.moc"
