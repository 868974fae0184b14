#pragma once

#include "core/ResourceIds.h"

#include <QPointer>

class AnimateControl;
class PictureBox;

// An animation control hosted in a picture box, playing a clip from the program's resources.
// Releasing the object stops the clip and destroys the control, unless it died with its host.
class ClipPlayer {
public:
    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer &) = delete;
    ClipPlayer &operator=(const ClipPlayer &) = delete;
    ~ClipPlayer();

    // Both shape the control when it is made, so they must be set before setBox.
    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool autoPlay) { m_autoPlay = autoPlay; }
    bool center() const { return m_center; }
    void setCenter(bool center) { m_center = center; }

    ::PictureBox *box() const;
    // Makes the control, filling the box.
    void setBox(::PictureBox *box);
    // Opens the clip stored under this number; with autoPlay it loops at once.
    void open(Clip clip);
    void stop();
    void destroy();

    AnimateControl *control() const;

private:
    QPointer<AnimateControl> m_control;
    QPointer<::PictureBox> m_pictureBox;
    bool m_autoPlay = true;
    bool m_center = true;
};
