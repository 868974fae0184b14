#include "platform/TouchInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <memory>

namespace {
// A widget that takes touch as the program's widgets do, writing down each step ("press 1,2",
// "move 3,4", "release 5,6", "cancel") and every mouse event that reaches it besides.
class Recorder : public QWidget {
public:
    explicit Recorder(TouchInput::Fingers fingers) : input(fingers)
    {
        setAttribute(Qt::WA_AcceptTouchEvents);
        resize(200, 100);
    }

    TouchInput input;
    QStringList heard;
    int mouseEvents = 0;

protected:
    bool event(QEvent *event) override
    {
        if (dynamic_cast<QMouseEvent *>(event))
            ++mouseEvents;
        return input.take(*this, *event, [this](const TouchInput::Step &step) { heard << describe(step); })
            || QWidget::event(event);
    }

private:
    static QString describe(const TouchInput::Step &step)
    {
        static const char *const names[] = {"press", "move", "release", "cancel"};
        const QLatin1String name(names[int(step.kind)]);
        if (step.kind == TouchInput::Step::Kind::Cancel)
            return name;
        return QStringLiteral("%1 %2,%3").arg(name).arg(step.position.x()).arg(step.position.y());
    }
};
}

class TestTouchInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fingersBecomeButtonSteps_data();
    void fingersBecomeButtonSteps();
    void cancelForgetsTheFollowedFinger();
    void disabledWidgetTakesNoTouch();
    void touchpadIsNoScreen();

private:
    // Shows a recorder with the way it follows fingers.
    void make(TouchInput::Fingers fingers);
    // Plays steps such as "p0:10,20 m1:30,40 r2:5,5 s3" (press, move, release, rest of a finger).
    void play(const QStringList &steps);

    // Qt registers the device but leaves its deletion to the test.
    std::unique_ptr<QPointingDevice> m_screen;
    Recorder *m_widget = nullptr;
};

void TestTouchInput::initTestCase()
{
    m_screen.reset(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
}

void TestTouchInput::make(TouchInput::Fingers fingers)
{
    m_widget = new Recorder(fingers);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget));
}

void TestTouchInput::cleanup()
{
    delete m_widget;
    m_widget = nullptr;
}

void TestTouchInput::play(const QStringList &steps)
{
    auto sequence = QTest::touchEvent(m_widget, m_screen.get(), false);
    for (const QString &step : steps) {
        for (const QString &point : step.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int id = point.mid(1, 1).toInt();
            const QStringList xy = point.mid(3).split(QLatin1Char(','));
            const QPoint at = xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
            switch (point.at(0).toLatin1()) {
            case 'p':
                sequence.press(id, at);
                break;
            case 'm':
                sequence.move(id, at);
                break;
            case 'r':
                sequence.release(id, at);
                break;
            default:
                sequence.stationary(id);
                break;
            }
        }
        sequence.commit();
    }
}

void TestTouchInput::fingersBecomeButtonSteps_data()
{
    QTest::addColumn<bool>("firstOnly");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("one finger taps") << false << QStringList{"p0:10,20", "r0:10,20"}
                                     << QStringList{"press 10,20", "release 10,20"};
    QTest::newRow("one finger drags") << false << QStringList{"p0:10,20", "m0:15,20", "m0:40,22", "r0:40,22"}
                                      << QStringList{"press 10,20", "move 15,20", "move 40,22", "release 40,22"};
    QTest::newRow("two fingers land together and drag")
        << false << QStringList{"p0:10,20 p1:10,60", "m0:30,20 m1:30,60", "r0:30,20 r1:30,60"}
        << QStringList{"press 10,20", "press 10,60", "move 30,20", "move 30,60", "release 30,20", "release 30,60"};
    QTest::newRow("second finger lands while the first moves")
        << false << QStringList{"p0:10,20", "m0:20,20 p1:50,50", "s0 m1:60,50", "r0:20,20 r1:60,50"}
        << QStringList{"press 10,20", "move 20,20", "press 50,50", "move 60,50", "release 20,20", "release 60,50"};
    QTest::newRow("bar: the first finger only")
        << true << QStringList{"p0:10,20", "s0 p1:50,50", "m0:12,20 m1:60,50", "s0 r1:60,50", "r0:12,20"}
        << QStringList{"press 10,20", "move 12,20", "release 12,20"};
    QTest::newRow("bar: the next finger once the first has lifted")
        << true << QStringList{"p0:10,20", "s0 p1:50,50", "r0:10,20 m1:55,50", "r1:55,50", "p2:70,10", "r2:70,10"}
        << QStringList{"press 10,20", "release 10,20", "press 70,10", "release 70,10"};
}

// Each finger is its own button, whatever else happens in the same event; and none of it comes
// to the widget a second time as mouse events.
void TestTouchInput::fingersBecomeButtonSteps()
{
    QFETCH(bool, firstOnly);
    QFETCH(QStringList, steps);
    make(firstOnly ? TouchInput::Fingers::FirstOnly : TouchInput::Fingers::Every);
    play(steps);
    QTEST(m_widget->heard, "heard");
    QCOMPARE(m_widget->mouseEvents, 0);
}

// After the system takes the fingers away, the bar follows the next finger that lands.
void TestTouchInput::cancelForgetsTheFollowedFinger()
{
    make(TouchInput::Fingers::FirstOnly);
    play({"p0:10,20"});
    QTouchEvent cancel(QEvent::TouchCancel, m_screen.get());
    cancel.ignore();
    QApplication::sendEvent(m_widget, &cancel);
    QVERIFY(cancel.isAccepted());
    play({"p1:30,40", "r1:30,40"});
    QCOMPARE(m_widget->heard, (QStringList{"press 10,20", "cancel", "press 30,40", "release 30,40"}));
}

void TestTouchInput::disabledWidgetTakesNoTouch()
{
    make(TouchInput::Fingers::Every);
    m_widget->setEnabled(false);
    play({"p0:10,20", "m0:30,20", "r0:30,20"});
    QVERIFY(m_widget->heard.isEmpty());
    m_widget->setEnabled(true);
    play({"p1:50,20", "r1:50,20"});
    QCOMPARE(m_widget->heard, (QStringList{"press 50,20", "release 50,20"}));
}

// Fingers on a touchpad steer the pointer; where they lie on the pad is no place on the sheet.
void TestTouchInput::touchpadIsNoScreen()
{
    const std::unique_ptr<QPointingDevice> pad(QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad));
    make(TouchInput::Fingers::Every);
    auto sequence = QTest::touchEvent(m_widget, pad.get(), false);
    sequence.press(0, QPoint(10, 20)).commit();
    sequence.move(0, QPoint(30, 20)).commit();
    sequence.release(0, QPoint(30, 20)).commit();
    QVERIFY(m_widget->heard.isEmpty());
}

QTEST_MAIN(TestTouchInput)
#include "test_TouchInput.moc"
