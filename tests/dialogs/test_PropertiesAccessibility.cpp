/*
 * Checks what the properties dialog tells assistive tools and how its controls answer the
 * keyboard. The tab strip's accessible interface is read the way QAccessible exposes it: role,
 * child tabs and their names, states, hit testing and the press action.
 * TabStripAccessible::selectionEvents returns the events the strip makes for a page change; these
 * are reduced to Heard records and compared as whole lists. init gives each test a fresh
 * TempConfig and AppContext. shownDialog returns null when the dialog never becomes active, so
 * every test checks the pointer before using it.
 */
#include "TestSupport.h"
#include "core/AppContext.h"
#include "core/SettingsTable.h"
#include "dialogs/PropertiesDialog.h"
#include "dialogs/TabStrip.h"
#include "dialogs/TabStripAccessible.h"
#include "platform/PictureBox.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {
// One event, reduced to what is compared: the event type, plus the role, name, selected state and
// focused state of the object it concerns. The defaulted == compares all five fields.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    bool selected;
    bool focused;

    bool operator==(const Heard &) const = default;
};

// The events the strip sends for a page change, as a screen reader would read them. Qt hands
// events on only while an assistive tool listens, which the offscreen platform never has: the
// events are read where they are made.
QList<Heard> selectionEvents(QWidget *box, int index)
{
    QList<Heard> heard;
    // Each event's interface is asked for its state right away, so the state recorded is the one
    // after the page change.
    for (const auto &event : TabStripAccessible::selectionEvents(box, index)) {
        QAccessibleInterface *face = event->accessibleInterface();
        heard.append({event->type(), face->role(), face->text(QAccessible::Name), bool(face->state().selected),
                      bool(face->state().focused)});
    }
    return heard;
}

const SettingsTable::Setting &settingOf(const QString &key)
{
    // The setting is looked up by its key name. A key with no setting stops the whole run with
    // qFatal, since there is nothing to return.
    const auto settings = SettingsTable::all();
    const auto setting = std::find_if(settings.begin(), settings.end(),
                                      [&key](const SettingsTable::Setting &row) { return row.keyName() == key; });
    if (setting == settings.end())
        qFatal("no option %s", qPrintable(key));
    return *setting;
}

// Tab names are read in child order, so they can be compared with the captions' order.
QStringList tabNames(QAccessibleInterface *strip)
{
    QStringList names;
    for (int i = 0; i < strip->childCount(); ++i)
        names << strip->child(i)->text(QAccessible::Name);
    return names;
}

// Indices of the children whose state says selected; the tests expect exactly one.
QList<int> selectedTabs(QAccessibleInterface *strip)
{
    QList<int> selected;
    for (int i = 0; i < strip->childCount(); ++i)
        if (strip->child(i)->state().selected)
            selected << i;
    return selected;
}

// Indices of the children whose state says focused; this is empty while the strip lacks the focus.
QList<int> focusedTabs(QAccessibleInterface *strip)
{
    QList<int> focused;
    for (int i = 0; i < strip->childCount(); ++i)
        if (strip->child(i)->state().focused)
            focused << i;
    return focused;
}

// Returns the index of the checked option in a group, read from the last character of its object
// name (colorOption2 gives 2), or -1 when none is checked. Only one trailing digit is read.
int checkedOption(const QGroupBox *group)
{
    const QList<QRadioButton *> options = group->findChildren<QRadioButton *>();
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options.at(i)->isChecked())
            return options.at(i)->objectName().back().digitValue();
    return -1;
}
}

class TestPropertiesAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stripIsAPageTabListNamedByCaptions_data();
    void stripIsAPageTabListNamedByCaptions();
    void pageKeysAnnounceTheNewTab_data();
    void pageKeysAnnounceTheNewTab();
    void keyThatChangesNoPageAnnouncesNothing();
    void unfocusedStripTellsOnlyTheSelection();
    void pressActionSelectsThePage_data();
    void pressActionSelectsThePage();
    void optionGroupsTakeTabAndArrowsAlike_data();
    void optionGroupsTakeTabAndArrowsAlike();

private:
    std::unique_ptr<PropertiesDialog> shownDialog();

    std::unique_ptr<TempConfig> m_config;
    std::unique_ptr<AppContext> m_context;
};

void TestPropertiesAccessibility::init()
{
    m_config = std::make_unique<TempConfig>();
    m_context = std::make_unique<AppContext>();
}

void TestPropertiesAccessibility::cleanup()
{
    m_context.reset();
    m_config.reset();
}

std::unique_ptr<PropertiesDialog> TestPropertiesAccessibility::shownDialog()
{
    // The dialog is built with the test's context and no parent.
    auto dialog = std::make_unique<PropertiesDialog>(*m_context, nullptr);
    dialog->show();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    return dialog;
}

// The expected names are the tab captions in the dialog's language, in page order.
void TestPropertiesAccessibility::stripIsAPageTabListNamedByCaptions_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Japanese") << Language::Japanese
                              << QStringList{QStringLiteral("形状"), QStringLiteral("表示"), QStringLiteral("音")};
    QTest::newRow("English") << Language::English << QStringList{"Object", "View", "Sound"};
}

void TestPropertiesAccessibility::stripIsAPageTabListNamedByCaptions()
{
    QFETCH(Language, language);
    QFETCH(QStringList, names);
    m_context->appState().language = language;
    const std::unique_ptr<PropertiesDialog> dialog = shownDialog();
    QVERIFY(dialog);
    // The strip widget, not the dialog, carries the page-tab-list interface.
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(dialog->pageTabsBox());
    QVERIFY(strip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->childCount(), 3);
    QCOMPARE(tabNames(strip), names);
    // Each tab must be a focusable, selectable page tab whose parent is the strip, found at its
    // own index, with press as its only action.
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *tab = strip->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->parent(), strip);
        QCOMPARE(strip->indexOfChild(tab), i);
        QVERIFY(tab->state().focusable);
        QVERIFY(tab->state().selectable);
        QCOMPARE(tab->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // The tab lies where it is drawn, and is found there.
        const TabStripModel::TabItem &drawn = dialog->pageTabs().model().tab(i);
        // The centre of the drawn tab is mapped to global coordinates, since accessible rects and
        // childAt use screen coordinates. A tab at left 10, width 60, top 2, height 20 has its
        // local centre at (40, 12).
        const QPoint centre = dialog->pageTabsBox()->mapToGlobal(
            QPoint(drawn.left + drawn.width / 2, drawn.top + drawn.height / 2));
        QVERIFY(tab->rect().contains(centre));
        QCOMPARE(strip->childAt(centre.x(), centre.y()), tab);
    }
    // The first page is selected when the dialog opens.
    QCOMPARE(selectedTabs(strip), QList<int>{0});

    // Focused only while the strip has the focus, and then the selected tab is the focus child.
    dialog->findChild<QWidget *>(QStringLiteral("okButton"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusedTabs(strip), QList<int>());
    QCOMPARE(strip->focusChild(), nullptr);
    dialog->pageTabsBox()->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusedTabs(strip), QList<int>{0});
    QCOMPARE(strip->focusChild(), strip->child(0));
}

// Right moves one tab at a time, and Right then Left returns to 0. Ctrl+Shift+Tab from page 0
// wraps to the last page, 2.
void TestPropertiesAccessibility::pageKeysAnnounceTheNewTab_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<int>("page");
    const QKeyCombination right(Qt::Key_Right);
    QTest::newRow("Right") << QList{right} << 1;
    QTest::newRow("Right twice") << QList{right, right} << 2;
    QTest::newRow("Right, Left") << QList{right, QKeyCombination(Qt::Key_Left)} << 0;
    QTest::newRow("Ctrl+Tab") << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_Tab)} << 1;
    QTest::newRow("Ctrl+Shift+Tab, round to the last")
        << QList{QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab)} << 2;
}

// Each page change by key is told once, and what is told moves the focus to the new tab and
// says it is selected.
void TestPropertiesAccessibility::pageKeysAnnounceTheNewTab()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(int, page);
    m_context->appState().language = Language::English;
    const std::unique_ptr<PropertiesDialog> dialog = shownDialog();
    QVERIFY(dialog);
    QWidget *box = dialog->pageTabsBox();
    box->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(box);
    const QStringList names = tabNames(strip);
    // The spy counts pageChanged emissions, so each key can be checked to announce its change
    // exactly once.
    QSignalSpy changed(dialog.get(), &PropertiesDialog::pageChanged);

    for (const QKeyCombination key : keys) {
        // The spy is cleared before each press, so its count covers that key alone.
        changed.clear();
        const int before = dialog->pageTabs().selectedIndex();
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        const int after = dialog->pageTabs().selectedIndex();
        // Every key in these rows must change the page; a key that leaves it alone fails the row.
        QVERIFY(after != before);
        QCOMPARE(changed.count(), 1);
        // The signal's first argument is the new page index.
        QCOMPARE(changed.first().first().toInt(), after);
        // The new tab must produce a Focus event followed by a Selection event, and the tab
        // reports itself both selected and focused in each.
        const QList<Heard> expected{{QAccessible::Focus, QAccessible::PageTab, names.at(after), true, true},
                                    {QAccessible::Selection, QAccessible::PageTab, names.at(after), true, true}};
        QCOMPARE(selectionEvents(box, after), expected);
    }
    QCOMPARE(dialog->pageTabs().selectedIndex(), page);
    QCOMPARE(selectedTabs(strip), QList<int>{page});
    QCOMPARE(focusedTabs(strip), QList<int>{page});
}

// Left on the first tab keeps the page: a screen reader has nothing new to say.
void TestPropertiesAccessibility::keyThatChangesNoPageAnnouncesNothing()
{
    const std::unique_ptr<PropertiesDialog> dialog = shownDialog();
    QVERIFY(dialog);
    dialog->pageTabsBox()->setFocus(Qt::TabFocusReason);
    QSignalSpy changed(dialog.get(), &PropertiesDialog::pageChanged);
    // The key goes straight to the strip, which has the focus and sits on page 0.
    QTest::keyClick(dialog->pageTabsBox(), Qt::Key_Left);
    QCOMPARE(dialog->pageTabs().selectedIndex(), 0);
    // No pageChanged signal is emitted when the page stays the same.
    QCOMPARE(changed.count(), 0);
}

// With the focus elsewhere, only the selection is told: the focus stays where it is.
void TestPropertiesAccessibility::unfocusedStripTellsOnlyTheSelection()
{
    m_context->appState().language = Language::English;
    const std::unique_ptr<PropertiesDialog> dialog = shownDialog();
    QVERIFY(dialog);
    dialog->findChild<QWidget *>(QStringLiteral("okButton"))->setFocus(Qt::TabFocusReason);
    // The selected tab still reports selected, but not focused, because the focus is on OK.
    const QList<Heard> expected{{QAccessible::Selection, QAccessible::PageTab, QStringLiteral("Object"), true, false}};
    QCOMPARE(selectionEvents(dialog->pageTabsBox(), 0), expected);
}

void TestPropertiesAccessibility::pressActionSelectsThePage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("View") << 1;
    QTest::newRow("Sound") << 2;
}

// Pressing a tab does what a click on it does: the page comes forward and the strip has the focus.
void TestPropertiesAccessibility::pressActionSelectsThePage()
{
    QFETCH(int, page);
    m_context->appState().language = Language::English;
    const std::unique_ptr<PropertiesDialog> dialog = shownDialog();
    QVERIFY(dialog);
    // The focus starts on OK, so any focus on the strip afterwards comes from the press action.
    dialog->findChild<QWidget *>(QStringLiteral("okButton"))->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(dialog->pageTabsBox());
    QAccessibleInterface *tab = strip->child(page);
    QSignalSpy changed(dialog.get(), &PropertiesDialog::pageChanged);

    // The press goes through the tab's accessible action interface, not through a mouse event.
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(dialog->pageTabs().selectedIndex(), page);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(dialog->findChild<QWidget *>(QStringLiteral("tabPage%1").arg(i))->isVisible(), i == page);
    // The press hands the focus to the strip, the same as a click would.
    QVERIFY(dialog->pageTabsBox()->hasFocus());
    QCOMPARE(selectedTabs(strip), QList<int>{page});
    QCOMPARE(focusedTabs(strip), QList<int>{page});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), page);
    // Pressing a tab never closes the dialog.
    QVERIFY(dialog->isVisible());
}

// Each row stores an option index, then presses Down to reach the next option or Up to reach the
// previous one. Rows that start on a group's last option press Up, so no row depends on whether
// the arrows wrap.
void TestPropertiesAccessibility::optionGroupsTakeTabAndArrowsAlike_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("checkedAfter");
    const int down = Qt::Key_Down;
    const int up = Qt::Key_Up;
    QTest::newRow("colour, white") << "colorGroup"
                                   << "Color" << 0 << down << 1;
    QTest::newRow("colour, blue") << "colorGroup"
                                  << "Color" << 1 << down << 2;
    QTest::newRow("colour, pink") << "colorGroup"
                                  << "Color" << 2 << up << 1;
    QTest::newRow("size, normal") << "sizeGroup"
                                  << "Size" << 0 << down << 1;
    QTest::newRow("size, super large") << "sizeGroup"
                                       << "Size" << 2 << down << 3;
    QTest::newRow("size, ultra super large") << "sizeGroup"
                                             << "Size" << 3 << up << 2;
    QTest::newRow("finger, index finger") << "fingerGroup"
                                          << "Finger" << 0 << down << 1;
    QTest::newRow("finger, thumb") << "fingerGroup"
                                   << "Finger" << 1 << down << 2;
    QTest::newRow("finger, default cursor") << "fingerGroup"
                                            << "Finger" << 2 << up << 1;
}

// Tab from the strip reaches each group on its checked option, and an arrow checks the next.
void TestPropertiesAccessibility::optionGroupsTakeTabAndArrowsAlike()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(int, arrow);
    QFETCH(int, checkedAfter);
    // The index is stored as text, as if it had been read from the settings file.
    settingOf(key).read(m_context->appState(), QString::number(stored));
    const std::unique_ptr<PropertiesDialog> dialog = shownDialog();
    QVERIFY(dialog);
    auto *frame = dialog->findChild<QGroupBox *>(group);
    // Before any key is pressed, the group shows the stored option.
    QCOMPARE(checkedOption(frame), stored);

    dialog->pageTabsBox()->setFocus(Qt::TabFocusReason);
    // Tab is pressed from the strip until the focus lands inside the group. Ten presses at most
    // keep the loop finite; if the group is never reached, the comparison below fails.
    for (int step = 0; step < 10 && QApplication::focusWidget()->parentWidget() != frame; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *landed = QApplication::focusWidget();
    QCOMPARE(landed->parentWidget(), frame);
    // Tab lands on the group's checked option, not on its first one.
    QCOMPARE(landed->objectName().back().digitValue(), stored);

    // One arrow press must both check the neighbouring option and move the focus to it.
    QTest::keyClick(landed, Qt::Key(arrow));
    QCOMPARE(checkedOption(frame), checkedAfter);
    QCOMPARE(QApplication::focusWidget()->objectName().back().digitValue(), checkedAfter);

    // The choice reaches OK as a click would.
    dialog->findChild<QWidget *>(QStringLiteral("okButton"))->setFocus(Qt::TabFocusReason);
    // Return on the focused OK button accepts the dialog and writes the pending choices.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The setting's stored text is the index of the option checked by the arrow.
    QCOMPARE(settingOf(key).text(m_context->appState()), QString::number(checkedAfter));
}

QTEST_MAIN(TestPropertiesAccessibility)
#include "test_PropertiesAccessibility.moc"
