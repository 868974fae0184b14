#pragma once

#include "dialogs/TabStripModel.h"

#include <QColor>
#include <QString>

class PictureBox;

// A row of tabs over a 3D page frame, drawn with single-pixel lines into a picture box's
// persistent image. It owns no window: the host forwards the picture box's focus, key and
// mouse events and reads SelectedIndex back afterwards to show the matching page.
class cTabStrip {
public:
    void SetPicture(PictureBox *ctlNewPicture);
    PictureBox *Picture() const { return m_picture; }

    void Add(const QString &strCaption);
    int Count() const { return m_model.count(); }
    int SelectedIndex() const { return m_model.selectedIndex(); }
    void SetSelectedIndex(int intNewSelectedIndex);

    void GotFocus();
    void LostFocus();
    // KeyCode 37 is the left arrow, 39 the right arrow; Shift is not used.
    void KeyDown(int KeyCode, int Shift);
    // Button 1 is the left button; X and Y are pixels of the picture box.
    void MouseDown(int Button, int Shift, float X, float Y);

    // The inside of the page frame, in twips of the picture box's container.
    int ClientLeft() const;
    int ClientTop() const;
    int ClientWidth() const;
    int ClientHeight() const;

    const TabStripModel &model() const { return m_model; }

    // Draws the strip anew, after its picture box changed size.
    void Redraw() { DrawTabs(); }

private:
    void DrawTabs();
    void DrawTabFocus(bool show);
    void drawPath(const TabStripModel::Path &path);
    void drawCaption(int index);
    QColor shadeColor(TabStripModel::Shade shade) const;
    QRect clientPixels() const;

    PictureBox *m_picture = nullptr;
    TabStripModel m_model;
};
