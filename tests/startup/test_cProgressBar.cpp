/*
 * Checks cProgressBar, which keeps a value between a minimum and a maximum and mirrors it in a
 * QProgressBar it creates inside a PictureBox host. Binding a host makes a fresh control that
 * fills it and destroys the previous control. A host that dies takes its control with it, while
 * the bar still keeps its own value. GaugeProgress hands out one shared bar.
 */
#include "startup/cProgressBar.h"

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
    // 0 is above -10, so the upper clamp gives -10, and the lower test at -50 leaves it there.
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
    cProgressBar bar;
    bar.SetPictureBox(&box);
    bar.SetMin(min);
    bar.SetMax(max);
    // SetValue clamps to the maximum first and then to the minimum. With min 50 and max 20, the
    // value 30 becomes 20 and then 50.
    bar.SetValue(value);
    QCOMPARE(bar.Value(), expected);
    // The control is compared only when the bounds are ordered; with crossed bounds only the bar's
    // own value is checked.
    if (min <= max)
        QCOMPARE(bar.hwnd()->value(), expected);
}

void TestProgressBar::bindingMakesAFreshControlFillingTheBox()
{
    PictureBox first;
    first.resize(264, 24);
    PictureBox second;
    second.resize(100, 16);
    cProgressBar bar;
    QVERIFY(!bar.hwnd());
    bar.SetPictureBox(&first);
    QPointer<QProgressBar> old = bar.hwnd();
    QVERIFY(old);
    QCOMPARE(old->parentWidget(), &first);
    QCOMPARE(old->geometry(), QRect(0, 0, 264, 24));
    QCOMPARE(old->minimum(), 0);
    QCOMPARE(old->maximum(), 100);
    bar.SetValue(100);

    bar.SetPictureBox(&second);
    QVERIFY(!old);
    QVERIFY(bar.hwnd());
    QCOMPARE(bar.PictureBox(), &second);
    QCOMPARE(bar.hwnd()->parentWidget(), &second);
    QCOMPARE(bar.hwnd()->geometry(), QRect(0, 0, 100, 16));
    // The fresh control starts at 0, not at the 100 set through the first one.
    QCOMPARE(bar.hwnd()->value(), 0);
    // After binding, the host box takes no focus.
    QCOMPARE(second.focusPolicy(), Qt::NoFocus);
}

void TestProgressBar::rebindingAfterTheHostDiedDestroysNothingElse()
{
    cProgressBar bar;
    auto oldHost = std::make_unique<PictureBox>();
    bar.SetPictureBox(oldHost.get());
    // Destroying the host deletes its child control, so hwnd() then reads null, and the bar still
    // stores values with no control.
    oldHost.reset();
    QVERIFY(!bar.hwnd());
    bar.SetValue(40);
    QCOMPARE(bar.Value(), 40);

    PictureBox newHost;
    newHost.resize(264, 24);
    // A sibling of the control in the new host must survive the rebind; only the bar's own control
    // may be destroyed.
    QPointer<QWidget> neighbour = new QWidget(&newHost);
    bar.SetPictureBox(&newHost);
    QVERIFY(neighbour);
    QCOMPARE(bar.hwnd()->size(), QSize(264, 24));
}

void TestProgressBar::releaseDestroysOnlyALivingControl()
{
    PictureBox host;
    QPointer<QProgressBar> control;
    {
        cProgressBar bar;
        bar.SetPictureBox(&host);
        control = bar.hwnd();
    }
    // Destroying the bar destroys its control and leaves the host with no children.
    QVERIFY(!control);
    QVERIFY(host.children().isEmpty());

    auto goneHost = std::make_unique<PictureBox>();
    auto bar = std::make_unique<cProgressBar>();
    bar->SetPictureBox(goneHost.get());
    // Here the control died with its host first, so releasing the bar must not touch it; the test
    // passes by running to the end.
    goneHost.reset();
    bar.reset();
}

void TestProgressBar::gaugeProgressIsOneSharedObject()
{
    // GaugeProgress returns the same object on every call, so a value set through one reference is
    // seen by later calls and stays set for the rest of the run.
    cProgressBar &first = GaugeProgress();
    first.SetValue(70);
    QCOMPARE(&GaugeProgress(), &first);
    QCOMPARE(GaugeProgress().Value(), 70);
}

QTEST_MAIN(TestProgressBar)
#include "test_cProgressBar.moc"
