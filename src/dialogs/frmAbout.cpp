/*
 * Builds and runs the about dialog. The constructor creates the labels and buttons, applies the
 * message-box font, fills in the texts, lays everything out from the resulting label sizes and
 * then paints a 3D background behind it all. The steps run in that order because each one needs
 * the sizes the step before produced. Everything that reaches outside the dialog goes through the
 * injected Desktop functions: finding and starting the system-information tool, and opening the
 * mail and home-page links. Label clicks reach the dialog through its event filter, which opens
 * the links and counts double-clicks on the icon towards the surprise.
 */
#include "dialogs/frmAbout.h"

#include "core/AppContext.h"
#include "dialogs/AboutTexts.h"
#include "platform/PictureBox.h"
#include "platform/cDraw3D.h"
#include "platform/cSystem.h"
#include "platform/cVersion.h"
#include "platform/cWave.h"
#include "platform/cWindow.h"
#include "resources/ResourceCatalogue.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

namespace {
// Pixel spacings for the hand-placed layout. Edge insets the icon from the top-left corner, Gap
// separates neighbouring controls, and WideGap sets off the title column and the link block.
constexpr int Edge = 8;
constexpr int Gap = 8;
constexpr int WideGap = 16;
constexpr int IconSize = 32;
// The surprise picture's size when the picture fails to load.
constexpr QSize SurprisePictureSize(240, 240);
// Both buttons share this size, converted to pixels in layOutControls.
constexpr int ButtonWidthTwips = 1665;
constexpr int ButtonHeightTwips = 345;

// Returns one past the widget's last pixel row in its parent, so adding a gap gives the next free
// row: a label at y 8 with height 20 yields 28.
int bottomOf(const QWidget *widget)
{
    return widget->y() + widget->height();
}

int rightOf(const QWidget *widget)
{
    return widget->x() + widget->width();
}
}

const QColor frmAbout::LinkColor(0, 0, 255);
const QColor frmAbout::VisitedLinkColor(255, 0, 255);

// The program is started with no arguments, and the dialog ignores the result of both the start
// and the URL handler.
frmAbout::Desktop frmAbout::SystemDesktop()
{
    return {SystemInfoFinder(),
            [](const QString &program) { return QProcess::startDetached(program, {}); },
            [](const QUrl &url) { return QDesktopServices::openUrl(url); }};
}

frmAbout::frmAbout(AppContext &context, QWidget *mainWindow, Desktop desktop)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint),
      m_mainWindow(mainWindow),
      m_context(context),
      m_desktop(std::move(desktop))
{
    // Modal to the main window only, so that the help window opened from it can be used.
    setWindowModality(Qt::WindowModal);
    // Fonts and texts must be in place before layout, because adjustSize and the button sizes
    // depend on them; the background is painted only after layOutControls has fixed the dialog's
    // size.
    createControls();
    applyDialogFont();
    setTexts();
    layOutControls();
    // Looked up once. An empty path disables the button, and StartSystemInfo checks the path again
    // before starting anything.
    m_systemInfoPath = m_desktop.finder.FindSystemInfo();
    cmdSysInfo->setEnabled(!m_systemInfoPath.isEmpty());
    drawBackground();
    // Positioned only after the fixed size is known, relative to the main window.
    cWindow::SetChildWindowPos(m_mainWindow, this);
    SetHelpContextIds();
    cmdOK->setFocus();
}

void frmAbout::createControls()
{
    // Created first and lowered, so it stays beneath every control and only serves as the painted
    // backdrop.
    m_background = new PictureBox(this);
    m_background->lower();

    imgIcon = createLabel("imgIcon");
    imgIcon->setAccessibleName(QStringLiteral("Tokalo"));
    // Without a main window, the dialog's own icon stands in.
    const QIcon icon = m_mainWindow ? m_mainWindow->windowIcon() : windowIcon();
    imgIcon->setPixmap(icon.pixmap(IconSize, IconSize));
    imgIcon->setScaledContents(true);
    imgIcon->setFixedSize(IconSize, IconSize);

    lblTitle = createLabel("lblTitle");
    lblTitle->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblCopyright = createLabel("lblCopyright");
    lblCounter = createLabel("lblCounter");
    lblOSVersion = createLabel("lblOSVersion");
    lblMail = createLabel("lblMail");
    lblHomePage = createLabel("lblHomePage");

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo = new QPushButton(this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAutoDefault(false);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSystemInfo);
}

QLabel *frmAbout::createLabel(const char *name)
{
    // Every label gets the dialog as its event filter, but only imgIcon, lblMail and lblHomePage
    // are acted on there. Plain text format keeps captions from being read as rich text.
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->installEventFilter(this);
    return label;
}

void frmAbout::applyDialogFont()
{
    const cWindow::FontDescription font = cWindow::MessageBoxFont(this);
    cWindow::applyFont(this, font);
    // The dialog and each label and button get the font explicitly; imgIcon is left out because it
    // shows only a picture.
    for (QWidget *control : std::initializer_list<QWidget *>{lblTitle, lblCopyright, lblCounter, lblOSVersion,
                                                             lblMail, lblHomePage, cmdOK, cmdSysInfo})
        cWindow::applyFont(control, font);
}

void frmAbout::setTexts()
{
    const AppState &state = m_context.appState();
    const AboutTexts texts(state.Language, m_context.SettingsSection, m_context.AuthorName);
    setWindowTitle(texts.Caption());
    lblTitle->setText(texts.Title());
    lblCopyright->setText(AboutTexts::Copyright(m_context.CopyrightYears, m_context.AuthorName));
    // The lifetime count is formatted with the system locale, so its digit grouping follows the
    // desktop.
    lblCounter->setText(texts.Counter(state.TokaloCount, QLocale::system()));
    lblOSVersion->setText(AboutTexts::OSVersion(cSystem().OSName(), cVersion().ShellPlatformType()));
    lblMail->setText(AboutTexts::Mail());
    makeLink(lblMail, texts.MailTip());
    lblHomePage->setText(AboutTexts::HomePage());
    makeLink(lblHomePage, texts.HomePageTip());
    cmdSysInfo->setText(texts.SysInfoCaption());
}

// Gives a plain label the look of a link: underlined text in LinkColor and a hand pointer. The
// click itself is handled in eventFilter.
void frmAbout::makeLink(QLabel *label, const QString &toolTip)
{
    label->setToolTip(toolTip);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LinkColor);
    label->setPalette(palette);
    QCursor cursor = ResourceCatalogue::LoadResCursor(LinkCursor);
    // Without the pointer picture, the desktop's own pointing hand says the same.
    if (cursor.shape() != Qt::BitmapCursor)
        cursor = QCursor(Qt::PointingHandCursor);
    label->setCursor(cursor);
}

void frmAbout::layOutControls()
{
    // adjustSize gives each label the size of its text, and every position below is computed from
    // those sizes.
    for (QLabel *label : {lblTitle, lblCopyright, lblCounter, lblOSVersion, lblMail, lblHomePage})
        label->adjustSize();
    imgIcon->move(Edge, Edge);
    lblTitle->move(rightOf(imgIcon) + WideGap, imgIcon->y());
    lblCopyright->move(lblTitle->x(), bottomOf(lblTitle) + Gap);
    lblCounter->move(lblCopyright->x(), bottomOf(lblCopyright) + Gap);
    lblOSVersion->move(lblCounter->x(), bottomOf(lblCounter) + Gap);
    lblMail->move(imgIcon->x(), bottomOf(lblOSVersion) + WideGap);
    lblHomePage->move(lblMail->x(), bottomOf(lblMail) + Gap);

    const QSize buttonSize(cWindow::toPixelsX(ButtonWidthTwips), cWindow::toPixelsY(ButtonHeightTwips));
    cmdOK->setFixedSize(buttonSize);
    // The buttons stand right of the home-page label: OK level with the mail label, System Info
    // directly under OK.
    cmdOK->move(rightOf(lblHomePage) + Gap, lblMail->y());
    cmdSysInfo->setFixedSize(buttonSize);
    cmdSysInfo->move(cmdOK->x(), bottomOf(cmdOK) + Gap);

    // Sized from the buttons, but never so narrow or short that a long label is cut off.
    int right = rightOf(cmdSysInfo);
    int bottom = bottomOf(cmdSysInfo);
    for (QLabel *label : {lblTitle, lblCopyright, lblCounter, lblOSVersion, lblMail, lblHomePage}) {
        right = qMax(right, rightOf(label));
        bottom = qMax(bottom, bottomOf(label));
    }
    // Example: if cmdSysInfo ends at x 300 and the title at x 340, the dialog is 340 + 8 = 348
    // pixels wide.
    setFixedSize(right + Gap, bottom + Gap);
}

void frmAbout::drawBackground()
{
    // The backdrop covers the whole fixed-size client area, so this must run after layOutControls.
    m_background->setGeometry(rect());
    m_background->setImageSize(size());
    QImage &image = m_background->image();
    cDraw3D::TokaloForm(image, width(), height(), palette());
    QPainter painter(&image);
    // The etched rule runs from the icon's left edge to the OK button's right edge, Gap below the
    // OS line. Because the mail label starts WideGap below that line, the rule sits midway in the
    // space between them.
    cDraw3D::EtchedRule(painter, imgIcon->x(), rightOf(cmdOK), bottomOf(lblOSVersion) + Gap, palette());
    m_background->update();
}

void frmAbout::SetHelpContextIds()
{
    setProperty("HelpContextID", 900);
    imgIcon->setProperty("WhatsThisHelpID", 902);
    lblCopyright->setProperty("WhatsThisHelpID", 903);
    lblCounter->setProperty("WhatsThisHelpID", 904);
    cmdOK->setProperty("WhatsThisHelpID", 401);
}

void frmAbout::StartSystemInfo()
{
    if (!m_systemInfoPath.isEmpty())
        m_desktop.startProgram(m_systemInfoPath);
}

void frmAbout::openLink(QLabel *label, const QUrl &url)
{
    // The label turns VisitedLinkColor whatever openUrl returns.
    m_desktop.openUrl(url);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, VisitedLinkColor);
    label->setPalette(palette);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click on the icon is consumed so that the label does nothing else with it.
    if (watched == imgIcon && event->type() == QEvent::MouseButtonDblClick) {
        Surprise();
        return true;
    }
    if ((watched == lblMail || watched == lblHomePage) && event->type() == QEvent::MouseButtonRelease) {
        auto *label = static_cast<QLabel *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left-button release inside the label opens the link, so pressing and dragging off
        // the label cancels. The release is consumed either way.
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
            openLink(label, label == lblMail ? AboutTexts::MailUrl() : AboutTexts::HomePageUrl());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// EggClicks is kept in the context rather than the dialog, so counts can carry over from an
// earlier opening. Starting from 0, the first two double-clicks raise it to 1 and then 2, and the
// third resets it and shows the picture. Once lblCounter is hidden, further double-clicks do
// nothing.
void frmAbout::Surprise()
{
    if (lblCounter->isHidden())
        return;
    if (m_context.EggClicks != 2) {
        ++m_context.EggClicks;
        return;
    }
    m_context.EggClicks = 0;
    for (QWidget *control : std::initializer_list<QWidget *>{lblTitle, lblCopyright, lblCounter, lblOSVersion,
                                                             lblMail, lblHomePage, cmdSysInfo})
        control->hide();

    // The icon is hidden while its picture and size change, and shown again once it is at the
    // top-left.
    imgIcon->hide();
    const QImage picture = ResourceCatalogue::LoadResPicture(SurprisePicture);
    imgIcon->setPixmap(QPixmap::fromImage(picture));
    // The dialog takes the picture's size, or 240 by 240 when the picture failed to load.
    imgIcon->setFixedSize(picture.isNull() ? SurprisePictureSize : picture.size());
    imgIcon->move(0, 0);
    imgIcon->show();
    imgIcon->setProperty("WhatsThisHelpID", 1600);

    setFixedSize(imgIcon->size());
    m_background->setGeometry(rect());
    if (m_mainWindow)
        m_mainWindow->setProperty("HelpContextID", SurpriseHelpContext);
    // OK stays as the only way out: it is placed WideGap in from the top-right corner and raised
    // above the picture.
    cmdOK->move(width() - cmdOK->width() - WideGap, WideGap);
    cmdOK->raise();
    cWindow::SetChildWindowPos(m_mainWindow, this);
    cWave(m_context.soundPlayer).PlayWaveEvent(QStringLiteral("SystemStart"));
}
