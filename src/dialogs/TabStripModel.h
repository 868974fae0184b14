#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The rules of the tab strip without any surface: where each tab lies, which tab a click or an
// arrow key selects, the page area, and the one-pixel lines that draw tabs, page frame and focus
// mark. All coordinates are pixels of the strip's surface.
class TabStripModel {
public:
    struct TabItem {
        QString caption;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int right() const { return left + width; }
        int bottom() const { return top + height; }
    };

    enum class Shade { Highlight, DarkShadow, Shadow };

    // A polyline as MoveTo(first) then LineTo each further point; every LineTo stops short of its target.
    struct Path {
        Shade shade;
        QList<QPoint> points;
    };

    // Appends a tab whose caption measures textSize pixels.
    void add(const QString &caption, QSize textSize);
    int count() const { return int(m_tabs.size()); }
    const TabItem &tab(int index) const { return m_tabs.at(index); }
    int selectedIndex() const { return m_selected; }

    // Each returns true when the selection changed, so the strip has to be redrawn.
    bool setSelectedIndex(int index);
    bool keyDown(int key);
    // True when the strip has to be redrawn: a left click anywhere but on the selected tab.
    bool mouseDown(Qt::MouseButton button, double x, double y);

    // The first tab whose rectangle holds the point, edges included; -1 for none.
    int hitTest(double x, double y) const;

    // The inside of the page frame, for captions lineHeight pixels high on a surface of inner size.
    static QRect clientRect(int lineHeight, QSize inner);

    QList<Path> tabPaths(int index) const;
    QList<Path> pageFramePaths(QSize inner) const;
    QPoint captionPosition(int index) const;

    // The dotted rectangle round the selected tab's caption, and the outline that covers every dot.
    QList<QPoint> focusDots() const;
    QRect focusOutline() const;

    // The pixels a LineTo from one point to another sets, its end point left out.
    static QList<QPoint> linePixels(QPoint from, QPoint to);

private:
    QList<TabItem> m_tabs;
    int m_selected = 0;
};
