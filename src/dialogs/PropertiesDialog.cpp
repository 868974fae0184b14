/*
 * Builds the window-modal properties dialog: three owner-drawn tab pages of options, laid out in
 * twips, which it fills from the application state and writes back on OK. The constructor's order
 * matters. Controls exist before fonts are set, and fonts and captions are final before fitting to
 * text. Fitting comes before the pages and buttons are arranged, and the frame is drawn last at
 * the final size. The colour, size and finger options write pending values, and the sample is
 * redrawn from them at once; apply reads the other settings straight from their controls. A shared
 * TabStrip model draws the strip into m_tabStripBox and holds the selected page, which
 * showSelectedPage turns into page visibility and the pageChanged signal.
 */
#include "dialogs/PropertiesDialog.h"

#include "core/AppContext.h"
#include "core/BubbleSprites.h"
#include "dialogs/ConfigRules.h"
#include "dialogs/DialogAccessibility.h"
#include "dialogs/TabStrip.h"
#include "dialogs/TabStripAccessible.h"
#include "platform/Bevel.h"
#include "platform/HelpViewer.h"
#include "platform/PictureBox.h"
#include "platform/ScreenUnits.h"
#include "platform/SystemFonts.h"
#include "platform/WindowCentring.h"
#include "resources/ResourceCatalogue.h"
#include "resources/TextCatalogue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <optional>

namespace {
// Positions and sizes as designed, in twips of the container.
void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    // ScreenUnits turns twips into pixels separately on each axis, so the designed layout follows
    // the screen's resolution.
    widget->setGeometry(ScreenUnits::toPixelsX(left), ScreenUnits::toPixelsY(top), ScreenUnits::toPixelsX(width),
                        ScreenUnits::toPixelsY(height));
}

// The font the combo box and the picture boxes are designed with; the message-box font
// the other controls take does not reach them. Chinese and Korean take a font made for their
// script first: a Japanese font would draw the characters they share in Japanese shapes.
QFont designedFont(Language language)
{
    // Every language starts from the designed family. Only Simplified Chinese and Korean get a
    // list that puts families for their script first, with the designed family kept last as the
    // fallback.
    const QString designed = QStringLiteral("ＭＳ Ｐゴシック");
    QFont font(designed, 9);
    if (language == Language::SimplifiedChinese)
        font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"), designed});
    else if (language == Language::Korean)
        font.setFamilies({QStringLiteral("Noto Sans CJK KR"), QStringLiteral("NanumGothic"),
                          QStringLiteral("WenQuanYi Micro Hei"), designed});
    return font;
}

PictureBox *newPage(QWidget *parent, int index, int top)
{
    auto *page = new PictureBox(parent);
    // Pages are named tabPage0 to tabPage2. The tops given here last only until arrangeTabPages
    // fits every page into the strip's client area.
    page->setObjectName(QStringLiteral("tabPage%1").arg(index));
    placeTwips(page, 120, top, 4695, 3615);
    return page;
}

template <std::size_t N>
QButtonGroup *newOptionGroup(QGroupBox *frame, std::array<QRadioButton *, N> &options, const QString &name)
{
    auto *group = new QButtonGroup(frame);
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(frame);
        options[i]->setObjectName(name + QString::number(i));
        // Option i sits 360 twips below option i−1 and gets button id i, which is its index into
        // the matching ConfigRules choices array.
        placeTwips(options[i], 120, 240 + 360 * int(i), 1815, 255);
        group->addButton(options[i], int(i));
    }
    return group;
}

QGroupBox *newFrame(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(name);
    placeTwips(frame, left, top, width, height);
    return frame;
}

QCheckBox *newCheckBox(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(name);
    placeTwips(box, left, top, width, 255);
    return box;
}
}

PropertiesDialog::PropertiesDialog(AppContext &context, QWidget *mainWindow)
    : QDialog(mainWindow), m_context(context), m_pageTabs(std::make_shared<TabStrip>())
{
    DialogAccessibility::install();
    setObjectName(QStringLiteral("PropertiesDialog"));
    // The title bar gets a title and a close button only, and the fixed-size hint stops resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Modal to the main window only, so that the help window opened from it can be used.
    setWindowModality(Qt::WindowModal);
    // This is the designed size; arrangeTabPages later replaces it with a fixed size fitted to the
    // strip and the buttons.
    resize(ScreenUnits::toPixelsX(5055), ScreenUnits::toPixelsY(4980));
    createControls();
    connectEvents();

    applyFonts();
    // The strip model draws into m_tabStripBox, so the box needs its font before loadCaptions adds
    // the tabs.
    m_pageTabs->setPicture(m_tabStripBox);
    loadCaptions(m_context.appState().language);
    showCurrentOptions();
    setHelpTopics();
    // Fitting runs only once fonts and captions are final. It comes before arrangeTabPages, which
    // places the buttons from the strip's size, and before drawDialogFrame, which draws at the
    // final dialog size.
    fitControlsToText();
    arrangeTabPages();
    drawDialogFrame();
    setAccessibleNames();
    WindowCentring::centreOver(mainWindow, this);
    // If an override cursor is active, one level of it is removed, so the dialog opens with the
    // normal pointer.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void PropertiesDialog::fitControlsToText()
{
    // The design assumes narrower system fonts than a Linux desktop has: a caption that needs
    // more room gets it, its frame and page grow with it, and the right-hand column moves over
    // if the left one grew into it.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        button->resize(button->size().expandedTo(button->sizeHint()));
    constexpr int margin = 8;
    for (QGroupBox *frame : findChildren<QGroupBox *>()) {
        // childrenRect is in the frame's own coordinates, so right()+1 is the width its children
        // need, and 8 pixels of margin go beyond that. The frame also never gets narrower than its
        // minimum size hint, which covers its title.
        const QRect held = frame->childrenRect();
        frame->resize(frame->size()
                          .expandedTo(QSize(held.right() + 1 + margin, held.bottom() + 1 + margin))
                          .expandedTo(QSize(frame->minimumSizeHint().width(), 0)));
    }
    // For example, left-column frames that end at x 170, with the finger frame at 160, give 170 +
    // 8 − 160 = 18. The finger frame and the sample then move 18 pixels right; zero or less means
    // no overlap.
    const int overlap = qMax(m_colorGroup->geometry().right(), m_sizeGroup->geometry().right()) + margin
        - m_fingerGroup->x();
    if (overlap > 0) {
        m_fingerGroup->move(m_fingerGroup->pos() + QPoint(overlap, 0));
        m_sampleFrame->move(m_sampleFrame->pos() + QPoint(overlap, 0));
    }
    QSize pages;
    // pages ends up as the room the fullest page needs.
    for (PictureBox *page : m_tabPage) {
        const QRect held = page->childrenRect();
        pages = pages.expandedTo(QSize(held.right() + 1 + margin, held.bottom() + 1 + margin));
    }
    const int lineHeight = QFontMetrics(m_tabStripBox->font()).height();
    // The strip gets 4 pixels more than the pages across, and a line of text plus 11 pixels more
    // down for the tab row. For pages of 300×230 and a 15-pixel line, it must be at least 304×256.
    const QSize strip = m_tabStripBox->size().expandedTo(QSize(pages.width() + 4, pages.height() + lineHeight + 11));
    if (strip != m_tabStripBox->size()) {
        m_tabStripBox->resize(strip);
        // The model redraws only when the box actually changed size.
        m_pageTabs->redraw();
    }
}

void PropertiesDialog::setAccessibleNames()
{
    // The owner-drawn surfaces carry no text of their own.
    QStringList tabs;
    for (int i = 0; i < m_pageTabs->count(); ++i) {
        const QString caption = m_pageTabs->model().tab(i).caption;
        // Each page is named after its tab, and the strip box after all the captions joined, such
        // as "A / B / C".
        m_tabPage[std::size_t(i)]->setAccessibleName(caption);
        tabs << caption;
    }
    m_tabStripBox->setAccessibleName(tabs.join(QStringLiteral(" / ")));
    const QString sample = TextCatalogue::text(Text::SampleName, m_context.appState().language);
    m_sampleFrame->setAccessibleName(sample);
    m_samplePicture->setAccessibleName(sample);
}

PropertiesDialog::~PropertiesDialog()
{
    // The base class hides the dialog and moves the focus after the strip is gone.
    disconnect(m_tabStripBox, nullptr, this, nullptr);
}

void PropertiesDialog::createControls()
{
    m_background = new PictureBox(this);
    m_tabStripBox = new PictureBox(this);
    m_tabStripBox->setObjectName(QStringLiteral("tabStripBox"));
    // StrongFocus lets both Tab and a click give the strip the focus, so its key handler receives
    // the arrow keys.
    m_tabStripBox->setFocusPolicy(Qt::StrongFocus);
    placeTwips(m_tabStripBox, 120, 120, 4815, 4215);
    // The array's order matches ConfigRules::PageCaptions, so tab index i shows m_tabPage[i].
    m_tabPage = {newPage(this, 0, 720), newPage(this, 1, 480), newPage(this, 2, 240)};
    createObjectPage();
    createViewPage();
    createSoundPage();
    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    placeTwips(m_okButton, 2880, 4440, 975, 375);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Cancel's designed place is OK's width plus 105 twips to the right of OK; arrangeTabPages
    // then moves both buttons.
    placeTwips(m_cancelButton, 2880 + 1080, 4440, 975, 375);
}

void PropertiesDialog::createObjectPage()
{
    PictureBox *page = m_tabPage[0];
    m_colorGroup = newFrame(page, QStringLiteral("colorGroup"), 240, 120, 2055, 1335);
    m_colorButtons = newOptionGroup(m_colorGroup, m_colorOptions, QStringLiteral("colorOption"));
    m_sizeGroup = newFrame(page, QStringLiteral("sizeGroup"), 240, 1560, 2055, 1815);
    m_sizeButtons = newOptionGroup(m_sizeGroup, m_sizeOptions, QStringLiteral("sizeOption"));
    m_fingerGroup = newFrame(page, QStringLiteral("fingerGroup"), 2400, 120, 2055, 1335);
    m_fingerButtons = newOptionGroup(m_fingerGroup, m_fingerOptions, QStringLiteral("fingerOption"));

    m_sampleFrame = new QFrame(page);
    m_sampleFrame->setObjectName(QStringLiteral("sampleFrame"));
    m_sampleFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_sampleFrame->setLineWidth(2);
    placeTwips(m_sampleFrame, 2400, 1680, 2055, 1695);
    // The inside of the border, so that the largest sample is cut off by the frame, not drawn over it.
    auto *sampleClient = new PictureBox(m_sampleFrame);
    // contentsRect depends on the frame style and line width set above, so those must come first.
    sampleClient->setGeometry(m_sampleFrame->contentsRect());
    m_samplePicture = new PictureBox(sampleClient);
    m_samplePicture->setObjectName(QStringLiteral("samplePicture"));
}

void PropertiesDialog::createViewPage()
{
    PictureBox *page = m_tabPage[1];
    m_languageGroup = newFrame(page, QStringLiteral("languageGroup"), 240, 240, 3855, 855);
    m_languageCombo = new QComboBox(m_languageGroup);
    m_languageCombo->setObjectName(QStringLiteral("languageCombo"));
    m_languageCombo->setEditable(false);
    placeTwips(m_languageCombo, 240, 360, 3255, 300);
    m_startGroup = newFrame(page, QStringLiteral("startGroup"), 240, 1200, 3855, 975);
    m_maximizeOnStartCheck = newCheckBox(m_startGroup, QStringLiteral("maximizeOnStartCheck"), 240, 240, 3135);
    m_adviceOnStartCheck = newCheckBox(m_startGroup, QStringLiteral("adviceOnStartCheck"), 240, 600, 3135);
    // These two check boxes sit directly on the page, outside any frame.
    m_alwaysOnTopCheck = newCheckBox(page, QStringLiteral("alwaysOnTopCheck"), 480, 2400, 2655);
    m_toolTipCheck = newCheckBox(page, QStringLiteral("toolTipCheck"), 480, 2760, 2655);
}

void PropertiesDialog::createSoundPage()
{
    m_soundCheck = newCheckBox(m_tabPage[2], QStringLiteral("soundCheck"), 240, 240, 2535);
}

void PropertiesDialog::connectEvents()
{
    // Each group writes its own pending member. The ConfigRules arrays are static, so the
    // references the handlers keep last for the whole program.
    connectOptionGroup(m_colorButtons, ConfigRules::Colors, m_pendingColor);
    connectOptionGroup(m_sizeButtons, ConfigRules::Sizes, m_pendingSize);
    connectOptionGroup(m_fingerButtons, ConfigRules::Fingers, m_pendingFinger);
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, [this](int item) {
        // The advice box is enabled or disabled by whether the newly listed language has advices;
        // its checked state is left as it is.
        m_adviceOnStartCheck->setEnabled(ConfigRules::adviceAllowed(ConfigRules::languageOf(item)));
    });

    connect(this, &PropertiesDialog::pageChanged, this,
            [this](int index) { TabStripAccessible::announceSelection(m_tabStripBox, index); });
    // The strip box only passes on focus, keys and clicks; the TabStrip model decides what they do
    // to the selection.
    connect(m_tabStripBox, &PictureBox::gotFocus, this, [this] { m_pageTabs->gotFocus(); });
    connect(m_tabStripBox, &PictureBox::lostFocus, this, [this] { m_pageTabs->lostFocus(); });
    connect(m_tabStripBox, &PictureBox::keyPressed, this, [this](QKeyEvent *event) {
        m_pageTabs->keyDown(event->key());
        // The key may have moved the selection, so the visible page is brought in line with it.
        showSelectedPage();
        // Enter and Esc must still reach the default and cancel buttons.
        if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)
            event->ignore();
    });
    connect(m_tabStripBox, &PictureBox::mousePressed, this, [this](QMouseEvent *event) {
        const QPointF at = event->position();
        m_pageTabs->mouseDown(event->button(), float(at.x()), float(at.y()));
        showSelectedPage();
    });

    connect(m_okButton, &QPushButton::clicked, this, [this] {
        // The state is written before accept, so it is already in place when the dialog's exec
        // returns.
        apply();
        accept();
    });
    addPageKeys();
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// A selected option becomes the pending choice and the sample follows it at once. A click on
// the option already shown picks it too: it may stand for a stored value out of range.
template <typename Choice, std::size_t N>
void PropertiesDialog::connectOptionGroup(QButtonGroup *group, const std::array<Choice, N> &choices, Choice &pending)
{
    // choices.at throws on an id outside the array; every id comes from newOptionGroup's range of
    // 0 to N−1.
    const auto pick = [this, &choices, &pending](int id) {
        pending = choices.at(std::size_t(id));
        drawPendingSample();
    };
    // A click on an unchecked option fires both idToggled and idClicked, so pick can run twice;
    // that only redraws the same sample.
    connect(group, &QButtonGroup::idToggled, this, [pick](int id, bool checked) {
        if (checked)
            pick(id);
    });
    connect(group, &QButtonGroup::idClicked, this, pick);
}

// Qt makes an option group one Tab stop only once one of its options has had the focus; until
// then Tab lands on the first option, checked or not, and an arrow from an unchecked option moves
// without checking. The checked option is the group's Tab stop from the start.
void PropertiesDialog::keepTabStopOnChecked(QButtonGroup *group)
{
    for (QAbstractButton *option : group->buttons()) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        // Only the Tab bit changes. The checked option keeps the rest of its policy and gains Tab
        // focus, and the others lose Tab focus only.
        option->setFocusPolicy(option->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                   : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void PropertiesDialog::drawPendingSample()
{
    // The pending values stay as stored, possibly out of range; only the drawing uses their
    // defaults.
    drawSample(ConfigRules::shownSize(m_pendingSize), ConfigRules::shownColor(m_pendingColor),
               ConfigRules::shownFinger(m_pendingFinger));
}

void PropertiesDialog::applyFonts()
{
    const QFont messageFont = SystemFonts::messageBoxFont();
    // The dialog font is set first so every child inherits it; the picture boxes and the combo
    // then get the designed font.
    setFont(messageFont);
    const QFont designed = designedFont(m_context.appState().language);
    for (QWidget *picture : findChildren<PictureBox *>())
        picture->setFont(designed);
    m_languageCombo->setFont(designed);
    // Frames and buttons sit inside picture-box pages that now carry the designed font, so they
    // are given the message font directly instead of inheriting it.
    for (QWidget *frame : findChildren<QGroupBox *>())
        frame->setFont(messageFont);
    for (QWidget *button : findChildren<QAbstractButton *>())
        button->setFont(messageFont);
}

void PropertiesDialog::loadCaptions(Language language)
{
    auto caption = [language](Text name) { return TextCatalogue::text(name, language); };
    setWindowTitle(caption(Text::PropertiesTitle));
    // This only disables the box. The combo's index handler, which can run as items are added and
    // picked below, may enable it again for the listed language.
    if (!ConfigRules::adviceAllowed(language))
        m_adviceOnStartCheck->setEnabled(false);

    for (Text page : ConfigRules::PageCaptions)
        m_pageTabs->add(caption(page));
    // Each option in the order of its group's choices.
    const auto captionOptions = [&caption](const auto &options, const auto &captions) {
        // Compilation fails if an option group and its caption list differ in length.
        static_assert(
            std::tuple_size_v<std::decay_t<decltype(options)>> == std::tuple_size_v<std::decay_t<decltype(captions)>>);
        for (std::size_t i = 0; i < options.size(); ++i)
            options[i]->setText(caption(captions[i]));
    };
    m_colorGroup->setTitle(caption(Text::ColorGroup));
    captionOptions(m_colorOptions, ConfigRules::ColorCaptions);
    m_fingerGroup->setTitle(caption(Text::FingerGroup));
    captionOptions(m_fingerOptions, ConfigRules::FingerCaptions);
    m_sizeGroup->setTitle(caption(Text::SizeGroup));
    captionOptions(m_sizeOptions, ConfigRules::SizeCaptions);
    m_languageGroup->setTitle(caption(Text::LanguageGroup));
    m_startGroup->setTitle(caption(Text::StartGroup));
    m_maximizeOnStartCheck->setText(caption(Text::MaximizeOnStart));
    m_adviceOnStartCheck->setText(caption(Text::AdviceOnStart));
    m_alwaysOnTopCheck->setText(caption(Text::KeepInFront));
    m_toolTipCheck->setText(caption(Text::ShowTips));
    m_soundCheck->setText(caption(Text::SoundOption));
    m_okButton->setText(caption(Text::OkButton));
    m_cancelButton->setText(caption(Text::CancelButton));

    for (Language item : ConfigRules::Languages)
        m_languageCombo->addItem(ConfigRules::languageCaption(item, language));
    m_languageCombo->setCurrentIndex(int(ConfigRules::item(ConfigRules::Languages, language)));
}

void PropertiesDialog::showCurrentOptions()
{
    const AppState &s = m_context.appState();
    // Each group checks the option for its stored value; an out-of-range value is shown as its
    // default.
    m_colorOptions[ConfigRules::item(ConfigRules::Colors, ConfigRules::shownColor(s.color))]->setChecked(true);
    m_fingerOptions[ConfigRules::item(ConfigRules::Fingers, ConfigRules::shownFinger(s.finger))]->setChecked(true);
    m_sizeOptions[ConfigRules::item(ConfigRules::Sizes, ConfigRules::shownSize(s.size))]->setChecked(true);
    // This must follow the checks above, since the Tab stop goes to whichever option is checked
    // now.
    for (QButtonGroup *group : {m_colorButtons, m_sizeButtons, m_fingerButtons})
        keepTabStopOnChecked(group);
    // A value out of range shows as the default but stays as stored until an option is picked:
    // OK without a touch changes nothing.
    m_pendingColor = s.color;
    m_pendingSize = s.size;
    m_pendingFinger = s.finger;
    drawPendingSample();

    m_maximizeOnStartCheck->setChecked(s.maxOnStart);
    m_adviceOnStartCheck->setChecked(s.tokaloAdvice);
    m_alwaysOnTopCheck->setChecked(s.alwaysOnTop);
    m_toolTipCheck->setChecked(s.tipHelp);
    m_soundCheck->setChecked(s.sound);
}

void PropertiesDialog::setHelpTopics()
{
    HelpViewer::setTopic(this, HelpTopic::Properties);
    const std::pair<QWidget *, HelpTopic> topics[] = {
        {m_colorGroup, HelpTopic::BubbleColour},
        {m_sizeGroup, HelpTopic::BubbleSize},
        {m_fingerGroup, HelpTopic::Finger},
        {m_sampleFrame, HelpTopic::Sample},
        {m_languageGroup, HelpTopic::Language},
        {m_startGroup, HelpTopic::StartOptions},
        {m_maximizeOnStartCheck, HelpTopic::MaximizeOnStart},
        {m_adviceOnStartCheck, HelpTopic::AdviceOnStart},
        {m_alwaysOnTopCheck, HelpTopic::KeepInFront},
        {m_toolTipCheck, HelpTopic::ToolTips},
        {m_soundCheck, HelpTopic::Sound},
        {m_okButton, HelpTopic::OkButton},
        {m_cancelButton, HelpTopic::CancelButton},
    };
    for (const auto &[control, topic] : topics)
        HelpViewer::setControlTopic(control, topic);
}

void PropertiesDialog::arrangeTabPages()
{
    // The first tab is selected before the pages are placed, so the dialog opens on page 0.
    m_pageTabs->setSelectedIndex(0);
    // The strip sits 8 pixels in, the same margin that arrange leaves round the buttons.
    m_tabStripBox->move(8, 8);
    for (int i = 0; i < m_pageTabs->count(); ++i) {
        // The strip model's client area is in twips and becomes pixels here. Every page gets the
        // same rectangle, and only the selected one is shown.
        m_tabPage[i]->setGeometry(ScreenUnits::toPixelsX(m_pageTabs->clientLeft()),
                                  ScreenUnits::toPixelsY(m_pageTabs->clientTop()),
                                  ScreenUnits::toPixelsX(m_pageTabs->clientWidth()),
                                  ScreenUnits::toPixelsY(m_pageTabs->clientHeight()));
    }
    showSelectedPage();
    // This uses the strip's geometry after fitControlsToText may have enlarged it, and the button
    // sizes as fitted to their text.
    const ConfigRules::Arrangement a = ConfigRules::arrange(m_tabStripBox->geometry(), m_okButton->size(),
                                                            m_cancelButton->size());
    m_cancelButton->move(a.cancel);
    m_okButton->move(a.ok);
    // Qt sizes the client area, so the frame sizes are not added here.
    setFixedSize(a.client);
}

void PropertiesDialog::drawDialogFrame()
{
    // The background covers the whole fixed-size client and is lowered below every other child, so
    // the double frame drawn into it shows round the edge.
    m_background->setGeometry(rect());
    m_background->setImageSize(size());
    Bevel::drawDoubleFrame(m_background->image(), width(), height(), palette());
    m_background->lower();
}

void PropertiesDialog::drawSample(BubbleSize size, BubbleColor color, FingerPointer finger)
{
    // The picture is hidden while its image and size are replaced, then shown and repainted once.
    m_samplePicture->hide();
    const QImage sheet = ResourceCatalogue::picture(BubbleSprites::sheetFor(size));
    // The cell is composed on the picture's own back colour and then enlarged by the size's scale,
    // so the picture matches sampleSize for that size.
    const QImage cell = BubbleSprites::compose(sheet, ConfigRules::sampleCell(size), BubbleSprites::Intact, color,
                                               m_samplePicture->backColor());
    const QImage sample = BubbleSprites::enlarge(cell, BubbleSprites::scaleFor(size));
    m_samplePicture->setGeometry(QRect(QPoint(0, 0), sample.size()));
    m_samplePicture->image() = sample;
    m_samplePicture->show();
    m_samplePicture->update();

    // A finger that has a pointer sets it on the sample frame, and Standard clears it. A finger
    // with neither leaves the cursor as it was.
    if (const std::optional<Pointer> pointer = fingerPointer(finger))
        m_sampleFrame->setCursor(ResourceCatalogue::pointer(*pointer));
    else if (finger == FingerPointer::Standard)
        m_sampleFrame->unsetCursor();
}

// Ctrl+Tab and Ctrl+PageDown turn to the next page, with Shift or PageUp to the one before,
// round from the last to the first. The tab strip takes the focus, so it shows where it went.
void PropertiesDialog::addPageKeys()
{
    // Both the Backtab and the Shift+Tab forms are listed, since Qt can report Ctrl+Shift+Tab
    // either way.
    const std::pair<QKeySequence, int> pageKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto &[keys, step] : pageKeys) {
        auto *shortcut = new QShortcut(keys, this);
        // step is copied into each lambda, so each shortcut keeps its own direction.
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { turnPage(step); });
    }
}

void PropertiesDialog::turnPage(int step)
{
    const int count = m_pageTabs->count();
    // Adding count before the modulo keeps the result non-negative. With three pages, going back
    // from page 0 gives (0 − 1 + 3) % 3 = 2.
    selectPage((m_pageTabs->selectedIndex() + step + count) % count);
}

QWidget *PropertiesDialog::pageTabsBox() const
{
    return m_tabStripBox;
}

void PropertiesDialog::selectPage(int index)
{
    // Keyboard shortcuts take this path, and so do assistive technology selections through the
    // accessibility factory's callback.
    m_tabStripBox->setFocus(Qt::TabFocusReason);
    m_pageTabs->setSelectedIndex(index);
    showSelectedPage();
}

void PropertiesDialog::showSelectedPage()
{
    const int selected = m_pageTabs->selectedIndex();
    for (int i = 0; i < m_pageTabs->count(); ++i)
        m_tabPage[i]->setVisible(i == selected);
    // pageChanged is emitted only when the shown page actually changes, so repeated keys or clicks
    // on the same tab announce nothing.
    if (selected != m_shownPage) {
        m_shownPage = selected;
        emit pageChanged(selected);
    }
}

void PropertiesDialog::apply()
{
    // A mnemonic clicks its button 100 ms after the key: an Enter inside that time must not
    // lose the choice it made.
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        // The OK button is skipped because its own click is what is running. Any other pressed
        // button is released and clicked, so its handlers update the pending values read below.
        if (button->isDown() && button != m_okButton) {
            button->setDown(false);
            button->click();
        }
    }
    AppState &s = m_context.appState();
    s.color = m_pendingColor;
    s.size = m_pendingSize;
    s.finger = m_pendingFinger;
    // The combo's current index maps back through ConfigRules::Languages; with no current item,
    // the language becomes Japanese.
    s.language = ConfigRules::languageOf(m_languageCombo->currentIndex());
    s.maxOnStart = m_maximizeOnStartCheck->isChecked();
    s.tokaloAdvice = m_adviceOnStartCheck->isChecked();
    s.alwaysOnTop = m_alwaysOnTopCheck->isChecked();
    s.tipHelp = m_toolTipCheck->isChecked();
    s.sound = m_soundCheck->isChecked();
}
