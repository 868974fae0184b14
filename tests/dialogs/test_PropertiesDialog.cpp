/*
 * Tests the properties dialog against an AppContext's AppState. Options picked in the dialog are
 * held as pending values and reach the state only when OK is pressed; Cancel, Esc and the close
 * box leave the state as it was. The helpers act as a user would: showPageOf clicks the tab of the
 * page that holds a control, and clickBox then clicks a button's box or circle. describe turns a
 * state into one string of stored values, so a whole state compares in a single QCOMPARE that
 * shows every field on failure. init makes a fresh AppContext per test, and cleanup pops any
 * override cursor left behind.
 */
#include "core/AppContext.h"
#include "core/BubbleSprites.h"
#include "core/SettingsTable.h"
#include "dialogs/ConfigRules.h"
#include "dialogs/PropertiesDialog.h"
#include "dialogs/TabStrip.h"
#include "platform/FrameWatcher.h"
#include "platform/PictureBox.h"
#include "platform/SystemFonts.h"
#include "resources/ResourceCatalogue.h"
#include "resources/TextCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

namespace {
// The choices in their stored form.
QString describe(const AppState &s)
{
    // Colour, size and finger use their setting's own text, so an out-of-range value shows as
    // stored. The language is reduced to whether it is English, so only English and non-English
    // are told apart.
    return QStringLiteral("Color %1 Size %2 Finger %3 Language %4 MaxOnStart %5 TokaloAdvice %6 "
                          "AllwaysTop %7 TipHelp %8 Sound %9")
        .arg(SettingsTable::of(&AppState::color).text(s))
        .arg(SettingsTable::of(&AppState::size).text(s))
        .arg(SettingsTable::of(&AppState::finger).text(s))
        .arg(s.language == Language::English)
        .arg(s.maxOnStart)
        .arg(s.tokaloAdvice)
        .arg(s.alwaysOnTop)
        .arg(s.tipHelp)
        .arg(s.sound);
}

// An option as if read from the file with the value stored under its key.
void setOption(AppState &s, const QString &field, int value)
{
    // The setting is found by its key name, as in the file. An unknown key marks the test failed
    // instead of reading anything.
    const auto settings = SettingsTable::all();
    const auto setting = std::find_if(settings.begin(), settings.end(),
                                      [&field](const SettingsTable::Setting &row) { return row.keyName() == field; });
    if (setting == settings.end())
        QFAIL(qPrintable(QStringLiteral("unknown option ") + field));
    else
        setting->read(s, QString::number(value));
}

// Finds a control of type T by object name. A missing control stops the run with qFatal, so
// callers use the pointer without a null check.
template <typename T>
T *control(const PropertiesDialog &dialog, const QString &name)
{
    T *found = dialog.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Walks up the parent chain to the widget named tabPageN and returns N, or -1 when the control is
// on no page.
int pageOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w->objectName().startsWith(QLatin1String("tabPage")))
            return w->objectName().back().digitValue();
    return -1;
}

// Brings the control's page forward with a click on its tab, as a user would.
void showPageOf(PropertiesDialog &dialog, QWidget *widget)
{
    const int page = pageOf(widget);
    const TabStripModel::TabItem &tab = dialog.pageTabs().model().tab(page);
    // The click lands at the centre of the tab's drawn rectangle, in strip coordinates. A tab at
    // left 70, width 60, top 2, height 20 is clicked at (100, 12).
    QTest::mouseClick(control<PictureBox>(dialog, QStringLiteral("tabStripBox")), Qt::LeftButton, {},
                      QPoint(tab.left + tab.width / 2, tab.top + tab.height / 2));
    // A control on a hidden page would not receive the clicks that follow, so the page must now be
    // showing.
    QVERIFY(widget->isVisible());
}

// A click on the box or the circle, which every check box and option button has at its left.
void clickBox(PropertiesDialog &dialog, QAbstractButton *button)
{
    showPageOf(dialog, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Pops every override cursor and returns how many there were. This lets a test count the cursors a
// dialog left behind and keeps any cursor from leaking into the next test.
int restoreAllOverrideCursors()
{
    int count = 0;
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        ++count;
    }
    return count;
}

// A caption key paired with the object name of the control that shows it.
struct CaptionTarget {
    Text text;
    const char *name;
};

// The captions and the controls that show them.
const CaptionTarget CaptionTargets[] = {
    {Text::ColorGroup, "colorGroup"},
    {Text::WhiteColor, "colorOption0"},
    {Text::BlueColor, "colorOption1"},
    {Text::PinkColor, "colorOption2"},
    {Text::FingerGroup, "fingerGroup"},
    {Text::IndexFinger, "fingerOption0"},
    {Text::Thumb, "fingerOption1"},
    {Text::DefaultPointer, "fingerOption2"},
    {Text::SizeGroup, "sizeGroup"},
    {Text::NormalSize, "sizeOption0"},
    {Text::LargeSize, "sizeOption1"},
    {Text::SuperLargeSize, "sizeOption2"},
    {Text::UltraSuperLargeSize, "sizeOption3"},
    {Text::LanguageGroup, "languageGroup"},
    {Text::StartGroup, "startGroup"},
    {Text::MaximizeOnStart, "maximizeOnStartCheck"},
    {Text::AdviceOnStart, "adviceOnStartCheck"},
    {Text::KeepInFront, "alwaysOnTopCheck"},
    {Text::ShowTips, "toolTipCheck"},
    {Text::SoundOption, "soundCheck"},
    {Text::OkButton, "okButton"},
    {Text::CancelButton, "cancelButton"},
};

// A group box gives its title; any other name must be a button, which gives its text.
QString captionOf(const PropertiesDialog &dialog, const QString &name)
{
    if (auto *frame = dialog.findChild<QGroupBox *>(name))
        return frame->title();
    return control<QAbstractButton>(dialog, name)->text();
}
}

class TestPropertiesDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void okWritesExactlyTheChange_data();
    void okWritesExactlyTheChange();
    void okWithoutChangesWritesTheSameValues();
    void enterRightAfterAMnemonicKeepsItsChoice();
    void closingWithoutOkWritesNothing_data();
    void closingWithoutOkWritesNothing();
    void enterAndEscFromTheTabStrip_data();
    void enterAndEscFromTheTabStrip();
    void storedValueOutOfRange_data();
    void storedValueOutOfRange();
    void languageListTogglesTheAdviceBox();
    void englishDialogDisablesTheAdviceBox();
    void titleAndCaptionsFollowTheLanguage_data();
    void titleAndCaptionsFollowTheLanguage();
    void eachSizeShowsASampleOfItsSize_data();
    void eachSizeShowsASampleOfItsSize();
    void sampleShowsTheChosenColour();
    void chosenPointerIsSetOnTheSampleFrame_data();
    void chosenPointerIsSetOnTheSampleFrame();
    void arrowKeysOnTheStripSwitchPages();
    void layoutFollowsTheTabStrip();
    void messageFontReachesButtonsAndFramesOnly();
    void helpNumbersAreSetOnTheControls_data();
    void helpNumbersAreSetOnTheControls();
    void dialogFrameIsDrawnInTheBackground();
    void centredOverTheMainWindow();
    void waitPointerIsRestoredOnce_data();
    void waitPointerIsRestoredOnce();

private:
    std::unique_ptr<PropertiesDialog> openDialog();

    std::unique_ptr<AppContext> m_context;
};

void TestPropertiesDialog::init()
{
    m_context = std::make_unique<AppContext>();
}

void TestPropertiesDialog::cleanup()
{
    restoreAllOverrideCursors();
}

std::unique_ptr<PropertiesDialog> TestPropertiesDialog::openDialog()
{
    // The dialog is built with the test's context only, so it has no parent window.
    auto dialog = std::make_unique<PropertiesDialog>(*m_context);
    dialog->show();
    // Waiting for exposure, not activation, is enough here because the tests use mouse clicks or
    // send keys to a named widget.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qFatal("the dialog was never shown");
    return dialog;
}

// Each row names the control to act on, the setting key it changes, and the value expected after
// OK. Buttons and boxes get one click; the combo gets one Down press, moving from Japanese (0) to
// English (1). From a fresh state, a click turns MaxOnStart and AllwaysTop on and turns
// TokaloAdvice, TipHelp and Sound off.
void TestPropertiesDialog::okWritesExactlyTheChange_data()
{
    // clang-format off
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::newRow("blue") << "colorOption1" << "Color" << 1;
    QTest::newRow("pink") << "colorOption2" << "Color" << 2;
    QTest::newRow("large") << "sizeOption1" << "Size" << 1;
    QTest::newRow("super large") << "sizeOption2" << "Size" << 2;
    QTest::newRow("ultra super large") << "sizeOption3" << "Size" << 3;
    QTest::newRow("index finger") << "fingerOption0" << "Finger" << 0;
    QTest::newRow("thumb") << "fingerOption1" << "Finger" << 1;
    QTest::newRow("English") << "languageCombo" << "Language" << 1;
    QTest::newRow("maximise on start") << "maximizeOnStartCheck" << "MaxOnStart" << 1;
    QTest::newRow("no advice") << "adviceOnStartCheck" << "TokaloAdvice" << 0;
    QTest::newRow("keep on top") << "alwaysOnTopCheck" << "AllwaysTop" << 1;
    QTest::newRow("no tooltips") << "toolTipCheck" << "TipHelp" << 0;
    QTest::newRow("silent") << "soundCheck" << "Sound" << 0;
    // clang-format on
}

void TestPropertiesDialog::okWritesExactlyTheChange()
{
    QFETCH(QString, controlName);
    QFETCH(QString, field);
    QFETCH(int, value);
    // The expected state is the start state with exactly this one setting changed, so OK writing
    // to any other field makes the descriptions differ.
    AppState expected = m_context->appState();
    setOption(expected, field, value);

    auto dialog = openDialog();
    // The language list is a combo box and takes a key press; every other control is a button and
    // takes a click on its box.
    if (auto *combo = dialog->findChild<QComboBox *>(controlName)) {
        showPageOf(*dialog, combo);
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        clickBox(*dialog, control<QAbstractButton>(*dialog, controlName));
    }
    // Until OK is pressed, the state still equals a default AppState: a click only changes the
    // dialog's pending values.
    QCOMPARE(describe(m_context->appState()), describe(AppState{}));
    QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("okButton")), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(describe(m_context->appState()), describe(expected));
}

void TestPropertiesDialog::enterRightAfterAMnemonicKeepsItsChoice()
{
    auto dialog = openDialog();
    // A mnemonic clicks its option only 100 ms later; OK at once must still take it.
    control<QAbstractButton>(*dialog, QStringLiteral("sizeOption2"))->animateClick();
    // Return goes to the dialog, which passes it to OK, its default button.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_context->appState().size, BubbleSize::SuperLarge);
}

void TestPropertiesDialog::okWithoutChangesWritesTheSameValues()
{
    AppState &s = m_context->appState();
    s.color = BubbleColor::Pink;
    s.size = BubbleSize::UltraSuperLarge;
    s.finger = FingerPointer::Thumb;
    s.language = Language::English;
    s.maxOnStart = true;
    s.tokaloAdvice = false;
    s.alwaysOnTop = true;
    s.tipHelp = false;
    s.sound = false;
    // The state is set to non-first choices throughout. OK without a touch must write back every
    // field as it was, not the dialog's first options.
    const QString before = describe(s);
    auto dialog = openDialog();
    QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("okButton")), Qt::LeftButton);
    QCOMPARE(describe(m_context->appState()), before);
}

void TestPropertiesDialog::closingWithoutOkWritesNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close box") << "close";
}

void TestPropertiesDialog::closingWithoutOkWritesNothing()
{
    QFETCH(QString, way);
    const QString before = describe(m_context->appState());
    auto dialog = openDialog();
    // Every option and check box is changed, and then the language below. Any choice leaking
    // through a close without OK would show in the description.
    for (const char *name : {"colorOption2", "sizeOption3", "fingerOption0", "maximizeOnStartCheck",
                             "adviceOnStartCheck", "alwaysOnTopCheck", "toolTipCheck", "soundCheck"})
        clickBox(*dialog, control<QAbstractButton>(*dialog, QString::fromLatin1(name)));
    auto *combo = control<QComboBox>(*dialog, QStringLiteral("languageCombo"));
    showPageOf(*dialog, combo);
    QTest::keyClick(combo, Qt::Key_Down);
    // One Down press moved the list from Japanese to English.
    QCOMPARE(combo->currentIndex(), 1);
    // The picked colour is held as pending while the dialog is open.
    QCOMPARE(dialog->pendingColor(), BubbleColor::Pink);

    if (way == QLatin1String("cancel"))
        QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("cancelButton")), Qt::LeftButton);
    else if (way == QLatin1String("escape"))
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
        dialog->close();
    // The dialog is polled with events processed between tries until it is hidden, whichever way
    // it was closed.
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(describe(m_context->appState()), before);
}

// Enter accepts and keeps the click that turned sound off. Esc rejects, so sound stays on as it
// started.
void TestPropertiesDialog::enterAndEscFromTheTabStrip_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("soundAfter");
    QTest::newRow("Enter presses OK") << int(Qt::Key_Return) << int(QDialog::Accepted) << false;
    QTest::newRow("Esc presses Cancel") << int(Qt::Key_Escape) << int(QDialog::Rejected) << true;
}

void TestPropertiesDialog::enterAndEscFromTheTabStrip()
{
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(bool, soundAfter);
    auto dialog = openDialog();
    clickBox(*dialog, control<QCheckBox>(*dialog, QStringLiteral("soundCheck")));
    auto *strip = control<PictureBox>(*dialog, QStringLiteral("tabStripBox"));
    // The key goes straight to the strip widget, so OK or Cancel is reached from there rather than
    // from the focused check box.
    QTest::keyClick(strip, Qt::Key(key));
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), result);
    QCOMPARE(m_context->appState().sound, soundAfter);
}

// Each out-of-range row runs twice: once untouched, and once with the shown option clicked.
void TestPropertiesDialog::storedValueOutOfRange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("picked");
    // Colour 5 and -1 show white (option 0), size 7 and -1 show normal (option 0), and finger 9
    // shows the default pointer (option 2).
    const struct {
        const char *field;
        int stored;
        const char *selected;
        int shown;
    } rows[] = {{"Color", 5, "colorOption0", 0},
                {"Color", -1, "colorOption0", 0},
                {"Size", 7, "sizeOption0", 0},
                {"Size", -1, "sizeOption0", 0},
                {"Finger", 9, "fingerOption2", 2}};
    for (const auto &row : rows) {
        for (bool picked : {false, true})
            QTest::addRow("%s %d, %s", row.field, row.stored, picked ? "shown option picked" : "untouched")
                << row.field << row.stored << row.selected << row.shown << picked;
    }
}

// Shown at its default, kept as stored unless the user picks an option: OK without a touch
// changes nothing, so a half-popped sheet is not replaced.
void TestPropertiesDialog::storedValueOutOfRange()
{
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(QString, selected);
    QFETCH(int, shown);
    QFETCH(bool, picked);
    // The out-of-range number is put into the state as if read from the file.
    setOption(m_context->appState(), field, stored);
    // The expected state keeps the stored number unless the row picks the shown option.
    AppState expected = m_context->appState();
    if (picked)
        setOption(expected, field, shown);
    // This state has the value the dialog shows, used for the sample size. Stored size 7 is shown
    // as Normal, so the sample must be 32x20.
    AppState shownState = m_context->appState();
    setOption(shownState, field, shown);

    auto dialog = openDialog();
    auto *option = control<QRadioButton>(*dialog, selected);
    // The fallback option is checked even though the stored number matches no option.
    QVERIFY(option->isChecked());
    QCOMPARE(control<PictureBox>(*dialog, QStringLiteral("samplePicture"))->size(),
             ConfigRules::sampleSize(shownState.size));
    // Clicking the option that is already checked still counts as a choice and replaces the stored
    // number.
    if (picked) {
        showPageOf(*dialog, option);
        // On its round mark, where a user aims.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    // Pending values equal the stored number when untouched and the shown value when picked.
    QCOMPARE(dialog->pendingColor(), expected.color);
    QCOMPARE(dialog->pendingSize(), expected.size);
    QCOMPARE(dialog->pendingFinger(), expected.finger);
    QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("okButton")), Qt::LeftButton);
    QCOMPARE(describe(m_context->appState()), describe(expected));
}

void TestPropertiesDialog::languageListTogglesTheAdviceBox()
{
    auto dialog = openDialog();
    auto *combo = control<QComboBox>(*dialog, QStringLiteral("languageCombo"));
    auto *advice = control<QCheckBox>(*dialog, QStringLiteral("adviceOnStartCheck"));
    showPageOf(*dialog, combo);
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(advice->isEnabled());
    // Down selects English and disables the advice box, and Up back to Japanese enables it again,
    // without closing the dialog.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(!advice->isEnabled());
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(advice->isEnabled());
    // The dialog's own captions stay in the language it was opened in.
    QCOMPARE(control<QCheckBox>(*dialog, QStringLiteral("soundCheck"))->text(), QStringLiteral("音を鳴らす(&S)"));
}

void TestPropertiesDialog::englishDialogDisablesTheAdviceBox()
{
    m_context->appState().language = Language::English;
    m_context->appState().tokaloAdvice = true;
    auto dialog = openDialog();
    auto *advice = control<QCheckBox>(*dialog, QStringLiteral("adviceOnStartCheck"));
    QCOMPARE(control<QComboBox>(*dialog, QStringLiteral("languageCombo"))->currentIndex(), 1);
    QVERIFY(!advice->isEnabled());
    // In an English dialog the box shows the English caption even while disabled.
    QCOMPARE(advice->text(), QStringLiteral("&Advise on Start"));
    // A disabled box still gives its value.
    QVERIFY(advice->isChecked());
    QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("okButton")), Qt::LeftButton);
    QVERIFY(m_context->appState().tokaloAdvice);
    QVERIFY(m_context->appState().language);
}

// Only the first two entries of the language list change with the dialog's language; the other six
// are the same in both rows.
void TestPropertiesDialog::titleAndCaptionsFollowTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("colourFrame");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("English") << true << QStringLiteral("Tokalo Tokalo - Propaties") << QStringLiteral("&Color")
                             << QStringList{"Object", "View", "Sound"}
                             << QStringList{"Japanese",           "English",  "Deutsch", "Français", "Español",
                                            "Português (Brasil)", "简体中文", "한국어"};
    QTest::newRow("Japanese") << false << QStringLiteral("Tokalo のプロパティ") << QStringLiteral("色(&C)")
                              << QStringList{"形状", "表示", "音"}
                              << QStringList{"日本語",   "英語",    "Deutsch",
                                             "Français", "Español", "Português (Brasil)",
                                             "简体中文", "한국어"};
}

void TestPropertiesDialog::titleAndCaptionsFollowTheLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, colourFrame);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, languages);
    // The language is set before the dialog is built, because captions are read at construction.
    m_context->appState().language = english ? Language::English : Language::Japanese;
    auto dialog = openDialog();
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(captionOf(*dialog, QStringLiteral("colorGroup")), colourFrame);
    const TabStripModel &strip = dialog->pageTabs().model();
    QCOMPARE(strip.count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(strip.tab(i).caption, tabs.at(i));
    auto *combo = control<QComboBox>(*dialog, QStringLiteral("languageCombo"));
    QStringList listed;
    for (int item = 0; item < combo->count(); ++item)
        listed << combo->itemText(item);
    QCOMPARE(listed, languages);
    // Every control in CaptionTargets shows exactly the catalogue text for the state's language.
    for (const CaptionTarget &target : CaptionTargets)
        QCOMPARE(captionOf(*dialog, QString::fromLatin1(target.name)),
                 TextCatalogue::text(target.text, m_context->appState().language));
}

// The clipped column is true only for ultra super large, whose 192x120 sample does not fit inside
// the frame.
void TestPropertiesDialog::eachSizeShowsASampleOfItsSize_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<BubbleSize>("size");
    QTest::addColumn<QSize>("sample");
    QTest::addColumn<bool>("clipped");
    QTest::newRow("normal") << "sizeOption0" << BubbleSize::Normal << QSize(32, 20) << false;
    QTest::newRow("large") << "sizeOption1" << BubbleSize::Large << QSize(64, 40) << false;
    QTest::newRow("super large") << "sizeOption2" << BubbleSize::SuperLarge << QSize(128, 80) << false;
    QTest::newRow("ultra super large") << "sizeOption3" << BubbleSize::UltraSuperLarge << QSize(192, 120) << true;
}

void TestPropertiesDialog::eachSizeShowsASampleOfItsSize()
{
    QFETCH(QString, option);
    QFETCH(BubbleSize, size);
    QFETCH(QSize, sample);
    QFETCH(bool, clipped);
    // The state starts at a size other than the row's, so the click is a real change: the Normal
    // row starts at Large and every other row starts at Normal.
    m_context->appState().size = size == BubbleSize::Normal ? BubbleSize::Large : BubbleSize::Normal;
    auto dialog = openDialog();
    clickBox(*dialog, control<QRadioButton>(*dialog, option));
    QCOMPARE(dialog->pendingSize(), size);
    auto *samplePicture = control<PictureBox>(*dialog, QStringLiteral("samplePicture"));
    QVERIFY(samplePicture->isVisible());
    // The sample is pinned to the top left of the frame's inside, whatever its size.
    QCOMPARE(samplePicture->pos(), QPoint(0, 0));
    QCOMPARE(samplePicture->size(), sample);
    QCOMPARE(samplePicture->image().size(), sample);
    // The frame's inside is the sample's parent: a sample larger than it is cut off.
    auto *frame = control<QFrame>(*dialog, QStringLiteral("sampleFrame"));
    const QWidget *inside = samplePicture->parentWidget();
    // The sample's parent covers exactly the frame's contents rect, so clipping happens at the
    // frame's inner edge.
    QCOMPARE(inside->geometry(), frame->contentsRect());
    // Only a sample larger than the inside spills past it, which is the clipped row.
    QCOMPARE(!inside->rect().contains(samplePicture->geometry()), clipped);
}

void TestPropertiesDialog::sampleShowsTheChosenColour()
{
    const QImage sheet = ResourceCatalogue::picture(Picture::LargeBubbles);
    // The test is skipped, not failed, when the sprite sheet resource is empty.
    if (sheet.isNull())
        QSKIP("the bubble sprite sheets are not generated yet");
    auto dialog = openDialog();
    // Super large is picked first, so the sample is the large sheet's 64x40 cell enlarged by 2 to
    // 128x80.
    clickBox(*dialog, control<QRadioButton>(*dialog, QStringLiteral("sizeOption2")));
    auto *samplePicture = control<PictureBox>(*dialog, QStringLiteral("samplePicture"));
    // The image is copied so the later colour change cannot alter what is compared.
    const QImage white = samplePicture->image().copy();
    clickBox(*dialog, control<QRadioButton>(*dialog, QStringLiteral("colorOption2")));
    const QImage pink = samplePicture->image().copy();
    QVERIFY(pink != white);
    // The expected image is built the same way the sample is: an intact pink bubble from the
    // sheet's cell on the sample's back colour, then doubled.
    const QImage expected = BubbleSprites::enlarge(BubbleSprites::compose(sheet, QSize(64, 40), BubbleSprites::Intact,
                                                                          BubbleColor::Pink,
                                                                          samplePicture->backColor()),
                                                   2);
    QCOMPARE(pink, expected);
}

// A cursor resource of 0 stands for no cursor set on the frame; the other values are passed to
// ResourceCatalogue::pointer.
void TestPropertiesDialog::chosenPointerIsSetOnTheSampleFrame_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<FingerPointer>("finger");
    QTest::addColumn<int>("cursorResource");
    QTest::newRow("index finger") << "fingerOption0" << FingerPointer::IndexFinger << 200;
    QTest::newRow("thumb") << "fingerOption1" << FingerPointer::Thumb << 201;
    QTest::newRow("default pointer") << "fingerOption2" << FingerPointer::Standard << 0;
}

void TestPropertiesDialog::chosenPointerIsSetOnTheSampleFrame()
{
    QFETCH(QString, option);
    QFETCH(FingerPointer, finger);
    QFETCH(int, cursorResource);
    // The state starts on a different finger so the click is a change: the Thumb row starts at
    // IndexFinger and the others at Thumb.
    m_context->appState().finger = finger == FingerPointer::Thumb ? FingerPointer::IndexFinger : FingerPointer::Thumb;
    auto dialog = openDialog();
    clickBox(*dialog, control<QRadioButton>(*dialog, option));
    QCOMPARE(dialog->pendingFinger(), finger);
    auto *frame = control<QFrame>(*dialog, QStringLiteral("sampleFrame"));
    // WA_SetCursor is set on the frame only when a cursor resource is given.
    QCOMPARE(frame->testAttribute(Qt::WA_SetCursor), cursorResource != 0);
    if (cursorResource == 0) {
        // With the default pointer, the frame has no cursor of its own and reports the arrow
        // shape.
        QCOMPARE(frame->cursor().shape(), Qt::ArrowCursor);
        return;
    }
    const QCursor expected = ResourceCatalogue::pointer(static_cast<Pointer>(cursorResource));
    QCOMPARE(frame->cursor().shape(), expected.shape());
    // Pixmap and hot spot are compared too, because a cursor built from a pixmap does not tell one
    // picture from another by its shape.
    QCOMPARE(frame->cursor().pixmap().toImage(), expected.pixmap().toImage());
    QCOMPARE(frame->cursor().hotSpot(), expected.hotSpot());
    // The sample inside the frame shows the frame's pointer.
    QVERIFY(!control<PictureBox>(*dialog, QStringLiteral("samplePicture"))->testAttribute(Qt::WA_SetCursor));
}

void TestPropertiesDialog::arrowKeysOnTheStripSwitchPages()
{
    auto dialog = openDialog();
    auto *strip = control<PictureBox>(*dialog, QStringLiteral("tabStripBox"));
    // Returns the index of the visible page, -1 when none is visible, or 99 when more than one is.
    auto visiblePage = [&dialog] {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (control<PictureBox>(*dialog, QStringLiteral("tabPage%1").arg(i))->isVisible())
                shown = shown == -1 ? i : 99;
        return shown;
    };
    QCOMPARE(visiblePage(), 0);
    // Left on the first tab and Right on the last leave the page as it is: arrows stop at the ends
    // rather than wrapping.
    const QList<std::pair<Qt::Key, int>> presses = {
        {Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2},
        {Qt::Key_Left, 1}, {Qt::Key_Left, 0},  {Qt::Key_Left, 0},
    };
    for (const auto &[key, page] : presses) {
        QTest::keyClick(strip, key);
        QCOMPARE(visiblePage(), page);
        QCOMPARE(dialog->pageTabs().selectedIndex(), page);
    }
    QVERIFY(dialog->isVisible());
}

void TestPropertiesDialog::layoutFollowsTheTabStrip()
{
    auto dialog = openDialog();
    auto *strip = control<PictureBox>(*dialog, QStringLiteral("tabStripBox"));
    auto *ok = control<QPushButton>(*dialog, QStringLiteral("okButton"));
    auto *cancel = control<QPushButton>(*dialog, QStringLiteral("cancelButton"));
    QCOMPARE(strip->pos(), QPoint(8, 8));
    // h is the line height of the strip's font; the page area begins below the tab row it
    // determines.
    const int h = QFontMetrics(strip->font()).height();
    // With h 12 and a strip 321 by 281 at (8,8), each page is at (9, 29) and is 318 by 258.
    const QRect client(8 + 1, 8 + h + 9, strip->width() - 3, strip->height() - (h + 11));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(control<PictureBox>(*dialog, QStringLiteral("tabPage%1").arg(i))->geometry(), client);
    // Cancel is flush with the strip's right edge and 4 pixels below it, with OK 4 pixels to its
    // left on the same line.
    QCOMPARE(cancel->geometry().right(), strip->geometry().right());
    QCOMPARE(cancel->y(), strip->geometry().bottom() + 1 + 4);
    QCOMPARE(ok->y(), cancel->y());
    QCOMPARE(ok->geometry().right() + 1 + 4, cancel->x());
    // The dialog has an 8-pixel margin to the right of and below Cancel.
    QCOMPARE(dialog->width(), cancel->geometry().right() + 1 + 8);
    QCOMPARE(dialog->height(), cancel->geometry().bottom() + 1 + 8);
    // Equal minimum and maximum sizes fix the dialog at its computed size.
    QCOMPARE(dialog->minimumSize(), dialog->size());
    QCOMPARE(dialog->maximumSize(), dialog->size());
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(dialog->isModal());
    QVERIFY(ok->isDefault());
}

void TestPropertiesDialog::messageFontReachesButtonsAndFramesOnly()
{
    auto dialog = openDialog();
    const QFont message = SystemFonts::messageBoxFont();
    // Group frames, option buttons, check boxes and push buttons take the system message-box font.
    for (const char *name : {"colorGroup", "sizeOption2", "soundCheck", "cancelButton"})
        QCOMPARE(control<QWidget>(*dialog, QString::fromLatin1(name))->font(), message);
    // The language list and the tab strip keep a fixed named family instead of the message-box
    // font.
    QCOMPARE(control<QWidget>(*dialog, QStringLiteral("languageCombo"))->font().family(),
             QStringLiteral("ＭＳ Ｐゴシック"));
    QCOMPARE(control<QWidget>(*dialog, QStringLiteral("tabStripBox"))->font().family(),
             QStringLiteral("ＭＳ Ｐゴシック"));
}

// Colour, size and finger groups and the sample frame take 601 to 604. The language and start
// controls take 701 to 706. Sound takes 801, OK 401 and Cancel 404.
void TestPropertiesDialog::helpNumbersAreSetOnTheControls_data()
{
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<int>("number");
    const std::pair<const char *, int> table[] = {
        {"colorGroup", 601},       {"sizeGroup", 602},    {"fingerGroup", 603},          {"sampleFrame", 604},
        {"languageGroup", 701},    {"startGroup", 702},   {"maximizeOnStartCheck", 703}, {"adviceOnStartCheck", 704},
        {"alwaysOnTopCheck", 705}, {"toolTipCheck", 706}, {"soundCheck", 801},           {"okButton", 401},
        {"cancelButton", 404},
    };
    for (const auto &[name, number] : table)
        QTest::newRow(name) << QString::fromLatin1(name) << number;
}

void TestPropertiesDialog::helpNumbersAreSetOnTheControls()
{
    QFETCH(QString, controlName);
    QFETCH(int, number);
    // The dialog is never shown; the help numbers are already set after construction.
    PropertiesDialog dialog(*m_context);
    QCOMPARE(control<QWidget>(dialog, controlName)->property("WhatsThisHelpID"), QVariant(number));
}

void TestPropertiesDialog::dialogFrameIsDrawnInTheBackground()
{
    auto dialog = openDialog();
    const QImage shown = dialog->grab().toImage();
    const QPalette palette = dialog->palette();
    // The outer edge is raised (light top-left, dark right), and an inner line at inset 5 is
    // sunken (dark top-left, light bottom-right). Inset 3 lies between the two and shows the
    // button face.
    QCOMPARE(shown.pixel(0, 0), palette.color(QPalette::Light).rgb());
    QCOMPARE(shown.pixel(dialog->width() - 1, 3), palette.color(QPalette::Dark).rgb());
    QCOMPARE(shown.pixel(5, 5), palette.color(QPalette::Dark).rgb());
    QCOMPARE(shown.pixel(dialog->width() - 6, dialog->height() - 6), palette.color(QPalette::Light).rgb());
    QCOMPARE(shown.pixel(3, 3), palette.color(QPalette::Button).rgb());
}

void TestPropertiesDialog::centredOverTheMainWindow()
{
    QWidget main;
    main.setGeometry(200, 150, 500, 400);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The main window is passed as the dialog's parent, which the dialog centres over.
    PropertiesDialog dialog(*m_context, &main);
    // Placed before it is shown with the frame last seen on any window, and again once its own
    // frame is known: what the user sees is the second.
    dialog.show();
    const QPoint mainCentre = main.frameGeometry().center();
    const auto offCentre = [&] { return dialog.frameGeometry().center() - mainCentre; };
    // The check is polled until the frame is known and both centres agree within one pixel, since
    // halving odd sizes rounds.
    QTRY_VERIFY2(FrameWatcher::isFramed(&dialog) && std::abs(offCentre().x()) <= 1 && std::abs(offCentre().y()) <= 1,
                 qPrintable(QStringLiteral("main %1,%2 dialog off by %3,%4")
                                .arg(mainCentre.x())
                                .arg(mainCentre.y())
                                .arg(offCentre().x())
                                .arg(offCentre().y())));
    QCOMPARE(dialog.parentWidget(), &main);
}

// Building the dialog restores one override cursor. With none set nothing is left, with one none
// is left, and with two one is left.
void TestPropertiesDialog::waitPointerIsRestoredOnce_data()
{
    QTest::addColumn<int>("setBefore");
    QTest::addColumn<int>("leftAfter");
    QTest::newRow("none set") << 0 << 0;
    QTest::newRow("the caller's hourglass") << 1 << 0;
    QTest::newRow("one more underneath") << 2 << 1;
}

void TestPropertiesDialog::waitPointerIsRestoredOnce()
{
    QFETCH(int, setBefore);
    QFETCH(int, leftAfter);
    for (int i = 0; i < setBefore; ++i)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    PropertiesDialog dialog(*m_context);
    // The dialog is never shown: the restore happens in the constructor.
    QCOMPARE(restoreAllOverrideCursors(), leftAfter);
}

QTEST_MAIN(TestPropertiesDialog)
#include "test_PropertiesDialog.moc"
