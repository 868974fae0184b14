/*
 * Tests a TabStrip drawn into a PictureBox by checking tab geometry, selected index and exact
 * image pixels after key, mouse and focus calls. QtTest runs init before and cleanup after every
 * test function and every data row, so each case starts with a fresh strip holding the three
 * captions, tab 0 selected. Most tests snapshot the box image, act, then compare whole images to
 * prove that a call painted nothing.
 */
#include "dialogs/TabStrip.h"
#include "platform/PictureBox.h"
#include "platform/ScreenUnits.h"

#include <QFontMetrics>
#include <QtTest>

namespace {
// Index order is relied on throughout: 0 is the first tab and 2 the last, so the data rows and the
// count check of 3 follow this list.
const QStringList Captions = {QStringLiteral("Object"), QStringLiteral("View"), QStringLiteral("Sound")};
}

// The strip on a real picture box: geometry from the box's font and what lands in its image.
class TestTabStrip : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabsTakeTheirSizeFromTheFont();
    void addDrawsTheStrip();
    void arrowKeysAtEitherEndDrawNothing_data();
    void arrowKeysAtEitherEndDrawNothing();
    void arrowKeyInsideTheRowRedraws();
    void focusMarkOnThenOffLeavesNoDot_data();
    void focusMarkOnThenOffLeavesNoDot();
    void clickOnTheSelectedTabDrawsNothing();
    void clickWithTheRightButtonDrawsNothing();
    void clickOnThePageAreaKeepsSelectionAndShowsFocus();
    void clickSelectsTheTabAtItsRightEdge();
    void settingTheCurrentOrCountIndexDrawsNothing_data();
    void settingTheCurrentOrCountIndexDrawsNothing();
    void clientRectangleIsInTheContainersTwips();
    void stripWithoutTabsDrawsNothing();

private:
    QWidget *m_container = nullptr;
    PictureBox *m_box = nullptr;
    TabStrip *m_strip = nullptr;
};

void TestTabStrip::init()
{
    m_container = new QWidget;
    m_container->resize(400, 340);
    m_box = new PictureBox(m_container);
    // A fixed font keeps the metrics repeatable; the geometry origin (8, 8) and size 321 by 281
    // are restated as literals in clientRectangleIsInTheContainersTwips, so change both together.
    m_box->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    m_box->setGeometry(8, 8, 321, 281);
    m_strip = new TabStrip;
    m_strip->setPicture(m_box);
    for (const QString &caption : Captions)
        m_strip->add(caption);
}

void TestTabStrip::cleanup()
{
    // The strip is deleted while the box it was given still exists; the box itself is freed as a
    // child of the container.
    delete m_strip;
    delete m_container;
}

void TestTabStrip::tabsTakeTheirSizeFromTheFont()
{
    const QFontMetrics metrics(m_box->font());
    // Tabs are laid out left to right from x = 2 with a one-pixel gap: if the first caption
    // advanced 40 pixels, its width would be 56 and the second tab would start at 2 + 56 + 1 = 59.
    int left = 2;
    for (int i = 0; i < Captions.size(); ++i) {
        const TabStripModel::TabItem &tab = m_strip->model().tab(i);
        QCOMPARE(tab.left, left);
        QCOMPARE(tab.width, metrics.horizontalAdvance(Captions.at(i)) + 16);
        QCOMPARE(tab.height, metrics.height() + 5);
        left += tab.width + 1;
    }
    QCOMPARE(m_strip->count(), 3);
    QCOMPARE(m_strip->selectedIndex(), 0);
}

void TestTabStrip::addDrawsTheStrip()
{
    const QImage &image = m_box->image();
    QCOMPARE(image.size(), m_box->size());
    const TabStripModel::TabItem &selected = m_strip->model().tab(0);
    const QPalette palette = m_box->palette();
    // Expected edges of the selected tab: a Light pixel on row 0, then a Dark and a Shadow column
    // just right of it, and Shadow at the box's right edge near the bottom.
    QCOMPARE(image.pixel(selected.left + 4, 0), palette.color(QPalette::Light).rgb());
    QCOMPARE(image.pixel(selected.right() + 2, 10), palette.color(QPalette::Shadow).rgb());
    QCOMPARE(image.pixel(selected.right() + 1, 10), palette.color(QPalette::Dark).rgb());
    QCOMPARE(image.pixel(m_box->width() - 1, m_box->height() - 10), palette.color(QPalette::Shadow).rgb());
    // Some caption text was printed inside the selected tab.
    bool textFound = false;
    // The scan stays 8 pixels inside each side of the tab and below row 3 so that borders are not
    // counted as text; any non-Button pixel counts as caption ink.
    for (int x = selected.left + 8; x < selected.right() - 8 && !textFound; ++x)
        for (int y = 3; y < selected.bottom() - 2 && !textFound; ++y)
            textFound = image.pixel(x, y) != palette.color(QPalette::Button).rgb();
    QVERIFY(textFound);
}

void TestTabStrip::arrowKeysAtEitherEndDrawNothing_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("key");
    QTest::newRow("left on the first tab") << 0 << int(Qt::Key_Left);
    QTest::newRow("right on the last tab") << 2 << int(Qt::Key_Right);
    QTest::newRow("another key") << 1 << 13;
}

void TestTabStrip::arrowKeysAtEitherEndDrawNothing()
{
    QFETCH(int, selected);
    QFETCH(int, key);
    m_strip->setSelectedIndex(selected);
    // copy() takes a full snapshot, so later painting into the box cannot alter the image it is
    // compared with.
    const QImage before = m_box->image().copy();
    m_strip->keyDown(key);
    QCOMPARE(m_strip->selectedIndex(), selected);
    QCOMPARE(m_box->image(), before);
}

void TestTabStrip::arrowKeyInsideTheRowRedraws()
{
    const QImage before = m_box->image().copy();
    m_strip->keyDown(Qt::Key_Right);
    QCOMPARE(m_strip->selectedIndex(), 1);
    QVERIFY(m_box->image() != before);
    const TabStripModel::TabItem &tab = m_strip->model().tab(1);
    // This ButtonText pixel at the tab's top is where the focus mark lands, showing that the mark
    // followed the selection to tab 1.
    QCOMPARE(m_box->image().pixel(tab.left + 2, tab.top), m_box->palette().color(QPalette::ButtonText).rgb());
}

void TestTabStrip::focusMarkOnThenOffLeavesNoDot_data()
{
    QTest::addColumn<int>("selected");
    QTest::newRow("first tab") << 0;
    QTest::newRow("middle tab") << 1;
    QTest::newRow("last tab") << 2;
}

void TestTabStrip::focusMarkOnThenOffLeavesNoDot()
{
    QFETCH(int, selected);
    m_strip->setSelectedIndex(selected);
    // Focus is dropped first so that the baseline image has no mark, whatever the focus state
    // after init.
    m_strip->lostFocus();
    const QImage withoutMark = m_box->image().copy();
    m_strip->gotFocus();
    const QImage withMark = m_box->image().copy();
    QVERIFY(withMark != withoutMark);
    const TabStripModel::TabItem &tab = m_strip->model().tab(selected);
    const QRgb text = m_box->palette().color(QPalette::ButtonText).rgb();
    QCOMPARE(withMark.pixel(tab.left + 1, tab.top), text);
    QCOMPARE(withMark.pixel(tab.right() - 1, tab.top), text);
    QCOMPARE(withMark.pixel(tab.left + 2, tab.bottom() - 2), text);
    m_strip->lostFocus();
    // An exact match with the earlier image means erasing the mark left no stray dot at any of the
    // three checked spots.
    QCOMPARE(m_box->image(), withoutMark);
}

void TestTabStrip::clickOnTheSelectedTabDrawsNothing()
{
    m_strip->setSelectedIndex(1);
    const QImage before = m_box->image().copy();
    const TabStripModel::TabItem &tab = m_strip->model().tab(1);
    m_strip->mouseDown(Qt::LeftButton, float(tab.left + 3), float(tab.top + 3));
    QCOMPARE(m_strip->selectedIndex(), 1);
    QCOMPARE(m_box->image(), before);
}

void TestTabStrip::clickWithTheRightButtonDrawsNothing()
{
    const QImage before = m_box->image().copy();
    const TabStripModel::TabItem &tab = m_strip->model().tab(2);
    m_strip->mouseDown(Qt::RightButton, float(tab.left + 3), float(tab.top + 3));
    QCOMPARE(m_strip->selectedIndex(), 0);
    QCOMPARE(m_box->image(), before);
}

void TestTabStrip::clickOnThePageAreaKeepsSelectionAndShowsFocus()
{
    m_strip->setSelectedIndex(2);
    m_strip->lostFocus();
    const QImage before = m_box->image().copy();
    // The point (100, 150) lies below the tab row, in the page area; the selection is unchanged
    // but the focus mark is drawn again.
    m_strip->mouseDown(Qt::LeftButton, 100.0f, 150.0f);
    QCOMPARE(m_strip->selectedIndex(), 2);
    const TabStripModel::TabItem &tab = m_strip->model().tab(2);
    QCOMPARE(m_box->image().pixel(tab.left + 2, tab.top), m_box->palette().color(QPalette::ButtonText).rgb());
    m_strip->lostFocus();
    QCOMPARE(m_box->image(), before);
}

void TestTabStrip::clickSelectsTheTabAtItsRightEdge()
{
    const TabStripModel::TabItem &first = m_strip->model().tab(0);
    const TabStripModel::TabItem &second = m_strip->model().tab(1);
    // The right() column and the bottom() row both count as inside the tab.
    m_strip->mouseDown(Qt::LeftButton, float(second.right()), float(second.bottom()));
    QCOMPARE(m_strip->selectedIndex(), 1);
    m_strip->mouseDown(Qt::LeftButton, float(first.right()), float(first.top));
    QCOMPARE(m_strip->selectedIndex(), 0);
    // One pixel past the first tab's right edge already hits the second tab, so the gap column is
    // not a dead zone.
    m_strip->mouseDown(Qt::LeftButton, float(first.right() + 1), float(first.top));
    QCOMPARE(m_strip->selectedIndex(), 1);
}

void TestTabStrip::settingTheCurrentOrCountIndexDrawsNothing_data()
{
    QTest::addColumn<int>("index");
    // Each row is either the current index, the count (one past the last tab) or a negative value;
    // all of them must leave index 0 selected and the image untouched.
    QTest::newRow("current") << 0;
    QTest::newRow("count") << 3;
    QTest::newRow("negative") << -1;
}

void TestTabStrip::settingTheCurrentOrCountIndexDrawsNothing()
{
    QFETCH(int, index);
    const QImage before = m_box->image().copy();
    m_strip->setSelectedIndex(index);
    QCOMPARE(m_strip->selectedIndex(), 0);
    QCOMPARE(m_box->image(), before);
}

void TestTabStrip::clientRectangleIsInTheContainersTwips()
{
    const int h = QFontMetrics(m_box->font()).height();
    QCOMPARE(m_strip->clientLeft(), ScreenUnits::toTwipsX(8 + 1));
    // The page starts one pixel in from the box's left side and h + 9 pixels below its top; width
    // loses 3 pixels and height loses h + 11, all converted to twips.
    QCOMPARE(m_strip->clientTop(), ScreenUnits::toTwipsY(8 + h + 9));
    QCOMPARE(m_strip->clientWidth(), ScreenUnits::toTwipsX(321 - 3));
    QCOMPARE(m_strip->clientHeight(), ScreenUnits::toTwipsY(281 - (h + 11)));
    // The page's top row is the first one below the selected tab's base.
    QCOMPARE(ScreenUnits::toPixelsY(m_strip->clientTop()) - 8, m_strip->model().tab(0).bottom() + 2);
}

void TestTabStrip::stripWithoutTabsDrawsNothing()
{
    PictureBox box;
    box.resize(100, 60);
    // With no font or geometry set, the image size is given explicitly so that there is a baseline
    // to compare against.
    box.setImageSize(box.size());
    const QImage before = box.image().copy();
    // The strip is declared after the box, so it is destroyed first.
    TabStrip strip;
    strip.setPicture(&box);
    strip.gotFocus();
    strip.keyDown(Qt::Key_Right);
    strip.mouseDown(Qt::LeftButton, 5.0f, 5.0f);
    strip.lostFocus();
    QCOMPARE(strip.count(), 0);
    QCOMPARE(box.image(), before);
}

QTEST_MAIN(TestTabStrip)
#include "test_TabStrip.moc"
