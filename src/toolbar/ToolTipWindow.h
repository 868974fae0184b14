#pragma once

#include <QString>
#include <QWidget>

class PictureBox;

// The tooltip window: frameless but for a thin line, in the info colours and the status-bar
// font, never activated. Its client area inside the line is a picture box holding the caption.
class ToolTipWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int BorderPixels = 1;
    // The caption starts one pixel in from the client area's top-left corner.
    static constexpr int TextMarginPixels = 1;

    explicit ToolTipWindow(QWidget *parent = nullptr);

    // The caption last laid out in the window.
    QString tag() const { return m_tag; }
    // Also the window's accessible name, so a changed caption is told as a name change.
    void setTag(const QString &text);

    void applyInfoColours();
    // The caption's size in the window's font, in pixels.
    QSize textSize(const QString &text) const;
    // Clears the client area and prints the caption into its persistent image.
    void printCaption(const QString &text);
    PictureBox *client() const { return m_client; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitClientToBorder();

    PictureBox *m_client;
    QString m_tag;
};
