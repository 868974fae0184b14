/*
 * Drives the configuration dialog frmConfig with real mouse and key events against a fresh
 * AppContext for each test, then checks the AppState written back and the dialog's widgets. The
 * anonymous-namespace helpers find controls by object name and bring a control's page forward by
 * clicking the tab strip at that tab's centre. They also click check boxes and option buttons at
 * their indicator, and flatten AppState into one string so a mismatch prints every option. Each
 * test opens the dialog with openDialog and acts on it. Pressing OK must write the pending
 * choices; any other way of closing must leave the state untouched.
 */
#include "core/AppContext.h"
#include "core/BubbleSprites.h"
#include "dialogs/ConfigRules.h"
#include "dialogs/cTabStrip.h"
#include "dialogs/frmConfig.h"
#include "platform/PictureBox.h"
#include "platform/cWindow.h"
#include "resources/ResourceCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>


namespace {
// Turns all nine options into one line, so a failed QCOMPARE shows every field side by side
// instead of only "not equal".
QString describe(const AppState &s)
{
    return QStringLiteral("Color %1 Size %2 Finger %3 Language %4 MaxOnStart %5 TokaloAdvice %6 "
                          "AllwaysTop %7 TipHelp %8 Sound %9")
        .arg(s.Color)
        .arg(s.Size)
        .arg(s.Finger)
        .arg(s.Language)
        .arg(s.MaxOnStart)
        .arg(s.TokaloAdvice)
        .arg(s.AllwaysTop)
        .arg(s.TipHelp)
        .arg(s.Sound);
}

// Maps a field name taken from test data to the AppState member it sets. An unknown name records a
// failure through QFAIL and leaves the state unchanged.
void setOption(AppState &s, const QString &field, int value)
{
    if (field == QLatin1String("Color"))
        s.Color = value;
    else if (field == QLatin1String("Size"))
        s.Size = value;
    else if (field == QLatin1String("Finger"))
        s.Finger = value;
    else if (field == QLatin1String("Language"))
        s.Language = value;
    else if (field == QLatin1String("MaxOnStart"))
        s.MaxOnStart = value;
    else if (field == QLatin1String("TokaloAdvice"))
        s.TokaloAdvice = value;
    else if (field == QLatin1String("AllwaysTop"))
        s.AllwaysTop = value;
    else if (field == QLatin1String("TipHelp"))
        s.TipHelp = value;
    else if (field == QLatin1String("Sound"))
        s.Sound = value;
    else
        QFAIL(qPrintable(QStringLiteral("unknown option ") + field));
}

// Looks a child up by object name and stops the whole run with qFatal when it is missing, so a
// renamed control never leads to a null dereference.
template <typename T>
T *control(const frmConfig &dialog, const QString &name)
{
    T *found = dialog.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Walks up the parent chain to the first widget named picTabSheetN and returns N. Only its last
// character is read, so only single-digit pages work; for example, "picTabSheet1" gives 1. A
// widget on no page gives -1.
int pageOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w->objectName().startsWith(QLatin1String("picTabSheet")))
            return w->objectName().back().digitValue();
    return -1;
}

// Brings the control's page forward with a click on its tab, as a user would.
void showPageOf(frmConfig &dialog, QWidget *widget)
{
    const int page = pageOf(widget);
    // Clicks the centre of the tab's rectangle from the strip model; for example, Left 10 and
    // Width 40 give x 30.
    const TabStripModel::TabItem &tab = dialog.PageTabs().model().tab(page);
    QTest::mouseClick(control<PictureBox>(dialog, QStringLiteral("picTab")), Qt::LeftButton, {},
                      QPoint(tab.Left + tab.Width / 2, tab.Top + tab.Height / 2));
    // A hidden control would ignore the clicks that follow, so the page must really be showing.
    QVERIFY(widget->isVisible());
}

// A click on the box or the circle, which every check box and option button has at its left.
void clickBox(frmConfig &dialog, QAbstractButton *button)
{
    showPageOf(dialog, button);
    // x 6 lands on the indicator, and the height halved centres the click vertically.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Pops the override-cursor stack until it is empty and returns how many entries it removed, e.g. 2
// for two pushes.
int restoreAllOverrideCursors()
{
    int count = 0;
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        ++count;
    }
    return count;
}

// k is added to a language base, 800 for English or 900 for Japanese, to give the string resource
// the control should show.
struct CaptionTarget {
    int k;
    const char *name;
};

// Caption numbers 3 to 26 and the controls that show them.
const CaptionTarget CaptionTargets[] = {
    {3, "fraColor"},     {4, "optColor0"},   {5, "optColor1"},  {6, "optColor2"},    {7, "fraFinger"},
    {8, "optFinger0"},   {9, "optFinger1"},  {10, "optFinger2"}, {11, "fraSize"},     {12, "optSize0"},
    {13, "optSize1"},    {14, "optSize2"},   {15, "optSize3"},  {16, "fraLanguage"}, {19, "fraStart"},
    {20, "chkStart0"},   {21, "chkStart1"},  {22, "chkAlwaysTop"}, {23, "chkToolTip"}, {24, "chkSound"},
    {25, "cmdBtn0"},     {26, "cmdBtn1"},
};

// Group boxes give their title and buttons their text; a name that is neither stops the run
// through control.
QString captionOf(const frmConfig &dialog, const QString &name)
{
    if (auto *frame = dialog.findChild<QGroupBox *>(name))
        return frame->title();
    return control<QAbstractButton>(dialog, name)->text();
}
}

class TestConfig : public QObject {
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
    std::unique_ptr<frmConfig> openDialog();

    // init replaces this before every test, so options changed in one test never reach the next.
    std::unique_ptr<AppContext> m_context;
};

void TestConfig::init()
{
    m_context = std::make_unique<AppContext>();
    // Set before any dialog exists, since openDialog hands this context to frmConfig.
    m_context->SettingsSection = ResourceCatalogue::LoadResString(500);
}

void TestConfig::cleanup()
{
    // Override cursors left by a test or by the dialog are cleared, so every test starts with none
    // pushed.
    restoreAllOverrideCursors();
}

std::unique_ptr<frmConfig> TestConfig::openDialog()
{
    auto dialog = std::make_unique<frmConfig>(*m_context);
    dialog->show();
    // Clicks and isVisible checks need a mapped window, so the run stops if it never appears.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qFatal("the dialog was never shown");
    return dialog;
}

// Each row names one control, the AppState field it should change, and the value OK must write.
// The combo row moves the list from index 0 to 1 with one Down key.
void TestConfig::okWritesExactlyTheChange_data()
{
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::newRow("blue") << "optColor1" << "Color" << 1;
    QTest::newRow("pink") << "optColor2" << "Color" << 2;
    QTest::newRow("large") << "optSize1" << "Size" << 1;
    QTest::newRow("super large") << "optSize2" << "Size" << 2;
    QTest::newRow("ultra super large") << "optSize3" << "Size" << 3;
    QTest::newRow("index finger") << "optFinger0" << "Finger" << 0;
    QTest::newRow("thumb") << "optFinger1" << "Finger" << 1;
    QTest::newRow("English") << "cmbLanguage" << "Language" << 1;
    QTest::newRow("maximise on start") << "chkStart0" << "MaxOnStart" << 1;
    QTest::newRow("no advice") << "chkStart1" << "TokaloAdvice" << 0;
    QTest::newRow("keep on top") << "chkAlwaysTop" << "AllwaysTop" << 1;
    QTest::newRow("no tooltips") << "chkToolTip" << "TipHelp" << 0;
    QTest::newRow("silent") << "chkSound" << "Sound" << 0;
}

void TestConfig::okWritesExactlyTheChange()
{
    QFETCH(QString, controlName);
    QFETCH(QString, field);
    QFETCH(int, value);
    // The expected state is the starting state with only that one field changed.
    AppState expected = m_context->appState();
    setOption(expected, field, value);

    auto dialog = openDialog();
    if (auto *combo = dialog->findChild<QComboBox *>(controlName)) {
        showPageOf(*dialog, combo);
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        clickBox(*dialog, control<QAbstractButton>(*dialog, controlName));
    }
    // Choices stay pending in the dialog, so before OK the context still holds the defaults.
    QCOMPARE(describe(m_context->appState()), describe(AppState{}));
    QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("cmdBtn0")), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    // Every other field must keep its old value.
    QCOMPARE(describe(m_context->appState()), describe(expected));
}

void TestConfig::enterRightAfterAMnemonicKeepsItsChoice()
{
    auto dialog = openDialog();
    // A mnemonic clicks its option only 100 ms later; OK at once must still take it.
    control<QAbstractButton>(*dialog, QStringLiteral("optSize2"))->animateClick();
    // Return goes to the default button, which layoutFollowsTheTabStrip shows to be OK.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_context->appState().Size, 2);
}

// Every option is set to a non-default value, so a dialog that loses or resets any of them on OK
// changes the string.
void TestConfig::okWithoutChangesWritesTheSameValues()
{
    AppState &s = m_context->appState();
    s.Color = 2;
    s.Size = 3;
    s.Finger = 1;
    s.Language = true;
    s.MaxOnStart = true;
    s.TokaloAdvice = false;
    s.AllwaysTop = true;
    s.TipHelp = false;
    s.Sound = false;
    const QString before = describe(s);
    auto dialog = openDialog();
    QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("cmdBtn0")), Qt::LeftButton);
    QCOMPARE(describe(m_context->appState()), before);
}

void TestConfig::closingWithoutOkWritesNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close box") << "close";
}

void TestConfig::closingWithoutOkWritesNothing()
{
    QFETCH(QString, way);
    const QString before = describe(m_context->appState());
    auto dialog = openDialog();
    // One click on each of these flips or moves its option away from the stored value.
    for (const char *name : {"optColor2", "optSize3", "optFinger0", "chkStart0", "chkStart1", "chkAlwaysTop",
                             "chkToolTip", "chkSound"})
        clickBox(*dialog, control<QAbstractButton>(*dialog, QString::fromLatin1(name)));
    auto *combo = control<QComboBox>(*dialog, QStringLiteral("cmbLanguage"));
    showPageOf(*dialog, combo);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    // The colour choice is held as pending; the context itself does not change until OK.
    QCOMPARE(dialog->PendingColor(), 2);

    if (way == QLatin1String("cancel"))
        QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("cmdBtn1")), Qt::LeftButton);
    else if (way == QLatin1String("escape"))
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
        dialog->close();
    // Polls instead of checking once, so a close that takes effect only after events are processed
    // still passes.
    QTRY_VERIFY(!dialog->isVisible());
    // The close box counts as Rejected, just like Cancel and Esc.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(describe(m_context->appState()), before);
}

void TestConfig::enterAndEscFromTheTabStrip_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Sound starts on, as the "silent" row of okWritesExactlyTheChange shows. The click turns it
    // off, so Enter saves false and Esc leaves true.
    QTest::addColumn<bool>("soundAfter");
    QTest::newRow("Enter presses OK") << int(Qt::Key_Return) << int(QDialog::Accepted) << false;
    QTest::newRow("Esc presses Cancel") << int(Qt::Key_Escape) << int(QDialog::Rejected) << true;
}

void TestConfig::enterAndEscFromTheTabStrip()
{
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(bool, soundAfter);
    auto dialog = openDialog();
    clickBox(*dialog, control<QCheckBox>(*dialog, QStringLiteral("chkSound")));
    auto *strip = control<PictureBox>(*dialog, QStringLiteral("picTab"));
    // The key goes to the tab strip, so the strip itself must pass Enter and Esc on to the
    // dialog's buttons.
    QTest::keyClick(strip, Qt::Key(key));
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), result);
    QCOMPARE(m_context->appState().Sound, soundAfter);
}

// Out-of-range stored values are pulled back into range: Color 5 or -1 become 0, Size 7 or -1
// become 0, but Finger 9 becomes 2.
void TestConfig::storedValueOutOfRange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("written");
    QTest::newRow("Color 5") << "Color" << 5 << "optColor0" << 0;
    QTest::newRow("Color -1") << "Color" << -1 << "optColor0" << 0;
    QTest::newRow("Size 7") << "Size" << 7 << "optSize0" << 0;
    QTest::newRow("Size -1") << "Size" << -1 << "optSize0" << 0;
    QTest::newRow("Finger 9") << "Finger" << 9 << "optFinger2" << 2;
}

void TestConfig::storedValueOutOfRange()
{
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(QString, selected);
    QFETCH(int, written);
    setOption(m_context->appState(), field, stored);
    AppState expected = m_context->appState();
    // OK must write the corrected value, not the stored out-of-range one.
    setOption(expected, field, written);

    auto dialog = openDialog();
    QVERIFY(control<QRadioButton>(*dialog, selected)->isChecked());
    QCOMPARE(dialog->PendingColor(), expected.Color);
    QCOMPARE(dialog->PendingSize(), expected.Size);
    QCOMPARE(dialog->PendingFinger(), expected.Finger);
    // The sample takes the corrected size, so an out-of-range Size never reaches sampleSize.
    QCOMPARE(control<PictureBox>(*dialog, QStringLiteral("picSample"))->size(), ConfigRules::sampleSize(expected.Size));
    QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("cmdBtn0")), Qt::LeftButton);
    QCOMPARE(describe(m_context->appState()), describe(expected));
}

void TestConfig::languageListTogglesTheAdviceBox()
{
    auto dialog = openDialog();
    auto *combo = control<QComboBox>(*dialog, QStringLiteral("cmbLanguage"));
    auto *advice = control<QCheckBox>(*dialog, QStringLiteral("chkStart1"));
    showPageOf(*dialog, combo);
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(advice->isEnabled());
    // Switching to English disables the advice box, and switching back enables it again.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(!advice->isEnabled());
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(advice->isEnabled());
    // The dialog's own captions stay in the language it was opened in.
    QCOMPARE(control<QCheckBox>(*dialog, QStringLiteral("chkSound"))->text(), ResourceCatalogue::LoadResString(924));
}

void TestConfig::englishDialogDisablesTheAdviceBox()
{
    m_context->appState().Language = true;
    m_context->appState().TokaloAdvice = true;
    auto dialog = openDialog();
    auto *advice = control<QCheckBox>(*dialog, QStringLiteral("chkStart1"));
    QCOMPARE(control<QComboBox>(*dialog, QStringLiteral("cmbLanguage"))->currentIndex(), 1);
    QVERIFY(!advice->isEnabled());
    // The box caption follows the stored language from the moment the dialog opens.
    QCOMPARE(advice->text(), QStringLiteral("&Advise on Start"));
    // A disabled box still gives its value.
    QVERIFY(advice->isChecked());
    QTest::mouseClick(control<QPushButton>(*dialog, QStringLiteral("cmdBtn0")), Qt::LeftButton);
    // The checked value of the disabled box is still written.
    QVERIFY(m_context->appState().TokaloAdvice);
    QVERIFY(m_context->appState().Language);
}

void TestConfig::titleAndCaptionsFollowTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("colourFrame");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("English") << true << QStringLiteral("Tokalo Tokalo - Propaties") << QStringLiteral("&Color")
                             << QStringList{"Object", "View", "Sound"} << QStringList{"Japanese", "English"};
    QTest::newRow("Japanese") << false << QStringLiteral("Tokalo のプロパティ") << QStringLiteral("色(&C)")
                              << QStringList{"形状", "表示", "音"} << QStringList{"日本語", "英語"};
}

void TestConfig::titleAndCaptionsFollowTheLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, colourFrame);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, languages);
    m_context->appState().Language = english;
    auto dialog = openDialog();
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(captionOf(*dialog, QStringLiteral("fraColor")), colourFrame);
    const TabStripModel &strip = dialog->PageTabs().model();
    QCOMPARE(strip.count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(strip.tab(i).Caption, tabs.at(i));
    auto *combo = control<QComboBox>(*dialog, QStringLiteral("cmbLanguage"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), languages.at(0));
    QCOMPARE(combo->itemText(1), languages.at(1));
    // For example, fraColor with k 3 reads resource 803 in English and 903 in Japanese.
    const int base = english ? 800 : 900;
    for (const CaptionTarget &target : CaptionTargets)
        QCOMPARE(captionOf(*dialog, QString::fromLatin1(target.name)), ResourceCatalogue::LoadResString(base + target.k));
}

// Sizes 0 to 2 double the sample each step from 32×20; size 3 is six times it, 192×120, and is the
// only one wider than the frame's inside.
void TestConfig::eachSizeShowsASampleOfItsSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("sample");
    QTest::addColumn<bool>("clipped");
    QTest::newRow("normal") << 0 << QSize(32, 20) << false;
    QTest::newRow("large") << 1 << QSize(64, 40) << false;
    QTest::newRow("super large") << 2 << QSize(128, 80) << false;
    QTest::newRow("ultra super large") << 3 << QSize(192, 120) << true;
}

void TestConfig::eachSizeShowsASampleOfItsSize()
{
    QFETCH(int, size);
    QFETCH(QSize, sample);
    QFETCH(bool, clipped);
    // The stored size always differs from the one clicked, so the click is a real change; for
    // example, size 0 starts from stored 1.
    m_context->appState().Size = size == 0 ? 1 : 0;
    auto dialog = openDialog();
    clickBox(*dialog, control<QRadioButton>(*dialog, QStringLiteral("optSize%1").arg(size)));
    QCOMPARE(dialog->PendingSize(), size);
    auto *picSample = control<PictureBox>(*dialog, QStringLiteral("picSample"));
    QVERIFY(picSample->isVisible());
    QCOMPARE(picSample->pos(), QPoint(0, 0));
    QCOMPARE(picSample->size(), sample);
    QCOMPARE(picSample->image().size(), sample);
    // The frame's inside is the sample's parent: a sample larger than it is cut off.
    auto *frame = control<QFrame>(*dialog, QStringLiteral("picSampleFrame"));
    const QWidget *inside = picSample->parentWidget();
    QCOMPARE(inside->geometry(), frame->contentsRect());
    // Clipping is read off the geometry: the sample lies partly outside its parent's rectangle.
    QCOMPARE(!inside->rect().contains(picSample->geometry()), clipped);
}

void TestConfig::sampleShowsTheChosenColour()
{
    const QImage sheet = ResourceCatalogue::LoadResPicture(102);
    // Resource 102 can be empty in a build, and then there is no drawing to compare.
    if (sheet.isNull())
        QSKIP("the bubble sprite sheets are not generated yet");
    auto dialog = openDialog();
    clickBox(*dialog, control<QRadioButton>(*dialog, QStringLiteral("optSize2")));
    auto *picSample = control<PictureBox>(*dialog, QStringLiteral("picSample"));
    // copy() keeps a snapshot taken before the colour click redraws the sample.
    const QImage white = picSample->image().copy();
    clickBox(*dialog, control<QRadioButton>(*dialog, QStringLiteral("optColor2")));
    const QImage pink = picSample->image().copy();
    QVERIFY(pink != white);
    // Super large is 128×80, so the 64×40 drawing in colour 2 on the sample's back colour is
    // enlarged by 2 to match.
    const QImage expected = BubbleSprites::enlarge(
        BubbleSprites::compose(sheet, QSize(64, 40), BubbleSprites::Intact, 2, picSample->backColor()), 2);
    QCOMPARE(pink, expected);
}

// Finger 0 and 1 set a cursor loaded from resources 200 and 201; finger 2 leaves the default
// pointer, marked by 0.
void TestConfig::chosenPointerIsSetOnTheSampleFrame_data()
{
    QTest::addColumn<int>("finger");
    QTest::addColumn<int>("cursorResource");
    QTest::newRow("index finger") << 0 << 200;
    QTest::newRow("thumb") << 1 << 201;
    QTest::newRow("default pointer") << 2 << 0;
}

void TestConfig::chosenPointerIsSetOnTheSampleFrame()
{
    QFETCH(int, finger);
    QFETCH(int, cursorResource);
    // The stored finger always differs from the one clicked: finger 1 starts from 0, and the
    // others from 1.
    m_context->appState().Finger = finger == 1 ? 0 : 1;
    auto dialog = openDialog();
    clickBox(*dialog, control<QRadioButton>(*dialog, QStringLiteral("optFinger%1").arg(finger)));
    auto *frame = control<QFrame>(*dialog, QStringLiteral("picSampleFrame"));
    // WA_SetCursor is on only while a cursor has been set explicitly; the default pointer means it
    // has been unset.
    QCOMPARE(frame->testAttribute(Qt::WA_SetCursor), cursorResource != 0);
    if (cursorResource == 0) {
        QCOMPARE(frame->cursor().shape(), Qt::ArrowCursor);
        return;
    }
    const QCursor expected = ResourceCatalogue::LoadResCursor(cursorResource);
    QCOMPARE(frame->cursor().shape(), expected.shape());
    // The image and hot spot are compared as well, because cursors loaded from resources can share
    // one shape value.
    QCOMPARE(frame->cursor().pixmap().toImage(), expected.pixmap().toImage());
    QCOMPARE(frame->cursor().hotSpot(), expected.hotSpot());
    // The sample inside the frame shows the frame's pointer.
    QVERIFY(!control<PictureBox>(*dialog, QStringLiteral("picSample"))->testAttribute(Qt::WA_SetCursor));
}

void TestConfig::arrowKeysOnTheStripSwitchPages()
{
    auto dialog = openDialog();
    auto *strip = control<PictureBox>(*dialog, QStringLiteral("picTab"));
    // Gives the only visible page, -1 when none is visible, and 99 when more than one is visible.
    auto visiblePage = [&dialog] {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (control<PictureBox>(*dialog, QStringLiteral("picTabSheet%1").arg(i))->isVisible())
                shown = shown == -1 ? i : 99;
        return shown;
    };
    QCOMPARE(visiblePage(), 0);
    // Left on the first page and Right on the last page stay put, so arrows never wrap around.
    const QList<std::pair<Qt::Key, int>> presses = {
        {Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2},
        {Qt::Key_Left, 1}, {Qt::Key_Left, 0},  {Qt::Key_Left, 0},
    };
    for (const auto &[key, page] : presses) {
        QTest::keyClick(strip, key);
        QCOMPARE(visiblePage(), page);
        QCOMPARE(dialog->PageTabs().SelectedIndex(), page);
    }
    // Arrow keys change pages but never close the dialog.
    QVERIFY(dialog->isVisible());
}

void TestConfig::layoutFollowsTheTabStrip()
{
    auto dialog = openDialog();
    auto *strip = control<PictureBox>(*dialog, QStringLiteral("picTab"));
    auto *ok = control<QPushButton>(*dialog, QStringLiteral("cmdBtn0"));
    auto *cancel = control<QPushButton>(*dialog, QStringLiteral("cmdBtn1"));
    QCOMPARE(strip->pos(), QPoint(8, 8));
    const int h = QFontMetrics(strip->font()).height();
    // For example, with a font height of 13, the sheet starts at (9, 30) and is 24 pixels shorter
    // than the strip.
    const QRect client(8 + 1, 8 + h + 9, strip->width() - 3, strip->height() - (h + 11));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(control<PictureBox>(*dialog, QStringLiteral("picTabSheet%1").arg(i))->geometry(), client);
    QCOMPARE(cancel->geometry().right(), strip->geometry().right());
    // right() and bottom() are inclusive, so +1 gives the outer edge before the 4-pixel gap is
    // added.
    QCOMPARE(cancel->y(), strip->geometry().bottom() + 1 + 4);
    QCOMPARE(ok->y(), cancel->y());
    QCOMPARE(ok->geometry().right() + 1 + 4, cancel->x());
    QCOMPARE(dialog->width(), cancel->geometry().right() + 1 + 8);
    QCOMPARE(dialog->height(), cancel->geometry().bottom() + 1 + 8);
    // Equal minimum and maximum sizes keep the dialog at a fixed size.
    QCOMPARE(dialog->minimumSize(), dialog->size());
    QCOMPARE(dialog->maximumSize(), dialog->size());
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(dialog->isModal());
    QVERIFY(ok->isDefault());
}

void TestConfig::messageFontReachesButtonsAndFramesOnly()
{
    auto dialog = openDialog();
    const QFont message = cWindow::toFont(cWindow::MessageBoxFont(dialog.get()));
    // Frames, option buttons, check boxes and push buttons take the font derived from the system
    // message-box font.
    for (const char *name : {"fraColor", "optSize2", "chkSound", "cmdBtn1"})
        QCOMPARE(control<QWidget>(*dialog, QString::fromLatin1(name))->font(), message);
    // The language list and the tab strip keep their own fixed family instead.
    QCOMPARE(control<QWidget>(*dialog, QStringLiteral("cmbLanguage"))->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    QCOMPARE(control<QWidget>(*dialog, QStringLiteral("picTab"))->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
}

void TestConfig::helpNumbersAreSetOnTheControls_data()
{
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<int>("number");
    const std::pair<const char *, int> table[] = {
        {"fraColor", 601},   {"fraSize", 602},      {"fraFinger", 603},  {"picSampleFrame", 604}, {"fraLanguage", 701},
        {"fraStart", 702},   {"chkStart0", 703},    {"chkStart1", 704},  {"chkAlwaysTop", 705},   {"chkToolTip", 706},
        {"chkSound", 801},   {"cmdBtn0", 401},      {"cmdBtn1", 404},
    };
    for (const auto &[name, number] : table)
        QTest::newRow(name) << QString::fromLatin1(name) << number;
}

void TestConfig::helpNumbersAreSetOnTheControls()
{
    QFETCH(QString, controlName);
    QFETCH(int, number);
    // Never shown, because the constructor alone must set each help number.
    frmConfig dialog(*m_context);
    QCOMPARE(control<QWidget>(dialog, controlName)->property("WhatsThisHelpID"), QVariant(number));
}

void TestConfig::dialogFrameIsDrawnInTheBackground()
{
    auto dialog = openDialog();
    const QImage shown = dialog->grab().toImage();
    const QPalette palette = dialog->palette();
    // The outer edge is light at the top left and dark on the right. One line inside it is dark at
    // the top left and light at the bottom right. Between the two lines, at (3, 3), is plain
    // button face.
    QCOMPARE(shown.pixel(0, 0), palette.color(QPalette::Light).rgb());
    QCOMPARE(shown.pixel(dialog->width() - 1, 3), palette.color(QPalette::Dark).rgb());
    QCOMPARE(shown.pixel(5, 5), palette.color(QPalette::Dark).rgb());
    QCOMPARE(shown.pixel(dialog->width() - 6, dialog->height() - 6), palette.color(QPalette::Light).rgb());
    QCOMPARE(shown.pixel(3, 3), palette.color(QPalette::Button).rgb());
}

void TestConfig::centredOverTheMainWindow()
{
    QWidget main;
    main.setGeometry(200, 150, 500, 400);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Never shown either: the constructor alone must centre the dialog over its parent.
    frmConfig dialog(*m_context, &main);
    const QPoint mainCentre = main.frameGeometry().center();
    const QPoint dialogCentre = dialog.frameGeometry().center();
    // One pixel of slack allows for halving odd widths or heights.
    QVERIFY2(std::abs(mainCentre.x() - dialogCentre.x()) <= 1 && std::abs(mainCentre.y() - dialogCentre.y()) <= 1,
             qPrintable(QStringLiteral("main %1,%2 dialog %3,%4")
                            .arg(mainCentre.x())
                            .arg(mainCentre.y())
                            .arg(dialogCentre.x())
                            .arg(dialogCentre.y())));
    QCOMPARE(dialog.parentWidget(), &main);
}

void TestConfig::waitPointerIsRestoredOnce_data()
{
    // setBefore is how many wait pointers are pushed before the dialog is built, and leftAfter is
    // how many must remain. The dialog pops exactly one when there is one: 0 → 0, 1 → 0, 2 → 1.
    QTest::addColumn<int>("setBefore");
    QTest::addColumn<int>("leftAfter");
    QTest::newRow("none set") << 0 << 0;
    QTest::newRow("the caller's hourglass") << 1 << 0;
    QTest::newRow("one more underneath") << 2 << 1;
}

void TestConfig::waitPointerIsRestoredOnce()
{
    QFETCH(int, setBefore);
    QFETCH(int, leftAfter);
    for (int i = 0; i < setBefore; ++i)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    frmConfig dialog(*m_context);
    QCOMPARE(restoreAllOverrideCursors(), leftAfter);
}

// A full application object is needed here, because these tests create and show widgets.
QTEST_MAIN(TestConfig)
#include "test_Config.moc"
