/*
 * Renders and drives a tab strip on a picture box, leaving geometry and selection to
 * TabStripModel: each input goes to the model, and only a reported change leads to a redraw of
 * tabs and page frame followed by the focus dots. Pixels are set one by one into the box's image,
 * clipped to its bounds, and captions are painted into that same image. The client queries convert
 * the page area into twips through cWindow, offset by the box's position for left and top.
 * SetPicture has to come before Add, since Add measures with the box's font and draws.
 */
#include "dialogs/cTabStrip.h"

#include "platform/PictureBox.h"
#include "platform/cWindow.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Every pixel of a rectangle's outline, both corners included.
QList<QPoint> outlinePixels(const QRect &r)
{
    QList<QPoint> pixels;
    for (int x = r.left(); x <= r.right(); ++x)
        pixels << QPoint(x, r.top()) << QPoint(x, r.bottom());
    for (int y = r.top(); y <= r.bottom(); ++y)
        pixels << QPoint(r.left(), y) << QPoint(r.right(), y);
    return pixels;
}
}

void cTabStrip::SetPicture(PictureBox *ctlNewPicture)
{
    m_picture = ctlNewPicture;
}

void cTabStrip::Add(const QString &strCaption)
{
    // Tab width and height come from the caption's advance and the font's line height at the time
    // of adding.
    const QFontMetrics metrics(m_picture->font());
    m_model.add(strCaption, QSize(metrics.horizontalAdvance(strCaption), metrics.height()));
    DrawTabs();
}

void cTabStrip::SetSelectedIndex(int intNewSelectedIndex)
{
    // An unchanged or out-of-range index is dropped without any redraw.
    if (!m_model.setSelectedIndex(intNewSelectedIndex))
        return;
    DrawTabs();
    DrawTabFocus(true);
}

void cTabStrip::GotFocus()
{
    DrawTabFocus(true);
}

void cTabStrip::LostFocus()
{
    DrawTabFocus(false);
}

void cTabStrip::KeyDown(int KeyCode, int Shift)
{
    // Shift state is ignored; only the left and right arrow keys can move the selection, and not
    // past either end.
    Q_UNUSED(Shift);
    if (!m_model.keyDown(KeyCode))
        return;
    DrawTabs();
    DrawTabFocus(true);
}

void cTabStrip::MouseDown(int Button, int Shift, float X, float Y)
{
    // A left click outside every tab still leads to a redraw, although the selection is unchanged.
    Q_UNUSED(Shift);
    if (!m_model.mouseDown(Button, X, Y))
        return;
    DrawTabs();
    DrawTabFocus(true);
}

QRect cTabStrip::clientPixels() const
{
    // The page area depends only on the font height and the box size, so it changes when either
    // does.
    const int lineHeight = QFontMetrics(m_picture->font()).height();
    return TabStripModel::clientRect(lineHeight, m_picture->size());
}

int cTabStrip::ClientLeft() const
{
    return cWindow::toTwipsX(m_picture->x() + clientPixels().left());
}

int cTabStrip::ClientTop() const
{
    return cWindow::toTwipsY(m_picture->y() + clientPixels().top());
}

int cTabStrip::ClientWidth() const
{
    return cWindow::toTwipsX(clientPixels().width());
}

int cTabStrip::ClientHeight() const
{
    return cWindow::toTwipsY(clientPixels().height());
}

void cTabStrip::DrawTabs()
{
    // The image is sized to the box first, then each tab's outline and caption are drawn, then the
    // page frame, and one update() at the end repaints the box.
    m_picture->setImageSize(m_picture->size());
    for (int i = 0; i < m_model.count(); ++i) {
        for (const TabStripModel::Path &path : m_model.tabPaths(i))
            drawPath(path);
        drawCaption(i);
    }
    for (const TabStripModel::Path &path : m_model.pageFramePaths(m_picture->size()))
        drawPath(path);
    m_picture->update();
}

void cTabStrip::DrawTabFocus(bool show)
{
    // No tabs means no selected tab, and the focus geometry would read from an empty list.
    if (m_model.count() == 0)
        return;
    QImage &image = m_picture->image();
    const QRgb colour = m_picture->palette().color(show ? QPalette::ButtonText : QPalette::Button).rgb();
    // Hiding paints the full outline rectangle in the button colour, which covers every dot that
    // showing had set in the text colour.
    for (const QPoint &pixel : show ? m_model.focusDots() : outlinePixels(m_model.focusOutline()))
        if (image.rect().contains(pixel))
            image.setPixel(pixel, colour);
    m_picture->update();
}

void cTabStrip::drawPath(const TabStripModel::Path &path)
{
    QImage &image = m_picture->image();
    const QRgb colour = shadeColor(path.shade).rgb();
    // Segments run between consecutive points with each end pixel left out; pixels outside the
    // image are skipped.
    for (qsizetype i = 1; i < path.points.size(); ++i)
        for (const QPoint &pixel : TabStripModel::linePixels(path.points.at(i - 1), path.points.at(i)))
            if (image.rect().contains(pixel))
                image.setPixel(pixel, colour);
}

void cTabStrip::drawCaption(int index)
{
    // The caption is painted straight into the image, its baseline one font ascent below the
    // model's top-left point.
    QPainter painter(&m_picture->image());
    painter.setFont(m_picture->font());
    painter.setPen(m_picture->palette().color(QPalette::ButtonText));
    const QPoint topLeft = m_model.captionPosition(index);
    painter.drawText(topLeft.x(), topLeft.y() + QFontMetrics(m_picture->font()).ascent(),
                     m_model.tab(index).Caption);
}

QColor cTabStrip::shadeColor(TabStripModel::Shade shade) const
{
    const QPalette &palette = m_picture->palette();
    // Highlight maps to Light, DarkShadow to Shadow and Shadow to Dark; any other value falls
    // through to the button colour.
    switch (shade) {
    case TabStripModel::Shade::Highlight:
        return palette.color(QPalette::Light);
    case TabStripModel::Shade::DarkShadow:
        return palette.color(QPalette::Shadow);
    case TabStripModel::Shade::Shadow:
        return palette.color(QPalette::Dark);
    }
    return palette.color(QPalette::Button);
}
