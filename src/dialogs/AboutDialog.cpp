/*
 * Builds the about box in a fixed order: controls, the message-box font, texts, then a layout that
 * places each control from the ones before it, and only then the background, centring and help
 * topics, since each step reads sizes or fonts the earlier ones left. The Desktop bundle carries
 * every outside effect: finding and starting the system-information tool and opening links. Plain
 * labels pass their events through the dialog's filter. Double clicks on the icon are counted in
 * the shared context, so the count outlives the box, and the third from zero turns the box into
 * one picture with only OK left.
 */
#include "dialogs/AboutDialog.h"

#include "core/AppContext.h"
#include "dialogs/AboutTexts.h"
#include "platform/Bevel.h"
#include "platform/HelpViewer.h"
#include "platform/PictureBox.h"
#include "platform/ScreenUnits.h"
#include "platform/SystemFonts.h"
#include "platform/SystemInfo.h"
#include "platform/ToolkitVersion.h"
#include "platform/WindowCentring.h"
#include "resources/ResourceCatalogue.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

namespace {
// Pixel spacing: Edge from the dialog's top-left corner, Gap between stacked controls, WideGap
// where a section changes.
constexpr int Edge = 8;
constexpr int Gap = 8;
constexpr int WideGap = 16;
constexpr int IconSize = 32;
// Used when the surprise picture fails to load, so the box still gets a size.
constexpr QSize SurprisePictureSize(240, 240);
constexpr int ButtonWidthTwips = 1665;
constexpr int ButtonHeightTwips = 345;

int bottomOf(const QWidget *widget)
{
    return widget->y() + widget->height();
}

int rightOf(const QWidget *widget)
{
    return widget->x() + widget->width();
}
}

const QColor AboutDialog::LinkColor(0, 0, 255);
const QColor AboutDialog::VisitedLinkColor(255, 0, 255);

AboutDialog::Desktop AboutDialog::systemDesktop()
{
    // The started program gets no arguments, and both lambdas hand back the success flag
    // unchanged.
    return {SystemInfoFinder(), [](const QString &program) { return QProcess::startDetached(program, {}); },
            [](const QUrl &url) { return QDesktopServices::openUrl(url); }};
}

// The flags ask for a title bar with a system menu and a close button only, leaving out minimise
// and maximise.
AboutDialog::AboutDialog(AppContext &context, QWidget *mainWindow, Desktop desktop)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint),
      m_mainWindow(mainWindow),
      m_context(context),
      m_desktop(std::move(desktop))
{
    // Modal to the main window only, so that the help window opened from it can be used.
    setWindowModality(Qt::WindowModal);
    createControls();
    // The font must come before setTexts, because makeLink underlines a copy of each link's
    // current font; a later setFont would drop the underline.
    applyDialogFont();
    setTexts();
    // Layout needs the final texts and font, since it sizes every label with adjustSize.
    layOutControls();
    // Looked up once; an empty path disables the button, and startSystemInfo checks it again.
    m_systemInfoPath = m_desktop.finder.findSystemInfo();
    m_systemInfoButton->setEnabled(!m_systemInfoPath.isEmpty());
    // Drawn after layout, because the background takes the final fixed size and the positions of
    // the icon, OK button and system line.
    drawBackground();
    WindowCentring::centreOver(m_mainWindow, this);
    setHelpTopics();
    m_okButton->setFocus();
}

void AboutDialog::createControls()
{
    m_background = new PictureBox(this);
    m_background->lower();

    m_iconLabel = createLabel("iconLabel");
    const QIcon icon = m_mainWindow ? m_mainWindow->windowIcon() : windowIcon();
    m_iconLabel->setPixmap(icon.pixmap(IconSize, IconSize));
    // Scaled into a fixed 32-pixel square whatever size the pixmap comes in; surprise later
    // replaces both.
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setFixedSize(IconSize, IconSize);

    m_titleLabel = createLabel("titleLabel");
    m_titleLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_copyrightLabel = createLabel("copyrightLabel");
    m_counterLabel = createLabel("counterLabel");
    m_osVersionLabel = createLabel("osVersionLabel");
    m_mailLabel = createLink("mailLabel", AboutTexts::mailUrl());
    m_homePageLabel = createLink("homePageLabel", AboutTexts::homePageUrl());

    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    m_systemInfoButton = new QPushButton(this);
    m_systemInfoButton->setObjectName(QStringLiteral("systemInfoButton"));
    // Keeps this button from becoming the default while it has the focus, so Enter still presses
    // OK.
    m_systemInfoButton->setAutoDefault(false);
    connect(m_systemInfoButton, &QPushButton::clicked, this, &AboutDialog::startSystemInfo);
}

QLabel *AboutDialog::createLabel(const char *name)
{
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so catalogue texts are never read as markup; the filter lets eventFilter see
    // this label's events, though only the icon's double clicks are acted on.
    label->setTextFormat(Qt::PlainText);
    label->installEventFilter(this);
    return label;
}

LinkLabel *AboutDialog::createLink(const char *name, const QUrl &url)
{
    auto *link = new LinkLabel(this);
    link->setObjectName(QString::fromLatin1(name));
    link->setTextFormat(Qt::PlainText);
    // The URL is captured by value; link labels get no event filter.
    connect(link, &LinkLabel::activated, this, [this, link, url] { openLink(link, url); });
    return link;
}

void AboutDialog::applyDialogFont()
{
    const QFont font = SystemFonts::messageBoxFont();
    setFont(font);
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_titleLabel, m_copyrightLabel, m_counterLabel, m_osVersionLabel, m_mailLabel,
                                          m_homePageLabel, m_okButton, m_systemInfoButton})
        control->setFont(font);
}

void AboutDialog::setTexts()
{
    const AppState &state = m_context.appState();
    // Texts come in the language stored in the app state when the box is built.
    const AboutTexts texts(state.language, m_context.authorName);
    setWindowTitle(texts.caption());
    m_iconLabel->setAccessibleName(texts.iconName());
    m_titleLabel->setText(texts.title());
    m_copyrightLabel->setText(texts.copyright(m_context.copyrightYears));
    // The system locale supplies the thousands separator of the lifetime count.
    m_counterLabel->setText(texts.counter(state.tokaloCount, QLocale::system()));
    m_osVersionLabel->setText(texts.osVersion(SystemInfo().osName(), ToolkitVersion().shellPlatformType()));
    m_mailLabel->setText(texts.mail());
    makeLink(m_mailLabel, texts.mailTip());
    m_homePageLabel->setText(texts.homePage());
    makeLink(m_homePageLabel, texts.homePageTip());
    m_okButton->setText(texts.okCaption());
    m_systemInfoButton->setText(texts.sysInfoCaption());
}

void AboutDialog::makeLink(QLabel *label, const QString &toolTip)
{
    label->setToolTip(toolTip);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LinkColor);
    label->setPalette(palette);
    QCursor cursor = ResourceCatalogue::pointer(Pointer::PointingHand);
    // Without the pointer picture, the desktop's own pointing hand says the same.
    if (cursor.shape() != Qt::BitmapCursor)
        cursor = QCursor(Qt::PointingHandCursor);
    label->setCursor(cursor);
}

void AboutDialog::layOutControls()
{
    // Each label first fits its text, so the positions below use real sizes.
    for (QLabel *label : std::initializer_list<QLabel *>{m_titleLabel, m_copyrightLabel, m_counterLabel,
                                                         m_osVersionLabel, m_mailLabel, m_homePageLabel})
        label->adjustSize();
    m_iconLabel->move(Edge, Edge);
    m_titleLabel->move(rightOf(m_iconLabel) + WideGap, m_iconLabel->y());
    m_copyrightLabel->move(m_titleLabel->x(), bottomOf(m_titleLabel) + Gap);
    m_counterLabel->move(m_copyrightLabel->x(), bottomOf(m_copyrightLabel) + Gap);
    m_osVersionLabel->move(m_counterLabel->x(), bottomOf(m_counterLabel) + Gap);
    m_mailLabel->move(m_iconLabel->x(), bottomOf(m_osVersionLabel) + WideGap);
    m_homePageLabel->move(m_mailLabel->x(), bottomOf(m_mailLabel) + Gap);

    const QSize buttonSize(ScreenUnits::toPixelsX(ButtonWidthTwips), ScreenUnits::toPixelsY(ButtonHeightTwips));
    m_okButton->setFixedSize(buttonSize);
    // OK stands right of the home-page link, level with the mail link; the other button sits a Gap
    // below it.
    m_okButton->move(rightOf(m_homePageLabel) + Gap, m_mailLabel->y());
    m_systemInfoButton->setFixedSize(buttonSize);
    m_systemInfoButton->move(m_okButton->x(), bottomOf(m_okButton) + Gap);

    // Sized from the buttons, but never so narrow or short that a long label is cut off.
    int right = rightOf(m_systemInfoButton);
    // Example: buttons ending at (300, 200) and the widest label ending at x 320 give right 320
    // and bottom 200, so a fixed 328 by 208 box.
    int bottom = bottomOf(m_systemInfoButton);
    for (QLabel *label : std::initializer_list<QLabel *>{m_titleLabel, m_copyrightLabel, m_counterLabel,
                                                         m_osVersionLabel, m_mailLabel, m_homePageLabel}) {
        right = qMax(right, rightOf(label));
        bottom = qMax(bottom, bottomOf(label));
    }
    setFixedSize(right + Gap, bottom + Gap);
}

void AboutDialog::drawBackground()
{
    m_background->setGeometry(rect());
    m_background->setImageSize(size());
    QImage &image = m_background->image();
    Bevel::drawDoubleFrame(image, width(), height(), palette());
    QPainter painter(&image);
    // The rule lies a Gap below the system line, from the icon's left edge to OK's right edge,
    // between the texts above and the links below.
    Bevel::drawEtchedRule(painter, m_iconLabel->x(), rightOf(m_okButton), bottomOf(m_osVersionLabel) + Gap, palette());
    m_background->update();
}

void AboutDialog::setHelpTopics()
{
    // Only the dialog and four controls get topics here.
    HelpViewer::setTopic(this, HelpTopic::About);
    HelpViewer::setControlTopic(m_iconLabel, HelpTopic::ProgramIcon);
    HelpViewer::setControlTopic(m_copyrightLabel, HelpTopic::Copyright);
    HelpViewer::setControlTopic(m_counterLabel, HelpTopic::Counter);
    HelpViewer::setControlTopic(m_okButton, HelpTopic::OkButton);
}

void AboutDialog::startSystemInfo()
{
    if (!m_systemInfoPath.isEmpty())
        m_desktop.startProgram(m_systemInfoPath);
}

void AboutDialog::openLink(QLabel *label, const QUrl &url)
{
    // The label turns the visited colour whatever openUrl returns.
    m_desktop.openUrl(url);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, VisitedLinkColor);
    label->setPalette(palette);
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only the icon's double clicks are taken; returning true keeps the label from seeing them.
    if (watched == m_iconLabel && event->type() == QEvent::MouseButtonDblClick) {
        surprise();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::surprise()
{
    // A hidden counter means the surprise already ran in this box, so further double clicks do
    // nothing and are not counted.
    if (m_counterLabel->isHidden())
        return;
    // The counter runs 0, 1, 2 over the first two double clicks; the third finds 2, resets it and
    // shows the surprise.
    if (m_context.eggClicks != 2) {
        ++m_context.eggClicks;
        return;
    }
    m_context.eggClicks = 0;
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_titleLabel, m_copyrightLabel, m_counterLabel, m_osVersionLabel, m_mailLabel,
                                          m_homePageLabel, m_systemInfoButton})
        control->hide();

    // Hidden while its pixmap, size and place change, then shown at the top-left corner so it
    // fills the box.
    m_iconLabel->hide();
    const QImage picture = ResourceCatalogue::picture(Picture::Surprise);
    m_iconLabel->setPixmap(QPixmap::fromImage(picture));
    // A picture that failed to load is null, and the label then takes 240 by 240.
    m_iconLabel->setFixedSize(picture.isNull() ? SurprisePictureSize : picture.size());
    m_iconLabel->move(0, 0);
    m_iconLabel->show();
    HelpViewer::setControlTopic(m_iconLabel, HelpTopic::SurpriseIcon);

    // The box shrinks to the picture; the background only gets the new geometry.
    setFixedSize(m_iconLabel->size());
    m_background->setGeometry(rect());
    // Help asked for in the main window now shows the surprise topic too.
    if (m_mainWindow)
        HelpViewer::setTopic(m_mainWindow, HelpTopic::Surprise);
    // OK sits WideGap in from the top-right corner: on a 240-pixel-wide box with a 100-pixel
    // button it goes to x 124, y 16; raising keeps it above the picture.
    m_okButton->move(width() - m_okButton->width() - WideGap, WideGap);
    m_okButton->raise();
    WindowCentring::centreOver(m_mainWindow, this);
    m_context.soundPlayer().playEvent(QStringLiteral("SystemStart"));
}
