#pragma once

#include <QPointer>

class AnimateControl;
class PictureBox;

// An animation control hosted in a picture box, playing a clip from the program's resources.
// Releasing the object stops the clip and destroys the control, unless it died with its host.
class cAnimate {
public:
    cAnimate() = default;
    cAnimate(const cAnimate &) = delete;
    cAnimate &operator=(const cAnimate &) = delete;
    ~cAnimate();

    // Both shape the control when it is made, so they must be set before SetPictureBox.
    bool AutoPlay() const { return m_autoPlay; }
    void SetAutoPlay(bool blnNewAutoPlay) { m_autoPlay = blnNewAutoPlay; }
    bool Center() const { return m_center; }
    void SetCenter(bool blnNewCenter) { m_center = blnNewCenter; }

    ::PictureBox *PictureBox() const;
    // Makes the control, filling the box.
    void SetPictureBox(::PictureBox *ctlNewPictureBox);
    // Opens the clip stored under this number; with AutoPlay it loops at once.
    void AnimateResOpen(int lngAVIFileID);
    void AnimateStop();
    void Destroy();

    AnimateControl *AnimateWnd() const;

private:
    QPointer<AnimateControl> m_animateWnd;
    QPointer<::PictureBox> m_pictureBox;
    bool m_autoPlay = true;
    bool m_center = true;
};
