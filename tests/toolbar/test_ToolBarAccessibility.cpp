/*
 * Tests the accessibility interface of the owner-drawn ToolBar, with Qt's accessibility switched
 * on and every update event recorded. Each test builds a Fixture, a window holding a bar loaded
 * with the main bar items. It finds an item's accessible button by the screen position of the
 * item's rectangle and checks its role, texts, actions and key bindings. The last test moves the
 * pointer and ticks the bar until the tooltip window shows. It then checks that window's interface
 * and the name change events it sends.
 */
#include "toolbar/MainBarItems.h"
#include "toolbar/ToolBar.h"
#include "toolbar/ToolTipWindow.h"

#include <QAccessible>
#include <QAction>
#include <QCursor>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// Object and type of every accessibility update since the last init(), appended by recordEvent.
QList<QPair<QObject *, QAccessible::Event>> g_events;

void recordEvent(QAccessibleEvent *event)
{
    g_events.append({event->object(), event->type()});
}
}

// The owner-drawn toolbar as a screen reader meets it: push buttons named and described by
// their tips that press their actions, and a tooltip window named with the caption it shows.
class TestToolBarAccessibility : public QObject {
    Q_OBJECT

private:
    // window is declared before bar, so it exists when bar is built as its child; as the parent,
    // the window also deletes the bar.
    struct Fixture {
        QWidget window;
        ToolBar &bar;

        Fixture() : bar(*new ToolBar(QImage(), 30, &window))
        {
            window.setGeometry(100, 100, 400, 300);
            bar.setGeometry(0, 0, 400, 20);
            bar.setShowTips(true);
            addMainBarItems(bar);
        }
        // The accessible button of a bar item, found through the bar's interface by its position.
        QAccessibleInterface *button(int item) const
        {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&bar);
            // pixelRect is in bar coordinates, so adding the bar's global origin gives the screen
            // point that childAt expects.
            const QPoint centre = bar.model().pixelRect(item).center() + bar.mapToGlobal(QPoint(0, 0));
            return face ? face->childAt(centre.x(), centre.y()) : nullptr;
        }
    };

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(&recordEvent);
        QAccessible::setActive(true);
    }

    void init() { g_events.clear(); }

    void buttonsArePushButtonsNamedAndDescribedByTheirTips_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("tip");
        // Only items with a caption get a row, so separators are never looked up as buttons: nine
        // items give five rows.
        for (int item = 0; item < int(MainBarItems.size()); ++item) {
            if (MainBarItems[std::size_t(item)].caption)
                QTest::addRow("%s", MainBarItems[std::size_t(item)].caption)
                    << item << QString::fromLatin1(MainBarItems[std::size_t(item)].caption);
        }
    }

    void buttonsArePushButtonsNamedAndDescribedByTheirTips()
    {
        QFETCH(int, item);
        QFETCH(QString, tip);
        Fixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(&f.bar);
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::ToolBar);
        // Separators have no accessible child, so the nine items give five children.
        QCOMPARE(bar->childCount(), 5);
        QAccessibleInterface *button = f.button(item);
        QVERIFY(button);
        QCOMPARE(button->parent(), bar);
        QCOMPARE(button->role(), QAccessible::PushButton);
        QCOMPARE(button->text(QAccessible::Name), tip);
        QCOMPARE(button->text(QAccessible::Description), f.bar.buttonAction(item)->toolTip());
        QVERIFY(!button->state().invisible);
        QVERIFY(!button->state().disabled);
        QVERIFY(button->actionInterface());
        QCOMPARE(button->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

        // A new tip (a new language) reaches both at once.
        f.bar.buttonAction(item)->setToolTip(tip + QStringLiteral(" (new)"));
        QCOMPARE(button->text(QAccessible::Name), tip + QStringLiteral(" (new)"));
        QCOMPARE(button->text(QAccessible::Description), tip + QStringLiteral(" (new)"));
    }

    void pressTriggersThatButtonsActionAlone_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("Exit") << 1;
        QTest::newRow("Wring") << 4;
        QTest::newRow("About") << 8;
    }

    void pressTriggersThatButtonsActionAlone()
    {
        QFETCH(int, item);
        Fixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // Separators have no action, so their spy slot stays null and is skipped in the check
        // below.
        for (int i = 0; i < f.bar.model().itemCount(); ++i)
            spies.push_back(f.bar.buttonAction(i)
                                ? std::make_unique<QSignalSpy>(f.bar.buttonAction(i), &QAction::triggered)
                                : nullptr);
        QAccessibleInterface *button = f.button(item);
        QVERIFY(button);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_COMPARE waits, so the press may reach the action through the event loop.
        QTRY_COMPARE(spies[std::size_t(item)]->count(), 1);
        for (int i = 0; i < f.bar.model().itemCount(); ++i) {
            if (spies[std::size_t(i)])
                QCOMPARE(spies[std::size_t(i)]->count(), i == item ? 1 : 0);
        }
        // An action name the button does not offer runs nothing.
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // Events are processed so that any deferred trigger would have run before the count is
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(spies[std::size_t(item)]->count(), 1);
    }

    void disabledButtonOffersNoPress()
    {
        Fixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QAction *wring = f.bar.buttonAction(4);
        QSignalSpy triggered(wring, &QAction::triggered);
        wring->setEnabled(false);
        QAccessibleInterface *button = f.button(4);
        QVERIFY(button->state().disabled);
        // A disabled button lists no actions, and a press sent to it anyway triggers nothing.
        QVERIFY(button->actionInterface()->actionNames().isEmpty());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(triggered.count(), 0);
    }

    void shortcutIsThePressKeyBinding()
    {
        Fixture f;
        QAction *wring = f.bar.buttonAction(4);
        wring->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
        QAccessibleActionInterface *press = f.button(4)->actionInterface();
        // The press binding is the action's shortcut in the platform's native text; New has no
        // shortcut and so has no binding.
        QCOMPARE(press->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QKeySequence(Qt::CTRL | Qt::Key_W).toString(QKeySequence::NativeText)});
        QVERIFY(
            f.button(3)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
    }

    void tipWindowIsATooltipNamedWithItsCaption()
    {
        Fixture f;
        f.window.show();
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        const QPoint overNew = f.bar.model().pixelRect(3).center();
        // Both the system cursor and the bar's pointer handler are placed over New, whose
        // rectangle is in bar coordinates.
        QCursor::setPos(f.bar.mapToGlobal(overNew));
        f.bar.pointerMoved(Qt::NoButton, overNew);
        // Eleven ticks, the count at which the model tests show the tip.
        for (int i = 0; i < 11; ++i)
            f.bar.tick();
        ToolTipWindow *tip = f.bar.toolTipWindow();
        QVERIFY(tip && tip->isVisible());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(tip);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::ToolTip);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("New"));
        QCOMPARE(face->childCount(), 0);
        QVERIFY(!face->state().focusable);

        // Another button relabels the window; where the platform has accessibility (Qt 6.4's
        // offscreen one has none), that is told as one name change.
        g_events.clear();
        const QPoint overWring = f.bar.model().pixelRect(4).center();
        QCursor::setPos(f.bar.mapToGlobal(overWring));
        f.bar.pointerMoved(Qt::NoButton, overWring);
        // The tip is already showing, so one tick after moving to Wring is enough to relabel it.
        f.bar.tick();
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Wring"));
        // Events are matched by both object and type, so only name changes of this tip window are
        // counted.
        const int nameChanges = int(std::count(g_events.cbegin(), g_events.cend(),
                                               qMakePair(static_cast<QObject *>(tip), QAccessible::NameChanged)));
        if (QAccessible::isActive())
            QCOMPARE(nameChanges, 1);
    }
};

QTEST_MAIN(TestToolBarAccessibility)
#include "test_ToolBarAccessibility.moc"
