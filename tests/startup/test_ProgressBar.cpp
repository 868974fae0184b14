/*
 * Checks ProgressBar, which keeps its own value and bounds and mirrors them into a QProgressBar it
 * creates inside whatever PictureBox it is bound to. The tests cover the clamping order and the
 * making and replacing of that control on each setBox. They also cover deleting the host first,
 * destruction together with the wrapper, and the single shared instance that gaugeProgress
 * returns.
 */
#include "startup/ProgressBar.h"

#include "platform/PictureBox.h"

#include <QProgressBar>
#include <QtTest>
#include <memory>

class TestProgressBar : public QObject {
    Q_OBJECT
private slots:
    void clampsUpperBoundFirst_data();
    void clampsUpperBoundFirst();
    void bindingMakesAFreshControlFillingTheBox();
    void rebindingAfterTheHostDiedDestroysNothingElse();
    void releaseDestroysOnlyALivingControl();
    void gaugeProgressIsOneSharedObject();
};

void TestProgressBar::clampsUpperBoundFirst_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("above the start bounds") << 0 << 100 << 150 << 100;
    QTest::newRow("below the start bounds") << 0 << 100 << -5 << 0;
    QTest::newRow("within the start bounds") << 0 << 100 << 50 << 50;
    QTest::newRow("at the upper bound") << 0 << 100 << 100 << 100;
    QTest::newRow("below other bounds") << 10 << 20 << 5 << 10;
    QTest::newRow("above other bounds") << 10 << 20 << 25 << 20;
    QTest::newRow("within other bounds") << 10 << 20 << 15 << 15;
    // Value 0 is above the maximum -10, so it is brought down to it.
    QTest::newRow("negative bounds") << -50 << -10 << 0 << -10;
    // With crossed bounds the lower test, coming second, has the last word.
    QTest::newRow("crossed bounds") << 50 << 20 << 30 << 50;
}

void TestProgressBar::clampsUpperBoundFirst()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(int, expected);
    PictureBox box;
    box.resize(264, 24);
    ProgressBar bar;
    bar.setBox(&box);
    bar.setMin(min);
    bar.setMax(max);
    bar.setValue(value);
    QCOMPARE(bar.value(), expected);
    // The child control is compared only when the bounds are ordered; with crossed bounds only the
    // wrapper's own value is checked.
    if (min <= max)
        QCOMPARE(bar.hwnd()->value(), expected);
}

void TestProgressBar::bindingMakesAFreshControlFillingTheBox()
{
    PictureBox first;
    first.resize(264, 24);
    PictureBox second;
    second.resize(100, 16);
    ProgressBar bar;
    // No control exists until a box is bound.
    QVERIFY(!bar.hwnd());
    bar.setBox(&first);
    QPointer<QProgressBar> old = bar.hwnd();
    QVERIFY(old);
    QCOMPARE(old->parentWidget(), &first);
    QCOMPARE(old->geometry(), QRect(0, 0, 264, 24));
    QCOMPARE(old->minimum(), 0);
    QCOMPARE(old->maximum(), 100);
    bar.setValue(100);

    bar.setBox(&second);
    // Rebinding destroyed the old control. The new one starts at 0 instead of keeping the 100 set
    // before.
    QVERIFY(!old);
    QVERIFY(bar.hwnd());
    QCOMPARE(bar.pictureBox(), &second);
    QCOMPARE(bar.hwnd()->parentWidget(), &second);
    QCOMPARE(bar.hwnd()->geometry(), QRect(0, 0, 100, 16));
    QCOMPARE(bar.hwnd()->value(), 0);
    // Binding also takes focus away from the host box.
    QCOMPARE(second.focusPolicy(), Qt::NoFocus);
}

void TestProgressBar::rebindingAfterTheHostDiedDestroysNothingElse()
{
    ProgressBar bar;
    auto oldHost = std::make_unique<PictureBox>();
    bar.setBox(oldHost.get());
    oldHost.reset();
    QVERIFY(!bar.hwnd());
    // With no control left, the wrapper still keeps the value.
    bar.setValue(40);
    QCOMPARE(bar.value(), 40);

    PictureBox newHost;
    newHost.resize(264, 24);
    QPointer<QWidget> neighbour = new QWidget(&newHost);
    bar.setBox(&newHost);
    // Rebinding destroys only the wrapper's own control, which is already gone, so another child
    // of the new host survives.
    QVERIFY(neighbour);
    QCOMPARE(bar.hwnd()->size(), QSize(264, 24));
}

void TestProgressBar::releaseDestroysOnlyALivingControl()
{
    PictureBox host;
    QPointer<QProgressBar> control;
    {
        ProgressBar bar;
        bar.setBox(&host);
        control = bar.hwnd();
    }
    QVERIFY(!control);
    QVERIFY(host.children().isEmpty());

    auto goneHost = std::make_unique<PictureBox>();
    auto bar = std::make_unique<ProgressBar>();
    bar->setBox(goneHost.get());
    goneHost.reset();
    // Destroying the wrapper after its host, and so its control, is gone must not touch the
    // deleted control.
    bar.reset();
}

void TestProgressBar::gaugeProgressIsOneSharedObject()
{
    // Every call returns the same object, so a value set through one reference is seen through the
    // next.
    ProgressBar &first = gaugeProgress();
    first.setValue(70);
    QCOMPARE(&gaugeProgress(), &first);
    QCOMPARE(gaugeProgress().value(), 70);
}

QTEST_MAIN(TestProgressBar)
#include "test_ProgressBar.moc"
