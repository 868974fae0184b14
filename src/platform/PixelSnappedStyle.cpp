#include "platform/PixelSnappedStyle.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QtMath>

namespace {
bool isSeparator(const QStyleOption *option)
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    return item && item->menuItemType == QStyleOptionMenuItem::Separator;
}

// A band of whole device pixels, as many as the ratio has whole pixels, starting on the device
// row at or above a logical row.
QRectF deviceRows(qreal left, qreal right, int firstDeviceRow, int rows, qreal ratio)
{
    return QRectF(QPointF(left, firstDeviceRow / ratio), QPointF(right, (firstDeviceRow + rows) / ratio));
}
}

void PixelSnappedStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element == CE_MenuBarEmptyArea) {
        drawMenuBarBackground(*option, *painter);
        return;
    }
    if (element == CE_MenuItem && isSeparator(option)) {
        drawSeparator(*option, *painter);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The bar's face with a dark line along its bottom row, the row filled whole in device pixels.
void PixelSnappedStyle::drawMenuBarBackground(const QStyleOption &option, QPainter &painter)
{
    const QRect &rect = option.rect;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int top = qRound(rect.bottom() * ratio);
    const int bottom = qRound((rect.bottom() + 1) * ratio);
    painter.fillRect(rect, option.palette.button());
    painter.fillRect(deviceRows(rect.left(), rect.x() + rect.width(), top, bottom - top, ratio), option.palette.dark());
}

// A dark line over a light one across the item, each of whole device pixels.
void PixelSnappedStyle::drawSeparator(const QStyleOption &option, QPainter &painter)
{
    const QRect &rect = option.rect;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int rows = qMax(1, int(ratio));
    const int middle = rect.y() - 1 + rect.height() / 2;
    const int top = qFloor(middle * ratio);
    const qreal left = rect.x() + 2;
    const qreal right = rect.x() + rect.width() - 3;
    painter.fillRect(rect, option.palette.button());
    painter.fillRect(deviceRows(left, right, top, rows, ratio), option.palette.dark());
    painter.fillRect(deviceRows(left, right, top + rows, rows, ratio), option.palette.light());
}
