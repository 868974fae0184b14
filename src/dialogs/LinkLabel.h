#pragma once

#include <QLabel>

// A line of text that acts as a link: a click with the left button opens it, and so do Enter
// and Space once Tab has given it the focus, which it shows with a dotted frame.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);
    // Opens the link, as a click or Enter does; assistive technology presses it through this.
    void open();

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
