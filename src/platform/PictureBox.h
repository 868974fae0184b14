#pragma once

#include <QImage>
#include <QWidget>
#include <future>

// A surface that keeps what is drawn on it in an off-screen image and repaints from it.
// Transient drawing (a pressed button, a focus mark) goes into an overlay shown over the image
// until it is cleared. A press, a key and the focus are passed on as signals to an owner that
// draws a control on it; widgets of their own override the handlers instead.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    // Makes the persistent image this large, cleared to the back colour.
    void setImageSize(const QSize &size);
    // The same image made on another thread, for a caller with other work meanwhile: the pages
    // of a screen-sized image take milliseconds to come in. setImage takes the result. With no
    // thread to be had, it is made when the result is asked for.
    std::future<QImage> clearedImageInBackground(const QSize &size) const;
    void setImage(QImage image)
    {
        m_image = std::move(image);
        clearTextLayer();
    }
    void clear();

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

    QImage &transient();
    void clearTransient();

    // Where text goes: the image itself on a screen of one device pixel per pixel, else a layer
    // over it at the device's resolution, so that text stays crisp where pictures are enlarged.
    // Paint on it in the image's coordinates; it is cleared with the image.
    QImage &textLayer();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

signals:
    void mousePressed(QMouseEvent *event);
    void keyPressed(QKeyEvent *event);
    void gotFocus();
    void lostFocus();

private:
    bool copyStraightToBackingStore(QPainter &painter, const QRegion &region);

    void clearTextLayer() { m_textLayer = QImage(); }
    void paintTextLayer(QPainter &painter, const QRect &area) const;
    void drawPicture(QPainter &painter, const QRect &area, const QImage &picture) const;

    QImage m_image;
    QImage m_transient;
    QImage m_textLayer;
    QColor m_backColor;
};
