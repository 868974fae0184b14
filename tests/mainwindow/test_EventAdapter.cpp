/*
 * Table-driven checks of EventAdapter. A mouse press event and a position, button and held-buttons
 * triple given without an event must both read as the same button, held buttons and whole-pixel
 * position. characterCode must give the code of the first character of a key event's text, or no
 * value when the key types nothing.
 */
#include "mainwindow/EventAdapter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

class TestEventAdapter : public QObject {
    Q_OBJECT
private slots:
    void mouseArguments_data();
    void mouseArguments();
    void characterCode_data();
    void characterCode();
};

void TestEventAdapter::mouseArguments_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<QPoint>("pixels");
    QTest::newRow("left press inside a pixel") << QPointF(10.75, 3.25) << Qt::LeftButton
                                                << Qt::MouseButtons(Qt::LeftButton) << QPoint(10, 3);
    QTest::newRow("right press, left held") << QPointF(0, 0) << Qt::RightButton
                                            << (Qt::LeftButton | Qt::RightButton) << QPoint(0, 0);
    // NoButton with the middle button held stands for a move, though every row is built as a press
    // event.
    QTest::newRow("move with middle held") << QPointF(182, 34) << Qt::NoButton
                                           << Qt::MouseButtons(Qt::MiddleButton) << QPoint(182, 34);
    // Pixels round down rather than toward zero: -0.5 gives -1 and -1.5 gives -2, while 10.75
    // gives 10.
    QTest::newRow("left of and above the box") << QPointF(-0.5, -1.5) << Qt::LeftButton
                                               << Qt::MouseButtons(Qt::LeftButton) << QPoint(-1, -2);
    // The side buttons must pass through unchanged in both the button and the held mask.
    QTest::newRow("side buttons")
        << QPointF(5, 5) << Qt::BackButton << (Qt::BackButton | Qt::ForwardButton | Qt::LeftButton)
        << QPoint(5, 5);
}

void TestEventAdapter::mouseArguments()
{
    QFETCH(QPointF, position);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::MouseButtons, buttons);
    // Local and window positions are the same, so the pixel result does not depend on which one
    // the adapter reads.
    const QMouseEvent event(QEvent::MouseButtonPress, position, position, button, buttons, Qt::NoModifier);
    // A finger at the same point, acting as the same buttons, reads the same as the mouse.
    for (const EventAdapter &adapter : {EventAdapter(event), EventAdapter(position, button, buttons)}) {
        QCOMPARE(adapter.button(), button);
        QCOMPARE(adapter.buttons(), buttons);
        QTEST(adapter.pixels(), "pixels");
    }
}

void TestEventAdapter::characterCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("space") << int(Qt::Key_Space) << QStringLiteral(" ") << 32;
    QTest::newRow("a letter") << int(Qt::Key_A) << QStringLiteral("a") << 97;
    // Only the first character counts: the composed text gives 0x3042, the code of its first
    // character, and the second is ignored.
    QTest::newRow("first of a composed text") << int(Qt::Key_unknown) << QStringLiteral("あい") << 0x3042;
    // Empty text gives no value, which value_or turns into -1 for the table.
    QTest::newRow("a key that types nothing") << int(Qt::Key_Shift) << QString() << -1;
}

void TestEventAdapter::characterCode()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QTEST(EventAdapter::characterCode(event).value_or(-1), "code");
}

QTEST_MAIN(TestEventAdapter)
#include "test_EventAdapter.moc"
