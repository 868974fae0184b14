/*
 * Binds an AnimateControl into a picture box and drives it: setBox replaces any earlier control
 * with one filling the box, open loads the catalogue's clip for a Clip value, and destroy stops
 * the control and then deletes it.
 */
#include "startup/ClipPlayer.h"

#include "platform/PictureBox.h"
#include "resources/ResourceCatalogue.h"
#include "startup/AnimateControl.h"

ClipPlayer::~ClipPlayer()
{
    // Skipped once the control is gone, because the guarded pointer then reads null.
    if (m_control)
        destroy();
}

PictureBox *ClipPlayer::box() const
{
    return m_pictureBox;
}

AnimateControl *ClipPlayer::control() const
{
    return m_control;
}

void ClipPlayer::setBox(::PictureBox *box)
{
    m_pictureBox = box;
    // A control made by an earlier binding would otherwise play on unowned.
    if (m_control)
        destroy();
    if (!box)
        return;
    m_control = new AnimateControl(box, m_center, m_autoPlay);
    m_control->setGeometry(box->rect());
    m_control->show();
}

void ClipPlayer::open(Clip clip)
{
    if (m_control)
        m_control->open(ResourceCatalogue::clip(clip));
}

void ClipPlayer::stop()
{
    if (m_control)
        m_control->stop();
}

void ClipPlayer::destroy()
{
    stop();
    delete m_control.data();
}
