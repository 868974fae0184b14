#pragma once

#include <QImage>
#include <QList>

// Draws the desktop's icon sizes from the frames of an icon file. Each source pixel becomes
// a whole block of pixels, so the small artwork stays crisp at every size.
class IconBlockScaler {
public:
    explicit IconBlockScaler(QList<QImage> frames);

    // The frame a size is drawn from: the largest one that fits into it a whole number of
    // times, the one with the most colours among frames of that size.
    QImage frameFor(int size) const;
    QImage render(int size) const;

    static QImage scaleByBlocks(const QImage &frame, int factor);
    static int colourCount(const QImage &image);

private:
    QList<QImage> m_frames;
};
