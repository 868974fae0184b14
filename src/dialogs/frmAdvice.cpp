/*
 * Shows one piece of advice chosen from the resource strings and lets the user see a couple more.
 * The constructor sizes the advice panel so the tallest advice text fits, lays out the check box
 * and buttons around it, seeds the random source and shows the first pick. The check box writes
 * the show-at-start setting straight into the application state. The Next button shows a new pick
 * twice and then a closing message; Enter or Esc inside the text box act as OK.
 */
#include "dialogs/frmAdvice.h"

#include "TokaloVersion.h"
#include "core/AppContext.h"
#include "platform/FitButtonHeight.h"
#include "platform/PictureBox.h"
#include "platform/cDraw3D.h"
#include "platform/cWindow.h"
#include "resources/ResourceCatalogue.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>
#include <QtMath>

namespace {
// Pixel spacings and the smallest advice panel; the panel only ever grows taller than this.
constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr QSize MinimumFrameSize(240, 120);
// The sunken border of the advice panel; its inside starts this far in.
constexpr int FrameBorder = 2;
// Height of the strip above the text where the bulb icon is drawn; the icon is drawn at this size
// too.
constexpr int BulbStrip = 32;
constexpr int BulbIcon = 300;
constexpr int CheckBoxHeightTwips = 375;
constexpr int OkWidthTwips = 1575;
constexpr double CheckBoxWidthFactor = 1.2;
// Number of the resource string holding the advice count; the advice texts follow at 1001 onward.
constexpr int AdviceCountString = 1000;
constexpr QTextOption::WrapMode AdviceWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;

QString productName()
{
    return QString::fromUtf8(TokaloVersion::ProductName);
}

int adviceCount()
{
    // Text that is not a number gives 0; the result is narrowed to 16 bits.
    return qint16(ResourceCatalogue::LoadResString(AdviceCountString).trimmed().toInt());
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
        // Leading is included so the sum counts the space between lines as well as the lines
        // themselves.
        line.setLeadingIncluded(true);
        // Each line is laid out in the width left after both side margins, using the same wrap
        // mode as the text box.
        line.setLineWidth(width - 2 * margin);
        height += line.height();
    }
    layout.endLayout();
    // Example: two 15-pixel lines with a 4-pixel margin give 30 + 8 = 38, returned as 39.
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

const QString frmAdvice::ClosingMessage = QStringLiteral(
    "一度にそんなにたくさん見るなんて、楽しみが無くなってしまうでしょ?次回起動時までのお楽しみ。♪");

frmAdvice::frmAdvice(AppContext &context, QWidget *mainWindow, const QString &argumentText)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                              | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_context(context),
      m_mainWindow(mainWindow),
      m_picker(argumentText, adviceCount())
{
    // Modal to the main window only, so that the help window opened from it can be used.
    setWindowModality(Qt::WindowModal);
    // Layout comes first because the fixed size below is read from the button and check-box
    // positions; the frame is drawn only after that size is set.
    createControls();
    applyDialogFont();
    layOutControls();

    // Seeded from the clock before the first pick is drawn.
    m_context.RandomizeFromClock();
    txtAdvice->setPlainText(PickAdvice());
    // Next stays disabled when the picker reports an option given through the argument text.
    cmdNext->setEnabled(!m_picker.optionGiven());
    chkAdvice->setChecked(m_context.appState().TokaloAdvice);

    setWindowTitle(productName() + QStringLiteral(" - アドバイス"));
    setFixedSize(rightOf(cmdOK) + Margin, bottomOf(chkAdvice) + Margin);
    placeOnScreen();
    drawFrame();
    SetHelpContextIds();
    // NextCount starts at zero, which allows two further picks before the closing message.
    NextCount = 0;
    cmdOK->setFocus();
}

void frmAdvice::createControls()
{
    m_background = new PictureBox(this);
    m_background->lower();

    picFrame = new PictureBox(this);
    picFrame->setObjectName(QStringLiteral("picFrame"));
    picFrame->setAccessibleName(QStringLiteral("アドバイス"));
    // The frame is filled with the Base colour, the same colour the text box shows.
    picFrame->setBackColor(palette().color(QPalette::Base));

    txtAdvice = new QPlainTextEdit(picFrame);
    txtAdvice->setObjectName(QStringLiteral("txtAdvice"));
    txtAdvice->setAccessibleName(QStringLiteral("アドバイス"));
    txtAdvice->setReadOnly(true);
    txtAdvice->installEventFilter(this);
    txtAdvice->setFrameShape(QFrame::NoFrame);
    txtAdvice->setWordWrapMode(AdviceWrap);
    // Scroll bars stay off because panelSize already makes room for the tallest text.
    txtAdvice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtAdvice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    chkAdvice = new QCheckBox(productName() + QStringLiteral("の起動時に表示"), this);
    chkAdvice->setObjectName(QStringLiteral("chkAdvice"));
    connect(chkAdvice, &QCheckBox::clicked, this, &frmAdvice::adviceClicked);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdNext = new QPushButton(QStringLiteral("次を表示(&N)"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    connect(cmdNext, &QPushButton::clicked, this, &frmAdvice::nextClicked);
}

void frmAdvice::applyDialogFont()
{
    const cWindow::FontDescription font = cWindow::MessageBoxFont(this);
    cWindow::applyFont(this, font);
    for (QWidget *control : std::initializer_list<QWidget *>{picFrame, txtAdvice, chkAdvice, cmdOK, cmdNext})
        cWindow::applyFont(control, font);
}

QStringList frmAdvice::shownTexts()
{
    // Every text the box may show: the closing message and advice strings 1001 to 1000 + count.
    // With a count of 0, only the closing message is included.
    QStringList texts{ClosingMessage};
    const int count = adviceCount();
    for (int number = AdviceCountString + 1; number <= AdviceCountString + count; ++number)
        texts << ResourceCatalogue::LoadResString(number);
    return texts;
}

// The panel keeps its size unless the font needs more room: then it grows downwards until
// the tallest text it can show fits whole, so no punch line is ever cut off.
QSize frmAdvice::panelSize() const
{
    // The text gets the panel width minus both border sides: 240 - 4 = 236 pixels.
    const int textWidth = MinimumFrameSize.width() - 2 * FrameBorder;
    const qreal margin = txtAdvice->document()->documentMargin();
    int tallest = 0;
    for (const QString &text : shownTexts())
        tallest = qMax(tallest, wrappedHeight(text, txtAdvice->font(), textWidth, margin));
    // Example: a tallest text of 100 pixels needs 100 + 32 + 4 = 136, which beats the 120 minimum,
    // so the panel is 240 by 136.
    return {MinimumFrameSize.width(), qMax(MinimumFrameSize.height(), tallest + BulbStrip + 2 * FrameBorder)};
}

void frmAdvice::layOutControls()
{
    const QSize panel = panelSize();
    picFrame->setGeometry(QRect(QPoint(Margin, Margin), panel));
    picFrame->setImageSize(panel);
    // The sunken edge and the bulb are painted once into the frame's persistent image. The text
    // box then covers the rest of the inside, below the bulb strip.
    QPainter painter(&picFrame->image());
    cDraw3D::DrawEdge(painter, picFrame->rect(), cDraw3D::EDGE_SUNKEN, palette());
    const QRect inside = picFrame->rect().adjusted(FrameBorder, FrameBorder, -FrameBorder, -FrameBorder);
    painter.drawPixmap(inside.topLeft(), ResourceCatalogue::LoadResIcon(BulbIcon).pixmap(BulbStrip, BulbStrip));
    txtAdvice->setGeometry(inside.adjusted(0, BulbStrip, 0, 0));

    const QString caption = chkAdvice->text();
    // Example: a caption 150 pixels wide asks for 180.
    const int captionWidth = int(CheckBoxWidthFactor * QFontMetrics(font()).horizontalAdvance(caption));
    // The box and its spacing must not clip the caption, whatever the style's metrics.
    chkAdvice->setGeometry(picFrame->x(), bottomOf(picFrame) + Gap,
                           qMax(captionWidth, chkAdvice->sizeHint().width()),
                           cWindow::toPixelsY(CheckBoxHeightTwips));

    // OK's height is fitted to its text first; Next then copies OK's final size so the two buttons
    // match.
    basTokalo::FitButtonHeight(cmdOK);
    cmdOK->setFixedWidth(cWindow::toPixelsX(OkWidthTwips));
    cmdOK->move(rightOf(picFrame) + Gap, picFrame->y());
    cmdNext->setFixedSize(cmdOK->size());
    cmdNext->move(cmdOK->x(), bottomOf(cmdOK) + Gap);
}

void frmAdvice::placeOnScreen()
{
    // A hidden or minimised main window is not used as the reference for placing the dialog.
    const bool mainShown = m_mainWindow && m_mainWindow->isVisible() && !m_mainWindow->isMinimized();
    cWindow::SetChildWindowPos(mainShown ? m_mainWindow : nullptr, this);
}

void frmAdvice::drawFrame()
{
    m_background->setGeometry(rect());
    m_background->setImageSize(size());
    cDraw3D::TokaloForm(m_background->image(), width(), height(), palette());
    m_background->update();
}

void frmAdvice::SetHelpContextIds()
{
    setProperty("HelpContextID", 400);
    picFrame->setProperty("WhatsThisHelpID", 405);
    cmdOK->setProperty("WhatsThisHelpID", 401);
    cmdNext->setProperty("WhatsThisHelpID", 402);
    chkAdvice->setProperty("WhatsThisHelpID", 704);
}

QString frmAdvice::PickAdvice() const
{
    // The picker returns a resource number, drawn with the context's random source, and the string
    // is loaded from it.
    return ResourceCatalogue::LoadResString(m_picker.PickAdvice([this] { return m_context.Rnd(); }));
}

void frmAdvice::nextClicked()
{
    // The first two clicks raise NextCount from 0 to 1 and then 2, each showing a new pick. The
    // third click finds it above 1, shows the closing message and disables the button for the rest
    // of this opening.
    if (NextCount > 1) {
        cmdNext->setEnabled(false);
        txtAdvice->setPlainText(ClosingMessage);
        return;
    }
    ++NextCount;
    txtAdvice->setPlainText(PickAdvice());
}

void frmAdvice::adviceClicked()
{
    // Takes effect at once, however the dialog is then closed.
    m_context.appState().TokaloAdvice = chkAdvice->isChecked();
}

bool frmAdvice::eventFilter(QObject *watched, QEvent *event)
{
    // The read-only text box would swallow Enter and Esc; in this dialog both mean OK.
    if (watched == txtAdvice && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The click goes through the OK button, whose own connection accepts the dialog.
            cmdOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
