/*
 * Draws and drives the tab strip on a picture box: the model decides geometry and selection, and
 * this code turns the model's paths and points into pixels of the box's image, writes captions
 * onto the box's text layer and converts the page area into twips. Each input (add, selection,
 * key, mouse) goes to the model first, and a full redraw plus the focus dots follows only when the
 * model reports a change. setPicture has to come before add, since add measures with the box's
 * font and then draws.
 */
#include "dialogs/TabStrip.h"

#include "platform/PictureBox.h"
#include "platform/ScreenUnits.h"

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

void TabStrip::setPicture(PictureBox *box)
{
    m_picture = box;
}

void TabStrip::add(const QString &caption)
{
    // Captions are measured in the box's font at the time of adding; the model keeps those sizes
    // afterwards.
    const QFontMetrics metrics(m_picture->font());
    m_model.add(caption, QSize(metrics.horizontalAdvance(caption), metrics.height()));
    drawTabs();
}

void TabStrip::setSelectedIndex(int index)
{
    // An index equal to the current one or outside 0..count-1 is ignored with no redraw; otherwise
    // the focus dots are drawn again, because drawTabs does not draw them.
    if (!m_model.setSelectedIndex(index))
        return;
    drawTabs();
    drawTabFocus(true);
}

void TabStrip::gotFocus()
{
    drawTabFocus(true);
}

void TabStrip::lostFocus()
{
    drawTabFocus(false);
}

void TabStrip::keyDown(int key)
{
    // An arrow past either end is refused by the model, so nothing is redrawn.
    if (!m_model.keyDown(key))
        return;
    drawTabs();
    drawTabFocus(true);
}

void TabStrip::mouseDown(Qt::MouseButton button, float x, float y)
{
    // A left click off every tab still reports true, so the strip is redrawn although the
    // selection stays.
    if (!m_model.mouseDown(button, x, y))
        return;
    drawTabs();
    drawTabFocus(true);
}

QRect TabStrip::clientPixels() const
{
    // The page area depends only on the font's line height and the box size, so it moves when
    // either changes.
    const int lineHeight = QFontMetrics(m_picture->font()).height();
    return TabStripModel::clientRect(lineHeight, m_picture->size());
}

int TabStrip::clientLeft() const
{
    // Left and top add the box's own position, giving coordinates in the box's container rather
    // than in the box.
    return ScreenUnits::toTwipsX(m_picture->x() + clientPixels().left());
}

int TabStrip::clientTop() const
{
    return ScreenUnits::toTwipsY(m_picture->y() + clientPixels().top());
}

int TabStrip::clientWidth() const
{
    return ScreenUnits::toTwipsX(clientPixels().width());
}

int TabStrip::clientHeight() const
{
    return ScreenUnits::toTwipsY(clientPixels().height());
}

void TabStrip::drawTabs()
{
    // The image is sized to the box first, then each tab's lines and caption are drawn, then the
    // page frame, and one update() at the end schedules the repaint.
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

void TabStrip::drawTabFocus(bool show)
{
    // With no tabs there is no selected tab, and the model's focus geometry would index an empty
    // list.
    if (m_model.count() == 0)
        return;
    QImage &image = m_picture->image();
    const QRgb colour = m_picture->palette().color(show ? QPalette::ButtonText : QPalette::Button).rgb();
    // Showing sets every second pixel round the caption in the text colour; hiding paints the
    // whole outline in the button colour, which covers every dot and so erases them.
    for (const QPoint &pixel : show ? m_model.focusDots() : outlinePixels(m_model.focusOutline()))
        if (image.rect().contains(pixel))
            image.setPixel(pixel, colour);
    m_picture->update();
}

void TabStrip::drawPath(const TabStripModel::Path &path)
{
    QImage &image = m_picture->image();
    const QRgb colour = shadeColor(path.shade).rgb();
    // Each consecutive pair of points is one segment with its end pixel left out, so a one-point
    // path sets nothing; pixels outside the image are skipped.
    for (qsizetype i = 1; i < path.points.size(); ++i)
        for (const QPoint &pixel : TabStripModel::linePixels(path.points.at(i - 1), path.points.at(i)))
            if (image.rect().contains(pixel))
                image.setPixel(pixel, colour);
}

void TabStrip::drawCaption(int index)
{
    // Captions go to the box's separate text layer, with the baseline one font ascent below the
    // model's top-left point.
    QPainter painter(&m_picture->textLayer());
    painter.setFont(m_picture->font());
    painter.setPen(m_picture->palette().color(QPalette::ButtonText));
    const QPoint topLeft = m_model.captionPosition(index);
    painter.drawText(topLeft.x(), topLeft.y() + QFontMetrics(m_picture->font()).ascent(), m_model.tab(index).caption);
}

QColor TabStrip::shadeColor(TabStripModel::Shade shade) const
{
    const QPalette &palette = m_picture->palette();
    switch (shade) {
    case TabStripModel::Shade::Highlight:
        return palette.color(QPalette::Light);
    case TabStripModel::Shade::DarkShadow:
        return palette.color(QPalette::Shadow);
    case TabStripModel::Shade::Shadow:
        return palette.color(QPalette::Dark);
    }
    // Reached only for a Shade value outside the three listed, which the switch alone would leave
    // without a result.
    return palette.color(QPalette::Button);
}
