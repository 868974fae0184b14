/*
 * Drives a loaded MainWindow with simulated presses, moves, releases, touches, Space presses and
 * keys, and checks what the sheet's SheetAnnouncer makes the accessible count notice say, and
 * when. init builds a temporary config, a TestContext and the window, waits for the sheet to hold
 * the focus, then hooks SheetAnnouncer::announced so that each announcement appends the notice's
 * accessible name to m_said. Tests compare m_said against description(), which derives the
 * expected text from the grid's bubble count. Waits of twice SheetAnnouncer::QuietMs show that no
 * late notice follows. The popup tests close the menu from a zero-delay single-shot timer and
 * record whether, and where, it was shown.
 */
#include "MainWindowFixture.h"
#include "SheetInput.h"
#include "mainwindow/SheetAnnouncer.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
// Sends a left-button release straight to the sheet at a widget position; Qt::NoButton as the
// buttons state means no button is still held afterwards, which is the case the announcer waits
// for after SheetInput::press.
void release(QWidget *sheet, const QPoint &at)
{
    QMouseEvent event(QEvent::MouseButtonRelease, at, sheet->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(sheet, &event);
}

// Counts the times the sheet loses the focus or is disabled or enabled.
class FocusWatch : public QObject {
public:
    // FocusOut events seen on the watched object.
    int lost = 0;
    // EnabledChange events seen on the watched object, whichever way the state went.
    int enabledChanges = 0;

protected:
    // Only counts: returning false lets every event carry on to the sheet, so the watch cannot
    // change the behaviour it measures.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            ++lost;
        else if (event->type() == QEvent::EnabledChange)
            ++enabledChanges;
        return false;
    }
};
}

// QtTest runs init before and cleanup after each slot, so every test starts from a newly built
// window and no count or announcement carries over between tests.
class TestSheetAnnouncements : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickIsOneNoticeOnRelease();
    void dragIsOneNoticePerReleaseOrPause();
    void spaceRunIsOneNoticeOnceQuiet();
    void fingerDragIsOneNoticeWhenItLifts();
    void noticeFollowsTheLanguage_data();
    void noticeFollowsTheLanguage();
    void newSheetIsOneNotice();
    void wringIsOneNoticeAndKeepsTheFocus();
    void nothingPoppedNothingSaid();
    void keyboardOpensThePopupOverTheSheet_data();
    void keyboardOpensThePopupOverTheSheet();
    void otherKeysOpenNoPopup_data();
    void otherKeysOpenNoPopup();

private:
    QString description(int popped) const;
    QWidget *sheet() const { return m_window->sheet(); }

    std::unique_ptr<TempConfig> m_config;
    std::unique_ptr<TestContext> m_context;
    std::unique_ptr<MainWindow> m_window;
    // One entry per announced signal, in order; init clears it only after the window has loaded
    // and focused, so anything announced during loading is not counted.
    QStringList m_said;
};

void TestSheetAnnouncements::init()
{
    // Built in this order because the window takes the context by reference; cleanup tears them
    // down in the reverse order.
    m_config = std::make_unique<TempConfig>();
    m_context = std::make_unique<TestContext>();
    m_window = std::make_unique<MainWindow>(*m_context);
    m_window->load();
    // Waiting for the active window and then the sheet's focus before hooking the signal keeps
    // start-up activity out of m_said.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(sheet()->hasFocus());
    // What a screen reader reads from the notice at each announcement.
    m_said.clear();
    // The notice is the sheet's child named countNotice; if it is missing, QVERIFY fails init and
    // the test slot does not run.
    QWidget *notice = sheet()->findChild<QWidget *>(QStringLiteral("countNotice"));
    QVERIFY(notice);
    // The name is read at the moment the signal fires, so m_said records what a screen reader
    // would get then, not the notice's final text.
    connect(&static_cast<SheetWidget *>(sheet())->announcer(), &SheetAnnouncer::announced, this,
            [this, notice] { m_said << QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name); });
}

void TestSheetAnnouncements::cleanup()
{
    // Reverse of the creation order: the window goes before the context it refers to, and the
    // temporary config goes last.
    m_window.reset();
    m_context.reset();
    m_config.reset();
}

QString TestSheetAnnouncements::description(int popped) const
{
    // With N bubbles and one popped, the text carries N-1 intact and 1 popped; every test except
    // noticeFollowsTheLanguage expects this Japanese form.
    const int bubbles = m_context->bubbleGrid().bubbleCount();
    return QStringLiteral("残りの泡 %1 個、潰した泡 %2 個").arg(bubbles - popped).arg(popped);
}

// The press pops; the notice waits for the button to come up, then says the new count once.
void TestSheetAnnouncements::clickIsOneNoticeOnRelease()
{
    const QPoint bubble(10, 38 + 5);
    // The press alone pops, so tokaloCount is already 1 while nothing has been said.
    SheetInput::press(sheet(), Qt::LeftButton, bubble);
    QCOMPARE(m_context->appState().tokaloCount, qint64(1));
    QCOMPARE(m_said, QStringList());
    release(sheet(), bubble);
    QCOMPARE(m_said, QStringList{description(1)});
    // The sheet's own accessible description carries the same text as the notice.
    QCOMPARE(QAccessible::queryAccessibleInterface(sheet())->text(QAccessible::Description), description(1));

    // Nothing is left to say once the quiet time has passed.
    QTest::qWait(SheetAnnouncer::QuietMs * 2);
    QCOMPARE(m_said.size(), 1);

    // 32 px to the right presses a different bubble; its release adds a second notice counting two
    // popped.
    SheetInput::press(sheet(), Qt::LeftButton, bubble + QPoint(32, 0));
    release(sheet(), bubble + QPoint(32, 0));
    QCOMPARE(m_said, (QStringList{description(1), description(2)}));
}

// A drag pops bubble after bubble; it is told once when it pauses and once when the button
// comes up, never per bubble.
void TestSheetAnnouncements::dragIsOneNoticePerReleaseOrPause()
{
    const int y = 38 + 20 * 2 + 5;
    SheetInput::press(sheet(), Qt::LeftButton, QPoint(10, y));
    // Sweeps the row in 16 px steps with the button held; the test needs only at least nine pops
    // from it, not an exact count.
    for (int x = 26; x < 32 * 10; x += 16)
        SheetInput::move(sheet(), Qt::LeftButton, QPoint(x, y));
    const int firstRun = int(m_context->appState().tokaloCount);
    QVERIFY(firstRun >= 9);
    QCOMPARE(m_said, QStringList());

    // Held still, the drag is told once.
    QTRY_COMPARE(m_said, QStringList{description(firstRun)});
    QTest::qWait(SheetAnnouncer::QuietMs * 2);
    QCOMPARE(m_said.size(), 1);

    // The second sweep starts where the first ended, so only new cells pop and total exceeds
    // firstRun.
    for (int x = 32 * 10; x < 32 * 16; x += 16)
        SheetInput::move(sheet(), Qt::LeftButton, QPoint(x, y));
    const int total = int(m_context->appState().tokaloCount);
    QVERIFY(total > firstRun);
    release(sheet(), QPoint(32 * 16 - 6, y));
    // The release tells the total once, after the pause notice, never once per bubble.
    QCOMPARE(m_said, (QStringList{description(firstRun), description(total)}));
}

// Space has no release to wait for: a run of it is told once it stops.
void TestSheetAnnouncements::spaceRunIsOneNoticeOnceQuiet()
{
    // Five pops in a row; none is told while the run is still going.
    for (int i = 0; i < 5; ++i)
        SheetInput::space(sheet());
    QCOMPARE(m_said, QStringList());
    auto &announcer = static_cast<SheetWidget *>(sheet())->announcer();
    // The run has left the quiet timer running; once it has fired and the notice is out, it is
    // stopped, so it cannot fire again.
    QVERIFY(announcer.quietTimer().isActive());
    QTRY_COMPARE(m_said, QStringList{description(5)});
    QVERIFY(!announcer.quietTimer().isActive());
    QTest::qWait(SheetAnnouncer::QuietMs * 2);
    QCOMPARE(m_said.size(), 1);
}

// A finger is the left button: its drag is told once, when it lifts.
void TestSheetAnnouncements::fingerDragIsOneNoticeWhenItLifts()
{
    // The touch device exists only for this test and is freed when it ends.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
    const int y = 38 + 20 * 3 + 5;
    QTest::touchEvent(sheet(), screen.get()).press(0, QPoint(10, y));
    for (int x = 26; x < 32 * 6; x += 16)
        QTest::touchEvent(sheet(), screen.get()).move(0, QPoint(x, y));
    const int popped = int(m_context->appState().tokaloCount);
    QVERIFY(popped >= 5);
    QCOMPARE(m_said, QStringList());
    // Lifting the finger plays the part of the button release and brings the single notice.
    QTest::touchEvent(sheet(), screen.get()).release(0, QPoint(32 * 6 - 6, y));
    QCOMPARE(m_said, QStringList{description(popped)});
    QTest::qWait(SheetAnnouncer::QuietMs * 2);
    QCOMPARE(m_said.size(), 1);
}

void TestSheetAnnouncements::noticeFollowsTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("said");
    // %1 is left open and filled at run time with the bubble count minus 2; the popped count is
    // fixed at 2 by the two Space presses below.
    QTest::newRow("Japanese") << false << QStringLiteral("残りの泡 %1 個、潰した泡 2 個");
    QTest::newRow("English") << true << QStringLiteral("%1 bubbles intact, 2 popped");
}

void TestSheetAnnouncements::noticeFollowsTheLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, said);
    // The language is set before the pops, so the notice is built in it.
    m_context->appState().language = english ? Language::English : Language::Japanese;
    SheetInput::space(sheet());
    SheetInput::space(sheet());
    // Waits for the one quiet-time notice that follows the run of two.
    QTRY_COMPARE(m_said.size(), 1);
    QCOMPARE(m_said.constFirst(), said.arg(m_context->bubbleGrid().bubbleCount() - 2));
    QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(
        sheet()->findChild<QWidget *>(QStringLiteral("countNotice")));
    // The notice presents itself as a notification, and its name equals the sheet's description.
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name),
             QAccessible::queryAccessibleInterface(sheet())->text(QAccessible::Description));
}

// A fresh sheet is told once, with nothing popped.
void TestSheetAnnouncements::newSheetIsOneNotice()
{
    // Three pops leave the quiet timer running when newSheet is called.
    for (int i = 0; i < 3; ++i)
        SheetInput::space(sheet());
    m_window->newSheet();
    QCOMPARE(m_context->bubbleGrid().poppedCount(), 0);
    // The fresh sheet is told at once with nothing popped, with no waiting for the quiet time.
    QCOMPARE(m_said, QStringList{description(0)});
    // The pops before it have nothing left to say.
    QTest::qWait(SheetAnnouncer::QuietMs * 2);
    QCOMPARE(m_said, QStringList{description(0)});
}

// However many bubbles it pops, a wring is one notice; the sheet keeps the keyboard focus and
// is never disabled, so assistive technology hears of no focus or state change.
void TestSheetAnnouncements::wringIsOneNoticeAndKeepsTheFocus()
{
    // The watch lives on the stack for the whole test and sees the sheet's events while wring
    // runs.
    FocusWatch watch;
    sheet()->installEventFilter(&watch);
    // wring pops more than a hundred bubbles in one call, and the single notice is already there
    // when it returns.
    m_window->wring();
    const int popped = m_context->bubbleGrid().poppedCount();
    QVERIFY(popped > 100);
    QCOMPARE(m_said, QStringList{description(popped)});
    QCOMPARE(watch.lost, 0);
    QCOMPARE(watch.enabledChanges, 0);
    QVERIFY(sheet()->hasFocus());
    QVERIFY(m_window->isEnabled());
    // No override cursor is left set after the wring.
    QVERIFY(!QGuiApplication::overrideCursor());
    QTest::qWait(SheetAnnouncer::QuietMs * 2);
    QCOMPARE(m_said.size(), 1);
}

// A click on a popped bubble pops nothing and says nothing.
void TestSheetAnnouncements::nothingPoppedNothingSaid()
{
    const QPoint bubble(10, 38 + 5);
    SheetInput::press(sheet(), Qt::LeftButton, bubble);
    release(sheet(), bubble);
    // Clears the first click's notice so only the second click is judged.
    m_said.clear();
    SheetInput::press(sheet(), Qt::LeftButton, bubble);
    release(sheet(), bubble);
    // Waiting past the quiet time lets any late notice arrive before the check.
    QTest::qWait(SheetAnnouncer::QuietMs * 2);
    // Pressing the already popped bubble leaves the count at 1.
    QCOMPARE(m_context->appState().tokaloCount, qint64(1));
    QCOMPARE(m_said, QStringList());
}

void TestSheetAnnouncements::keyboardOpensThePopupOverTheSheet_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("poppedFirst");
    // Each row picks one way to ask for the menu from the keyboard; the last pops three bubbles
    // first so the first intact one lies further along.
    QTest::newRow("Menu key") << QStringLiteral("menu") << 0;
    QTest::newRow("Shift+F10") << QStringLiteral("shift+f10") << 0;
    QTest::newRow("keyboard context menu event") << QStringLiteral("event") << 0;
    QTest::newRow("Menu key, first bubbles popped") << QStringLiteral("menu") << 3;
}

// The menu opens at the first intact bubble, where Space pops, and its default item is the
// one that pops it.
void TestSheetAnnouncements::keyboardOpensThePopupOverTheSheet()
{
    QFETCH(QString, input);
    QFETCH(int, poppedFirst);
    for (int i = 0; i < poppedFirst; ++i)
        SheetInput::space(sheet());
    const BubbleGrid &grid = m_context->bubbleGrid();
    // The first intact cell's rectangle in sheet coordinates, where the menu is expected to
    // appear.
    const QRect bubble(grid.cellPosition(*grid.firstIntact()), QSize(grid.cellWidth(), grid.cellHeight()));
    auto *popup = m_window->findChild<QMenu *>(QStringLiteral("popupMenu"));
    bool shown = false;
    QPoint at;
    QTimer closer;
    closer.setSingleShot(true);
    // The lambda captures locals by reference, which outlive it because the timer is a local of
    // this same function.
    connect(&closer, &QTimer::timeout, popup, [&] {
        shown = popup->isVisible();
        at = sheet()->mapFromGlobal(popup->pos());
        popup->close();
    });
    // shown can only be true at the check below if this zero-delay timer fires before the key or
    // event handling returns, that is, while the popup is open.
    closer.start(0);
    if (input == QLatin1String("menu")) {
        SheetInput::key(sheet(), Qt::Key_Menu, QString());
    } else if (input == QLatin1String("shift+f10")) {
        SheetInput::key(sheet(), Qt::Key_F10, QString(), Qt::ShiftModifier);
    } else {
        // Whatever position the event carries, the check below requires the menu to be at the
        // first intact bubble.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), sheet()->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(sheet(), &event);
    }
    QVERIFY(shown);
    // On failure, the message prints the position where the menu actually appeared.
    QVERIFY2(bubble.contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    // Opening the menu pops nothing: the count is still what the Space presses left.
    QCOMPARE(grid.poppedCount(), poppedFirst);
}

void TestSheetAnnouncements::otherKeysOpenNoPopup_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Menu") << int(Qt::Key_Menu) << int(Qt::ControlModifier);
    // A key of -1 marks the row that sends a mouse context menu event instead of a key.
    QTest::newRow("mouse context menu event") << -1 << 0;
}

// The right press opens the menu itself; the context menu event that follows it opens nothing.
void TestSheetAnnouncements::otherKeysOpenNoPopup()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto *popup = m_window->findChild<QMenu *>(QStringLiteral("popupMenu"));
    bool shown = false;
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, popup, [&] {
        shown = popup->isVisible();
        popup->close();
    });
    closer.start(0);
    if (key < 0) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 43), sheet()->mapToGlobal(QPoint(10, 43)));
        QApplication::sendEvent(sheet(), &event);
        // The sheet leaves the mouse-reason event unaccepted, so nothing there handles it.
        QVERIFY(!event.isAccepted());
    } else {
        SheetInput::key(sheet(), key, QString(), Qt::KeyboardModifiers(modifiers));
    }
    QVERIFY(!popup->isVisible());
    // Waits until the timer has fired, so shown reflects whether the popup was visible at that
    // moment.
    QTRY_VERIFY(!closer.isActive());
    QVERIFY(!shown);
}

// Expands to a main that builds the application object and runs every slot of the class.
QTEST_MAIN(TestSheetAnnouncements)
#include "test_SheetAnnouncements.moc"
