#pragma once

#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

// The control that plays a clip: it loops the frames on a timer at the clip's rate and leaves
// the clip's background colour see-through, so the host's background shows there.
class AnimateControl : public QWidget {
    Q_OBJECT
public:
    AnimateControl(QWidget *parent, bool center, bool autoPlay);

    // Opens a clip from its bytes; a clip that cannot be read leaves the control blank.
    bool open(const QByteArray &clip);
    void stop();

    bool isPlaying() const { return m_timer.isActive(); }
    int currentFrame() const { return m_frame; }
    int frameCount() const { return int(m_frames.size()); }
    int frameIntervalMs() const { return m_timer.interval(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void nextFrame();
    QPoint framePosition() const;

    QList<QImage> m_frames;
    QTimer m_timer;
    int m_frame = 0;
    bool m_center;
    bool m_autoPlay;
};
