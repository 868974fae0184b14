/*
 * Runs the settings dialog: three pages of options behind an owner-drawn tab strip, a live sample
 * of the chosen bubble, and OK and Cancel. The constructor builds controls at designed twip
 * positions, connects them, fills captions from resource strings for the current language and
 * checks the current settings. Only then does it widen controls whose text needs room, lay out the
 * pages from the strip and fix the dialog's size. The picture box's focus, key and mouse signals
 * are forwarded to cTabStrip, and the page matching its selected index is shown afterwards. Option
 * groups keep pending choices; OK copies them and the check boxes into the application state,
 * while Cancel leaves it untouched.
 */
#include "dialogs/frmConfig.h"

#include "TokaloVersion.h"
#include "core/BubbleSprites.h"
#include "core/AppContext.h"
#include "dialogs/ConfigRules.h"
#include "dialogs/cTabStrip.h"
#include "platform/PictureBox.h"
#include "platform/cDraw3D.h"
#include "platform/cWindow.h"
#include "resources/ResourceCatalogue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Positions and sizes as designed, in twips of the container.
void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    // Each value is converted on its own axis: left and width use the horizontal factor, top and
    // height the vertical one.
    widget->setGeometry(cWindow::toPixelsX(left), cWindow::toPixelsY(top), cWindow::toPixelsX(width),
                        cWindow::toPixelsY(height));
}

// The font the combo box and the picture boxes are designed with; the message-box font
// the other controls take does not reach them.
QFont designedFont()
{
    return QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
}

// The tab strip speaks in the classic key codes, button numbers and shift bits.
int keyCode(int qtKey)
{
    // Keys other than the four arrows map to 0.
    switch (qtKey) {
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    default:
        return 0;
    }
}

int buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int shiftBits(Qt::KeyboardModifiers modifiers)
{
    // Shift is 1, Ctrl 2 and Alt 4, combined: Ctrl+Shift gives 3.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

PictureBox *newPage(QWidget *parent, int index, int top)
{
    auto *page = new PictureBox(parent);
    page->setObjectName(QStringLiteral("picTabSheet%1").arg(index));
    // The designed place is only a start, since ArrangeTabPages later sets every page to the
    // strip's client area.
    placeTwips(page, 120, top, 4695, 3615);
    return page;
}

template <std::size_t N>
QButtonGroup *newOptionGroup(QGroupBox *frame, std::array<QRadioButton *, N> &options, const QString &name)
{
    // The group is owned by the frame. Button ids equal the option's index, and those ids become
    // the pending values and then the stored settings.
    auto *group = new QButtonGroup(frame);
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(frame);
        options[i]->setObjectName(name + QString::number(i));
        // Each option sits 360 twips below the last, so option 2 is at 240 + 720 = 960 twips.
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

frmConfig::frmConfig(AppContext &context, QWidget *mainWindow)
    : QDialog(mainWindow), m_context(context), m_pageTabs(std::make_unique<cTabStrip>())
{
    setObjectName(QStringLiteral("frmConfig"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Modal to the main window only, so that the help window opened from it can be used.
    setWindowModality(Qt::WindowModal);
    // The designed client size; ArrangeTabPages later replaces it with a fixed size.
    resize(cWindow::toPixelsX(5055), cWindow::toPixelsY(4980));
    createControls();
    // Connected before captions and current options are filled in, so the combo box and
    // option-group handlers already run while that happens.
    connectEvents();

    applyFonts();
    // The strip needs its picture box before LoadCaptions adds the tabs to it.
    m_pageTabs->SetPicture(picTab);
    LoadCaptions(m_context.appState().Language);
    ShowCurrentOptions();
    SetHelpContextIds();
    // Fitting runs after fonts and texts are set, since size hints depend on both, and before
    // ArrangeTabPages, which reads the strip's size.
    fitControlsToText();
    ArrangeTabPages();
    drawDialogFrame();
    setAccessibleNames();
    cWindow::SetChildWindowPos(mainWindow, this);
    // An override cursor still active when the dialog opens is taken off by one level.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void frmConfig::fitControlsToText()
{
    // The design assumes narrower system fonts than a Linux desktop has: a caption that needs
    // more room gets it, its frame and page grow with it, and the right-hand column moves over
    // if the left one grew into it.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        button->resize(button->size().expandedTo(button->sizeHint()));
    constexpr int margin = 8;
    for (QGroupBox *frame : findChildren<QGroupBox *>()) {
        const QRect held = frame->childrenRect();
        // Each frame grows to hold its children plus the margin on the right and bottom, and at
        // least to its minimum width hint so its title shows. A frame never shrinks.
        frame->resize(frame->size()
                          .expandedTo(QSize(held.right() + 1 + margin, held.bottom() + 1 + margin))
                          .expandedTo(QSize(frame->minimumSizeHint().width(), 0)));
    }
    // Example: a colour frame ending at x 170, a size frame at 160, margin 8 and a finger frame at
    // x 160 give 170 + 8 - 160 = 18. The finger frame and the sample then move 18 pixels right; a
    // result of 0 or less moves nothing.
    const int overlap = qMax(fraColor->geometry().right(), fraSize->geometry().right()) + margin - fraFinger->x();
    if (overlap > 0) {
        fraFinger->move(fraFinger->pos() + QPoint(overlap, 0));
        picSampleFrame->move(picSampleFrame->pos() + QPoint(overlap, 0));
    }
    QSize pages;
    for (PictureBox *page : picTabSheet) {
        const QRect held = page->childrenRect();
        pages = pages.expandedTo(QSize(held.right() + 1 + margin, held.bottom() + 1 + margin));
    }
    const int lineHeight = QFontMetrics(picTab->font()).height();
    // The strip grows to the largest page's needs plus room for its tabs and lines, and is redrawn
    // only when its size actually changed.
    const QSize strip = picTab->size().expandedTo(QSize(pages.width() + 4, pages.height() + lineHeight + 11));
    if (strip != picTab->size()) {
        picTab->resize(strip);
        m_pageTabs->Redraw();
    }
}

void frmConfig::setAccessibleNames()
{
    // The owner-drawn surfaces carry no text of their own.
    QStringList tabs;
    // Tab i and page i share an index: each tab caption names its page, and the joined captions
    // name the strip.
    for (int i = 0; i < m_pageTabs->Count(); ++i) {
        const QString caption = m_pageTabs->model().tab(i).Caption;
        picTabSheet[std::size_t(i)]->setAccessibleName(caption);
        tabs << caption;
    }
    picTab->setAccessibleName(tabs.join(QStringLiteral(" / ")));
    // Language true selects the English name, as in LoadCaptions.
    const QString sample = m_context.appState().Language ? QStringLiteral("Sample") : QStringLiteral("見本");
    picSampleFrame->setAccessibleName(sample);
    picSample->setAccessibleName(sample);
}

frmConfig::~frmConfig()
{
    // The base class hides the dialog and moves the focus after the strip is gone.
    disconnect(picTab, nullptr, this, nullptr);
}

void frmConfig::createControls()
{
    m_background = new PictureBox(this);
    picTab = new PictureBox(this);
    picTab->setObjectName(QStringLiteral("picTab"));
    // StrongFocus lets the strip take focus by Tab and by click, which its focus and key
    // forwarding relies on.
    picTab->setFocusPolicy(Qt::StrongFocus);
    placeTwips(picTab, 120, 120, 4815, 4215);
    // One page per tab, in the order the tabs are added in LoadCaptions.
    picTabSheet = {newPage(this, 0, 720), newPage(this, 1, 480), newPage(this, 2, 240)};
    createObjectPage();
    createViewPage();
    createSoundPage();
    for (int i = 0; i < 2; ++i) {
        cmdBtn[i] = new QPushButton(this);
        cmdBtn[i]->setObjectName(QStringLiteral("cmdBtn%1").arg(i));
        placeTwips(cmdBtn[i], 2880 + 1080 * i, 4440, 975, 375);
    }
    // OK is the default button, so Enter applies the settings and closes.
    cmdBtn[0]->setDefault(true);
}

void frmConfig::createObjectPage()
{
    PictureBox *page = picTabSheet[0];
    fraColor = newFrame(page, QStringLiteral("fraColor"), 240, 120, 2055, 1335);
    grpColor = newOptionGroup(fraColor, optColor, QStringLiteral("optColor"));
    fraSize = newFrame(page, QStringLiteral("fraSize"), 240, 1560, 2055, 1815);
    grpSize = newOptionGroup(fraSize, optSize, QStringLiteral("optSize"));
    fraFinger = newFrame(page, QStringLiteral("fraFinger"), 2400, 120, 2055, 1335);
    grpFinger = newOptionGroup(fraFinger, optFinger, QStringLiteral("optFinger"));

    picSampleFrame = new QFrame(page);
    picSampleFrame->setObjectName(QStringLiteral("picSampleFrame"));
    picSampleFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picSampleFrame->setLineWidth(2);
    placeTwips(picSampleFrame, 2400, 1680, 2055, 1695);
    // The inside of the border, so that the largest sample is cut off by the frame, not drawn over it.
    auto *sampleClient = new PictureBox(picSampleFrame);
    sampleClient->setGeometry(picSampleFrame->contentsRect());
    // The sample is a child of the inner box; DrawSample places it at the box's top-left.
    picSample = new PictureBox(sampleClient);
    picSample->setObjectName(QStringLiteral("picSample"));
}

void frmConfig::createViewPage()
{
    PictureBox *page = picTabSheet[1];
    fraLanguage = newFrame(page, QStringLiteral("fraLanguage"), 240, 240, 3855, 855);
    cmbLanguage = new QComboBox(fraLanguage);
    cmbLanguage->setObjectName(QStringLiteral("cmbLanguage"));
    cmbLanguage->setEditable(false);
    placeTwips(cmbLanguage, 240, 360, 3255, 300);
    fraStart = newFrame(page, QStringLiteral("fraStart"), 240, 1200, 3855, 975);
    chkStart = {newCheckBox(fraStart, QStringLiteral("chkStart0"), 240, 240, 3135),
                newCheckBox(fraStart, QStringLiteral("chkStart1"), 240, 600, 3135)};
    chkAlwaysTop = newCheckBox(page, QStringLiteral("chkAlwaysTop"), 480, 2400, 2655);
    chkToolTip = newCheckBox(page, QStringLiteral("chkToolTip"), 480, 2760, 2655);
}

void frmConfig::createSoundPage()
{
    chkSound = newCheckBox(picTabSheet[2], QStringLiteral("chkSound"), 240, 240, 2535);
}

void frmConfig::connectEvents()
{
    connectOptionGroup(grpColor, m_pendingColor);
    connectOptionGroup(grpSize, m_pendingSize);
    connectOptionGroup(grpFinger, m_pendingFinger);
    connect(cmbLanguage, &QComboBox::currentIndexChanged, this,
            [this](int item) { chkStart[1]->setEnabled(ConfigRules::adviceAllowed(item)); });

    connect(picTab, &PictureBox::gotFocus, this, [this] { m_pageTabs->GotFocus(); });
    connect(picTab, &PictureBox::lostFocus, this, [this] { m_pageTabs->LostFocus(); });
    connect(picTab, &PictureBox::keyPressed, this, [this](QKeyEvent *event) {
        // The page is shown right after the key so that it always matches the strip's selection.
        m_pageTabs->KeyDown(keyCode(event->key()), shiftBits(event->modifiers()));
        showSelectedPage();
        // Enter and Esc must still reach the default and cancel buttons.
        if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)
            event->ignore();
    });
    connect(picTab, &PictureBox::mousePressed, this, [this](QMouseEvent *event) {
        const QPointF at = event->position();
        // The press position, in the strip's own pixels, goes to the strip, and the shown page
        // follows whatever selection results.
        m_pageTabs->MouseDown(buttonNumber(event->button()), shiftBits(event->modifiers()), float(at.x()),
                              float(at.y()));
        showSelectedPage();
    });

    connect(cmdBtn[0], &QPushButton::clicked, this, [this] {
        // Settings are written only here; Cancel rejects without touching AppState.
        apply();
        accept();
    });
    connect(cmdBtn[1], &QPushButton::clicked, this, &QDialog::reject);
}

// A selected option becomes the pending choice and the sample follows it at once.
void frmConfig::connectOptionGroup(QButtonGroup *group, int &pending)
{
    // pending refers to a member of this dialog, so it stays valid for as long as the connection
    // does.
    connect(group, &QButtonGroup::idToggled, this, [this, &pending](int id, bool checked) {
        // Switching options emits twice, once unchecking the old button and once checking the new
        // one; only the second counts.
        if (!checked)
            return;
        pending = id;
        DrawSample(m_pendingSize, m_pendingColor, m_pendingFinger);
    });
}

void frmConfig::applyFonts()
{
    const cWindow::FontDescription messageFont = cWindow::MessageBoxFont(this);
    cWindow::applyFont(this, messageFont);
    // Picture boxes and the combo box keep the designed font. Group boxes and buttons are also
    // given the message font explicitly, after the dialog gets it.
    for (QWidget *designed : findChildren<PictureBox *>())
        designed->setFont(designedFont());
    cmbLanguage->setFont(designedFont());
    for (QWidget *frame : findChildren<QGroupBox *>())
        cWindow::applyFont(frame, messageFont);
    for (QWidget *button : findChildren<QAbstractButton *>())
        cWindow::applyFont(button, messageFont);
}

void frmConfig::LoadCaptions(bool language)
{
    setWindowTitle(ConfigRules::title(language, m_context.SettingsSection, QString::fromUtf8(TokaloVersion::ProductName)));
    // English disables the advice box at first. The combo box's handler may then set it again as
    // its items are added and selected.
    if (language)
        chkStart[1]->setEnabled(false);
    const int base = ConfigRules::captionBase(language);
    // Captions are base + k: k 0 to 2 name the tabs, 3 to 15 the object frames and options, 16 to
    // 24 the view and sound controls, 25 and 26 the buttons.
    auto caption = [base](int k) { return ResourceCatalogue::LoadResString(base + k); };

    for (int k = 0; k < 3; ++k)
        m_pageTabs->Add(caption(k));
    fraColor->setTitle(caption(3));
    for (int i = 0; i < 3; ++i)
        optColor[i]->setText(caption(4 + i));
    fraFinger->setTitle(caption(7));
    for (int i = 0; i < 3; ++i)
        optFinger[i]->setText(caption(8 + i));
    fraSize->setTitle(caption(11));
    for (int i = 0; i < 4; ++i)
        optSize[i]->setText(caption(12 + i));
    fraLanguage->setTitle(caption(16));
    fraStart->setTitle(caption(19));
    chkStart[0]->setText(caption(20));
    chkStart[1]->setText(caption(21));
    chkAlwaysTop->setText(caption(22));
    chkToolTip->setText(caption(23));
    chkSound->setText(caption(24));
    cmdBtn[0]->setText(caption(25));
    cmdBtn[1]->setText(caption(26));

    cmbLanguage->addItem(caption(17));
    cmbLanguage->addItem(caption(18));
    // Changing the selection here runs the language handler connected in connectEvents.
    cmbLanguage->setCurrentIndex(language ? ConfigRules::EnglishItem : 0);
}

void frmConfig::ShowCurrentOptions()
{
    const AppState &s = m_context.appState();
    // Stored values pass through ConfigRules before they index the option arrays.
    const int color = ConfigRules::shownColor(s.Color);
    const int size = ConfigRules::shownSize(s.Size);
    const int finger = ConfigRules::shownFinger(s.Finger);
    // Each setChecked runs the group handler, which draws a sample with whatever the other pending
    // values hold at that moment. The assignments and the draw below make the final sample match
    // all three choices.
    optColor[color]->setChecked(true);
    optFinger[finger]->setChecked(true);
    optSize[size]->setChecked(true);
    m_pendingColor = color;
    m_pendingSize = size;
    m_pendingFinger = finger;
    DrawSample(m_pendingSize, m_pendingColor, m_pendingFinger);

    chkStart[0]->setChecked(s.MaxOnStart);
    chkStart[1]->setChecked(s.TokaloAdvice);
    chkAlwaysTop->setChecked(s.AllwaysTop);
    chkToolTip->setChecked(s.TipHelp);
    chkSound->setChecked(s.Sound);
}

void frmConfig::SetHelpContextIds()
{
    setProperty("HelpContextID", 600);
    const std::pair<QWidget *, int> ids[] = {
        {fraColor, 601},     {fraSize, 602},     {fraFinger, 603},    {picSampleFrame, 604}, {fraLanguage, 701},
        {fraStart, 702},     {chkStart[0], 703}, {chkStart[1], 704},  {chkAlwaysTop, 705},   {chkToolTip, 706},
        {chkSound, 801},     {cmdBtn[0], 401},   {cmdBtn[1], 404},
    };
    // Every listed control gets its topic number as a property.
    for (const auto &[control, id] : ids)
        control->setProperty("WhatsThisHelpID", id);
}

void frmConfig::ArrangeTabPages()
{
    // Tab 0 is selected first, so the shown page starts at the first tab.
    m_pageTabs->SetSelectedIndex(0);
    // The strip is moved before its client area is read, since ClientLeft and ClientTop are in
    // twips of the strip's container.
    picTab->move(8, 8);
    for (int i = 0; i < m_pageTabs->Count(); ++i) {
        // Every page covers the same inside of the page frame, converted from twips to pixels.
        picTabSheet[i]->setGeometry(cWindow::toPixelsX(m_pageTabs->ClientLeft()),
                                    cWindow::toPixelsY(m_pageTabs->ClientTop()),
                                    cWindow::toPixelsX(m_pageTabs->ClientWidth()),
                                    cWindow::toPixelsY(m_pageTabs->ClientHeight()));
    }
    showSelectedPage();
    // ConfigRules places both buttons from the strip's final geometry and returns the client size
    // as well.
    const ConfigRules::Arrangement a = ConfigRules::arrange(picTab->geometry(), cmdBtn[0]->size(), cmdBtn[1]->size());
    cmdBtn[1]->move(a.cancel);
    cmdBtn[0]->move(a.ok);
    // Qt sizes the client area, so the frame sizes are not added here.
    setFixedSize(a.client);
}

void frmConfig::drawDialogFrame()
{
    m_background->setGeometry(rect());
    m_background->setImageSize(size());
    cDraw3D::TokaloForm(m_background->image(), width(), height(), palette());
    // Lowered after painting so that it sits beneath every control created before it.
    m_background->lower();
}

void frmConfig::DrawSample(int size, int color, int finger)
{
    // The sample is hidden while its size and image change, and shown again with the finished
    // picture.
    picSample->hide();
    const QImage sheet = ResourceCatalogue::LoadResPicture(BubbleSprites::sheetFor(size));
    // Takes one cell from the sheet for this size, tinted by color over the sample's background
    // colour, then enlarges it by the factor for the size.
    const QImage cell = BubbleSprites::compose(sheet, ConfigRules::sampleCell(size), BubbleSprites::Intact, color,
                                               picSample->backColor());
    const QImage sample = BubbleSprites::enlarge(cell, BubbleSprites::scaleFor(size));
    // Placed at the inner box's top-left; a sample larger than the box is cut off at the frame
    // border.
    picSample->setGeometry(QRect(QPoint(0, 0), sample.size()));
    picSample->image() = sample;
    picSample->show();
    picSample->update();

    // Fingers 0 and 1 give the sample frame cursors 200 and 201, and finger 2 restores the default
    // cursor. Any other value leaves the cursor as it was.
    if (finger == 0 || finger == 1)
        picSampleFrame->setCursor(ResourceCatalogue::LoadResCursor(200 + finger));
    else if (finger == 2)
        picSampleFrame->unsetCursor();
}

void frmConfig::showSelectedPage()
{
    // For a selected index from 0 to 2, exactly one page is visible; for any other index, all
    // pages are hidden.
    for (int i = 0; i < m_pageTabs->Count(); ++i)
        picTabSheet[i]->setVisible(i == m_pageTabs->SelectedIndex());
}

void frmConfig::apply()
{
    // A mnemonic clicks its button 100 ms after the key: an Enter inside that time must not
    // lose the choice it made.
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        // A button that is pressed but not yet clicked is released and clicked now, so its toggle
        // and handlers run before the values are read. OK itself is skipped.
        if (button->isDown() && button != cmdBtn[0]) {
            button->setDown(false);
            button->click();
        }
    }
    AppState &s = m_context.appState();
    s.Color = m_pendingColor;
    s.Size = m_pendingSize;
    s.Finger = m_pendingFinger;
    // Language becomes true when the chosen item's text equals the English item's text.
    s.Language = cmbLanguage->currentText() == cmbLanguage->itemText(ConfigRules::EnglishItem);
    s.MaxOnStart = chkStart[0]->isChecked();
    s.TokaloAdvice = chkStart[1]->isChecked();
    s.AllwaysTop = chkAlwaysTop->isChecked();
    s.TipHelp = chkToolTip->isChecked();
    s.Sound = chkSound->isChecked();
}
