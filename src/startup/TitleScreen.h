#pragma once

#include <QWidget>

class AppContext;
class PictureBox;

// The title screen that stands in the middle of the screen while the program starts: the
// logo, six bubbles and five right-aligned lines, painted once into its persistent image.
class TitleScreen : public QWidget {
    Q_OBJECT
public:
    explicit TitleScreen(const AppContext &context, QWidget *parent = nullptr);

    // Draws the title, shows it and paints it at once, before start-up goes on.
    void load();
    void drawTitle();

private:
    void centre();
    void drawPictures(QImage &image) const;
    void drawTexts(QImage &image) const;

    const AppContext &m_context;
    PictureBox *m_surface;
};
