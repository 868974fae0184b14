/*
 * Paints the title screen once into its picture box's image and text layer. drawTitle fixes the
 * size and centres the window on the screen in twips. It then masks the logo and six bubbles in
 * from resource pictures and prints right-aligned lines, most of them with a shadow. Finally it
 * frames the whole. load then shows the window and paints it at once.
 */
#include "startup/TitleScreen.h"

#include "TokaloVersion.h"
#include "core/AppContext.h"
#include "platform/Bevel.h"
#include "platform/PictureBox.h"
#include "platform/ScreenUnits.h"
#include "platform/WindowFrame.h"
#include "resources/ResourceCatalogue.h"
#include "resources/TextCatalogue.h"
#include "startup/MaskedBlit.h"
#include "startup/TitleLayout.h"

#include <QPainter>

namespace {
// Each bubble cell in the bubbles picture is 64 by 40: the plain bubble is in the top row and the
// popped one in the row below.
constexpr QSize BubbleCell(64, 40);
// The masks sit 192 pixels to the right of their pictures, in the same row.
constexpr int MaskColumn = 192;

// Prints a line with its top at y, ending margin pixels from the right; returns the next line's top.
int printRight(QPainter &painter, const QString &text, int margin, int y, const QColor &colour)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // A 120-pixel line with a margin of 10 gets x 185, so it ends at 305 in the 315-pixel width.
    const int x = TitleLayout::rightAlignedLeft(TitleLayout::ClientSize.width(), margin,
                                                metrics.horizontalAdvance(text));
    painter.setPen(colour);
    painter.drawText(x, y + metrics.ascent(), text);
    // The font's full height is added, so the next line sits straight under this one.
    return y + metrics.height();
}

// The shadow first, the face over it one pixel further left.
void printShadowed(QPainter &painter, const QString &text, int shadowY, int faceY, const QColor &shadow,
                   const QColor &face)
{
    printRight(painter, text, TitleLayout::ShadowMargin, shadowY, shadow);
    // A margin of 11 against the shadow's 10 puts the face one pixel further left. The callers
    // here give the face a smaller y, so it also sits higher.
    printRight(painter, text, TitleLayout::FaceMargin, faceY, face);
}

// The title's lines are Latin, which each of its fonts holds whole: without merging, Qt does
// not have fontconfig sort every font as fallbacks for each, milliseconds of the start.
QFont titleFont(const QString &family, int pointSize, bool bold)
{
    QFont font(family, pointSize, bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
}

TitleScreen::TitleScreen(const AppContext &context, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_context(context), m_surface(new PictureBox(this))
{
}

void TitleScreen::load()
{
    drawTitle();
    show();
    repaint();
}

void TitleScreen::drawTitle()
{
    setWindowTitle(QString());
    setFixedSize(TitleLayout::ClientSize);
    // rect() is only the final 315 by 240 after setFixedSize above.
    m_surface->setGeometry(rect());
    centre();
    m_surface->setImageSize(TitleLayout::ClientSize);
    QImage &image = m_surface->image();
    drawPictures(image);
    drawTexts(m_surface->textLayer());
    // The frame is drawn last, so it lies over anything drawn near the edges.
    Bevel::drawDoubleFrame(image, TitleLayout::ClientSize.width(), TitleLayout::ClientSize.height(), palette());
}

void TitleScreen::centre()
{
    // The frame size is added to the client size in twips, so the whole framed window is centred.
    const QSize window(WindowFrame::frameWidthTwips(this) + ScreenUnits::toTwipsX(TitleLayout::ClientSize.width()),
                       WindowFrame::frameHeightTwips(this) + ScreenUnits::toTwipsY(TitleLayout::ClientSize.height()));
    const QSize screen(ScreenUnits::screenWidthTwips(), ScreenUnits::screenHeightTwips());
    const QPoint twips = TitleLayout::centredPosition(screen, window);
    move(ScreenUnits::toPixelsX(twips.x()), ScreenUnits::toPixelsY(twips.y()));
}

void TitleScreen::drawPictures(QImage &image) const
{
    const QImage logo = ResourceCatalogue::picture(Picture::Logo);
    // The logo picture stacks the picture over its mask: for a height of 80, rows 0 to 39 are
    // drawn and rows 40 to 79 are the mask.
    const int half = logo.height() / 2;
    MaskedBlit::draw(image, TitleLayout::LogoPosition, logo, QRect(0, half, logo.width(), half),
                     QRect(0, 0, logo.width(), half));
    const QImage bubbles = ResourceCatalogue::picture(Picture::LargeBubbles);
    for (const TitleLayout::Bubble &bubble : TitleLayout::Bubbles) {
        // Popped bubbles take the second row, which starts at y 40.
        const int row = bubble.popped ? BubbleCell.height() : 0;
        MaskedBlit::draw(image, bubble.at, bubbles, QRect(QPoint(MaskColumn, row), BubbleCell),
                         QRect(QPoint(0, row), BubbleCell));
    }
}

void TitleScreen::drawTexts(QImage &image) const
{
    QPainter painter(&image);
    painter.setFont(titleFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, false));
    // The credits line has no shadow: its top is at y 160, in the button-text colour.
    printRight(painter, TextCatalogue::shared(Text::Credits), TitleLayout::ShadowMargin, 160,
               palette().color(QPalette::ButtonText));

    painter.setFont(titleFont(QStringLiteral("Times New Roman"), 15, true));
    printShadowed(painter, TextCatalogue::shared(Text::TitlePlatform), 65, 64, QColor(0, 0, 128), QColor(0, 0, 255));
    painter.setFont(titleFont(QStringLiteral("Times New Roman"), 14, true));
    const QString version = TitleLayout::versionLine(TokaloVersion::Major, TokaloVersion::Minor,
                                                     TokaloVersion::Revision);
    printShadowed(painter, version, 100, 98, QColor(0, 128, 128), QColor(0, 255, 255));

    painter.setFont(titleFont(QStringLiteral("Arial"), 9, true));
    const QString copyright = TitleLayout::copyrightLine(m_context.copyrightYears);
    const QColor shadow(128, 128, 0);
    const QColor face(255, 255, 0);
    int y = printRight(painter, copyright, TitleLayout::ShadowMargin, 125, shadow);
    printRight(painter, m_context.authorName, TitleLayout::ShadowMargin, y, shadow);
    y = printRight(painter, copyright, TitleLayout::FaceMargin, 124, face);
    printRight(painter, m_context.authorName, TitleLayout::FaceMargin, y, face);
}
