/*
 * Binds an AnimateControl into a picture box and drives it. SetPictureBox replaces any earlier
 * control with one filling the box, AnimateResOpen loads the clip found by its number through
 * ResourceCatalogue::OpenAnimation, and Destroy stops the control and then deletes it.
 */
#include "startup/cAnimate.h"

#include "platform/PictureBox.h"
#include "resources/ResourceCatalogue.h"
#include "startup/AnimateControl.h"

cAnimate::~cAnimate()
{
    if (m_animateWnd)
        Destroy();
}

PictureBox *cAnimate::PictureBox() const
{
    return m_pictureBox;
}

AnimateControl *cAnimate::AnimateWnd() const
{
    return m_animateWnd;
}

void cAnimate::SetPictureBox(::PictureBox *ctlNewPictureBox)
{
    m_pictureBox = ctlNewPictureBox;
    // A control made by an earlier binding would otherwise play on unowned.
    if (m_animateWnd)
        Destroy();
    if (!ctlNewPictureBox)
        return;
    m_animateWnd = new AnimateControl(ctlNewPictureBox, m_center, m_autoPlay);
    m_animateWnd->setGeometry(ctlNewPictureBox->rect());
    m_animateWnd->show();
}

void cAnimate::AnimateResOpen(int lngAVIFileID)
{
    if (m_animateWnd)
        m_animateWnd->open(ResourceCatalogue::OpenAnimation(lngAVIFileID));
}

void cAnimate::AnimateStop()
{
    if (m_animateWnd)
        m_animateWnd->stop();
}

void cAnimate::Destroy()
{
    AnimateStop();
    // The guarded pointer reads null afterwards, so the destructor and later calls skip the
    // control.
    delete m_animateWnd.data();
}
