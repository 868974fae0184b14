#include "startup/cProgressBar.h"

#include "platform/PictureBox.h"

#include <QProgressBar>

cProgressBar::~cProgressBar()
{
    destroyControl();
}

PictureBox *cProgressBar::PictureBox() const
{
    return m_pictureBox;
}

QProgressBar *cProgressBar::hwnd() const
{
    return m_control;
}

void cProgressBar::SetPictureBox(::PictureBox *ctlNewPictureBox)
{
    m_pictureBox = ctlNewPictureBox;
    destroyControl();
    if (!ctlNewPictureBox)
        return;
    ctlNewPictureBox->setFocusPolicy(Qt::NoFocus);
    m_control = new QProgressBar(ctlNewPictureBox);
    m_control->setTextVisible(false);
    m_control->setRange(m_min, m_max);
    // A new control starts empty, whatever the object's last value was.
    m_control->setValue(m_control->minimum());
    m_control->setGeometry(ctlNewPictureBox->rect());
    m_control->show();
}

void cProgressBar::SetValue(qint32 lngNewValue)
{
    if (lngNewValue > m_max)
        lngNewValue = m_max;
    if (lngNewValue < m_min)
        lngNewValue = m_min;
    m_value = lngNewValue;
    if (!m_control)
        return;
    // Painted the next time events run: QProgressBar would paint itself at once, holding up
    // the sheet's drawing by a paint for every row.
    m_control->setUpdatesEnabled(false);
    m_control->setValue(m_value);
    m_control->setUpdatesEnabled(true);
}

void cProgressBar::SetMin(qint32 lngNewMin)
{
    m_min = lngNewMin;
    if (m_control)
        m_control->setMinimum(m_min);
}

void cProgressBar::SetMax(qint32 lngNewMax)
{
    m_max = lngNewMax;
    if (m_control)
        m_control->setMaximum(m_max);
}

void cProgressBar::destroyControl()
{
    delete m_control.data();
}

cProgressBar &GaugeProgress()
{
    // Kept until the program ends; never destroyed after the application object is gone.
    static cProgressBar *const shared = new cProgressBar;
    return *shared;
}
