#include "dialogs/AdviceDialog.h"

#include "core/AppContext.h"
#include "platform/Bevel.h"
#include "platform/HelpViewer.h"
#include "platform/PictureBox.h"
#include "platform/ScreenUnits.h"
#include "platform/SystemFonts.h"
#include "platform/WindowCentring.h"
#include "resources/ResourceCatalogue.h"
#include "resources/TextCatalogue.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>
#include <QtMath>

namespace {
constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr QSize MinimumFrameSize(240, 120);
// The sunken border of the advice panel; its inside starts this far in.
constexpr int FrameBorder = 2;
constexpr int BulbStrip = 32;
constexpr int CheckBoxHeightTwips = 375;
constexpr int OkWidthTwips = 1575;
constexpr double CheckBoxWidthFactor = 1.2;
constexpr QTextOption::WrapMode AdviceWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;

bool inLatinRun(QChar c)
{
    return (c.unicode() < 0x80 && c.isLetterOrNumber()) || QStringView(u"/:+.-").contains(c);
}

// Japanese text may break between any two characters, and a line may break after "/" or "-", so
// a token such as "/MES:1001" could split where a slightly wider font ends a line. A word joiner
// after such a mark inside a token keeps it on one line at every scale; nowhere else, so a
// screen reader's text differs from the written one only there.
QString withTokensKeptWhole(const QString &text)
{
    constexpr QChar WordJoiner(0x2060);
    QString joined;
    joined.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool breakable = i > 0 && (text[i - 1] == u'/' || text[i - 1] == u'-');
        if (breakable && inLatinRun(text[i - 1]) && inLatinRun(text[i]))
            joined += WordJoiner;
        joined += text[i];
    }
    return joined;
}

// A button as high as its caption needs, for the classic dialogs' text-sized buttons.
void fitButtonHeight(QPushButton *button)
{
    const QFontMetrics metrics(button->font());
    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
    button->setFixedHeight(metrics.boundingRect(caption).height() + 12);
}

// The height a plain text box of this width needs to show the text whole: its wrapped lines
// between the document's top and bottom margins, and one pixel more, since the box counts a
// line that touches its bottom edge as cut and lets it scroll.
int wrappedHeight(const QString &text, const QFont &font, int width, qreal margin)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(AdviceWrap);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width - 2 * margin);
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height + 2 * margin) + 1;
}

int bottomOf(const QWidget *widget)
{
    return widget->y() + widget->height();
}

int rightOf(const QWidget *widget)
{
    return widget->x() + widget->width();
}
}

AdviceDialog::AdviceDialog(AppContext &context, QWidget *mainWindow, const QString &argumentText)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_context(context),
      m_mainWindow(mainWindow),
      m_language(AdvicePicker::writtenIn(context.appState().language)),
      m_picker(argumentText, TextCatalogue::adviceCount(m_language))
{
    // Modal to the main window only, so that the help window opened from it can be used.
    setWindowModality(Qt::WindowModal);
    createControls();
    applyDialogFont();
    layOutControls();

    m_context.seedFromClock();
    showAdvice(pickAdvice());
    m_nextButton->setEnabled(!m_picker.optionGiven());
    m_adviceCheck->setChecked(m_context.appState().tokaloAdvice);

    setWindowTitle(text(Text::AdviceTitle));
    setFixedSize(rightOf(m_okButton) + Margin, bottomOf(m_adviceCheck) + Margin);
    placeOnScreen();
    drawFrame();
    setHelpTopics();
    m_nextCount = 0;
    m_okButton->setFocus();
}

void AdviceDialog::createControls()
{
    m_background = new PictureBox(this);
    m_background->lower();

    m_framePicture = new PictureBox(this);
    m_framePicture->setObjectName(QStringLiteral("framePicture"));
    m_framePicture->setAccessibleName(text(Text::AdviceName));
    m_framePicture->setBackColor(palette().color(QPalette::Base));

    m_adviceText = new QPlainTextEdit(m_framePicture);
    m_adviceText->setObjectName(QStringLiteral("adviceText"));
    m_adviceText->setAccessibleName(text(Text::AdviceName));
    m_adviceText->setReadOnly(true);
    // Shown whole, so Tab passes it by; a click still lets the advice be selected and copied.
    m_adviceText->setFocusPolicy(Qt::ClickFocus);
    m_adviceText->installEventFilter(this);
    m_adviceText->setFrameShape(QFrame::NoFrame);
    m_adviceText->setWordWrapMode(AdviceWrap);
    m_adviceText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_adviceText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_adviceCheck = new QCheckBox(text(Text::AdviceOnStartCheck), this);
    m_adviceCheck->setObjectName(QStringLiteral("adviceCheck"));
    connect(m_adviceCheck, &QCheckBox::clicked, this, &AdviceDialog::adviceClicked);

    m_okButton = new QPushButton(text(Text::OkButton), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    m_nextButton = new QPushButton(text(Text::NextAdviceButton), this);
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    connect(m_nextButton, &QPushButton::clicked, this, &AdviceDialog::nextClicked);
}

void AdviceDialog::applyDialogFont()
{
    const QFont font = SystemFonts::messageBoxFont();
    setFont(font);
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_framePicture, m_adviceText, m_adviceCheck, m_okButton, m_nextButton})
        control->setFont(font);
}

QString AdviceDialog::text(Text name) const
{
    return TextCatalogue::text(name, m_language);
}

QStringList AdviceDialog::shownTexts() const
{
    QStringList texts{text(Text::ClosingAdvice)};
    const int count = TextCatalogue::adviceCount(m_language);
    for (int number = AdvicePicker::FirstAdvice; number < AdvicePicker::FirstAdvice + count; ++number)
        texts << TextCatalogue::advice(number, m_language);
    return texts;
}

// The panel keeps its size unless the font needs more room: then it grows downwards until
// the tallest text it can show fits whole, so no punch line is ever cut off.
QSize AdviceDialog::panelSize() const
{
    const int textWidth = MinimumFrameSize.width() - 2 * FrameBorder;
    const qreal margin = m_adviceText->document()->documentMargin();
    int tallest = 0;
    for (const QString &text : shownTexts())
        tallest = qMax(tallest, wrappedHeight(withTokensKeptWhole(text), m_adviceText->font(), textWidth, margin));
    return {MinimumFrameSize.width(), qMax(MinimumFrameSize.height(), tallest + BulbStrip + 2 * FrameBorder)};
}

void AdviceDialog::layOutControls()
{
    const QSize panel = panelSize();
    m_framePicture->setGeometry(QRect(QPoint(Margin, Margin), panel));
    m_framePicture->setImageSize(panel);
    QPainter painter(&m_framePicture->image());
    Bevel::drawEdge(painter, m_framePicture->rect(), Bevel::SunkenEdge, palette());
    const QRect inside = m_framePicture->rect().adjusted(FrameBorder, FrameBorder, -FrameBorder, -FrameBorder);
    painter.drawPixmap(inside.topLeft(), ResourceCatalogue::icon(Icon::Bulb).pixmap(BulbStrip, BulbStrip));
    m_adviceText->setGeometry(inside.adjusted(0, BulbStrip, 0, 0));

    const QString caption = m_adviceCheck->text();
    const int captionWidth = int(CheckBoxWidthFactor * QFontMetrics(font()).horizontalAdvance(caption));
    // The box and its spacing must not clip the caption, whatever the style's metrics.
    m_adviceCheck->setGeometry(m_framePicture->x(), bottomOf(m_framePicture) + Gap,
                               qMax(captionWidth, m_adviceCheck->sizeHint().width()),
                               ScreenUnits::toPixelsY(CheckBoxHeightTwips));

    fitButtonHeight(m_okButton);
    m_okButton->setFixedWidth(ScreenUnits::toPixelsX(OkWidthTwips));
    m_okButton->move(rightOf(m_framePicture) + Gap, m_framePicture->y());
    m_nextButton->setFixedSize(m_okButton->size());
    m_nextButton->move(m_okButton->x(), bottomOf(m_okButton) + Gap);
}

void AdviceDialog::placeOnScreen()
{
    const bool mainShown = m_mainWindow && m_mainWindow->isVisible() && !m_mainWindow->isMinimized();
    WindowCentring::centreOver(mainShown ? m_mainWindow : nullptr, this);
}

void AdviceDialog::drawFrame()
{
    m_background->setGeometry(rect());
    m_background->setImageSize(size());
    Bevel::drawDoubleFrame(m_background->image(), width(), height(), palette());
    m_background->update();
}

void AdviceDialog::setHelpTopics()
{
    HelpViewer::setTopic(this, HelpTopic::Advice);
    HelpViewer::setControlTopic(m_framePicture, HelpTopic::AdviceText);
    HelpViewer::setControlTopic(m_okButton, HelpTopic::OkButton);
    HelpViewer::setControlTopic(m_nextButton, HelpTopic::NextButton);
    HelpViewer::setControlTopic(m_adviceCheck, HelpTopic::AdviceOnStart);
}

QString AdviceDialog::pickAdvice() const
{
    return TextCatalogue::advice(m_picker.pickAdvice([this] { return m_context.uniform(); }), m_language);
}

void AdviceDialog::nextClicked()
{
    if (m_nextCount > 1) {
        m_nextButton->setEnabled(false);
        showAdvice(text(Text::ClosingAdvice));
        return;
    }
    ++m_nextCount;
    showAdvice(pickAdvice());
}

// The text box is no Tab stop, so a screen reader hears the advice as the description of the
// dialog (read when it opens) and of its Tab stops (read as they take the focus, and again on the
// change, since a reader speaks a new description of the control that has the focus; the last
// Next disables itself and passes the focus on).
void AdviceDialog::showAdvice(const QString &text)
{
    m_adviceText->setPlainText(withTokensKeptWhole(text));
    // Each control tells its own change of description.
    for (QWidget *widget : std::initializer_list<QWidget *>{this, m_okButton, m_nextButton, m_adviceCheck})
        widget->setAccessibleDescription(text);
}

void AdviceDialog::adviceClicked()
{
    m_context.appState().tokaloAdvice = m_adviceCheck->isChecked();
}

bool AdviceDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The read-only text box would swallow Enter and Esc; in this dialog both mean OK.
    if (watched == m_adviceText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_okButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
