#pragma once

#include <QProxyStyle>

// The classic style with its one-pixel lines kept whole at a fractional scale. Drawn as they
// are, a line of one logical pixel covers one device pixel here and two there, so one separator
// of a menu looks thicker than the next, and the menu bar's empty part drew a bottom line of its
// own that stood apart from the bar's.
class PixelSnappedStyle : public QProxyStyle {
public:
    explicit PixelSnappedStyle(QStyle *base) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

private:
    static void drawMenuBarBackground(const QStyleOption &option, QPainter &painter);
    static void drawSeparator(const QStyleOption &option, QPainter &painter);
};
