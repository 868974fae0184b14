#pragma once

#include "dialogs/TabStripModel.h"

#include <QColor>
#include <QString>

class PictureBox;

// A row of tabs over a 3D page frame, drawn with single-pixel lines into a picture box's
// persistent image. It owns no window: the host forwards the picture box's focus, key and
// mouse events and reads selectedIndex back afterwards to show the matching page.
class TabStrip {
public:
    void setPicture(PictureBox *box);
    PictureBox *picture() const { return m_picture; }

    void add(const QString &caption);
    int count() const { return m_model.count(); }
    int selectedIndex() const { return m_model.selectedIndex(); }
    void setSelectedIndex(int index);

    void gotFocus();
    void lostFocus();
    // The left and right arrows move the selection; other keys do nothing.
    void keyDown(int key);
    // Button 1 is the left button; X and Y are pixels of the picture box.
    void mouseDown(Qt::MouseButton button, float x, float y);

    // The inside of the page frame, in twips of the picture box's container.
    int clientLeft() const;
    int clientTop() const;
    int clientWidth() const;
    int clientHeight() const;

    const TabStripModel &model() const { return m_model; }

    // Draws the strip anew, after its picture box changed size.
    void redraw() { drawTabs(); }

private:
    void drawTabs();
    void drawTabFocus(bool show);
    void drawPath(const TabStripModel::Path &path);
    void drawCaption(int index);
    QColor shadeColor(TabStripModel::Shade shade) const;
    QRect clientPixels() const;

    PictureBox *m_picture = nullptr;
    TabStripModel m_model;
};
